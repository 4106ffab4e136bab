// Loop: steps the world one frame at a time, with a given frame time.
//
// One frame, in this order:
//   1. the clock advances; FrameStart hooks (input, finished web requests);
//   2. Start of behaviours that have not started yet;
//   3. each fixed step that is due: FixedUpdate, FixedStep hooks (physics and trigger
//      callbacks), then routines waiting for the fixed step;
//   4. Start of behaviours made during the fixed steps; Update;
//   5. routines waiting for the next frame, for seconds or for a condition; AfterUpdate hooks;
//   6. BeforeLateUpdate hooks (tweens), LateUpdate, AfterLateUpdate hooks (animators);
//   7. routines waiting for the end of the frame; EndOfFrame hooks;
//   8. destroys that are due, then the objects marked by Destroy are freed; scene loads;
//   9. the between-frames tasks (work a frame hands off, such as sending what it recorded);
//  10. on a process with one core, the window of the threads beside the frames
//      (engine/time/FrameWindow.h).
// Hooks of one phase run in the order they were added; a hook added during its own phase first
// runs in the next frame. Tests and headless runs call Step by hand with a fixed frame time.
//
// Example:
//   engine::HookHandle physics = engine::Loop::AddHook(engine::LoopPhase::FixedStep, [] { Physics::Step(); });
//   for (int i = 0; i < 600; ++i) engine::Loop::Step(1.0f / 60.0f);
//   engine::Loop::RemoveHook(physics);
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

enum class LoopPhase { FrameStart, FixedStep, AfterUpdate, BeforeLateUpdate, AfterLateUpdate, EndOfFrame };

// HookHandle: names one added hook; a default handle names none.
struct HookHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

class Loop {
 public:
  // Step: runs one frame of `frameSeconds` unscaled seconds (negative counts as 0). A Step
  // called from inside a frame is refused (logged).
  static void Step(float frameSeconds = 1.0f / 60.0f);
  // Run: `frames` frames of `frameSeconds` each.
  static void Run(int frames, float frameSeconds = 1.0f / 60.0f);
  // inFrame: true while Step runs the frame itself, up to its destroys.
  static bool inFrame();
  // inStep: true for the whole of Step, the scene loads and the between-frames tasks after the
  // frame included: the game's own work once a frame, as an allocation count must see it.
  static bool inStep();

  static HookHandle AddHook(LoopPhase phase, std::function<void()> hook);
  // AddBetweenFrames: `task` runs after every frame, outside it (inFrame false), each task once
  // however often it is added. Tasks outlive world resets, and adding one allocates nothing, so
  // a frame may hand work off without a cost of its own. At most 8 tasks.
  static void AddBetweenFrames(void (*task)());
  // RemoveHook: false when the handle names no hook (already removed, or before a reset).
  static bool RemoveHook(HookHandle handle);
  static bool HasHook(HookHandle handle);

  // SetApplicationPaused: the platform tells the game it went to the background (true) or came
  // back (false); every active behaviour gets OnApplicationPause. Repeating the state is a no-op.
  static void SetApplicationPaused(bool paused);
  static bool applicationPaused();
  // Quit: every active behaviour gets OnApplicationQuit (once); the main job then stops
  // stepping when it sees quitRequested.
  static void Quit();
  static bool quitRequested();
};

}  // namespace engine
