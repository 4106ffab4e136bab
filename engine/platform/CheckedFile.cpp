#include "engine/platform/CheckedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/crypto/Digest.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The digest file: a header, the digests of the file and of its previous generation ("-" for
// none), and the first 16 hex digits of the SHA-256 of those three lines, so a damaged digest
// file is told apart from a damaged save.
constexpr std::string_view kHeader = "zorv-digest 1";
constexpr std::string_view kNone = "-";

using Digests = detail::CheckedDigests;

fs::path Tagged(const fs::path& path, std::string_view tag) {
  fs::path tagged = path;
  tagged += std::string(tag);
  return tagged;
}

// CheckInto: the check of a digest file's lines, the first 16 hex digits of their SHA-256.
void CheckInto(std::string_view lines, std::string& check) {
  Digest::Sha256HexInto(lines, check);
  check.resize(std::min<std::size_t>(check.size(), 16));
}

// FormatInto: the digest file's text for `digests`, in place of `text`.
void FormatInto(const Digests& digests, std::string& text, std::string& check) {
  text.clear();
  text.append(kHeader).append("\ncurrent ").append(digests.current).append("\nprevious ").append(digests.previous);
  text.append("\n");
  CheckInto(text, check);
  text.append("check ").append(check).append("\n");
}

// MakeRoom: `text` takes a file of `size` characters, the read's look past its end (4 kB) and a
// quarter more, so that a file growing a little from write to write is read into one storage.
void MakeRoom(std::string& text, std::size_t size) {
  const std::size_t wanted = size + 4096;
  if (text.capacity() < wanted) text.reserve(wanted + size / 4);
}

enum class DigestState { None, Damaged, Kept };

// ReadDigests: the digests kept in `file` (read into `text`); None when there is no digest file.
DigestState ReadDigests(const fs::path& file, std::string& text, Digests& digests, std::string& check) {
  digests.current.clear();
  digests.previous.clear();
  if (!Files::Exists(file)) return DigestState::None;
  if (!Files::ReadInto(file, text)) return DigestState::Damaged;
  const std::size_t checkAt = text.rfind("check ");
  if (checkAt == std::string::npos) return DigestState::Damaged;
  const std::string_view lines = std::string_view(text).substr(0, checkAt);
  const std::string_view checkLine = std::string_view(text).substr(checkAt);
  CheckInto(lines, check);
  constexpr std::string_view kCheckTag = "check ";
  if (checkLine.size() != kCheckTag.size() + check.size() + 1 || !checkLine.starts_with(kCheckTag) ||
      checkLine.substr(kCheckTag.size(), check.size()) != check || checkLine.back() != '\n') {
    return DigestState::Damaged;
  }
  constexpr std::string_view kCurrentTag = "\ncurrent ";
  const std::size_t startSize = kHeader.size() + kCurrentTag.size();
  const std::size_t previousAt = lines.find("\nprevious ");
  if (!lines.starts_with(kHeader) || !lines.substr(kHeader.size()).starts_with(kCurrentTag) ||
      previousAt == std::string_view::npos || previousAt < startSize) {
    return DigestState::Damaged;
  }
  digests.current.assign(lines.substr(startSize, previousAt - startSize));
  digests.previous.assign(lines.substr(previousAt + 10, lines.size() - previousAt - 11));
  return DigestState::Kept;
}

DigestState ReadDigests(const fs::path& path, Digests& digests) {
  std::string text;
  std::string check;
  return ReadDigests(CheckedFile::DigestPath(path), text, digests, check);
}

bool Vouched(const Digests& digests, const std::string& digest) {
  return digest == digests.current || digest == digests.previous;
}

// OnlyName: `path` is missing, or a file that no other name shares (its blocks are its own).
bool OnlyName(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) != 0 || (S_ISREG(info.st_mode) && info.st_nlink == 1);
}

// KeepAsPrevious: the file's present content becomes the previous generation. A hard link
// costs no copy, and the rename that follows then frees no inode; a file system without links
// gets a synced copy. The old previous generation is normally gone already (lent to the new
// content); the directory sync of the final rename makes the link durable with it.
bool KeepAsPrevious(const fs::path& path, const fs::path& previous, const std::string& content) {
  ::unlink(previous.c_str());
  if (::link(path.c_str(), previous.c_str()) == 0) return true;
  const fs::path temporary = Tagged(previous, ".tmp");
  if (Files::WriteSynced(temporary, content) && ::rename(temporary.c_str(), previous.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

// PlaceDigests: the digests on the disk before the new content is renamed into place, so that no
// crash or power cut leaves content that no digest vouches for. An existing digest file is
// overwritten in place: once it has its settled length (every write after the first two) that
// flush is one data write with no metadata, so a checked write costs about what one atomic
// replace does. A crash inside that overwrite leaves a digest file whose own check fails, which
// reads as no digests: the file is then read unchecked, never lost. The first digest file is
// placed atomically, with its directory synced. Neither path's rename or directory sync is a step of its own for the write-step hook:
// a failure there is one of the whole write, which the hook already shows at the digest's sync.
// `text` and `check` are the target's kept texts; `directory` is the file's (".": a bare name).
bool PlaceDigests(const fs::path& file, const fs::path& temporary, const fs::path& directory, const Digests& digests,
                  std::string& text, std::string& check, std::string* error) {
  FormatInto(digests, text, check);
  if (Files::Exists(file)) return Files::OverwriteSynced(file, text, error);
  const bool written = Files::WriteSynced(temporary, text, error);
  if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
    if (written && error) *error = std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace

fs::path CheckedFile::PreviousPath(const fs::path& path) { return Tagged(path, kPreviousTag); }
fs::path CheckedFile::DigestPath(const fs::path& path) { return Tagged(path, kDigestTag); }

bool CheckedFile::Exists(const fs::path& path) { return Files::Exists(path) || Files::Exists(PreviousPath(path)); }

std::vector<CheckedFile::Generation> CheckedFile::Read(const fs::path& path) {
  Digests digests;
  const DigestState state = ReadDigests(path, digests);
  std::vector<Generation> generations;
  for (const bool previous : {false, true}) {
    const fs::path file = previous ? PreviousPath(path) : path;
    if (!Files::Exists(file)) continue;
    Generation generation;
    generation.path = file;
    generation.previous = previous;
    std::string error;
    std::optional<std::string> content = Files::ReadAllText(file, &error);
    if (!content) {
      generation.problem = error;
    } else if (state == DigestState::Kept) {
      if (Vouched(digests, Digest::Sha256Hex(*content))) {
        generation.verdict = Verdict::Good;
      } else {
        generation.problem = "its content differs from what was written";
      }
    } else if (content->empty()) {
      generation.problem = "it is empty";
    } else {
      generation.verdict = Verdict::Unchecked;
    }
    if (content) generation.content = std::move(*content);
    generations.push_back(std::move(generation));
  }
  return generations;
}

CheckedFile::Target::Target(fs::path file)
    : file_(std::move(file)),
      previous_(Tagged(file_, kPreviousTag)),
      digest_(Tagged(file_, kDigestTag)),
      temporary_(Tagged(file_, ".tmp")),
      digestTemporary_(Tagged(digest_, ".tmp")),
      directory_(file_.has_parent_path() ? file_.parent_path() : fs::path()),
      syncDirectory_(file_.has_parent_path() ? file_.parent_path() : fs::path(".")) {
  // Room for the hex digests and the digest file's text before the first write needs it.
  for (std::string* digest : {&old_.current, &old_.previous, &next_.current, &next_.previous, &presentDigest_, &keptDigest_}) {
    digest->reserve(64);
  }
  check_.reserve(64);
  digestOut_.reserve(256);
  MakeRoom(digestText_, 256);
}

bool CheckedFile::Write(const fs::path& path, std::string_view content, std::string* error) {
  Target target(path);
  return Write(target, content, error);
}

bool CheckedFile::Write(Target& target, std::string_view content, std::string* error) {
  const fs::path& path = target.file_;
  const fs::path& previous = target.previous_;
  const fs::path& temporary = target.temporary_;
  if (!target.directory_.empty() && !Files::CreateDirectory(target.directory_, error)) return false;
  Digests& old = target.old_;
  const DigestState state = ReadDigests(target.digest_, target.digestText_, old, target.check_);
  Digests& next = target.next_;
  Digest::Sha256HexInto(content, next.current);
  next.previous.assign(state == DigestState::Kept ? std::string_view(old.previous) : kNone);
  MakeRoom(target.present_, content.size());
  const bool present = Files::Exists(path) && Files::ReadInto(path, target.present_);
  // Content damaged since it was written is not kept as a good generation.
  std::string& presentDigest = target.presentDigest_;
  presentDigest.clear();
  if (present) Digest::Sha256HexInto(target.present_, presentDigest);
  const bool keepPresent = present && (state == DigestState::Kept ? Vouched(old, presentDigest) : !target.present_.empty());
  // The generation that the present one pushes out lends its file to the new content, which then
  // reuses its blocks: freeing a generation and allocating the next is most of what a save costs
  // on a disk that discards freed blocks at once. Until the rename below nothing reads it. Only a
  // file with no other name is written over: after a write that failed late, the previous
  // generation is a second name of the present file, and so may a stray temporary file be.
  if (!OnlyName(temporary)) ::unlink(temporary.c_str());
  if (keepPresent && OnlyName(previous)) (void)::rename(previous.c_str(), temporary.c_str());
  if (!Files::OverwriteSynced(temporary, content, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (keepPresent && KeepAsPrevious(path, previous, target.present_)) {
    next.previous = presentDigest;
  } else if (!present && state == DigestState::Kept) {
    // No file, only a previous generation (a retired file): it stays, when vouched for.
    MakeRoom(target.kept_, content.size());
    const bool kept = Files::ReadInto(previous, target.kept_);
    std::string& keptDigest = target.keptDigest_;
    keptDigest.clear();
    if (kept) Digest::Sha256HexInto(target.kept_, keptDigest);
    next.previous.assign(kept && Vouched(old, keptDigest) ? std::string_view(keptDigest) : kNone);
  }
  if (next.previous == kNone) ::unlink(previous.c_str());
  if (!PlaceDigests(target.digest_, target.digestTemporary_, target.syncDirectory_, next, target.digestOut_, target.check_, error) ||
      !Files::RenameSynced(temporary, path, target.syncDirectory_, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool CheckedFile::Retire(const fs::path& path, std::string* error) { return Retire(Target(path), error); }

bool CheckedFile::Retire(const Target& target, std::string* error) {
  if (!Files::Exists(target.file_)) return true;
  if (::rename(target.file_.c_str(), target.previous_.c_str()) == 0) return true;
  if (error) *error = std::strerror(errno);
  return false;
}

bool CheckedFile::Delete(const fs::path& path, std::string* error) { return Delete(Target(path), error); }

bool CheckedFile::Delete(const Target& target, std::string* error) {
  return Files::Delete(target.file_, error) && Files::Delete(target.previous_, error) && Files::Delete(target.digest_, error);
}

bool CheckedFile::HasPrevious(const Target& target) { return Files::Exists(target.previous_); }

}  // namespace engine
