/*
 * Turns calls on several analytics adapters into recorded rows: adapter name, operation name and a
 * flat list of texts. Numbers, flags and tables are converted to text first, by the helpers below
 * or AnalyticsText, and then handed to AnalyticsSink::Record or, for SDKUMeng, to its inherited
 * Record. Two paths differ: an ad network's name is mapped to a number and sent to
 * AnalyticsNeighbours, and CovertDicToMap builds a Java map through the bridge. Keys and tokens
 * come from environment variables. SDKADJust keeps one reusable parameter table, which several of
 * its methods overwrite.
 */
#include "analytics/SecondarySinks.h"

#include <cstdio>
#include <cstdlib>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/AnalyticsText.h"
#include "core/AppConstant.h"
#include "core/SharedObject.h"

namespace {

// An unset variable and one set to nothing both give an empty text, so callers cannot tell them
// apart. The null check is required: building a std::string from a null pointer is undefined
// behaviour.
std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// Puts the event name first and the values after it, order and duplicates kept. With no values the
// result is the name alone.
std::vector<std::string> NameAnd(std::string_view name, const std::vector<std::string>& rest) {
  std::vector<std::string> args{std::string(name)};
  args.insert(args.end(), rest.begin(), rest.end());
  return args;
}

// Flattens each table entry to one "key=value" text after the name, in the table's own iteration
// order: "buy" with id mapped to 7 gives "buy", "id=7".
std::vector<std::string> NameAnd(std::string_view name, const StatisticsTable& table) {
  std::vector<std::string> args{std::string(name)};
  for (const auto& [key, value] : table) args.push_back(key + "=" + value);
  return args;
}

// The capitalised spelling is what lands in the recorded rows, so anything that compares those
// texts depends on it.
const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// ---- Adjust ----------------------------------------------------------------------------------

SDKADJust* SDKADJust::SharedInstance() {
  // The function-local static keeps the reference between calls, so later requests can find the
  // same object. The lambda supplies the token and channel as SharedObject's set-up step.
  static engine::Ref<SDKADJust> instance;
  return SharedObject(instance, kObjectName, [](SDKADJust& sink) {
    sink.appToken = Setting(kAppTokenSetting);
    sink.channelId = std::string(AppConstant::AppChnIDForByte);
  });
}

// Sets the flag before recording and does not test it, so a second call records a second row.
void SDKADJust::InitADjust() {
  isInit = true;
  AnalyticsSink::Record(kObjectName, "InitADjust", {channelId});
}

void SDKADJust::OnApplicationPause(bool paused) { AnalyticsSink::Record(kObjectName, "OnApplicationPause", {Flag(paused)}); }

void SDKADJust::LogEvent(std::string_view eventToken) {
  AnalyticsSink::Record(kObjectName, "LogEvent", {std::string(eventToken)});
}

// Shares the operation name "LogEvent" with the other overloads; in the rows they differ just by
// their arguments, here the name followed by the price as text.
void SDKADJust::LogEvent(std::string_view eventName, double price) {
  AnalyticsSink::Record(kObjectName, "LogEvent", {std::string(eventName), AnalyticsText::Real(price)});
}

// The list is read as alternating keys and values, so "a", "1", "b", "2" is recorded as the name,
// "a=1", "b=2".
void SDKADJust::LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
  AnalyticsSink::Record(kObjectName, "LogEvent", NameAnd(eventName, ToDicParms(keyValues)));
}

void SDKADJust::RecordLogEvent(std::string_view eventName, const std::vector<std::string>& vals) {
  const std::string joined = AnalyticsText::Joined(vals);
  // Values that join to an empty text record nothing and leave the parameter table as it was.
  if (joined.empty()) return;
  ToDicParms({"vals", joined});
  AnalyticsSink::Record(kObjectName, "RecordLogEvent", {std::string(eventName), joined});
}

void SDKADJust::RecordADLTVLog(std::string_view adRecord, std::string_view adEventName) {
  AnalyticsSink::Record(kObjectName, "RecordADLTVLog", {std::string(adRecord), std::string(adEventName)});
}

void SDKADJust::IntlADLTVLog(std::string_view adRecord, std::string_view adEventName) {
  AnalyticsSink::Record(kObjectName, "IntlADLTVLog", {std::string(adRecord), std::string(adEventName)});
}

// Rebuilds the member table from alternating keys and values and returns a reference to it, not a
// copy: the next call, including those made by LogEvent and RecordLogEvent, changes what an
// earlier caller sees. A repeated key keeps its last value.
const StatisticsTable& SDKADJust::ToDicParms(const std::vector<std::string>& keyValues) {
  parms_.clear();
  // Testing i + 1 against the size drops a trailing key without a value and copes with an empty
  // list, where size() - 1 would wrap around. For "a", "1", "b" just a=1 is stored.
  for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2) parms_[keyValues[i]] = keyValues[i + 1];
  return parms_;
}

// Scans the table for an exact, case-sensitive match, so "admob" gives 2 but "AdMob" gives none.
// Two spellings, "ironsrc" and "ironsource", share type 4.
std::optional<int> SDKADJust::AdsTypeOf(std::string_view network) {
  struct Row {
    std::string_view name;
    int type;
  };
  // The engine maker's own network (9) has no name a mediation reports here.
  static constexpr Row kTypes[] = {{"toutiao", 1},  {"admob", 2},    {"ironsrc", 4},   {"ironsource", 4},
                                   {"facebook", 5}, {"appnext", 6},  {"vungle", 7},    {"adcolony", 8},
                                   {"mobvista", 10}, {"tapjoy", 11}, {"applovin", 12}, {"chartboost", 13},
                                   {"inmobi", 14}};
  for (const Row& row : kTypes) {
    if (row.name == network) return row.type;
  }
  return std::nullopt;
}

void SDKADJust::updataRewardADShowDetailForAdjust(std::string_view network) {
  // The condition tests whether a type was found, not whether the number is nonzero.
  if (const std::optional<int> type = AdsTypeOf(network)) AnalyticsNeighbours::Shared().LogAds(*type);
}

// Takes the same route as the rewarded report, so the gateway receives the same number for both
// kinds of ad.
void SDKADJust::updataIntlADShowDetailForAdjust(std::string_view network) { updataRewardADShowDetailForAdjust(network); }

// ---- UMeng -----------------------------------------------------------------------------------

SDKUMeng::SDKUMeng() : apiKey(Setting(kAppKeySetting)), channelId(AppConstant::AppChnIDForByte) {}

// Unlike the Adjust method of this name, it keeps the values as separate arguments and still
// records when there are none.
void SDKUMeng::RecordLogEvent(std::string_view eventName, const std::vector<std::string>& vals) {
  Record("RecordLogEvent", NameAnd(eventName, vals));
}

void SDKUMeng::LogEvent(std::string_view eventName) { Record("LogEvent", {std::string(eventName)}); }

void SDKUMeng::LogEvent(std::string_view eventName, const std::vector<std::string>& keyValues) {
  Record("LogEvent", NameAnd(eventName, ToDicParms(keyValues)));
}

// Takes a ready table, so it skips ToDicParms; the recorded row has the same shape as that of the
// key-value list overload.
void SDKUMeng::LogEvent(std::string_view eventName, const StatisticsTable& table) {
  Record("LogEvent", NameAnd(eventName, table));
}

// ---- DoZad, the older event-log bridge, the agent --------------------------------------------

std::string SDKDoZadTongJi::YouMengID() { return Setting(SDKUMeng::kAppKeySetting); }
// Reads the environment on each call, whereas SDKADJust holds the copy stored in its appToken.
std::string SDKDoZadTongJi::adjustid() { return Setting(SDKADJust::kAppTokenSetting); }

void SDKDoZadTongJi::DoZadTongJiUploadLV(int level) {
  AnalyticsSink::Record(kName, "DoZadTongJiUploadLV", {std::to_string(level)});
}

// The amount is a double here and goes through AnalyticsText::Real, while SDKByteTongJi's purchase
// takes a whole number.
void SDKDoZadTongJi::DoZadUploadPurchase(std::string_view contentId, std::string_view orderId, double currencyAmount,
                                         std::string_view currency, bool success) {
  AnalyticsSink::Record(kName, "DoZadUploadPurchase", {std::string(contentId), std::string(orderId), AnalyticsText::Real(currencyAmount),
                                                       std::string(currency), Flag(success)});
}

void SDKDoZadTongJi::DoZadUploadEventLog(std::string_view eventName, const std::vector<std::string>& vals) {
  AnalyticsSink::Record(kName, "DoZadUploadEventLog", NameAnd(eventName, vals));
}

void SDKByteTongJi::initialTouTiaoTongJi() { AnalyticsSink::Record(kName, "initialTouTiaoTongJi", {}); }

void SDKByteTongJi::TouTiaoTongJiRegister(std::string_view type, bool success) {
  AnalyticsSink::Record(kName, "TouTiaoTongJiRegister", {std::string(type), Flag(success)});
}

void SDKByteTongJi::TouTiaoTongJiLogin(std::string_view type, bool success) {
  AnalyticsSink::Record(kName, "TouTiaoTongJiLogin", {std::string(type), Flag(success)});
}

void SDKByteTongJi::TouTiaoTongJiAccessAccount(std::string_view type, bool success) {
  AnalyticsSink::Record(kName, "TouTiaoTongJiAccessAccount", {std::string(type), Flag(success)});
}

void SDKByteTongJi::TouTiaoTongJiUploadLV(int level) {
  AnalyticsSink::Record(kName, "TouTiaoTongJiUploadLV", {std::to_string(level)});
}

// Arguments are recorded by position without labels, so changing their order changes the meaning
// of a row.
void SDKByteTongJi::TouTiaoTongJiUploadPurchase(std::string_view contentType, std::string_view contentName,
                                                std::string_view contentId, int contentNumber, bool virtualCurrency,
                                                std::string_view virtualCurrencyName, std::string_view currency,
                                                bool success, int currencyAmount) {
  AnalyticsSink::Record(kName, "TouTiaoTongJiUploadPurchase",
                        {std::string(contentType), std::string(contentName), std::string(contentId),
                         std::to_string(contentNumber), Flag(virtualCurrency), std::string(virtualCurrencyName),
                         std::string(currency), Flag(success), std::to_string(currencyAmount)});
}

void SDKByteTongJi::TouTiaoTongJiEventLog(std::string_view eventName, const std::vector<std::string>& vals) {
  AnalyticsSink::Record(kName, "TouTiaoTongJiEventLog", NameAnd(eventName, vals));
}

void FlurryAgent::logEvent(std::string_view eventId, const StatisticsTable& table, bool timed) {
  std::vector<std::string> args = NameAnd(eventId, table);
  // The timed flag goes last, after a variable number of table entries: event "e" with k mapped to
  // v, timed, gives "e", "k=v", "True".
  args.emplace_back(Flag(timed));
  AnalyticsSink::Record(kName, "logEvent", std::move(args));
}

void FlurryAgent::endTimedEvent(std::string_view eventId, const StatisticsTable& table) {
  AnalyticsSink::Record(kName, "endTimedEvent", NameAnd(eventId, table));
}

// Creates the Java map first, then makes a Java string for each key and value and calls put
// through its erased Object signature, since generics do not exist at the bridge. The previous
// value returned by put is ignored. An exception midway leaves the function before the map is
// returned, so the caller gets no partly filled map; an empty table gives an empty map.
engine::JavaObject FlurryAgent::CovertDicToMap(const StatisticsTable& table) {
  const engine::JavaClass text("java.lang.String");
  const engine::JavaObject map = engine::JavaClass("java.util.HashMap").New();
  for (const auto& [key, value] : table) {
    const engine::JavaValue pair[] = {text.New({key}), text.New({value})};
    engine::JavaBridge::TheSide().Call(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", pair);
  }
  return map;
}
