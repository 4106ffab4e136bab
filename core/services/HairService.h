// HairService: the hairs of the table "HairDataNeiGou", which the player owns or holds on trial,
// which are new, and the hair each character wears. The game's implementation is
// HairServiceImpl (outfits/HairServiceImpl.h); the locator makes it and loads it at once.
//
// Every reader of ownership uses the in-memory flags of the service's own records; during a
// trial the stored own flag is true while `isOwn` is false.
//
// Example:
//   HairService* hairs = ZorvServiceFactory::SharedZorvServiceFactory()->GetHairService();
//   Hair* worn = hairs->GetCharaterHair("c000");
//   hairs->SetHairIsOwn("h03_1", true);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/meta/UserICON.h"

enum class HairUnlockWay {
  SummerShop = 0, HalloweenShop = 1, ChristmasShop = 2, BattlePass = 3, Dark = 4, GoldCity = 5, Love = 6,
  BlindBox = 7, SpecialSale = 8, Sale = 9, FirstPay = 10, JorkerDayShop = 11, HushiHuodong = 12, DouYin = 13,
  EventTimes = 14, WatchAdTimes = 15, Special = 16, SignIn = 17, Event = 18, NewTask = 19, PlayerLevel = 20,
  Unknow = 21,
};

struct Hair {
  std::string hairId;
  std::string hairIcon;
  std::string hairModelName;
  HairUnlockWay GetWay = HairUnlockWay::PlayerLevel;
  bool isOwn = false;
  int unlockLevel = 0;
  int price = 0;
  std::string saleID;
  bool isShowFace = true;
  bool isTry = false;
  NewBuffType HairBuffType = NewBuffType::NOTYPE;
  int BuffAddCount = 0;
  int returnGoldFish = 0;
  // The hair's storage keys, made once: own flag, trial flag, new mark.
  std::string ownKey, tryKey, newKey;

  // operator<: owned first, then the smaller way, then the smaller unlock level.
  bool operator<(const Hair& other) const {
    if (isOwn != other.isOwn) return isOwn;
    if (GetWay != other.GetWay) return GetWay < other.GetWay;
    return unlockLevel < other.unlockLevel;
  }
};

class HairService {
 public:
  virtual ~HairService() = default;

  virtual void InitHairData() = 0;
  virtual Hair* GetCharaterHair(std::string_view characterId) = 0;
  virtual void SetCharaterHair(std::string_view characterId, std::string_view hairId) = 0;
  virtual Hair* GetHair(std::string_view hairId) = 0;
  virtual void SetHairIsOwn(std::string_view id, bool _isOwn) = 0;
  virtual bool GetHairIsOwn(std::string_view id) = 0;
  virtual void SetHairIsNew(std::string_view id, bool _isNew) = 0;
  virtual bool GetHairIsNew(std::string_view id) = 0;
  virtual void getHairCount(int& nowned, int& totallcount) = 0;
  virtual int getHairCount() = 0;
  virtual std::vector<Hair*>& GetAllHair() = 0;
  virtual Hair* getNextLevelHair(int level) = 0;
  virtual Hair* getlastLevelHair(int level) = 0;
  virtual Hair* GetHairFromModelName(std::string_view hairModelName) = 0;
  virtual void SetHairIsTry(bool isTry, std::string_view HairID) = 0;
};
