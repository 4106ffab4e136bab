/*
 * Trims the pieces in order and keeps those with text left, so cells after a dropped piece move up
 * and their indexes can differ from the pieces'.
 */
#include "core/tables/DeleteStringBlank.h"

#include "engine/text/WhiteSpace.h"

std::vector<std::string_view> DeleteStringBlank::DeleteBlank(std::span<const std::string_view> pieces) {
  std::vector<std::string_view> cells;
  cells.reserve(pieces.size());
  for (std::string_view piece : pieces) {
    const std::string_view trimmed = engine::WhiteSpace::Trim(piece);
    if (!trimmed.empty()) cells.push_back(trimmed);
  }
  return cells;
}
