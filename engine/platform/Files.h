// File helpers: whole-file reads and writes, existence, delete, create directory.
//
// None of them throws. A failure returns false (or an empty optional) and, when the caller
// passes `error`, a readable reason ("No such file or directory") that callers put in their
// own log lines; the helpers themselves log nothing, because every caller words its message.
//
// Example:
//   std::string error;
//   if (!engine::Files::WriteAllText(path, text, &error)) engine::Log::Error("save failed: " + error);
//   std::optional<std::string> text = engine::Files::ReadAllText(path);
//   if (engine::Files::Exists(path)) (void)engine::Files::Delete(path);
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  // ReadAllBytes / ReadAllText: the whole file, or nullopt when it is missing, a directory or
  // unreadable.
  static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path,
                                                               std::string* error = nullptr);
  static std::optional<std::string> ReadAllText(const std::filesystem::path& path,
                                                std::string* error = nullptr);
  // ReadInto: ReadAllText into `text`, whose storage is kept for a file read again and again; false
  // (and `text` empty) when ReadAllText gives nullopt.
  static bool ReadInto(const std::filesystem::path& path, std::string& text, std::string* error = nullptr);

  // WriteAllBytes / WriteAllText: create or replace the file. The directory must exist.
  [[nodiscard]] static bool WriteAllBytes(const std::filesystem::path& path,
                                          std::span<const std::uint8_t> bytes,
                                          std::string* error = nullptr);
  [[nodiscard]] static bool WriteAllText(const std::filesystem::path& path, std::string_view text,
                                         std::string* error = nullptr);

  // WriteAtomically: write a sibling temporary file, flush it to the disk and rename it over
  // `path`, so a reader sees either the old or the new content, never a torn file. Creates
  // missing parent directories.
  [[nodiscard]] static bool WriteAtomically(const std::filesystem::path& path, std::string_view content,
                                            std::string* error = nullptr);
  // WriteSynced / RenameSynced: the two halves of WriteAtomically, for a writer that puts other
  // files in place between them (engine/platform/CheckedFile). WriteSynced creates or replaces
  // the file and flushes it to the disk; RenameSynced renames `from` over `to` and flushes the
  // directory entry. Neither creates directories or removes a file it failed on.
  [[nodiscard]] static bool WriteSynced(const std::filesystem::path& path, std::string_view content,
                                        std::string* error = nullptr);
  [[nodiscard]] static bool RenameSynced(const std::filesystem::path& from, const std::filesystem::path& to,
                                         std::string* error = nullptr);
  // RenameSynced with `directory`: the directory that holds `to`, for a caller that keeps it.
  [[nodiscard]] static bool RenameSynced(const std::filesystem::path& from, const std::filesystem::path& to,
                                         const std::filesystem::path& directory, std::string* error);
  // OverwriteSynced: like WriteSynced, but an existing file is written over from its start and
  // then cut to `content`'s length instead of being emptied first, so it keeps its blocks: nothing
  // is freed and allocated again (which costs a synchronous discard on a disk mounted so), and a
  // file whose length stays the same is flushed by one data write with no metadata. Not atomic:
  // a crash inside leaves the file part old, part new, so it is for a file nothing reads yet (a
  // temporary one) or a record that carries a check of its own.
  [[nodiscard]] static bool OverwriteSynced(const std::filesystem::path& path, std::string_view content,
                                            std::string* error = nullptr);

  // Exists: a regular file (not a directory) at the path; any error gives false.
  static bool Exists(const std::filesystem::path& path);
  static bool DirectoryExists(const std::filesystem::path& path);

  // Delete: remove a file. A missing file is not an error (nothing to do).
  [[nodiscard]] static bool Delete(const std::filesystem::path& path, std::string* error = nullptr);

  // CreateDirectory: create the directory and every missing parent; an existing one is fine.
  [[nodiscard]] static bool CreateDirectory(const std::filesystem::path& path, std::string* error = nullptr);

  // MoveAside: renames a damaged file to `path` + `tag` ("save.damaged"), or to that name + ".2",
  // ".3", ... when it is taken, so an earlier copy is never replaced; the bytes stay as they are.
  // The new path, or nullopt (with `error`) when the file could not be moved.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view tag,
                                                        std::string* error = nullptr);

  // IsPlainName: not empty and only ASCII letters, digits, "-" and "_": a name taken from a
  // setting or a table that can join a path without leaving its folder or hiding a control byte.
  static bool IsPlainName(std::string_view name);

  // WriteStep / SetWriteStepHookForTesting: a hook called before each step of WriteAtomically
  // (the temporary file's open, each write, its sync, the rename, the directory's sync). When it
  // returns false that step fails with EIO, as a failing disk would; a test may also end the
  // process inside the hook to stand for a crash there. With a hook set, writes go in pieces of
  // at most `writePiece` bytes so that every write of a file is a step of its own. Tests only.
  enum class WriteStep { Open, Write, Sync, Rename, DirectorySync };
  static void SetWriteStepHookForTesting(std::function<bool(WriteStep)> hook, std::size_t writePiece = 64);
};

}  // namespace engine
