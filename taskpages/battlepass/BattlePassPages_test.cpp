// The battle-pass page as the home builds it from its template, on the game's battle-pass
// service, the holiday market's clock, the reveal page and the real save store.
#include "taskpages/battlepass/BattlePassPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "analytics/AnalyticsSink.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "visuals/anim/AnimationEventHandler.h"
#include "services/payment/PaymentDelivery.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/net/GameGate.h"
#include "shop/CurrencySalePopups.h"
#include "services/store/ZorvBillingService.h"
#include "tasks/battlepass/BattlePassServiceImpl.h"
#include "testing/PopupHubTest.h"
#include "testing/RewardPageKit.h"
#include "testing/SaveInFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "weapons/page/WeaponDetailWindows.h"

namespace battle_pass_page {

// One day in DateTime ticks: 86,400 seconds at 10,000,000 ticks each. Season lengths and period
// ends below are whole multiples of it, so they compare exactly with EndTime().
constexpr std::int64_t kDay = 864'000'000'000LL;

BattlePassService& Pass() { return *BattlePassService::InstanceBattlePassService(); }
std::string Text(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// Writes a tab-separated level table with a header and rows numbered from 0, so a count of 31
// makes level 30 the highest. A row carries a free reward of 10 q000 and a pass reward of one
// q001. Every fifth level, level 0 included, has the big flag set.
std::string Levels(int count, std::string_view weaponAt = {}) {
  std::string text = "level\tbig\tfree\tn\tpass\tn\n";
  for (int l = 0; l < count; ++l) {
    // The weapon replaces only the pass reward of level 5. Since 5 is a multiple of five, that row
    // also carries the big flag, which is how a test reaches the large pass cell with a weapon in
    // it. A table of five rows or fewer never shows the weapon.
    const bool weapon = !weaponAt.empty() && l == 5;
    text += std::to_string(l) + "\t" + (l % 5 == 0 ? "1" : "0") + "\tq000\t10\t" + (weapon ? std::string(weaponAt) : "q001") + "\t1\n";
  }
  return text;
}

// Missions: day 1 to 14 one each, weeks 1 and 2, and seven season-long ones.
std::string Missions() {
  // The ids sit in separate ranges: 1 to 14 for days, 101 and 102 for weeks, 200 to 206 for the
  // season. A daily mission is worth 250 experience, which at 100 a level is two and a half
  // levels. Seven season-long rows are one more than the tall layout fits, which the scrolling
  // test needs.
  std::string text = "index\ttimes\trefresh\trule\tmission\tn\tn2\ttarget\texp\n";
  for (int d = 1; d <= 14; ++d) text += std::to_string(d) + "\t" + std::to_string(d) + "\t0\tCollect\tWatchAD\tBP_MISSION_WATCHAD\t0\t10\t250\n";
  for (int w = 1; w <= 2; ++w) text += std::to_string(100 + w) + "\t" + std::to_string(w) + "\t1\tCollect\tScore\tBP_MISSION_SCORE\t0\t100\t40\n";
  for (int s = 0; s < 7; ++s) text += std::to_string(200 + s) + "\t0\t2\tNone\tDailyLogin\tBP_MISSION_DAILYLOGIN\t0\t1\t40\n";
  return text;
}

// Stands in for the store so that a test picks the outcome with `succeed` and reads the attempts
// from `bought`. Both callbacks run inside Purchase, so a test can check the result right after
// the click without stepping frames.
class RecordingBilling : public ZorvBillingService {
 public:
  // Purchase: answers at once; a paid product is delivered first, as the purchase road does.
  void Purchase(std::string_view purchasableId, PayCallback success, PayCallback fail, int source) override {
    // Recorded before the outcome is decided, so a refused purchase is listed too. The entry is
    // the product id, a space and the source, for example an id followed by " -1".
    bought.push_back(std::string(purchasableId) + " " + std::to_string(source));
    // Delivery and the flush come before the success callback, so whatever the callback reads
    // already includes the delivered product. A refused or unregistered product skips both and
    // goes straight to its callback.
    if (succeed && PaymentDelivery::IsRegistered(purchasableId)) {
      (void)PaymentDelivery::Deliver(purchasableId);
      (void)Quillon::PlayerPrefs::Flush();
    }
    (succeed ? success : fail)(std::string(purchasableId));
  }
  std::vector<std::string> bought;
  bool succeed = true;
};

// Gives each test its own save folder, a clock it can move, a billing recorder and a fresh set of
// services. The usual order in a test is Season to load the tables, ReachLevel or other progress,
// then Open, because the page is built from the state the service holds at that moment.
class BattlePassPageTest : public PopupHubTest {
 protected:
  BattlePassPageTest() {
    engine::testing::UseSaveIn(folder);
    // The clock reads `now` through the captured fixture on every call, so adding to `now` moves
    // game time at once. The capture is also why the destructor must take this clock away again.
    engine::DateTime::SetClock([this] { return now; });
    // Dropped after the save folder and the clock are in place and before the first Factory() call
    // below, so that services made from here on start from this test's folder and time.
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    Pose(ResolutionType::iphone);
    if (RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter()) role->level = 5;
    // The analytics sink keeps its calls for the whole process, so the counts at the start are
    // stored and Reported subtracts them. A new event name must be added here before a test can
    // ask for it.
    for (std::string name : {"BP_Set_HasOpened", "BP_Set_HasPurchased", "BP_UnlockLevel"}) before[name] = Count(name);
    auto made = std::make_unique<RecordingBilling>();
    // The raw pointer is taken before the move because `made` is empty afterwards. The fixture
    // only borrows the recorder; ownership goes to ZorvBillingService::Use.
    billing = made.get();
    ZorvBillingService::Use(std::move(made));
  }
  ~BattlePassPageTest() override {
    // Billing, the freeze flag, the server data and the resolution class are process-wide, so each
    // is put back for the next test. Save writes still under way are waited for here because the
    // temporary folder is a member and is destroyed only after this body ends.
    ZorvBillingService::Use(nullptr);
    MyButton::SetIsFreeze(false);
    GameGate::sharedInstance()->_svdata.reset();
    Pose(ResolutionType::iphone);
    (void)Quillon::PlayerPrefs::WaitForPendingWrites();
    engine::DateTime::SetClock({});
  }
  static void Pose(ResolutionType type) {
    GameGate* gate = GameGate::sharedInstance();
    gate->_CurResolution = type;
    gate->isSetFenBianLv = true;
  }
  // Season: the service on the test's tables, with the shipped asset's other members.
  BattlePassService& Season(int levels = 31, std::string_view weaponAt = {}, BattlePass_Data data = BattlePass_Data::LoadAsset()) {
    // The data is taken by value, so a test can change a few members, such as the skip cost, and
    // leave the shipped asset alone. Call this before Open, which asks the service for the
    // template's name.
    Pass().InitBattlePassServiceFromTexts(std::move(data), Levels(levels, weaponAt), Missions());
    return Pass();
  }
  // Adds the gap between the experience at the start of the wanted level and the player's present
  // total. With 100 a level, going from level 2 with 50 to level 8 adds 800 - 250 = 550. The
  // target should not lie below the present total, as the amount would then be negative.
  void ReachLevel(int level) {
    Pass().AddPlayerBattlePassExperience(level * Pass().upgradeNeedExperience() -
                                         (PlayerBattlePassLevelInfo::level * Pass().upgradeNeedExperience() +
                                          PlayerBattlePassLevelInfo::curLevelExperience));
  }
  // Builds a new page under the test root and points `page` at it, so pointers a test took from an
  // earlier page no longer belong to the current one. The result is null if the template does not
  // load or has no home page component, hence the ASSERT_NE around the calls.
  BattlePassPage_HomePage* Open() {
    engine::GameObject* built = UiPages::Load("UI/" + Pass().BattlePassPageTemplateName(), root->transform());
    page = built != nullptr ? built->GetComponent<BattlePassPage_HomePage>() : nullptr;
    if (page != nullptr) page->ShowBattlePassPage([this] { ++closed; });
    Step();
    return page;
  }
  // Until: frames until `done` holds, at most `seconds` of game time.
  bool Until(const std::function<bool()>& done, float seconds = 10.0f) {
    // Counts 60 frames to a second, so the default of 10 seconds is at most 600 steps. The
    // condition is tested before each step, so one that already holds costs no frame. It is called
    // once more for the result and must therefore have no side effects.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
    return done();
  }
  // Asks for activity in the whole hierarchy: an object whose own flag is set still counts as off
  // while a parent is hidden. Null counts as off as well, so EXPECT_FALSE(On(x)) alone does not
  // prove that x exists.
  static bool On(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  template <class T>
  static bool On(const engine::Ref<T>& ref) {
    // A reference to a GameObject is tested directly, any other through the object its component
    // sits on. The choice is made at compile time, so the branch calling gameObject() is not
    // instantiated for GameObject itself.
    if constexpr (std::is_same_v<T, engine::GameObject>) return On(ref.Get());
    else return ref && On(ref->gameObject());
  }
  std::string Toast() const {
    // The label is looked up first, but its text counts only while the container is on. Otherwise
    // the result is empty, so text left over from an earlier toast is not mistaken for a new one.
    auto* label = hub->simplePopupContiner ? hub->simplePopupContiner->GetComponentInChildren<engine::Label>(true) : nullptr;
    return label != nullptr && On(hub->simplePopupContiner) ? label->text() : std::string();
  }
  // Reported: the page statistics of `name` since the test began.
  int Reported(std::string_view name) const { return Count(name) - before.at(std::string(name)); }
  static int Count(std::string_view name) {
    int found = 0;
    for (const AnalyticsCall& call : AnalyticsSink::Calls()) found += call.operation == name ? 1 : 0;
    return found;
  }
  // Finds a row by the level it shows now, not by its place in the pool. There are fewer rows than
  // levels, so the result is null for a level outside the pool, and a row should be looked up
  // again after the list has moved.
  battlePassItem_Level* RowOf(int level) {
    for (battlePassItem_Level* row : page->LevelPage->Rows()) {
      if (row->PassLevelData.level == level) return row;
    }
    return nullptr;
  }

  engine::testing::TempFolder folder;
  std::map<std::string, int> before;
  std::int64_t now = engine::DateTime::FromParts(2026, 12, 3, 10).value().ticks();
  RecordingBilling* billing = nullptr;
  // Set by Open and replaced each time it runs; the page object belongs to the scene, not to the
  // fixture.
  BattlePassPage_HomePage* page = nullptr;
  int closed = 0;
};

// ---- page, banner and buy window ----

TEST_F(BattlePassPageTest, TheFirstOpeningOfASeasonShowsTheModelMarkAndReportsOnceAndClosingGoesHome) {
  Season();
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(On(page->ModelMarkRedPoint));
  EXPECT_TRUE(On(page->LevelPage));
  EXPECT_FALSE(On(page->MissionPage));
  EXPECT_TRUE(On(page->DaoJiShi));
  EXPECT_FALSE(On(page->TimeOut));
  EXPECT_EQ(page->BannerController->LabBattleLevel->text(), "00");
  EXPECT_EQ(page->BannerController->LabExp->text(), "0 / 100");
  EXPECT_EQ(Reported("BP_Set_HasOpened"), 1);
  page->ShowModelPage();
  EXPECT_FALSE(On(page->ModelMarkRedPoint)) << "the model tab's mark goes with its first visit";
  EXPECT_FALSE(On(page->BannerController)) << "the model tab has no banner";
  page->ClosePage();
  Step();
  EXPECT_EQ(closed, 1);

  // The second page is a new object in the same season. Its mark being off and the report count
  // staying at 1 show that both facts are kept outside the page.
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(On(page->ModelMarkRedPoint));
  EXPECT_EQ(Reported("BP_Set_HasOpened"), 1) << "once a season";
}

TEST_F(BattlePassPageTest, ASeasonOverShowsTheTimeOutAndTheFinishColoursAndKeepsTheMissionsShut) {
  Season();
  (void)Pass().EndTime();  // the season starts with the market's unlock
  // The season lasts 14 days, so 15 days after its start is one day past the end.
  now += 15 * kDay;
  ASSERT_TRUE(Pass().BattlePassIsEnd());
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(On(page->TimeOut));
  EXPECT_FALSE(On(page->DaoJiShi));
  EXPECT_EQ(page->MissionMarkBg->color().ToColor32(), Pass().battlePassData().MarkBgColor_Finish);
  EXPECT_EQ(page->LabMissionMark->color().ToColor32(), Pass().battlePassData().MarkLabColor_Finish);
  page->ShowMissionPage();
  EXPECT_EQ(Toast(), Text("BattlePass_ClosedTips"));
  EXPECT_FALSE(On(page->MissionPage));
}

TEST_F(BattlePassPageTest, AtTheMaxLevelTheBannerReadsMaxAndTheMissionsAreShut) {
  Season();
  // The table's 31 rows are numbered 0 to 30, so level 30 is the maximum. It is reached before
  // Open, so the banner must show MAX from its first display, without a level-up clip.
  ReachLevel(30);
  ASSERT_TRUE(PlayerBattlePassLevelInfo::IsMaxLevel());
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(page->BannerController->LabExp->text(), "MAX");
  EXPECT_EQ(page->BannerController->SliderExp->value(), 1.0f);
  page->ShowMissionPage();
  EXPECT_EQ(Toast(), Text("BattlePass_Mission_MaxLevelTips"));
  EXPECT_FALSE(On(page->MissionPage));
}

TEST_F(BattlePassPageTest, AClaimWorthTwoAndAHalfLevelsPlaysTwoLevelUpsAndEndsHalfFull) {
  Season();
  ASSERT_NE(Open(), nullptr);
  BattlePassBannerController& banner = *page->BannerController;
  // 250 experience at 100 a level is two level-ups with 50 left. The service holds the final level
  // as soon as the call returns, while the banner catches up one clip at a time.
  page->UpgradeExp(250);
  EXPECT_EQ(Pass().GetPlayerBattlePassLevel(), 2);
  ASSERT_TRUE(Until([&] { return banner.levelUps == 1; }));
  EXPECT_TRUE(MyButton::isFreeze()) << "frozen during the clip";
  // All three conditions are needed: the second clip may have begun while buttons are still
  // frozen, and the bar may still be filling towards the remaining 50.
  ASSERT_TRUE(Until([&] { return banner.levelUps == 2 && !MyButton::isFreeze() && banner.LastExp == 50; }));
  // The extra 60 frames give a wrong third level-up, or a freeze that comes back, time to appear.
  Step(60);
  EXPECT_EQ(banner.levelUps, 2);
  EXPECT_EQ(banner.LabBattleLevel->text(), "02");
  EXPECT_EQ(banner.LabExp->text(), "50 / 100");
  EXPECT_FLOAT_EQ(banner.SliderExp->value(), 0.5f);
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(BattlePassPageTest, AClaimThatReachesTheMaxStopsAfterItsClipOnTheLevelTab) {
  Season();
  ReachLevel(29);
  ASSERT_NE(Open(), nullptr);
  page->ShowMissionPage();
  ASSERT_TRUE(On(page->MissionPage));
  // Level 29 needs 100 to reach 30, so 50 of the 150 is surplus. The surplus must cause neither a
  // second clip nor a partly filled bar.
  page->UpgradeExp(150);
  ASSERT_TRUE(PlayerBattlePassLevelInfo::IsMaxLevel());
  ASSERT_TRUE(Until([&] { return On(page->LevelPage); }));
  EXPECT_FALSE(On(page->MissionPage));
  EXPECT_EQ(page->BannerController->levelUps, 1);
  EXPECT_EQ(page->BannerController->LabExp->text(), "MAX");
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(BattlePassPageTest, TheSeasonPassIsDeliveredByTheOrderAndARefusedPurchaseChangesNothing) {
  Season();
  ASSERT_NE(Open(), nullptr);
  page->ShowBuySeasonPassWindow();
  Step();
  EXPECT_FALSE(On(page->gameObject())) << "the page steps aside for the window";
  auto* window = hub->PopParent()->gameObject()->GetComponentInChildren<BattlePassBuyWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(On(window->GobjBuyBtn));
  EXPECT_EQ(window->realMoneyID, Pass().battlePassData().BattlePassMoneyID);

  // The refusal is tried first on the same window, so the later success also shows that a failed
  // attempt leaves the window usable.
  billing->succeed = false;
  window->DoClick();
  EXPECT_EQ(billing->bought, (std::vector<std::string>{Pass().battlePassData().BattlePassMoneyID + " -1"}));
  EXPECT_TRUE(On(window->gameObject())) << "a refused purchase leaves the window";
  EXPECT_FALSE(Pass().IsGotSeasonPass());
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());

  billing->succeed = true;
  window->DoClick();
  // Checked before the reveal page is played through, so the pass does not depend on the player
  // finishing that page.
  EXPECT_TRUE(Pass().IsGotSeasonPass()) << "the order itself records the pass";
  EXPECT_EQ(Reported("BP_Set_HasPurchased"), 1);
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty()) << "the window's rewards were granted from the queue";
  ASSERT_TRUE(Until([&] { return On(page->gameObject()); }));
  EXPECT_TRUE(page->LevelPage->UnlockDongHuaIsPlayed);
  EXPECT_TRUE(On(page->LevelPage->GobjIsGotPass));
  // The lock goes only after the unlock animation, hence the wait. The row is looked up anew on
  // each frame because the pool may give it another level meanwhile.
  ASSERT_TRUE(Until([&] { return !On(RowOf(1)->PassRewardItem->GobjLock); }, 3.0f));

  // Owned: the banner's offer is off and a window shown has no buy or back control.
  EXPECT_FALSE(page->BannerController->BannerBtn->GetComponent<MyButton>()->enabled());
  // Opened through the hub because the banner's own button is disabled once the pass is owned.
  hub->Open(pages::kSeasonPass, {nullptr, nullptr});
  Step();
  auto* owned = hub->PopParent()->gameObject()->GetComponentInChildren<BattlePassBuyWindow>();
  ASSERT_NE(owned, nullptr);
  EXPECT_FALSE(On(owned->GobjBuyBtn));
  EXPECT_FALSE(On(owned->GobjBackBtn));
}

// ---- level tab ----

TEST_F(BattlePassPageTest, ThirtyOneLevelsFromTheTopAndTheLastStepGoesStraightToTheBanner) {
  Season(31);
  ReachLevel(29);
  ASSERT_NE(Open(), nullptr);
  BattlePassPage_Subpage_Level& levels = *page->LevelPage;
  // Seven pooled rows serve all 31 levels. Rows further down have negative indices, so the lowest
  // index is -(31 - 1) = -30.
  ASSERT_EQ(levels.Rows().size(), 7u);
  EXPECT_EQ(levels.Rows().front()->PassLevelData.level, 0) << "level 0 is the top row";
  EXPECT_EQ(levels.WrapContent->minIndex, -30);
  const BattlePass_Data& s = Pass().battlePassData();
  // Near the end of the list the scroll stops at 27 row heights and only the offset differs: level
  // 30 has its own, while 28 and the out-of-range 31 share the other. Higher up the target is
  // level - 1 rows, so level 4 gives 3 row heights.
  EXPECT_FLOAT_EQ(levels.SpringTargetY(30), s.last_one_offset + s.WrapContentitemSize * 27.0f);
  EXPECT_FLOAT_EQ(levels.SpringTargetY(28), s.second_last_offset + s.WrapContentitemSize * 27.0f);
  EXPECT_FLOAT_EQ(levels.SpringTargetY(31), s.second_last_offset + s.WrapContentitemSize * 27.0f);
  EXPECT_FLOAT_EQ(levels.SpringTargetY(4), s.ListTopOffset + s.WrapContentitemSize * 3.0f);

  // The skip from 29 to 30: no row 31 steps in, the banner plays its clip.
  Factory()->GetZorvUserInfoService()->AddDiamondCount(levels.SkipCost(), false);
  // The window keeps the callback and runs it once the cost is paid. The front row shows level 0,
  // yet the player goes from 29 to 30: the skip follows the player's level, not the row it is
  // called on.
  levels.ShowComfirmSkipLevelWindow([&levels] { levels.Rows().front()->RealSkipLevel(); });
  EXPECT_TRUE(On(levels.SkipLevelWindow));
  levels.ComfirmSkipLevel();
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetDiamondCount(), 0);
  EXPECT_EQ(Pass().GetPlayerBattlePassLevel(), 30);
  // The count rises within the confirming call itself, while the label changes only partway
  // through the clip, which is why the label is waited for.
  EXPECT_EQ(page->BannerController->levelUps, 1);
  EXPECT_TRUE(Until([&] { return page->BannerController->LabBattleLevel->text() == "30"; }));
  EXPECT_FALSE(MyButton::isFreeze());
}

// A bought level as the player sees it: the next row's skip button grows in and the banner's
// level badge swells, dips as its number changes and settles.
TEST_F(BattlePassPageTest, ABoughtLevelGrowsTheNextSkipButtonInAndSwellsTheLevelBadge) {
  Season();
  ASSERT_NE(Open(), nullptr);
  const engine::Transform* badge = page->BannerController->UpgradeLevelAnimator->transform();
  RowOf(0)->RealSkipLevel();
  const engine::Transform* button = RowOf(2)->GobjCurLevelSkipBtn->transform();  // the row after the new level
  // The extremes start at values that any real movement will pass. For badgeAtLabel, 0 means not
  // captured yet, so only the scale on the first frame with the new label is kept.
  float smallestButton = 1.0f, largestButton = 0.0f, largestBadge = 1.0f, badgeAtLabel = 0.0f;
  // 150 frames are two and a half seconds, long enough for both animations to finish, so the
  // checks after the loop see the resting scale.
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    smallestButton = std::min(smallestButton, button->localScale().x);
    largestButton = std::max(largestButton, button->localScale().x);
    largestBadge = std::max(largestBadge, badge->localScale().x);
    if (badgeAtLabel == 0.0f && page->BannerController->LabBattleLevel->text() == "01") badgeAtLabel = badge->localScale().x;
  }
  EXPECT_LT(smallestButton, 0.3f) << "the skip button grows out of nothing";
  EXPECT_GT(largestButton, 1.1f) << "overshoots";
  EXPECT_GT(largestBadge, 1.25f) << "the badge swells";
  EXPECT_LT(badgeAtLabel, 1.0f) << "and dips as the level label changes";
  EXPECT_NEAR(button->localScale().x, 1.0f, 0.01f);
  EXPECT_NEAR(badge->localScale().x, 1.0f, 0.01f) << "both settle";
  EXPECT_EQ(page->BannerController->LabBattleLevel->text(), "01");
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(BattlePassPageTest, ReachedLevelsOfferTheirFreeRewardAndWithoutThePassEveryPassRewardIsLocked) {
  Season(31, "w312");
  ReachLevel(3);
  // Level 2 now has a claimed pass record but no pass. The loop below expects a lock there and no
  // claimed mark, so the missing pass outranks the record.
  Pass().SetLevelPassRewardIsGet(2, true);  // claimed in an earlier season pass
  ASSERT_NE(Open(), nullptr);
  for (int level = 0; level <= 6; ++level) {
    SCOPED_TRACE(level);
    battlePassItem_Level* row = RowOf(level);
    ASSERT_NE(row, nullptr);
    // With level 3 reached, levels 0 to 3 offer their free reward and only level 4, the next one,
    // carries the skip button.
    EXPECT_EQ(On(row->FreeRewardItem->GobjGetBtn), level <= 3);
    battlePassItem_PassReward* pass = row->ShownPassCell();
    EXPECT_TRUE(On(pass->GobjLock));
    EXPECT_FALSE(On(pass->GobjGot));
    EXPECT_FALSE(On(pass->GobjGetBtn));
    EXPECT_EQ(On(row->GobjCurLevelSkipBtn), level == 4);
  }
  EXPECT_EQ(RowOf(5)->ShownPassCell(), RowOf(5)->BigPassRewardItem.Get());
  EXPECT_TRUE(On(RowOf(5)->ShownPassCell()->WeaponDetailBtn)) << "a weapon not reachable yet shows its details";
  EXPECT_EQ(RowOf(5)->ShownPassCell()->WeaponDetailBtn->GetComponent<Button_WeaponDetail>()->weaponID, 312);

  // A claim writes its record and queues its reward together; the reveal page grants it.
  const int coins = Factory()->GetZorvUserInfoService()->GetCoinCount();
  RowOf(2)->FreeRewardItem->ClickGetBtn();
  EXPECT_TRUE(Pass().GetLevelRewardIsGet(2));
  EXPECT_FALSE(On(page->gameObject()));
  // The first tap has already written the claim, so this one must find it and queue nothing. Were
  // it queued twice, the balance below would rise by 20, not 10.
  RowOf(2)->FreeRewardItem->ClickGetBtn();  // a second tap claims nothing more
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_EQ(Factory()->GetZorvUserInfoService()->GetCoinCount(), coins + 10) << "granted once";
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty());
  EXPECT_TRUE(On(page->gameObject()));
  EXPECT_TRUE(On(RowOf(2)->FreeRewardItem->GobjGot));

  // With the pass the weapon on a reached level is claimed, not detailed.
  Pass().GetSeasonPass();
  ReachLevel(6);
  // The pass and the levels were changed directly on the service, so the rows must be told to read
  // their state again.
  page->LevelPage->RefreshAllLevelReward();
  EXPECT_TRUE(On(RowOf(5)->ShownPassCell()->GobjGetBtn));
  EXPECT_FALSE(On(RowOf(5)->ShownPassCell()->WeaponDetailBtn));
}

TEST_F(BattlePassPageTest, ASkipShortOfCoinsBuysTheShortfallThenPaysAndWithoutPaymentsOnlyTells) {
  BattlePass_Data data = BattlePass_Data::LoadAsset();
  data.SkipCostType = "q000";
  data.SkipCostCount = 300;
  Season(31, {}, data);
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  // Adds the difference to reach exactly 120 coins, whatever the starting balance was.
  user.AddCoinCount(120 - user.GetCoinCount());
  ASSERT_NE(Open(), nullptr);
  BattlePassPage_Subpage_Level& levels = *page->LevelPage;
  battlePassItem_Level* next = RowOf(1);
  next->SkipLevel();
  EXPECT_EQ(levels.LabSkipCost->text(), "300");
  EXPECT_NE(levels.SkipCostTips->text().find(Text("COINS")), std::string::npos);
  levels.ComfirmSkipLevel();
  ASSERT_TRUE(levels.currencyPopup);
  auto* popup = levels.currencyPopup->GetComponent<CurrencySalePopupBase>();
  // The popup is asked for the shortfall only: 300 - 120 = 180.
  EXPECT_EQ(popup->NeedCurrency, 180);
  EXPECT_EQ(user.GetCoinCount(), 120) << "nothing paid yet";
  EXPECT_EQ(Pass().GetPlayerBattlePassLevel(), 0);

  user.AddCoinCount(200);  // the pack bought
  // The popup's success callback resumes the skip that was waiting. 120 + 200 = 320 coins, less
  // the cost of 300, leaves the 20 checked below.
  popup->BuySuccessCallBack();
  EXPECT_EQ(user.GetCoinCount(), 20);
  EXPECT_EQ(Pass().GetPlayerBattlePassLevel(), 1);
  EXPECT_EQ(Reported("BP_UnlockLevel"), 1);
  ASSERT_TRUE(Until([&] { return page->BannerController->levelUps == 1 && !MyButton::isFreeze(); }));
  EXPECT_TRUE(On(RowOf(2)->GobjCurLevelSkipBtn)) << "the next row stepped in";

  GameGate::sharedInstance()->_svdata = SvInfo{};
  GameGate::sharedInstance()->_svdata->feeand = 3;
  // Cleared so that a popup found afterwards could only come from the second attempt, which has 20
  // of the 300 coins.
  levels.currencyPopup = nullptr;
  RowOf(2)->SkipLevel();
  levels.ComfirmSkipLevel();
  EXPECT_FALSE(levels.currencyPopup) << "no sale popup without payments";
  EXPECT_EQ(Toast(), Text("ZorvCommonPopup_SimplePopup_NeedMoreGems"));
  EXPECT_EQ(Pass().GetPlayerBattlePassLevel(), 1);
}

TEST_F(BattlePassPageTest, AStepWhoseNextRowIsOutOfThePoolStillEndsAndTheListScrollsAgain) {
  Season();
  ASSERT_NE(Open(), nullptr);
  BattlePassPage_Subpage_Level& levels = *page->LevelPage;
  ReachLevel(8);  // levels gained elsewhere: row 9 is not among the pooled rows 0 to 6
  ASSERT_EQ(RowOf(9), nullptr);
  // Calls the end of the row animation directly. With no row 9 to bring in, it must still turn
  // scrolling back on and hand over to the banner, or the list and buttons would stay blocked.
  levels.goOutCallBack(true);
  EXPECT_TRUE(levels.GobjScrollView->enabled());
  EXPECT_EQ(page->BannerController->levelUps, 1) << "the bought level plays on the banner";
  EXPECT_TRUE(Until([&] { return !MyButton::isFreeze() && page->BannerController->LabBattleLevel->text() == "08"; }));
}

// ---- mission tab ----

TEST_F(BattlePassPageTest, AMissionIsClaimedOnceAndTheDailyTabComesBackOnReopening) {
  Season();
  // 12 is more than the target of 10, so both the label and the slider have to be capped.
  Pass().AddBattlePassMissionJinDu(MissionType::WatchAD, 12);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(On(page->MissionMarkRedPoint));
  page->ShowMissionPage();
  BattlePassPage_Subpage_Mission& missions = *page->MissionPage;
  ASSERT_EQ(missions.CurChooseBtn, BattlePassPage_Subpage_Mission::Tab::Daily);
  battlePassItem_Mission* row = missions.Rows().front();
  EXPECT_EQ(row->LabJinDu->text(), "10 / 10") << "12 of 10 shows full";
  EXPECT_FLOAT_EQ(row->JinduSlider->value(), 1.0f);
  EXPECT_TRUE(On(row->GobjGetBtn));
  EXPECT_TRUE(On(missions.DailyMarkRedPiont));
  row->ClickGetBtn();
  // The second tap must find the mission already claimed. Counted twice, 500 experience would put
  // the player at level 5 instead of level 2 with 50.
  row->ClickGetBtn();
  EXPECT_EQ(Pass().GetPlayerBattlePassLevel(), 2);
  EXPECT_EQ(Pass().GetPlayerBattlePassExperience(), 50) << "250 experience, once";
  EXPECT_TRUE(On(row->GobjGot));
  EXPECT_FALSE(On(missions.DailyMarkRedPiont));

  missions.ClickWeeklyBtn();
  const std::int64_t countdown = missions.countdownEnd;
  missions.ClickWeeklyBtn();
  EXPECT_EQ(missions.countdownEnd, countdown) << "tapping the chosen tab changes nothing";
  page->ShowLevelPage();
  // Weekly was the chosen tab when the page was left, so finding Daily here shows that reopening
  // resets the choice.
  page->ShowMissionPage();
  EXPECT_EQ(missions.CurChooseBtn, BattlePassPage_Subpage_Mission::Tab::Daily);
}

TEST_F(BattlePassPageTest, PeriodEndsCountBackFromTheSeasonsEndByItsLength) {
  Season();
  const std::int64_t end = Pass().EndTime();
  ASSERT_NE(Open(), nullptr);
  page->ShowMissionPage();
  BattlePassPage_Subpage_Mission& missions = *page->MissionPage;
  // Day 1 of 14 has 13 more days after it, so it ends 13 days before the season does.
  EXPECT_EQ(missions.CurDailyMissionEndTime(), end - 13 * kDay);
  missions.CurDailyMissionTimes = 14;
  EXPECT_EQ(missions.CurDailyMissionEndTime(), end) << "day 14 ends with the season";
  // The daily countdown running out moves on to day 15, which does not exist, so the player is
  // sent back to the level tab.
  missions.DailyTimeOutCallBack();
  EXPECT_TRUE(On(page->LevelPage)) << "day 15 is past the season";
  page->ShowMissionPage();
  missions.CurWeeklyMissionTimes = 2;
  EXPECT_EQ(missions.CurWeeklyMissionEndTime(), end);
  missions.WeeklyTimeOutCallBack();
  EXPECT_TRUE(On(page->LevelPage)) << "week 3 is past 14 / 7";

  // Shortens the season to 10 days, while `end`, read earlier, stays the point the periods count
  // back from. Week 1 ends on day 7, hence 3 days before it.
  Factory()->MarketData()->HuoDongDays = 10;
  page->ShowMissionPage();
  // Showing the mission tab again reads the week from the service, replacing the 2 set by hand
  // above.
  EXPECT_EQ(missions.CurWeeklyMissionTimes, Pass().CurWeeklyMissionTimes());
  missions.CurWeeklyMissionTimes = 1;
  EXPECT_EQ(missions.CurWeeklyMissionEndTime(), end - 3 * kDay);
  // Day 12 of a 10-day season would end two days after it, so the result is held at the season's
  // end.
  missions.CurDailyMissionTimes = 12;
  EXPECT_EQ(missions.CurDailyMissionEndTime(), end) << "never past the season's end";
  missions.WeeklyTimeOutCallBack();
  EXPECT_TRUE(On(page->LevelPage)) << "10 / 7 is one week";
}

TEST_F(BattlePassPageTest, MissionTextsFollowTheLanguageAndLongListsScroll) {
  BattlePassMissionData collect;
  collect.CountingRules = MissionCountingRules::Collect;
  collect.neiRong = "BP_MISSION_WATCHAD";
  collect.neiRong2 = "0";
  collect.target = 3;
  ZorvGameDataService& data = *Factory()->GetZorvGameDataService();
  auto parts = [&](std::string_view language) {
    const std::string prefix = data.GetLanguage("MissionType_Collect", language);
    std::string main = data.GetLanguage("BP_MISSION_WATCHAD", language);
    // The language text must contain the {0} placeholder. Without it find returns npos and replace
    // throws, so the test stops instead of comparing wrong text.
    main.replace(main.find("{0}"), 3, "3");
    return std::pair{prefix, main};
  };
  for (std::string_view language : {"Chinese", "English", "Arabic"}) {
    SCOPED_TRACE(language);
    const auto [prefix, main] = parts(language);
    // Arabic puts the counting rule after the mission text, the other two before it. The Best rule
    // below differs again: in English it comes last, in Traditional Chinese first.
    EXPECT_EQ(battlePassItem_Mission::MissionText(collect, language), language == "Arabic" ? main + prefix : prefix + main);
  }
  BattlePassMissionData best = collect;
  best.CountingRules = MissionCountingRules::Best;
  const std::string bestPrefix = data.GetLanguage("MissionType_Best", "English");
  EXPECT_TRUE(battlePassItem_Mission::MissionText(best, "English").ends_with(bestPrefix));
  EXPECT_TRUE(battlePassItem_Mission::MissionText(best, "ChineseTraditional").starts_with(data.GetLanguage("MissionType_Best", "ChineseTraditional")));
  BattlePassMissionData inGame = collect;
  inGame.CountingRules = MissionCountingRules::InGameCollect;
  EXPECT_NE(battlePassItem_Mission::MissionText(inGame, "Arabic").find('\n'), std::string::npos);

  // Set before the page is opened, since the list regions checked below are laid out for this
  // resolution class.
  Pose(ResolutionType::iPX);  // six rows fit
  Season();
  ASSERT_NE(Open(), nullptr);
  // The page's layout on this class: the lists keep their top edge and reach 146 lower.
  for (engine::Transform* list : {page->LevelPage->GobjScrollView->transform(), page->MissionPage->MissionParent.Get()}) {
    const engine::Vector4 region = list->gameObject()->GetComponent<engine::Panel>()->baseClipRegion();
    const engine::Vector4 authored = list == page->MissionPage->MissionParent.Get() ? engine::Vector4{0, -145, 700, 600}
                                                                                      : engine::Vector4{0, -70, 700, 640};
    // y is the centre of the region and w its height, so the top is y + w / 2. The mission list
    // goes from 155 down to -445 as authored; keeping the top and adding 146 moves the bottom to
    // -591.
    EXPECT_FLOAT_EQ(region.y + region.w / 2, authored.y + authored.w / 2);
    EXPECT_FLOAT_EQ(region.y - region.w / 2, authored.y - authored.w / 2 - 146);
  }
  page->ShowMissionPage();
  BattlePassPage_Subpage_Mission& missions = *page->MissionPage;
  missions.CheckEnabledScrollView(6);
  EXPECT_FALSE(missions.scrolls);
  missions.ClickMonthlyBtn();
  EXPECT_EQ(missions.Rows().size(), 7u) << "rows are made as the longest list needs";
  EXPECT_TRUE(missions.scrolls);
  // The daily list is shorter than the season-long one, so the surplus rows are hidden and kept
  // for reuse. Code walking Rows() must therefore expect inactive ones.
  missions.ClickDailyBtn();
  EXPECT_EQ(missions.Rows().size(), 7u) << "and never removed";
  EXPECT_FALSE(On(missions.Rows().back()->gameObject()));
}

// ---- model tab ----

TEST_F(BattlePassPageTest, TheShowcaseModelTakesTheSeasonsOutfitAndAWeaponOnlyWhenNamed) {
  // The leading letter is dropped in either case, and a bare number gives the same part. Hair
  // keeps its letter and gains the suffix _4.
  EXPECT_EQ(battle_pass_model::WeaponPart("w312"), "312");
  EXPECT_EQ(battle_pass_model::WeaponPart("W312"), battle_pass_model::WeaponPart("312"));
  EXPECT_EQ(battle_pass_model::HairPart("h59"), "h59_4");
  BattlePass_Data data = BattlePass_Data::LoadAsset();
  data.WeaponID.clear();
  data.EquipmentID = "e12";
  Season(31, {}, data);
  ASSERT_NE(Open(), nullptr);
  page->ShowModelPage();
  engine::GameObject* model = page->ModelPage->roleModel.Get();
  ASSERT_NE(model, nullptr);
  engine::Transform* root = model->transform()->GetChild(0);
  // The holder is found by position: the first child of the last child under the model's root.
  // Adding a child after that one would make this lookup miss it.
  engine::Transform* holder = root->GetChild(root->childCount() - 1)->GetChild(0);
  // Tests the object's own flag and not On, so a hidden parent cannot make the check pass by
  // accident.
  EXPECT_FALSE(holder->gameObject()->activeSelf()) << "no weapon named: the holder stays hidden";
  page->ShowLevelPage();
  page->ShowModelPage();
  // Comparing pointers shows that the second visit reuses the same model rather than building an
  // equal one.
  EXPECT_EQ(page->ModelPage->roleModel.Get(), model) << "built once";
}

}  // namespace battle_pass_page
