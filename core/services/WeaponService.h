// WeaponService: the one owner of weapon state: which weapons the build has (from the weapon
// tables), which the player owns, tries, has transformed and has equipped, their levels (a
// weapon's level is the heroine's attack) and the score bonus they give. The locator makes it on
// its first request and loads its tables and the stored state at once. The game's
// implementation is WeaponServiceImpl (weapons/WeaponService.h).
//
// The service hands out its own Weapon records: a change it makes is seen at once by every
// holder. Callers never change a record themselves.
//
// Example:
//   WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
//   const Weapon* equipped = weapons->GetDefaultWeapon();
//   int attack = equipped ? equipped->level : 1;
#pragma once

#include <cctype>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/RewardCode.h"
#include "core/tables/meta/UserICON.h"

// The weapon qualities, lowest first.
enum class WeaponQuality { WHITE = 0, GREEN = 1, BLUE = 2, PURPLE = 3, GOLD = 4 };

// WeaponChannelID: the store-channel markers of a weapon row.
enum class WeaponChannelID { F4399 = 0, HYKB = 1, other = 2, normal = 3 };

// Weapon: one weapon; table fields are set once when its row is read, the state fields (level,
// isOwned, isTry, isHuanHua) only by the service.
struct Weapon {
  std::string localID;
  int locUniqueId = 0;
  std::string weaponName;
  int startlevel = 0;
  int topLevel = 0;
  float scoreAdditionAtTopLevel = 0;
  float scoreAdditionAtMaxLevel = 0;
  std::string attackEffectType;
  int returnMoney = 0;
  int quality = 0;
  int sortIndex = 0;
  int level = 0;
  bool isOwned = false;
  bool isTry = false;
  bool isHuanHua = false;
  std::string Daoguang;
  std::string huodongDaoGuang;
  std::string TuoWei;
  std::string Audio;
  std::string UIAudio;
  float UIAudioVolume = 0;
  NewBuffType WeaponBuffType = NewBuffType::NOTYPE;
  int BuffAddCount = 0;
  std::string JiNengDes;
  std::string IntroDetail;
  std::string curentweaponChannelID;
  int returnGoldFish = 0;
};

// WeaponUpgradeInfo: one row of "WeaponUpgradeData" or (with its quality) "WeaponUpgradeQualityData".
struct WeaponUpgradeInfo {
  int nquality = 0;
  int targetLevel = 0;
  std::string enhanceCurrencyType;
  int enhanceCurrencyCost = 0;
  std::string boostUpCurrencyType;
  int boostUpCurrencyCost = 0;
  int failUpgrageRetrun = 0;
  float scoreAddition = 0;
};

// WeaponBreakThroughInfo: one boost-up band: four level gains, each after its probability.
struct WeaponBreakThroughInfo {
  int startLevelRange = 0;
  int endLevelRange = 0;
  int levelUp0 = 0;
  float levelUp0Prob = 0;
  int levelUp1 = 0;
  float levelUp1Prob = 0;
  int levelUp2 = 0;
  float levelUp2Prob = 0;
  int levelUp3 = 0;
  float levelUp3Prob = 0;
};

// BreakThroughProb: a level gain and its probability.
struct BreakThroughProb {
  int value = 0;
  float prob = 0;
};

// WeaponGetWay: how one weapon is obtained; the flags compare a field with a word, ignoring case.
struct WeaponGetWay {
  std::string type;
  std::string way;
  std::string getway;
  std::string costtype;
  int price = 0;

  bool IsShop() const { return Way("Shop"); }
  bool IsChest() const { return Way("chest"); }
  bool IsEvents() const { return Way("event"); }
  bool IsSale() const { return Way("sale"); }
  bool IsRimeshop() const { return Way("rimeshop"); }
  bool IsClollectWeapon4Get() const { return Way("ClollectWeapon"); }
  bool IsClollectBlingWeapon() const { return Way("ClollectWeapon") && Cost("bling"); }
  bool IsClollectBrokenWeapon4Get() const { return Way("BrokenWeapon"); }
  bool IsUnKnowGetWay() const { return Way("unknow"); }
  bool IsDouyinShareGetWay() const { return Way("douyin"); }
  bool IsWatchAdTimesGetWay() const { return Way("LeiJiWatchAdTimes"); }
  bool IsEventTimesGetWay() const { return Way("LeiJiEventTimes"); }
  bool IsHuoDongShopGetWay() const { return Way("HuoDongShop"); }
  bool IsBattlePassGetWay() const { return Way("BattlePass"); }
  bool IsCurrency4Get() const { return Way("Meiyuan"); }
  bool IsMaxTravelGetWay() const { return Way("MaxTravel"); }
  bool IsYueKaGetWay() const { return Way("YueKa"); }
  bool IsDailyMission() const { return Way("DailyMission"); }
  bool IsSuperBox() const { return Way("SuperBox"); }
  bool IsBuy4Get() const { return Same(getway, "buy"); }
  bool IsWatchAD4Get() const { return Cost("WatchAD"); }
  bool IsReachATKWatchAD4Get() const { return Cost("ATKWatchAD"); }
  bool IsReachATKWatchADLogday4Get() const { return Cost("ATKWatchADLOGDAY"); }
  bool IsLevelMode4Get() const { return Cost("levelmode"); }
  bool IsGoldCityMode4Get() const { return Cost("goldcitymode"); }
  bool IsShiMing4Get() const { return Cost("ShiMing"); }
  bool IsCoin4Get() const { return Cost(RewardCode::COINS); }
  bool IsGems4Get() const { return Cost(RewardCode::DIAMONDS); }
  bool IsRMB4Get() const { return Cost(RewardCode::REAL_MONEY); }

  // Same: `a` and `b` spell the same word, ignoring letter case.
  static bool Same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
  }

 private:
  bool Way(std::string_view word) const { return Same(way, word); }
  bool Cost(std::string_view word) const { return Same(costtype, word); }
};

class WeaponService {
 public:
  virtual ~WeaponService() = default;

  // GetWeaponByWeaponId: the weapon, or weapon 0 for an id the build lacks (null without both).
  virtual Weapon* GetWeaponByWeaponId(int weaponId) = 0;
  virtual const std::vector<Weapon*>& GetSortedAllWeapons() = 0;
  virtual void SetWeaponToOwn(int weaponId) = 0;
  virtual Weapon* GetDefaultWeapon() = 0;
  virtual int GetDefaultWeaponId() = 0;
  virtual void SetWeaponLevel(int weaponId, int level) = 0;
  // GetWeaponLevel: the stored level, -1 when none is stored.
  virtual int GetWeaponLevel(int weaponId) = 0;
  virtual bool CanUnlockSuperWeapon() = 0;
  // BoostUp: draws a level gain for the weapon, applies it (capped at 20) and returns it uncapped.
  virtual int BoostUp(const Weapon& weapn) = 0;
  virtual WeaponUpgradeInfo GetUpgradeInfo(int level) = 0;
  virtual WeaponUpgradeInfo GetUpgradeInfo(int _level, int quality) = 0;
  virtual bool WeaponIsTopLevel(const Weapon& weapon) = 0;
  virtual bool WeaponIsMaxLevel(const Weapon& weapon) = 0;
  virtual float GetAllWeaponAddition() = 0;
  virtual void InitData() = 0;
  virtual int getOwnWeaponmaxlevel() = 0;
  virtual float GetCurrenctscoreAdditionin(int level) = 0;
  virtual bool GetWeaponIsNew(int weaponId) = 0;
  virtual void SetWeaponIsNotNew(int weaponId, bool isNew) = 0;
  virtual void SetDefaultWeaponAndIsNotNew(int weaponId) = 0;
  virtual int GetTopLevelWeaponCout() = 0;
  virtual const std::map<std::string, WeaponGetWay, std::less<>>& getWeaponWay() = 0;
  // getWeaponATK: the weapon's level; 0 for an id the build lacks.
  virtual int getWeaponATK(int weaponId) = 0;
  virtual void getWeaponCount(int& nowned, int& totallcount) = 0;
  virtual int getWeaponCount() = 0;
  virtual void getdiffqualityWeaponCount(int& nownedwhite, int& nownedgreen, int& nownedblue, int& nownedpurple,
                                         int& nownedglod) = 0;
  virtual int GetWeaponQualityCount() = 0;
  virtual int GetCurrectQualityWeapStartATK(int Quality) = 0;
  virtual std::string GetCurrectQualityName(int Quality) = 0;
  virtual int GetNextNeedUpWeapATK() = 0;
  virtual Weapon* GetOwnMaxLevelWeapon() = 0;
  virtual std::vector<int> GetAllQualityWeaponStartLevel() = 0;
  virtual int GetCanBuyWeaponMaxLevel() = 0;
  virtual bool isUnlockHuanHua() = 0;
  virtual void SetWeaponToHuanHua(int weaponId) = 0;
  virtual void SetWeaponIsTryOrNot(int weaponId, bool _isTry) = 0;
  virtual int GetSpecQualityOwnWeaponCount(int WeaponQuality) = 0;
  virtual void SetWeaponNotToOwn(int weaponId) = 0;
  virtual void SetWeaponNotToHuanHua(int weaponId) = 0;
  virtual void RestWeaponLevel(int weaponId) = 0;
  // GetWeaponQualitySpringName: the quality frame's sprite name (one kept text per frame).
  virtual const std::string& GetWeaponQualitySpringName(const Weapon& weapon) = 0;
  virtual const std::map<int, Weapon*>& GetDailyMissionWeapons() = 0;
  virtual bool IsGotAllDailyMissionWeapons() = 0;
  virtual const std::vector<Weapon*>& GetDailyMissionWeaponList() = 0;
  virtual int GetHuanHuaWeaponCount() = 0;
};
