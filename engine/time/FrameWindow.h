// FrameWindow: the time between two frames, in which the save's writer does its processor work
// when the process has a single core to run on.
//
// On one core a thread beside the frames takes its time slices wherever the scheduler puts them,
// most often inside a frame, which then lasts the frame's work and the thread's (a save
// enciphered in the middle of the frame a revive starts in). There, and only there, such a thread
// asks for a turn before its work (`AwaitTurn`), and the loop gives one at the end of a step
// (`Give`) whose frame left room for it (its own work took less than `kLightFrame`): the main
// thread waits, up to `kLength`, while the thread works, and goes on once it says it is done
// (`TurnDone`). A heavy frame gives no turn and the work waits for the next light one; a turn
// that does not come within 50 ms is taken anyway, so work is late at worst, never stuck. A main
// thread that waits for the work itself (`Open`) opens the window until the next frame begins.
// Before the first frame the window is open. With more cores the threads run beside the frames as
// they always did: every call here returns at once.
//
// Example (a thread beside the frames):
//   engine::FrameWindow::AwaitTurn();   // waits for the window on one core
//   ... the work ...
//   engine::FrameWindow::TurnDone();
#pragma once

#include <chrono>
#include <optional>

namespace engine {

class FrameWindow {
 public:
  // kLightFrame: a frame whose own work took less leaves a turn to the threads beside it;
  // kLength: the most a turn holds the next frame back.
  static constexpr std::chrono::microseconds kLightFrame{300};
  static constexpr std::chrono::microseconds kLength{600};

  // OneCore: whether the process may run on one core only (its affinity, e.g. under taskset).
  static bool OneCore();

  // Loop (main thread): FrameBegins closes the window; Give, at the end of the step, opens it
  // when a thread waits and the frame was light, waits for the turn and closes it again.
  static void FrameBegins();
  static void Give();
  // Open (main thread): the window stays open until the next frame begins, for a main thread
  // that is about to wait for the threads beside the frames.
  static void Open();

  // AwaitTurn, TurnDone (a thread beside the frames): waits until the window is open; says the
  // work of the turn is done.
  static void AwaitTurn();
  static void TurnDone();

  // SetOneCoreForTesting: treat the process as one-core (true) or not (false) whatever its
  // affinity; nullopt goes back to the affinity.
  static void SetOneCoreForTesting(std::optional<bool> oneCore);
};

}  // namespace engine
