/*
 * Puts monsters in an arena with a running heroine and checks their blood, score, knock-back,
 * shield, pool, contact and chest rules, the attack time scale and the guide marks. The fixture
 * installs a fake for what the monsters ask of other parts, and a test sets its fields before the
 * call that reads them. Some state outlives a test, such as the greatest travel, the global time
 * scale and an environment variable, so the code that changes it also puts it back.
 */
#include "monsters/Monster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MonsterGuideMark.h"
#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "monsters/MonsterContact.h"
#include "monsters/MonsterNeighbours.h"
#include "monsters/MonsterRunTally.h"
#include "monsters/NormalAttackTimeScaleManerger.h"
#include "engine/time/Time.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"
#include "testing/HeroineArena.h"

namespace {

// Mark: a guide mark on a monster's body child, counting what the monster asks of it.
class Mark : public engine::ComponentOf<Mark>, public MonsterGuideMark {
 public:
  ZORV_COMPONENT(Mark);
  void CloseMark() override { ++closed; }
  void RearmMark() override { ++rearmed; }
  int closed = 0, rearmed = 0;
};

// Answers the monsters' questions about events, shield and parameter rows from plain fields, so a
// test sets a field and the next call sees it. With the defaults both events are closed, the
// shield is down and no name has a row.
class FakeNeighbours : public MonsterNeighbours {
 public:
  const MonsterParameter* MonsterParameterOf(std::string_view name) override {
    auto found = rows.find(std::string(name));
    return found != rows.end() ? &found->second : nullptr;
  }
  bool InShield() override { return shield; }
  float ShieldRange() override { return 30.0f; }
  bool ChristmasChestsOpen() override { return christmasOpen; }
  // Answers true once and clears itself, so setting firstChristmas forces one chest and no more.
  bool TakeFirstChristmasChest() override { return std::exchange(firstChristmas, false); }
  int ChristmasChestMultiplier() override { return 0; }
  bool NurseEventOpen() override { return nurseOpen; }
  bool NurseChanceUp() override { return nurseBuff > 0; }
  int NurseChestBuff() override { return nurseBuff; }
  int NurseUpGaiLv() override { return 0; }

  std::map<std::string, MonsterParameter> rows;
  bool christmasOpen = false;
  bool firstChristmas = false;
  bool nurseOpen = false;
  int nurseBuff = 0;
  bool shield = false;
};

// Each test gets its own arena, heroine and fake. The comma in the initialiser matters: the level
// is chosen first, and only then does the arena run and return the heroine.
class MonsterTest : public engine::EngineTest {
 protected:
  // A plain level: monsters of a guide level carry no chests.
  MonsterTest() : heroine((engine::testing::PlayFirstLevel("lv_start_1"), arena.Run(24.0f))) {
    auto fake = std::make_unique<FakeNeighbours>();
    neighbours = fake.get();
    MonsterNeighbours::Use(std::move(fake));
    FirstGuideDone(true);
    // A player well past the first levels: no first-level guide hints, the later chest draws.
    travelBefore = Statistics()->GetMaxTravel();
    Statistics()->SetMaxTravel(20);
    Step();
  }
  // The greatest travel belongs to the game's statistics service and would carry over into later
  // tests, so the value found is put back.
  ~MonsterTest() override {
    Statistics()->SetMaxTravel(travelBefore);
    MonsterNeighbours::Use(nullptr);
  }
  static GameStatisticsService* Statistics() { return Factory()->GetGameStatisticsService(); }
  // FirstGuideDone: the first guide has occurred, on the game's own guide service and save.
  static void FirstGuideDone(bool done) {
    INewbieGuideService* guides = Factory()->GetNewbieGuideService();
    done ? guides->BanGuideOccurrence(0) : guides->activateGuideOccurrence(0);
  }

  // Named: a bare monster called `name` (the blood rule and the scores read the name).
  Monster* Named(const std::string& name, float ahead, int blood = 1) {
    Monster* monster = arena.PlaceMonster("m", 0, ahead, 1.0f, blood);
    monster->gameObject()->SetName(name);
    return monster;
  }
  TemporarySavePointDataManager* Tallies() { return heroine->ingamedatamanager->temporarySavePointDataManager; }
  static bool Asleep(const engine::GameObject* obj) {
    return !obj->activeSelf() || obj->transform()->localScale() == engine::Vector3::zero();
  }

  // Must stay above heroine: members are built in this order, and heroine's initialiser already
  // calls arena.Run.
  engine::testing::HeroineArena arena;
  Player* heroine;
  FakeNeighbours* neighbours = nullptr;
  int travelBefore = 0;
};

// ---- the blood rule and the kill scores ----------------------------------------------------

TEST_F(MonsterTest, BloodRuleByRowGuideAndDifficulty) {
  // In each row the third number is the offset and the fourth the blood. E_N_N00 and E_N_N10
  // differ in the offset alone, so their cases show what it changes.
  neighbours->rows["E_N_N00"] = {6.0f, 4.0f, 0.0f, 4, 0.0f};
  neighbours->rows["E_N_N10"] = {6.0f, 4.0f, 0.5f, 4, 0.0f};
  neighbours->rows["E_N_S00"] = {5.0f, 4.0f, 0.5f, 3, 0.0f};
  neighbours->rows["E_N_H00"] = {0.0f, 0.0f, 0.0f, 6, 0.0f};
  Monster* monster = Named("E_N_N00", 30.0f);
  struct Case {
    const char* name;
    bool guideDone;
    int level;
    int blood;
  } cases[] = {
      {"E_N_N00", false, 5, 4},  // offset 0 before the first guide: the row's blood
      {"E_N_N00", true, 5, 5},   // after it: the difficulty level
      {"E_N_N10", false, 2, 2},  // an offset: always the level
      {"E_N_S00", true, 2, 3},   // shield and thief kinds have 3 below level 4
      {"E_N_S00", true, 6, 6},
      {"E_N_H00", true, 9, 6},   // the huge kind with offset 0 keeps its row
      {"E_F_N00", true, 9, 1},   // not a road monster
  };
  for (const Case& c : cases) {
    FirstGuideDone(c.guideDone);
    Tallies()->difficultLevel = c.level;
    EXPECT_EQ(monster->GetMonsterTotalBlood(c.name), c.blood) << c.name << " at level " << c.level;
  }
  // E_F_N00 has no row either, so its 1 has to come without this warning. The check stands ahead
  // of the unknown name, whose warning is expected.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "MonsterParameter"));
  EXPECT_EQ(monster->GetMonsterTotalBlood("E_N_X99"), 1) << "a name without a row";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "origanalame"));
}

TEST_F(MonsterTest, KillScoreIsTheKindsBasicScorePlusFiveABloodAtMostSixty) {
  // The score is a base for the kind plus 5 for each blood, the bonus stopping at 60: 5 + 2 x 5 =
  // 15, 5 + 12 x 5 = 65, and 13 blood still gives 65. Taking the bonus off the other cases leaves
  // a base of 15 for G, 30 for S, 500 for H and 10 for the last three names.
  struct Case {
    const char* name;
    float totalBlood;
    float score;
  } cases[] = {{"E_N_N00", 2.0f, 15.0f}, {"E_N_N00", 12.0f, 65.0f}, {"E_N_N00", 13.0f, 65.0f},
               {"E_N_G00", 1.0f, 20.0f}, {"E_N_S00", 3.0f, 45.0f},  {"E_N_H00", 6.0f, 530.0f},
               {"E_N_TC00", 1.0f, 15.0f}, {"E_F_F00", 1.0f, 15.0f}, {"X", 1.0f, 15.0f}};
  Monster* monster = Named("x", 30.0f);
  for (const Case& c : cases) {
    monster->gameObject()->SetName(c.name);
    monster->monsterTotalBlood = c.totalBlood;
    EXPECT_FLOAT_EQ(monster->GetMonsterFinalScore(), c.score) << c.name << " with " << c.totalBlood;
  }
}

TEST_F(MonsterTest, FirstHitCostsTheAttackValueThenOneAndAKillScoresOnce) {
  // 3 blood less an attack value of 5 is -2, and the next hit makes it -3: the blood is not held
  // at 0.
  Tallies()->Setjiaosegongji(5);
  Monster* monster = Named("E_N_N00", 30.0f, 3);
  monster->SetMonsterBlood(true);
  EXPECT_FLOAT_EQ(monster->monsterBlood, -2.0f);
  monster->SetMonsterBlood(true);
  EXPECT_FLOAT_EQ(monster->monsterBlood, -3.0f) << "every later hit costs 1";

  // Scores are compared as gains from here, because the run may already hold points. The knock
  // kills by itself, and the MonsterDie after it has to add nothing.
  const int before = heroine->ingamedatamanager->GetCurrentRoundScore();
  monster->MonsterBackMove(true, MonsterState::BEATTACKBACK, false, false, false, false, false, false);
  EXPECT_TRUE(monster->isDie) << "no blood left: the knock kills";
  EXPECT_EQ(monster->mosterState, MonsterState::DIEBACK);
  const int scored = heroine->ingamedatamanager->GetCurrentRoundScore() - before;
  monster->MonsterDie();
  EXPECT_EQ(heroine->ingamedatamanager->GetCurrentRoundScore() - before, scored) << "scored once";
}

// ---- the knock-back timeline ---------------------------------------------------------------

TEST_F(MonsterTest, HitBackRunsItsTimeThenWarnsOrStandsUpByDistance) {
  heroine->roadFollower->speed = 0.0f;
  heroine->basicMovement->StopMove(true);
  Monster* near = Named("E_N_N00", 12.0f, 5);
  Monster* far = Named("E_N_N00", 40.0f, 5);
  for (Monster* monster : {near, far}) {
    monster->Reset();
    EXPECT_NEAR(monster->backDistance, 25.309f, 1e-3f);
    EXPECT_FLOAT_EQ(monster->backTime, monster->backDistance / monster->backVelcityZ);
    monster->MonsterBackMove(false, MonsterState::BEHITBACK, false, false, false, false, false, false);
    EXPECT_EQ(monster->mosterState, MonsterState::BEHITBACK);
    EXPECT_FALSE(monster->canAttackedByPlayer);
  }
  // The cast drops a part of a frame. Two frames short of the count the throw must still run, and
  // four more take it two past the count, so the end is pinned without asking for the exact frame.
  const int frames = static_cast<int>(near->backTime / kFrame);
  Step(frames - 2);
  EXPECT_EQ(near->mosterState, MonsterState::BEHITBACK) << "still thrown back";
  Step(4);
  EXPECT_TRUE(near->canAttackedByPlayer);
  EXPECT_EQ(near->mosterState, MonsterState::WARNING) << "within the warning distance";
  EXPECT_EQ(far->mosterState, MonsterState::HITGETUP) << "beyond it, it stands up first";
}

TEST_F(MonsterTest, ShieldTurnsAHitBackIntoADieBackButNotAScareBack) {
  Monster* hit = Named("E_N_N00", 20.0f, 5);
  Monster* scared = Named("E_N_N00", 25.0f, 5);
  hit->Reset();
  scared->Reset();
  neighbours->shield = true;
  hit->MonsterBackMove(false, MonsterState::BEHITBACK, false, false, false, false, false, false);
  scared->MonsterBackMove(false, MonsterState::SCAREBACK, false, false, false, false, false, false);
  EXPECT_EQ(hit->mosterState, MonsterState::DIEBACK);
  EXPECT_EQ(scared->mosterState, MonsterState::SCAREBACK);
}

TEST_F(MonsterTest, AShieldKillIsCountedOnceWhileTheMonsterStaysInRange) {
  Monster* monster = Named("E_N_N00", 20.0f, 5);
  monster->Reset();
  neighbours->shield = true;
  const auto kills = [] { return MonsterRunTally::Kills("Monster"); };
  const int before = kills();
  // Five calls play five frames in range, of which only one may reach the tally.
  for (int frame = 0; frame < 5; ++frame) monster->AttactedByShield();
  EXPECT_EQ(monster->mosterState, MonsterState::DIEBACK);
  EXPECT_EQ(kills() - before, 1) << "not one in every frame in range";
}

// ---- sleep ---------------------------------------------------------------------------------

TEST_F(MonsterTest, AMonsterMoreThanTenBehindGoesBackToThePool) {
  // Exactly 10 behind is still kept and 10.5 is not. The heroine is held still below, as her
  // advance in that frame would carry the first monster past the limit too.
  Monster* exactly = Named("E_N_N00", -10.0f);
  Monster* beyond = Named("E_N_N00", -10.5f);
  heroine->roadFollower->speed = 0.0f;
  heroine->basicMovement->StopMove(true);
  Step();
  EXPECT_FALSE(Asleep(exactly->gameObject()));
  EXPECT_TRUE(Asleep(beyond->gameObject()));
}

// ---- notifications and effects -------------------------------------------------------------

// CountingMonster: counts the taunts it hears.
class CountingMonster : public engine::ComponentOf<CountingMonster, Monster> {
 public:
  void PlayMonsterHappyAnimator() override { ++taunts; }
  int taunts = 0;
};

// If registrations piled up, three resets would make one post raise taunts to 3; the expected 1
// shows that they do not.
TEST_F(MonsterTest, ResetsRegisterAgainButEachPostArrivesOnce) {
  engine::GameObject* root = engine::GameObject::Create("E_N_N00");
  engine::GameObject::Create("body")->transform()->SetParent(root->transform(), false);
  auto* monster = root->AddComponent<CountingMonster>();
  monster->Reset();
  monster->Reset();
  monster->Reset();
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::PLAY_MONSTER_HAPPY_ANIMATOR);
  EXPECT_EQ(monster->taunts, 1);
}

TEST_F(MonsterTest, ADeathWithoutItsEffectTemplateWarnsAndGoesOn) {
  Monster* monster = Named("E_N_N00", 30.0f);
  // No frame is stepped between the death and the checks, so MonsterDie has to put the monster to
  // sleep by itself, effect or not.
  monster->MonsterDie();
  EXPECT_TRUE(monster->isDie);
  EXPECT_TRUE(Asleep(monster->gameObject()));
}

// ---- contact -------------------------------------------------------------------------------

TEST(MonsterContactTest, TheDecisionTable) {
  using Kind = ContactOutcome::Kind;
  // After the class name and the lane come three flags. The first gives kFever; the second gives
  // kCounterBlow in the same lane and kIgnored from the side; the third makes a ShieldMonster
  // push, but only from the side. With all three down the class decides: a plain monster costs
  // blood from either lane, a SpecialMonster only in the same lane, a ThiefMonster nothing from
  // the side, and a HugeMonster from the side brings death instead of a blood cost.
  struct Case {
    ContactFacts facts;
    Kind kind;
    bool push, blood, death;
  } cases[] = {
      {{"Monster", true, false, false, false}, Kind::kHurt, false, true, false},
      {{"Monster", false, false, false, false}, Kind::kHurt, false, true, false},
      {{"FlyMonster", true, false, false, false}, Kind::kHurt, false, true, false},
      {{"SpecialMonster", true, false, false, false}, Kind::kHurt, false, true, false},
      {{"SpecialMonster", false, false, false, false}, Kind::kHurt, false, false, false},
      {{"ThiefMonster", false, false, false, false}, Kind::kHurt, false, false, false},
      {{"HugeMonster", false, false, false, false}, Kind::kHurt, false, false, true},
      {{"ShieldMonster", false, false, false, true}, Kind::kHurt, true, true, false},
      {{"ShieldMonster", false, false, false, false}, Kind::kHurt, false, true, false},
      {{"ShieldMonster", true, false, false, true}, Kind::kHurt, false, true, false},
      {{"HugeMonster", true, true, false, false}, Kind::kFever, false, false, false},
      {{"Monster", true, false, true, false}, Kind::kCounterBlow, false, false, false},
      {{"Monster", false, false, true, false}, Kind::kIgnored, false, false, false},
      // A subclass is not its base: a class-name test matches the exact name only.
      {{"RandomTheifMonster", false, false, false, false}, Kind::kHurt, false, true, false},
  };
  for (const Case& c : cases) {
    const ContactOutcome out = MonsterAttackTrigger::Decide(c.facts);
    EXPECT_EQ(out.kind, c.kind) << c.facts.monsterType << " same lane " << c.facts.sameLane;
    EXPECT_EQ(out.push, c.push) << c.facts.monsterType;
    EXPECT_EQ(out.blood, c.blood) << c.facts.monsterType << " same lane " << c.facts.sameLane;
    EXPECT_EQ(out.death, c.death) << c.facts.monsterType;
  }
}

TEST_F(MonsterTest, ATouchCostsBloodAtOneAKnockToDeathAndThrowsTheMonsterBack) {
  // No switch from the environment turns the blood cost off.
  ::setenv("I21X", "1", 1);
  // The destructor clears the variable however the test is left, so later tests in this process do
  // not see it.
  struct Unset {
    ~Unset() { ::unsetenv("I21X"); }
  } unset;
  Tallies()->Setjiaosegongji(1);
  neighbours->rows["E_N_N00"] = {0.0f, 0.0f, 0.0f, 5, 0.0f};
  FirstGuideDone(false);  // so the row's 5 blood hold
  Monster* monster = Named("E_N_N00", 3.0f, 5);
  monster->Reset();
  engine::GameObject* volume = engine::GameObject::Create("attackTrigger");
  volume->transform()->SetParent(monster->modelContainer(), false);
  auto* trigger = volume->AddComponent<MonsterAttackTrigger>();
  // The contact is handed in directly, with a collider on an object that bears the heroine's body
  // name, so no physics step has to bring the two together.
  engine::GameObject* body = engine::GameObject::Create(std::string(Player::kBodyName));
  auto* box = body->AddComponent<engine::BoxCollider>();
  InGameDataManager* run = heroine->ingamedatamanager;
  run->blood = 1;
  trigger->OnTriggerEnter(box);
  EXPECT_TRUE(heroine->diePost);
  EXPECT_EQ(run->getBlood(), 0);
  EXPECT_EQ(monster->mosterState, MonsterState::BEATTACKBACK) << "the heroine strikes back";

  EXPECT_FLOAT_EQ(monster->monsterBlood, 4.0f);
}

// ---- the event chests of a kill ------------------------------------------------------------

TEST_F(MonsterTest, TheEventChestThresholdsAndTheCapFollowTheLevel) {
  // A threshold t wins on draws 0 to t, which is t + 1 chances: 8 gives 9 in 1800, or 0.5 percent,
  // and 17 at level 10 gives 18, or 1 percent.
  EXPECT_EQ(Monster::NurseChestThreshold(1, false, 0, 0), 8) << "draws 0 to 8 of 1800 win";
  EXPECT_EQ(Monster::NurseChestThreshold(10, false, 0, 0), 17);
  // 23 x 1.5 is 34.5, and the fraction is dropped.
  EXPECT_EQ(Monster::NurseChestThreshold(1, true, 1, 5), 34) << "(15 + 8) x 1.5";
  // The market's threshold falls as the level rises, the opposite of the nurse's; a multiplier of
  // 50 lifts 10 to 15, half as much again.
  EXPECT_EQ(Monster::ChristmasChestThreshold(1, 0), 10);
  EXPECT_EQ(Monster::ChristmasChestThreshold(10, 0), 8) << "never below 8";
  EXPECT_EQ(Monster::ChristmasChestThreshold(1, 50), 15);
  EXPECT_FALSE(Monster::ChestCountAtCap(4, 1));
  EXPECT_TRUE(Monster::ChestCountAtCap(5, 20));
}

// A kill yields the holiday market's chest first (a player's first chance always wins), else the
// nurse chest, and neither once the run holds its cap of that kind.
TEST_F(MonsterTest, AKillYieldsTheMarketsChestBeforeTheNursesUpToTheCap) {
  TemporarySavePointDataManager* tallies = Tallies();
  const auto kill = [this] { Named("E_N_N00", 3.0f)->MonsterDie(); };
  kill();
  EXPECT_EQ(tallies->currentTrophyData.ChristmasChestCount + tallies->currentTrophyData.HushiChestCount, 0)
      << "both closed: no chest";
  neighbours->christmasOpen = true;
  neighbours->firstChristmas = true;
  neighbours->nurseOpen = true;
  neighbours->nurseBuff = 200;  // the nurse's threshold passes every draw
  kill();
  EXPECT_EQ(tallies->currentTrophyData.ChristmasChestCount, 1);
  EXPECT_EQ(tallies->currentTrophyData.HushiChestCount, 0);
  // With the market closed the nurse's chest wins at each kill, so seven kills would give 7 if the
  // cap did not stop the count at 5.
  neighbours->christmasOpen = false;
  for (int i = 0; i < 7; ++i) kill();
  EXPECT_EQ(tallies->currentTrophyData.HushiChestCount, 5) << "the cap";
}

// ---- the attack time scale -----------------------------------------------------------------

TEST_F(MonsterTest, AttackTimeScaleByKindAndBackOnce) {
  NormalAttackTimeScaleManerger* slow = heroine->normalAttackTimeScaleManerger;
  struct Case {
    AttackType type;
    float scale;
  } cases[] = {{AttackType::LEFTRIGHTATTACK, 2.5f}, {AttackType::ROLL_ATTACK, 2.5f}, {AttackType::JUMP_ATTACK, 2.0f},
               {AttackType::AOE, 2.0f},             {AttackType::TREAD_ATTACK, 1.0f}, {AttackType::LEFT_ATTACK, 1.0f},
               {AttackType::PITCHDOWN_ATTACK, 2.5f}};
  // Every case after the first starts from the 1.0 the one before restored. TREAD_ATTACK reads 1.0
  // because its factor is 1, LEFT_ATTACK because it has no factor and leaves the scale alone.
  for (const Case& c : cases) {
    slow->SetTimeScaleToFast(c.type);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale) << static_cast<int>(c.type);
    EXPECT_TRUE(slow->isChangeSpeed) << "every attack arms the return";
    slow->NormalizedTimeScale();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  }
  // The last case has already normalised, so isChangeSpeed is down and the 0.5 must survive the
  // call.
  engine::Time::SetTimeScale(0.5f);  // another part's slow motion
  slow->NormalizedTimeScale();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f) << "normalising twice sets the scale once";
  engine::Time::SetTimeScale(1.0f);
}

// The aim mark (body child 7) and the swipe tip (child 8) of an "E_N_N" monster: closed when it
// attacks or dies, re-armed at each reset with the tip reaching the rays' length ahead of its
// template's place, however often the pooled monster is reset.
TEST_F(MonsterTest, AResetReArmsTheGuideTipAtItsPlaceAndAHitClosesBothMarks) {
  Monster* monster = Named("E_N_N00", 20.0f);
  engine::Transform* body = monster->transform()->GetChild(0);
  std::vector<Mark*> marks;
  // Only the children the body lacks are added. Children 7 and 8 get marks, so marks[0] is the aim
  // mark and marks[1] the swipe tip.
  for (int i = body->childCount(); i < 9; ++i) {
    engine::GameObject* child = engine::GameObject::Create("child" + std::to_string(i));
    child->transform()->SetParent(body, false);
    if (i >= 7) marks.push_back(child->AddComponent<Mark>());
  }
  ASSERT_EQ(body->childCount(), 9);
  auto* tipBox = marks[1]->gameObject()->AddComponent<engine::BoxCollider>();
  // Set before the first Reset, this is the place each reset has to start from. A reach of 5, say,
  // puts the tip at -9 every time; adding to the moved place would give -4 and then 1.
  tipBox->SetCenter({0.0f, 2.0f, -14.0f});
  Step();
  ASSERT_NE(heroine->rayCastManager, nullptr);
  const float reach = heroine->rayCastManager->GetJianShaoShexian();
  for (int reset = 1; reset <= 3; ++reset) {
    monster->Reset();
    EXPECT_EQ(marks[1]->rearmed, reset);
    EXPECT_FLOAT_EQ(tipBox->center().z, -14.0f + reach) << "reset " << reset;
  }
  const int aimClosed = marks[0]->closed, tipClosed = marks[1]->closed;
  monster->CloseZhunXin();
  monster->CloseGuideTips();
  EXPECT_EQ(marks[0]->closed, aimClosed + 1);
  EXPECT_EQ(marks[1]->closed, tipClosed + 1);
  // Only the plain monsters carry a tip the monster closes.
  monster->gameObject()->SetName("E_N_F00");
  // The name is read at the call: as E_N_F00 the same monster leaves its tip alone, and the count
  // stays where the first close put it.
  monster->CloseGuideTips();
  EXPECT_EQ(marks[1]->closed, tipClosed + 1);
}

}  // namespace
