// TableKeys: the keyed indexes the meta tables keep over their rows.
//
// A key the table lists twice is a bad row (a TableError on the key's cell), so the first row
// of a key stays and the second is logged and left out.
//
// Example:
//   TableKeys::AddUnique(byId, row.Text(0), list.size(), 0);   // before list.push_back
//   Sale* sale = TableKeys::Find(list, byId, "3TO1");            // null when unlisted
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tables/TableReader.h"

class TableKeys {
 public:
  template <class Map, class Key>
  static void AddUnique(Map& map, const Key& key, typename Map::mapped_type value, std::size_t cell) {
    if (!map.emplace(std::string(key), std::move(value)).second) {
      TableRow::Fail(cell, "key \"" + std::string(key) + "\" listed before");
    }
  }

  // Find: the list entry an index of places holds for `key`, or null.
  template <class T, class Map>
  static T* Find(std::vector<T>& list, const Map& index, std::string_view key) {
    const auto found = index.find(key);
    return found == index.end() ? nullptr : &list[found->second];
  }
};
