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
