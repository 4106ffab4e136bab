/*
 * Checks that a fever's loot and score reach the run through the settlement dialog, and the score
 * only once. The fixture builds the small object tree that the dialog looks up, and AFever writes
 * the figures of a finished fever straight into the run state without playing one. The tests then
 * show, fly or hide the dialog and compare the round score, the tallies and its visibility.
 */
#include "pickups/fever/VwDialogs4FeverSettleMent.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class FeverSettlementTest : public engine::EngineTest {
 protected:
  FeverSettlementTest() {
    heroine = arena.Run(20.0f);
    run = heroine->ingamedatamanager.Get();
    tallies = run->temporarySavePointDataManager.Get();
    engine::GameObject* object = engine::GameObject::Create("FeverSettleMent");
    object->SetActive(false);
    // Names and nesting have to match the paths Call4Init looks up, "Fenshu" and "Fenshu/Lable",
    // spelling included.
    engine::GameObject* wrap = engine::GameObject::Create("Fenshu");
    wrap->transform()->SetParent(object->transform(), false);
    engine::GameObject* label = engine::GameObject::Create("Lable");
    label->transform()->SetParent(wrap->transform(), false);
    label->AddComponent<engine::Label>();
    dialog = object->AddComponent<VwDialogs4FeverSettleMent>();
    Step();
  }
  // AFever: a fever that earned `score` at multiplier 2 and picked up the given loot.
  void AFever(int score, int coins, int eventCoins) {
    run->SetcurrentScore(100);
    run->RefreshScoreBeforeEnterFever();
    run->currentFeverScore = score;
    run->SetFeverScoreMultiplier(2);
    tallies->currentFeverTrophyData.coinCount = coins;
    tallies->currentFeverTrophyData.YuRenCount = eventCoins;
  }
  void Fly() {
    NotificationCenter::Post(heroine, ZorVNotificationConstant::ZORV_START_FEVER_SETTLE_MENT);
    // Frames for the fly to reach its end, where the callback adds the score and hides the dialog.
    Step(45);
  }

  engine::testing::HeroineArena arena;
  Player* heroine = nullptr;
  InGameDataManager* run = nullptr;
  TemporarySavePointDataManager* tallies = nullptr;
  VwDialogs4FeverSettleMent* dialog = nullptr;
};

TEST_F(FeverSettlementTest, TheScoreFliesInOnceAndBothKindsOfCoinReachTheTallies) {
  // The counts are compared as differences, so the test does not depend on what the arena's run
  // starts with.
  const int coinsBefore = tallies->finalTrophyData.coinCount;
  const int eventBefore = tallies->finalTrophyData.YuRenCount;
  AFever(30, 12, 5);
  dialog->DoShow();
  EXPECT_EQ(dialog->labScore->text(), "30");
  EXPECT_EQ(tallies->finalTrophyData.coinCount - coinsBefore, 12);
  EXPECT_EQ(tallies->finalTrophyData.YuRenCount - eventBefore, 5);

  Fly();
  // The round score of 100 plus a fever score of 30 at multiplier 2.
  EXPECT_EQ(run->GetCurrentRoundScore(), 100 + 60);
  EXPECT_FALSE(dialog->isVisibled()) << "hidden once the score has flown in";
  // Neither a start notification to the hidden dialog nor a second showing of the same fever may
  // move the score from 160.
  NotificationCenter::Post(heroine, ZorVNotificationConstant::ZORV_START_FEVER_SETTLE_MENT);
  dialog->DoShow();
  Fly();
  EXPECT_EQ(run->GetCurrentRoundScore(), 100 + 60) << "a fever's score is added once";
}

TEST_F(FeverSettlementTest, HiddenBeforeTheFlyTheScoreIsStillAddedAndAZeroScoreHidesAtOnce) {
  AFever(30, 0, 0);
  dialog->DoShow();
  tallies->GoToResultPage();
  // No fly was started, so the 60 points have to be added without its callback.
  dialog->DoHide();
  EXPECT_EQ(run->GetCurrentRoundScore(), 100 + 60);

  AFever(0, 3, 0);
  // Call4Show hides the dialog itself at a score of 0; the 3 coins do not keep it open.
  dialog->DoShow();
  EXPECT_FALSE(dialog->isVisibled());
}

}  // namespace
