#include "run/LevelMapText.h"

#include <charconv>

#include "engine/log/Log.h"
#include "engine/text/WhiteSpace.h"

namespace LevelMapText {

namespace {

bool ToInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool IsBlank(std::string_view row) { return engine::WhiteSpace::Trim(row).empty(); }

std::vector<std::string_view> Cells(std::string_view row, bool keepEmpty) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= row.size(); ++i) {
    if (i == row.size() || row[i] == '\t' || row[i] == ' ') {
      const std::string_view cell = engine::WhiteSpace::Trim(row.substr(start, i - start));
      if (keepEmpty || !cell.empty()) cells.push_back(cell);
      start = i + 1;
    }
  }
  return cells;
}

LevelMap ReadLevelMap(std::string_view text, std::string& skipProblem) {
  LevelMap levelMap;
  skipProblem.clear();
  ForEachRow(text, [&](std::string_view row) {
    const std::vector<std::string_view> cells = Cells(row, true);
    int big = 0;
    int small = 0;
    if (cells.size() < 3 || !ToInt(cells[0], big) || !ToInt(cells[1], small) || big < 0 || small < 0 ||
        cells[2].empty()) {
      engine::Log::Warning("========= level map row skipped: " + std::string(row) + " =========");
      return;
    }
    // The index is checked before the map grows by it: a hostile map may name any number.
    if (big > kMaxGroupIndex || small > kMaxGroupIndex) {
      engine::Log::Error("========= level map row skipped, a group index above " + std::to_string(kMaxGroupIndex) +
                         ": " + std::string(row.substr(0, 80)) + " =========");
      return;
    }
    // Each new index is one above the highest so far; a skip leaves an empty group, which makes
    // the map unfit to play and is otherwise passed over.
    const int bigGroups = static_cast<int>(levelMap.size());
    const int smallGroups = big < bigGroups ? static_cast<int>(levelMap[static_cast<std::size_t>(big)].size()) : 0;
    if ((big > bigGroups || small > smallGroups) && skipProblem.empty()) {
      skipProblem = "row \"" + std::string(row) + "\" skips a group index";
    }
    if (big >= bigGroups) levelMap.resize(static_cast<std::size_t>(big) + 1);
    auto& bigGroup = levelMap[static_cast<std::size_t>(big)];
    if (small >= static_cast<int>(bigGroup.size())) bigGroup.resize(static_cast<std::size_t>(small) + 1);
    bigGroup[static_cast<std::size_t>(small)].emplace_back(cells[2]);
  });
  return levelMap;
}

}  // namespace LevelMapText
