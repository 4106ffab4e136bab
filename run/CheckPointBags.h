// CheckPointBags: the coin bag and event-coin bag a checkpoint gives, by the run's difficulty
// level ("CheckPointQianDai": level, coins; "CheckPointHuodongBi": level, event coins). A level
// takes the first row of that level, or the last row when none has it; an empty table gives 0.
//
// Example:
//   int coins = CheckPointBags::Shared().CoinCountAt(tallies->GetDifficultLevel());
#pragma once

#include <string_view>
#include <vector>

#include "core/services/ZorvToolService.h"
#include "core/tables/TableReader.h"

class CheckPointBags {
 public:
  static constexpr std::string_view kQianDaiTable = "CheckPointQianDai";
  static constexpr std::string_view kHuoDongBiTable = "CheckPointHuodongBi";

  // Shared: both tables as the tool service read them, taken on first use.
  static CheckPointBags& Shared();

  TableReadResult ReadQianDai(std::string_view text);
  TableReadResult ReadHuoDongBi(std::string_view text);
  int CoinCountAt(int difficultLevel) const;
  int HuodongBiCountAt(int difficultLevel) const;

  std::vector<CheckPointQianDai> qianDai;
  std::vector<CheckPointHuoDongBi> huoDongBi;
};
