// The gift-package page's components. GiftUIJump hands a gift of three rewards to the hub's
// gift-package popup (weapons and outfit parts already owned go into the popup's direct list,
// skins are recorded as obtained first) and returns home when the popup closes. GiftIconShow
// keeps its shared flags and does nothing else; GiftGoods moves a model between render layers.
//
// Example:
//   page->GetComponent<GiftUIJump>()->collectGift("w003", 1, "e10_0", 1, "q000", 500);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GiftUIJump : public engine::ComponentOf<GiftUIJump> {
 public:
  ZORV_COMPONENT(GiftUIJump);
  static void DescribeFields(engine::Fields<GiftUIJump>& fields);
  static void Messages(engine::MessageTable& table);

  void GiftToHome();
  void collectGift(std::string_view gift1, int count1, std::string_view gift2, int count2, std::string_view gift3,
                   int count3);
  void collectGiftDelegate();
  void PayFail();
  void BuyButton() {}
  void PaySuccess() {}
  // ShownDirectly: a weapon or outfit part the player owns already shows as a result at once.
  static bool ShownDirectly(std::string_view code);
};

class GiftIconShow : public engine::ComponentOf<GiftIconShow> {
 public:
  ZORV_COMPONENT(GiftIconShow);
  static void DescribeFields(engine::Fields<GiftIconShow>& fields);
  static inline bool inited = false;
  static inline std::string userID;
  static inline bool timessatisfication = false;
  void UIPopup() {}
  void show() {}
  static void resetCondition() {}
  engine::Ref<engine::GameObject> HomeUIManager;
};

class GiftGoods : public engine::ComponentOf<GiftGoods> {
 public:
  ZORV_COMPONENT(GiftGoods);
  static void DescribeFields(engine::Fields<GiftGoods>& fields);
  // ChangeLayersRecursively: the object and all below it on the named layer (an unknown name
  // changes nothing).
  static void ChangeLayersRecursively(engine::Transform* trans, std::string_view name);
  void InitItem() {}
};
