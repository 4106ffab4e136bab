// HomeUiSpecialSaleWindowController: the full-screen window that sells one outfit sale pack for
// real money and shows the heroine wearing it (the pack's set, hair and weapon on a model of the
// default character), with the sale price, the price before discount and, when asked, a
// countdown to the offer's end. The popup hub loads the template and calls one of the two
// ShowSaleWindow forms (ShopWindows.h); the first keeps the sale id of its template, the second
// is handed one.
//
// A purchase goes to the billing service; its success hides the window, owns the pack and hands
// its rewards to the reward page, which grants them. When that page closes the opener's
// buy-success action runs, then the close action (once), and the window is destroyed. A failed
// purchase leaves the window as it was.
//
// Example:
//   auto* window = made->GetComponent<HomeUiSpecialSaleWindowController>();
//   window->ShowSaleWindow("Zombie", false, true, 0, [] { Closed(); }, [] { Bought(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Ref.h"
#include "ui/views/UIStyleControllerBasicClass.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class DaoJishiTool;
struct ZorvMarketSaleData;

class HomeUiSpecialSaleWindowController
    : public engine::ComponentOf<HomeUiSpecialSaleWindowController, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(HomeUiSpecialSaleWindowController);
  static void DescribeFields(engine::Fields<HomeUiSpecialSaleWindowController>& fields);
  static void Messages(engine::MessageTable& table);

  // The model's animation controllers: the suit page's (no weapon), the role page's (weapon).
  static constexpr std::string_view kSuitPageController = "Animators/SuitPage";
  static constexpr std::string_view kRolePageController = "Animators/RolePage";
  static constexpr std::string_view kDefaultSkin = "k000";

  void FindProperty() override;
  // ShowSaleWindow: the pack of the template's MarketSaleID, or of `_saleID` (with its icon,
  // name and sound). Without a countdown the time-out marker and its buy button stay hidden.
  void ShowSaleWindow(bool CanStartDaoJiShi, bool TimeOut, std::int64_t tick, std::function<void()> CloseWindowCallBack,
                      std::function<void()> BuySuccessCallBack);
  void ShowSaleWindow(const std::string& _saleID, bool CanStartDaoJiShi, bool TimeOut, std::int64_t tick,
                      std::function<void()> CloseWindowCallBack, std::function<void()> BuySuccessCallBack);

  // CheckSaleDataReward: the pack's weapon, hair and icon rewards (a later one wins) and its set.
  void CheckSaleDataReward();
  void InitRoleModel();
  void SetEquipment();
  void SetDaoJiShi(bool CanStartDaoJiShi, bool TimeOut, std::int64_t tick);
  void RefreshBtn(bool isTimeOut);
  void TimeOutCallBack();

  // Buttons and the billing and reward-page callbacks.
  void BuyItem();
  void PaySuccessCallBack(const std::string& msg);
  void PayFailCallBack(const std::string& msg);
  void CloseChestUiCallBack();
  void CloseWindow();

  // SaleData: the pack of MarketSaleID, looked up once per window (null when the table lacks it).
  const ZorvMarketSaleData* SaleData();
  bool IsOwnSale();
  // The model parts SetEquipment asked for, slot by slot (0..3 the set, 4 the hair, 6 the weapon).
  const std::vector<std::string>& wornParts() const { return wornParts_; }
  const std::string& animatorController() const { return animatorController_; }

  std::string MarketSaleID;
  std::string SaleDataRewardWeapomID;
  std::string SaleDataRewardHairID = "h00";
  std::string SaleDataRewardEquipmentID = "e00";
  std::string SaleDataRewardIconID;
  engine::Ref<engine::GameObject> RoleModelPoint;
  engine::Ref<engine::GameObject> GobjTimeOut;
  engine::Ref<engine::GameObject> GobjBuyBtn;
  engine::Ref<engine::GameObject> Gobicon;
  engine::Ref<engine::Label> SalePrice;
  engine::Ref<engine::Label> LabYuanJia;
  engine::Ref<engine::Label> labelSuitName;
  engine::Ref<DaoJishiTool> SaleDaoJiShi;
  engine::Ref<engine::GameObject> roleModel;
  std::function<void()> CloseWindowCallBack;
  std::function<void()> BuySuccessCallBack;

 private:
  void ShowPrices();
  void Keep(std::function<void()> close, std::function<void()> bought);

  bool looked_ = false;
  const ZorvMarketSaleData* saleData_ = nullptr;
  // The rewards the reward page reads until it closes, kept past the window.
  std::vector<std::string> wornParts_;
  std::string animatorController_;
};
