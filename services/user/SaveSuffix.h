// SaveSuffix: the text of the save-file suffix's second copy ("save.suffix"), read and written.
//
// The suffix becomes part of the save's file names, so the reader takes only a plain name
// (ASCII letters, digits, "-" and "_") short enough to leave room for the longest save stem and
// its previous-generation tag in a file name; anything else is no suffix. The file holds the
// name and a newline; a copy without the newline, as an older build or an editor leaves it,
// reads the same.
//
// Example:
//   const std::string text = SaveSuffix::Format("-1734021");       // "-1734021\n"
//   std::optional<std::string> suffix = SaveSuffix::Read(text);     // "-1734021"
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace SaveSuffix {

// kLongest: the most characters a suffix may have; with "AdvancedPlayerPrefs1005" in front and
// ".previous" behind it the file name stays well within the 255 bytes a file system allows.
inline constexpr std::size_t kLongest = 128;

// IsSuffix: `name` can name a save: a plain name of at most `kLongest` characters.
bool IsSuffix(std::string_view name);
// Read: the suffix a copy's text holds; nothing when it holds no suffix (empty, a path, a
// control byte, several lines, too long).
std::optional<std::string> Read(std::string_view text);
// Format: the copy's text for `suffix`.
std::string Format(std::string_view suffix);

}  // namespace SaveSuffix
