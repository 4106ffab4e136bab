#include "core/NotConnected.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

TEST(NotConnectedTest, AStandInAnswersItsNeutralValueAndIsCountedOnceLoggedOnce) {
  ResetNotConnectedAnswers();
  engine::LogCapture capture(true);

  EXPECT_FALSE(NotConnected("PurchaseNeighbours", "CanPay", Awaited::Payments, false));
  // The answer's type plays no part in the tally: this int call joins the bool call above in one
  // entry, giving calls == 2.
  EXPECT_EQ(NotConnected("PurchaseNeighbours", "CanPay", Awaited::Payments, 7), 7);
  NotConnected("HudNeighbours", "ShowAd", Awaited::Adverts);

  const auto answers = NotConnectedAnswers();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].seam, "PurchaseNeighbours");
  EXPECT_EQ(answers[0].method, "CanPay");
  EXPECT_EQ(answers[0].waitsFor, Awaited::Payments);
  EXPECT_EQ(answers[0].calls, 2u);
  EXPECT_EQ(answers[1].waitsFor, Awaited::Adverts);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info,
                               "not connected: PurchaseNeighbours::CanPay answers as a game without real-money payments"));
  std::size_t lines = 0;
  for (const auto& line : capture.lines()) lines += line.text.starts_with("not connected:") ? 1 : 0;
  // Three calls but two distinct seam and method pairs, hence two lines.
  EXPECT_EQ(lines, 2u);
  ResetNotConnectedAnswers();
}

TEST(NotConnectedTest, EverySubsystemStillToComeHasAName) {
  // Passes without checking anything when the list is empty.
  for (const Awaited subsystem : AllAwaited()) EXPECT_FALSE(AwaitedName(subsystem).empty());
}
