/*
 * Drives the run state through hits, blood, energy, checkpoints, combo and score, with a heroine
 * from a test scene. The tests set fields directly, call a method, let frames of a sixtieth of a
 * second pass where a timer matters, and then read the state and the number of notices posted. The
 * hit rules and the kill scores run from tables. Services come from one shared factory, so tests
 * that change them or their data set them back or destroy the factory at the end.
 */
#include "run/InGameDataManager.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/ExPub4Cfg.h"
#include "run/LevelManagerImpl.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

namespace {

using Names = ZorVNotificationConstant;

class RunStateTest : public engine::EngineTest {
 protected:
  RunStateTest() : heroine(scene.MakeHeroine()), run(heroine->ingamedatamanager) {
    heroine->isControl = true;
    for (std::string_view name : {Names::ZORV_BLOOD_showlastblood_PT, Names::UI_SHOW_HURT_COVER, Names::ZORV_END_COMBO_UI,
                                  Names::ZORV_REFRESH_SOORE_MULTIPLE, Names::ZORV_BLOOD_Refresh}) {
      NotificationCenter::DefaultCenter()->AddObserver(name, [this, key = std::string(name)] { ++posts[key]; });
    }
    NotificationCenter::DefaultCenter()->AddObserver(Names::ZORV_ADD_SOORE, [this](const std::any&) {});
  }

  // A name never posted reads as 0, because the map creates the entry on demand. Counts run from
  // the fixture's construction, so a test whose setup posts too must take the difference.
  int Posted(std::string_view name) { return posts[std::string(name)]; }
  // Sets the fever manager's flag. The score code reads heroine->isFever instead, which the fever
  // score test sets by hand.
  void SetFever(bool on) { heroine->feverModeManager->isInFever = on; }
  // Kill: a kill worth `score`, as the notice reports it (gain, total, factor).
  struct Notice {
    // -1 stays in place if no notice arrives, and no tested kill gives it, so a missing notice
    // cannot pass for a real one.
    int gain = -1, total = -1, factor = -1;
  };
  // Makes a receiver for just this kill and destroys it before returning, because it points at the
  // local notice.
  Notice Kill(float score, bool perfect = false) {
    Notice notice;
    Receiver* receiver = engine::GameObject::Create("hud")->AddComponent<Receiver>();
    receiver->out = &notice;
    NotificationCenter::DefaultCenter()->AddObserver(receiver, Names::ZORV_ADD_SOORE);
    run->AddScoreByKillMonster(score, {}, perfect, 0);
    engine::GameObject::DestroyImmediate(receiver->gameObject());
    return notice;
  }

  class Receiver : public engine::ComponentOf<Receiver> {
   public:
    static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(Receiver, ZorvAddScore)); }
    void ZorvAddScore(Notification* n) {
      out->gain = *n->Find<int>(ExPub4Cfg::CURRENT_GAIN_SCORE_KEY);
      out->total = *n->Find<int>(ExPub4Cfg::CURRENT_TOTAL_SCORE_KEY);
      out->factor = *n->Find<int>(ExPub4Cfg::CURRENT_PERFECT_COMBO_KEY);
    }
    Notice* out = nullptr;
  };

  engine::testing::MoverScene scene;
  Player* heroine;
  InGameDataManager* run;
  std::map<std::string, int> posts;
};

// ---- hits ----------------------------------------------------------------------------------

struct HitCase {
  const char* name;
  int difficulty;
  int shield;
  int blood;
  // ignore: 0 none, 1 fever, 2 result page, 3 invincible, 4 impact charging
  int ignore;
  // Expected values: a blow costs 1 at difficulty 14 and 2 at 15, taken from the shield when there
  // is one and else from the blood. At 15, 3 blood leaves 1, and that last point posts the notice.
  int bloodAfter;
  int shieldAfter;
  bool lastBloodNotice;
};

class HitRuleTest : public RunStateTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitRuleTest, MonsterBlowFollowsTheHitRules) {
  const HitCase& c = GetParam();
  run->temporarySavePointDataManager->difficultLevel = c.difficulty;
  run->SpeciShield = c.shield;
  run->blood = c.blood;
  if (c.ignore == 1) SetFever(true);
  if (c.ignore == 2) heroine->isInResult = true;
  if (c.ignore == 3) heroine->InvincibleStart(5.0f, false);
  if (c.ignore == 4) heroine->impactReady = true;

  run->subBlood(true, -1);
  EXPECT_EQ(run->blood, c.bloodAfter);
  EXPECT_EQ(run->SpeciShield, c.shieldAfter);
  EXPECT_EQ(Posted(Names::ZORV_BLOOD_showlastblood_PT), c.lastBloodNotice ? 1 : 0);
  // Both marks of a hit, the cover and the invulnerability, also appear when the shield takes the
  // whole blow; only an ignored blow leaves them out.
  EXPECT_EQ(Posted(Names::UI_SHOW_HURT_COVER), c.ignore == 0 ? 1 : 0);
  EXPECT_EQ(heroine->iswudiforMonster(), c.ignore == 0) << "a survived hit gives monster invulnerability";
  EXPECT_TRUE(heroine->alive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitRuleTest,
    ::testing::Values(HitCase{"difficulty14", 14, 0, 3, 0, 2, 0, false}, HitCase{"difficulty15", 15, 0, 3, 0, 1, 0, true},
                      HitCase{"shieldFirst", 14, 2, 3, 0, 3, 1, false}, HitCase{"shieldBreaks", 15, 2, 3, 0, 3, 0, false},
                      HitCase{"fever", 15, 0, 3, 1, 3, 0, false}, HitCase{"resultPage", 15, 0, 3, 2, 3, 0, false},
                      HitCase{"invincible", 15, 0, 3, 3, 3, 0, false}, HitCase{"impact", 15, 0, 3, 4, 3, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunStateTest, HitsWithinATenthOfASecondCountOnceAndEachRestartsTheInvulnerability) {
  run->subBlood(true, -1);
  Step(3);  // 0.05 s
  run->subBlood(true, -1);
  EXPECT_EQ(run->blood, 2);
  Step(9);  // 0.2 s after the first
  // Twelve frames after the first hit the tenth of a second is over, so this one costs blood
  // although she is still invulnerable to monsters.
  run->subBlood(true, -1);
  EXPECT_EQ(run->blood, 1);
  Step(54);  // 0.9 s after the second hit: still covered by the restarted second
  // This is 66 frames, 1.1 s, after the first hit, whose own second would be over, so it is the
  // restart at frame 12 that still covers her.
  EXPECT_TRUE(heroine->iswudiforMonster());
  Step(12);
  EXPECT_FALSE(heroine->iswudiforMonster());
}

// The current character's hurt-shield chance, read from the role service when her second of
// invulnerability ends: 100 gives the 3 s shield on nearly every draw, 0 never.
TEST_F(RunStateTest, AHurtCharacterWithTheShieldChanceGetsTheShieldWhenHerInvulnerabilityEnds) {
  // 53 and 59 give one less than the percentage while 0 and 100 give themselves, so a plain copy
  // of the percentage would fail here.
  for (const auto& [percent, threshold] : {std::pair{0, 0}, std::pair{53, 52}, std::pair{59, 58}, std::pair{100, 100}}) {
    EXPECT_EQ(InGameDataManager::HurtShieldThreshold(percent), threshold) << percent;
  }
  RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  const ToolManager* tools = ToolManager::sharedToolManager();
  for (const auto& [percent, shielded] : {std::pair{0, false}, std::pair{100, true}}) {
    role->InjuredGetShield = percent;
    run->blood = run->maxBlood;
    run->subBlood(true, -1);
    // 55 frames are about 0.92 s and the 10 more make 1.08 s, so the two checks lie on either side
    // of the end of the second.
    Step(55);
    EXPECT_FALSE(tools->inShield) << "not before the second is over";
    Step(10);
    EXPECT_EQ(tools->inShield, shielded) << percent;
    ToolManager::sharedToolManager()->KillAllTool();
    Step(2);
  }
  role->InjuredGetShield = 0;
}

TEST_F(RunStateTest, LastBloodKillsAndKeepsTheBloodFromBeforeTheLastOutrightKill) {
  run->blood = 1;
  run->subBlood(true, -1);
  EXPECT_EQ(run->blood, 0);
  EXPECT_TRUE(heroine->crashDie);
  EXPECT_EQ(run->BefroeDieBlood(), 3) << "only an outright kill stores it";
  // She had 1 point before the blow, yet the refill goes to the remembered 3 and not to that 1.
  run->addBlood(true, 99);
  EXPECT_EQ(run->blood, 3);
}

// A shield of 2 is used up whole by one kill, while her blood stays at 3. With the argument true
// the kill goes past the shield, stores the 2 she had and takes all her blood.
TEST_F(RunStateTest, OutrightKillIsTakenByTheShieldUnlessTheTimeIsUp) {
  run->SpeciShield = 2;
  run->SubBloodToDeath(false);
  EXPECT_EQ(run->SpeciShield, 0);
  EXPECT_EQ(run->blood, 3);
  EXPECT_TRUE(heroine->alive);

  run->SpeciShield = 2;
  run->blood = 2;
  run->SubBloodToDeath(true);
  EXPECT_EQ(run->blood, 0);
  EXPECT_TRUE(heroine->crashDie);
  EXPECT_EQ(run->BefroeDieBlood(), 2);
  run->addBlood(true, 99);
  EXPECT_EQ(run->blood, 2) << "a revive that keeps her blood gives back the 2";
}

TEST_F(RunStateTest, AnEventTimeUpDuringAFeverEndsTheRunWhenTheFeverIsOver) {
  run->StartGame();
  SetFever(true);
  // Blood drops to 0 at once but the death waits for the end of the fever, and the first frame
  // after it carries it out. The next test makes the same call with false, and there she lives on.
  run->SubBloodToDeath(true);
  Step(5);
  EXPECT_EQ(run->blood, 0);
  EXPECT_TRUE(heroine->alive) << "the fever holds her death off";
  EXPECT_TRUE(run->getIsAlive()) << "and the run state does not mark her dead meanwhile";
  SetFever(false);
  Step();
  EXPECT_FALSE(heroine->alive);
  EXPECT_TRUE(heroine->crashDie);
  EXPECT_FALSE(run->getIsAlive());
}

TEST_F(RunStateTest, AHugeBlowDuringAFeverLeavesHerToTheFeverLandingsRefill) {
  run->StartGame();
  SetFever(true);
  run->SubBloodToDeath(false);
  EXPECT_EQ(run->blood, 0);
  EXPECT_EQ(run->BefroeDieBlood(), 3);
  SetFever(false);
  Step(5);
  EXPECT_TRUE(heroine->alive) << "the blow came while the fever kept her";
  EXPECT_FALSE(heroine->crashDie);
  EXPECT_TRUE(run->getIsAlive()) << "the run goes on, so she is not marked dead";
  // The refill is cut to the maximum of 3. Five frames pass at 0 blood before it, which shows that
  // zero blood alone does not end the run here.
  run->addBlood(false, 99);  // the landing after the fever
  EXPECT_EQ(run->blood, 3);
  Step(5);
  EXPECT_TRUE(heroine->alive);
}

TEST_F(RunStateTest, HealingStopsAtTheMaximumAndASinglePointAtFullBloodDoesNothing) {
  run->addBlood(false, 1);
  // 70 frames are 1.17 s, long enough for a refresh delayed by a second to have shown up.
  Step(70);
  EXPECT_EQ(Posted(Names::ZORV_BLOOD_Refresh), 0) << "not even the refresh a second later";
  run->blood = 2;
  run->addBlood(false, 2);
  EXPECT_EQ(run->blood, 3);
  // Raising the maximum to 4 also fills the new point: blood goes from 3 to 4.
  run->AddMaxBlood(1);
  EXPECT_EQ(run->blood, 4);
}

TEST_F(RunStateTest, EnergySnapsFullWithinOnePointAndNeverGoesNegativeOrGrowsInFever) {
  run->Energy = 134.2f;
  run->addEnergy(false);
  EXPECT_EQ(run->Energy, 135.0f);
  run->Energy = 10.0f;
  run->addBigEnergy(false, -20);
  EXPECT_EQ(run->Energy, 0.0f);
  // From here the values build on each other: 0 plus 2 for the perfect kill, then plus 2 for a
  // plain kill under double energy, makes 4.
  run->addEnergyByKillMonster(true);
  EXPECT_EQ(run->Energy, 2.0f) << "a perfect kill is worth twice";
  ToolManager::sharedToolManager()->inDoubleEnergy = true;
  run->addEnergyByKillMonster(false);
  ToolManager::sharedToolManager()->inDoubleEnergy = false;
  EXPECT_EQ(run->Energy, 4.0f) << "double energy doubles a kill's energy";
  run->Energy = 2.0f;
  SetFever(true);
  run->addEnergy(true);
  run->addEnergyByKillMonster(false);
  EXPECT_EQ(run->Energy, 2.0f);
}

// The index is the start group plus the checkpoints counted, less one: after two, start 3 gives 4
// and start 1 gives 2. Start 0 counts as 1.
TEST_F(RunStateTest, CheckpointIndexCountsOnFromTheStartGroup) {
  auto* levels = static_cast<LevelManagerImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager());
  run->SetCurrentCheckPointIndex();
  run->SetCurrentCheckPointIndex();
  for (auto [group, expected] : {std::pair{3, 4}, std::pair{1, 2}, std::pair{0, 2}}) {
    levels->startGroupIndex = group;
    EXPECT_EQ(run->GetCurrentCheckPointIndex(), expected) << group;
  }
  levels->startGroupIndex = 1;
}

// ---- combo ---------------------------------------------------------------------------------

TEST_F(RunStateTest, ChainGrowsTheComboMultiplierUpToOne) {
  // The first kill opens the chain at 0, so the bonus lags one kill behind; at a chain of 50 it
  // reaches 1.0 and 51 leaves it there.
  const float expected[] = {0.0f, 0.02f, 0.04f};
  for (int kill = 0; kill < 3; ++kill) {
    run->TriggerCombo();
    EXPECT_EQ(run->comboAmount, kill);
    EXPECT_FLOAT_EQ(run->comboScoreMultiple, expected[kill]);
  }
  while (run->comboAmount < 50) run->TriggerCombo();
  EXPECT_FLOAT_EQ(run->comboScoreMultiple, 1.0f);
  run->TriggerCombo();
  EXPECT_FLOAT_EQ(run->comboScoreMultiple, 1.0f);
}

TEST_F(RunStateTest, ChainEndsOneAndAHalfSecondsAfterTheLastKill) {
  run->TriggerCombo();
  run->TriggerCombo();
  Step(60);
  run->TriggerCombo();  // the timer starts again
  // The last kill restarts the 1.5 s: 85 frames are 1.42 s and 91 are 1.52 s. Without the restart
  // the chain would have ended about 30 frames after that kill.
  Step(85);
  EXPECT_EQ(run->comboAmount, 2);
  Step(6);
  EXPECT_EQ(run->comboAmount, 0);
  EXPECT_EQ(Posted(Names::ZORV_END_COMBO_UI), 1);
  EXPECT_EQ(run->GetCurrentRoundTopCombo(), 2);
  EXPECT_EQ(run->GetCurrentRoundTopCombo(), 0) << "read and cleared";
}

TEST_F(RunStateTest, HeldOrLockedChainSurvivesAndEndsOnTheFirstFrameAfterRelease) {
  for (bool lock : {false, true}) {
    run->TriggerCombo();
    run->TriggerCombo();
    if (lock) {
      run->SetIsLockMonster();
    } else {
      run->SetComboCanNotEnd();
    }
    Step(150);
    EXPECT_EQ(run->comboAmount, 1);
    // After 2.5 s the timer stands at its end value, held there instead of running on, which is
    // why a single frame after the release ends the chain.
    EXPECT_FLOAT_EQ(run->comboDurationTiming, 1.5f);
    if (lock) {
      run->SetIsUnLockMonster();
    } else {
      run->SetComboCanEnd();
    }
    Step();
    EXPECT_EQ(run->comboAmount, 0) << lock;
  }
}

TEST_F(RunStateTest, SpecialDurationGivesFiveSecondsThatKillsDoNotReset) {
  run->TriggerCombo();
  run->SetSpecialComboDurationTiming(5.0f);
  EXPECT_FLOAT_EQ(run->comboDurationTiming, -3.5f);
  run->TriggerCombo();
  // 290 frames are 4.83 s and 302 are 5.03 s, so the kill did not shorten the extra time to 1.5 s.
  Step(290);
  EXPECT_EQ(run->comboAmount, 1);
  Step(12);
  EXPECT_EQ(run->comboAmount, 0);
}

TEST_F(RunStateTest, EndComboWithNoChainPostsNothing) {
  run->ResetCurrentScore();
  // Taken after the reset, which posts a multiple of its own.
  const int multiples = Posted(Names::ZORV_REFRESH_SOORE_MULTIPLE);
  run->EndCombo();
  EXPECT_EQ(Posted(Names::ZORV_REFRESH_SOORE_MULTIPLE), multiples);
  EXPECT_EQ(Posted(Names::ZORV_END_COMBO_UI), 0);
}

TEST_F(RunStateTest, HitEndsTheCombo) {
  run->TriggerCombo();
  run->TriggerCombo();
  run->subBlood(true, -1);
  EXPECT_EQ(run->comboAmount, 0);
  EXPECT_EQ(run->GetCurrentRoundTotalCombo(), 1);
}

// ---- scores --------------------------------------------------------------------------------

struct KillCase {
  const char* name;
  float basic;
  // The chain length wanted when the scored kill comes; the test triggers the combo one time more,
  // as the first counts 0.
  int combo;
  float score;
  bool perfect;
  bool s004;
  bool introductionDone;
  int gain;
  int factor;
};

class KillScoreTest : public RunStateTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillScoreTest, GainIsRoundedHalfToEvenAndDoubledForAPerfectKill) {
  const KillCase& c = GetParam();
  // The function service opens "s004" when it is set up; a game where it is closed has one
  // that was not set up.
  std::optional<ZorvServiceCreators> composed;
  if (!c.s004) {
    // Passing nothing hands back the current creators; a copy with no load step then replaces
    // them, and the originals are kept for the end of the test.
    composed = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    ZorvServiceCreators notSetUp = *composed;
    notSetUp.functionOpenService.load = nullptr;
    ZorvServiceFactory::SetServiceCreators(notSetUp);
    ZorvServiceFactory::DestoryServiceFactory();
    // The open flags live in the save store: forget the one the composed service stored.
    Quillon::PlayerPrefs::SetInt(std::string(GMKeys::KF_O_()) + "s004", 0, false);
  }
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  if (c.introductionDone) {
    factory->GetNewbieGuideService()->BanGuideOccurrence(0);
    factory->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  }
  EXPECT_EQ(factory->GetFunctionOpenService()->GetFunctionIsOpen("s004"), c.s004);
  run->basicScoreMultiple = c.basic;
  for (int i = 0; i <= c.combo; ++i) run->TriggerCombo();
  const Notice notice = Kill(c.score, c.perfect);
  EXPECT_EQ(notice.gain, c.gain);
  EXPECT_EQ(notice.factor, c.factor);
  EXPECT_EQ(run->GetCurrentRoundTotalPerfect(), c.perfect || !c.introductionDone ? 1 : 0);
  EXPECT_EQ(run->GetCurrentRoundScore(), 0) << "outside a fever the score view adds the gain";
  // The factory built from the changed creators goes first, then the kept ones return. The checks
  // above are non-fatal, so this cleanup runs even after a failed one.
  ZorvServiceFactory::DestoryServiceFactory();
  if (composed) ZorvServiceFactory::SetServiceCreators(composed);
}

// A chain of 2 gives 1.04, so 100 becomes 104. 1.25 times 10 is 12.5 and rounds to the even 12,
// while 3.5 rounds to 4. The factor is reported beside the gain and does not change it.
INSTANTIATE_TEST_SUITE_P(
    Cases, KillScoreTest,
    ::testing::Values(KillCase{"plain", 1.0f, 2, 100.0f, false, true, true, 104, 1},
                      KillCase{"perfectWithS004", 1.0f, 2, 100.0f, true, true, true, 104, 2},
                      KillCase{"perfectWithoutS004", 1.0f, 2, 100.0f, true, false, true, 104, 1},
                      KillCase{"halfGoesDown", 1.25f, 0, 10.0f, false, false, true, 12, 1},
                      KillCase{"halfGoesUp", 1.0f, 0, 3.5f, false, false, true, 4, 1},
                      KillCase{"beforeTheIntroductionEveryKillIsPerfect", 1.0f, 0, 100.0f, false, true, false, 100, 2},
                      KillCase{"zeroScore", 1.0f, 0, 0.0f, true, true, true, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunStateTest, FeverKillsCollectIntoTheFeverScoreAndAreBankedAtSettlement) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus("s004");
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  run->SetcurrentScore(40);
  run->RefreshScoreBeforeEnterFever();
  heroine->isFever = true;
  EXPECT_EQ(Kill(100.0f).total, 0);
  EXPECT_EQ(Kill(50.0f).total, 200) << "the notice reports the fever score before the gain";
  // Fever makes each kill perfect and s004 doubles it: 100 gives 200 and 50 gives 100, in all 300,
  // which is then banked on top of the 40.
  EXPECT_EQ(run->GetCurrentFeverScore(), 300);
  heroine->isFever = false;
  run->RefreshScoreAfterFever();
  EXPECT_EQ(run->GetCurrentRoundScore(), 340);
  run->RefreshScoreAfterFever();
  EXPECT_EQ(run->GetCurrentRoundScore(), 340) << "banked once a fever";

  run->RefreshScoreBeforeEnterFever();
  // Has to follow the fever's start, which sets the multiplier back to 1. The kill then gives 10 x
  // 2 = 20 and banking it 20 x 3 = 60.
  run->SetFeverScoreMultiplier(3);
  heroine->isFever = true;
  Kill(10.0f);
  heroine->isFever = false;
  // The next fever starts before this one's settlement has added its score: added at that start.
  run->RefreshScoreBeforeEnterFever();
  EXPECT_EQ(run->GetCurrentRoundScore(), 340 + 60);
  EXPECT_EQ(run->GetCurrentFeverScore(), 0);
  run->RefreshScoreAfterFever();
  EXPECT_EQ(run->GetCurrentRoundScore(), 340 + 60);
  ZorvServiceFactory::DestoryServiceFactory();
}

TEST_F(RunStateTest, BasicMultiplierNeverDropsBelowZeroAndStartsFromTheStatistics) {
  run->basicScoreMultiple = 0.5f;
  run->AddBasicScoreMultiple(-1.0f);
  EXPECT_EQ(run->basicScoreMultiple, 0.0f);
  run->AddBasicScoreMultiple(1.0f);
  EXPECT_EQ(run->basicScoreMultiple, 1.0f);
  run->basicScoreMultiple = -0.5f;
  run->AddMultiple(2.0f);
  EXPECT_EQ(run->basicScoreMultiple, -0.5f) << "a multiplier already below zero ignores changes";

  // A negative score is stored as 0.
  run->SetcurrentScore(-5);
  EXPECT_EQ(run->GetCurrentRoundScore(), 0);
  // The start of a game computes the multiple anew from the statistics, which also replaces the
  // -0.5 left above.
  run->StartGame();
  const float statistics =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetScoreMultiplierWithGameStart();
  EXPECT_FLOAT_EQ(run->basicScoreMultiple, statistics + 1.0f);
  EXPECT_EQ(run->GetNowEnergyTransformToScoreCount(), static_cast<int>((statistics + 1.0f) * 100.0f));
}

}  // namespace
