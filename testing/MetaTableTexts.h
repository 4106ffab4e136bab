// MetaTableTexts: table texts by name for tests of the meta tables, served through a
// MetaTableNeighbours whose other members tests set as they need.
//
// Example:
//   MetaTableTexts texts;
//   texts.Set("GirlPower", "max\tuse\n100\t5\t1\t300\t50\t20\n");
//   SmallTables small(texts.links);
//   EXPECT_EQ(texts.loads, 1);  // after the first lookup
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/tables/meta/MetaTableNeighbours.h"

struct MetaTableTexts {
  MetaTableTexts() {
    links.LoadTable = [this](std::string_view name) {
      ++loads;
      const auto found = tables.find(name);
      return found == tables.end() ? std::string() : found->second;
    };
  }
  MetaTableTexts(const MetaTableTexts&) = delete;
  MetaTableTexts& operator=(const MetaTableTexts&) = delete;

  void Set(std::string_view name, std::string text) { tables[std::string(name)] = std::move(text); }

  std::map<std::string, std::string, std::less<>> tables;
  MetaTableNeighbours links;
  // loads: how many times a table text was asked for.
  int loads = 0;
};
