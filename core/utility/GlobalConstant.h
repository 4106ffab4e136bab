// GlobalConstant: the item codes of the three currencies.
//
// Example:
//   if (item == GlobalConstant::COIN_TYPE) wallet.AddCoins(count);
#pragma once

#include <string_view>

class GlobalConstant {
 public:
  static constexpr std::string_view COIN_TYPE = "d010";
  static constexpr std::string_view DIAMOND_TYPE = "d011";
  static constexpr std::string_view STAMINA_TYPE = "d012";
};
