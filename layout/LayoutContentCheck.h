// LayoutContentCheck: the content's rule for layout components: every template (or scene file)
// that carries one assigns each part its table's branches touch, so no branch stops half-way on a
// page as the game ships it. Lines marked "optional" (a part the page may lack) are not required.
//
// Example:
//   layout::LayoutContentCheck check;
//   check.Require(table, names);                       // each table-driven component's table
//   for (const std::string& line : check.Template(text)) report(line);
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "layout/LayoutTable.h"

namespace layout {

class LayoutContentCheck {
 public:
  // Require: the parts `table` (read with `names`) touches become required of its component.
  void Require(const LayoutTable& table, const Names& names);
  // Template: the problems of one template or scene file, one line each; a text that is no JSON
  // is one problem.
  std::vector<std::string> Template(std::string_view json);
  // carried: how many layout components the templates checked so far carry.
  int carried() const { return carried_; }

 private:
  std::map<std::string, std::set<std::string>, std::less<>> required_;
  int carried_ = 0;
};

}  // namespace layout
