#include "core/NotConnected.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

TEST(NotConnectedTest, AStandInAnswersItsNeutralValueAndIsCountedOnceLoggedOnce) {
  ResetNotConnectedAnswers();
  engine::LogCapture capture(true);

  EXPECT_FALSE(NotConnected("RunNeighbours", "CheckHaveNewEvent", Awaited::LiveEvents, false));
  EXPECT_EQ(NotConnected("RunNeighbours", "CheckHaveNewEvent", Awaited::LiveEvents, 7), 7);
  NotConnected("HomeNeighbours", "SetQiangzhiGuide", Awaited::GuideOverlay);

  const auto answers = NotConnectedAnswers();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].seam, "RunNeighbours");
  EXPECT_EQ(answers[0].method, "CheckHaveNewEvent");
  EXPECT_EQ(answers[0].waitsFor, Awaited::LiveEvents);
  EXPECT_EQ(answers[0].calls, 2u);
  EXPECT_EQ(answers[1].waitsFor, Awaited::GuideOverlay);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info,
                               "not connected: RunNeighbours::CheckHaveNewEvent answers as a game without live events"));
  std::size_t lines = 0;
  for (const auto& line : capture.lines()) lines += line.text.starts_with("not connected:") ? 1 : 0;
  EXPECT_EQ(lines, 2u);
  ResetNotConnectedAnswers();
}

TEST(NotConnectedTest, EverySubsystemStillToComeHasAName) {
  for (const Awaited subsystem : AllAwaited()) EXPECT_FALSE(AwaitedName(subsystem).empty());
}
