/*
 * Each function scans a cell once and returns a new string, so the viewed text stays unchanged.
 */
#include "core/tables/CellText.h"

namespace CellText {

std::string LineBreaks(std::string_view cell) {
  std::string text;
  text.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    // The length test comes before the look at the next character, so a backslash that ends the
    // cell is kept as it is.
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += cell[i];
    }
  }
  return text;
}

std::string Blanks(std::string_view cell) {
  std::string text(cell);
  for (char& c : text) {
    if (c == '_') c = ' ';
  }
  return text;
}

}  // namespace CellText
