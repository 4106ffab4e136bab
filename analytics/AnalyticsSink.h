// AnalyticsSink: where the analytics SDK adapters and the device's event log land on this
// platform, which has no SDK behind them: each call is recorded as (sink, operation, arguments)
// in a bounded in-memory journal that tests and the main job read. The journal keeps the newest
// kCapacity calls; the counts go on past that.
//
// Example:
//   AnalyticsSink::Record("SDKADJust", "LogEvent", {"ab12cd"});
//   for (const AnalyticsCall& call : AnalyticsSink::Calls()) Print(call.sink, call.operation);
//   std::size_t adjust = AnalyticsSink::Count("SDKADJust");
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct AnalyticsCall {
  std::string sink;
  std::string operation;
  std::vector<std::string> args;
  bool operator==(const AnalyticsCall&) const = default;
};

class AnalyticsSink {
 public:
  static constexpr std::size_t kCapacity = 4096;
  // kDeviceLog: the sink name of the device's event-log SDK.
  static constexpr std::string_view kDeviceLog = "ByteLogs";

  static void Record(std::string_view sink, std::string_view operation, std::vector<std::string> args);
  // Calls: the newest calls, oldest first.
  static const std::deque<AnalyticsCall>& Calls();
  // Count: calls recorded under `sink` since the last Clear (dropped ones included); Total: all.
  static std::size_t Count(std::string_view sink);
  static std::size_t Total();
  // Last: the newest call of `sink`, null when there is none in the journal.
  static const AnalyticsCall* Last(std::string_view sink);
  static void Clear();
};
