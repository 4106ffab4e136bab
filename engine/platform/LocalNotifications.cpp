/*
 * Keeps the pending reminders in one static list with at most one entry per id, a rule Schedule
 * holds by searching before it adds.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

std::vector<LocalNotification>& Held() {
  static std::vector<LocalNotification> held;
  return held;
}

}  // namespace

void LocalNotifications::Schedule(LocalNotification notification) {
  auto& held = Held();
  auto same = std::find_if(held.begin(), held.end(), [&](const LocalNotification& n) { return n.id == notification.id; });
  // Overwriting in place keeps the reminder's position, so Pending stays in first-asked order.
  if (same != held.end()) {
    *same = std::move(notification);
  } else {
    held.push_back(std::move(notification));
  }
}

void LocalNotifications::Cancel(int id) {
  // An unknown id removes nothing.
  std::erase_if(Held(), [id](const LocalNotification& n) { return n.id == id; });
}

void LocalNotifications::CancelAll() { Held().clear(); }

const std::vector<LocalNotification>& LocalNotifications::Pending() { return Held(); }

}  // namespace engine
