/*
 * Plays one recorded input file through the run twice and expects equal summaries, then checks
 * that a file that does not exist gives no summary. Each test gets a save folder of its own from
 * the fixture.
 */
#include "run/RecordedRun.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace {

// The run reads and writes the save store; a folder of its own keeps parallel tests apart.
class RecordedRunTest : public engine::EngineTest {
 protected:
  // Members are built before this body and destroyed after the destructor's, so the folder exists
  // both when its path is set here and when Reset runs.
  RecordedRunTest() { engine::Application::SetPersistentDataPath(folder.Path().string()); }
  ~RecordedRunTest() override { engine::Application::Reset(); }

  engine::testing::TempFolder folder;
};

TEST_F(RecordedRunTest, TheRecordedInputPlaysTheSameRunTwiceAndStrikesMonsters) {
  const auto file = engine::Resources::root() / "input/FirstLevel.input";
  const std::optional<RecordedRunSummary> first = RecordedRun::Play(file);
  engine::World::Reset();
  const std::optional<RecordedRunSummary> second = RecordedRun::Play(file);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, *second);
  EXPECT_GT(first->laneChanges, 0);
  EXPECT_GT(first->jumps, 0);
  EXPECT_GT(first->rolls, 0);
  EXPECT_GT(first->kills, 0);
  // Integer division: 5 kills ask for at least 2 strikes.
  EXPECT_GE(first->strikes, first->kills / 2);
  EXPECT_GT(first->score, 0);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(RecordedRunTest, AMissingRecordingIsRefused) {
  EXPECT_FALSE(RecordedRun::Play(engine::Resources::root() / "input/NoSuchRun.input"));
}

}  // namespace
