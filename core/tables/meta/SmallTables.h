// SmallTables: the small configuration tables read on first use: free-coin base prices
// ("ZorvFreeCoinBasePrice"), stamina ("GirlPower"), dark-mode joins ("DarkJoinTimesData"),
// sign-in rewards ("ZorvSignInListNew"), the game server per country ("RegionServerDataConfig"),
// outside login channels ("Disanfang"), eye colours ("EyesData"), the key list ("GmKeyQX") and
// the asset-bundle map ("dynamicUpdataData", a downloaded plain text with no packaged copy).
//
// Each is read once and kept; the free-coin prices and the eye list are read again whenever
// their Init runs. A one-row table without its row, a short row or a repeated key is logged;
// the bad row is left out and a missing one-row record stays all zero. The key list holds
// keys of outside services, so only its size is ever logged.
//
// Example:
//   SmallTables small(links);
//   const ZorvStrengthData& stamina = small.GetStrengthData();
//   const RegionServerData* server = Find(small.GetDicRegionServerDataFromCountryCode(), "US");
//   std::string key = small.GetDoZadKey("AdUnitMain");        // the key itself when unlisted
//   bool fromBundle = small.GetAssetBundleInfoList().contains("Tanbantexiao");
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/meta/SkinFace.h"

#include "core/tables/meta/MetaTableNeighbours.h"

struct FreeCoinTypePriceInfo {
  int Basefreecoin = 0;
  int Baseequipcoin = 0;
  int BaseHaircoin = 0;
  int BasewhiteWeaponcoin = 0;
  int BasegreenWeaponcoin = 0;
  int BaseblueWeaponcoin = 0;
  int BasepurpleWeaponcoin = 0;
  int BaseglodWeaponcoin = 0;
};

struct ZorvStrengthData {
  int maxCount = 0;
  int useCount = 0;
  int recoverCount = 0;
  int recoverTime = 0;  // seconds per recovery step
  int buyCount = 0;
  int buyCost = 0;
};

struct DarkJoinTimesData {
  int maxJoinTimes = 0;
  int JoinUseTimes = 0;
  int RecoverTimes = 0;
  int AddOneTimeNeedTime = 0;
  int RMBBuyTimes = 0;
  std::string RMBType;
  int ADGetTimes = 0;
  int GemGetTimes = 0;  // not in the table
  int GemPrice = 0;     // not in the table
};

struct ZorvSignInData {
  int Days = 0;
  std::string SIRType;
  int SIRCount = 0;
  std::string WatchADRewardType;
  int WatchADRewardCount = 0;
  std::string NewWaySIRType;
  int NewWaySIRCount = 0;
  std::string NewWayWatchADRewardType;
  int NewWayWatchADRewardCount = 0;
};

struct RegionServerData {
  std::string CountryName;
  std::string CountryCode;
  std::string ServerName;
};

struct Disanfang {
  std::string App_Chn;
  std::string Pla_Chn;
  std::string DiSanFangType;
  std::string ICON;
};

class SmallTables {
 public:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  explicit SmallTables(const MetaTableNeighbours& links) : links_(links) {}
  SmallTables(const SmallTables&) = delete;
  SmallTables& operator=(const SmallTables&) = delete;

  const FreeCoinTypePriceInfo& GetFreeCoinBasePrice();
  // InitFreecoinBasePriceInfo: reads rows 1 to 8, one integer each, into a fresh record.
  void InitFreecoinBasePriceInfo();

  const ZorvStrengthData& GetStrengthData();
  const DarkJoinTimesData& GetDarkJoinTimeData();
  // GetZorvSignInDataList: day to sign-in rewards.
  const std::map<int, ZorvSignInData>& GetZorvSignInDataList();
  // GetDicRegionServerDataFromCountryCode: country code to its game server.
  const ByName<RegionServerData>& GetDicRegionServerDataFromCountryCode();
  // GetDisanfangFromQudaoPla: the outside logins of `App_Chn` directly followed by `Pla_Chn`;
  // an unlisted pair gives an empty list and a warning.
  const std::vector<Disanfang>& GetDisanfangFromQudaoPla(std::string_view App_Chn, std::string_view Pla_Chn);
  const std::vector<Eyes>& GetEyesList();
  void InitEyesList();
  // GetDoZadKey: the value listed for `Key`, else `Key` itself.
  std::string GetDoZadKey(std::string_view Key);
  // GetAssetBundleInfoList: resource name to bundle name; empty without a downloaded map.
  const ByName<std::string>& GetAssetBundleInfoList();

  void InitStrengthData();
  void InitDarkJoinTimesData();
  void InitZorvSignInData();
  void IniteDisanfangDate();

 private:
  const MetaTableNeighbours& links_;
  std::optional<FreeCoinTypePriceInfo> FreecoinBasePriceInfo;
  std::optional<ZorvStrengthData> strengthData;
  std::optional<DarkJoinTimesData> ZorvDarkJoinTimesData;
  std::optional<std::map<int, ZorvSignInData>> dicZorvSignInData;
  std::optional<ByName<RegionServerData>> dicZorvRegionServerData;
  std::optional<ByName<std::vector<Disanfang>>> dicDiSanfangList;
  std::vector<Eyes> _eyesList;
  std::optional<ByName<std::string>> DozadGameKeyListDic;
  std::optional<ByName<std::string>> assetBunleInfoList;
};
