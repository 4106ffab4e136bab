// DataDirectoryLock: one game at a time on a data directory.
//
// Two games on one data directory would write the same files under each other (the save, its
// previous generation, the settings), so a game holds an exclusive lock on "zorv.lock" in it from
// before it writes anything until it ends; a second game finds it held and stops without writing.
// The kernel drops the lock when its holder ends, however it ends, so a killed game leaves none.
//
// Example:
//   engine::DataDirectoryLock lock(dataDir);
//   if (!lock.Held()) { std::fprintf(stderr, "zorv: %s\n", lock.Why().c_str()); return 2; }
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataDirectoryLock {
 public:
  static constexpr const char* kFileName = "zorv.lock";

  explicit DataDirectoryLock(const std::filesystem::path& dataDir);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

  // Held: this process holds the directory; Why: when not, one line saying why.
  bool Held() const { return fd_ >= 0; }
  const std::string& Why() const { return why_; }

 private:
  int fd_ = -1;
  std::string why_;
};

}  // namespace engine
