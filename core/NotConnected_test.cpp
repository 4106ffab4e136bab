#include "core/NotConnected.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

// Every subsystem has landed, so the list is empty; the helper is still there for the next one,
// and these probes stand for two subsystems it does not name.
constexpr Awaited kProbe = static_cast<Awaited>(0);
constexpr Awaited kOtherProbe = static_cast<Awaited>(1);

TEST(NotConnectedTest, AStandInAnswersItsNeutralValueAndIsCountedOnceLoggedOnce) {
  ResetNotConnectedAnswers();
  engine::LogCapture capture(true);

  EXPECT_FALSE(NotConnected("RunNeighbours", "CheckHaveNewEvent", kProbe, false));
  EXPECT_EQ(NotConnected("RunNeighbours", "CheckHaveNewEvent", kProbe, 7), 7);
  NotConnected("HomeNeighbours", "SetQiangzhiGuide", kOtherProbe);

  const auto answers = NotConnectedAnswers();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].seam, "RunNeighbours");
  EXPECT_EQ(answers[0].method, "CheckHaveNewEvent");
  EXPECT_EQ(answers[0].waitsFor, kProbe);
  EXPECT_EQ(answers[0].calls, 2u);
  EXPECT_EQ(answers[1].waitsFor, kOtherProbe);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info,
                               "not connected: RunNeighbours::CheckHaveNewEvent answers as a game without an unknown subsystem"));
  std::size_t lines = 0;
  for (const auto& line : capture.lines()) lines += line.text.starts_with("not connected:") ? 1 : 0;
  EXPECT_EQ(lines, 2u);
  ResetNotConnectedAnswers();
}

TEST(NotConnectedTest, EverySubsystemStillToComeHasAName) {
  for (const Awaited subsystem : AllAwaited()) EXPECT_FALSE(AwaitedName(subsystem).empty());
}
