#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogCapture, SeesExactTextsAndLevelsWhileAlive) {
  Log::Info("before");
  LogCapture outer(true);
  {
    LogCapture inner(true);
    Log::Warning("=====  row too short  =====");
    Log::Error("bad reply");
    EXPECT_TRUE(inner.Contains(LogLevel::Warning, "=====  row too short  ====="));
    EXPECT_FALSE(inner.Contains(LogLevel::Info, "bad reply"));
  }
  Log::Info("after");
  ASSERT_EQ(outer.Lines().size(), 3u);
  EXPECT_EQ(outer.Lines()[0].text, "=====  row too short  =====");
  EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
  EXPECT_FALSE(outer.Contains(LogLevel::Info, "before"));
}

}  // namespace
}  // namespace engine
