// UserIconTable: the player icons of "UserICONNeiGou" and the buff names shared with the hair,
// weapon and outfit tables.
//
// The table is read on the first lookup, once; at that moment the buffs of the icons the player
// already owns are applied (icons bought later get theirs from the purchase). The icon "a530"
// is never listed. A row with too few cells, a number that does not parse or a sprite name used
// before is logged and left out.
//
// Example:
//   UserIconTable icons(links);
//   for (const UserICON& icon : icons.GetUserICON()) Show(icon.ICONName);
//   const UserICON* special = icons.GetUserICONFromSprName("a212");
//   NewBuffType buff = UserIconTable::GetRealBuffType("AddATK");
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/meta/MetaTableNeighbours.h"
#include "core/tables/meta/UserICON.h"

class UserIconTable {
 public:
  static constexpr std::string_view kTable = "UserICONNeiGou";

  explicit UserIconTable(const MetaTableNeighbours& links) : links_(links) {}
  UserIconTable(const UserIconTable&) = delete;
  UserIconTable& operator=(const UserIconTable&) = delete;

  // GetUserICON: the icons in table order (the one cached list).
  std::vector<UserICON>& GetUserICON();
  // GetUserICONFromSprName: the icon whose ICONName is `SprName`, or null.
  UserICON* GetUserICONFromSprName(std::string_view SprName);

  // GetUserICONRealGetWay: the table's get-way code; codes outside 0..25 give UNLOCKEVENT.
  static ICONGetWay GetUserICONRealGetWay(int TypeData);
  // GetRealBuffType: the buff whose name is exactly `_BuffType` (letter case included), else NOTYPE.
  static NewBuffType GetRealBuffType(std::string_view _BuffType);
  static IconPreconditionsType GetIconPreconditionsType(std::string_view text);

  // InitIconBuff: applies the buffs of the owned icons among `icons`.
  void InitIconBuff(const std::vector<const UserICON*>& icons);
  void SetICONGetFunc(const UserICON& _ICON);
  // InitUserICON: reads the table unless it was read already.
  void InitUserICON();

 private:
  const MetaTableNeighbours& links_;
  std::vector<UserICON> UserICONList;
  // DicSprNameUserICONList: sprite name to the icon's place in the list.
  std::map<std::string, std::size_t, std::less<>> DicSprNameUserICONList;
  bool loaded_ = false;
};
