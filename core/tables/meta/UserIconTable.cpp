/*
 * Turns the rows of the icon table into a cached list plus an index from sprite name to place in
 * that list. Both lookups go through InitUserICON first, so the first call does the reading and
 * later ones find the loaded flag set. The static converters turn cell text and codes into
 * enumeration values while a row is read. Once reading ends, the icons with a buff go to
 * InitIconBuff, which asks the neighbouring tables who is owned and passes the buffs on to them.
 */
#include "core/tables/meta/UserIconTable.h"

#include <array>

#include "core/tables/meta/TableKeys.h"

namespace {

// GetRealBuffType casts a name's place here straight to NewBuffType, so the order must match the
// enumeration: "AddATK" sits at 3, which is NewBuffType::AddATK. A new buff goes at the same place
// in both.
constexpr std::array<std::string_view, 14> kBuffNames = {
    "AddFreeCoin", "AddZhanChangGem", "AddZhanChangCoin", "AddATK", "PreBuffAddATKNoAD", "XiXue",
    "AddGetNurseBoxGailv", "NOTYPE", "AddMaxEventTicks", "IsGameOver3timeRewardNoAD", "InjuredGetShield",
    "SummerBoxGailvMultiplier", "ChristmasBoxGailvMultiplier", "NoStatusBuff"};

// The table's codes, which differ from the enumeration's own numbers for 0 to 6, 24 and 25.
constexpr std::array<ICONGetWay, 26> kGetWayByCode = {
    ICONGetWay::MOREN, ICONGetWay::UNLOCKEVENT, ICONGetWay::SPECIAL, ICONGetWay::RMB, ICONGetWay::HUODONG,
    ICONGetWay::COIN, ICONGetWay::GEM, ICONGetWay::TOTALGETICON, ICONGetWay::LEVELMODE, ICONGetWay::DOUYIN,
    ICONGetWay::WATCHAD, ICONGetWay::WATCHADTIMES, ICONGetWay::EVENTTIMES, ICONGetWay::UNKNOW, ICONGetWay::RICH,
    ICONGetWay::FREEFORBUYSALE, ICONGetWay::GOLDCITY, ICONGetWay::BlindBox, ICONGetWay::DingYue,
    ICONGetWay::HalloweenEnter, ICONGetWay::MaxWeaponLevel, ICONGetWay::OpenHalloweenChest,
    ICONGetWay::HalloweenChest, ICONGetWay::SpecialSale, ICONGetWay::ChristmasEnter, ICONGetWay::BattlePass};

}  // namespace

std::vector<UserICON>& UserIconTable::GetUserICON() {
  InitUserICON();
  return UserICONList;
}

// The pointer leads into the cached list, so adding or removing elements through GetUserICON's
// reference can leave it dangling.
UserICON* UserIconTable::GetUserICONFromSprName(std::string_view SprName) {
  InitUserICON();
  const auto found = DicSprNameUserICONList.find(SprName);
  return found == DicSprNameUserICONList.end() ? nullptr : &UserICONList[found->second];
}

ICONGetWay UserIconTable::GetUserICONRealGetWay(int TypeData) {
  if (TypeData < 0 || TypeData >= static_cast<int>(kGetWayByCode.size())) return ICONGetWay::UNLOCKEVENT;
  return kGetWayByCode[static_cast<std::size_t>(TypeData)];
}

NewBuffType UserIconTable::GetRealBuffType(std::string_view _BuffType) {
  for (std::size_t i = 0; i < kBuffNames.size(); ++i) {
    if (kBuffNames[i] == _BuffType) return static_cast<NewBuffType>(i);
  }
  return NewBuffType::NOTYPE;
}

IconPreconditionsType UserIconTable::GetIconPreconditionsType(std::string_view text) {
  return text == "CollectItem" ? IconPreconditionsType::CollectItem : IconPreconditionsType::NOTYPE;
}

// Nothing records which buffs were applied, so a second call with the same icons applies them
// again.
void UserIconTable::InitIconBuff(const std::vector<const UserICON*>& icons) {
  for (const UserICON* icon : icons) {
    if (links_.GetUserIconIsOwn(icon->UserIconID)) SetICONGetFunc(*icon);
  }
}

void UserIconTable::SetICONGetFunc(const UserICON& _ICON) { links_.OwnItemSetBuff(_ICON.UseIconBuffType, _ICON.BuffAddCount); }

void UserIconTable::InitUserICON() {
  if (loaded_) return;
  // Set before the read, so a lookup made while rows are read or buffs applied returns at once
  // instead of starting a second read.
  loaded_ = true;
  links_.Read(kTable, {}, [&](const TableRow& row) {
    // Skipped ahead of the cell check and the index, so this row logs no error and does not take
    // up its sprite name.
    if (row.Text(0) == "a530") return;
    row.Require(12);
    UserICON icon;
    icon.UserIconID = row.Text(0);
    icon.ICONName = row.Text(1);
    icon.GetWay = GetUserICONRealGetWay(row.Int(2));
    icon.Price = row.Text(3);
    icon.PurchaseID = row.Text(4);
    icon.Describ = row.Text(5);
    icon.UseIconBuffType = GetRealBuffType(row.Text(6));
    icon.BuffAddCount = row.Int(7);
    icon.returnGoldFish = row.Int(8);
    icon.preconditionsType = GetIconPreconditionsType(row.Text(9));
    icon.preconditions = row.Text(10);
    icon.preconditionsTips = row.Text(11);
    // The place is the size before the push, so the third accepted icon gets 2. A repeated name
    // leaves here before the push, which keeps list and index in step.
    TableKeys::AddUnique(DicSprNameUserICONList, icon.ICONName, UserICONList.size(), 1);
    UserICONList.push_back(std::move(icon));
  });
  // Pointers are gathered only after the last push_back, since a growing vector moves its
  // elements.
  std::vector<const UserICON*> buffIcons;
  for (const UserICON& icon : UserICONList) {
    if (icon.UseIconBuffType != NewBuffType::NOTYPE) buffIcons.push_back(&icon);
  }
  InitIconBuff(buffIcons);
}
