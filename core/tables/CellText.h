// CellText: what a table cell's text stands for, as the authored tables write it.
//
// A cell cannot hold a line break, so the tables write one as the two characters "\n"; where
// cells split at blanks too, a text writes "_" for each blank.
//
// Example:
//   CellText::LineBreaks(R"(Welcome!\nHave fun)");  // "Welcome!" and "Have fun" on two lines
#pragma once

#include <string>
#include <string_view>

namespace CellText {

// LineBreaks: the cell's text with each escaped line break made a real one.
std::string LineBreaks(std::string_view cell);
// Blanks: the cell's text with each "_" made a blank.
std::string Blanks(std::string_view cell);

}  // namespace CellText
