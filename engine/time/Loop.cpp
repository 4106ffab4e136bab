#include "engine/time/Loop.h"

#include <array>
#include <deque>
#include <vector>

#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WorldState.h"
#include "engine/time/FrameWindow.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Hook {
  std::uint64_t id = 0;
  std::function<void()> run;
  bool removed = false;
};

constexpr std::size_t kPhaseCount = 6;

struct LoopState {
  // A deque keeps a running hook in place when another hook adds one.
  std::array<std::deque<Hook>, kPhaseCount> hooks;
  std::uint64_t nextHookId = 1;
  bool removedDuringRun = false;
  bool paused = false;
  bool quit = false;
};

// Between-frames tasks: plain functions in a fixed table, kept across world resets.
std::array<void (*)(), 8> betweenFrames{};

bool stepping = false;

LoopState& TheLoop() {
  static LoopState state;
  return state;
}

void RunHooks(LoopPhase phase) {
  auto& hooks = TheLoop().hooks[static_cast<std::size_t>(phase)];
  const std::size_t count = hooks.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A hook may add or remove hooks (itself too): removal only flags it until the pass ends.
    if (!hooks[i].removed) hooks[i].run();
  }
  if (TheLoop().removedDuringRun) {
    for (auto& list : TheLoop().hooks) std::erase_if(list, [](const Hook& hook) { return hook.removed; });
    TheLoop().removedDuringRun = false;
  }
}

// ForEachRunning: the callback on every running behaviour whose class defines it (a class that
// leaves Behaviour's empty one has nothing to do there).
template <void (Behaviour::*Callback)(), detail::FrameCallbackList List>
void ForEachRunning() {
  auto& state = detail::State();
  const std::vector<std::uint32_t>& places = state.frameCallbackPlaces[List];
  // Behaviours added during the pass wait for the next frame (they have not started yet); the
  // lists only grow during a frame, so the places stay.
  const std::size_t count = places.size();
  for (std::size_t i = 0; i < count; ++i) {
    Behaviour* behaviour = state.behaviours[places[i]];
    if (behaviour != nullptr && behaviour->started() && behaviour->isActiveAndEnabled()) (behaviour->*Callback)();
  }
}

}  // namespace

void Loop::Step(float frameSeconds) {
  auto& state = detail::State();
  if (state.inFrame) {
    Log::Error("Loop::Step called from inside a frame; ignored");
    return;
  }
  state.inFrame = true;
  stepping = true;
  FrameWindow::FrameBegins();
  Time::BeginFrame(frameSeconds);
  RunHooks(LoopPhase::FrameStart);
  detail::RunStarts();
  while (Time::BeginFixedStep()) {
    ForEachRunning<&Behaviour::FixedUpdate, detail::kFixedUpdateList>();
    RunHooks(LoopPhase::FixedStep);
    detail::ResumeRoutines(detail::RoutineWake::FixedStep);
    Time::EndFixedStep();
  }
  detail::RunStarts();
  ForEachRunning<&Behaviour::Update, detail::kUpdateList>();
  detail::ResumeRoutines(detail::RoutineWake::AfterUpdate);
  RunHooks(LoopPhase::AfterUpdate);
  RunHooks(LoopPhase::BeforeLateUpdate);
  ForEachRunning<&Behaviour::LateUpdate, detail::kLateUpdateList>();
  RunHooks(LoopPhase::AfterLateUpdate);
  detail::ResumeRoutines(detail::RoutineWake::EndOfFrame);
  RunHooks(LoopPhase::EndOfFrame);
  detail::RunDestroys();
  state.inFrame = false;
  detail::RunSceneLoads();
  for (void (*task)() : betweenFrames) {
    if (task == nullptr) break;
    task();
  }
  // On one core the threads beside the frames take their turns here, not inside a frame.
  FrameWindow::Give();
  stepping = false;
}

void Loop::Run(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) Step(frameSeconds);
}

bool Loop::inFrame() { return detail::State().inFrame; }

bool Loop::inStep() { return stepping; }

void Loop::AddBetweenFrames(void (*task)()) {
  for (void (*&slot)() : betweenFrames) {
    if (slot == task) return;
    if (slot == nullptr) {
      slot = task;
      return;
    }
  }
  Log::Error("Loop::AddBetweenFrames: no place left for another task");
}

HookHandle Loop::AddHook(LoopPhase phase, std::function<void()> hook) {
  auto& loop = TheLoop();
  const std::uint64_t id = loop.nextHookId++;
  loop.hooks[static_cast<std::size_t>(phase)].push_back({id, std::move(hook)});
  return HookHandle{id};
}

bool Loop::RemoveHook(HookHandle handle) {
  if (!handle) return false;
  for (auto& list : TheLoop().hooks) {
    for (Hook& hook : list) {
      if (hook.id == handle.id && !hook.removed) {
        hook.removed = true;
        TheLoop().removedDuringRun = true;
        return true;
      }
    }
  }
  return false;
}

bool Loop::HasHook(HookHandle handle) {
  if (!handle) return false;
  for (const auto& list : TheLoop().hooks) {
    for (const Hook& hook : list) {
      if (hook.id == handle.id && !hook.removed) return true;
    }
  }
  return false;
}

namespace {
// Tells every active behaviour, in creation order; a receiver may destroy others.
template <class Tell>
void TellActiveBehaviours(Tell&& tell) {
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* behaviour : detail::State().behaviours) {
    if (behaviour != nullptr && behaviour->isActiveAndEnabled()) receivers.emplace_back(behaviour);
  }
  for (const Ref<Behaviour>& receiver : receivers) {
    if (Behaviour* behaviour = receiver.Get()) tell(*behaviour);
  }
}
}  // namespace

void Loop::SetApplicationPaused(bool paused) {
  auto& loop = TheLoop();
  if (loop.paused == paused) return;
  loop.paused = paused;
  TellActiveBehaviours([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

bool Loop::applicationPaused() { return TheLoop().paused; }

void Loop::Quit() {
  auto& loop = TheLoop();
  if (loop.quit) return;
  loop.quit = true;
  TellActiveBehaviours([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

bool Loop::quitRequested() { return TheLoop().quit; }

namespace detail {
void ResetLoop() {
  auto& loop = TheLoop();
  for (auto& list : loop.hooks) list.clear();
  loop.removedDuringRun = false;
  loop.paused = false;
  loop.quit = false;
  // Hook ids keep counting, so a handle from before the reset names nothing after it.
}
}  // namespace detail

}  // namespace engine
