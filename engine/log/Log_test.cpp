#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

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
  ASSERT_EQ(outer.lines().size(), 3u);
  EXPECT_EQ(outer.lines()[0].text, "=====  row too short  =====");
  EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
  EXPECT_FALSE(outer.Contains(LogLevel::Info, "before"));
}

// Web request and server threads write while the test thread reads what was captured.
TEST(LogCapture, CanBeReadWhileAnotherThreadWrites) {
  constexpr std::size_t kLines = 2000;
  LogCapture capture(true);
  std::atomic<bool> done = false;
  std::thread writer([&] {
    for (std::size_t i = 0; i < kLines; ++i) Log::Warning("from a worker");
    done = true;
  });
  while (!done) {
    (void)capture.Count(LogLevel::Warning);
    (void)capture.lines();
    (void)capture.Contains(LogLevel::Error, "never written");
  }
  writer.join();
  EXPECT_EQ(capture.Count(LogLevel::Warning), kLines);
  EXPECT_EQ(capture.lines().size(), kLines);
}

}  // namespace
}  // namespace engine
