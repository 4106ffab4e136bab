/*
 * Answers the settings pages' requests to other subsystems and keeps a text record of them. Pages
 * reach the one installed object through `Get`, and `Use` swaps it, so a page never needs to know
 * whether the base or a replacement answers. Window requests are written to `opened` before the
 * popup hub is looked up, so the record also holds requests made while no hub exists.
 */
#include "home/settings/SettingsNeighbours.h"

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"

#include <utility>

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/UserICON.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "shop/ShopRewards.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// Built on first use and held for the rest of the program. It starts with the base, and `Use`
// never stores null, which is why `Get` can dereference it unchecked.
std::unique_ptr<SettingsNeighbours>& SettingsNeighboursInstalled() {
  static std::unique_ptr<SettingsNeighbours> installed = std::make_unique<SettingsNeighbours>();
  return installed;
}
}  // namespace

SettingsNeighbours& SettingsNeighbours::Get() { return *SettingsNeighboursInstalled(); }

// The caller owns the returned object. A reference taken from `Get` before the swap still points
// at the old one, so it is valid only while that returned pointer is kept.
std::unique_ptr<SettingsNeighbours> SettingsNeighbours::Use(std::unique_ptr<SettingsNeighbours> neighbours) {
  if (!neighbours) neighbours = std::make_unique<SettingsNeighbours>();
  return std::exchange(SettingsNeighboursInstalled(), std::move(neighbours));
}

void SettingsNeighbours::Event(StatisticsEvent name, const std::vector<std::pair<std::string, std::string>>& parameters) {
  // The record is one line: a name N with the pairs (a, 1) and (b, 2) becomes "N a=1 b=2". With no
  // parameters it is the name alone.
  std::string line(name.name());
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  events.push_back(std::move(line));
  Analytics::LogNamed(name, parameters);
}

void SettingsNeighbours::ShowPayPopup(int have, int need, std::function<void(bool)> done, int where) {
  opened.push_back("ShowPayPopup " + std::to_string(have) + " " + std::to_string(need) + " " + std::to_string(where));
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kPayPopup, {have, need, std::move(done), where});
  } else if (done) {
    // `done` is moved only in the hub branch, so here it still holds the caller's function, and a
    // page waiting for an answer gets one.
    done(false);
  }
}

void SettingsNeighbours::ShowRichIconBuyWindowsInfo(const std::string& iconName, Action paid, Action failed, Action back,
                                                    Action byCoin) {
  opened.push_back("ShowRichIconBuyWindowsInfo " + iconName);
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) return;
  const UserICON* icon = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICONFromSprName(iconName);
  if (icon == nullptr) {
    engine::Log::Error("SettingsNeighbours: the user icon table has no \"" + iconName + "\"; its purchase window is not shown");
    // An unknown name reports back instead of leaving the caller waiting for a window that never
    // comes. `back` is still whole here because it is moved only in the `Open` call below.
    if (back) back();
    return;
  }
  // Away from the home sale: the window dims what stands behind it.
  hub->Open(pages::kRichIcon, {*icon, [paid](const std::string&) { if (paid) paid(); }, [failed](const std::string&) { if (failed) failed(); }, std::move(back), std::move(byCoin), false});
}

void SettingsNeighbours::ShowIOSDingYueWindow(Action close, Action success, Action failed) {
  opened.push_back("ShowIOSDingYueWindow");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    // The window reports failure with a string, while `failed` takes none, so the wrapper drops
    // the string and also tolerates an empty `failed`.
    hub->Open(pages::kSubscription, {true, std::move(close), std::move(success), [failed](std::string) { if (failed) failed(); }});
  }
}

void SettingsNeighbours::ShowRudiravMarketWindow(Action close, Action success) {
  opened.push_back("ShowRudiravMarketWindow");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kQuenbyMarket, {std::move(close), std::move(success)});
}
void SettingsNeighbours::ShowDouYinEventWindow() {
  opened.push_back("ShowDouYinEventWindow");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowDouYinEventWindow();
}
void SettingsNeighbours::ShowGuideTipsWindows() {
  opened.push_back("ShowGuideTipsWindows");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kGuideTips);
}
void SettingsNeighbours::ShowYinSiPopWindowInGame() {
  opened.push_back("ShowYinSiPopWindowInGame");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowGobjYinSiWindow();
}

void SettingsNeighbours::OpenURL(std::string_view url) {
  opened.push_back("OpenURL " + std::string(url));
  engine::Application::OpenURL(url);
}

void SettingsNeighbours::ShowRewardPage(const std::vector<ZorvReward>& rewards, Action onClose) {
  // With no rewards no page opens, and `onClose` is not run.
  if (rewards.empty()) return;
  // The close action runs once, when the whole page closes.
  ShopRewards::ShowOnRewardPage(&rewards, std::move(onClose));
}
