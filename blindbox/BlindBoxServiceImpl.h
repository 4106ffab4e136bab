// BlindBoxServiceImpl: the blind-box service over the five tables and the save store. Tables are
// read once, at InitBlindBoxService (the reward table once; the box rows point into its rows).
// Every player value is read from the store on each call and every write flushes, so a caller's
// `PlayerPrefs::OneWrite` makes a payment and what it buys one write.
//
// What the tables must hold is checked at load, with a log line for each shortfall: the box table
// its four grades with a positive weight and one grade that is not S, the push table both pushes.
// A weighted draw from an empty list gives the C box; fewer eligible rewards than offers give
// fewer offers. Draws use their own random stream, so a push never shifts a run or a chest.
//
// Example:
//   auto* boxes = dynamic_cast<BlindBoxServiceImpl*>(factory->GetBlindBoxService());
//   std::vector<BoxDuihuanRewardData> offers = boxes->RandomDuiHuanRewardData(6);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/BlindBoxService.h"

class BlindBoxServiceImpl : public BlindBoxService {
 public:
  static constexpr int kOffers = 6;
  static constexpr int kWeaponOfferDiamonds = 100000;

  BlindBoxServiceImpl();

  void InitBlindBoxService() override;
  const std::vector<ZorvMarketBlindBoxSaleData>& GetZorvMarketBlindBoxSaleData() override { return sale_; }
  const std::vector<ZorvBlindBoxChestData>& GetZorvBlindBoxChestData() override { return boxes_; }
  const std::vector<ZorvBlindBoxShopRoleModelData>& GetZorvBlindBoxShopRoleModelData() override { return models_; }
  const ZorvBlindBoxShopRoleModelData* GetBlindBoxShopRoleModelFromIndex(int index) override;
  const std::map<OpenBoxType, ZorvBlindBoxShopOpenBoxData>& GetZorvBlindBoxShopOpenBoxData() override { return pushes_; }
  int GetUserHaveGameCoinCount() override;
  bool AddUserHaveGameCoinCount(int addCount) override;
  int GetUserHaveBlindBoxIntegralCount() override;
  bool AddUserHaveBlindBoxIntegralCount(int addCount) override;
  int GetUserHaveBlindBoxCount(BlindBoxLevel boxLevel) override;
  bool AddUserHaveBlindBoxCount(BlindBoxLevel boxLevel, int addCount) override;
  void SetWatchADGetBlindBoxCount(int num) override;
  int GetWatchADGetBlindBoxCount() override;
  void SetWatchADGetGameCoinCount(int num) override;
  int GetWatchADGetGameCoinCount() override;
  std::vector<BoxRewardData*> GetBlindBoxShopCurDuiHuanList() override;
  void RefreshBlindBoxShopCurDuiHuanListToString() override;
  int GetUserBuyGameCoinSaleTimes(std::string_view saleId) override;
  void AddUserBuyGameCoinSaleTimes(std::string_view saleId) override;
  std::string GetBlindBoxName(std::string_view boxName) override;
  void SetTodayRefreshDuiHuanListTimes(int num) override;
  int GetTodayRefreshDuiHuanListTimes() override;
  void SetIsExchangeCurBoxReward(int index, bool isExchange) override;
  void SetGotFirstSBox(bool isGot) override;
  bool isGOtFirstSBox() override;
  void AddRefreshDuiHuanListUseDiamondsCount(int cost) override;
  bool CurRewardIsOwn(const ZorvReward& reward) override;

  // Beyond the interface.
  const std::map<BlindBoxLevel, std::vector<BoxRewardData*>>& GetBoxRewardDataDic() const { return byLevel_; }
  const std::vector<std::string>& BoxProbabilityGruop() const { return weighted_; }
  const std::vector<std::string>& GetNoSBoxBoxProbabilityGruop() const { return weightedNoS_; }
  const std::vector<BoxRewardData>& AllRewards() const { return rewards_; }
  static BlindBoxLevel GetBlindBoxLevelFormString(std::string_view text);
  static OpenBoxType GetOpenBoxTypeFromString(std::string_view text);
  static RewardModelType GetRewardModelTypeFromString(std::string_view text);
  bool GetIsExchangeCurBoxReward(int index);
  std::vector<int> GetIsExchangeBoxRewardList();
  void SaveIsExchangeBoxRewardList(const std::vector<int>& list);
  int GetRefreshDuiHuanListUseDiamondsCount();
  std::string RandomBoxReturnTureBoxName();
  std::string RandomBoxReturnTureBoxNameNoSBox();
  std::vector<BoxRewardData*> GetBoxRewardRondDataList();
  std::vector<BoxDuihuanRewardData> RandomDuiHuanRewardData(int needCount);
  void SaveCurDuiHuanList(const std::vector<BoxDuihuanRewardData>& offers);
  std::string GetCurDuiHuanRewardListString();
  std::vector<BoxDuihuanRewardData> GetSavePlayerPrefsDuiHuanRewardDataList();
  BoxRewardData* GetRewardDataFromDuihuanData(const BoxDuihuanRewardData& offer);
  static int GetHaveMaxTimeCount(std::string_view key, int startNum);
  static void SetHaveMaxTimeCount(std::string_view key, int maxNum, int num);
  // ReadGradeTables: the box and reward tables read anew from these texts (the box rows point
  // into the reward rows, so the two are always read together).
  void ReadGradeTables(std::string_view boxes, std::string_view rewards);
  // HasBothPushes: the push table holds a Big and a Small row.
  bool HasBothPushes() const { return pushes_.size() == 2; }

  int OnedayWatchADGetBlindBoxTimes = 1;
  int OnedayWatchADGetGameCoinTimes = 1;

 private:
  void LoadSale();
  void LoadBoxes(std::string_view text);
  void LoadModels();
  void LoadPushes();
  void LoadRewards(std::string_view text);
  std::string DrawFrom(const std::vector<std::string>& names, std::string_view list);
  static bool IsWeapon(std::string_view code) { return !code.empty() && (code[0] == 'w' || code[0] == 'W'); }
  static std::string BoxKey(BlindBoxLevel level);
  bool AddBounded(std::string_view key, int addCount, std::string_view what);
  int DailyAllowance(std::string_view key, int allowance);

  std::vector<ZorvMarketBlindBoxSaleData> sale_;
  std::vector<ZorvBlindBoxChestData> boxes_;
  std::vector<ZorvBlindBoxShopRoleModelData> models_;
  std::map<OpenBoxType, ZorvBlindBoxShopOpenBoxData> pushes_;
  std::vector<BoxRewardData> rewards_;  // table order; never grows after the load
  std::map<BlindBoxLevel, std::vector<BoxRewardData*>> byLevel_;
  std::vector<BoxRewardData*> pool_;    // the exchange pool, each row DuiHuanProbability times
  std::vector<BoxRewardData*> BoxRewardRondDataListNEW;
  std::vector<std::string> weighted_, weightedNoS_;
};
