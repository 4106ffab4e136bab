/*
 * These tests drive the pre-run tool page through its real page asset, cells and services, and
 * check what the run, the diamonds and the HUD see afterwards. The fixture opens the preconditions
 * (guide 7 banned, a weapon above the unlocking level) and counts the countdown notifications. A
 * test sets stock, diamonds, mode or advert answer first, calls Open, clicks cells, then steps
 * frames until the offer ends. A frame is a sixtieth of a second, so frame counts stand for real
 * time while the page counts run time. Services, tools and the time scale are shared by the
 * process, so the destructor puts several of them back.
 */
#include "hud/pretools/VwDialogs4ToolActivePage.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "pickups/ToolManager.h"
#include "hud/pretools/VwCells4PreUseBuff.h"
#include "player/Player.h"
#include "services/rewards/RewardNeighbours.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "analytics/AnalyticsSink.h"
#include "testing/StatisticsTransport.h"
#include "testing/EngineTest.h"
#include "testing/LookupStandIn.h"
#include "testing/HeroineArena.h"
#include "ui/UiPages.h"
#include "services/payment/device/SimulatedAdvertDevice.h"

namespace {

// Answers the mode questions as a gold-city run. One test installs it through `ladders`; the
// others keep the mode service they find.
class GoldCity : public GameLevelModeStatisticsService {
 public:
  bool GetisDarkMode() const override { return false; }
  bool GetisGoldCityMode() const override { return true; }
  int GetDarkModeIndex() const override { return 0; }
  int GetGoldCityModeIndex() const override { return 1; }
};

// The constructor leaves a started run in which the page may open, but does not open it: a test
// sets its stock, diamonds or mode first and then calls Open. `page` is null until then.
class PreGameToolPageTest : public engine::EngineTest {
 protected:
  PreGameToolPageTest() {
    arena.Run(10.0f);
    Step();
    ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
    // The page opens only once its guide is done, so the guide is marked as done here.
    factory->GetNewbieGuideService()->BanGuideOccurrence(VwDialogs4ToolActivePage::kGuideNumber);
    WeaponService* weapons = factory->GetWeaponService();
    weapons->SetWeaponToOwn(weapons->GetDefaultWeaponId());
    // The tools unlock above weapon level 2. Level 5 clears that with room to spare, and the
    // locked test lowers it to 1.
    weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), 5);
    user = factory->GetZorvUserInfoService();
    stock = factory->GetToolService();
    // The HUD gets one such notification per chosen tool, so `posted` equals the number of tools
    // handed over. The callback captures the fixture, which is why its id is kept for the
    // destructor.
    countdowns = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN,
                                                                  [this] { ++posted; });
  }
  // The observer goes first, because its callback writes to a member of this fixture. The advert
  // answer, the running tools and the time scale outlive the fixture; a test that ended in slow
  // time would otherwise pass 0.25 on to the next one.
  ~PreGameToolPageTest() override {
    NotificationCenter::DefaultCenter()->RemoveObserver(countdowns);
    ladders.reset();
    SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched;
    ToolManager::sharedToolManager()->KillAllTool();
    engine::Time::SetTimeScale(1.0f);
  }
  // Open: the page as the HUD shows it, slid up and counting.
  VwDialogs4ToolActivePage* Open() {
    engine::GameObject* root = UiPages::Load("UI/PreUseBuffes_new", nullptr);
    EXPECT_NE(root, nullptr);
    page = root->transform()->Find("Saiqianzhunbei")->gameObject()->GetComponent<VwDialogs4ToolActivePage>();
    EXPECT_NE(page, nullptr);
    page->DoShow();
    // 20 frames are 0.33 s, just past the slide, so the panel is at its place when Open returns.
    Step(20);  // the 0.3 s slide
    return page;
  }
  // Hidden cells are skipped, so null means that the page does not offer this tool, whether its
  // cell is missing or only switched off.
  VwCells4PreUseBuff* CellOf(ZORV_TOOL_TYPE kind) {
    for (engine::Transform* cell : page->PreGameToolParent->children()) {
      auto* item = cell->gameObject()->GetComponent<VwCells4PreUseBuff>();
      if (item != nullptr && item->toolType == kind && cell->gameObject()->activeSelf()) return item;
    }
    return nullptr;
  }
  // The service is given a difference here, not a total: holding 500 and wanting 99 adds -401.
  void SetDiamonds(int count) { user->AddDiamondCount(count - user->GetDiamondCount(), false); }
  int Attack() const { return TemporarySavePointDataManager::OfTheRun()->jiaosegongji(); }

  engine::testing::HeroineArena arena;
  ZorvUserInfoService* user = nullptr;
  ZorvToolService* stock = nullptr;
  VwDialogs4ToolActivePage* page = nullptr;
  std::uint64_t countdowns = 0;
  int posted = 0;
  std::optional<LookupStandIn<GameLevelModeStatisticsService>> ladders;
};

TEST_F(PreGameToolPageTest, WithoutAClickThePanelStaysTwoSecondsOfRunTimeThenHidesAndPostsNoTool) {
  Open();
  EXPECT_TRUE(page->isOutShowTime);
  EXPECT_FLOAT_EQ(page->transform()->localPosition().y, page->destinationPostionY);
  // The whole wait is 110 + 40 = 150 frames or 2.5 s, which covers the 2 s offer, the 0.1 s pause
  // and the 0.2 s slide, 2.3 s together. The first check falls shortly before the offer ends.
  Step(110);
  EXPECT_TRUE(page->gameObject()->activeSelf()) << "1.83 s of the 2 s";
  Step(40);  // the end of the offer, 0.1 s, the 0.2 s slide
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_TRUE(page->SendMessZorvToolTypelist.empty());
  EXPECT_EQ(posted, 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PreGameToolPageTest, AStockedToolSlowsTheGameUsesOneFromStockAndGoesToTheHudAtTheEnd) {
  // Adding 2 minus the present count makes the stock exactly 2, whatever the profile held before.
  stock->AddPregameToolCount(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP, 2 - stock->GetPregameToolCount(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP));
  Open();
  VwCells4PreUseBuff* cell = CellOf(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP);
  ASSERT_NE(cell, nullptr);
  const float multiple = Player::sharedPlayer()->ingamedatamanager->GetBasicScoreMultiple();
  cell->Call4OnClickTool();
  cell->Call4OnClickTool();  // a cell acts once
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), VwDialogs4ToolActivePage::kSlowTimeScale);
  // Two clicks were made on a stock of 2. A count of 1 rather than 0 shows that the second click
  // did nothing.
  EXPECT_EQ(stock->GetPregameToolCount(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP), 1);
  EXPECT_FLOAT_EQ(Player::sharedPlayer()->ingamedatamanager->GetBasicScoreMultiple(), multiple + 1.0f);
  EXPECT_TRUE(ToolManager::sharedToolManager()->scoremuliter);
  // 360 frames are 6 s of real time, which at 0.25 is 1.5 s of run time, so the offer is still
  // open. The next 180 frames bring it to 9 s, or 2.25 s at that speed, past the end.
  Step(60 * 6);  // 2 s of run time at a quarter speed is 8 s
  EXPECT_TRUE(page->isOutShowTime);
  Step(60 * 3);
  EXPECT_EQ(posted, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PreGameToolPageTest, AnOfferNeedingMoreDiamondsThanHeldChargesAndGrantsNothing) {
  Open();
  VwCells4PreUseBuff* atk = CellOf(ZORV_TOOL_TYPE::ATK_UP);
  ASSERT_NE(atk, nullptr);
  const int price = stock->GetToolData(ZORV_TOOL_TYPE::ATK_UP)->toolCost;
  ASSERT_GT(price, 0);
  // One diamond short is the boundary: a comparison that let this through would leave a balance of
  // -1.
  SetDiamonds(price - 1);
  const int attack = Attack();
  atk->Call4OnClickTool();
  EXPECT_EQ(user->GetDiamondCount(), price - 1) << "never charged into a negative balance";
  EXPECT_EQ(Attack(), attack);
  EXPECT_TRUE(page->SendMessZorvToolTypelist.empty());
  // A refused purchase is not a choice: the list stays empty and the countdown is not stopped by
  // it.
  EXPECT_TRUE(page->isOutShowTime) << "the offer counts on";

  // A stocked tool with no stock and too few diamonds: the cell stops before the action.
  stock->AddPregameToolCount(ZORV_TOOL_TYPE::LIFE_ADDITION, -stock->GetPregameToolCount(ZORV_TOOL_TYPE::LIFE_ADDITION));
  SetDiamonds(0);
  CellOf(ZORV_TOOL_TYPE::LIFE_ADDITION)->Call4OnClickTool();
  EXPECT_FALSE(ToolManager::sharedToolManager()->inLifeAdd);
  EXPECT_EQ(user->GetDiamondCount(), 0);
}

TEST_F(PreGameToolPageTest, AnAffordableAttackBoostIsChargedAndAFourthToolEndsTheOfferOnTheNextFrame) {
  const int price = stock->GetToolData(ZORV_TOOL_TYPE::ATK_UP)->toolCost;
  // The extra 100 must be exactly what is left after the purchase, so a double charge or a charge
  // for the stocked tools below would show.
  SetDiamonds(price + 100);
  for (ZORV_TOOL_TYPE kind : {ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP, ZORV_TOOL_TYPE::LIFE_ADDITION, ZORV_TOOL_TYPE::ATTACK_ACCURATE}) {
    // With at least one of each in stock, these three tools are paid from stock and leave the
    // diamonds alone.
    stock->AddPregameToolCount(kind, 1);
  }
  Open();
  const int attack = Attack();
  CellOf(ZORV_TOOL_TYPE::ATK_UP)->Call4OnClickTool();
  EXPECT_EQ(user->GetDiamondCount(), 100);
  EXPECT_EQ(Attack(), attack + 1);
  for (ZORV_TOOL_TYPE kind : {ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP, ZORV_TOOL_TYPE::LIFE_ADDITION, ZORV_TOOL_TYPE::ATTACK_ACCURATE}) {
    CellOf(kind)->Call4OnClickTool();
  }
  // Four is the first size above `kMaxChosen`. The clicks only fill the list; the page notices the
  // size on its next frame, hence the single step before the check.
  EXPECT_EQ(page->SendMessZorvToolTypelist.size(), 4u);
  Step();
  EXPECT_FALSE(page->isOutShowTime) << "ended well before its 2 s";
  Step(60);
  EXPECT_EQ(posted, 4);
}

TEST_F(PreGameToolPageTest, AnAdvertThatNeverAnswersTimesOutRestoresTheSlowTimeScaleAndALateAnswerIsIgnored) {
  Open();
  // The device is silenced before the click, so the request made after the wait gets no answer at
  // all.
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Silent;
  const int blood = Player::sharedPlayer()->ingamedatamanager->maxBlood;
  page->ClickWatchADAddMaxBlood();
  EXPECT_FALSE(page->isOutShowTime);
  Step(60);  // the wait before the advert
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), VwDialogs4ToolActivePage::kAdTimeScale) << "the game stands still for the advert";
  // 60 s at 60 frames is 3600 frames, plus 2 for the edge. The limit has to run on real time: at
  // the advert's time scale of 0.000001 those 60 s are only 0.00006 s of run time.
  Step(static_cast<int>(VwDialogs4ToolActivePage::kAdTimeout * 60.0f) + 2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), VwDialogs4ToolActivePage::kSlowTimeScale);
  EXPECT_TRUE(page->isOutShowTime);
  // The advert now reports success, after the page has already settled it as failed. Neither the
  // blood nor the list of chosen tools may change.
  SimulatedAdvertDevice::Shared().Release(SimulatedAdvertDevice::Answer::Watched);
  Step(1);
  EXPECT_EQ(Player::sharedPlayer()->ingamedatamanager->maxBlood, blood) << "the late answer grants nothing";
  EXPECT_TRUE(page->SendMessZorvToolTypelist.empty());
}

TEST_F(PreGameToolPageTest, TheGoldCityOffersOnlyTheCoinAndAttackCellsAtTheirPlaces) {
  ladders.emplace(&ZorvServiceCreators::gameLevelModeStatisticsService, std::make_unique<GoldCity>());
  Open();
  EXPECT_EQ(CellOf(ZORV_TOOL_TYPE::PREGAMESHIELD), nullptr);
  EXPECT_EQ(CellOf(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP), nullptr);
  ASSERT_NE(CellOf(ZORV_TOOL_TYPE::COIN_MULTIPLIER), nullptr);
  // The two cells left sit evenly around the middle, at 90 and -90.
  EXPECT_FLOAT_EQ(CellOf(ZORV_TOOL_TYPE::COIN_MULTIPLIER)->transform()->localPosition().x, 90.0f);
  EXPECT_FLOAT_EQ(CellOf(ZORV_TOOL_TYPE::ATK_UP)->transform()->localPosition().x, -90.0f);
}

TEST_F(PreGameToolPageTest, WhileTheToolsAreLockedThePageIsSkippedAndTheAttackBoostOnlyTellsWhy) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), 1);
  // Unlocking looks at the highest level among the owned weapons, so lowering one weapon is enough
  // only if no other owned one is above 2. This stops the test early if that does not hold.
  ASSERT_FALSE(VwDialogs4ToolActivePage::ToolsUnlocked());
  int playing = 0;
  const std::uint64_t id = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_PLAYING_UI_SHOW, [&] { ++playing; });
  Player::sharedPlayer()->isInPreGameToolPage = true;
  Open();
  // The callback refers to the local `playing`, so it is removed as soon as the page has been
  // opened.
  NotificationCenter::DefaultCenter()->RemoveObserver(id);
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_FALSE(page->isOutShowTime);
  EXPECT_EQ(playing, 1);
  EXPECT_FALSE(Player::sharedPlayer()->isInPreGameToolPage);
  const int attack = Attack();
  // The page is hidden, so the action is called directly instead of through a cell's click.
  page->WatchADAddATK();
  EXPECT_EQ(Attack(), attack);
}

// The cells show what a tool costs and report what paid for it: an owned count, else the gem
// price; an advert offer's price unless the player has the buff already.
TEST_F(PreGameToolPageTest, TheCellsShowTheirStockOrPriceAndReportHowTheToolWasPaid) {
  InstalledStatisticsTransport transport;
  stock->AddPregameToolCount(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP, 2 - stock->GetPregameToolCount(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP));
  stock->AddPregameToolCount(ZORV_TOOL_TYPE::LIFE_ADDITION, -stock->GetPregameToolCount(ZORV_TOOL_TYPE::LIFE_ADDITION));
  const int lifePrice = stock->GetToolData(ZORV_TOOL_TYPE::LIFE_ADDITION)->toolCost;
  // The diamonds cover the life cell's price exactly. That purchase leaves 0, so the attack boost
  // clicked after it cannot be paid; the order of the clicks below matters.
  SetDiamonds(lifePrice);
  Open();
  // Child 2 of a cell is its stock part and child 3 its price part, and exactly one of them is
  // expected to be on. The number is a label on the part's first child.
  const auto shown = [](VwCells4PreUseBuff* cell, int child) { return cell->transform()->GetChild(child)->gameObject()->activeSelf(); };
  const auto text = [](VwCells4PreUseBuff* cell, int child) {
    return cell->transform()->GetChild(child)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text();
  };

  VwCells4PreUseBuff* score = CellOf(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP);
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(shown(score, 2));
  EXPECT_FALSE(shown(score, 3));
  EXPECT_EQ(text(score, 2), "2");
  VwCells4PreUseBuff* life = CellOf(ZORV_TOOL_TYPE::LIFE_ADDITION);
  ASSERT_NE(life, nullptr);
  EXPECT_FALSE(shown(life, 2));
  EXPECT_TRUE(shown(life, 3));
  EXPECT_EQ(text(life, 3), std::to_string(lifePrice));
  EXPECT_EQ(life->costVal, lifePrice);
  VwCells4PreUseBuff* atk = CellOf(ZORV_TOOL_TYPE::ATK_UP);
  ASSERT_NE(atk, nullptr);
  EXPECT_TRUE(atk->transform()->Find("items")->gameObject()->activeSelf()) << "an advert offer shows its price";
  EXPECT_FALSE(atk->transform()->Find("ADICON")->gameObject()->activeSelf());
  EXPECT_TRUE(atk->gobItembg->GetComponent<engine::WidgetTweenScale>()->enabled()) << "an offer's icon pulses";

  // Drops the calls recorded while the page opened, so the count below covers the clicks alone.
  AnalyticsSink::Clear();
  score->Call4OnClickTool();
  life->Call4OnClickTool();
  atk->Call4OnClickTool();
  EXPECT_EQ(text(score, 2), "1") << "the count read again after the click";
  EXPECT_EQ(user->GetDiamondCount(), 0);
  EXPECT_TRUE(score->gobjChoose->activeSelf());
  EXPECT_FALSE(score->gobItembg->GetComponent<engine::WidgetTweenScale>()->enabled());
  EXPECT_EQ(score->gobItembg->transform()->localScale(), engine::Vector3::one());
  // The owned tool's use reaches the statistics path; the gems paid, the device's event log.
  Step();
  std::vector<std::string> posts;
  for (const StatisticsTransport::Sent& post : transport->Take()) {
    // Joins the name and the first value with a space, so one string comparison checks both.
    posts.push_back(post.name + (post.values.empty() ? "" : " " + post.values[0]));
  }
  EXPECT_EQ(std::count(posts.begin(), posts.end(), "Tool_Use_Way_Normal " + stock->GetToolData(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP)->toolName), 1);
  int gemCosts = 0;
  for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
    if (call.sink != AnalyticsSink::kDeviceLog || call.args.size() < 2 || call.args[0] != "gt_cost_coins") continue;
    const std::string& detail = call.args[1];
    gemCosts += detail.find("\"method\":\"normal_gpt\"") != std::string::npos &&
                detail.find("\"coin_num\":" + std::to_string(lifePrice) + ",") != std::string::npos;
  }
  EXPECT_EQ(gemCosts, 1);
}

}  // namespace
