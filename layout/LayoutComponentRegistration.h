#pragma once

#include <span>
#include <string_view>

#include "layout/LayoutTable.h"

// RegisterLayoutComponents: the device-layout components, by name, for templates and scenes.
void RegisterLayoutComponents();

namespace layout {

// TableOf: a table-driven component's table name with its part and amount names.
struct TableOf {
  std::string_view component;
  Names names;
};
// EveryTable: every table-driven layout component, for the content check and the benchmark.
std::span<const TableOf> EveryTable();

}  // namespace layout
