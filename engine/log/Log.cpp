/*
 * Sends each log line to the live captures, to stderr and to an optional file, all under one
 * mutex. The shared state sits in function-local statics, which are created on first use, so
 * logging also works while other static objects are being set up. Info, Warning, Error and
 * Exception all go through Write. The mutex is not recursive, so code that holds it must not call
 * Write or another function that locks.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Lines may come from worker threads (web requests finish off the main thread before they are
// handed to the loop), so the sink list is guarded.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

// Pointers to captures owned elsewhere; each one adds itself when constructed and removes itself
// when destroyed. As with the accessors below, the caller must hold SinkMutex.
std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

bool& StderrEnabled() {
  static bool enabled = true;
  return enabled;
}

LogLevel& StderrLevel() {
  static LogLevel level = LogLevel::Info;
  return level;
}

// Null while no log file is open. Returned by reference so that OpenFile can replace the handle.
std::FILE*& File() {
  static std::FILE* file = nullptr;
  return file;
}

Log::ExceptionListener& Listener() {
  static Log::ExceptionListener listener;
  return listener;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Info(std::string_view text, const Object* context) { Write(LogLevel::Info, text, context); }
void Log::Warning(std::string_view text, const Object* context) { Write(LogLevel::Warning, text, context); }
void Log::Error(std::string_view text, const Object* context) { Write(LogLevel::Error, text, context); }

// Holding one lock across all sinks keeps lines whole and in the same order everywhere. The text
// is a view without a guaranteed terminator, hence the explicit length in the prints.
void Log::Write(LogLevel level, std::string_view text, const Object* context) {
  std::lock_guard lock(SinkMutex());
  for (LogCapture* capture : Captures()) {
    capture->lines_.push_back(LogLine{level, std::string(text), context});
  }
  // The level threshold applies to stderr alone; captures and the file take every line.
  if (StderrEnabled() && level >= StderrLevel()) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (File() != nullptr) {
    std::fprintf(File(), "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    // Information lines may come by the thousand; what matters survives a crash.
    if (level != LogLevel::Info) std::fflush(File());
  }
}

// The line is written first, so it is logged even without a listener. The stack trace goes to the
// listener only. The listener is copied under the lock, so another thread may replace it during
// the call.
void Log::Exception(std::string_view text, std::string_view stackTrace, const Object* context) {
  Write(LogLevel::Error, text, context);
  ExceptionListener listener;
  {
    std::lock_guard lock(SinkMutex());
    listener = Listener();
  }
  // Called outside the lock: the listener may write lines of its own.
  thread_local bool inListener = false;
  // An exception logged by the listener itself still gets its line but does not call the listener
  // again, which would recurse. The flag is per thread, so other threads still reach the listener.
  if (!listener || inListener) return;
  inListener = true;
  // Swallowing the failure lets control reach the reset below; otherwise this thread would never
  // call the listener again.
  try {
    listener(text, stackTrace);
  } catch (...) {
    Write(LogLevel::Error, "the exception listener failed");
  }
  inListener = false;
}

void Log::SetExceptionListener(ExceptionListener listener) {
  std::lock_guard lock(SinkMutex());
  Listener() = std::move(listener);
}

void Log::SetStderrLevel(LogLevel level) {
  std::lock_guard lock(SinkMutex());
  StderrLevel() = level;
}

// Closes the current file first, so a failed open leaves no file at all. An empty path just closes
// and counts as success.
bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(SinkMutex());
  if (File() != nullptr) std::fclose(File());
  File() = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
  return path.empty() || File() != nullptr;
}

// Moves an existing "run.log" to "run.log.1", replacing an older one, then opens a new file. Takes
// no lock itself because OpenFile and Warning do.
bool Log::StartFile(const std::string& path) {
  if (path.empty()) return OpenFile(path);
  std::error_code failed;
  const std::filesystem::path now(path), previous(path + ".1");
  if (std::filesystem::exists(now, failed)) std::filesystem::rename(now, previous, failed);
  // Saved now because the remove below reuses the error code. Without that remove, append mode
  // would continue the old file.
  const bool kept = !failed;
  if (!kept) std::filesystem::remove(now, failed);
  if (!OpenFile(path)) return false;
  // Comes after OpenFile so that the warning lands in the new file.
  if (!kept) Warning("the previous log could not be kept as " + previous.string() + "; it is started over");
  return true;
}

void Log::SetStderrEnabled(bool enabled) {
  std::lock_guard lock(SinkMutex());
  StderrEnabled() = enabled;
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
  std::lock_guard lock(SinkMutex());
  Captures().push_back(this);
  // Quiet captures may nest if destroyed in reverse order: the inner one restores "off", the outer
  // one the original setting.
  previousStderr_ = StderrEnabled();
  if (quiet_) StderrEnabled() = false;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(SinkMutex());
  auto& captures = Captures();
  captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
  if (quiet_) StderrEnabled() = previousStderr_;
}

// Returns a copy, since other threads may append once the lock is released.
std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(SinkMutex());
  return lines_;
}

void LogCapture::Clear() {
  std::lock_guard lock(SinkMutex());
  lines_.clear();
}

// Matches a case-sensitive part of the text, without the level prefix, which is added only when
// printing.
bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(SinkMutex());
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(SinkMutex());
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
