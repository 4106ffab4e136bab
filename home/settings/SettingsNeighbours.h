// SettingsNeighbours: what the settings page, its sub-pages and the icon item ask of other
// subsystems: the analytics facade, the reward-reveal page, the popup hub's top-up, rich-icon, subscription, special-market, group-notice,
// guide-tips and privacy windows and the device browser. The progress counts go to the progress
// reports and the platform sign-in of another service is asked of SDKGameCenter by the pages
// themselves.
//
// The base answers as a game without the others would: analytics events are kept in `events`
// (the main job and tests read them), every window opening is
// recorded in `opened` and asked of the scene's popup hub, whose windows of no page answer as
// closed (the top-up answers "not bought" without a hub), and a link is handed to the platform
// (logged in a headless run).
// Tests install a fake with `Use` and put back what they found.
//
// Example:
//   struct Paying : SettingsNeighbours {
//     void ShowPayPopup(int, int need, std::function<void(bool)> done, int) override { Grant(need); done(true); }
//   };
//   auto before = SettingsNeighbours::Use(std::make_unique<Paying>());
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/Analytics.h"
#include "core/tables/ZorvReward.h"

class SettingsNeighbours {
 public:
  using Action = std::function<void()>;
  virtual ~SettingsNeighbours() = default;

  static SettingsNeighbours& Get();
  // Use: installs `neighbours` (null: the base) and returns the one it replaces.
  static std::unique_ptr<SettingsNeighbours> Use(std::unique_ptr<SettingsNeighbours> neighbours);


  // ---- analytics: one event with its "name=value" parameters ----
  virtual void Event(StatisticsEvent name, const std::vector<std::pair<std::string, std::string>>& parameters = {});

  // ---- windows of the popup hub; those it has no page for answer as closed ----
  // ShowPayPopup: the coin top-up for `need` coins more than `have`; `done(true)` once bought.
  virtual void ShowPayPopup(int have, int need, std::function<void(bool)> done, int where);
  // ShowRichIconBuyWindowsInfo: the rich-icon purchase of the icon row named `iconName`, away from
  // the home sale; an unknown name logs and goes back.
  virtual void ShowRichIconBuyWindowsInfo(const std::string& iconName, Action paid, Action failed, Action back,
                                          Action byCoin);
  virtual void ShowIOSDingYueWindow(Action close, Action success, Action failed);
  virtual void ShowRudiravMarketWindow(Action close, Action success);
  virtual void ShowDouYinEventWindow();
  virtual void ShowGuideTipsWindows();
  virtual void ShowYinSiPopWindowInGame();


  // ShowRewardPage: the reward-reveal page for `rewards` (it grants them as it shows them), with
  // `onClose` run when it closes; the get-way is Normal.
  virtual void ShowRewardPage(const std::vector<ZorvReward>& rewards, Action onClose);

  // OpenURL: the device browser.
  virtual void OpenURL(std::string_view url);

  // What the base recorded.
  std::vector<std::string> events;
  std::vector<std::string> opened;
};
