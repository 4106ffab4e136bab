// The attribution and further analytics adapters: SDKADJust (a component on its persistent
// object "SDKADJust", made on first request), SDKUMeng, SDKDoZadTongJi, SDKByteTongJi,
// SDKKochavaManager and FlurryAgent. No SDK stands behind them on this platform: each call is
// recorded in AnalyticsSink under the class name, and only the ad-network report reaches anything
// (the gateway's command 5, AnalyticsNeighbours::LogAds). The application keys and tokens are
// settings ("ZORV_ADJUST_APP_TOKEN", "ZORV_UMENG_APP_KEY"), never built in; empty when unset.
//
// Example:
//   SDKADJust::SharedInstance()->LogEvent("ab12cd");                       // a milestone's token
//   SDKADJust::SharedInstance()->updataIntlADShowDetailForAdjust("admob");  // ad type 2 to the gateway
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/StatisticsUploadService.h"
#include "engine/platform/JavaBridge.h"

class SDKADJust : public engine::ComponentOf<SDKADJust> {
 public:
  static constexpr std::string_view kObjectName = "SDKADJust";
  static constexpr const char* kAppTokenSetting = "ZORV_ADJUST_APP_TOKEN";
  static SDKADJust* SharedInstance();

  // InitADjust: the launch's start-up of the attribution SDK.
  void InitADjust();
  void OnApplicationPause(bool paused);
  // LogEvent: a milestone's event token (six characters).
  void LogEvent(std::string_view eventToken);
  void LogEvent(std::string_view eventName, double price);
  void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues);
  void RecordLogEvent(std::string_view eventName, const std::vector<std::string>& vals);
  void RecordADLTVLog(std::string_view adRecord, std::string_view adEventName);
  void IntlADLTVLog(std::string_view adRecord, std::string_view adEventName);
  const StatisticsTable& ToDicParms(const std::vector<std::string>& keyValues);
  // AdsTypeOf: the gateway's ad type of a lower-case ad-network name; none for any other name.
  static std::optional<int> AdsTypeOf(std::string_view network);
  // updataRewardADShowDetailForAdjust, updataIntlADShowDetailForAdjust: the network's ad type to
  // the gateway; a name outside the table reports nothing.
  void updataRewardADShowDetailForAdjust(std::string_view network);
  void updataIntlADShowDetailForAdjust(std::string_view network);

  bool isInit = false;
  std::string appToken;
  std::string channelId;

 private:
  StatisticsTable parms_;
};

class SDKUMeng : public engine::ComponentOf<SDKUMeng, BaseStatisticsUploadService> {
 public:
  static constexpr std::string_view kName = "SDKUMeng";
  static constexpr const char* kAppKeySetting = "ZORV_UMENG_APP_KEY";
  SDKUMeng();

  StatisticsUploadService* InitFunction() override { return this; }
  void RecordLogEvent(std::string_view eventName, const std::vector<std::string>& vals);
  void LogEvent(std::string_view eventName);
  void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues);
  void LogEvent(std::string_view eventName, const StatisticsTable& table);

  bool isInit = false;
  std::string apiKey;
  std::string channelId;

 protected:
  std::string_view SinkName() const override { return kName; }
};

// SDKDoZadTongJi: the DoZad statistics bridge; shared values only.
class SDKDoZadTongJi : public engine::ComponentOf<SDKDoZadTongJi> {
 public:
  static constexpr std::string_view kName = "SDKDoZadTongJi";
  static inline bool isInit = false;
  static void initialTongJi() { isInit = true; }
  static std::string YouMengID();
  static std::string adjustid();
  static void DoZadTongJiUploadLV(int level);
  static void DoZadUploadPurchase(std::string_view contentId, std::string_view orderId, double currencyAmount,
                                  std::string_view currency, bool success);
  static void DoZadUploadEventLog(std::string_view eventName, const std::vector<std::string>& vals);
};

// SDKByteTongJi: the older event-log statistics bridge; shared operations only.
class SDKByteTongJi {
 public:
  static constexpr std::string_view kName = "SDKByteTongJi";
  static inline bool isInit = false;
  static void initialTouTiaoTongJi();
  static void TouTiaoTongJiRegister(std::string_view type, bool success);
  static void TouTiaoTongJiLogin(std::string_view type, bool success);
  static void TouTiaoTongJiAccessAccount(std::string_view type, bool success);
  static void TouTiaoTongJiUploadLV(int level);
  static void TouTiaoTongJiUploadPurchase(std::string_view contentType, std::string_view contentName,
                                          std::string_view contentId, int contentNumber, bool virtualCurrency,
                                          std::string_view virtualCurrencyName, std::string_view currency,
                                          bool success, int currencyAmount);
  static void TouTiaoTongJiEventLog(std::string_view eventName, const std::vector<std::string>& vals);
};

// SDKKochavaManager: the attribution SDK's component; nothing to do.
class SDKKochavaManager : public engine::ComponentOf<SDKKochavaManager> {};

// FlurryAgent: the agent's shared operations and names.
class FlurryAgent {
 public:
  static constexpr std::string_view kName = "FlurryAgent";
  static constexpr std::string_view GUIDE_FINISH_INDEX = "GUIDE_FINISH_INDEX";
  static void logEvent(std::string_view eventId, const StatisticsTable& table, bool timed);
  static void endTimedEvent(std::string_view eventId, const StatisticsTable& table);
  // CovertDicToMap: the table as a Java "java.util.HashMap" of Java strings; a failing bridge
  // throws JavaException.
  static engine::JavaObject CovertDicToMap(const StatisticsTable& table);
};
