// DeleteStringBlank: the cell clean-up every table parser applies to a cut row.
//
// Each piece is trimmed of white space (space, tab, carriage return, line feed and the other
// Unicode white space); pieces that are empty afterwards are dropped, so no cell is ever empty.
// The result views the same text as the pieces.
//
// Example:
//   std::vector<std::string_view> pieces = {" 12", "", "\t", "abc\r"};
//   std::vector<std::string_view> cells = DeleteStringBlank::DeleteBlank(pieces);  // {"12", "abc"}
#pragma once

#include <span>
#include <string_view>
#include <vector>

class DeleteStringBlank {
 public:
  static std::vector<std::string_view> DeleteBlank(std::span<const std::string_view> pieces);
};
