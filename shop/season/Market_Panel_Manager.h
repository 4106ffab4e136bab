// Market_Panel_Manager: the seasonal market window: the model, exchange, chest and sale tabs (one
// open at a time, the chest tab first), the four season currencies, the tabs' red points and
// colours, the countdown to the season's end and then to its grace end, and the one-time avatar
// gift. Everything it shows comes from the factory's Market_Data. Close destroys the window and
// sends the home page back (ZorvHomeShow, then RefreshHomePlayer).
//
// ShowHolidayMarket opens it from the home screen: the template named by the data asset's
// `UI预制体Resource路径` (one folder and one name under "PrimitiveObjects/BigEvent/", anything else
// refused with a warning) under the home page.
//
// Example:
//   if (auto* window = Market_Panel_Manager::ShowHolidayMarket(homePage)) window->GoDuiHuanPage();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "shop/season/Market_Panel_Base.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class DaoJishiTool;
class Market_Data;
class Market_Panel_Chest;
class Market_Panel_Model;
class Market_Panel_Redeem;
class Market_Panel_Sale;

namespace Tavori::Market {
struct Market_Panel_Manager_Extension {
  // Set_Color: the sprite's colour; a missing sprite is logged as "target:" and skipped.
  static void Set_Color(engine::AtlasSprite* target, engine::Color32 color);
};
}  // namespace Tavori::Market

class Market_Panel_Manager : public engine::ComponentOf<Market_Panel_Manager, Market_Panel_Base> {
 public:
  ZORV_COMPONENT(Market_Panel_Manager);
  static void DescribeFields(engine::Fields<Market_Panel_Manager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplateFolder = "PrimitiveObjects/BigEvent/";

  // TemplatePath: the asset's window path when it is one folder and one plain name under
  // kTemplateFolder; otherwise none (with a warning).
  static std::optional<std::string> TemplatePath(std::string_view assetPath);
  // ShowHolidayMarket: the home screen's opening; null while the market is locked or its
  // template is refused or missing.
  static Market_Panel_Manager* ShowHolidayMarket(engine::Transform* homePage);

  void Init(Market_Panel_Base* _parentPanel) override;
  void Open() override;
  void Close() override;
  void AndriodBackBtnCloseSummerPage() {}

  void GoModelPage();
  void GoDuiHuanPage();
  void GoOpenChestPage();
  void RealGoOpenChestPage(bool IsClickMark);
  void GoSalePage();
  void ClickGetFirstEnterReward();

  void RefreshCoinCountLab();
  void RefreshDuiHuanMarkNewTips();
  void RefreshOpenChestMarkFreeTips();
  void RefreshSaleMarkFreeTips();
  Market_Panel_Base* GetCurrentShowPage();
  void ShowOnlyOnePage(Market_Panel_Base* _showPage, bool IsClickMark);
  void RefreshMarkSpriteColor(engine::GameObject* Page);
  void SetMarkSpriteColor(engine::GameObject* Page);
  void SetDaoJiShiLab();
  void Refresh_Shop2DaysTimeOut();
  void OnlyShow_TimeLabel();
  void OnlyShow_TimeOutTips();

  Market_Data* marketData() const;

  engine::Ref<Market_Panel_Model> MODEL;
  engine::Ref<Market_Panel_Redeem> REDEEM;
  engine::Ref<Market_Panel_Chest> CHEST;
  engine::Ref<Market_Panel_Sale> SALE;
  std::vector<Market_Panel_Base*> list_Pages;
  engine::Ref<engine::AtlasSprite> ModelMark, DuiHuanMark, OpenChestMarket, SaleMark;
  engine::Ref<engine::Label> tittle_Model, tittle_Redeem, tittle_Chest, tittle_Sale;
  engine::Ref<engine::Label> Coin1Count, Coin2Count, Coin3Count, Coin4Count;
  engine::Ref<engine::GameObject> GobjSaleMarkRedPoint, GobjOpenChestMarkRedPoint, GobjDuiHuanMarkRedPoint;
  engine::Ref<engine::GameObject> GobjTimeOut;
  engine::Ref<DaoJishiTool> DaoJiShi;
  engine::Ref<engine::GameObject> FirstEnterRewardWindow;

 private:
  void SetDaoJiShi(std::int64_t EndTime, std::function<void()> TimeOutCallBack);
  void ColourTab(engine::AtlasSprite* mark, engine::Label* title, bool chosen, bool stopped, bool labels,
                 engine::Color32 stopColor);
  // The gift's reward, kept until the reward page closes.
  std::shared_ptr<ZorvReward> gift_;
};
