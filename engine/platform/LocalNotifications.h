// LocalNotifications: the device's local-notification facility, which shows a reminder while the
// game is closed. This platform has no notification centre of its own, so the simulated device
// keeps what it is asked: each scheduled reminder (id, title, text, delay in seconds from the
// moment it was asked, and whether it repeats every day) until it is cancelled. A reminder
// scheduled again under the same id replaces the earlier one, as a phone's centre does.
//
// Main thread only.
//
// Example:
//   engine::LocalNotifications::Schedule({103, "Free coins", "Come back for them", 3600});
//   for (const auto& pending : engine::LocalNotifications::Pending()) Show(pending.title);
#pragma once

#include <string>
#include <vector>

namespace engine {

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  long long delaySeconds = 0;
  bool repeatsDaily = false;
};

class LocalNotifications {
 public:
  static void Schedule(LocalNotification notification);
  static void Cancel(int id);
  static void CancelAll();
  // Pending: what the device holds, in the order it was first asked.
  static const std::vector<LocalNotification>& Pending();
};

}  // namespace engine
