#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

bool Fail(std::string* error, std::string_view reason) {
  if (error) *error = std::string(reason);
  return false;
}

bool FailErrno(std::string* error) { return Fail(error, std::strerror(errno)); }

std::function<bool(Files::WriteStep)>& WriteStepHook() {
  static std::function<bool(Files::WriteStep)> hook;
  return hook;
}
std::size_t writePiece = 64;

// Step: false (errno EIO) when the test hook fails this step of an atomic write.
bool Step(Files::WriteStep step) {
  if (!WriteStepHook() || WriteStepHook()(step)) return true;
  errno = EIO;
  return false;
}

// ReadWhole: the whole file into any byte container; rejects directories, which open() accepts.
// `data` keeps its storage: a file read again into the same container allocates only to grow.
template <typename Container>
bool ReadWholeInto(const std::filesystem::path& path, Container& data, std::string* error) {
  data.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FailErrno(error);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode)) errno = EISDIR;
    FailErrno(error);
    ::close(fd);
    return false;
  }
  data.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  while (true) {
    // Once the stated size is in, the probe for more reads into a small buffer, so the usual
    // file ends in storage of its own size rather than in one grown for the probe.
    char more[4096];
    const bool probing = filled == data.size();
    char* into = probing ? more : reinterpret_cast<char*>(data.data()) + filled;
    const ssize_t n = ::read(fd, into, probing ? sizeof more : data.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      FailErrno(error);
      ::close(fd);
      data.clear();
      return false;
    }
    if (n == 0) break;
    if (probing) data.insert(data.end(), more, more + n);  // files may grow while read
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  data.resize(filled);
  return true;
}

template <typename Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path, std::string* error) {
  Container data;
  if (!ReadWholeInto(path, data, error)) return std::nullopt;
  return data;
}

// WriteWhole: `sync` marks the atomic write's temporary file, whose steps the test hook sees.
// `inPlace`: an existing file is written over from its start and cut to `size` after, not
// truncated first, so that it keeps the blocks it has.
bool WriteWhole(const std::filesystem::path& path, const void* bytes, std::size_t size, bool sync,
                std::string* error, bool inPlace = false) {
  if (sync && !Step(Files::WriteStep::Open)) return FailErrno(error);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | (inPlace ? 0 : O_TRUNC) | O_CLOEXEC, 0644);
  if (fd < 0) return FailErrno(error);
  const bool stepped = sync && WriteStepHook();
  const char* at = static_cast<const char*>(bytes);
  std::size_t left = size;
  while (left > 0) {
    if (sync && !Step(Files::WriteStep::Write)) {
      FailErrno(error);
      ::close(fd);
      return false;
    }
    const ssize_t n = ::write(fd, at, stepped ? std::min(left, writePiece) : left);
    if (n < 0) {
      if (errno == EINTR) continue;
      FailErrno(error);
      ::close(fd);
      return false;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  if (inPlace && ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
    FailErrno(error);
    ::close(fd);
    return false;
  }
  // The data and what reading it back needs (its size) reach the disk; the name comes with the
  // rename and the directory sync after it, so the inode's times need not wait for the disk.
  if (sync && (!Step(Files::WriteStep::Sync) || ::fdatasync(fd) != 0)) {
    FailErrno(error);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) return FailErrno(error);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::filesystem::path& path,
                                                             std::string* error) {
  return ReadWhole<std::vector<std::uint8_t>>(path, error);
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path, std::string* error) {
  return ReadWhole<std::string>(path, error);
}

bool Files::ReadInto(const std::filesystem::path& path, std::string& text, std::string* error) {
  return ReadWholeInto(path, text, error);
}

bool Files::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                          std::string* error) {
  return WriteWhole(path, bytes.data(), bytes.size(), false, error);
}

bool Files::WriteAllText(const std::filesystem::path& path, std::string_view text, std::string* error) {
  return WriteWhole(path, text.data(), text.size(), false, error);
}

bool Files::WriteAtomically(const std::filesystem::path& path, std::string_view content, std::string* error) {
  if (path.has_parent_path() && !CreateDirectory(path.parent_path(), error)) return false;
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  if (!WriteSynced(temporary, content, error) || !RenameSynced(temporary, path, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool Files::WriteSynced(const std::filesystem::path& path, std::string_view content, std::string* error) {
  return WriteWhole(path, content.data(), content.size(), true, error);
}

bool Files::OverwriteSynced(const std::filesystem::path& path, std::string_view content, std::string* error) {
  return WriteWhole(path, content.data(), content.size(), true, error, true);
}

bool Files::RenameSynced(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
  return RenameSynced(from, to, to.has_parent_path() ? to.parent_path() : ".", error);
}

bool Files::RenameSynced(const std::filesystem::path& from, const std::filesystem::path& to,
                         const std::filesystem::path& directory, std::string* error) {
  if (!Step(WriteStep::Rename) || ::rename(from.c_str(), to.c_str()) != 0) return FailErrno(error);
  // The rename itself only survives a power cut once the directory entry is on the disk.
  // A failure here is not reported: the new content is already in place for every reader.
  if (!Step(WriteStep::DirectorySync)) return true;
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool Files::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

bool Files::Delete(const std::filesystem::path& path, std::string* error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  return FailErrno(error);
}

bool Files::CreateDirectory(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) return Fail(error, ec.message());
  if (!std::filesystem::is_directory(path, ec)) return Fail(error, "Not a directory");
  return true;
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& path, std::string_view tag,
                                                      std::string* error) {
  const std::string first = path.string() + std::string(tag);
  for (int n = 1; n < 10000; ++n) {
    const std::string aside = n == 1 ? first : first + "." + std::to_string(n);
    // Never over an earlier copy, even one made between a check and the rename.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system without the no-replace rename: check first, then rename.
    if (Exists(aside)) continue;
    if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    break;
  }
  FailErrno(error);
  return std::nullopt;
}

void Files::SetWriteStepHookForTesting(std::function<bool(WriteStep)> hook, std::size_t piece) {
  WriteStepHook() = std::move(hook);
  writePiece = piece > 0 ? piece : 1;
}

bool Files::IsPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
}

}  // namespace engine
