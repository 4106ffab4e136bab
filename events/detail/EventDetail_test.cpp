// The event detail page on the composed game against the local server: its scroll under a finger,
// the start by the time left, the run's bonus mode and sum, the rank button, the bonus items'
// grants and loans, and the player's own place in the rank section.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/WidgetRoot.h"
#include "events/ZorvEventServiceImpl.h"
#include "engine/widgets/PanelSpring.h"
#include "events/ranking/SimulateScrollView.h"
#include "events/detail/ZorvEventDetailPageController.h"
#include "events/detail/ZorvEventDetailSections.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/EventPageRules.h"
#include "events/pages/EventPagesFixture.h"
#include "services/payment/PaymentDelivery.h"
#include "testing/StopSweep.h"
#include "testing/WriterStop.h"
#include "services/payment/device/SimulatedAdvertDevice.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/net/GameGate.h"
#include "services/user/UserInfoNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "ui/controls/MyButton.h"

namespace {

using eventpages_testing::EventPagesTest;
using eventpages_testing::Events;
using eventpages_testing::User;
using Names = ZorVNotificationConstant;

class EventDetailTest : public EventPagesTest {
 protected:
  EventDetailTest() {
    // The in-page guide is done: the page shows without its bubble over the body.
    Factory()->GetNewbieGuideService()->BanGuideOccurrence(12);
  }
  // Open: the detail page of `id` (the list fetched first when there is none), its rank refresh
  // answered.
  void Open(int id) {
    if (Events()->LoadLocalAllEvents() == nullptr) OpenList();
    OpenDetail(id);
    ASSERT_TRUE(detail->IsOpen()) << id;
    ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  }
  // Replace: event 1001 as the server listed it, changed by `change`.
  template <typename F>
  void Replace(F change) {
    if (Events()->LoadLocalAllEvents() == nullptr) OpenList();
    std::vector<ZorvEventInfo> listed = *Events()->LoadLocalAllEvents();
    for (ZorvEventInfo& event : listed) {
      if (event.id == 1001) change(event);
    }
    Events()->SetZorvEventInfoList(listed);
  }
  // SellForCoins: event 1001's one bonus item is `key`, worth 5, sold for `price` coins.
  void SellForCoins(const std::string& key, int price) {
    Replace([&](ZorvEventInfo& event) {
      EventAdditionInfo bonus;
      bonus.event_id = 1001;
      bonus.bonus_id = key;
      bonus.bonus_value = "5";
      bonus.bonus_modol = "0";
      bonus.bonus_getway = 1;
      bonus.bonus_getwayprice = price;
      event.eventAdditonInfoList = std::vector<EventAdditionInfo>{bonus};
    });
  }
  ZorvEventDetailAddition* Addition() { return detail->DetPage_ZorvEventDetailAddition.Get(); }
  ZorvEventAddtionItemController* Bar(std::string_view key) {
    engine::Transform* found = Addition()->additemList->transform()->Find(key);
    return found != nullptr ? found->gameObject()->GetComponent<ZorvEventAddtionItemController>() : nullptr;
  }
};

// A finger on the body between its buttons, or on a button, drags the scroll; the next opening
// puts it back at its start.
TEST_F(EventDetailTest, AFingerAnywhereOnTheBodyScrollsItAndTheNextOpeningStartsAtTheTop) {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  engine::Screen::SetResolution(640, 1136);
  engine::Input::Reset();
  engine::WidgetRoot* root = engine::WidgetRoot::Create();
  roots[2]->transform()->SetParent(root->transform(), false);
  Open(1001);
  engine::GameObject* scroll = detail->detailObj.Get();
  ASSERT_NE(scroll, nullptr);
  ASSERT_NE(scroll->GetComponent<engine::ScrollView>(), nullptr) << "detailObj is the scrolling panel";
  Step(5);
  const auto drag = [&](engine::GameObject* from) {
    const engine::Vector3 at = root->camera()->WorldToScreenPoint(from->transform()->position());
    engine::Input::Inject(engine::InputEvent::TouchDown(0, {at.x, at.y}));
    Step();
    for (int i = 1; i <= 10; ++i) {
      engine::Input::Inject(engine::InputEvent::TouchMove(0, {at.x, at.y + 20.0f * static_cast<float>(i)}));
      Step();
    }
    engine::Input::Inject(engine::InputEvent::TouchUp(0, {at.x, at.y + 200.0f}));
    Step(30);
  };
  // The rank section's title: a label, no button of its own.
  engine::GameObject* title = detail->DetPage_ZorvEventDetailRankRewards->LabRankTitle->gameObject();
  drag(title);
  const float dragged = scroll->transform()->localPosition().y;
  EXPECT_GT(dragged, 100.0f) << "a drag on the body moves it up";
  // The first bonus bar's get button takes the drag too.
  engine::GameObject* button = Bar("h003")->Button.Get();
  ASSERT_NE(button->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_NE(button->GetComponent<engine::ScrollViewItem>(), nullptr);
  detail->EventPageCloseAll();
  OpenDetail(1001);
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  Step(60);
  EXPECT_NEAR(scroll->transform()->localPosition().y, 0.0f, 0.5f) << "each opening starts at the top";
  roots[2]->transform()->SetParent(nullptr, false);
  engine::Object::DestroyImmediate(root->gameObject());
  engine::Screen::SetResolution(width, height);
}

// A first visit's guide starts with the page's list scrolling by itself once she swipes up (its
// finger hint gone at the swipe), then hands over to the guide's bubble and rings.
TEST_F(EventDetailTest, TheFirstVisitsGuideScrollsTheListAtHerSwipeAndHandsOverToItsBubble) {
  Factory()->GetNewbieGuideService()->activateGuideOccurrence(12);
  engine::Input::Reset();
  engine::Input::SetSimulateMouseWithTouches(false);
  Open(1001);
  engine::GameObject* guide = detail->guideObj.Get();
  ASSERT_NE(guide, nullptr);
  detail->CheckEventGuide();
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  engine::Transform* hint = guide->transform()->Find("ScrollHint");
  ASSERT_NE(hint, nullptr);
  ASSERT_NE(hint->GetComponent<SimulateScrollView>(), nullptr);
  ASSERT_TRUE(hint->gameObject()->activeInHierarchy()) << "shown with the guide";
  engine::GameObject* scroll = detail->detailObj.Get();
  ASSERT_NE(scroll, nullptr);
  if (auto* spring = scroll->GetComponent<engine::PanelSpring>()) spring->SetEnabled(false);
  const float before = scroll->transform()->localPosition().y;
  engine::Input::Inject(engine::InputEvent::TouchDown(0, {300, 300}));
  Step();
  engine::Input::Inject(engine::InputEvent::TouchUp(0, {300, 360}));
  Step();
  EXPECT_FALSE(hint->GetChild(0)->gameObject()->activeSelf()) << "the finger hint goes at the swipe";
  Step(90);
  EXPECT_NEAR(scroll->transform()->localPosition().y - before, 426.0f, 10.0f) << "the list travels its distance";
  EXPECT_FALSE(hint->gameObject()->activeSelf()) << "the scroll step hands over";
  EXPECT_TRUE(guide->transform()->Find("Bubble")->gameObject()->activeSelf());
  EXPECT_TRUE(guide->transform()->Find("Rings")->gameObject()->activeSelf());
  engine::Input::SetSimulateMouseWithTouches(true);
}

// The start by the seconds left to the end: up to 60 after the closing margin refuses, up to 599
// asks first, more starts.
TEST_F(EventDetailTest, TheStartRefusesAsksOrStartsByTheTimeLeft) {
  Open(1001);
  struct Case {
    int secondsToEnd;
    bool asks, starts;
  } cases[] = {{240, false, false}, {241, true, false}, {780, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsToEnd);
    detail->endTime = detail->nowTime + c.secondsToEnd;
    detail->StartEventMactch();
    EXPECT_EQ(detail->TimeUpComfirmWindows->activeSelf(), c.asks);
    (void)StepUntil([&] { return detail->started.has_value(); }, std::chrono::seconds(c.starts ? 8 : 1));
    EXPECT_EQ(detail->started.has_value(), c.starts);
    EXPECT_EQ(detail->spends, c.starts ? 1 : 0);
    detail->ClickCloseView();
  }
}

// Without a network the start button shows the network popup and starts nothing, yet still asks
// for the cloud copy of the save, as every press of it does.
TEST_F(EventDetailTest, WithoutANetworkTheStartStartsNothingAndStillUploadsTheSave) {
  struct CountUploads : UserInfoNeighbours {
    void SaveUserData(bool, bool) override { ++*uploads; }
    int* uploads = nullptr;
  };
  Open(1001);
  int uploads = 0;
  auto counting = std::make_unique<CountUploads>();
  counting->uploads = &uploads;
  std::unique_ptr<UserInfoNeighbours> before = ZorvUserInfoServiceImpl::SetNeighbours(std::move(counting));
  detail->endTime = detail->nowTime + 3600;
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  detail->StartEventMactch();
  Step(30);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(detail->started.has_value());
  EXPECT_EQ(detail->spends, 0);
  EXPECT_EQ(uploads, 1);
  detail->StartEventMactch();
  EXPECT_EQ(uploads, 2);
  (void)ZorvUserInfoServiceImpl::SetNeighbours(std::move(before));
}

// The run records the first bonus item's mode and the total of the items that count; mode "1"
// multiplies, so its sum is the total + 1 (at least 1). The total label says which.
TEST_F(EventDetailTest, TheRunCarriesTheBonusModeAndSumAndTheEventsMilestoneTasks) {
  // A lent item counts: its value is the run's total.
  Factory()->GetGameStatisticsService()->SetTryEventAddtionTime(
      "1001W101", ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks() + 600LL * 10'000'000LL);
  struct Case {
    const char* mode;
    const char* value;
    int sum;
    const char* label;
  } cases[] = {{"1", "0", 1, "x0"}, {"1", "3", 4, "x3"}, {"0", "3", 3, "+3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.value);
    Replace([&](ZorvEventInfo& event) {
      EventAdditionInfo bonus;
      bonus.event_id = 1001;
      bonus.bonus_id = "W101";
      bonus.bonus_value = c.value;
      bonus.bonus_modol = c.mode;
      bonus.bonus_getway = 4;
      event.eventAdditonInfoList = std::vector<EventAdditionInfo>{bonus};
    });
    User()->SetEventCanJoinCount(1);
    detail->started.reset();
    Open(1001);
    EXPECT_EQ(Addition()->LabAddtionCount->text(), c.label);
    StartAndWait();
    EXPECT_EQ(detail->started->mode, c.mode[0] - '0');
    EXPECT_EQ(detail->started->sum, c.sum);
  }
  // The milestone tasks of the run are the event's, id x 10000 + step.
  const std::optional<ZorvEventInfo> event = Events()->GetZorvEventInfoById(1001);
  ASSERT_TRUE(event);
  ASSERT_EQ(event->Lands().size(), 4u);
  for (int step = 0; step < 4; ++step) {
    EXPECT_TRUE(Events()->GetAssignEventTask(10010000 + step).has_value()) << step;
  }
  EXPECT_FALSE(Events()->GetAssignEventTask(10010004).has_value());
}

// The rank button: before the start "no event"; never played and unranked, play first; ranked
// on the server, the ranking opens without an upload.
TEST_F(EventDetailTest, TheRankButtonOpensTheRankingOnlyForAPlayerWithAResult) {
  int rankPages = 0;
  const std::uint64_t watch = NotificationCenter::DefaultCenter()->AddObserver(Names::SHOW_EVENT_RANK_PAGE, std::function<void()>([&] { ++rankPages; }));
  Open(1001);
  ASSERT_FALSE(Events()->GetPlayerEventUserRankInfoById(1001).has_value());
  ASSERT_LT(Events()->GetEventResultHistoryAmount(1001), 0);
  detail->EnterEventRankPage();
  EXPECT_EQ(rankPages, 0) << "never played";
  EXPECT_TRUE(detail->IsOpen());
  // A result on the server, none on the device: the ranking, no upload.
  EventResult own;
  own.event_id = 1001;
  own.user_id = User()->GetZorvUserId();
  own.result = 400;
  own.exts = Events()->GetPlayerInfo(1001, false);
  bool saved = false;
  Events()->SaveUserRankScore(own.ToJson(), [&saved](bool ok) { saved = ok; });
  ASSERT_TRUE(StepUntil([&] { return saved; }, std::chrono::seconds(8)));
  ASSERT_TRUE(Events()->GetPlayerEventUserRankInfoById(1001).has_value());
  const int uploads = detail->uploads;
  detail->EnterEventRankPage();
  EXPECT_EQ(rankPages, 1);
  EXPECT_EQ(detail->uploads, uploads);
  EXPECT_FALSE(detail->IsOpen()) << "the ranking takes the page's place";
  // Before its start, whatever is stored.
  Replace([](ZorvEventInfo& event) {
    const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvTimebyms() / 1000;
    event.start_time = engine::DateTime::FromUnixTimeSeconds(now + 3600).ToString();
  });
  OpenDetail(1001);
  detail->EnterEventRankPage();
  EXPECT_EQ(rankPages, 1) << "an event not yet begun has no ranking";
  NotificationCenter::DefaultCenter()->RemoveObserver(watch);
}

// The own place after the rank refresh, with its suffix; no result keeps "--" and no suffix.
TEST_F(EventDetailTest, TheRankSectionShowsThePlayersIconAndPlace) {
  Open(1001);
  ZorvEventDetailRankRewards* ranks = detail->DetPage_ZorvEventDetailRankRewards.Get();
  EXPECT_EQ(ranks->LabSelfMingci->text(), "--");
  EXPECT_EQ(ranks->LabSelfMingciFuhao->text(), "");
  EXPECT_TRUE(ranks->LabNOMingci->activeSelf());
  ASSERT_NE(ranks->SprSelfUseicon.Get(), nullptr);
  EXPECT_EQ(ranks->SprSelfUseicon->spriteName().rfind('a', 0), 0u) << "an avatar: " << ranks->SprSelfUseicon->spriteName();
  // A server result at place 22.
  EventResult own;
  own.event_id = 1001;
  own.user_id = User()->GetZorvUserId();
  own.result = 10;
  Events()->SetUserSelfRankInfo(own);
  Events()->SetEventRank(22, 1001, false);
  ranks->RefreshEventDetailPageSelfRank(*Events()->GetZorvEventInfoById(1001));
  EXPECT_EQ(ranks->LabSelfMingci->text(), "22");
  EXPECT_EQ(ranks->LabSelfMingciFuhao->text(), "th");
  EXPECT_EQ(ranks->LabSelfMingci->fontSize(), 60);
  EXPECT_FALSE(ranks->LabNOMingci->activeSelf());
  Events()->SetEventRank(-1, 1001, false);
  ranks->RefreshEventDetailPageSelfRank(*Events()->GetZorvEventInfoById(1001));
  EXPECT_EQ(ranks->LabSelfMingciFuhao->text(), " ") << "a result without a place";
  EXPECT_TRUE(ranks->LabNOMingci->activeSelf());
}

// A coin price of 0 buys with no coins; the grant marks the bar owned and adds its value once,
// 0.2 s with every button frozen before the reveal; a weapon above the best owned becomes the
// default, one at or below it does not.
TEST_F(EventDetailTest, ACoinPurchaseAddsItsValueOnceAndOnlyABetterWeaponBecomesTheDefault) {
  // A player past the first battle, whose default weapon is her own choice.
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  WeaponService* weapons = Factory()->GetWeaponService();
  // Pick: a weapon the player lacks whose start level is above her best owned level, or not.
  const auto pick = [weapons](bool above) {
    const int best = weapons->getOwnWeaponmaxlevel();
    for (int id = 1; id < 400; ++id) {
      const Weapon* weapon = weapons->GetWeaponByWeaponId(id);
      if (weapon == nullptr || weapon->locUniqueId != id || weapon->isOwned || weapon->isTry) continue;
      if ((weapon->startlevel > best) == above) return id;
    }
    return 0;
  };
  for (bool above : {true, false}) {
    const int id = pick(above);
    ASSERT_NE(id, 0) << above;
    SCOPED_TRACE(id);
    const int defaultBefore = weapons->GetDefaultWeaponId();
    const std::string key = "W" + std::to_string(id);
    SellForCoins(key, 0);
    User()->AddCoinCount(-User()->GetCoinCount());
    Open(1001);
    EXPECT_EQ(Addition()->totalAdditionSUM, 0);
    Bar(key)->ClickButton();
    EXPECT_EQ(Addition()->Success, 1) << "a price of 0 with no coins";
    EXPECT_EQ(Addition()->totalAdditionSUM, 5);
    EXPECT_EQ(Addition()->LabAddtionCount->text(), "+5");
    EXPECT_EQ(Bar(key)->state(), ZorvEventAddtionItemController::ButtonState::Owned);
    EXPECT_TRUE(MyButton::isFreeze()) << "the reveal waits 0.2 s";
    Step(120);
    const Weapon* bought = weapons->GetWeaponByWeaponId(id);
    EXPECT_TRUE(bought->isOwned) << "the reveal granted the item itself";
    EXPECT_EQ(weapons->GetDefaultWeaponId(), above ? id : defaultBefore);
    EXPECT_EQ(Addition()->totalAdditionSUM, 5) << "counted once";
    MyButton::SetIsFreeze(false);
    detail->EventPageCloseAll();
  }
}

// A stop at any write of a coin purchase (the game dead from then on): the coins are spent on
// the save exactly when the item is owned or waits on the reveal's queue, and the next start's
// reveal grants what waits.
TEST_F(EventDetailTest, AStopAtAnyWriteOfACoinPurchaseSpendsTheCoinsOnlyWithTheItem) {
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  WeaponService* weapons = Factory()->GetWeaponService();
  int next = 1;
  for (int writes = 0;; ++writes) {
    int id = 0;
    for (; next < 400 && id == 0; ++next) {
      const Weapon* weapon = weapons->GetWeaponByWeaponId(next);
      if (weapon != nullptr && weapon->locUniqueId == next && !weapon->isOwned && !weapon->isTry) id = next;
    }
    ASSERT_NE(id, 0) << "no weapon left to buy at " << writes << " writes";
    const std::string key = "W" + std::to_string(id);
    SellForCoins(key, 60);
    User()->AddCoinCount(100 - User()->GetCoinCount());
    Quillon::PlayerPrefs::SetString("K_G_RL", "", true);
    Open(1001);
    bool ended = false;
    {
      WriterStop stop(writes);
      Bar(key)->ClickButton();
      for (int frame = 0; frame < 120 && !stop.stopped(); ++frame) Step();
      ended = !stop.stopped();
      stop.Restart();
    }
    const bool spent = User()->GetCoinCount() == 40;
    const bool queued = Quillon::PlayerPrefs::GetString("K_G_RL", "").find(key) != std::string::npos;
    const bool owned = weapons->GetWeaponByWeaponId(id)->isOwned;
    EXPECT_TRUE(spent || User()->GetCoinCount() == 100) << "stopped after " << writes << " writes";
    EXPECT_EQ(spent, queued || owned) << "stopped after " << writes << " writes: queued " << queued << ", owned " << owned;
    if (queued) {
      PaymentDelivery::RevealQueued(nullptr);
      Step(120);
      EXPECT_TRUE(weapons->GetWeaponByWeaponId(id)->isOwned) << "the next start's reveal grants it, after " << writes << " writes";
    }
    MyButton::SetIsFreeze(false);
    detail->EventPageCloseAll();
    if (ended) break;
  }
}

// A bonus item bought for real money comes with its order's delivery and the reveal grants it
// once; the bar shows it owned and its value counts once.
TEST_F(EventDetailTest, ABonusItemBoughtForRealMoneyIsGrantedOnceByTheReveal) {
  RewardNeighbours::Device().purchase = SimulatedStoreDevice::Outcome::Succeed;
  Open(1001);
  EquipmentService* parts = Factory()->GetEquipmentService();
  ASSERT_FALSE(parts->GetEquipmentPartByCharacter("e10_0", 0)->IsReallyOwned());
  const int before = Addition()->totalAdditionSUM;
  Bar("e10_0")->ClickButton();
  ASSERT_TRUE(StepUntil([&] { return Addition()->Success == 1; }, std::chrono::seconds(8)));
  // The purchase's own report names the item's way of getting it, as the press's report does.
  const std::vector<std::string>& report = FlurryStatisticsGame::list;
  ASSERT_GE(report.size(), 11u);
  EXPECT_EQ(report[9], "e10_0");
  EXPECT_EQ(report[10], "2");
  EXPECT_EQ(Addition()->totalAdditionSUM, before + 15);
  EXPECT_EQ(Bar("e10_0")->state(), ZorvEventAddtionItemController::ButtonState::Owned);
  Step(120);
  EXPECT_TRUE(parts->GetEquipmentPartByCharacter("e10_0", 0)->IsReallyOwned()) << "the reveal granted the part";
  EXPECT_FALSE(Quillon::PlayerPrefs::GetString("K_G_RL", "").find("e10_0") != std::string::npos) << "nothing waits to be granted again";
  MyButton::SetIsFreeze(false);
  detail->EventPageCloseAll();
  OpenDetail(1001);
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  EXPECT_EQ(Addition()->totalAdditionSUM, before + 15) << "owned now, counted once at the next layout";
}

// An item that is not sold tells how it is unlocked in words, never by a raw language key: a hair
// by its level, an outfit part by every way of getting it.
TEST_F(EventDetailTest, EveryUnlockTextReadsInWords) {
  const Hair* hair = Factory()->GetHairService()->GetHair("h00_48");
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(ZorvEventDetailAddition::UnlockText("h00_48"), eventpages::Text("UNLOCKATLV") + std::to_string(hair->unlockLevel));
  EXPECT_EQ(eventpages::Text("UNLOCKATLV").find("UNLOCKATLV"), std::string::npos);
  for (int way = 0; way <= static_cast<int>(GetAway::BATTLEPASS); ++way) {
    const std::string text = ZorvEventDetailAddition::PartUnlockText(static_cast<GetAway>(way), 12345);
    EXPECT_EQ(text.find("Equipement_UnlockTypeTips_"), std::string::npos) << way << ": " << text;
  }
}

// A bonus id not in key form is found by its key; one that names nothing the tables hold stays
// locked whatever its way, and a press on it spends nothing.
TEST_F(EventDetailTest, ABonusItemNoTableHoldsStaysLockedAndSellsNothing) {
  Replace([](ZorvEventInfo& event) {
    EventAdditionInfo unknown;
    unknown.event_id = 1001;
    unknown.bonus_id = "w99999";
    unknown.bonus_value = "50";
    unknown.bonus_modol = "0";
    unknown.bonus_getway = 1;
    unknown.bonus_getwayprice = 0;
    event.eventAdditonInfoList = std::vector<EventAdditionInfo>{unknown};
  });
  const int coins = User()->GetCoinCount();
  Open(1001);
  ZorvEventAddtionItemController* bar = Bar("W99999");
  ASSERT_NE(bar, nullptr) << "named by its key";
  EXPECT_EQ(bar->state(), ZorvEventAddtionItemController::ButtonState::Locked);
  bar->ClickButton();
  EXPECT_EQ(Addition()->Success, 0);
  EXPECT_EQ(Addition()->totalAdditionSUM, 0);
  EXPECT_EQ(User()->GetCoinCount(), coins);
}

// An advert's loan lays the bar out as lent for an hour and counts it; a refused advert lends
// nothing.
TEST_F(EventDetailTest, AWatchedAdvertLendsTheItemForAnHourAndARefusedOneLendsNothing) {
  Open(1001);
  ZorvEventAddtionItemController* loan = Bar("W101");
  ASSERT_NE(loan, nullptr);
  const int before = Addition()->totalAdditionSUM;
  // The device's advert closed before its end.
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::ClosedEarly;
  loan->ClickButton();
  Step(60);
  SimulatedAdvertDevice::Shared().Reset();
  EXPECT_EQ(Addition()->Success, 0);
  EXPECT_EQ(loan->state(), ZorvEventAddtionItemController::ButtonState::OnLoan);
  EXPECT_EQ(Addition()->totalAdditionSUM, before);
  EXPECT_FALSE(MyButton::isFreeze());

  loan->ClickButton();
  ASSERT_TRUE(StepUntil([&] { return Addition()->Success == 1; }, std::chrono::seconds(8)));
  EXPECT_EQ(loan->state(), ZorvEventAddtionItemController::ButtonState::Lent);
  EXPECT_EQ(Addition()->totalAdditionSUM, before + 20) << "the loan's value, once";
  const std::int64_t end = Factory()->GetGameStatisticsService()->GetTryEventAddtionTime("1001W101");
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
  EXPECT_NEAR(static_cast<double>(end - now) / 1e7, 3600.0, 5.0);
}

}  // namespace

namespace {

using eventpages_testing::EventTicketWindowTest;

// A gold ticket bought comes with its order, once, and the success runs once; a refused purchase
// changes nothing and runs nothing.
TEST_F(EventTicketWindowTest, ABoughtGoldTicketComesOnceAndARefusedPurchaseGivesNothing) {
  ASSERT_NE(hub, nullptr);
  OpenList();
  User()->SetEventGoldTicksCount(0);
  ZorvEventBuyTicksWindows* window = Open(1001);
  ASSERT_NE(window, nullptr);
  SimulatedStoreDevice& store = RewardNeighbours::Device();
  store.purchase = SimulatedStoreDevice::Outcome::Refuse;
  window->BuyGoldTicks();
  Step(10);
  EXPECT_EQ(User()->GetEventGoldTicksCount(), 0);
  EXPECT_EQ(succeeded, 0);
  EXPECT_TRUE(window->GobjBuyWindows_vessra->activeSelf()) << "the window stays";
  store.purchase = SimulatedStoreDevice::Outcome::Succeed;
  window->BuyGoldTicks();
  ASSERT_TRUE(StepUntil([&] { return succeeded == 1; }, std::chrono::seconds(8)));
  Step(10);
  EXPECT_EQ(User()->GetEventGoldTicksCount(), 1) << "one ticket per order";
  EXPECT_FALSE(window->GobjBuyWindows_vessra->activeSelf());
  window->BuyTicksSuccessCallBack();
  EXPECT_EQ(succeeded, 1) << "a showing's success runs once";
}

// A special event (an id beginning with 9) never starts on a gold ticket without the ticket
// window, even with no advert join left; a free join still starts it.
TEST_F(EventTicketWindowTest, ASpecialEventNeverSpendsAGoldTicketWithoutTheWindow) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  std::vector<ZorvEventInfo> listed = *Events()->LoadLocalAllEvents();
  ZorvEventInfo special = *Events()->GetZorvEventInfoById(1001);
  special.id = 9012;
  listed.push_back(special);
  Events()->SetZorvEventInfoList(listed);
  struct Row {
    int joins;
    bool starts;
  } rows[] = {{0, false}, {1, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.joins);
    detail->started.reset();
    OpenDetail(9012);
    ASSERT_TRUE(detail->IsOpen());
    ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
    User()->SetEventCanJoinCount(row.joins);
    User()->SetEventGoldTicksCount(2);
    User()->SetEventWatchADCount(0);
    detail->StartEventMactch();
    (void)StepUntil([&] { return detail->started.has_value(); }, std::chrono::seconds(row.starts ? 8 : 1));
    EXPECT_EQ(detail->started.has_value(), row.starts);
    EXPECT_EQ(User()->GetEventGoldTicksCount(), 2) << "no ticket spent";
    auto* window = hub->gameObject()->GetComponentInChildren<ZorvEventBuyTicksWindows>(true);
    const bool shown = window != nullptr && window->GobjBuyWindowsHaveGoldTicks->activeSelf();
    EXPECT_EQ(shown, !row.starts && GameGate::sharedInstance()->CanPay());
    if (window != nullptr) window->CloseBuyTicksWindows();
  }
}

// In a special event the advert join has no daily limit, and the count of advert joins goes below
// none.
TEST_F(EventTicketWindowTest, ASpecialEventsAdvertJoinNeedsNoDailyJoinAndTakesTheCountBelowNone) {
  ASSERT_NE(hub, nullptr);
  OpenList();
  User()->SetEventGoldTicksCount(0);
  User()->SetEventCanJoinCount(0);
  User()->SetEventWatchADCount(0);
  ZorvEventBuyTicksWindows* window = Open(903);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GobjRealMoneyModeWatchADButton->activeSelf());
  window->WatchADGetNomarlTicks();
  ASSERT_TRUE(StepUntil([&] { return succeeded == 1; }, std::chrono::seconds(8)));
  EXPECT_EQ(User()->GetEventCanJoinCount(), 1);
  EXPECT_EQ(User()->GetEventWatchADCount(), -1);
  EXPECT_TRUE(window->GobjRealMoneyModeWatchADButton->activeSelf()) << "still no limit here";
}

}  // namespace

namespace {

using eventpages_testing::EventTicketWindowTest;

// A stop between any two writes of a join bought with diamonds: the diamonds are taken exactly
// when the join is in the save.
TEST_F(EventTicketWindowTest, AStopBetweenAnyTwoWritesOfAJoinBoughtWithDiamondsKeepsThePriceAndTheJoinTogether) {
  ASSERT_NE(hub, nullptr);
  OpenList();
  ZorvEventBuyTicksWindows* window = Open(1001);
  ASSERT_NE(window, nullptr);
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            User()->SetEventCanJoinCount(0);
            User()->AddDiamondCount(1000 - User()->GetDiamondCount(), false);
          },
      .act = [&] { window->DiamondBuyTicksSuccess(); Step(); },
      .check = [&] { EXPECT_EQ(User()->GetDiamondCount() < 1000, User()->GetEventCanJoinCount() == 1) << User()->GetDiamondCount() << " diamonds"; },
  });
}

}  // namespace
