#include "engine/platform/CheckedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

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

struct Digests {
  std::string current;
  std::string previous;
};

fs::path Tagged(const fs::path& path, std::string_view tag) {
  fs::path tagged = path;
  tagged += std::string(tag);
  return tagged;
}

std::string Check(std::string_view lines) { return Digest::Sha256Hex(lines).substr(0, 16); }

std::string Format(const Digests& digests) {
  std::string lines = std::string(kHeader) + "\ncurrent " + digests.current + "\nprevious " + digests.previous + "\n";
  return lines + "check " + Check(lines) + "\n";
}

enum class DigestState { None, Damaged, Kept };

// ReadDigests: the digests kept beside `path`; None when there is no digest file.
DigestState ReadDigests(const fs::path& path, Digests& digests) {
  const fs::path file = CheckedFile::DigestPath(path);
  if (!Files::Exists(file)) return DigestState::None;
  const std::optional<std::string> text = Files::ReadAllText(file);
  if (!text) return DigestState::Damaged;
  const std::size_t checkAt = text->rfind("check ");
  if (checkAt == std::string::npos) return DigestState::Damaged;
  const std::string_view lines = std::string_view(*text).substr(0, checkAt);
  if (text->substr(checkAt) != "check " + Check(lines) + "\n") return DigestState::Damaged;
  const std::string expectedStart = std::string(kHeader) + "\ncurrent ";
  const std::size_t previousAt = lines.find("\nprevious ");
  if (!lines.starts_with(expectedStart) || previousAt == std::string_view::npos) return DigestState::Damaged;
  digests.current = std::string(lines.substr(expectedStart.size(), previousAt - expectedStart.size()));
  digests.previous = std::string(lines.substr(previousAt + 10, lines.size() - previousAt - 11));
  return DigestState::Kept;
}

bool Vouched(const Digests& digests, const std::string& digest) {
  return digest == digests.current || digest == digests.previous;
}

// KeepAsPrevious: the file's present content becomes the previous generation. A hard link
// costs no copy; a file system without links gets a synced copy.
bool KeepAsPrevious(const fs::path& path, const std::string& content) {
  const fs::path previous = CheckedFile::PreviousPath(path);
  const fs::path temporary = Tagged(previous, ".tmp");
  ::unlink(temporary.c_str());
  const bool placed = ::link(path.c_str(), temporary.c_str()) == 0 || Files::WriteSynced(temporary, content);
  if (placed && ::rename(temporary.c_str(), previous.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

// PlaceDigests: the digest file replaced atomically and on the disk before the new content is
// renamed into place, so that no crash or power cut leaves content that no digest vouches for.
// Its rename and directory sync are not steps of their own for the write-step hook: a failure
// there is one of the whole write, which the hook already shows at the digest file's sync.
bool PlaceDigests(const fs::path& path, const Digests& digests, std::string* error) {
  const fs::path file = CheckedFile::DigestPath(path);
  const fs::path temporary = Tagged(file, ".tmp");
  const bool written = Files::WriteSynced(temporary, Format(digests), error);
  if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
    if (written && error) *error = std::strerror(errno);
    ::unlink(temporary.c_str());
    return false;
  }
  const fs::path directory = file.has_parent_path() ? file.parent_path() : ".";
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

bool CheckedFile::Write(const fs::path& path, std::string_view content, std::string* error) {
  if (path.has_parent_path() && !Files::CreateDirectory(path.parent_path(), error)) return false;
  const fs::path temporary = Tagged(path, ".tmp");
  if (!Files::WriteSynced(temporary, content, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  Digests old;
  const DigestState state = ReadDigests(path, old);
  Digests next{Digest::Sha256Hex(content), state == DigestState::Kept ? old.previous : std::string(kNone)};
  if (const std::optional<std::string> present = Files::Exists(path) ? Files::ReadAllText(path) : std::nullopt) {
    // Content damaged since it was written is not kept as a good generation.
    const std::string digest = Digest::Sha256Hex(*present);
    const bool vouched = state == DigestState::Kept ? Vouched(old, digest) : !present->empty();
    if (vouched && KeepAsPrevious(path, *present)) next.previous = digest;
  } else if (state == DigestState::Kept) {
    // No file, only a previous generation (a retired file): it stays, when vouched for.
    const std::optional<std::string> kept = Files::ReadAllText(PreviousPath(path));
    next.previous = kept && Vouched(old, Digest::Sha256Hex(*kept)) ? Digest::Sha256Hex(*kept) : std::string(kNone);
  }
  if (next.previous == kNone) ::unlink(PreviousPath(path).c_str());
  if (!PlaceDigests(path, next, error) || !Files::RenameSynced(temporary, path, error)) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool CheckedFile::Retire(const fs::path& path, std::string* error) {
  if (!Files::Exists(path)) return true;
  if (::rename(path.c_str(), PreviousPath(path).c_str()) == 0) return true;
  if (error) *error = std::strerror(errno);
  return false;
}

bool CheckedFile::Delete(const fs::path& path, std::string* error) {
  return Files::Delete(path, error) && Files::Delete(PreviousPath(path), error) && Files::Delete(DigestPath(path), error);
}

}  // namespace engine
