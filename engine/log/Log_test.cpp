/*
 * Exercises the log through its public calls: what captures record, when the exception listener
 * runs, how reads fare beside a writing thread, and what ends up in a file. The log's settings are
 * static and outlive a test, so a test that sets a listener, a stderr level or a file resets it
 * once it is done; otherwise the next test would inherit it. Captures are opened quiet to keep the
 * deliberate errors out of the test output.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogCapture, SeesExactTextsAndLevelsWhileAlive) {
  Log::Info("before");
  // Opened after "before" is written, so that line must be missing from this capture.
  LogCapture outer(true);
  {
    LogCapture inner(true);
    Log::Warning("=====  row too short  =====");
    Log::Error("bad reply");
    EXPECT_TRUE(inner.Contains(LogLevel::Warning, "=====  row too short  ====="));
    EXPECT_FALSE(inner.Contains(LogLevel::Info, "bad reply"));
  }
  Log::Info("after");
  // The warning and the error from the inner scope plus "after": the outer capture keeps recording
  // while a nested one lives and once it is gone.
  ASSERT_EQ(outer.lines().size(), 3u);
  EXPECT_EQ(outer.lines()[0].text, "=====  row too short  =====");
  EXPECT_EQ(outer.Count(LogLevel::Error), 1u);
  EXPECT_FALSE(outer.Contains(LogLevel::Info, "before"));
}

// An exception is an error line that the one listener also hears; a listener that writes an
// exception itself is not called again for it, and an empty listener removes it.
TEST(LogException, IsAnErrorLineTheListenerHearsOnce) {
  LogCapture capture(true);
  std::vector<std::string> heard;
  // Writes an exception from inside the listener on purpose: if the log called the listener again
  // for it, the calls would nest without end.
  Log::SetExceptionListener([&heard](std::string_view text, std::string_view trace) {
    heard.push_back(std::string(text) + "|" + std::string(trace));
    Log::Exception("the listener's own");
  });
  Log::Exception("table ran out", "at Next");
  Log::Error("a plain error");
  // One entry only: neither the plain error nor the listener's own exception reaches the listener.
  EXPECT_EQ(heard, (std::vector<std::string>{"table ran out|at Next"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "table ran out"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "the listener's own"));
  // The listener holds a reference to the local `heard`, so it has to be removed before the test
  // returns.
  Log::SetExceptionListener({});
  Log::Exception("unheard");
  EXPECT_EQ(heard.size(), 1u);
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
  // Results are thrown away because the counts change from one read to the next; the loop is there
  // to make reads overlap with writes.
  while (!done) {
    (void)capture.Count(LogLevel::Warning);
    (void)capture.lines();
    (void)capture.Contains(LogLevel::Error, "never written");
  }
  // The exact counts below hold only once the writer has ended, and a std::thread must be joined
  // before it is destroyed.
  writer.join();
  EXPECT_EQ(capture.Count(LogLevel::Warning), kLines);
  EXPECT_EQ(capture.lines().size(), kLines);
}

TEST(LogFile, TakesEveryLevelWhileStderrShowsOnlyWhatIsAsked) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zorv-log-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".log");
  // OpenFile appends, so a file left by an earlier run would spoil the exact comparison below.
  std::filesystem::remove(path);
  ASSERT_TRUE(Log::OpenFile(path.string()));
  Log::SetStderrLevel(LogLevel::Warning);
  ::testing::internal::CaptureStderr();
  Log::Info("quiet detail");
  Log::Warning("loud fault");
  const std::string shown = ::testing::internal::GetCapturedStderr();
  Log::SetStderrLevel(LogLevel::Info);
  // Closing comes before the read below, and it also keeps "after closing" out of the file.
  ASSERT_TRUE(Log::OpenFile(""));
  Log::Info("after closing");

  EXPECT_EQ(shown, "[warning] loud fault\n");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[info] quiet detail\n[warning] loud fault\n");
  std::filesystem::remove(path);
  // `path` has just been removed, so the parent folders do not exist and the open has to fail.
  EXPECT_FALSE(Log::OpenFile((path / "no" / "such" / "folder.log").string()));
}

// Each start writes a log of its own, and the one before stays beside it: a fault of the last
// start can still be read after the next one.
TEST(LogFile, AStartKeepsThePreviousStartsLogBesideIt) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zorv-log-starts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "zorv.log").string();
  const auto read = [](const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  // Three starts are the fewest that show a log being dropped: "third" is current, "second" is at
  // ".1" and "first" is gone.
  for (const char* start : {"first", "second", "third"}) {
    ASSERT_TRUE(Log::StartFile(path)) << start;
    Log::SetStderrEnabled(false);
    Log::Info(start);
    Log::SetStderrEnabled(true);
  }
  ASSERT_TRUE(Log::OpenFile(""));
  EXPECT_EQ(read(path), "[info] third\n");
  EXPECT_EQ(read(path + ".1"), "[info] second\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".2")) << "only the one before is kept";
  EXPECT_FALSE(Log::StartFile((folder / "no" / "such.log").string()));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
