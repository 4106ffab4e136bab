/*
 * Turns analytics events into lists of texts and passes each list to the base class's Record under
 * the name of the reporting method, with numbers and flags written out as text. The Flurry methods
 * record first and call checkLog afterwards, so its answer does not decide whether an event is
 * recorded. The TalkingData methods record without that step. GetNickName stands apart from the
 * events and reads the account record.
 */
#include "analytics/SDKFlurryAnalytics.h"

#include "analytics/AnalyticsText.h"
#include "core/SharedObject.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/json/Json.h"

// ---- Flurry ----------------------------------------------------------------------------------

SDKFlurryAnalytics* SDKFlurryAnalytics::SharedInstance() {
  static engine::Ref<SDKFlurryAnalytics> instance;
  return SharedObject(instance, kObjectName, [](SDKFlurryAnalytics& sink) { sink.InitFunction(); });
}

// Both tests come before the assignment, so after a false answer logUserId still holds the last id
// that passed.
bool SDKFlurryAnalytics::checkLog() {
  if (!isInit) return false;
  const std::string id = userServiceID();
  if (id.empty() || id == "-1") return false;
  logUserId = id;
  return true;
}

// With nothing to join, no record is made, yet checkLog still runs; SDKTalkingData falls back to
// the bare name in the same case.
void SDKFlurryAnalytics::RecordLogEvent(std::string_view eventName, const std::vector<std::string>& vals) {
  const std::string joined = AnalyticsText::Joined(vals);
  if (!joined.empty()) {
    ToDicParms({"vals", joined});
    Record("RecordLogEvent", {std::string(eventName), joined});
  }
  checkLog();
}

void SDKFlurryAnalytics::LogEvent(std::string_view eventName) {
  Record("LogEvent", {std::string(eventName)});
  checkLog();
}

void SDKFlurryAnalytics::LogEvent(std::string_view eventName, bool timed) {
  Record("LogEvent", {std::string(eventName), timed ? "True" : "False"});
  checkLog();
}

// Each table entry becomes one "key=value" text after the event name, in the table's own order:
// {"lv": "3"} for "Home_Show" gives {"Home_Show", "lv=3"}.
void SDKFlurryAnalytics::LogEvent(std::string_view eventName, const StatisticsTable& table) {
  std::vector<std::string> args{std::string(eventName)};
  for (const auto& [key, value] : table) args.push_back(key + "=" + value);
  Record("LogEvent", std::move(args));
  checkLog();
}

void SDKFlurryAnalytics::LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
  // The table made of the list selects the overload above, which records and calls checkLog, so
  // neither is done here.
  LogEvent(eventName, ToDicParms(keyValues));
}

// Only the event name reaches the record; keyValues do not. An empty list, the default, skips
// building a table.
void SDKFlurryAnalytics::BeginLogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
  if (!keyValues.empty()) ToDicParms(keyValues);
  Record("BeginLogEvent", {std::string(eventName)});
  checkLog();
}

void SDKFlurryAnalytics::EndLogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
  if (!keyValues.empty()) ToDicParms(keyValues);
  Record("EndLogEvent", {std::string(eventName)});
  checkLog();
}

// ---- TalkingData -----------------------------------------------------------------------------

SDKTalkingData* SDKTalkingData::SharedInstance() {
  static engine::Ref<SDKTalkingData> instance;
  return SharedObject(instance, kObjectName, [](SDKTalkingData& sink) { sink.InitFunction(); });
}

void SDKTalkingData::RecordLogEvent(std::string_view eventName, const std::vector<std::string>& vals) {
  const std::string joined = AnalyticsText::Joined(vals);
  if (joined.empty()) {
    // The fallback is recorded as "LogEvent", not as "RecordLogEvent", and the return keeps the
    // event from being recorded twice.
    LogEvent(eventName);
    return;
  }
  ToDicParms({"vals", joined});
  Record("RecordLogEvent", {std::string(eventName), joined});
}

void SDKTalkingData::LogEvent(std::string_view eventName) {
  if (isInit) ToDicParms({std::string(eventName), "1"});
  Record("LogEvent", {std::string(eventName)});
}

// The list goes into the record flat, key and value as separate texts: {"lv", "3"} gives {name,
// "lv", "3"}, where the Flurry overload writes "lv=3".
void SDKTalkingData::LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
  ToDicParms(keyValues);
  std::vector<std::string> args{std::string(eventName)};
  args.insert(args.end(), keyValues.begin(), keyValues.end());
  Record("LogEvent", std::move(args));
}

void SDKTalkingData::OnApplicationPause(bool paused) { Record("OnApplicationPause", {paused ? "True" : "False"}); }
void SDKTalkingData::OnApplicationFocus(bool focused) { Record("OnApplicationFocus", {focused ? "True" : "False"}); }
void SDKTalkingData::SetAccound() { Record("SetAccound", {}); }

void SDKTalkingData::RecordLogEventOnReward(double virtualCurrency, std::string_view reason) {
  Record("RecordLogEventOnReward", {AnalyticsText::Real(virtualCurrency), std::string(reason)});
}

void SDKTalkingData::RecordLogEventOnPurchase(std::string_view item, int itemCount, double priceInVirtualCurrency) {
  Record("RecordLogEventOnPurchase", {std::string(item), std::to_string(itemCount), AnalyticsText::Real(priceInVirtualCurrency)});
}

void SDKTalkingData::RecordLogEventOnUse(std::string_view item, int itemCount) {
  Record("RecordLogEventOnUse", {std::string(item), std::to_string(itemCount)});
}

void SDKTalkingData::RecordLogEventOnChargeRequest(std::string_view orderId, std::string_view purchaseId,
                                                   double currencyAmount, std::string_view currencyType,
                                                   double virtualCurrencyAmount, std::string_view paymentType) {
  Record("RecordLogEventOnChargeRequest", {std::string(orderId), std::string(purchaseId), AnalyticsText::Real(currencyAmount),
                                           std::string(currencyType), AnalyticsText::Real(virtualCurrencyAmount),
                                           std::string(paymentType)});
}

void SDKTalkingData::RecordLogEventOnChargeSuccess(std::string_view orderId) {
  Record("RecordLogEventOnChargeSuccess", {std::string(orderId)});
}

std::string SDKTalkingData::GetNickName() const {
  ZorvUserInfoService* user = zorvService()->GetZorvUserInfoService();
  if (user == nullptr) return {};
  // With exceptions switched off, a text that does not parse gives a discarded value, which the
  // object test below turns away.
  const nlohmann::json record = nlohmann::json::parse(user->GetZorvUserInfo(), nullptr, false);
  // contains comes before the lookups because operator[] on a const json must not be asked for a
  // missing key.
  if (!record.is_object() || !record.contains("nickName") || !record["nickName"].is_string()) return {};
  const std::optional<engine::Bytes> decoded = engine::Base64::Decode(record["nickName"].get<std::string>());
  if (!decoded) return {};
  std::string nick = engine::ToText(*decoded);
  // Line feeds go wherever they stand, while other control characters stay: "Bo\nb" becomes "Bob".
  std::erase(nick, '\n');
  return nick;
}
