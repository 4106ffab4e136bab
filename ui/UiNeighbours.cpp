/*
 * Keeps the hooks through which interface code reaches the game above it, and answers neutrally
 * while they are empty. Callers go through Current(), whose virtual methods by default forward to
 * the installed functions. Replacing the whole object with Use and replacing a single function are
 * independent: the functions stay set when the object changes.
 */
#include "ui/UiNeighbours.h"

#include <utility>

namespace {
// A static inside a function is built on first use, so start-up code in another source file may
// install a hook without depending on initialisation order.
std::unique_ptr<UiNeighbours>& Installed() {
  static std::unique_ptr<UiNeighbours> installed;
  return installed;
}

std::function<bool()>& HomePlayerCheck() {
  static std::function<bool()> check;
  return check;
}

UiNeighbours::AnalyticsSender& AnalyticsSend() {
  static UiNeighbours::AnalyticsSender send;
  return send;
}

std::function<void(bool)>& ChannelAccountChoice() {
  static std::function<void(bool)> choice;
  return choice;
}
}  // namespace

// An empty std::function throws when called, so it is tested first.
bool UiNeighbours::HomePlayerExists() { return HomePlayerCheck() && HomePlayerCheck()(); }

void UiNeighbours::UseHomePlayerCheck(std::function<bool()> check) { HomePlayerCheck() = std::move(check); }

void UiNeighbours::UseChannelAccount(bool useLogin) {
  if (ChannelAccountChoice()) ChannelAccountChoice()(useLogin);
}

void UiNeighbours::SendAnalyticsEvent(std::string_view event, std::string_view key, std::string_view value) {
  if (AnalyticsSend()) AnalyticsSend()(event, key, value);
}

void UiNeighbours::UseAnalyticsEvent(AnalyticsSender send) { AnalyticsSend() = std::move(send); }

void UiNeighbours::UseChannelAccountChoice(std::function<void(bool)> choice) { ChannelAccountChoice() = std::move(choice); }

UiNeighbours& UiNeighbours::Current() {
  static UiNeighbours neutral;
  UiNeighbours* installed = Installed().get();
  return installed != nullptr ? *installed : neutral;
}

// The caller owns the returned object; dropping it destroys the former neighbours, and references
// taken earlier from Current() to them then dangle.
std::unique_ptr<UiNeighbours> UiNeighbours::Use(std::unique_ptr<UiNeighbours> neighbours) {
  std::unique_ptr<UiNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}
