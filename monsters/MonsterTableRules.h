// MonsterTableRules: how the monster kinds' own tables ("MagicMonsterData", "MagicPointData",
// "ThiefPointData") are written: no header row, every line a row, cells cut at tabs and spaces.
// Blank lines are passed over rather than ending the table, and a row that is short or does not
// parse is logged with its table and row and left out (core/tables/TableReader.h), so one bad
// line costs its own row only.
//
// Example:
//   MonsterTableText text = MonsterTablesFromResources();
//   TableReader::Read("ThiefPointData", text("ThiefPointData"), kMonsterTableRules, parse);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/tables/TableReader.h"

inline constexpr TableRules kMonsterTableRules{false, false, TableCells::TabsAndSpaces};

// MonsterTableText: a table's text by name; MonsterTablesFromResources reads the game's
// enciphered tables.
using MonsterTableText = std::function<std::string(std::string_view)>;
MonsterTableText MonsterTablesFromResources();

// MonsterTableNumber: a cell kept as text, read as a number the same on every device (0 when it is
// none; the reader has checked the cells it keeps).
float MonsterTableNumber(const std::string& text);

// MonsterTableKey: a key of the monster tables ("lv_monster_1_0_random", level, stop and variant
// joined by "_") built in storage the key keeps, so that a monster that looks its keys up as it
// is laid and as it summons allocates nothing once it has built its longest key. A monster holds
// one; the pool lays it again and again.
//
// Example:
//   key.Start(level).Part(resetIdleCount);        // "lv_a_0": a stop
//   const std::size_t stop = key.size();
//   variants.find(key.Part("random").view());     // "lv_a_0_random"
//   key.Cut(stop);
//   children.find(key.Part(v).view());            // "lv_a_0_3"
class MonsterTableKey {
 public:
  // kRoom: characters made room for at once, more than the tables' longest key (a level name of
  // some twenty, a stop or group, a variant or "random").
  static constexpr std::size_t kRoom = 48;

  MonsterTableKey() { text_.reserve(kRoom); }
  // Start: the key is `first` alone.
  MonsterTableKey& Start(std::string_view first) {
    text_.assign(first);
    return *this;
  }
  // Part: "_" and `part` added.
  MonsterTableKey& Part(std::string_view part) {
    text_ += '_';
    text_ += part;
    return *this;
  }
  // Part (number): "_" and the number in decimal, as std::to_string writes it.
  MonsterTableKey& Part(int number);
  // Cut: the first `length` characters kept (a shorter key the longer ones share).
  void Cut(std::size_t length) { text_.resize(length); }
  std::size_t size() const { return text_.size(); }
  std::string_view view() const { return text_; }

 private:
  std::string text_;
};
