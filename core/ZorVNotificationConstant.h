// ZorVNotificationConstant: notification names of the run, the battle HUD and the newer pages.
//
// A notification's name is also the name of the method its receivers register (see
// NotificationCenter), so posters and observers take the name from here and never retype it.
// A few names also stand in NotificationConstant under another identifier; a post under either
// reaches the same receivers.
//
// The names are listed once, in ZorVNotificationConstantNames.inc: a line there gives both the
// constant and its entry in All.
//
// Example:
//   // in the result page, when it is initialised:
//   NotificationCenter* center = NotificationCenter::DefaultCenter();
//   center->AddObserver(this, ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
//   // anywhere, to show it (the page's "ZorvResultPageShow" handler runs):
//   center->PostNotification(this, ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
#pragma once

#include <array>
#include <string_view>

class ZorVNotificationConstant {
 public:
#define NOTIFICATION_NAME(identifier, text) static constexpr std::string_view identifier = text;
#include "core/ZorVNotificationConstantNames.inc"
#undef NOTIFICATION_NAME

  // All: every name above, in declaration order, from the same list as the constants.
  static constexpr std::array All = {
#define NOTIFICATION_NAME(identifier, text) identifier,
#include "core/ZorVNotificationConstantNames.inc"
#undef NOTIFICATION_NAME
  };
};
