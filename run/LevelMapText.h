// The level texts' row formats. The level map may be an event's own, sent by the server, so its
// reader trusts no index: one past the limit leaves its row out rather than growing the map.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LevelMapText {

// kMaxGroupIndex: the highest big-group or small-group index a level-map row may name.
inline constexpr int kMaxGroupIndex = 255;

// LevelMap: big groups of small groups, each an ordered list of group names.
using LevelMap = std::vector<std::vector<std::vector<std::string>>>;

// ForEachRow: the rows of `text` up to the first blank one.
template <class Visit>
void ForEachRow(std::string_view text, Visit visit);

// Cells: a row split at tabs and spaces, each cell trimmed; `keepEmpty` keeps the empty cells
// between separators.
std::vector<std::string_view> Cells(std::string_view row, bool keepEmpty);

// ReadLevelMap: rows "big small group". A row with too few cells, a bad or negative index, or an
// index above kMaxGroupIndex is left out with one log line. `skipProblem` names the first row
// that skips a group index (the map then has an empty group and cannot be walked).
LevelMap ReadLevelMap(std::string_view text, std::string& skipProblem);

bool IsBlank(std::string_view row);

template <class Visit>
void ForEachRow(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view row = text.substr(0, end);
    if (IsBlank(row)) return;
    visit(row);
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

}  // namespace LevelMapText
