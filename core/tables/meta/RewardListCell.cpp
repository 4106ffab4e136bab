/*
 * Turns one table cell into a list of rewards, cutting it into pieces and then letting the mode
 * decide about each malformed piece.
 */
#include "core/tables/meta/RewardListCell.h"

#include <string>

#include "engine/date/NumberFormat.h"

std::vector<ZorvReward> RewardListCell::Read(const TableRow& row, std::size_t cell, RewardListMode mode) {
  std::vector<ZorvReward> rewards;
  for (std::string_view piece : TableReader::Split(row.Text(cell), ';')) {
    const std::vector<std::string_view> parts = TableReader::Split(piece, ',');
    // "q000,500;t001" yields q000 with 500 in Lenient mode, while Strict fails on "t001".
    const std::optional<std::int32_t> count =
        parts.size() >= 2 ? engine::NumberFormat::ParseInt32(parts[1]) : std::nullopt;
    if (!count) {
      if (mode == RewardListMode::Strict) {
        TableRow::Fail(cell, "reward piece \"" + std::string(piece) + "\" is not a code and an integer count");
      }
      continue;
    }
    rewards.push_back(ZorvReward{std::string(parts[0]), *count});
  }
  return rewards;
}
