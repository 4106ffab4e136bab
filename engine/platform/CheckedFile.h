// CheckedFile: a file kept with its digest and its previous generation beside it, so that damage
// in any byte is seen before the file is parsed and the last good copy can be read instead.
//
// Beside "<file>" lie "<file>.previous" (the content the last write replaced) and
// "<file>.digest" (the SHA-256 of both, with a check of its own). The file's format is not
// touched: a reader that knows nothing of the two still reads "<file>". Write puts the new
// content in place as Files::WriteAtomically does, in this order: the new content synced beside
// the file, the old one linked as the previous generation, the digests of the new and the old
// synced (overwritten in place once the digest file has its settled length), the new content
// renamed over the file and the directory synced. A crash at any moment leaves a file that the
// digests vouch for, or (a crash inside the digests' overwrite) digests that fail their own check,
// under which the file reads Unchecked. A file written before digests were kept
// has no "<file>.digest": it reads as Unchecked, and the first Write adds the digests. Like
// Files, nothing here logs: the caller words its lines.
//
// Example:
//   if (!engine::CheckedFile::Write(path, content, &error)) engine::Log::Error("not saved: " + error);
//   for (const engine::CheckedFile::Generation& g : engine::CheckedFile::Read(path)) {
//     if (g.verdict == engine::CheckedFile::Verdict::Damaged) continue;   // set it aside, try the next
//     ...parse g.content; stop at the first that reads...
//   }
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
// CheckedDigests: what a digest file vouches for: the digests of the file and of its previous
// generation ("-" for none).
struct CheckedDigests {
  std::string current;
  std::string previous;
};
}  // namespace detail

class CheckedFile {
 public:
  static constexpr std::string_view kPreviousTag = ".previous";
  static constexpr std::string_view kDigestTag = ".digest";

  // Target: a file written again and again (a save): the names beside it are made once, and the
  // texts a write reads and makes (the present content, the digest file, the digests' hex texts)
  // keep their storage for the next write, so a write of the same file allocates nothing once
  // its texts have grown to their sizes. One writer at a time.
  class Target {
   public:
    explicit Target(std::filesystem::path file);
    const std::filesystem::path& file() const { return file_; }

   private:
    friend class CheckedFile;
    std::filesystem::path file_, previous_, digest_, temporary_, digestTemporary_;
    std::filesystem::path directory_;      // the file's parent; empty for a bare name
    std::filesystem::path syncDirectory_;  // the directory whose entry a rename makes durable
    std::string present_, kept_, digestText_;
    detail::CheckedDigests old_, next_;
    std::string presentDigest_, keptDigest_, check_, digestOut_;
  };

  // Verdict: Good, the digests vouch for the content; Unchecked, there are no (readable) digests
  // to check it by (an older file); Damaged, the content differs from what was written, is empty
  // with nothing to vouch for it, or could not be read.
  enum class Verdict { Good, Unchecked, Damaged };
  struct Generation {
    std::filesystem::path path;
    bool previous = false;  // the previous generation, not the file itself
    std::string content;
    Verdict verdict = Verdict::Damaged;
    std::string problem;    // why it is Damaged
  };

  // Read: the file, then its previous generation, each one that exists, read and checked.
  static std::vector<Generation> Read(const std::filesystem::path& path);
  // Exists: the file or its previous generation exists.
  static bool Exists(const std::filesystem::path& path);

  // Write: `content` in place of the file, the replaced content kept as the previous generation
  // when the digests vouch for it (or there are none yet and it is not empty). Creates missing
  // parent directories. False (with `error`) when the new content is not in place.
  [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view content,
                                  std::string* error = nullptr);
  [[nodiscard]] static bool Write(Target& target, std::string_view content, std::string* error = nullptr);
  // Retire: the file becomes its own previous generation (still vouched for), for a file that
  // another one replaces but whose last content may still be needed.
  [[nodiscard]] static bool Retire(const std::filesystem::path& path, std::string* error = nullptr);
  [[nodiscard]] static bool Retire(const Target& target, std::string* error = nullptr);
  // Delete: the file, its previous generation and its digests. Missing ones are no error.
  [[nodiscard]] static bool Delete(const std::filesystem::path& path, std::string* error = nullptr);
  [[nodiscard]] static bool Delete(const Target& target, std::string* error = nullptr);
  // HasPrevious: the file has a previous generation beside it.
  static bool HasPrevious(const Target& target);

  static std::filesystem::path PreviousPath(const std::filesystem::path& path);
  static std::filesystem::path DigestPath(const std::filesystem::path& path);
};

}  // namespace engine
