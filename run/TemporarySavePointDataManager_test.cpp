/*
 * Checks a run's tallies end to end: the difficulty level, the loot records, the payout into the
 * user's purse, the progress reports, the best levels, and the checkpoint's bag table and buff
 * offer. The fixture swaps the run seam for a stub, builds a heroine in a scene and keeps pointers
 * to her run data. Tests write fields and call methods directly, then read the outcome back from
 * the tallies, the shared services or the log. Those services outlive a single table row, so the
 * looped tests measure differences, or clear or restore what they changed.
 */
#include "run/TemporarySavePointDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "core/services/INewbieGuideService.h"
#include "level/special/SpecialRoadYRecorder.h"
#include "player/Player.h"
#include "run/CheckPointBags.h"
#include "run/CheckPointManager.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "run/SavePointTrigger.h"
#include "testing/MoverScene.h"
#include "testing/ProgressTables.h"
#include "testing/StatisticsFixture.h"

namespace {

// Purse: the energy part's fever count as a test sets it.
class Purse : public RunNeighbours {
 public:
  int fevertimes() override { return fevers; }
  // Stands in for the battle HUD's trophy column, which lifts the level on the display.
  void DisplaySavePointUIEffect() override {
    if (Player* heroine = Player::sharedPlayer()) heroine->ingamedatamanager->temporarySavePointDataManager->LiftDifficultLevel();
  }
  int fevers = 0;
};

class TalliesTest : public StatisticsFixture {
 protected:
  TalliesTest() {
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. From
    // then on RunNeighbours owns the stub and purse only borrows it.
    auto installed = std::make_unique<Purse>();
    purse = installed.get();
    RunNeighbours::Use(std::move(installed));
    heroine = scene.MakeHeroine();
    run = heroine->ingamedatamanager;
    tallies = run->temporarySavePointDataManager;
    // One frame is spent here so that the reset falls before a test's own writes and not over
    // them.
    Step();  // the run-start reset
    body = engine::GameObject::Find("PlayerNoumenon")->AddComponent<engine::BoxCollider>();
  }
  ~TalliesTest() override { RunNeighbours::Use(nullptr); }

  // SavePoint: the authored checkpoint piece; its trigger is the child "SavePoint".
  SavePointTrigger* SavePoint() {
    auto loaded = engine::Resources::LoadTemplate("PrimitiveObjects/CheckPoint");
    EXPECT_TRUE(loaded) << loaded.error();
    engine::GameObject* piece = loaded->Instantiate();
    auto* trigger = piece->GetComponentInChildren<SavePointTrigger>();
    EXPECT_NE(trigger, nullptr);
    return trigger;
  }
  void FinishBattleGuide() { ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0); }

  engine::testing::MoverScene scene;
  Purse* purse = nullptr;
  Player* heroine = nullptr;
  InGameDataManager* run = nullptr;
  TemporarySavePointDataManager* tallies = nullptr;
  engine::Collider* body = nullptr;
};

TEST_F(TalliesTest, EachSavePointRaisesTheLevelOnceAndAGuideCheckpointNone) {
  FinishBattleGuide();
  SavePointTrigger* savePoint = SavePoint();
  // The level starts at 1, so three entries make it 4. The same trigger is entered repeatedly, and
  // each entry counts again.
  for (int k = 0; k < 3; ++k) savePoint->OnTriggerEnter(body);
  EXPECT_EQ(tallies->GetDifficultLevel(), 4);
  EXPECT_EQ(tallies->maxLevel(), 4);
  EXPECT_TRUE(tallies->isCanShowNewRecord);

  // With the interface hidden the HUD's trophy part is hidden too: the save point lifts by itself.
  run->IsUIHide = true;
  savePoint->OnTriggerEnter(body);
  EXPECT_EQ(tallies->GetDifficultLevel(), 5);
  run->IsUIHide = false;

  // The checkpoint carries its road recorder; marked a guide checkpoint, it is one.
  auto* recorder = savePoint->transform()->parent()->gameObject()->GetComponent<SpecialRoadYRecorder>();
  ASSERT_NE(recorder, nullptr);
  recorder->isGuideCheck = true;
  savePoint->OnTriggerEnter(body);
  EXPECT_EQ(tallies->GetDifficultLevel(), 5) << "a guide checkpoint records the save point without a lift";
  // The two fives count different things: five entries were recorded (3 + 1 + 1), while the level
  // is 5 because it began at 1 and only four entries lifted it.
  EXPECT_EQ(tallies->CompleteLevelFullBloodTimes, 5) << "every save point is recorded, each with full blood";
}

// The run's attack is the equipped weapon's level (its start level before the battle guide),
// as the weapon service holds it.
TEST_F(TalliesTest, TheRunsAttackIsTheEquippedWeaponsLevelAndItsStartLevelBeforeTheBattleGuide) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  // The order matters: nothing in the test lifts the ban on the guide again, so the first-run case
  // has to come before the returning one.
  for (const bool guided : {false, true}) {
    if (guided) FinishBattleGuide();
    Weapon* equipped = weapons->GetDefaultWeapon();
    ASSERT_NE(equipped, nullptr);
    const int level = equipped->level;
    weapons->SetWeaponLevel(equipped->locUniqueId, equipped->startlevel + 5);
    // After -1 the getter answers with the weapon's level instead of the stored number, so this
    // forces a fresh look at the level set above.
    tallies->Setjiaosegongji(-1);
    EXPECT_EQ(tallies->jiaosegongji(), guided ? equipped->startlevel + 5 : equipped->startlevel)
        << (guided ? "a returning player fights with the equipped weapon's level" : "a first run fights with the start level");
    weapons->SetWeaponLevel(equipped->locUniqueId, level);
  }
}

TEST_F(TalliesTest, TheCoinBagTableFollowsTheLevelAndTheLastRowServesBeyondTheTable) {
  CheckPointBags bags;
  bags.ReadQianDai("LevelDiffcult\tCoinCount\n1\t10\n2\t15\n3\t20\n");
  EXPECT_EQ(bags.CoinCountAt(2), 15);
  EXPECT_EQ(bags.CoinCountAt(9), 20);
  EXPECT_EQ(CheckPointBags().CoinCountAt(1), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CheckPointQianDai has no rows"));

  // The bag is the checkpoint's own object: the save point beside it pays nothing itself.
  SavePointTrigger* savePoint = SavePoint();
  savePoint->OnTriggerEnter(body);
  EXPECT_EQ(tallies->GetFinalTrophyData().coinCount, 0);
  EXPECT_EQ(tallies->FromPassCheckPointCoin, 0);
}

TEST_F(TalliesTest, PayoutAppliesTheMultiplierTheBonusesAndTheDoubleRewardPeriod) {
  struct Case {
    int beiShu;
    bool doubleRunning;
    float coinBuff, gemBuff;
    int coins, diamonds, yuRen, chests;
    int paidCoins, paidDiamonds, paidYuRen, paidChests;
  };
  // First row: 10 coins with a 15 percent bonus are 11.5, cut to 11, then doubled to 22; doubling
  // before the cut would give 23. Last row: 7 coins x 3 x 2 = 42, and 2 diamonds with a 100
  // percent bonus are 4, x 3 x 2 = 24. There 5 event coins pay 15 and 2 chests pay 6, multiplied
  // by 3 but not doubled.
  for (const Case c : {Case{1, true, 15.0f, 0.0f, 10, 3, 0, 0, 22, 8, 0, 0},
                       {1, true, 15.0f, 0.0f, 10, 0, 0, 0, 22, 0, 0, 0},
                       {2, false, 15.0f, 50.0f, 10, 3, 4, 1, 22, 8, 8, 2},
                       {3, true, 0.0f, 100.0f, 7, 2, 5, 2, 42, 24, 15, 6}}) {
    // The bonuses are the current character's; the payout lands in the user's purse in the save.
    RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
    ASSERT_NE(role, nullptr);
    role->AddZhanChangCoinBuff = static_cast<int>(c.coinBuff);
    role->AddZhanChangGemBuff = static_cast<int>(c.gemBuff);
    // Inside the loop this name hides the fixture's stub purse. Here it is the user's balance,
    // which grows from row to row, hence the differences taken below.
    ZorvUserInfoService* purse = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
    const int coinsBefore = purse->GetCoinCount(), diamondsBefore = purse->GetDiamondCount();
    const int yuRenBefore = purse->GetYuRenCoinCount(), chestsBefore = purse->GetNurseChestCount();
    // The flag runs opposite to the row's column: false is the value under which the payout is
    // doubled.
    tallies->TempISDoubelReward = !c.doubleRunning;
    tallies->ResetFinalTrophyData();
    tallies->finalTrophyData.coinCount = c.coins;
    tallies->finalTrophyData.diamondCount = c.diamonds;
    tallies->finalTrophyData.YuRenCount = c.yuRen;
    tallies->finalTrophyData.HushiChestCount = c.chests;
    // A source tally, not an extra payment: the first row still pays 22 for its 10 coins, and the
    // payout sets this back to 0.
    tallies->FromPassCheckPointCoin = 5;
    tallies->SaveFinalTrophy(c.beiShu);
    EXPECT_EQ(purse->GetCoinCount() - coinsBefore, c.paidCoins) << c.beiShu << " x " << c.coins;
    EXPECT_EQ(purse->GetDiamondCount() - diamondsBefore, c.paidDiamonds) << c.beiShu << " x " << c.diamonds;
    EXPECT_EQ(purse->GetYuRenCoinCount() - yuRenBefore, c.paidYuRen) << "event coins take the multiplier only";
    EXPECT_EQ(purse->GetNurseChestCount() - chestsBefore, c.paidChests);
    EXPECT_EQ(tallies->FromPassCheckPointCoin, 0) << "the sources are reported and cleared";
    role->AddZhanChangCoinBuff = 0;
    role->AddZhanChangGemBuff = 0;
  }
}

TEST_F(TalliesTest, GainsInFeverStayInTheFeverRecordsAndChestIdsAreChecked) {
  heroine->isFever = true;
  // GainCoin picks its record by the heroine's fever flag at the moment of the gain: these 4 go to
  // the fever record and the final one stays at 0.
  tallies->GainCoin(4);
  EXPECT_EQ(tallies->GetCurrentFeverTrophyData().coinCount, 4);
  EXPECT_EQ(tallies->GetFinalTrophyData().coinCount, 0);
  heroine->isFever = false;
  tallies->GainCoin(4);
  tallies->GainCoin(2);
  EXPECT_EQ(tallies->GetFinalTrophyData().coinCount, 6);
  EXPECT_EQ(tallies->GetLastTrophyData().coinCount, 4);

  // The rejected ids cover a level past the accepted b107, a letter alone, an empty text, no
  // number after the letter, and trailing characters after the number. None of them may end up in
  // the list.
  for (const char* bad : {"b108", "b", "", "bx1", "b12a"}) tallies->GainTrophyTreasureChest(bad);
  tallies->GainTrophyTreasureChest("b107");
  EXPECT_EQ(tallies->GetFinalTrophyData().trophyTreasureChest, std::vector<std::string>{"b107"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "error trophyTreasureChest level"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"bx1\" names no level"));
  // Asking changes the answer: the first call returns true and uses it up, so this line and the
  // next cannot be swapped or repeated.
  EXPECT_TRUE(tallies->NeedShowTrophyCollectPage());
  EXPECT_FALSE(tallies->NeedShowTrophyCollectPage()) << "once per run";

  // More fevers than the chest table has rows: no chest, no read past the table.
  purse->fevers = 0;
  EXPECT_FALSE(tallies->GetChestIdByCurrentDifficultLevel().empty());
  purse->fevers = 99;
  EXPECT_TRUE(tallies->GetChestIdByCurrentDifficultLevel().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no chest for fever count 100"));
}

TEST_F(TalliesTest, TheRunsProgressIsReportedOnceWithEachKillCountedUnderItsDirectionAndAll) {
  using M = MissionType;
  using R = TaskSpecialRuleType;
  const M fly = M::LeftKillFlyMonster;
  const M allFly = M::AllKillFlyMonster;
  const M normal = M::AllKillNormalMonster;
  ProgressTables progress({{fly, ZorvDailyTaskType::LeftKillMonster}, {allFly, ZorvDailyTaskType::KillMonster},
                           {fly, ZorvDailyTaskType::KillMonster, R::TravalLevel, "3"}, {allFly, ZorvDailyTaskType::KillMonster, R::TravalLevel, "3"},
                           {fly, ZorvDailyTaskType::KillMonster, R::TravalLevel, "4"}, {allFly, ZorvDailyTaskType::KillMonster, R::TravalLevel, "4"},
                           {normal, ZorvDailyTaskType::KillMonster}, {normal, ZorvDailyTaskType::KillMonster, R::TravalLevel, "2"},
                           {M::Travel, ZorvDailyTaskType::KillMonster}});
  FinishBattleGuide();
  // The arguments are direction, level and number of kills: 2 at level 3 and 1 at level 4, which
  // makes the 3 expected overall.
  run->KillFlyMonsterCount.Add(AttactMonsterType::Left, 3, 2);
  run->KillFlyMonsterCount.Add(AttactMonsterType::Left, 4, 1);
  run->KillNormalMonsterCount.Add(AttactMonsterType::All, 2, 1);  // an impact kill, tallied under All
  tallies->LiftDifficultLevel();
  tallies->LiftDifficultLevel();  // level 3 reached
  tallies->SaveInGameData();
  // Each fly kill counts under its level and overall, under its direction and under All.
  for (M measure : {fly, allFly}) {
    SCOPED_TRACE(MissionTypeName(measure));
    EXPECT_EQ(progress.Tree(measure, R::TravalLevel, "3"), 2);
    EXPECT_EQ(progress.Tree(measure, R::TravalLevel, "4"), 1);
    EXPECT_EQ(progress.Tree(measure, R::None, "-1"), 3);
    EXPECT_EQ(progress.Pass(measure), 3);
  }
  // The impact kill, tallied under All: counted once, not twice.
  EXPECT_EQ(progress.Tree(normal, R::TravalLevel, "2"), 1);
  EXPECT_EQ(progress.Tree(normal, R::None, "-1"), 1);
  EXPECT_EQ(progress.Pass(normal), 1);
  EXPECT_EQ(progress.Tree(M::Travel), 3) << "the Travel step";
  EXPECT_TRUE(run->KillFlyMonsterCount.empty());
  EXPECT_EQ(stats->GetMaxTravel(), 3);

  // The repeat matters most for the Travel step: it does not come from the emptied kill counters,
  // so only the once-per-run mark IsSavedInGameData keeps it at 3.
  tallies->SaveInGameData();
  EXPECT_EQ(progress.Tree(allFly, R::None, "-1"), 3) << "a second call changes nothing";
  EXPECT_EQ(progress.Tree(M::Travel), 3) << "a second call changes nothing";
}

TEST_F(TalliesTest, ChallengeAndEventRunsKeepTheNormalBestButTheEventBestIsSaved) {
  ProgressTables progress({{MissionType::Travel, ZorvDailyTaskType::MaxTravel}});
  FinishBattleGuide();
  GameLevelModeStatisticsService* modes = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameLevelModeStatisticsService();
  modes->SetisDarkMode(true);
  tallies->difficultLevel = 8;
  tallies->LiftDifficultLevel();
  tallies->saveMaxLevel();
  EXPECT_EQ(progress.Tree(MissionType::Travel), 9);
  EXPECT_EQ(stats->GetMaxTravel(), 1);

  modes->SetisDarkMode(false);
  events.Enter(TestEvents::kAddingEvent, 0);
  // SaveInGameData works once per run, so its mark is cleared to be sure the event half is saved.
  // The level goes on from 9, and one lift makes it the 10 expected below.
  tallies->IsSavedInGameData = false;
  tallies->LiftDifficultLevel();
  tallies->SaveInGameData();
  EXPECT_EQ(stats->GetMaxTravel(), 1);
  EXPECT_EQ(stats->GetEventMaxTravel(), 10);
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt(GMKeys::K_EVT_MAXT(), 0), 10);
}

TEST_F(TalliesTest, AWeakWeaponBehindANewBestSetsTheHint) {
  struct Case {
    int best, weapon;
    bool hell, normal;
  };
  // A best 3 levels above the weapon sets a hint (8 over 5, 5 over 2), while a gap of 2 (7 over 5)
  // sets none. Which hint it is differs with the best: the hell one at 8, the normal one at 5.
  for (const Case c : {Case{8, 5, true, false}, {7, 5, false, false}, {5, 2, false, true}}) {
    // Both hints live in the shared statistics, so they are cleared before each row; otherwise the
    // first row's hint could show in the second.
    stats->SetNeedShowHellModeYinMonster(false);
    stats->SetNeedShowYinMonster(false);
    HoldWeaponAt(c.weapon);
    tallies->CheckNeedAddDiffcult(c.best);
    EXPECT_EQ(stats->NeedShowHellModeYinMonster(), c.hell) << c.best << " over " << c.weapon;
    EXPECT_EQ(stats->NeedShowYinMonster(), c.normal) << c.best << " over " << c.weapon;
  }
}

TEST_F(TalliesTest, TheBuffOfferEndsWithMorePickupsThanKindsAndIsEmptyWithoutPickups) {
  engine::GameObject* offer = engine::GameObject::Create("offer");
  engine::GameObject* list = engine::GameObject::Create("SuijiBuffList");
  list->transform()->SetParent(offer->transform(), false);
  // Eight pickups are more than the six kinds an offer reaches here, so the drawing has to stop
  // when it runs out of new kinds.
  for (int i = 0; i < 8; ++i) engine::GameObject::Create("SuijiBuffItem")->transform()->SetParent(list->transform(), false);
  auto* manager = offer->AddComponent<CheckPointManager>();
  manager->SuijiBuffList = list;
  struct Case {
    int goodChance;
    std::size_t kinds;
  };
  for (const Case c : {Case{30, 6}, {100, 5}, {0, 5}}) {
    manager->GetGoodGailv = c.goodChance;
    manager->RefreshToolList();
    ASSERT_EQ(manager->curToolList.size(), c.kinds) << c.goodChance;
    std::set<SuijiBuff> kinds;
    for (const SuijiBuffTool& tool : manager->curToolList) kinds.insert(tool.BuffType);
    EXPECT_EQ(kinds.size(), c.kinds) << "distinct kinds";
    EXPECT_EQ(kinds.count(SuijiBuff::Coin), 0u);
  }
  // The last row left the chance at 0, so 5 kinds are spread over 8 pickups and 3 stay hidden.
  manager->IniteBuffItem();
  manager->GetTools();
  int shown = 0;
  for (engine::Transform* pickup : list->transform()->children()) shown += pickup->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5) << "a pickup without a buff stays hidden";

  manager->SuijiBuffList = nullptr;
  manager->RefreshToolList();
  EXPECT_TRUE(manager->curToolList.empty());
}

}  // namespace
