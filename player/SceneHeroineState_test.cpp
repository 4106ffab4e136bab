/*
 * Checks the answers with an empty scene and then with one heroine whose flags and run data are
 * set by hand, including a swap of the fever counter.
 */
#include "player/SceneHeroineState.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"

namespace {

class SceneHeroineStateTest : public engine::EngineTest {
 protected:
  SceneHeroineState state;
};

TEST_F(SceneHeroineStateTest, WithoutAHeroineThereIsNoRun) {
  EXPECT_FALSE(state.SceneRun());
  EXPECT_FALSE(state.DifficultLevel());
  EXPECT_EQ(state.CurSmallLevelModeNumb(), 0);
}

TEST_F(SceneHeroineStateTest, TheSceneHeroineAndHerRunDataAreHandedOver) {
  Player* heroine = engine::GameObject::Create("Player")->AddComponent<Player>();
  heroine->isPause = true;
  heroine->isFever = true;
  // The run data is written straight through the heroine's pointers, which are already filled in
  // once the component is added.
  heroine->ingamedatamanager->temporarySavePointDataManager->difficultLevel = 6;
  heroine->ingamedatamanager->CurSmallLevelModeNumb = 2;
  heroine->ingamedatamanager->blood = 1;

  const std::optional<AudioRun> run = state.SceneRun();
  ASSERT_TRUE(run);
  EXPECT_TRUE(run->isPause && run->isFever);
  // The two flags left unset must stay false, which would expose a mix-up between the four copied
  // flags.
  EXPECT_FALSE(run->isInResult || run->isStarted);
  EXPECT_EQ(run->blood, 1) << "the music and heartbeat follow the run state's blood";
  EXPECT_EQ(run->feverCount, 0) << "no fever counter yet: the least form";
  // The counter is static and outlives this test, so the earlier one is kept and put back below.
  const auto before = SceneHeroineState::UseFeverTimes([] { return 7; });
  EXPECT_EQ(state.SceneRun()->feverCount, 7) << "the fever music follows the counter handed over";
  SceneHeroineState::UseFeverTimes(before);
  EXPECT_EQ(state.DifficultLevel(), 6);
  EXPECT_EQ(state.CurSmallLevelModeNumb(), 2);
}

}  // namespace
