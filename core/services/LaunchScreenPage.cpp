/*
 * Holds the two callbacks that find and build the launch screen, and turns server times and
 * maintenance notices into display text or a button action.
 */
#include "core/services/LaunchScreenPage.h"

#include <optional>
#include <utility>

#include "engine/date/DateTime.h"

namespace {
struct LaunchScreenHooks {
  std::function<LaunchScreenPage*()> showing;
  std::function<bool()> build;
};
LaunchScreenHooks& Hooks() {
  static LaunchScreenHooks hooks;
  return hooks;
}
}  // namespace

LaunchScreenPage* LaunchScreenPage::Showing() { return Hooks().showing ? Hooks().showing() : nullptr; }

bool LaunchScreenPage::BuildIfMissing() {
  if (Showing() != nullptr) return true;
  // With no builder set this is false; otherwise the builder's own answer stands and Showing is
  // not asked again.
  return Hooks().build && Hooks().build();
}

void LaunchScreenPage::Use(std::function<LaunchScreenPage*()> showing, std::function<bool()> build) {
  Hooks() = {std::move(showing), std::move(build)};
}

std::string LaunchScreenPage::TimeString2LocalTimeString(std::string_view target) {
  const std::optional<engine::DateTime> serverTime = engine::DateTime::Parse(target);
  if (!serverTime) return std::string(target);
  const engine::TimeSpan deviceOffset = engine::DateTime::now() - engine::DateTime::utcNow();
  // 20:00 server time on a device at UTC+1 becomes 20 + 1 - 8 = 13:00.
  const engine::DateTime local = serverTime->Add(deviceOffset).AddHours(-8.0);
  return local.ToString("d") + "  " + local.ToString("HH:mm");
}

std::string LaunchScreenPage::WeiHuText(std::string_view notice) {
  std::string text(notice);
  // The search resumes just past the inserted break, so each pair is replaced once.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

std::string_view LaunchScreenPage::WeiHuAction(std::string_view notice) {
  return notice.starts_with("9999") ? "DownNewPackageForGuoNei" : "TryGetLoading";
}
