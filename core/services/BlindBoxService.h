// BlindBoxService: the blind-box shop's configuration and the player's blind-box state. It holds
// the five tables (sale packs, the four box grades, the model tab's outfits, the two pushes, the
// rewards by grade), and keeps in the save store the blind-box coin, the points, the boxes held
// per grade, the daily advert allowances, today's exchange offers and their refresh count, the
// purchases per sale row and the first-S-box flag. The game's implementation is
// BlindBoxServiceImpl (blindbox/), handed out by ZorvServiceFactory::GetBlindBoxService.
//
// Box names: "BlindBox1".."BlindBox4" are grades S, A, B, C; a name ending in "5" is a weighted
// draw over every grade, one ending in "6" over every grade but S (GetBlindBoxName).
//
// Example:
//   BlindBoxService* boxes = ZorvServiceFactory::SharedZorvServiceFactory()->GetBlindBoxService();
//   const std::string name = boxes->GetBlindBoxName("BlindBox5");   // "BlindBox1".."BlindBox4"
//   boxes->AddUserHaveBlindBoxCount(BlindBoxLevel::A, 1);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Vector3.h"

enum class BlindBoxLevel { S = 0, A = 1, B = 2, C = 3 };
enum class OpenBoxType { Big = 0, Small = 1 };
enum class RewardModelType { Icon = 0, Weapon = 1, Equip = 2, Hair = 3 };

struct ZorvMarketBlindBoxSaleData {
  std::string ID, NormalReward;
  int NormalRewardCount = 0;
  std::string BoxReward;
  int BoxRewardCount = 0;
  std::string BuyType, Price, RealMoneyID, FirstPayDec;
};

struct BoxRewardData {
  int Index = 0;
  BlindBoxLevel RewardLevel = BlindBoxLevel::C;
  ZorvReward reward;
  int DuiHuanProbability = 0;
  int DuiHuanCostIntegral = 0;
  std::string RewardModelName;
  RewardModelType rewardModelType = RewardModelType::Icon;
  bool CanRefresh = false;
  bool IsExchange = false;
  bool CanExchange = false;
  engine::Vector3 ModelPosition{0, 0, 0}, ModelScale{1, 1, 1}, ModelAngles{0, 0, 0};
};

struct ZorvBlindBoxChestData {
  std::string ChestId;
  BlindBoxLevel Level = BlindBoxLevel::C;
  int Probability = 0;
  // BlindBoxRewardList: the grade's reward rows, shared with the service's own lists.
  std::vector<BoxRewardData*> BlindBoxRewardList;
  std::string RewardListTittle;
};

struct ZorvBlindBoxShopRoleModelData {
  int Index = 0;
  std::string coat, pants, hands, shoes, hair, weapon, icon, EquipmentName;
};

struct ZorvBlindBoxShopOpenBoxData {
  OpenBoxType OpenType = OpenBoxType::Small;
  std::string NormalBox;
  int BoxCount = 0;
  std::string SpecialBox;
  int SpecialBoxCount = 0;
  int OpenCost = 0;
};

struct BoxDuihuanRewardData {
  ZorvReward reward;
  int DuiHuanCostIntegral = 0;
};

// BoxRewardDataCostComparer: higher grade first (S, A, B, C, then anything else), then the
// dearer row first.
struct BoxRewardDataCostComparer {
  static int GetIntFromLevel(BlindBoxLevel level) {
    switch (level) {
      case BlindBoxLevel::S: return 4;
      case BlindBoxLevel::A: return 3;
      case BlindBoxLevel::B: return 2;
      case BlindBoxLevel::C: return 1;
    }
    return 0;
  }
  static int CompareRewardLevel(int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); }
  static int CompareRewardCost(int x, int y) { return CompareRewardLevel(x, y); }
  // Compare: below 0 when `x` comes before `y`.
  static int Compare(const BoxRewardData& x, const BoxRewardData& y) {
    if (const int byLevel = CompareRewardLevel(GetIntFromLevel(y.RewardLevel), GetIntFromLevel(x.RewardLevel))) return byLevel;
    return CompareRewardCost(y.DuiHuanCostIntegral, x.DuiHuanCostIntegral);
  }
  bool operator()(const BoxRewardData& x, const BoxRewardData& y) const { return Compare(x, y) < 0; }
};

class BlindBoxService {
 public:
  virtual ~BlindBoxService() = default;
  virtual void InitBlindBoxService() = 0;
  virtual const std::vector<ZorvMarketBlindBoxSaleData>& GetZorvMarketBlindBoxSaleData() = 0;
  virtual const std::vector<ZorvBlindBoxChestData>& GetZorvBlindBoxChestData() = 0;
  virtual const std::vector<ZorvBlindBoxShopRoleModelData>& GetZorvBlindBoxShopRoleModelData() = 0;
  // GetBlindBoxShopRoleModelFromIndex: the row at list position `index`, or null.
  virtual const ZorvBlindBoxShopRoleModelData* GetBlindBoxShopRoleModelFromIndex(int index) = 0;
  virtual const std::map<OpenBoxType, ZorvBlindBoxShopOpenBoxData>& GetZorvBlindBoxShopOpenBoxData() = 0;
  virtual int GetUserHaveGameCoinCount() = 0;
  // The three Add operations refuse (and log) a spend that would go below zero: false then.
  virtual bool AddUserHaveGameCoinCount(int addCount) = 0;
  virtual int GetUserHaveBlindBoxIntegralCount() = 0;
  virtual bool AddUserHaveBlindBoxIntegralCount(int addCount) = 0;
  virtual int GetUserHaveBlindBoxCount(BlindBoxLevel boxLevel) = 0;
  virtual bool AddUserHaveBlindBoxCount(BlindBoxLevel boxLevel, int addCount) = 0;
  virtual void SetWatchADGetBlindBoxCount(int num) = 0;
  virtual int GetWatchADGetBlindBoxCount() = 0;
  virtual void SetWatchADGetGameCoinCount(int num) = 0;
  virtual int GetWatchADGetGameCoinCount() = 0;
  virtual std::vector<BoxRewardData*> GetBlindBoxShopCurDuiHuanList() = 0;
  virtual void RefreshBlindBoxShopCurDuiHuanListToString() = 0;
  virtual int GetUserBuyGameCoinSaleTimes(std::string_view saleId) = 0;
  virtual void AddUserBuyGameCoinSaleTimes(std::string_view saleId) = 0;
  virtual std::string GetBlindBoxName(std::string_view boxName) = 0;
  virtual void SetTodayRefreshDuiHuanListTimes(int num) = 0;
  virtual int GetTodayRefreshDuiHuanListTimes() = 0;
  virtual void SetIsExchangeCurBoxReward(int index, bool isExchange) = 0;
  virtual void SetGotFirstSBox(bool isGot) = 0;
  virtual bool isGOtFirstSBox() = 0;
  virtual void AddRefreshDuiHuanListUseDiamondsCount(int cost) = 0;
  // CurRewardIsOwn: the player owns the weapon, part, hair or icon the code names.
  virtual bool CurRewardIsOwn(const ZorvReward& reward) = 0;
  // The box names of the four grades and back.
  static std::string_view BoxNameOf(BlindBoxLevel level) {
    static constexpr std::string_view kNames[] = {"BlindBox1", "BlindBox2", "BlindBox3", "BlindBox4"};
    return kNames[static_cast<int>(level)];
  }
  static std::optional<BlindBoxLevel> LevelOfBoxName(std::string_view name) {
    for (int i = 0; i < 4; ++i) {
      if (name == BoxNameOf(static_cast<BlindBoxLevel>(i))) return static_cast<BlindBoxLevel>(i);
    }
    return std::nullopt;
  }
  // LevelLetter: "S", "A", "B" or "C".
  static std::string_view LevelLetter(BlindBoxLevel level) { return std::string_view("SABC").substr(static_cast<int>(level), 1); }
};
