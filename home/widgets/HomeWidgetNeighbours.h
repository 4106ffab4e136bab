// HomeWidgetNeighbours: what the home widgets (the right-side buttons, the tips, the footer bar,
// the mode buttons and the shortcut jumps) ask across folders, adapted to their questions: the
// daily tasks' two tracks read into one struct each and their coffee window, the blind boxes,
// the popup hub's windows (daily coffee, subscription, guide tips, new name), the analytics
// facade's one-time events and the device's browser. The daily tasks' lock, the battle pass's red
// point, the live events' reward, new-event and seen-today marks, the sign-up answer and the level
// modes' unlocks, levels and home-tips index are asked of their services.
//
// The base class answers as a game without them would: nothing done on the tracks, no
// blind-box advert. The popup hub's windows and the browser are asked of the scene's
// hub and the platform; every window, page or link asked for is also recorded in `opened` (tests
// and the main job read it).
//
// Example:
//   class CoffeeDue : public HomeWidgetNeighbours {
//     DailyTask TodayQuWei() override { return {2, 2, false, false}; }
//   };
//   HomeWidgetNeighbours::Use(std::make_unique<CoffeeDue>());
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
  void Open(std::string what);

  // ---- analytics: click counts (the facade's SumTime) ----
  // SumTime: one more click under the storage key `key` (the facade's counter in the save store).
  virtual void SumTime(std::string_view key);

  // ---- daily tasks: today's PingGan and QuWei tasks ----
  struct DailyTask {
    int progress = 0;       // GetCurPingGanJindu / GetCurQuWeiJindu
    int target = 1;         // the TargetCount of today's task
    bool claimed = false;   // ISGetToadyPingGanReward / ISGetToadyQuWeiReward
    bool refreshable = false;
  };
  virtual DailyTask TodayPingGan();
  virtual DailyTask TodayQuWei();

  // ---- the popup hub's windows (each also recorded) ----
  // ShowDailyCoffee: the hub's daily coffee window, with no weapon list to refresh.
  virtual void ShowDailyCoffee(std::function<void()> back, std::function<void()> refreshHome, int weaponId, bool inHome);
  // ShowIOSDingYueWindow: the hub's subscription window, with no purchase actions.
  virtual void ShowIOSDingYueWindow(bool isWindow, std::function<void()> close);
  virtual void ShowGuideTipsPopup();
  virtual void ShowNewGiveName(bool canSignUp);

  // ---- the device ----
  // OpenURL: the device's browser at `address` (also recorded).
  virtual void OpenURL(std::string_view address);
};
