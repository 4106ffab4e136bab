// Real-money purchases on the game as composed: the game's log-in and its server clients against
// a local game server, the simulated device as the channel's plug-in and provider, and frames
// stepped by hand (the paid check's 2 s waits are frame time).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/FeeCharging.h"
#include "services/payment/PaymentDelivery.h"
#include "services/payment/SDKxiaomiPay.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/payment/device/StoreConfirmSheet.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/account/AccountNeighbours.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/net/GameGate.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "shop/VwPart4Sale.h"
#include "services/store/ZorvBillingService.h"
#include "ui/controls/MyButton.h"
#include "testing/AccountServerFixture.h"

namespace {

using Device = SimulatedChannelDevice;
using zorv_server::Fault;
constexpr const char* kPower = "Infinite_Power";
constexpr const char* kCheck = "/Zorv/servlet/XiaomiPayCheck";

RoleDetailData* Role() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter(); }

class PurchaseTest : public AccountServerFixture {
 protected:
  void SetUp() override {
    previousNeighbours = AccountNeighbours::Use(nullptr);
    previousPlugin = engine::PluginBridge::Use(device);
    ZorvBillingService::UseSimulatedStore(false);
    SDKPurchase::SDKxiaomiPay::payTimeoutSeconds = 6;
    // The channel's log-in first, as the launch does: the game's account is then the channel
    // account's, and its signed session is what binds an order to that account.
    XiaoMiSDKManager::logIn();
    ASSERT_TRUE(StepUntil([] { return !XiaoMiSDKManager::GetSession().empty(); }));
    LogIn();
    ASSERT_FALSE(HasFailure());
    (void)ZorvBillingService::SharedZorvBillingService();
    local->ClearJournal();
    deliveredBefore = PaymentDelivery::Delivered();
  }
  void TearDown() override {
    ZorvBillingService::UseSimulatedStore(true);
    engine::PluginBridge::Use(previousPlugin);
    AccountNeighbours::Use(std::move(previousNeighbours));
  }

  void LogIn() {
    GameGate* gate = GameGate::sharedInstance();
    bool noticed = false;
    gate->Entrance([&noticed] { noticed = true; }, [] {}, [](const std::string&) {});
    ASSERT_TRUE(StepUntil([&noticed] { return noticed; }));
    gate->isgettime = false;
    gate->StartRequ();
    ASSERT_TRUE(StepUntil([gate] { return gate->isgettime && !gate->isLoginInFlight(); }, std::chrono::seconds(10)));
  }

  struct Result {
    std::vector<std::string> successes;
    std::vector<std::string> failures;
    bool done() const { return !successes.empty() || !failures.empty(); }
  };
  // Buy: one purchase, stepped until its result and a few frames more (late or doubled replies).
  Result Buy(const std::string& product) {
    Result result;
    Factory()->GetStore()->Purchase(
        product, [&result](const std::string& text) { result.successes.push_back(text); },
        [&result](const std::string& text) { result.failures.push_back(text); }, -1);
    EXPECT_TRUE(StepUntil([&result] { return result.done(); }, std::chrono::seconds(30)));
    Step(180);
    return result;
  }
  int Delivered() const { return PaymentDelivery::Delivered() - deliveredBefore; }

  std::shared_ptr<Device> device = std::make_shared<Device>();
  std::shared_ptr<engine::PluginBridge::Plugin> previousPlugin;
  std::unique_ptr<AccountNeighbours> previousNeighbours;
  int deliveredBefore = 0;
};

TEST_F(PurchaseTest, EachWayAPaymentEndsGivesOneResultAndDeliversOnlyAConfirmedOne) {
  struct Case {
    const char* name;
    std::function<void(Device&, zorv_server::LocalGameServer&)> arrange;
    std::string product;
    std::optional<std::string> success;  // the success text, or none
    std::string failure;                 // the failure text when it failed
    int checks;
    bool recordKept;
  };
  const auto reply = [](Device::Reply how, int frames = 0) {
    return [how, frames](Device& device, zorv_server::LocalGameServer&) { device.switches["xiaomi_pay"] = {how, frames}; };
  };
  const std::vector<Case> cases = {
      {"paid at the first check", {}, kPower, "success", "", 1, false},
      // The provider's notice comes at once, but the server sees the order open at the first two
      // checks: how late a notice is then never depends on how quickly the server answers.
      {"paid at the third check",
       [](Device&, zorv_server::LocalGameServer& server) {
         server.Faults().Add(Fault::Body(kCheck, R"({"status":"0","state":"open"})").Times(2));
       },
       kPower, "success", "", 3, false},
      {"never paid", [](Device& device, zorv_server::LocalGameServer&) { device.notice = Device::Notice::Skip; }, kPower, std::nullopt, "IP01", 5,
       true},
      {"cancelled", reply(Device::Reply::Cancel), kPower, std::nullopt, "IP01", 1, false},
      {"failed", reply(Device::Reply::Fail), kPower, std::nullopt, "IP01", 1, false},
      {"a broken order reply",
       [](Device&, zorv_server::LocalGameServer& server) { server.Faults().Add(Fault::Body("/Zorv/servlet/XiaomiPay", "{\"cpOrderId\":")); }, kPower,
       std::nullopt, "IP01", 0, false},
      {"an order of letters",
       [](Device&, zorv_server::LocalGameServer& server) {
         server.Faults().Add(Fault::Body("/Zorv/servlet/XiaomiPay", R"({"cpOrderId":"12a","amount":600})"));
       },
       kPower, std::nullopt, "IP01", 0, false},
      {"an order of another amount",
       [](Device&, zorv_server::LocalGameServer& server) {
         server.Faults().Add(Fault::Body("/Zorv/servlet/XiaomiPay", R"({"cpOrderId":"5","amount":100})"));
       },
       kPower, std::nullopt, "IP01", 0, false},
      {"no fee row", {}, "NoSuchProduct", std::nullopt, "NoSuchProduct", 0, false},
      {"offline", [](Device&, zorv_server::LocalGameServer&) {
         engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
       }, kPower, std::nullopt, "", 0, false},
      {"a silent plug-in whose provider was paid", reply(Device::Reply::Silent), kPower, "success", "", 1, false},
      {"a silent plug-in and no payment",
       [](Device& device, zorv_server::LocalGameServer&) {
         device.switches["xiaomi_pay"] = {Device::Reply::Silent, 0};
         device.notice = Device::Notice::Skip;
       },
       kPower, std::nullopt, "IP01", 1, true},
      {"a late reply", reply(Device::Reply::Late, 120), kPower, "success", "", 1, false},
      {"a doubled reply", reply(Device::Reply::Twice), kPower, "success", "", 1, false},
      {"a reply whose data is no JSON", reply(Device::Reply::BrokenData), kPower, std::nullopt, "IP01", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device->switches.clear();
    device->notice = Device::Notice::Send;
    local->Faults().Clear();
    local->ClearJournal();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    (void)BuyRecordsOpt::instance().RemoveBy(kPower, true);
    const int deliveredAtStart = Delivered();
    if (c.arrange) c.arrange(*device, *local);
    const Result result = Buy(c.product);
    if (c.success) {
      EXPECT_EQ(result.successes, std::vector<std::string>{*c.success});
      EXPECT_TRUE(result.failures.empty());
      EXPECT_EQ(Delivered() - deliveredAtStart, 1);
    } else {
      EXPECT_TRUE(result.successes.empty());
      EXPECT_EQ(result.failures, std::vector<std::string>{c.failure});
      EXPECT_EQ(Delivered(), deliveredAtStart);
    }
    EXPECT_EQ(CountRequests(kCheck), c.checks);
    EXPECT_EQ(BuyRecordsOpt::instance().CheckBuyItem(kPower), c.recordKept);
    EXPECT_FALSE(MyButton::isFreeze());
  }
}

// Before it charges, the store asks on its own sheet with the price: a cancel charges nothing and
// delivers nothing, a pay delivers once, and with no interface to ask on the purchase is cancelled.
TEST_F(PurchaseTest, TheStoresSheetShowsThePriceAndChargesOnlyWhatIsPaidOnIt) {
  device->askBeforePaying = true;
  // The log-in takes the game home a second after its reply; the sheet's interface is the home's.
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "SC_Home"; }, std::chrono::seconds(10)));
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  root->AddComponent<engine::WidgetRoot>();
  const auto sheet = [] { return engine::Object::FindObjectOfType<StoreConfirmSheet>(); };
  const auto ask = [&](Result& result) {
    (void)BuyRecordsOpt::instance().RemoveBy(kPower, true);
    Factory()->GetStore()->Purchase(
        kPower, [&result](const std::string& text) { result.successes.push_back(text); },
        [&result](const std::string& text) { result.failures.push_back(text); }, -1);
    return StepUntil([&] { return sheet() != nullptr || result.done(); });
  };
  const int notices = device->notices;

  Result cancelled;
  ASSERT_TRUE(ask(cancelled));
  ASSERT_NE(sheet(), nullptr);
  engine::Transform* price = sheet()->transform()->Find("Window/Price");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->gameObject()->GetComponent<engine::Label>()->text(), Device::PriceText(6)) << "the fee table's 600 fen";
  EXPECT_TRUE(cancelled.successes.empty() && cancelled.failures.empty()) << "the store waits for the answer";
  sheet()->CloseSheet();
  EXPECT_TRUE(StepUntil([&] { return cancelled.done(); }));
  EXPECT_EQ(cancelled.failures, std::vector<std::string>{"IP01"});
  EXPECT_EQ(device->notices, notices) << "a cancelled sheet took no money";
  EXPECT_EQ(Delivered(), 0);

  Result paid;
  ASSERT_TRUE(ask(paid));
  ASSERT_NE(sheet(), nullptr);
  sheet()->ConfirmPay();
  EXPECT_TRUE(StepUntil([&] { return paid.done(); }, std::chrono::seconds(30)));
  EXPECT_EQ(paid.successes, std::vector<std::string>{"success"});
  EXPECT_EQ(Delivered(), 1);
  EXPECT_EQ(device->sheetsPaid, 1);
  EXPECT_EQ(device->sheetsCancelled, 1);

  engine::Object::DestroyImmediate(root);
  Result nowhere;
  ASSERT_TRUE(ask(nowhere));
  EXPECT_TRUE(StepUntil([&] { return nowhere.done(); }));
  EXPECT_EQ(nowhere.failures, std::vector<std::string>{"IP01"}) << "no interface to ask on: cancelled";
  EXPECT_EQ(Delivered(), 1);
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(PurchaseTest, APaidOrderCutOffBeforeItsDeliveryIsDeliveredOnceAtTheNextLogin) {
  // The provider takes the money; the game is killed before it hears so.
  device->switches["xiaomi_pay"] = {Device::Reply::Silent, 0};
  bool answered = false;
  Factory()->GetStore()->Purchase(kPower, [&](const std::string&) { answered = true; }, [&](const std::string&) { answered = true; }, -1);
  ASSERT_TRUE(StepUntil([this] { return device->notices == 1; }, std::chrono::seconds(10)));
  engine::Object::DestroyImmediate(engine::GameObject::Find("SDKPurchase"));
  (void)Quillon::PlayerPrefs::ReloadFromDisk(true);
  BuyRecordsOpt::DoClear();
  BuyRecordsOpt::instance().init();
  ASSERT_TRUE(BuyRecordsOpt::instance().CheckBuyItem(kPower)) << "the pending record was flushed before paying";
  ZorvBillingService::Use(nullptr);
  Role()->isInfinitePowerForTest = false;

  LogIn();
  ASSERT_TRUE(StepUntil([this] { return Delivered() == 1; }, std::chrono::seconds(10)));
  Step(30);
  EXPECT_TRUE(Role()->isInfinitePowerForTest);
  EXPECT_FALSE(BuyRecordsOpt::instance().CheckBuyItem(kPower));
  EXPECT_FALSE(answered);

  // Delivered and settled: later logins, and the server's check, give nothing more.
  LogIn();
  Step(120);
  EXPECT_EQ(Delivered(), 1);
  // The restore posts its pay record as it delivers, and nothing above waited for that post.
  EXPECT_TRUE(StepUntil([this] { return CountRequests("/Zorv/servlet/SaveUserPayInfoServlet") == 1; }));
  // Buying it again is a new order.
  device->switches.clear();
  const Result again = Buy(kPower);
  EXPECT_EQ(again.successes, std::vector<std::string>{"success"});
  EXPECT_EQ(Delivered(), 2);
}

// A pack of the home's sale window and the run's paid revive, each cut off once before its
// delivery's flush (the provider was paid, the game never heard) and once after it (delivered,
// the page never revealed it): either way each is given once, never twice.
TEST_F(PurchaseTest, ASalePackAndARevivePaidAcrossAKillAreEachGivenOnce) {
  struct Good {
    const char* name;
    std::string product;
    std::function<int()> given;  // how many times the goods wait or were given
    std::function<void()> clear;
  };
  RoleService* roles = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService();
  const auto packCoins = [] {
    int waiting = 0;
    for (const ZorvReward& reward : RevealQueues::ReadRewardList()) waiting += reward == ZorvReward{"q000", 3000} ? 1 : 0;
    return waiting;
  };
  const std::vector<Good> goods = {
      {"the home sale window's starter pack", "zorv_sale_starter_6",
       [roles, packCoins] { return roles->GetMarketSaleisOwn("Starter") ? packCoins() : -packCoins() - 100; },
       [roles] {
         Quillon::PlayerPrefs::SetString(GMKeys::K_G_RL(), "", false);
         roles->SetMarketSaleisOwn("Starter", false);
       }},
      {"the paid revive", std::string(VwDialogs4BattleRebrith::kRealMoneyProduct), [] { return VwDialogs4BattleRebrith::PaidRevives(); },
       [] { Quillon::PlayerPrefs::SetInt(VwDialogs4BattleRebrith::kPaidReviveKey, 0, true); }},
  };
  const auto kill = [this] {
    engine::Object::DestroyImmediate(engine::GameObject::Find("SDKPurchase"));
    (void)Quillon::PlayerPrefs::ReloadFromDisk(true);
    BuyRecordsOpt::DoClear();
    BuyRecordsOpt::instance().init();
    ZorvBillingService::Use(nullptr);
  };
  for (const Good& good : goods) {
    SCOPED_TRACE(good.name);
    good.clear();
    device->switches.clear();
    // Before the flush: the provider takes the money, the game is killed before it hears so.
    device->switches["xiaomi_pay"] = {Device::Reply::Silent, 0};
    const int noticesBefore = device->notices;
    bool answered = false;
    Factory()->GetStore()->Purchase(good.product, [&](const std::string&) { answered = true; }, [&](const std::string&) { answered = true; }, -1);
    ASSERT_TRUE(StepUntil([&] { return device->notices == noticesBefore + 1; }, std::chrono::seconds(10)));
    kill();
    EXPECT_EQ(good.given(), 0) << "nothing was given before the payment was heard of";
    const int deliveredAtCut = Delivered();
    LogIn();
    ASSERT_TRUE(StepUntil([&] { return Delivered() == deliveredAtCut + 1; }, std::chrono::seconds(10)));
    EXPECT_EQ(good.given(), 1) << "the next log-in delivers it";
    LogIn();
    Step(120);
    EXPECT_EQ(good.given(), 1) << "and no later log-in again";
    EXPECT_FALSE(answered);

    // After the flush: delivered and settled, killed before the page revealed anything.
    good.clear();
    device->switches.clear();
    const int deliveredBefore = Delivered();
    const Result bought = Buy(good.product);
    ASSERT_EQ(bought.successes, std::vector<std::string>{"success"});
    EXPECT_EQ(Delivered(), deliveredBefore + 1);
    kill();
    EXPECT_EQ(good.given(), 1) << "the flush kept the delivery";
    LogIn();
    Step(120);
    EXPECT_EQ(good.given(), 1) << "the settled order gives nothing more";
    EXPECT_EQ(Delivered(), deliveredBefore + 1);
  }
  // What waits is given once: the revive is used once, the pack's rewards leave the queue with
  // the reveal that grants them.
  EXPECT_TRUE(VwDialogs4BattleRebrith::TakePaidRevive());
  EXPECT_FALSE(VwDialogs4BattleRebrith::TakePaidRevive());
}

// The home's sale offer bought on the real road, from its button to the reveal: the pack's
// rewards come once, by the reveal of what the payment delivered, and the pack is owned.
TEST_F(PurchaseTest, TheHomeSaleOfferBoughtOnTheRealRoadGivesItsPackOnceThroughTheReveal) {
  // The log-in's way into the game first: the home scene, where the offer and the reveal live.
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "SC_Home"; }, std::chrono::seconds(10)));
  engine::GameObject* root = engine::GameObject::Create("HomeSale");
  engine::GameObject::Create("COMPETEINFO")->transform()->SetParent(root->transform());
  VwPart4Sale* view = root->AddComponent<VwPart4Sale>();
  Step();
  // The starter pack: currencies and tools, which the reveal grants as it shows them (new
  // outfit pieces wait there for the home's unlock page).
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetSalePushID("Starter");
  view->ShowSale();
  const ZorvMarketSaleData* pack = view->GetNeedShowMarketSaleData();
  ASSERT_NE(pack, nullptr);
  ASSERT_EQ(pack->SaleID, "Starter");
  ASSERT_NE(LocDBFeeChargingOpt::instance().getFee(pack->realmoneytype), nullptr) << pack->realmoneytype << " has no fee row";
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount(), gems = user->GetDiamondCount();
  int packCoins = 0, packGems = 0;
  for (const ZorvReward& reward : pack->SaleRewardlist) {
    packCoins += reward.rewardType == "q000" ? reward.rewardCount : 0;
    packGems += reward.rewardType == "q001" ? reward.rewardCount : 0;
  }
  const std::string saleId = pack->SaleID;
  view->BuyPackOnOffer();
  EXPECT_EQ(user->GetCoinCount(), coins) << "nothing before the payment is confirmed";
  ASSERT_TRUE(StepUntil([this] { return Delivered() == 1; }, std::chrono::seconds(30)));
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetMarketSaleisOwn(saleId));
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  for (int guard = 0; guard < 30 && (page->pageUI() != nullptr || !RevealQueues::ReadRewardList().empty()); ++guard) {
    Step(180);
    page->ContinueOpenTreasureChest();
    Step();
  }
  std::string waiting;
  for (const ZorvReward& reward : RevealQueues::ReadRewardList()) waiting += " " + reward.rewardType + "," + std::to_string(reward.rewardCount);
  EXPECT_TRUE(waiting.empty()) << "the reveal granted everything it was given; waiting:" << waiting;
  EXPECT_EQ(user->GetCoinCount(), coins + packCoins);
  EXPECT_EQ(user->GetDiamondCount(), gems + packGems);
  EXPECT_EQ(Delivered(), 1);
  EXPECT_FALSE(MyButton::isFreeze());
}

// A pay record the game server did not take is sent again after the next log-in: a confirmed
// payment is delivered at once, only its record waits.
TEST_F(PurchaseTest, APayRecordThatDidNotArriveIsSentAgainAfterTheNextLogin) {
  constexpr const char* kRecord = "/Zorv/servlet/SaveUserPayInfoServlet";
  local->Faults().Add(zorv_server::Fault::Status(kRecord, 503).Times(1));
  const Result bought = Buy(kPower);
  ASSERT_EQ(bought.successes, std::vector<std::string>{"success"});
  EXPECT_EQ(Delivered(), 1) << "delivered whatever becomes of its record";
  ASSERT_TRUE(StepUntil([] { return !Quillon::PlayerPrefs::GetString("K_PAY_RECORDS", "").empty(); }, std::chrono::seconds(60)))
      << "the refused record is kept";
  EXPECT_EQ(CountRequests(kRecord), 1);
  LogIn();
  ASSERT_TRUE(StepUntil([this, kRecord] { return CountRequests(kRecord) == 2; }, std::chrono::seconds(60)));
  Step(30);
  ASSERT_TRUE(StepUntil([] { return Quillon::PlayerPrefs::GetString("K_PAY_RECORDS", "").empty(); }, std::chrono::seconds(60)))
      << "a record the server took is forgotten";
  LogIn();
  Step(60);
  EXPECT_EQ(CountRequests(kRecord), 2) << "a record the server took is not sent again";
  EXPECT_EQ(Delivered(), 1);
}

// The scene may change while a pay record is on its way (a page closing on the purchase); the
// refused record is kept all the same.
TEST_F(PurchaseTest, APayRecordRefusedWhileTheSceneChangesIsKept) {
  constexpr const char* kRecord = "/Zorv/servlet/SaveUserPayInfoServlet";
  local->Faults().Add(zorv_server::Fault::Status(kRecord, 503).Times(1));
  bool bought = false;
  Factory()->GetStore()->Purchase(
      kPower, [&bought](const std::string&) {
        bought = true;
        engine::SceneManager::LoadScene("SC_Home");
      },
      [](const std::string&) {}, -1);
  ASSERT_TRUE(StepUntil([&bought] { return bought; }, std::chrono::seconds(30)));
  ASSERT_TRUE(StepUntil([] { return !Quillon::PlayerPrefs::GetString("K_PAY_RECORDS", "").empty(); }, std::chrono::seconds(30)))
      << "the refused record is kept";
  EXPECT_EQ(CountRequests(kRecord), 1);
}

TEST_F(PurchaseTest, PricesComeFromTheFeeTable) {
  ZorvBillingService& billing = ZorvBillingService::SharedZorvBillingService();
  EXPECT_EQ(billing.GetLocalizedPriceString(kPower, "0"), "RMB 6.00");
  EXPECT_EQ(billing.GetYuanshiLocalizedPriceString(kPower, "0"), "¥6");
  EXPECT_EQ(billing.GetLocalizedPriceString("NoSuchProduct", "0"), "0 0.00");
  EXPECT_EQ(billing.GetLocalizedPriceString("NoSuchProduct", ""), "Sign in to see the price");
  EXPECT_EQ(billing.GetLocalizedYuanjiaPriceString(kPower, "0", 0.5f), "RMB 12.00");
  EXPECT_EQ(billing.GetLocalizedYuanjiaPriceString(kPower, "0", 0.0f), "Sign in to see the price");
  EXPECT_EQ(ZorvBillingService::FormatPrice("JPY", 600.7), "JPY 600");
  EXPECT_EQ(billing.GetPriceNumber(kPower), 6.0);
  EXPECT_EQ(ZorvBillingService::GetDefPrice(kPower, "0"), "600");
  EXPECT_EQ(ZorvBillingService::GetgoodsCode(kPower, "-"), "IP01");
  EXPECT_EQ(Store::GetPurchaseStringById(3), "GEMS_MARKET_GOODS_3");
  EXPECT_EQ(Store::GetPurchaseStringById(7), "GEMS_MARKET_GOODS_0");
  EXPECT_EQ(Store::GetPurchaseStringByPrice(12), "EVENT_ADDITION_EQUIP_1");
  EXPECT_EQ(Store::GetPurchaseStringByPrice(68), "EVENT_ADDITION_EQUIP_4");
}

TEST_F(PurchaseTest, SpendingTotalsRaiseTheirThresholdsOnceInOrder) {
  purchase_road::AttributionLog().clear();
  purchase_road::updataTotleChongzhiForAdjust(1100, 400);
  EXPECT_EQ(purchase_road::AttributionLog(), (std::vector<std::string>{"499", "999"}));
  purchase_road::AttributionLog().clear();
  const Result first = Buy(kPower);
  ASSERT_EQ(first.successes.size(), 1u);
  EXPECT_EQ(purchase_road::AttributionLog(), (std::vector<std::string>{"first", "499"}));
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetUserChongzhi(), 600);
}

TEST_F(PurchaseTest, AnUnverifiedAccountPaysWithinTheMinorsSingleOrderLimitOnly) {
  // 128 yuan is above a minor's single payment; the account here has no real-name check.
  const Result refused = Buy("GEMS_MARKET_GOODS_3");
  EXPECT_EQ(refused.failures, std::vector<std::string>{""});
  EXPECT_EQ(CountRequests("/Zorv/servlet/XiaomiPay"), 0);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(Buy(kPower).successes, std::vector<std::string>{"success"});
}

TEST_F(PurchaseTest, APurchaseTheServerForbidsIsRefusedWithoutAnOrder) {
  GameGate* gate = GameGate::sharedInstance();
  ASSERT_TRUE(gate->_svdata);
  SvInfo info = *gate->_svdata;
  info.feeand = 3;
  gate->ApplyServerInfo(info);
  ASSERT_FALSE(gate->CanPay());
  const Result refused = Buy(kPower);
  EXPECT_EQ(refused.failures, std::vector<std::string>{""});
  EXPECT_EQ(CountRequests("/Zorv/servlet/XiaomiPay"), 0);
}

}  // namespace
