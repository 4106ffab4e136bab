// WidgetSystem: the toolkit's share of each frame and the lists it keeps per world.
//
// Widgets need no per-frame call of their own. The system routes the touches of every widget
// camera at the start of a frame and brings the panels' draw calls and render queues up to date
// after LateUpdate (and whenever one is read in between). It joins the loop lazily, the first time
// a panel or camera is enabled in a world, so that input's own frame-start step, added when the
// world starts, has run before touches are routed. Main thread only.
//
// Example (engine code; game code never calls it):
//   void Panel::OnEnable() { WidgetSystem::AddPanel(this); }
//   const std::vector<Panel*>& byDepth = WidgetSystem::panels();
//   WidgetSystem::RefreshDrawCalls();      // before reading render queues mid-frame
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Panel;
class WidgetCamera;

namespace detail {
// Uncopied: a cache that a cloned component must not inherit (a copy starts empty).
template <class T>
struct Uncopied {
  T value{};
  Uncopied() = default;
  Uncopied(const Uncopied&) {}
  Uncopied& operator=(const Uncopied&) { return *this; }
};

// SparedList: an Uncopied list whose storage outlives its holder. A new holder (a copy too)
// takes the storage a destroyed one left, emptied with its capacity kept, so the pages a scene
// builds again (each run's pages) find their lists already grown and allocate nothing. At most
// kMostSpare lists wait; main thread only.
template <class T>
struct SparedList {
  std::vector<T> value;
  SparedList() { Take(); }
  SparedList(const SparedList&) { Take(); }
  SparedList& operator=(const SparedList&) { return *this; }
  ~SparedList() {
    std::vector<std::vector<T>>& spare = Spare();
    if (value.capacity() == 0 || spare.size() == kMostSpare) return;
    value.clear();
    spare.push_back(std::move(value));
  }

 private:
  static constexpr std::size_t kMostSpare = 512;
  // Spare: never destroyed, so that a holder torn down at exit still finds it.
  static std::vector<std::vector<T>>& Spare() {
    static std::vector<std::vector<T>>* const spare = [] {
      auto* lists = new std::vector<std::vector<T>>;
      lists->reserve(kMostSpare);
      return lists;
    }();
    return *spare;
  }
  void Take() {
    std::vector<std::vector<T>>& spare = Spare();
    if (spare.empty()) return;
    value = std::move(spare.back());
    spare.pop_back();
  }
};
}  // namespace detail

class WidgetSystem {
 public:
  static void AddPanel(Panel* panel);
  static void RemovePanel(Panel* panel);
  // ReservePanels: room for `more` panels beside the enabled ones (a page readied hidden).
  static void ReservePanels(std::size_t more);
  // panels: the enabled panels, by depth (ties in the order they were enabled).
  static const std::vector<Panel*>& panels();
  // PanelOrderChanged: a panel's depth or render-queue setting changed.
  static void PanelOrderChanged();
  // RefreshDrawCalls: rebuilds the draw calls of changed panels and hands out render queues.
  static void RefreshDrawCalls();

  static void AddCamera(WidgetCamera* camera);
  static void RemoveCamera(WidgetCamera* camera);
  static void CameraOrderChanged();
  // cameras: the enabled widget cameras, highest depth first.
  static const std::vector<WidgetCamera*>& cameras();

 private:
  static void EnsureHooks();
};

}  // namespace engine
