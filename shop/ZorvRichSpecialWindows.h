// ZorvRichSpecialWindows: the purchase window of one real-money offer with two reward icons, a
// pre-discount price and a got state; the popup hub builds it for the "rich" user icon offer
// ("UI/EN_CN/EN/Market_RICH"). Each caller callback runs at most once per setting. Shown away from
// home it dims what is behind, plays its sounds and closes itself after a purchase; at home it
// stays open showing the got mark. Closing destroys the window. Below it, the two smaller sale
// widgets of other pages: the limited sale button and the nurse shop's gift pack.
//
// Example:
//   window->SetBuyFunction("SALE_RICH", onPaid, onFailed);
//   window->SetReward1(true, Reward{"q001", 300});
//   window->ShowWindows(false);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/controls/ItemBar.h"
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

// ZorvLimiteSpecailSaleBth: a sale button with a countdown: a click hands its sale id and its own
// bought step to the handler it was set up with; the bought step hides it and runs the opener's
// success once. Set up with no end time (0) it shows no countdown.
class DaoJishiTool;
class ZorvLimiteSpecailSaleBth : public engine::ComponentOf<ZorvLimiteSpecailSaleBth> {
 public:
  ZORV_COMPONENT(ZorvLimiteSpecailSaleBth);
  static void DescribeFields(engine::Fields<ZorvLimiteSpecailSaleBth>& fields);
  static void Messages(engine::MessageTable& table);
  using Click = std::function<void(const std::string& saleId, std::function<void()> bought)>;

  void IniteSpecailSaleBth(std::string saleId, Click click, std::int64_t endTicks, std::function<void()> bought,
                           std::function<void()> timeUp);
  void SetDaojishi(std::int64_t endTicks, std::function<void()> timeUp);
  void ClickShowBanner();
  void DoBuySuccessCallBack();

  engine::Ref<DaoJishiTool> mDaojishiTool;
  Click ClickFunc;
  std::function<void()> BuySuccessCallBack;
  std::string SaleID;
};

// ZorvMarketHSSaleItem: one gift pack of the nurse shop's sale page: its counts and price, bought
// for real money; the payment's delivery queues the pack, the item reveals it and its opener's
// action runs when the reward page closes.
struct ZorvHuShiSaleData;
class ZorvMarketHSSaleItem : public engine::ComponentOf<ZorvMarketHSSaleItem, ItemBase> {
 public:
  ZORV_COMPONENT(ZorvMarketHSSaleItem);
  static void DescribeFields(engine::Fields<ZorvMarketHSSaleItem>& fields);
  static void Messages(engine::MessageTable& table);
  using ItemBase::SetItemInfo;
  void SetItemInfo(const ZorvHuShiSaleData& row);
  void SetReward1Count(const std::string& text);
  void SetReward2Count(const std::string& text);
  void SetReward3Count(const std::string& text);
  void SetReward4Count(const std::string& text);
  void ClickButton() override { BuyHuShiGift(); }
  void BuyHuShiGift();
  void SucceeBuyHuShiGift(const std::string& message);
  void BuyHuShiGiftPayFail(const std::string& message);

  engine::Ref<engine::Label> labReward1, labReward2, labReward3, labReward4;
  std::string SaleID, realmoneytype;
  std::vector<ZorvReward> rewards;
};
