/*
 * Checks how swipes made during a fever attack are stored and replayed, and how the attack changes
 * the game's time scale. The tests run a heroine in an arena: SetTimeScaleToFast starts an attack,
 * UserInput sends swipes, stepped frames let the timers run, and the queue's state is read back.
 * The last two tests leave the queue aside and watch the global time scale.
 */
#include "pickups/fever/FeverStorageInput.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "pickups/FeverModeManager.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class FeverInputTest : public engine::EngineTest {
 protected:
  FeverInputTest() {
    heroine = arena.Run(20.0f);
    queue = heroine->feverModeManager->feverStorageInput.Get();
    scale = heroine->feverModeManager->feverTimeScaleManager.Get();
    // Set by hand, without entering a fever: the queue stores nothing while this is false, as
    // OutsideFeverNothingIsStoredOrDropped shows.
    heroine->isFever = true;
    Step();
  }
  // The time scale is global, so a value such as 0 or 1.2 left by one test would change the timing
  // of the next.
  ~FeverInputTest() override { engine::Time::SetTimeScale(1.0f); }
  // Counts frames at 60 a second, rounded to the nearest: 0.15 gives 9. Under a time scale other
  // than 1 the game clock covers more or less than the seconds named.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::testing::HeroineArena arena;
  Player* heroine = nullptr;
  FeverStorageInput* queue = nullptr;
  FeverTimeScaleManager* scale = nullptr;
};

TEST_F(FeverInputTest, ASwipeEarlyInAnAttackIsLostLaterOnesAreStoredAndOneIsReplayedAfterTheEffect) {
  for (const bool first : {true, false}) {
    queue->ResetData();
    queue->doFirstOperate = first;
    heroine->userInput = -1;
    scale->SetTimeScaleToFast(AttackType::LEFTRIGHTATTACK);
    EXPECT_FALSE(queue->GetCanStorage());
    EXPECT_FALSE(queue->GetCanDoOperate()) << "the first 0.1 s drops swipes";
    heroine->UserInput(2);
    Seconds(0.15f);
    ASSERT_TRUE(queue->GetCanStorage());
    heroine->UserInput(0);
    heroine->UserInput(1);
    EXPECT_EQ(queue->operateStorageList, (std::vector<int>{0, 1})) << "the early swipe was not kept";

    queue->EndStorageOperate();
    // 3 frames here and 6 more below fall on either side of the 0.1 s limit.
    Seconds(0.05f);
    EXPECT_EQ(queue->operateStorageList.size(), 2u) << "performed only 0.1 s after the effect";
    Seconds(0.1f);
    EXPECT_TRUE(queue->operateStorageList.empty());
    EXPECT_FALSE(queue->GetCanStorage());
    EXPECT_TRUE(queue->GetCanDoOperate());
    EXPECT_EQ(heroine->userInputLeftRigth, first ? 0 : 1) << "the first or the last stored swipe";
  }
}

TEST_F(FeverInputTest, AnAreaAttackReplaysAfterHalfASecondOrAtOnceWhenItHitNothing) {
  scale->SetTimeScaleToFast(AttackType::AOE);
  Seconds(0.15f);
  heroine->UserInput(1);
  queue->EndAoeStorage();
  // 0.4 s and then 0.55 s in total stand on either side of the half second.
  Seconds(0.4f);
  EXPECT_EQ(queue->operateStorageList.size(), 1u);
  Seconds(0.15f);
  EXPECT_TRUE(queue->operateStorageList.empty());

  scale->SetTimeScaleToFast(AttackType::AOE);
  queue->EndAoeStorageImmediately();
  EXPECT_TRUE(queue->GetCanDoOperate());
  // Long enough to pass the 0.1 s opening; checked sooner, the queue would look closed even with
  // the opening still pending.
  Seconds(0.2f);
  EXPECT_FALSE(queue->GetCanStorage()) << "the pending opening was cancelled";
}

TEST_F(FeverInputTest, OutsideFeverNothingIsStoredOrDropped) {
  heroine->isFever = false;
  queue->StartStorageOperate();
  Seconds(0.2f);
  EXPECT_FALSE(queue->GetCanStorage());
  EXPECT_TRUE(queue->GetCanDoOperate());
}

TEST_F(FeverInputTest, AFeverAttackRunsFastUntilTheHitSlowForAMomentThenNormal) {
  scale->SetTimeScaleToFast(AttackType::TREAD_ATTACK);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.2f);
  scale->SetTimeScaleToSlow();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
  Step(10);  // 0.167 s of frames, 0.13 s of game time at 0.8
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
  Step(10);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(scale->nowAttackType, AttackType::NONE);

  scale->SetTimeScaleToSlow();  // no attack in progress
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

  scale->SetTimeScaleToFast(AttackType::LEFT_ATTACK);  // a kind fever does not slow
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FeverInputTest, APausedGameKeepsItsTimeScaleAndSaysSo) {
  engine::Time::SetTimeScale(0.0f);
  scale->SetTimeScaleToFast(AttackType::LEFTRIGHTATTACK);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "paused"));
}

}  // namespace
