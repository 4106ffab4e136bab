// AnalyticsEvent: the statistics event names the game sends, listed once in
// AnalyticsEventNames.inc; the identifier is the name itself, so a search finds both. A name that
// ends in "_" is a prefix the sender completes (with a goods code, a step).
//
// Example:
//   links.LogEvent(AnalyticsEvent::Sale_Buy_Local, {saleId});
#pragma once

#include <array>
#include <string_view>

class AnalyticsEvent {
 public:
#define ANALYTICS_EVENT(name) static constexpr char name[] = #name;
#include "core/AnalyticsEventNames.inc"
#undef ANALYTICS_EVENT

  // All: every name above, in the list's order.
  static constexpr std::array All = {
#define ANALYTICS_EVENT(name) std::string_view(name),
#include "core/AnalyticsEventNames.inc"
#undef ANALYTICS_EVENT
  };
};

// StatisticsEvent: a name of AnalyticsEventNames.inc, and nothing else (analytics/Analytics.h sends
// it; core/ names it where a lower floor hands an event on, as the purse does).
class StatisticsEvent {
 public:
  // A name the list lacks fails to compile here ("not a statistics event").
  consteval StatisticsEvent(const char* name) : name_(name) {
    if (!Listed(name_)) throw "not a statistics event of core/AnalyticsEventNames.inc";
  }
  constexpr std::string_view name() const { return name_; }

 private:
  static consteval bool Listed(std::string_view name) {
    for (std::string_view listed : AnalyticsEvent::All) {
      if (listed == name) return true;
    }
    return false;
  }
  std::string_view name_;
};
