// The pages' statistics events on the composed game and its real save: each test plays a page as
// a player does and reads what reached the statistics transport (name, values after the header)
// and the device event log.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsSink.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollView.h"
#include "services/payment/device/SimulatedAdvertDevice.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/net/GameGate.h"
#include "shop/ZorvMarketItemBar.h"
#include "shop/ZorvMarketSale.h"
#include "shop/season/Market_Panel_Manager.h"
#include "shop/season/Market_Panel_Sale.h"
#include "testing/EngineTest.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "testing/StatisticsTransport.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"
#include "weapons/page/WeaponUiController.h"

namespace {

using F = FlurryStatisticsGame;
using Sent = StatisticsTransport::Sent;
using Texts = std::vector<std::string>;
using Quillon::PlayerPrefs;

class StatisticsCallersTest : public engine::EngineTest {
 protected:
  StatisticsCallersTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    F::ResetForTesting();
    AnalyticsSink::Clear();
    SimulatedAdvertDevice::Shared().Reset();
    MyButton::SetIsFreeze(false);
    RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
    page = chestPlayingUIManager::Shared();
    Step();
  }
  ~StatisticsCallersTest() override {
    MyButton::SetIsFreeze(false);
    SimulatedAdvertDevice::Shared().Reset();
    (void)PlayerPrefs::WaitForPendingWrites();
    F::ResetForTesting();
    engine::DateTime::SetClock({});
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  static ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }
  void FinishPage() { engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); }); }
  // Named: the posts of that name since the last Take, the others dropped.
  std::vector<Sent> Named(std::string_view name) {
    std::vector<Sent> kept;
    for (Sent& sent : transport->Take()) {
      if (sent.name == name) kept.push_back(std::move(sent));
    }
    return kept;
  }
  static bool DeviceGot(std::string_view part) {
    for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
      if (call.sink == AnalyticsSink::kDeviceLog && call.operation == "onEventV3" && call.args.at(0) == "gt_get_item" &&
          call.args.at(1).find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  InstalledStatisticsTransport transport;
  chestPlayingUIManager* page = nullptr;
};

// A save that still holds an advertisement claim of the market's free chest bar (this channel
// build gives none a day): the claim plays its advert, and only a watched one opens the chest.
TEST_F(StatisticsCallersTest, TheFreeChestBarsAdvertClaimReportsOnlyAWatchedAdvert) {
  Factory()->GetWeaponService()->SetWeaponToOwn(3);
  Factory()->GetWeaponService()->SetWeaponIsTryOrNot(3, false);
  User()->SetCanGetFreeChestTimes(0);
  PlayerPrefs::SetInt(GMKeys::KC_FREE(), 1, true);
  engine::GameObject* tab = engine::GameObject::Create("SalePage");
  engine::GameObject* scroll = engine::GameObject::Create("Scroll");
  scroll->transform()->SetParent(tab->transform(), false);
  scroll->AddComponent<engine::ScrollView>();
  engine::GameObject::Create("Grid")->transform()->SetParent(scroll->transform(), false);
  ZorvMarketSale* sale = tab->AddComponent<ZorvMarketSale>();
  sale->InitItem();
  ASSERT_TRUE(sale->marketFreeChestitem);
  EXPECT_TRUE(sale->marketFreeChestitem->GobjWatchADBuy->activeSelf()) << "the advert claim is offered";

  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::ClosedEarly;
  sale->ClickfreeChest();
  Step(40);
  EXPECT_TRUE(Named("ClickButton_WatchAD_FreeChest").empty());
  EXPECT_EQ(User()->GetCanGetFreeChestByADTimes(), 1) << "an advert closed early uses no claim";
  EXPECT_EQ(page->pageUI(), nullptr);

  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched;
  sale->ClickfreeChest();
  Step(40);
  const std::vector<Sent> watched = Named("ClickButton_WatchAD_FreeChest");
  ASSERT_EQ(watched.size(), 1u);
  EXPECT_EQ(Texts(watched[0].values.begin(), watched[0].values.begin() + 2), (Texts{"0", "1"}));
  EXPECT_EQ(User()->GetCanGetFreeChestByADTimes(), 0);
  EXPECT_NE(page->pageUI(), nullptr) << "the chest opens";
  FinishPage();
  EXPECT_TRUE(sale->marketFreeChestitem->Got->activeSelf()) << "nothing left today";
}

// The seasonal sale tab's daily gift is bought; it counts as the tab's advert gift taken.
TEST_F(StatisticsCallersTest, TheHolidaySalesDailyGiftIsReportedUnderTheSeasonsName) {
  Factory()->GetZorvRoleService()->GetDefaultCharacter()->level = Market_Data::LimitLevel;
  Market_Data* market = Factory()->MarketData();
  (void)market->GetShopEndTime();  // the season starts
  Market_Panel_Manager* window = Market_Panel_Manager::ShowHolidayMarket(nullptr);
  ASSERT_NE(window, nullptr);
  Step();
  window->GoSalePage();
  (void)transport->Take();
  AnalyticsSink::Clear();
  window->SALE->BuyDailyGoldIce();
  Step();
  const std::string name = "ClickButton_WatchAD_Get" + std::string(Market_Data::HolidayMarketTypeName(market->CurMarketType)) + "Gold";
  const std::vector<Sent> gift = Named(name);
  ASSERT_EQ(gift.size(), 1u) << name;
  EXPECT_EQ(Texts(gift[0].values.begin(), gift[0].values.begin() + 2), (Texts{"0", "1"}));
  EXPECT_TRUE(DeviceGot(R"("item_name":"gold")"));
}

// The weapon page's free card batch is claimed through its watch button.
TEST_F(StatisticsCallersTest, TheWeaponPagesFreeCardBatchIsReportedAsItsWatchedAdvert) {
  engine::GameObject* object = engine::GameObject::Create("WeaponPage");
  WeaponUiController* weaponPage = object->AddComponent<WeaponUiController>();
  weaponPage->SetBuyHuanHuaInfo();
  (void)transport->Take();
  AnalyticsSink::Clear();
  weaponPage->BuyHuanHuaByGem();  // the window's watch button while the batch is free
  const std::vector<Sent> claimed = Named("ClickButton_WatchAD_GetHuanHUAWeaponUI");
  ASSERT_EQ(claimed.size(), 1u);
  EXPECT_EQ(Texts(claimed[0].values.begin(), claimed[0].values.begin() + 2), (Texts{"0", "1"}));
  bool attributed = false;
  for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
    attributed |= call.sink == "SDKADJust" && !call.args.empty() && call.args[0] == WeaponUiController::kHuanHuaAdToken;
  }
  EXPECT_TRUE(attributed);
  // Claimed: the next press of the same button buys with gems and is no advert.
  weaponPage->BuyHuanHuaByGem();
  EXPECT_TRUE(Named("ClickButton_WatchAD_GetHuanHUAWeaponUI").empty());
}

class Thrower : public engine::ComponentOf<Thrower> {
 public:
  engine::Routine Throws() {
    co_await engine::WaitForSeconds(0.01f);
    throw std::runtime_error("the road table ran out\n  at RoadBuilder::Next");
  }
};

// An exception the engine writes to its log reaches the guide funnel as the step "exception",
// its first line only.
TEST_F(StatisticsCallersTest, AnExceptionWrittenToTheEngineLogIsAGuideLogStep) {
  (void)GameGate::sharedInstance();  // the gateway's start listens to the engine log
  (void)transport->Take();
  Thrower* thrower = engine::GameObject::Create("Runner")->AddComponent<Thrower>();
  thrower->StartRoutine("Throws", thrower->Throws());
  Step(5);
  const std::vector<Sent> logged = Named("Guide_Log");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].values,
            (Texts{"exception", "0", "English", "0", "=== [Routine ended by an exception: the road table ran out"}));
  engine::Log::Error("a plain error line");
  EXPECT_TRUE(Named("Guide_Log").empty()) << "only exceptions";
}

}  // namespace
