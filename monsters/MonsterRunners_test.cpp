// The summoner and the thief, the two kinds that run ahead of the heroine along table points:
// their tables, their shields and taunts, their runs, the thief's fright and its coins.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/SpecialRoadPath.h"
#include "monsters/MagicMonster.h"
#include "monsters/MagicMonsterInfoServiceImpl.h"
#include "monsters/MonsterBonusCoinManager.h"
#include "monsters/MonsterTableRules.h"
#include "monsters/MonsterMovementHooks.h"
#include "monsters/MonsterNeighbours.h"
#include "monsters/ThiefMonster.h"
#include "monsters/ThiefMonsterInfoServiceImpl.h"
#include "pickups/CoinsAndEnergy.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

// ---- the tables ----------------------------------------------------------------------------

class RunnerTablesTest : public engine::EngineTest {};

MonsterTableText Texts(std::string magicChildren, std::string magicPoints, std::string thiefPoints) {
  // The lambda copies the three texts, so the returned reader stays valid after the parameters are
  // gone. A table name it doesn't know reads as empty text.
  return [=](std::string_view name) {
    if (name == MagicMonsterInfoServiceImpl::kChildTable) return magicChildren;
    if (name == MagicMonsterInfoServiceImpl::kPointTable) return magicPoints;
    return name == ThiefMonsterInfoServiceImpl::kPointTable ? thiefPoints : std::string();
  };
}

TEST(MonsterTableKeyTest, JoinsItsPartsAsTheTablesWriteThemAndCutsBackToAShorterKey) {
  MonsterTableKey key;
  // Remembers the length of "lv_monster_1_0", 14 characters, as the place to cut back to. The
  // level and stop then needn't be written again for each key that shares them.
  const std::size_t stop = key.Start("lv_monster_1").Part(0).size();
  EXPECT_EQ(key.Part("random").view(), "lv_monster_1_0_random");
  key.Cut(stop);
  EXPECT_EQ(key.Part(-12).view(), "lv_monster_1_0_-12");
  // The largest 32-bit int has ten digits, which tests the key with a long number part.
  EXPECT_EQ(key.Start("lv_a").Part(2147483647).view(), "lv_a_2147483647") << "a new start drops the old key";
}

TEST_F(RunnerTablesTest, MagicRowsKeyChildrenByLevelStopAndVariantAndSkipWhatTheyCannotUse) {
  // The columns are level, stop, variant, call type, enemy, z and x. The first two rows share a
  // key although one uses spaces and a carriage return and the other tabs, so they must land in
  // one list of two, in file order.
  MagicMonsterInfoServiceImpl magic(Texts(
      "lv_a 0 0 1 E_N_N00 12 -3\r\n"
      "lv_a\t0\t0\t1\tE_N_N00\t12\t-6\n"
      "\n"                                   // blank: passed over
      "lv_a 0 2 2 E_N_N00 25 0\n"            // the last variant of the stop: 2
      "level stop variant type enemy z x\n"  // a header: no numbers
      "lv_a 1 0 1 E_N_N00\n"                 // short
      "lv_b 0 0 1 E_N_N00 10 0\n",
      "lv_a 3 0 50 0\nlv_a 0 0 62 0\nlv_a -3 0 80 1\nlv_a x 0 90 1\n", ""));
  magic.InitMagicMonsterInfo();
  EXPECT_TRUE(magic.IsLoaded());
  ASSERT_TRUE(magic.GetMagicChildDic().contains("lv_a_0_0"));
  const std::vector<MagicMonsterInfo>& first = magic.GetMagicChildDic().at("lv_a_0_0");
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].offSetX, "-6");
  EXPECT_EQ(first[0].callType, "1");
  EXPECT_EQ(first[0].enermyType, "E_N_N00");
  // The "random" entry holds the highest variant number of the stop, as text: stop 0 has variants
  // 0, 0 and 2, which gives "2".
  EXPECT_EQ(magic.GetMagicMonsterChildRandomDic().at("lv_a_0_random"), "2");
  // The short row was the only one for stop 1, so its key must not exist at all, while the lv_b
  // row after it still loads.
  EXPECT_FALSE(magic.GetMagicChildDic().contains("lv_a_1_0"));
  EXPECT_TRUE(magic.GetMagicChildDic().contains("lv_b_0_0"));
  // Point rows are x, y, z and group. Group 0 gets z 50 and 62 in file order, group 1 only z 80.
  const auto& groups = magic.GetMagicMontserPointDic().at("lv_a");
  ASSERT_EQ(groups.at("0").size(), 2u);
  EXPECT_EQ(groups.at("0")[1], (engine::Vector3{0.0f, 0.0f, 62.0f}));
  EXPECT_EQ(groups.at("1").size(), 1u) << "the row with x \"x\" is left out";
  // The header, the short row and the point with a bad x make three log lines; the blank row makes
  // none. Errors and warnings are added up so that the test doesn't fix which level is used.
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 3u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MagicMonsterData") ||
              log.Contains(engine::LogLevel::Error, "MagicMonsterData"));
}

TEST_F(RunnerTablesTest, ThiefRowsKeyPointsByLevelAndBornZAsWrittenBack) {
  // The columns are level, born z, a number that keys the points, the group, then x, y and z.
  ThiefMonsterInfoServiceImpl thieves(Texts("", "",
                                            "lv_a 10.0 0 0 3 0 30\n"
                                            "lv_a 10 0 1 -3 0 30\n"
                                            "lv_a 10.5 0 0 0 0 40\n"
                                            "lv_a 10 1 0 0 0 70\n"
                                            "lv_a 10 0\n"));
  thieves.InitThiefMonsterInfo();
  EXPECT_EQ(ThiefMonsterInfoServiceImpl::BornZText(10.0f), "10");
  EXPECT_EQ(ThiefMonsterInfoServiceImpl::BornZText(10.5f), "10.5");
  // A monster looks its points up by its born z, a float, so the table's text has to be brought to
  // the same spelling that BornZText gives: "10.0" in the first row and "10" in the second both
  // end under lv_a_10.
  const auto& points = thieves.GetThiefPointDic();
  ASSERT_TRUE(points.contains("lv_a_10"));
  EXPECT_EQ(points.at("lv_a_10").at("0").size(), 2u) << "10.0 and 10 are one born z";
  EXPECT_EQ(points.at("lv_a_10").at("0")[1].group, "1");
  EXPECT_TRUE(points.contains("lv_a_10.5"));
  // The entry holds the last group as text: the rows under 0 have groups 0 and 1, giving "1", and
  // the single row under 1 has group 0.
  EXPECT_EQ(thieves.GetThiefRadmonDic().at("lv_a_10_0"), "1");
  EXPECT_EQ(thieves.GetThiefRadmonDic().at("lv_a_10_1"), "0");
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 1u) << "the short row";
}

// ---- the monsters --------------------------------------------------------------------------

class RunnerNeighbours : public MonsterNeighbours {
 public:
  // No row is ever found, so what these tests see comes from the values Place and the tests set,
  // not from the monster table.
  const MonsterParameter* MonsterParameterOf(std::string_view /*name*/) override { return nullptr; }
  bool InShield() override { return false; }
};

// Gives each test a running heroine and seam answers that don't depend on tables or tools. Place
// builds a monster by hand, and the tests then mostly set its state and call its methods directly
// instead of waiting for the run to bring them about.
class MonsterRunnersTest : public engine::EngineTest {
 protected:
  MonsterRunnersTest() : heroine(arena.Run(24.0f)) {
    MonsterNeighbours::Use(std::make_unique<RunnerNeighbours>());
    // Past the guides the monsters ask about: the first and the huge monster's.
    for (int guide : {0, 24}) Factory()->GetNewbieGuideService()->BanGuideOccurrence(guide);
    Step();
  }
  // The seam is process-wide, so the real class is put back here; otherwise the fake would answer
  // in tests that follow.
  ~MonsterRunnersTest() override { MonsterNeighbours::Use(nullptr); }

  // Place: a monster of kind T `ahead` of the heroine in `lane`: a body (child 0, layer 21) with
  // a movement, a lane mover and the monster's volumes, children 1 and 2 as the layout asks.
  template <class T>
  T* Place(const std::string& name, float ahead, int lane) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform()->SetPosition({0.0f, 0.0f, heroine->transform()->position().z + ahead});
    // Lanes are 3 wide, so lane -1 puts the body at x -3. The root stays at x 0 and the lane lives
    // in the body's local position. The body has to be created before the other two to be child 0.
    engine::GameObject* body = Child(root, "body", {3.0f * static_cast<float>(lane), 1.0f, 0.0f});
    body->SetLayer(Monster::kHitLayer);
    body->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 2.0f, 1.2f});
    Child(root, "hidden", engine::Vector3::zero());
    Child(root, "pivot", engine::Vector3::zero());
    T* monster = root->AddComponent<T>();
    monster->basicMovement = body->AddComponent<BasicMovement>();
    monster->basicLeftRigthMovement = body->AddComponent<BasicLeftRigthMovement>();
    // The mover's lane index must agree with the body's x set above, or lane changes would be
    // counted from the wrong lane.
    monster->basicLeftRigthMovement->SetCurrentLeftRigthIndex(lane);
    for (const char* volume : {"attackTrigger", "TounchTrigger", "monsterTrigger"}) {
      Child(body, volume, engine::Vector3::zero())->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    }
    // Starting from 5 for both current and total blood gives the blows in the tests a known sum to
    // work on.
    monster->monsterBlood = monster->monsterTotalBlood = 5.0f;
    return monster;
  }
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 at) {
    return engine::testing::ChildObject(parent, name, at);
  }
  LevelManagerImpl* Levels() {
    // The cast gives null if the service is some other level manager, which is why the first test
    // to rely on it asserts the pointer.
    return dynamic_cast<LevelManagerImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager());
  }
  TemporarySavePointDataManager* Tallies() { return heroine->ingamedatamanager->temporarySavePointDataManager; }

  // Must stay declared before heroine: members are built in this order, and the constructor gets
  // the heroine from arena.Run.
  engine::testing::HeroineArena arena;
  Player* heroine;
};

TEST_F(MonsterRunnersTest, TheSummonersFirstBlowBreaksOnlyItsShieldAndItTauntsOnlyWithin150) {
  // Sets the attack value to 2, so the second blow takes the blood from 5 to 3. The first one
  // changes the shield flag and leaves the blood alone.
  Tallies()->Setjiaosegongji(2);
  auto* magic = Place<MagicMonster>("E_N_S00", 30.0f, 1);
  magic->SetMonsterBlood(true);
  EXPECT_TRUE(magic->isBreakShield);
  EXPECT_FLOAT_EQ(magic->monsterBlood, 5.0f);
  magic->SetMonsterBlood(true);
  EXPECT_FLOAT_EQ(magic->monsterBlood, 3.0f) << "then the heroine's attack value";
  EXPECT_FLOAT_EQ(magic->GetMonsterBasicScore(), 15.0f);

  magic->mosterState = MonsterState::IDEL;
  magic->distanceWithPlayer = 151.0f;
  magic->PlayMonsterHappyAnimator();
  EXPECT_EQ(magic->mosterState, MonsterState::IDEL) << "too far ahead to taunt";
  // 150 itself still counts as near enough, so the two distances pin the limit as inclusive.
  magic->distanceWithPlayer = 150.0f;
  magic->PlayMonsterHappyAnimator();
  EXPECT_EQ(magic->mosterState, MonsterState::RESETIDLE);
}

// The summoner's level is the current one, else (logged) the previous one; its points move from
// level z into world z by where the monster stands.
TEST_F(MonsterRunnersTest, TheSummonerFallsBackToThePreviousLevelsPointsWithALogLine) {
  LevelManagerImpl* levels = Levels();
  ASSERT_NE(levels, nullptr);
  // The current level has no rows and the last one does, which forces the fallback. The monster
  // must then report the level it really took its points from.
  levels->currentLevel = "lv_not_in_the_table";
  levels->lastLevel = "lv_monster_1";
  auto* magic = Place<MagicMonster>("E_N_S00", 30.5f, 1);
  magic->AfterReset();
  EXPECT_EQ(magic->monsterLevel, "lv_monster_1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "怪的位置和表不对应  路名===lv_not_in_the_table    怪出生位置==" +
                                                          std::to_string(magic->bornZ) + "  用上一段路lv_monster_1的数据  （补丁）"));
  ASSERT_TRUE(magic->newPointList.has_value());
  // The same whole-unit shift as in LevelToWorldZ: a summoner standing at world z 30.5 would move
  // the point at level z 50 to 80.
  const float shift = std::trunc(magic->transform()->position().z);  // born at level z 0 here
  EXPECT_FLOAT_EQ(magic->newPointList->front().z, 50.0f + shift);
  EXPECT_FLOAT_EQ(magic->newPointList->front().x, 0.0f);

  // Now neither name is in the table. The second error is logged, and the list must be without a
  // value, not merely empty.
  levels->lastLevel = "lv_neither";
  auto* lost = Place<MagicMonster>("E_N_S00", 40.0f, 1);
  lost->AfterReset();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "再报错就无能为力了。。上帝保佑====newstring==lv_not_in_the_table"));
  EXPECT_FALSE(lost->newPointList.has_value()) << "no points: it neither summons nor runs";

  // Laid again where the table has its level: its list is back.
  levels->currentLevel = "lv_monster_1";
  lost->AfterReset();
  ASSERT_TRUE(lost->newPointList.has_value());
  // The first summoner's list, built in one go from the same level, serves as the measure: the
  // earlier failed reset must leave nothing behind that changes the new list.
  EXPECT_EQ(lost->newPointList->size(), magic->newPointList->size());
  EXPECT_FLOAT_EQ(lost->newPointList->front().x, 0.0f);
}

TEST_F(MonsterRunnersTest, TheSummonerRunsItsPointsChangingLanesAndWaitsAtTheLastWithTheNextGroup) {
  Levels()->currentLevel = "lv_monster_1";
  auto* magic = Place<MagicMonster>("E_N_S00", 1.0f, 1);
  magic->AfterReset();
  // Two points just ahead: one lane left at the first, back right at the last.
  const float z = magic->transform()->position().z;
  // Replaces the table's points after AfterReset, which would otherwise set its own. The first
  // point is 2 ahead, inside the turning distance of 3, and the second 20 ahead, well outside it.
  // The monster stands in lane 1 at x 3, so x 0 is one lane to the left.
  magic->newPointList = std::vector<engine::Vector3>{{0.0f, 0.0f, z + 2.0f}, {3.0f, 0.0f, z + 20.0f}};
  magic->MonsterRun(true);
  EXPECT_EQ(magic->mosterState, MonsterState::RUN);
  EXPECT_TRUE(magic->isRuning);
  EXPECT_TRUE(magic->basicMovement->GetIsMove());
  // Starting the run doesn't use up a point; the update below does, and moves the index to 1.
  EXPECT_EQ(magic->pointIndex, 0);
  magic->AfterUpdate();
  EXPECT_TRUE(magic->isTurning) << "the first point is less than 3 ahead: a lane change";
  EXPECT_EQ(magic->pointIndex, 1);
  // The root is moved by hand, which leaves the last point 2 ahead, so one update is enough to
  // reach it.
  magic->transform()->SetPosition({0.0f, 0.0f, z + 18.0f});
  magic->AfterUpdate();
  EXPECT_EQ(magic->mosterState, MonsterState::RESETIDLE) << "waits at the last point";
  EXPECT_FALSE(magic->isRuning);
  // Reaching the last point counts one waiting place, and the group index moves on with it, so the
  // next run follows the next group.
  EXPECT_EQ(magic->resetIdleCount, 1);
  EXPECT_EQ(magic->pointGroupIndex, 1);
  EXPECT_EQ(magic->newPointList->size(), 2u) << "group 1 of the authored table";
}

TEST_F(MonsterRunnersTest, TheStopTriggerCountsTheWaitingPlaceTwice) {
  Levels()->currentLevel = "lv_monster_1";
  auto* magic = Place<MagicMonster>("E_N_S00", 30.0f, 1);
  magic->AfterReset();
  // The volume hangs below the model container, so the trigger has to find the summoner from the
  // collider of a descendant, not from its root.
  engine::GameObject* wall = Child(magic->modelContainer()->gameObject(), "sideWallTrriger", engine::Vector3::zero());
  auto* volume = wall->AddComponent<engine::BoxCollider>();
  auto* stop = engine::GameObject::Create("stop")->AddComponent<MonsterStopTrigger>();
  // Called directly, so the result doesn't depend on a physics step.
  stop->OnTriggerEnter(volume);
  // One entry adds 2 where arriving at the last point adds 1, so group 1 is passed over and group
  // 2 comes next.
  EXPECT_EQ(magic->resetIdleCount, 2);
  EXPECT_EQ(magic->pointGroupIndex, 2);
  EXPECT_EQ(magic->mosterState, MonsterState::RESETIDLE);
}

// Which call-up a summoner makes at a waiting place is drawn apart from what the other monsters
// draw for their poses, sounds and blows: the same run calls the same variants however much the
// others drew meanwhile.
TEST_F(MonsterRunnersTest, WhatOtherMonstersDrawLeavesTheSummonersCallUpsAsTheyWere) {
  Levels()->currentLevel = "lv_monster_1";
  std::vector<bool> running[2];
  for (int pass = 0; pass < 2; ++pass) {
    // Both passes start from the same seed, so a difference between them can come only from the
    // extra draws.
    engine::Random::InitState(17);
    for (int i = 0; i < 8; ++i) {
      if (pass == 1) {
        // The second pass draws 1 number before the first summoner, 2 before the second and so on,
        // 36 over the eight. Were the call-ups taken from this stream too, they would be shifted
        // further each time.
        for (int k = 0; k <= i; ++k) (void)engine::Random::Range(RandomStreams::kMonsters, 0, 21);
      }
      auto* magic = Place<MagicMonster>("E_N_S00", 40.0f, 1);
      magic->AfterReset();
      magic->MagicMonsterCallUp();
      running[pass].push_back(magic->canRuncallUp);
      EXPECT_TRUE(magic->canRuncallUp || magic->mosterState == MonsterState::IDLECALLUP) << "no call-up at the first place";
      // Removed at once, so that a summoner can't act or draw while the next one is tried.
      engine::Object::DestroyImmediate(magic->gameObject());
    }
  }
  EXPECT_EQ(running[0], running[1]);
  // Two equal lists of a single value would prove little, so both outcomes have to turn up among
  // the eight.
  EXPECT_NE(std::count(running[0].begin(), running[0].end(), true), 0) << "both variants are drawn";
  EXPECT_NE(std::count(running[0].begin(), running[0].end(), false), 0) << "both variants are drawn";
}

TEST_F(MonsterRunnersTest, ARunningSummonerFarAheadSlowsToTheHeroinesSpeedOnce) {
  Levels()->currentLevel = "lv_monster_1";
  auto* magic = Place<MagicMonster>("E_N_S00", 210.0f, 1);
  magic->AfterReset();
  magic->mosterState = MonsterState::RUN;
  // The distances lie on either side of the limit of 200: at 210 an update raises isOverSpeed, and
  // at 100 the revive lowers it. The raised flag is what keeps the slowing from being done again.
  magic->distanceWithPlayer = 210.0f;
  magic->AfterUpdate();
  EXPECT_TRUE(magic->isOverSpeed);
  magic->distanceWithPlayer = 100.0f;
  magic->ReturnMonsterStateForPlayerRiberth();
  EXPECT_FALSE(magic->isOverSpeed) << "closer than 200 after a revive: it may be limited again";
}

// ---- the thief -----------------------------------------------------------------------------

TEST_F(MonsterRunnersTest, AThiefTakesFrightOnlyOneOrTwoLanesAway) {
  struct Case {
    int thiefLane, herLane;
    bool fright;
  } cases[] = {{0, 0, false}, {1, 0, true}, {-1, 1, true}, {1, 1, false}};
  // The cases cover lane distances 0, 1, 2 and 0 again; the last has both in lane 1, which shows
  // that the distance between them counts and not the lane number.
  for (const Case& c : cases) {
    heroine->basicLeftRigthMovement->SetCurrentLeftRigthIndex(c.herLane);
    auto* thief = Place<ThiefMonster>("E_N_TC00", 1.5f, c.thiefLane);
    thief->AfterReset();
    thief->AfterUpdate();
    EXPECT_EQ(thief->mosterState == MonsterState::SCAREBACK, c.fright) << c.thiefLane << " / " << c.herLane;
    EXPECT_FALSE(thief->isLookAtPlayer);
    // Switched off so that this thief doesn't stand beside the heroine in the next case.
    thief->gameObject()->SetActive(false);
  }
}

TEST_F(MonsterRunnersTest, ACoinThiefDropsItsCoinsOnASpecialRoadAndOwesThemOffIt) {
  auto* thief = Place<ThiefMonster>("E_N_TC00", 40.0f, 0);
  thief->isDiamondMonster = false;
  // Three coins in hand but up to five per run: the supply has to end the dropping, not the
  // per-run number.
  thief->thiefMonsterCoinTreasure = 3;
  thief->everyCoinTreasure = 5;
  thief->monsterRunVelcity = 60.0f;  // the placement's: her speed + the run offset
  thief->AfterReset();
  // The waits below are reckoned from lostTime, so a zero would leave no gap between the coins to
  // test.
  ASSERT_GT(thief->lostTime, 0.0f);
  // The movement would leave a special road it does not stand on: it stands still here.
  auto* ramp = engine::GameObject::Create("ramp")->AddComponent<SpecialRoadPath>();
  thief->basicMovement->SetEnabled(false);
  thief->basicMovement->SetNowSpecialRoadPath(ramp);
  thief->StartLostTreasure();
  // The cast rounds down, so the time stays below 0.7 s and the first coin can't have fallen yet.
  Step(static_cast<int>(0.69f / kFrame));
  EXPECT_EQ(thief->realThiefMonsterCoinTreasure, 3) << "nothing before 0.7 s";
  // 0.69 + 0.02 passes the start at 0.7 s, and two more lostTime spans reach the third coin. The
  // extra frame makes up for the cast rounding down.
  Step(static_cast<int>((0.02f + 2.0f * thief->lostTime) / kFrame) + 1);
  EXPECT_EQ(thief->realThiefMonsterCoinTreasure, 0) << "three coins, one lostTime apart";
  EXPECT_FALSE(thief->isLosting);

  auto* owing = Place<ThiefMonster>("E_N_TC00", 40.0f, 0);
  owing->isDiamondMonster = false;
  owing->thiefMonsterCoinTreasure = 3;
  // Here the per-run number is the smaller one: 2 of the 3 coins belong to this run, and those 2
  // become the debt.
  owing->everyCoinTreasure = 2;
  owing->monsterRunVelcity = 60.0f;
  owing->AfterReset();
  owing->StartLostTreasure();
  Step(static_cast<int>(0.8f / kFrame));
  EXPECT_EQ(owing->lostSomeTreasure, 2) << "off a special road both coins of the run are owed";
  // Owed coins haven't been dropped yet, so the supply still stands at 3.
  EXPECT_EQ(owing->realThiefMonsterCoinTreasure, 3);
  // The flag and the road are set by hand, and the update then finds a running thief back on a
  // special road with coins owed.
  owing->isRuning = true;
  owing->basicMovement->SetEnabled(false);
  owing->basicMovement->SetNowSpecialRoadPath(ramp);
  owing->AfterUpdate();
  // One lostTime is enough for two coins, as the first falls without the 0.7 s wait.
  Step(static_cast<int>((0.02f + owing->lostTime) / kFrame) + 1);
  EXPECT_EQ(owing->lostSomeTreasure, 0) << "dropped once back on one";
}

// A coin the thief dropped lies on the road with a road coin's volume: she runs into it and it is
// hers, once; a kill coin from the same pool is not picked up again by touch. The pool makes the
// coin with its swell and its volume switched off, so the drop only switches the volume on.
TEST_F(MonsterRunnersTest, ACoinTheThiefDroppedIsCollectedOnce) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::GameObject* kill = pool->GetObjectFromPool(MonsterBonusCoinManager::kTemplate);
  ASSERT_NE(kill, nullptr);
  ASSERT_NE(kill->GetComponent<ThiefTween>(), nullptr);
  ASSERT_NE(kill->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_FALSE(kill->GetComponent<engine::BoxCollider>()->enabled()) << "a kill coin cannot be touched";
  // Returned before the thief drops its own, so the pool may hand out the same object again. The
  // drop must then work on a coin whose volume was off.
  pool->returnObjectToPool(kill);
  auto* thief = Place<ThiefMonster>("E_N_TC00", 10.0f, 0);
  thief->isDiamondMonster = false;
  thief->thiefMonsterCoinTreasure = 3;
  thief->AfterReset();
  thief->CreateTreasure();
  ThiefTween* dropped = engine::Object::FindObjectOfType<ThiefTween>();
  ASSERT_NE(dropped, nullptr);
  const auto* volume = dropped->GetComponent<engine::BoxCollider>();
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->enabled()) << "a dropped coin can be touched";
  EXPECT_TRUE(volume->isTrigger());
  // A separate object with the heroine's body name plays her part in the touch, so she needn't be
  // moved to the coin.
  engine::GameObject* body = engine::GameObject::Create(std::string(Player::kBodyName));
  auto* touch = body->AddComponent<engine::BoxCollider>();
  // Taken before the touch, so the checks measure the gain and don't depend on what the run had
  // already collected.
  const int before = Tallies()->currentTrophyData.coinCount;
  dropped->OnTriggerEnter(touch);
  EXPECT_EQ(Tallies()->currentTrophyData.coinCount, before + CoinTrriger::CoinValue(false));
  EXPECT_FALSE(dropped->isDropped);
  // The first touch lowered isDropped, and with the flag down a second touch must add nothing,
  // even though the coin object is still at hand.
  dropped->OnTriggerEnter(touch);
  EXPECT_EQ(Tallies()->currentTrophyData.coinCount, before + CoinTrriger::CoinValue(false)) << "once";
}

TEST_F(MonsterRunnersTest, ADiamondThiefDropsNothingAndPaysTenDiamondsOnce) {
  auto* thief = Place<ThiefMonster>("E_N_TD00", 40.0f, 0);
  thief->isDiamondMonster = true;
  thief->AfterReset();
  const int before = Tallies()->currentTrophyData.diamondCount;
  // Two calls stand for the reward being asked for twice; the sum must be 10, not 20.
  thief->GetMonsterTreasure();
  thief->GetMonsterTreasure();
  EXPECT_EQ(Tallies()->currentTrophyData.diamondCount, before + 10);
  thief->StartLostTreasure();
  // A full second is well past the 0.7 s after which a coin thief off a special road would owe
  // coins, so a debt of 0 isn't just a matter of waiting too briefly.
  Step(static_cast<int>(1.0f / kFrame));
  EXPECT_EQ(thief->lostSomeTreasure, 0);
}

TEST_F(MonsterRunnersTest, FeverStopsARunningThiefAndItsEndLetsItRunOn) {
  auto* thief = Place<ThiefMonster>("E_N_TC00", 1.0f, 1);
  thief->AfterReset();
  thief->MonsterRun(true);
  ASSERT_EQ(thief->mosterState, MonsterState::RUN);
  // The running state has to be remembered before IDEL replaces it, or the end of the fever would
  // bring back a standing thief. The handlers are called directly, without posting the
  // notifications.
  thief->PlayerGoToFever();
  EXPECT_EQ(thief->mosterState, MonsterState::IDEL);
  EXPECT_TRUE(thief->basicMovement->isStopping);
  EXPECT_EQ(thief->stateForPlayerToFever, MonsterState::RUN);
  // The state saved above is what the thief returns to, so it must be RUN again without a second
  // MonsterRun call.
  thief->ReturnMonsterStateForPlayerOutToFever();
  EXPECT_EQ(thief->mosterState, MonsterState::RUN);
  EXPECT_EQ(thief->backG, -1.0f);
}

}  // namespace
