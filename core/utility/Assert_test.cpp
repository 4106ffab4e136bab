/*
 * Runs each check once passing and once failing under a log capture, pinning both the silence and
 * the exact wording of the error lines.
 */
#include "core/utility/Assert.h"

#include <gtest/gtest.h>

namespace {

TEST(AssertTest, FailedChecksWriteErrorLinesAndPassingOnesStaySilent) {
  engine::LogCapture log(true);
  const int value = 4;
  Assert::assertEquals("lanes", 3, 3);
  Assert::assertNull("pool", static_cast<const int*>(nullptr));
  Assert::assertTrue("ready", true);
  EXPECT_TRUE(log.lines().empty());

  Assert::assertEquals("lanes", 3, 4);
  Assert::assertNull("pool", &value);
  Assert::assertTrue("ready", false);
  // Fatal on purpose: the lines are read by index below, which needs all three to be there.
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 3u);
  EXPECT_EQ(log.lines()[0].text, "assertion failed with msg lanes expected 3 but actual 4");
  EXPECT_EQ(log.lines()[1].text, "should be null: pool");
  EXPECT_EQ(log.lines()[2].text, "should be true: ready");
}

}  // namespace
