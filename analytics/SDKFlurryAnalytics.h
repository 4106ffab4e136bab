// SDKFlurryAnalytics and SDKTalkingData: the two analytics upload sinks the statistics facade
// holds, each a component on its persistent object ("SDKFlurryAnalytics", "SDKTalkingData") made
// on first request. Neither is ever initialised here, so their events go nowhere but the
// analytics journal; the Flurry sink's user id is the header's second value.
//
// Example:
//   SDKFlurryAnalytics* flurry = SDKFlurryAnalytics::SharedInstance();
//   flurry->RecordLogEvent("Home_Show", {"3", "7"});   // the table {"vals": "3,7"}
//   std::string nick = SDKTalkingData::SharedInstance()->GetNickName();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/StatisticsUploadService.h"

class SDKFlurryAnalytics : public engine::ComponentOf<SDKFlurryAnalytics, BaseStatisticsUploadService> {
 public:
  static constexpr std::string_view kObjectName = "SDKFlurryAnalytics";
  static SDKFlurryAnalytics* SharedInstance();

  StatisticsUploadService* InitFunction() override { return this; }

  // checkLog: false while not initialised or while the server's user id is empty or "-1"; else
  // remembers that id as logUserId.
  bool checkLog();
  bool CheckLimitUserId(long long userId) const { return m_limitMin <= userId && userId <= m_limitMax; }
  // RecordLogEvent: the texts joined by "," as the table {"vals": ...} when not empty, then
  // checkLog; nothing is sent.
  void RecordLogEvent(std::string_view eventName, const std::vector<std::string>& vals);
  void LogEvent(std::string_view eventName);
  void LogEvent(std::string_view eventName, bool timed);
  void LogEvent(std::string_view eventName, const StatisticsTable& table);
  void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues);
  void BeginLogEvent(std::string_view eventName, const std::vector<std::string>& keyValues = {});
  void EndLogEvent(std::string_view eventName, const std::vector<std::string>& keyValues = {});

  bool isInit = false;
  std::string logUserId;
  long long m_limitMin = 0;
  long long m_limitMax = 2147483647;

 protected:
  std::string_view SinkName() const override { return kObjectName; }
};

class SDKTalkingData : public engine::ComponentOf<SDKTalkingData, BaseStatisticsUploadService> {
 public:
  static constexpr std::string_view kObjectName = "SDKTalkingData";
  static SDKTalkingData* SharedInstance();

  StatisticsUploadService* InitFunction() override { return this; }

  bool checkLog() const { return isInit; }
  bool CheckLimitUserId(long long userId) const { return m_limitMin <= userId && userId <= m_limitMax; }
  // RecordLogEvent: as Flurry's; an empty result logs the bare name instead.
  void RecordLogEvent(std::string_view eventName, const std::vector<std::string>& vals);
  // LogEvent: the table {name: "1"} when initialised.
  void LogEvent(std::string_view eventName);
  void LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues);
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focused);
  void SetAccound();
  void RecordLogEventOnReward(double virtualCurrency, std::string_view reason);
  void RecordLogEventOnPurchase(std::string_view item, int itemCount, double priceInVirtualCurrency);
  void RecordLogEventOnUse(std::string_view item, int itemCount);
  void RecordLogEventOnChargeRequest(std::string_view orderId, std::string_view purchaseId, double currencyAmount,
                                     std::string_view currencyType, double virtualCurrencyAmount,
                                     std::string_view paymentType);
  void RecordLogEventOnChargeSuccess(std::string_view orderId);
  // GetNickName: the account record's "nickName", Base64-decoded without line feeds; "" when
  // there is no record or it does not parse.
  std::string GetNickName() const;

  bool isInit = false;
  long long m_limitMin = 0;
  long long m_limitMax = 2147483647;

 protected:
  std::string_view SinkName() const override { return kObjectName; }
};
