#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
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

TEST(LogFile, TakesEveryLevelWhileStderrShowsOnlyWhatIsAsked) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zorv-log-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".log");
  std::filesystem::remove(path);
  ASSERT_TRUE(Log::OpenFile(path.string()));
  Log::SetStderrLevel(LogLevel::Warning);
  ::testing::internal::CaptureStderr();
  Log::Info("quiet detail");
  Log::Warning("loud fault");
  const std::string shown = ::testing::internal::GetCapturedStderr();
  Log::SetStderrLevel(LogLevel::Info);
  ASSERT_TRUE(Log::OpenFile(""));
  Log::Info("after closing");

  EXPECT_EQ(shown, "[warning] loud fault\n");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[info] quiet detail\n[warning] loud fault\n");
  std::filesystem::remove(path);
  EXPECT_FALSE(Log::OpenFile((path / "no" / "such" / "folder.log").string()));
}

}  // namespace
}  // namespace engine
