// The engine log: information, warning and error lines, each with an optional context object,
// and the exceptions the engine caught, which one listener also hears.
//
// Lines go to stderr and to every live `LogCapture`, so tests can assert on the exact text a
// component wrote. Texts are kept exactly as the caller gave them.
//
// Example:
//   engine::Log::Warning("========= table row too short =========", this);
//
//   engine::LogCapture capture;             // in a test
//   RunTheThing();
//   EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "bad reply"));
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
  // context: the object the line is about, or null. Only compared, never dereferenced later.
  const Object* context = nullptr;
};

class Log {
 public:
  static void Info(std::string_view text, const Object* context = nullptr);
  static void Warning(std::string_view text, const Object* context = nullptr);
  static void Error(std::string_view text, const Object* context = nullptr);
  static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

  // Exception: an exception caught where the work it broke could go no further (a routine's
  // body, say): written as an error line, then handed with its stack trace (empty when none is
  // known) to the exception listener, on the writing thread. A listener that writes an exception
  // itself is not called again for it.
  static void Exception(std::string_view text, std::string_view stackTrace = {}, const Object* context = nullptr);
  using ExceptionListener = std::function<void(std::string_view text, std::string_view stackTrace)>;
  // SetExceptionListener: the one listener of written exceptions; it replaces the one before
  // (an empty one removes it).
  static void SetExceptionListener(ExceptionListener listener);

  // SetStderrEnabled: false keeps lines off stderr (captures still get them); for noisy tests.
  static void SetStderrEnabled(bool enabled);
  // SetStderrLevel: lines below `level` stay off stderr (captures and the log file still get
  // them); Info, the default, shows every line.
  static void SetStderrLevel(LogLevel level);
  // OpenFile: every later line is also appended to the file at `path`, created when missing;
  // an empty path closes it. False (and no file) when it cannot be opened.
  static bool OpenFile(const std::string& path);
  // StartFile: a log of its own for this start at `path`: the previous start's file is kept
  // beside it as `path` + ".1" (the one before that is dropped), then `path` opens empty. False
  // (and no file) when it cannot be opened; a previous file that cannot be moved aside is
  // started over, and said so on the new file's first line.
  static bool StartFile(const std::string& path);
};

// LogCapture collects every line written while it is alive. Captures nest; each sees all lines.
// Lines may arrive from other threads while the capture is read, so reads take the log's lock.
class LogCapture {
 public:
  // quiet: also keep the lines off stderr while this capture lives.
  explicit LogCapture(bool quiet = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // lines: a copy of the lines so far, oldest first.
  std::vector<LogLine> lines() const;
  // Contains: a line of that level whose text contains `fragment`.
  bool Contains(LogLevel level, std::string_view fragment) const;
  // Count: lines of that level.
  std::size_t Count(LogLevel level) const;
  void Clear();

 private:
  friend class Log;
  std::vector<LogLine> lines_;
  bool quiet_;
  bool previousStderr_;
};

}  // namespace engine
