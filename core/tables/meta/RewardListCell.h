// RewardListCell: a table cell listing rewards, "q000,500;t001,2" (code and count per piece).
//
// Pieces are cut at ";" and each piece at ","; the rewards keep the order of the pieces. Each
// table names its reading mode: lenient tables pass over a piece without two parts or with a
// count that is not an integer; strict tables refuse the row (a TableError on that cell).
//
// Example:
//   std::vector<ZorvReward> gives = RewardListCell::Read(row, 3, RewardListMode::Lenient);
//   std::vector<ZorvReward> vip = RewardListCell::Read(row, 6, RewardListMode::Strict);
#pragma once

#include <cstddef>
#include <vector>

#include "core/tables/TableReader.h"
#include "core/tables/ZorvReward.h"

enum class RewardListMode { Lenient, Strict };

class RewardListCell {
 public:
  static std::vector<ZorvReward> Read(const TableRow& row, std::size_t cell, RewardListMode mode);
};
