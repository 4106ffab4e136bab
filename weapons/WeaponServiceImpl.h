// WeaponServiceImpl: the game's WeaponService (core/services/): the weapons of the build from
// "WeaponDataNeiGou" with their stored state, the upgrade rows ("WeaponUpgradeData",
// "WeaponUpgradeQualityData"), the boost-up bands ("WeaponBreakThoughData") and, on first ask,
// the get-ways ("weaponFindWayVessra").
//
// Stored state, one family of keys per weapon id: level "KW_L_", own flag "KW_" (true also while
// on trial), trial flag "KW_IST_", transformed "KW_IH_", is-new "KW_IN_"; the equipped id under
// "K_W_DEF_ID". The own and trial flags are written false only where the key exists already, so a
// weapon never owned or tried has neither key. Weapon 0 is owned in every game; weapon 3 is in
// hand until the first guide has played.
//
// A weapon's buff counts once while it is owned or on trial: a second grant or owning a tried
// weapon adds nothing, and the end of a trial takes it back. Mutators given an id the build
// lacks log and store nothing; getters fall back to weapon 0.
//
// Example:
//   WeaponServiceImpl weapons;
//   weapons.InitData();
//   weapons.SetWeaponToOwn(16);
//   weapons.SetDefaultWeaponAndIsNotNew(16);
//   float bonus = weapons.GetAllWeaponAddition();
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/WeaponService.h"

class WeaponNeighbours;

class WeaponServiceImpl : public WeaponService {
 public:
  static constexpr std::string_view kWeaponTable = "WeaponDataNeiGou";
  static constexpr std::string_view kUpgradeTable = "WeaponUpgradeData";
  static constexpr std::string_view kBreakThroughTable = "WeaponBreakThoughData";
  static constexpr std::string_view kQualityUpgradeTable = "WeaponUpgradeQualityData";
  static constexpr std::string_view kGetWayTable = "weaponFindWayVessra";
  static constexpr int kMaxLevel = 20;
  static constexpr int kWeaponBeforeGuide = 3;
  // HuanHuaUpMultipler: the extra score addition of a transformed weapon.
  static constexpr float HuanHuaUpMultipler = 0.1f;
  // kDarkModeAttackToken: the attribution event of the best weapon level first reaching the
  // dark-mode attack (a setting of the attribution SDK).
  static inline std::string kDarkModeAttackToken = "weapon_atk_dark_mode";

  WeaponServiceImpl();
  ~WeaponServiceImpl() override;

  // SetNeighbours: the services around every weapon service (nullptr: the base answers);
  // returns the one before.
  static std::unique_ptr<WeaponNeighbours> SetNeighbours(std::unique_ptr<WeaponNeighbours> neighbours);
  static WeaponNeighbours& Neighbours();

  // The readers, one per table text; short or unparsable rows are logged and skipped.
  void ReadWeapons(std::string_view text);
  void ReadUpgrades(std::string_view text);
  void ReadBreakThroughs(std::string_view text);
  void ReadQualityUpgrades(std::string_view text);
  static std::map<std::string, WeaponGetWay, std::less<>> ReadGetWays(std::string_view text);
  // PassesChannel: a row of channel marker `marker` is a weapon of a build of `channel`.
  static bool PassesChannel(std::string_view marker, int channel);
  // SelectBreakThroughProbability: the level gain for draw `r` (1 to 1000) in `band`.
  static int SelectBreakThroughProbability(const WeaponBreakThroughInfo& band, int r);
  static int AttackForceToBreakType(int attackForce);

  Weapon* GetWeapon(int weaponid);
  void RefreshWeaponsList();
  void SetDefaultWeapon(int weaponId);

  Weapon* GetWeaponByWeaponId(int weaponId) override;
  const std::vector<Weapon*>& GetSortedAllWeapons() override { return m_listWeapons; }
  void SetWeaponToOwn(int weaponId) override;
  Weapon* GetDefaultWeapon() override;
  int GetDefaultWeaponId() override;
  void SetWeaponLevel(int weaponId, int level) override;
  int GetWeaponLevel(int weaponId) override;
  bool CanUnlockSuperWeapon() override { return false; }
  int BoostUp(const Weapon& weapn) override;
  WeaponUpgradeInfo GetUpgradeInfo(int level) override;
  WeaponUpgradeInfo GetUpgradeInfo(int _level, int quality) override;
  bool WeaponIsTopLevel(const Weapon& weapon) override { return weapon.level >= weapon.topLevel; }
  bool WeaponIsMaxLevel(const Weapon& weapon) override { return weapon.level >= kMaxLevel; }
  float GetAllWeaponAddition() override;
  void InitData() override;
  int getOwnWeaponmaxlevel() override;
  float GetCurrenctscoreAdditionin(int level) override;
  bool GetWeaponIsNew(int weaponId) override;
  void SetWeaponIsNotNew(int weaponId, bool isNew) override;
  void SetDefaultWeaponAndIsNotNew(int weaponId) override;
  int GetTopLevelWeaponCout() override;
  const std::map<std::string, WeaponGetWay, std::less<>>& getWeaponWay() override;
  int getWeaponATK(int weaponId) override;
  void getWeaponCount(int& nowned, int& totallcount) override;
  int getWeaponCount() override;
  void getdiffqualityWeaponCount(int& nownedwhite, int& nownedgreen, int& nownedblue, int& nownedpurple,
                                 int& nownedglod) override;
  int GetWeaponQualityCount() override;
  int GetCurrectQualityWeapStartATK(int Quality) override;
  std::string GetCurrectQualityName(int Quality) override;
  int GetCurrectMaxQualityWeapMaxATK();
  int GetNextNeedUpWeapATK() override;
  Weapon* GetOwnMaxLevelWeapon() override;
  std::vector<int> GetAllQualityWeaponStartLevel() override;
  int GetCanBuyWeaponMaxLevel() override;
  bool isUnlockHuanHua() override;
  void SetWeaponToHuanHua(int weaponId) override;
  void SetWeaponIsTryOrNot(int weaponId, bool _isTry) override;
  int GetSpecQualityOwnWeaponCount(int WeaponQuality) override;
  void SetWeaponNotToOwn(int weaponId) override;
  void SetWeaponNotToHuanHua(int weaponId) override;
  void RestWeaponLevel(int weaponId) override;
  const std::string& GetWeaponQualitySpringName(const Weapon& weapon) override;
  const std::map<int, Weapon*>& GetDailyMissionWeapons() override;
  bool IsGotAllDailyMissionWeapons() override;
  const std::vector<Weapon*>& GetDailyMissionWeaponList() override;
  int GetHuanHuaWeaponCount() override;

  const std::vector<WeaponBreakThroughInfo>& weaponBreakThroughInfoList() const { return breakThroughs_; }

 private:
  // Known: the weapon of the build with this id; a logged refusal naming `operation` otherwise.
  Weapon* Known(int weaponId, std::string_view operation);
  void ApplyBuff(Weapon& weapon);
  void TakeBuff(Weapon& weapon);
  void LiftTransformed(int level);
  void LoadState(Weapon& weapon);

  std::vector<std::unique_ptr<Weapon>> weapons_;
  std::map<int, Weapon*> m_dicWeapons;
  std::vector<Weapon*> m_listWeapons;
  std::map<int, WeaponUpgradeInfo> weaponUpradeInfoDic;
  std::vector<WeaponBreakThroughInfo> breakThroughs_;
  std::map<int, std::map<int, WeaponUpgradeInfo>> weaponUpradeInfoWithQualityDic;
  std::optional<std::map<std::string, WeaponGetWay, std::less<>>> WeaponWaydic;
  std::optional<std::map<int, Weapon*>> DailyMissionWeapons;
  std::optional<std::vector<Weapon*>> _DailyMissionWeaponList;
  // buffed_: the weapons whose buff the role carries now.
  std::set<int> buffed_;
};
