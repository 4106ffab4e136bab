// ZorvRichSpecialWindows: the purchase window of one real-money offer with two reward icons, a
// pre-discount price and a got state; the popup hub builds it for the "rich" user icon offer
// ("UI/EN_CN/EN/Market_RICH"). Each caller callback runs at most once per setting. Shown away from
// home it dims what is behind, plays its sounds and closes itself after a purchase; at home it
// stays open showing the got mark. Closing destroys the window.
//
// Example:
//   window->SetBuyFunction("SALE_RICH", onPaid, onFailed);
//   window->SetReward1(true, Reward{"q001", 300});
//   window->ShowWindows(false);
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/popups/WindowBase.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class MessageTable;
}  // namespace engine

class ZorvRichSpecialWindows : public engine::ComponentOf<ZorvRichSpecialWindows, WindowBase> {
 public:
  ZORV_COMPONENT(ZorvRichSpecialWindows);
  static void DescribeFields(engine::Fields<ZorvRichSpecialWindows>& fields);
  static void Messages(engine::MessageTable& table);
  using PayCallback = std::function<void(const std::string& id)>;
  // kRichIcon: the user icon whose ownership shows the got state.
  static constexpr const char* kRichIcon = "a212";
  static constexpr float kYuanjiaDiscount = 0.5f;

  void SetSprNeedBuyType(const std::string& sprite);
  void SetLabYuanJia(const std::string& text);
  void SetReward1(bool shown, const std::optional<Reward>& reward);
  void SetReward2(bool shown, const std::optional<Reward>& reward);
  void SetBuyFunction(const std::string& productId, PayCallback success, PayCallback failure);
  void SetNoPayFucCallBack(const std::string& price, std::function<void()> action);
  void SetReturnBtnFun(std::function<void()> action) { ReturnBtnFun = std::move(action); }
  void ShowWindows(bool inHome);
  void RefreshBuyButtonZhuangTai(bool bought);
  void BuyItem();
  void SuccessCallBack(const std::string& id);
  void FailCallBack(const std::string& id);
  // The close buttons: the return action runs, then the window goes.
  void CloseTempConfirmBuyWindows();
  void CloseTempConfirmBuyWindowsInHome(bool backHome);
  void RealCloseTempConfirmBuyWindows();

  engine::Ref<engine::AtlasSprite> SprtReward1ICON, SprtReward2ICON, SprBuyTypeICON;
  engine::Ref<engine::Label> LabReward1Count, LabReward2Count, LabYuanjia;
  engine::Ref<engine::GameObject> GobjYuanJia, GobjHidePanel, GobjButton, GobjGotButton;
  std::string ItemPurchaseID;
  PayCallback _PaySuccess, _PayFail;
  bool NeedCloseWindows = false;
  std::function<void()> ReturnBtnFun;

 private:
  void SetReward(bool shown, engine::AtlasSprite* sprite, engine::Label* label, const std::optional<Reward>& reward);
};
