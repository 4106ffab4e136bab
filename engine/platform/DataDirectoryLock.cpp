/*
 * Takes a non-blocking exclusive flock on a file in the data directory and keeps its descriptor
 * open for as long as the object lives.
 */
#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kFileName;
  // The directory must already exist. O_CLOEXEC matters because a program started with an
  // inherited descriptor would keep the lock held after this one ends.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    why_ = "the data directory " + dataDir.string() + " cannot be locked: " + std::system_category().message(errno);
    return;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(fd);
    why_ = error == EWOULDBLOCK ? "the data directory " + dataDir.string() + " is in use by another game; nothing was run"
                                : "the data directory " + dataDir.string() + " cannot be locked: " +
                                      std::system_category().message(error);
    return;
  }
  fd_ = fd;
}

DataDirectoryLock::~DataDirectoryLock() {
  // Closing drops the lock; the file stays, so the next game locks the same one.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
