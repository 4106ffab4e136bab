// The role page's skin list and mouth list. `skinscrollManager` (on the page's "Skins" object)
// lists the skins of character "c000" as "UI/skinItem" cells (`skinitem`, 88 apart) and, for an
// owned skin with two or more mouth styles, its mouths as "UI/MouthItem" cells (`MouthItem`, 55
// apart). Tapping a skin previews it on the page's model; an owned one is worn at once, an unowned
// one opens the skin purchase panel (`skinPurchaseNew`, made once under the list's parent).
// Tapping a mouth previews it; an owned one becomes the skin's current mouth, an unowned one opens
// the panel in its mouth form. Closing the panel puts the worn skin back. `EyesItem` is the eyes
// cell on the same face-cell base (`SkinFaceItemBasic`); the page shows no eyes list.
//
// Layout: the skin holder is child 0 of child 0 of child 0 of the list object (list / scroll
// panel / grid / holder); each cell finds the list manager and the role page above it. The
// task-tree badge of a "NewTask" item comes from the task service's levels (none while the task
// system is off).
//
// Example:
//   skins->InitSkin(); skins->ResetSkinPosition();      // the role page, each time it builds
//   skins->dicSkinItems["k005"]->OnClick();             // a tap on a skin cell
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/ITaskService.h"
#include "core/tables/meta/SkinFace.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/UIStyleControllerBasicClass.h"

namespace engine {
class Animator;
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
class RoleUiManager;
class skinPurchaseNew;
class skinscrollManager;
struct LocDBSkin;

namespace role_kit {
// TaskTreeLevel: task-tree level `level` from the task service, or none.
std::optional<NewTaskLevelInfo> TaskTreeLevel(int level);
// ShowTaskBadge: `badge` (child 0 its sprite, child 1 its number) shows level `level`'s badge
// with its index in two digits, or hides when there is no such level; answers the level.
std::optional<NewTaskLevelInfo> ShowTaskBadge(engine::GameObject* badge, int level);
}  // namespace role_kit

class skinitem : public engine::ComponentOf<skinitem> {
 public:
  ZORV_COMPONENT(skinitem);
  static void DescribeFields(engine::Fields<skinitem>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kOwnedBack = "Player_Juese_faxing_bg";
  static constexpr std::string_view kLockedBack = "Player_Juese_faxing_wu_bg";

  void Update() override;

  void SetData(LocDBSkin* skin, std::function<void(LocDBSkin*)> mouthCallback);
  void init();
  void OnClick();
  void DoClick(bool isInit);
  void refreshIcon();
  void changeCharacterSkin();
  void PlayAnimator(int layer, float time);
  void RefreshMouthList();
  void SetGobjHightenActive(bool active);
  void SetGobjEquipActive(bool active);
  void SetGobjNewActive(bool active);
  std::string spritname() const;
  // PlayVoice: the skin's voice line by its icon (the other lines stopped first).
  void PlayVoice();

  engine::Ref<RoleUiManager> roleuimanager;
  engine::Ref<skinscrollManager> skinmanager;
  engine::Ref<engine::GameObject> highten, equip, GobjNew, GobjLock, GobjLockType, HuiZhang;
  engine::Ref<engine::AtlasSprite> SprSkinIcon, SprCostType, SprBg;
  engine::Ref<engine::Label> LabPrice;
  LocDBSkin* DBskin = nullptr;
  engine::Ref<engine::Animator> roleanimator;
  engine::Vector3 touchPosition;
  std::function<void(LocDBSkin*)> RefreshMouthCallBack;

 private:
  void SetSkinCost();
};

class SkinFaceItemBasic : public engine::ComponentOf<SkinFaceItemBasic, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(SkinFaceItemBasic);
  static void DescribeFields(engine::Fields<SkinFaceItemBasic>& fields);
  static void Messages(engine::MessageTable& table);

  void FindProperty() override;
  virtual void Click() {}

  void DoInitialize();
  void SetNumberlable(const std::string& text);
  void RefreshEquip(bool chosen, bool owned);
  void BgColor(bool owned);
  void NumberLableColor(bool owned);

  engine::Ref<engine::Label> Numberlable;
  engine::Ref<engine::GameObject> highten, GobjNew;
  engine::Ref<engine::AtlasSprite> Bg;
};

class MouthItem : public engine::ComponentOf<MouthItem, SkinFaceItemBasic> {
 public:
  ZORV_COMPONENT(MouthItem);
  static void DescribeFields(engine::Fields<MouthItem>& fields);

  void InitItem(const Mouth& mouth, bool chosen, std::function<void(const Mouth&)> callback);
  void RefreshEquip(bool chosen);
  void Click() override;
  // MouthNumber: the number in a mouth texture id ("zui_07" gives 7; the text between the first
  // and any second underscore), 0 when there is none.
  static int MouthNumber(std::string_view textureId);

  std::optional<Mouth> CurMouth;
  std::function<void(const Mouth&)> ClickItemCallBack;
};

class EyesItem : public engine::ComponentOf<EyesItem, SkinFaceItemBasic> {
 public:
  ZORV_COMPONENT(EyesItem);
  static void DescribeFields(engine::Fields<EyesItem>& fields);

  void DoInitialize(const SkinFace& item, bool chosen, int index, std::function<void(const Eyes&)> callback);
  void Click() override;

  std::optional<Eyes> CurEyes;
  std::function<void(const Eyes&)> ClickItemCallBack;
};

class skinscrollManager : public engine::ComponentOf<skinscrollManager> {
 public:
  ZORV_COMPONENT(skinscrollManager);
  static void DescribeFields(engine::Fields<skinscrollManager>& fields);

  static constexpr std::string_view kSkinCell = "UI/skinItem";
  static constexpr std::string_view kMouthCell = "UI/MouthItem";
  static constexpr std::string_view kPanel = "UI/skinpurchasebottomNoPay";
  static constexpr float kSkinStep = -88.0f;
  static constexpr float kMouthStep = -55.0f;

  void InitSkin();
  void ResetSkinPosition();
  void RefreshMonthParent(LocDBSkin* skin);
  void ClickMouthItemCallBack(const Mouth& mouth);
  void popPurchased(LocDBSkin* skin);
  void popPurchased4Mouth(const Mouth& mouth);
  void purchasedCallBack(LocDBSkin* skin);
  void purchaseCloseCallBack();
  void moveIn();
  void moveOut();
  void refreshIcon();
  void RefreshMouthList();
  // PanelShown: the purchase panel exists and is shown (or moving in).
  bool PanelShown() const;

  skinitem* currentEquip() const { return currentEquip_.Get(); }
  void SetcurrentEquip(skinitem* item) { currentEquip_ = item; }
  skinitem* currenthighten() const { return currenthighten_.Get(); }
  void Setcurrenthighten(skinitem* item) { currenthighten_ = item; }

  engine::Ref<engine::GameObject> skinParent, MouthParent, GobjMouthList, popupPurchase;
  engine::Ref<skinPurchaseNew> purchasewnd;
  std::map<std::string, engine::Ref<skinitem>, std::less<>> dicSkinItems;
  LocDBSkin* curPurchaseDB = nullptr;
  std::optional<Mouth> curPurchaseMouth;
  LocDBSkin* CurChooseSkin = nullptr;
  std::string CurChooseMouth;

 private:
  void SetSkinItem(skinitem* item, LocDBSkin* skin);
  bool CreatePanel();
  void ExecutePurchaseOut();
  void ExecutePurchaseOut4Mouth();
  RoleUiManager* RolePage() const;

  engine::Ref<skinitem> currentEquip_, currenthighten_;
};
