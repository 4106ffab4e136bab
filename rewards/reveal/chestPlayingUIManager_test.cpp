/*
 * Plays the chest and reward page from tap to tap and checks what is granted, what stays saved and
 * what shows. The fixture swaps RevealRewards into the service factory; it notes each
 * CollectRewardPure call and hands out scripted draws, then forwards to the real service, so coins
 * and gems really change. Two PlayerPrefs keys, the chest queue and the reward queue, are the
 * state that outlives a page. Kill drops the page and reloads the save, Resume restarts from those
 * queues as the home page does, and RunToEnd taps through until the page closes.
 */
#include "rewards/reveal/chestPlayingUIManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "core/GMKeys.h"
#include "core/ObjectPool.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "services/rewards/ZorvRewardServiceImpl.h"
#include "rewards/reveal/RevealPagePaths.h"
#include "core/services/RevealQueues.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "testing/StopSweep.h"
#include "ui/controls/MyButton.h"
#include "ui/views/ModelViewWidgets.h"

using Quillon::PlayerPrefs;

namespace {

// RevealRewards: the game's reward service with its grants recorded and its chest draws scripted.
class RevealRewards : public ZorvRewardService {
 public:
  ZorvRewardServiceImpl* real = ZorvRewardServiceImpl::SharedZorvRewardService();
  // Holds rewards in the order and form the page passed them to CollectRewardPure, so comparing
  // the whole vector checks order and converted codes as well as amounts.
  std::vector<ZorvReward> granted;
  // Taken from the front, one for each chest opened. Once it is empty the real service draws, so a
  // test that expects exact rewards must script one entry per chest.
  std::deque<ZorvReward> draws;

  void CollectRewardPure(std::string_view id, int count) override {
    granted.push_back({std::string(id), count});
    real->CollectRewardPure(id, count);
  }
  // The chest id plays no part while scripted draws remain: "b001" and "b101" both get the next
  // entry.
  ZorvReward OpenTheChest(std::string_view chestId) override {
    if (draws.empty()) return real->OpenTheChest(chestId);
    ZorvReward next = draws.front();
    draws.pop_front();
    return next;
  }
  // The remaining overrides only forward. A reward collected by task or event rank is not added to
  // granted here.
  void CollectRewardByTask(std::string_view id, const std::vector<Reward>& rewards) override { real->CollectRewardByTask(id, rewards); }
  void CollectRewardByTaskRevealed(std::string_view id, const std::vector<Reward>& rewards) override {
    real->CollectRewardByTaskRevealed(id, rewards);
  }
  std::array<std::string, 3> GetRewardInfo(std::string_view type) override { return real->GetRewardInfo(type); }
  const GoodsInfo* GetGoodsInfo(std::string_view id) override { return real->GetGoodsInfo(id); }
  void RecordErrorModelName(std::string_view name, std::string_view chest) override { real->RecordErrorModelName(name, chest); }
  void CollectRewardByEventRank(const std::vector<ZorvReward>* list) override { real->CollectRewardByEventRank(list); }
  ZorvReward GetRealReward(const ZorvReward& r, bool change, bool manghe) override { return real->GetRealReward(r, change, manghe); }
  ZorvReward GetRealRewardFromReward(const Reward& r, bool change) override { return real->GetRealRewardFromReward(r, change); }
};

class RevealPageTest : public engine::EngineTest {
 protected:
  // The order matters: the save paths point into the temporary folder before anything is read from
  // disk, and the reward service is replaced before the page is fetched.
  RevealPageTest() {
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder.Path() / "prefs").string(), (folder.Path() / "prefs-secure").string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    // The call returns the creators that were in force. They are copied so that only rewardService
    // differs and the other services stay the game's own.
    before = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    ZorvServiceCreators mine = *before;
    // The factory is given the address of a fixture member, so this creator must not stay
    // installed after the fixture is gone.
    mine.rewardService = [this] { return &rewards; };
    ZorvServiceFactory::SetServiceCreators(mine);
    MyButton::SetIsFreeze(false);
    user = Factory()->GetZorvUserInfoService();
    page = chestPlayingUIManager::Shared();
    Step();
    // May be null when no such source exists, so the tests that read its volume assert it first.
    menuMusic = ZorvAudioService::getAudioService()->getAudioSourceFromName(chestPlayingUIManager::kMenuMusic);
  }
  // The destructor body runs before the members are destroyed: pending writes finish while the
  // folder still exists, and the old creators return while rewards is still alive.
  ~RevealPageTest() override {
    MyButton::SetIsFreeze(false);
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::SetServiceCreators(before);
  }

  // Tells a key that was never written from one written empty. A queue that was used and drained
  // reads "", one never touched reads "<absent>", and the tests rely on the difference.
  static std::string Key(std::string_view key) { return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetString(key, "") : "<absent>"; }
  static std::string Chests() { return Key(GMKeys::K_C_OL()); }
  static std::string Pending() { return Key(GMKeys::K_G_RL()); }
  // Works at 60 steps a second and rounds to the nearest step: 1.25 s is 75 steps, and 0.37 s is
  // 22.2, so 22.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Continue: the Continue button once the buttons are free.
  void Continue() {
    // Three seconds outlast the freeze of a new reward, which the timeline test sees end by 1.92
    // s. A failed assert leaves only this helper, and the calling test goes on.
    Seconds(3.0f);
    ASSERT_FALSE(MyButton::isFreeze());
    page->ContinueOpenTreasureChest();
  }
  // Kill: the game dies; what was written survives, the page and its memory do not.
  void Kill() {
    // Waiting first and then reloading leaves memory with exactly what reached the disk. The step
    // between Destroy and Shared lets the old page go, so the next one starts without its lists.
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
    (void)PlayerPrefs::ReloadFromDisk(true);
    engine::Object::Destroy(page->gameObject());
    Step();
    page = chestPlayingUIManager::Shared();
    Step();
  }
  // Resume: the home page's start-up pass: pending chests first, else pending rewards.
  void Resume() {
    const std::vector<std::string> ids = RevealQueues::ReadChestList();
    const std::vector<ZorvReward> pending = RevealQueues::ReadRewardList();
    if (!ids.empty()) {
      // Ten saved ids or fewer open unmerged, eleven or more merged.
      page->NEWZorvUITreasureChestPageShow(ids, nullptr, ids.size() > 10);
    } else if (!pending.empty()) {
      // Reached only when no chest waits. If both queues hold something, the rewards are left for
      // a later pass, which is why Settle repeats.
      page->SetZorvduplicateRewardlist(&pending);
      page->ShowQueuedRewardPage(nullptr, GetRewardWay::Normal);
    }
  }
  // Settle: the home passes that follow a start, until nothing waits.
  void Settle() {
    // Both queues are read again from the save before each pass. The limit of four ends the loop
    // if a queue never empties, and the caller's own checks then show what is left.
    for (int pass = 0; pass < 4 && (!RevealQueues::ReadChestList().empty() || !RevealQueues::ReadRewardList().empty()); ++pass) {
      Resume();
      RunToEnd();
    }
  }
  // RunToEnd: taps every chest and continues past every reward until the page finishes.
  void RunToEnd() {
    // Each turn opens the waiting chests or passes one reward, and the step at its end lets a
    // finished page disappear before pageUI is tested again. The guard turns an endless page into
    // a failed assert.
    for (int guard = 0; guard < 40 && page->pageUI() != nullptr; ++guard) {
      if (page->Shown("OpenButton")) {
        page->OpenTreasureChest();
        Seconds(3.0f);
      } else {
        Continue();
      }
      Step();
    }
    ASSERT_EQ(page->pageUI(), nullptr) << "the page did not finish";
  }

  engine::testing::TempFolder folder;
  std::optional<ZorvServiceCreators> before;
  RevealRewards rewards;
  ZorvUserInfoService* user = nullptr;
  chestPlayingUIManager* page = nullptr;
  engine::AudioSource* menuMusic = nullptr;
};

using Rewards = std::vector<ZorvReward>;

// The grant and the coins are checked before Continue, so the reward is paid on showing and not on
// closing. As a lone reward never enters the saved queue, its key stays absent.
TEST_F(RevealPageTest, ASingleRewardIsGrantedAsItShowsAndTouchesNoQueue) {
  const int coins = user->GetCoinCount();
  bool closed = false;
  page->ChestRwdShowNEW({"q000", 500}, [&] { closed = true; }, GetRewardWay::Normal);
  EXPECT_EQ(rewards.granted, (Rewards{{"q000", 500}}));
  EXPECT_EQ(user->GetCoinCount(), coins + 500);
  EXPECT_EQ(page->LabelText("resultInfo/resultInfoContral/normalItem/amount"), "+500");
  EXPECT_EQ(Pending(), "<absent>");
  Continue();
  EXPECT_TRUE(closed);
  Step();
  EXPECT_EQ(page->pageUI(), nullptr);
  EXPECT_EQ(page->RewardFromWay, GetRewardWay::Normal);
}

// Each entry leaves the save in the same step that grants it. With three entries, t004 is paid
// first while "q000,100/q001,5" stays saved, then q001, then q000. The last removal leaves an
// empty string, and the Continue after it only closes the page.
TEST_F(RevealPageTest, AListIsRevealedFromItsEndOnePerContinueAndLeavesTheSavedQueueOneAtATime) {
  const Rewards list{{"q000", 100}, {"q001", 5}, {"t004", 2}};
  page->SetZorvduplicateRewardlist(&list);
  page->ShowRewardPage(nullptr, GetRewardWay::Normal);
  EXPECT_EQ(rewards.granted, (Rewards{{"t004", 2}}));
  EXPECT_EQ(Pending(), "q000,100/q001,5");
  Continue();
  EXPECT_EQ(rewards.granted.back(), (ZorvReward{"q001", 5}));
  EXPECT_EQ(Pending(), "q000,100");
  Continue();
  EXPECT_EQ(rewards.granted.back(), (ZorvReward{"q000", 100}));
  EXPECT_EQ(Pending(), "");
  Continue();
  Step();
  EXPECT_EQ(rewards.granted.size(), 3u);
  EXPECT_EQ(page->pageUI(), nullptr);
}

// The chest id is in the save before the first tap. The checks at 1.0 s and 1.25 s bracket the end
// of the opening wait, when the draw, the grant and the removal of the id all happen. A single
// draw is granted directly, so the reward queue is never written.
TEST_F(RevealPageTest, OneChestIsSavedWhenShownAndLeavesItsQueueWithItsGrant) {
  rewards.draws = {{"q000", 800}};
  page->NEWZorvUITreasureChestPageShow({"b001"}, nullptr, false);
  EXPECT_EQ(Chests(), "b001");
  EXPECT_TRUE(page->Shown("OpenButton"));
  EXPECT_EQ(page->LabelText("OpenButton/Label"), "Tap to open");
  page->OpenTreasureChest();
  Seconds(1.0f);
  EXPECT_TRUE(rewards.granted.empty()) << "nothing is drawn before the opening wait ends";
  Seconds(0.25f);
  EXPECT_EQ(rewards.granted, (Rewards{{"q000", 800}}));
  EXPECT_EQ(Chests(), "");
  EXPECT_EQ(Pending(), "<absent>");
  Continue();
  Step();
  EXPECT_EQ(page->pageUI(), nullptr);
}

TEST_F(RevealPageTest, TenMergedChestsQueueOneRecordPerCodeInOneWrite) {
  // Summed by code: q000 3 x 800 = 2400, t000 1 + 1 = 2, q001 50 + 50 = 100, t009 2 + 2 = 4, and
  // t004 stays 1.
  rewards.draws = {{"q000", 800}, {"t000", 1}, {"q000", 800}, {"q001", 50}, {"q000", 800},
                   {"t000", 1},   {"t009", 2}, {"q001", 50},  {"t004", 1},  {"t009", 2}};
  const std::vector<std::string> ids(10, "b001");
  page->NEWZorvUITreasureChestPageShow(ids, nullptr, true);
  EXPECT_EQ(Chests(), "b001/b001/b001/b001/b001/b001/b001/b001/b001/b001");
  page->OpenTreasureChest();
  Seconds(1.25f);
  // Merged in order of first appearance; the last is revealed (and granted) first.
  EXPECT_EQ(rewards.granted, (Rewards{{"t004", 1}}));
  EXPECT_EQ(Chests(), "");
  EXPECT_EQ(Pending(), "q000,2400/t000,2/q001,100/t009,4");
  RunToEnd();
  EXPECT_EQ(rewards.granted, (Rewards{{"t004", 1}, {"t009", 4}, {"q001", 100}, {"t000", 2}, {"q000", 2400}}));
  EXPECT_EQ(Pending(), "");
}

// The label counts the unlocks still to come, with the one on show included: three unlocks read 3,
// 2, 1. A lone unlock hides the label, which the check reads as an empty string.
TEST_F(RevealPageTest, UnlockQueuesShowTheirCountOnlyForMoreThanOne) {
  struct Case {
    Rewards unlocks;
    std::vector<std::string> counts;  // the unlock count label at each reveal ("" hidden)
  };
  for (const Case& c : {Case{{{"q000", 10}}, {""}}, Case{{{"q000", 10}, {"q001", 1}, {"t000", 1}}, {" x 3", " x 2", " x 1"}}}) {
    // Both cases share one fixture, so the grants of the first must go before the second compares
    // the whole list.
    rewards.granted.clear();
    page->SetUnlockRewardlistlist(&c.unlocks);
    bool closed = false;
    page->ShowUnlockPage([&] { closed = true; });
    EXPECT_EQ(page->LabelText("OpenButton/Label"), "Unlock");
    page->OpenUnlock();
    Seconds(0.95f);
    for (std::size_t i = 0; i < c.unlocks.size(); ++i) {
      EXPECT_EQ(page->Shown("UnlockJiShuLab") ? page->LabelText("UnlockJiShuLab") : "", c.counts[i]) << i;
      EXPECT_EQ(rewards.granted.back(), c.unlocks[i]);
      Continue();
    }
    Step();
    EXPECT_TRUE(closed);
    EXPECT_EQ(rewards.granted, c.unlocks) << "unlocks are revealed from the front";
    EXPECT_EQ(page->pageUI(), nullptr);
  }
}

// The reveal takes entries from the end of the list, so the converted copies are put at its front
// to come last. The list in memory and the saved queue must agree on that order.
TEST_F(RevealPageTest, ANewCollectibleTimesThreeIsGrantedWholeAndItsTwoExtraCopiesComeLastConverted) {
  WeaponService* weapons = Factory()->GetWeaponService();
  const Rewards list{{"q000", 10}, {"W016", 3}};
  page->SetZorvduplicateRewardlist(&list);
  page->ShowRewardPage(nullptr, GetRewardWay::Normal);
  EXPECT_EQ(rewards.granted, (Rewards{{"W016", 3}}));
  ASSERT_TRUE(weapons->GetWeaponByWeaponId(16)->isOwned);
  // Asked after the grant, once the weapon is owned. The next check makes sure a conversion really
  // took place, since the later comparisons would prove little if the code were still W016.
  const ZorvReward converted = rewards.GetRealReward({"W016", 2}, true, false);
  EXPECT_NE(converted.rewardType, "W016");
  EXPECT_EQ(page->duplicateResultRewardList, (Rewards{converted, {"q000", 10}}));
  EXPECT_EQ(RevealQueues::ReadRewardList(), (Rewards{converted, {"q000", 10}}));
  RunToEnd();
  EXPECT_EQ(rewards.granted, (Rewards{{"W016", 3}, {"q000", 10}, converted}));
}

// The grant carries the substitute while the saved entry still reads "W016,1". The entry has to be
// removed under its queued form, or it would stay and be paid again at the next start.
TEST_F(RevealPageTest, AnOwnedItemGrantsWhatItTurnsIntoAndDropsItsEntryAsQueued) {
  Factory()->GetWeaponService()->SetWeaponToOwn(16);
  const ZorvReward converted = rewards.GetRealReward({"W016", 1}, true, false);
  const Rewards list{{"W016", 1}};
  page->SetZorvduplicateRewardlist(&list);
  page->ShowRewardPage(nullptr, GetRewardWay::Normal);
  EXPECT_EQ(rewards.granted, (Rewards{converted}));
  EXPECT_EQ(Pending(), "");
  EXPECT_FALSE(MyButton::isFreeze()) << "an owned item frees the buttons at once";
  // The display turns into the substitute: frozen from 0.6 s, its information and free at 1.7 s.
  Seconds(0.65f);
  EXPECT_TRUE(MyButton::isFreeze());
  // 0.65 s and 1.1 s make 1.75 s, just past the second freeze.
  Seconds(1.1f);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(page->LabelText("resultInfo/resultInfoContral/normalItem/amount"), "+" + std::to_string(converted.rewardCount));
}

// A code given as "Q000" is recorded as "q000", so the page changes the letter before it calls the
// service. The coin count shows that the real service accepted it.
TEST_F(RevealPageTest, ANewRewardIsGrantedWithItsFirstLetterAsTheGrantReadsIt) {
  const int coins = user->GetCoinCount();
  page->ChestRwdShowNEW({"Q000", 5}, nullptr, GetRewardWay::Normal);
  EXPECT_EQ(rewards.granted, (Rewards{{"q000", 5}}));
  EXPECT_EQ(user->GetCoinCount(), coins + 5);
}

// The extra reward is shown and paid first, yet the chest id is already saved by then, so a stop
// during the extras would not lose the chest. The earlier "q001,1" is neither shown nor removed by
// this pop-up.
TEST_F(RevealPageTest, TheExtraRewardsOfAPopUpAreSavedBesideWhatWaitsAndComeBeforeItsChests) {
  PlayerPrefs::SetString(GMKeys::K_G_RL(), "q001,1", true);
  rewards.draws = {{"q000", 9}};
  const Rewards extras{{"t004", 1}};
  bool popped = false;
  page->OpenRewardPageChest({"b001"}, &extras, [&] { popped = true; });
  EXPECT_EQ(rewards.granted, (Rewards{{"t004", 1}}));
  EXPECT_EQ(Pending(), "q001,1") << "what waited before stays for the next start";
  EXPECT_EQ(Chests(), "b001");
  Continue();
  EXPECT_TRUE(page->Shown("OpenButton"));
  page->OpenTreasureChest();
  Seconds(1.25f);
  EXPECT_EQ(rewards.granted.back(), (ZorvReward{"q000", 9}));
  EXPECT_EQ(Chests(), "");
  Continue();
  Step();
  EXPECT_TRUE(popped);
}

TEST_F(RevealPageTest, ThePageButtonsReachThePageThroughTheirRelayAndTheNotifications) {
  rewards.draws = {{"q000", 4}};
  page->NEWZorvUITreasureChestPageShow({"b001"}, nullptr, false);
  // Sends the method by name to the page's UI object instead of calling the page, so the route a
  // button press takes is covered too.
  page->pageUI()->SendMessage("OpenTreasureChest");  // as the open button calls its target
  Seconds(1.25f);
  EXPECT_EQ(rewards.granted, (Rewards{{"q000", 4}}));
  // With the 1.25 s before it this makes 3.25 s, by which time the buttons are free again.
  Seconds(2.0f);
  page->pageUI()->SendMessage("ContinueOpenTreasureChest");
  Step();
  EXPECT_EQ(page->pageUI(), nullptr);
}

// Equal entries are the case where removal by value could clear both at once. One "q000,5" must
// remain after the first grant, or a stop there would lose the second.
TEST_F(RevealPageTest, TwoEqualEntriesLeaveTheSavedQueueOneAtATime) {
  const Rewards list{{"q000", 5}, {"q000", 5}};
  page->SetZorvduplicateRewardlist(&list);
  page->ShowRewardPage(nullptr, GetRewardWay::Normal);
  EXPECT_EQ(Pending(), "q000,5");
  Continue();
  EXPECT_EQ(Pending(), "");
  EXPECT_EQ(rewards.granted, (Rewards{{"q000", 5}, {"q000", 5}}));
}

// The callback passed with the chests runs once, after the first of two rewards. The other two
// wait until the last reward is passed and the page closes.
TEST_F(RevealPageTest, CallbacksRunInOrderCloseRewardAfterTheFirstContinuePopThenCloseAtTheEnd) {
  std::vector<std::string> calls;
  rewards.draws = {{"q000", 1}, {"q000", 2}};
  page->NEWZorvUITreasureChestPageShow({"b001", "b001"}, [&] { calls.push_back("CloseRewardCallBack"); }, false);
  page->SetrewardPopCallBack([&] { calls.push_back("rewardPopCallBack"); });
  page->SetCloseChestPlayingUICallBack([&] { calls.push_back("CloseChestPlayingUICallBack"); });
  page->OpenTreasureChest();
  Seconds(1.25f);
  Continue();
  EXPECT_EQ(calls, (std::vector<std::string>{"CloseRewardCallBack"}));
  Continue();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"CloseRewardCallBack", "rewardPopCallBack", "CloseChestPlayingUICallBack"}));
}

TEST_F(RevealPageTest, AKillAfterAnyStepOfAMultiOpenNeitherLosesNorDoublesAReward) {
  const Rewards draws{{"q000", 100}, {"q001", 7}, {"q000", 50}};
  // 0 stops with the chests saved but unopened, 1 after the draws and the first grant, 2 and 3
  // after one and two more rewards.
  for (int killAt = 0; killAt <= 3; ++killAt) {
    // Clears the queues of the previous round. The balances are read after this, so each round
    // measures only its own gain.
    PlayerPrefs::DeleteAll();
    rewards.granted.clear();
    rewards.draws.assign(draws.begin(), draws.end());
    const int coins = user->GetCoinCount(), gems = user->GetDiamondCount();
    page->NEWZorvUITreasureChestPageShow({"b001", "b001", "b001"}, nullptr, false);
    if (killAt >= 1) {
      page->OpenTreasureChest();
      Seconds(1.25f);
    }
    for (int step = 1; step < killAt; ++step) Continue();
    Kill();
    // Needed when the chests were still unopened at the stop, as they are drawn only after the
    // restart. In the later rounds the rest comes from the saved rewards, and a second draw would
    // push the coins past 100 + 50 = 150.
    rewards.draws.assign(draws.begin(), draws.end());
    Resume();
    RunToEnd();
    EXPECT_EQ(user->GetCoinCount(), coins + 150) << "killed after step " << killAt;
    EXPECT_EQ(user->GetDiamondCount(), gems + 7) << "killed after step " << killAt;
    EXPECT_EQ(Chests(), "");
    EXPECT_TRUE(Pending() == "" || Pending() == "<absent>") << Pending();
  }
}

// "q000,777" waits from an earlier stop. A multi-open's draws and a handed-over list join it; a
// stop between any two writes of either then loses and doubles nothing, the waiting coins too.
TEST_F(RevealPageTest, NewRewardsJoinThoseWaitingAndAStopBetweenAnyTwoWritesLosesNone) {
  const Rewards draws{{"q001", 7}, {"q000", 50}};
  for (const bool fromChests : {true, false}) {
    SCOPED_TRACE(fromChests ? "chests" : "a list");
    // Declared outside the lambdas because prepare sets the starting balances and check compares
    // against them.
    int coins = 0, gems = 0;
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              PlayerPrefs::DeleteAll();
              // The chests are in the save before the page opens, as a run leaves them.
              if (fromChests) PlayerPrefs::SetString(GMKeys::K_C_OL(), "b001/b001", false);
              PlayerPrefs::SetString(GMKeys::K_G_RL(), "q000,777", true);
              coins = user->GetCoinCount();
              gems = user->GetDiamondCount();
              rewards.draws.assign(draws.begin(), draws.end());
            },
        .act =
            [&] {
              if (fromChests) {
                page->NEWZorvUITreasureChestPageShow({"b001", "b001"}, nullptr, false);
                page->OpenTreasureChest();
                Seconds(1.25f);
                // New rewards join behind the waiting one. Since the reveal works from the end,
                // the 777 coins are paid last and must still head the queue here.
                EXPECT_TRUE(Pending().starts_with("q000,777/")) << Pending();
              } else {
                page->SetZorvduplicateRewardlist(&draws);
                page->ShowRewardPage(nullptr, GetRewardWay::Normal);
                EXPECT_TRUE(Pending().starts_with("q000,777/")) << Pending();
              }
              RunToEnd();
            },
        .check =
            [&] {
              Kill();
              rewards.draws.assign(draws.begin(), draws.end());
              Settle();
              // A list handed over by the page's caller is saved whole or not at all; the waiting
              // coins are paid in every case.
              const bool all = user->GetCoinCount() == coins + 777 + 50 && user->GetDiamondCount() == gems + 7;
              const bool none = !fromChests && user->GetCoinCount() == coins + 777 && user->GetDiamondCount() == gems;
              EXPECT_TRUE(all || none) << user->GetCoinCount() - coins << " coins, " << user->GetDiamondCount() - gems << " gems";
              EXPECT_TRUE(Chests() == "" || Chests() == "<absent>") << Chests();
              EXPECT_EQ(Pending(), "");
            },
    });
  }
}

TEST_F(RevealPageTest, ADamagedSavedQueueIsReadEntryByEntry) {
  // Split at "/", this gives two good entries, an empty one, one without a count, a count that is
  // no number, one with spaces around it and one without a code. The spaces are trimmed, the four
  // bad entries are dropped, and the good ones keep their order.
  PlayerPrefs::SetString(GMKeys::K_G_RL(), "q000,10//garbage/q001,x/ t004,2 /,5/q001,3", true);
  EXPECT_EQ(RevealQueues::ReadRewardList(), (Rewards{{"q000", 10}, {"t004", 2}, {"q001", 3}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "garbage"));
  Resume();
  RunToEnd();
  EXPECT_EQ(rewards.granted, (Rewards{{"q001", 3}, {"t004", 2}, {"q000", 10}}));
}

// The times noted below run from OpenTreasureChest, and each Seconds call adds to the last. A
// changed wait therefore shifts every check after it.
TEST_F(RevealPageTest, OneOpeningFollowsItsTimeline) {
  rewards.draws = {{"W016", 1}};
  page->NEWZorvUITreasureChestPageShow({"b001"}, nullptr, false);
  engine::GameObject* holder = page->widget("resultModel");
  engine::GameObject* chest = page->widget("chestHolder");
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(menuMusic, nullptr);
  page->OpenTreasureChest();
  EXPECT_TRUE(MyButton::isFreeze());
  EXPECT_FALSE(page->Shown("OpenButton"));
  Seconds(1.2f);
  Step();
  EXPECT_EQ(rewards.granted.size(), 1u);
  EXPECT_TRUE(page->Shown("resultModel"));
  EXPECT_FALSE(page->Shown("resultInfo/resultInfoContral"));
  Seconds(0.1f);  // 1.3 s: the chest starts to drop
  EXPECT_GT(chest->transform()->localPosition().y, -100.0f);
  Seconds(0.37f);  // 1.67 s: gone, the information shown
  EXPECT_FALSE(page->Shown("chestHolder"));
  EXPECT_TRUE(page->Shown("resultInfo/resultInfoContral"));
  Seconds(0.15f);  // 1.82 s: the reveal has ended at (0, 0, 500), scale 5
  EXPECT_NEAR(holder->transform()->localPosition().y, 0.0f, 0.01f);
  EXPECT_NEAR(holder->transform()->localScale().x, 5.0f, 0.01f);
  EXPECT_TRUE(MyButton::isFreeze());
  Seconds(0.1f);  // 1.92 s: free for a new reward, the new-item badge shown (at 12 outside Chinese)
  EXPECT_FALSE(MyButton::isFreeze());
  ASSERT_NE(page->badge(), nullptr);
  EXPECT_FLOAT_EQ(page->badge()->transform()->localPosition().y, 12.0f);
  // Outside a run only the menu music is ducked: 0.2 until 2 s, back at 0.4 by 4 s.
  EXPECT_FLOAT_EQ(menuMusic->volume(), 0.2f);
  // About 2.1 s, inside the fade, so the volume lies between its two ends. The 1.95 s that follow
  // bring it past 4 s.
  Seconds(0.2f);
  EXPECT_GT(menuMusic->volume(), 0.2f);
  EXPECT_LT(menuMusic->volume(), 0.4f);
  Seconds(1.95f);
  EXPECT_FLOAT_EQ(menuMusic->volume(), 0.4f);
}

TEST_F(RevealPageTest, ContinueCompletesAPendingMusicRestore) {
  rewards.draws = {{"q000", 8}};
  page->NEWZorvUITreasureChestPageShow({"b101"}, nullptr, false);
  ASSERT_NE(menuMusic, nullptr);
  page->OpenTreasureChest();
  EXPECT_FLOAT_EQ(menuMusic->volume(), 0.2f);
  // Just short of the 2 s at which the fade back would begin, so the jump to 0.4 can come only
  // from Continue.
  Seconds(1.95f);
  ASSERT_FALSE(MyButton::isFreeze());
  page->ContinueOpenTreasureChest();
  EXPECT_FLOAT_EQ(menuMusic->volume(), 0.4f);
}

// The request is kept and does not replace the chest on show. Once the last chest reward is
// passed, the unlock page opens by itself, without a second ShowUnlockPage.
TEST_F(RevealPageTest, AnUnlockAskedForWhileChestsAreQueuedWaitsForThem) {
  rewards.draws = {{"q000", 1}};
  page->NEWZorvUITreasureChestPageShow({"b001"}, nullptr, false);
  const Rewards unlocks{{"q001", 2}};
  page->SetUnlockRewardlistlist(&unlocks);
  page->ShowUnlockPage(nullptr);
  EXPECT_EQ(page->LabelText("OpenButton/Label"), "Tap to open");
  page->OpenTreasureChest();
  Seconds(1.25f);
  Continue();
  Step();
  EXPECT_EQ(page->LabelText("OpenButton/Label"), "Unlock");
  page->OpenUnlock();
  Seconds(1.0f);
  EXPECT_EQ(rewards.granted, (Rewards{{"q000", 1}, {"q001", 2}}));
}

// Read from the end, the unknown code comes first and is still granted. One Continue then passes
// over the empty entry and grants q000, so a skipped entry costs the player no extra tap.
TEST_F(RevealPageTest, AnEmptyEntryIsSkippedAndAMissingModelStillGrants) {
  const Rewards list{{"q000", 3}, {"", 1}, {"NoSuchGoods", 1}};
  page->SetZorvduplicateRewardlist(&list);
  page->ShowRewardPage(nullptr, GetRewardWay::Normal);
  EXPECT_EQ(rewards.granted, (Rewards{{"NoSuchGoods", 1}}));
  ASSERT_NE(page->ObjrewardModel.Get(), nullptr) << "a stand-in shows";
  Continue();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "empty reward"));
  EXPECT_EQ(rewards.granted, (Rewards{{"NoSuchGoods", 1}, {"q000", 3}}));
  RunToEnd();
}

TEST_F(RevealPageTest, AWeaponRewardShowsInItsOwnColoursThoughThePoolKeptItDarkened) {
  // The weapon page darkens a model of a weapon not owned and the pool keeps it so.
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::GameObject* pooled = pool->GetObjectFromPool("Weapon/W016");
  ASSERT_NE(pooled, nullptr);
  // Darkens the model and hands it back in that state, so the page has to restore the colours
  // itself when it takes a model from the pool.
  model_view::ColourActive(pooled, false);
  pool->returnObjectToPool(pooled);
  page->ChestRwdShowNEW({"w016", 1}, nullptr, GetRewardWay::Normal);
  engine::GameObject* shown = page->ObjrewardModel.Get();
  ASSERT_NE(shown, nullptr);
  int checked = 0;
  for (auto* mesh : shown->GetComponentsInChildren<engine::MeshRenderer>(false)) {
    // A disabled mesh is not seen, and a material without "_Color" has nothing to compare. As
    // everything might be skipped this way, checked must end above zero for the test to mean
    // anything.
    if (!mesh->enabled() || !mesh->material()->HasProperty("_Color")) continue;
    EXPECT_EQ(mesh->material()->color(), engine::Color::white());
    ++checked;
  }
  for (auto* skin : shown->GetComponentsInChildren<engine::SkinnedMeshRenderer>(false)) {
    if (!skin->enabled()) continue;
    EXPECT_EQ(skin->material()->color(), engine::Color::white());
    ++checked;
  }
  EXPECT_GT(checked, 0) << "the weapon model has no renderer to look at";
  RunToEnd();
}

}  // namespace
