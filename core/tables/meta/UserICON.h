// UserICON: one player icon (avatar) as the icon table gives it, with the ways an icon is
// obtained and the buffs owning one may grant.
//
// Example:
//   const UserICON* icon = tables.GetUserICONFromSprName("a212");
//   if (icon != nullptr && icon->UseIconBuffType != NewBuffType::NOTYPE) Grant(*icon);
#pragma once

#include <string>

enum class ICONGetWay {
  UNLOCKEVENT, SPECIAL, RMB, COIN, GEM, HUODONG, MOREN, TOTALGETICON, LEVELMODE, DOUYIN, WATCHAD,
  WATCHADTIMES, EVENTTIMES, UNKNOW, RICH, FREEFORBUYSALE, GOLDCITY, BlindBox, DingYue, HalloweenEnter,
  MaxWeaponLevel, OpenHalloweenChest, HalloweenChest, SpecialSale, BattlePass, ChristmasEnter,
};

enum class NewBuffType {
  AddFreeCoin, AddZhanChangGem, AddZhanChangCoin, AddATK, PreBuffAddATKNoAD, XiXue, AddGetNurseBoxGailv,
  NOTYPE, AddMaxEventTicks, IsGameOver3timeRewardNoAD, InjuredGetShield, SummerBoxGailvMultiplier,
  ChristmasBoxGailvMultiplier, NoStatusBuff,
};

enum class IconPreconditionsType { CollectItem, NOTYPE };

struct UserICON {
  std::string UserIconID;
  std::string ICONName;
  ICONGetWay GetWay = ICONGetWay::UNLOCKEVENT;
  std::string Price;
  std::string PurchaseID;
  std::string Describ;
  NewBuffType UseIconBuffType = NewBuffType::NOTYPE;
  int BuffAddCount = 0;
  int returnGoldFish = 0;
  IconPreconditionsType preconditionsType = IconPreconditionsType::NOTYPE;
  std::string preconditions;
  std::string preconditionsTips;
};
