// HomeWidgetNeighbours: what the home widgets (the right-side buttons, the tips, the footer bar,
// the mode buttons and the shortcut jumps) ask of subsystems that have no form yet: the daily
// tasks and their coffee window, the battle pass, the blind boxes, the live events, the mode
// statistics' home-tips index, the popup hub's windows still to come (daily coffee, subscription,
// guide tips, new name, rate-the-game), the analytics facade's one-time events and the
// device's browser.
//
// The widgets reach them only through this seam. The base class answers as a game without them
// would: daily tasks locked with nothing done, no battle-pass reward, no blind-box advert, no
// event reward or new event, and every window or page opening recorded in `opened` (tests and
// the main job read it) with nothing shown; addresses are recorded and opened in the browser.
//
// Example:
//   class EventDue : public HomeWidgetNeighbours {
//     bool CheckisHaveReward(int) override { return true; }
//   };
//   HomeWidgetNeighbours::Use(std::make_unique<EventDue>());
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class HomeWidgetNeighbours {
 public:
  virtual ~HomeWidgetNeighbours() = default;
  static HomeWidgetNeighbours& Shared();
  static void Use(std::unique_ptr<HomeWidgetNeighbours> neighbours);

  // opened: every window, page or link the widgets asked for, in order.
  std::vector<std::string> opened;
  void Open(std::string what) { opened.push_back(std::move(what)); }

  // ---- analytics: events and click counts (the facade's SumTime) ----
  virtual void Log(std::string_view /*event*/, int /*value*/ = 0) {}
  virtual void SumTime(std::string_view /*key*/) {}

  // ---- daily tasks: today's PingGan and QuWei tasks ----
  struct DailyTask {
    int progress = 0;       // GetCurPingGanJindu / GetCurQuWeiJindu
    int target = 1;         // the TargetCount of today's task
    bool claimed = false;   // ISGetToadyPingGanReward / ISGetToadyQuWeiReward
    bool refreshable = false;
  };
  virtual bool isUnlockDailyTask() { return false; }
  virtual DailyTask TodayPingGan() { return {}; }
  virtual DailyTask TodayQuWei() { return {}; }

  // ---- the battle pass, the blind boxes, the live events ----
  virtual bool BattlePassHaveRedPoint() { return false; }
  virtual int GetWatchADGetBlindBoxCount() { return 0; }
  virtual int GetWatchADGetGameCoinCount() { return 0; }
  virtual bool CheckisHaveReward(int /*kind*/) { return false; }
  virtual bool CheckHaveNewEvent() { return false; }
  virtual bool GetIsSawEventNewToday() { return false; }

  // ---- the mode statistics and the two mode pages ----
  virtual bool isUnlockDarkMode() { return false; }
  virtual bool isUnlockGoldCityMode() { return false; }
  virtual int UnlockGoldCityLessTravl() { return 0; }
  virtual int UnlockDarkModeATK() { return 0; }
  virtual int GetcurGoldCityModeLevel() { return 0; }
  // ResetModeList: the mode page's component (the gold city's or the dark mode's) resets its list
  // to `level`; the pages have no form yet, so a page without one is shown as it is.
  virtual void ResetModeList(bool goldCity, int level) {
    Open(std::string(goldCity ? "ResetGoldCityList " : "ResetDarkList ") + std::to_string(level));
  }
  virtual int GetcurDarkModeLevel() { return 0; }
  virtual int GetCompHomeTipsDarkModeIndex() { return homeTipsDarkModeIndex; }
  virtual void SetHomeTipsDarkModeIndex(int index) { homeTipsDarkModeIndex = index; }
  int homeTipsDarkModeIndex = 0;

  // ---- the popup hub's windows still to come ----
  virtual void ShowDailyCoffee(std::function<void()> /*back*/, std::function<void()> /*refreshHome*/, int weaponId, bool inHome) {
    Open("ShowDailyCoffee " + std::to_string(weaponId) + (inHome ? " in home" : ""));
  }
  virtual void ShowIOSDingYueWindow(bool /*isWindow*/, std::function<void()> /*close*/) { Open("ShowIOSDingYueWindow"); }
  virtual void ShowGuideTipsPopup() { Open("ShowGuideTipsPopup"); }
  virtual void ShowNewGiveName(bool canSignUp) { Open(canSignUp ? "ShowNewGiveName 1" : "ShowNewGiveName 0"); }
  virtual bool CanSigUp() { return false; }

  // ---- the device ----
  // OpenURL: the device's browser at `address`; the address is also recorded in `opened`.
  virtual void OpenURL(std::string_view address);
};
