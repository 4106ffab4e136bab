#include "engine/time/FrameWindow.h"

#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace engine {
namespace {

using WindowClock = std::chrono::steady_clock;

// kLongestWait: a turn that does not come in this time is taken anyway: the work is late, never
// stuck (a main thread blocked on it inside a frame without opening the window).
constexpr std::chrono::milliseconds kLongestWait{50};

bool AffinityIsOneCore() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return false;
  return CPU_COUNT(&cores) == 1;
}

// -1: follow the affinity; 0, 1: set by a test.
std::atomic<int> oneCoreSetting{-1};

struct Window {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = true;
  int waiting = 0;   // threads waiting for a turn
  int working = 0;   // threads in a turn
  WindowClock::time_point frameBegan;
};

Window& TheWindow() {
  static Window window;
  return window;
}

}  // namespace

bool FrameWindow::OneCore() {
  const int setting = oneCoreSetting.load();
  if (setting >= 0) return setting == 1;
  // The affinity is set as the process starts (taskset) and read once.
  static const bool oneCore = AffinityIsOneCore();
  return oneCore;
}

void FrameWindow::FrameBegins() {
  if (!OneCore()) return;
  Window& window = TheWindow();
  std::lock_guard lock(window.mutex);
  window.open = false;
  window.frameBegan = WindowClock::now();
}

void FrameWindow::Give() {
  if (!OneCore()) return;
  Window& window = TheWindow();
  std::unique_lock lock(window.mutex);
  if (window.waiting == 0 && window.working == 0) return;
  if (WindowClock::now() - window.frameBegan >= kLightFrame) return;  // the next light frame gives it
  window.open = true;
  window.changed.notify_all();
  // The main thread waits here, so the thread whose turn it is has the core. A turn not begun
  // when the window closes waits for the next: what runs between two steps belongs to neither.
  window.changed.wait_for(lock, kLength, [&window] { return window.waiting == 0 && window.working == 0; });
  window.open = false;
}

void FrameWindow::Open() {
  if (!OneCore()) return;
  Window& window = TheWindow();
  {
    std::lock_guard lock(window.mutex);
    window.open = true;
  }
  window.changed.notify_all();
}

void FrameWindow::AwaitTurn() {
  if (!OneCore()) return;
  Window& window = TheWindow();
  std::unique_lock lock(window.mutex);
  ++window.waiting;
  window.changed.wait_for(lock, kLongestWait, [&window] { return window.open; });
  --window.waiting;
  ++window.working;
}

void FrameWindow::TurnDone() {
  if (!OneCore()) return;
  Window& window = TheWindow();
  {
    std::lock_guard lock(window.mutex);
    --window.working;
  }
  window.changed.notify_all();
}

void FrameWindow::SetOneCoreForTesting(std::optional<bool> oneCore) {
  oneCoreSetting.store(oneCore ? (*oneCore ? 1 : 0) : -1);
}

}  // namespace engine
