// NotificationConstant: notification names of the older pages, the market and the run.
//
// A notification's name is also the name of the method its receivers register (see
// NotificationCenter), so posters and observers take the name from here and never retype it.
// A few names also stand in ZorVNotificationConstant under another identifier; a post under
// either reaches the same receivers.
//
// The names are listed once, in NotificationConstantNames.inc: a line there gives both the constant and
// its entry in All.
//
// Example:
//   // in the click-effect view, when it is initialised:
//   NotificationCenter* center = NotificationCenter::DefaultCenter();
//   center->AddObserver(this, NotificationConstant::UI_SHOW_CLICK_EFFECT);
//   // from a button, to show the effect (the view's "ShowClickEffect" handler runs):
//   center->PostNotification(this, NotificationConstant::UI_SHOW_CLICK_EFFECT);
#pragma once

#include <array>
#include <string_view>

class NotificationConstant {
 public:
#define NOTIFICATION_NAME(identifier, text) static constexpr std::string_view identifier = text;
#include "core/NotificationConstantNames.inc"
#undef NOTIFICATION_NAME

  // All: every name above, in declaration order, from the same list as the constants.
  static constexpr std::array All = {
#define NOTIFICATION_NAME(identifier, text) identifier,
#include "core/NotificationConstantNames.inc"
#undef NOTIFICATION_NAME
  };
};
