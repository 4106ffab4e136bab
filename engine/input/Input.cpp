/*
 * Turns a stream of input events into state that stays fixed for a frame: touches, held and
 * just-changed keys and mouse buttons, acceleration and typed text. BeginFrame, run as a
 * frame-start hook, clears the last frame's changes, gathers held-back, injected and then replayed
 * or polled events, and passes them in order to Apply. An event that would hide an earlier change
 * of the same frame is held back for the next one, so a press and its release show up in separate
 * frames. All of it lives in one State object, which the getters read and Reset replaces.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <string>
#include <vector>

#include "engine/input/InputPlayer.h"
#include "engine/input/InputRecorder.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"

namespace engine {
namespace {

// What an event acts on. Events for a target that had to wait keep waiting behind it, so the
// order of one finger's (or key's, or the mouse's) events never changes.
struct Target {
  enum class Kind { Touch, Key, Mouse, Other } kind;
  int id;
  bool operator==(const Target&) const = default;
};

Target TargetOf(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel: return {Target::Kind::Touch, event.id};
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: return {Target::Kind::Key, event.id};
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
    // Moves and all buttons share one target, so a move cannot overtake a click that is still
    // waiting.
    case InputEventType::MouseMove: return {Target::Kind::Mouse, 0};
    case InputEventType::Acceleration: return {Target::Kind::Other, 0};
  }
  return {Target::Kind::Other, 0};
}

// Applied events enter the state and the recording, Wait sends an event to the next frame, and
// Dropped ones are forgotten and not recorded.
enum class Outcome { Applied, Wait, Dropped };

struct Touchscreen {
  std::vector<Touch> touches;
  // Runs parallel to touches: entry i belongs to touch i, so both lists must grow, compact and
  // shrink together.
  std::vector<Vector2> framePositions;  // where each touch was when the frame began

  // Room for more fingers than a screen carries, made with the state, so that a run's first
  // touch grows no list.
  static constexpr std::size_t kTouchesReserved = 10;
  Touchscreen() {
    touches.reserve(kTouchesReserved);
    framePositions.reserve(kTouchesReserved);
  }
};

// A button-like control (keys, mouse buttons): held, and its changes in this frame.
template <std::size_t N>
struct Buttons {
  std::bitset<N> held, down, up;

  void NewFrame() {
    down.reset();
    up.reset();
  }
  Outcome Press(std::size_t i) {
    // One change per button and frame. For down, up, down arriving together, the first is applied
    // now, the up in the next frame and the second down in the one after.
    if (down[i] || up[i]) return Outcome::Wait;
    if (held[i]) return Outcome::Dropped;  // a repeat of a held button
    held[i] = down[i] = true;
    return Outcome::Applied;
  }
  Outcome Release(std::size_t i) {
    if (down[i] || up[i]) return Outcome::Wait;
    if (!held[i]) return Outcome::Dropped;
    held[i] = false;
    up[i] = true;
    return Outcome::Applied;
  }
};

struct State {
  Touchscreen screen;
  Buttons<kKeyCount> keys;
  Buttons<kMouseButtonCount> mouse;
  Vector2 mousePosition;
  Vector3 acceleration;
  bool simulateMouse = true;
  // Set by SimulatedMouseDown only when its press was applied, and cleared when that finger ends
  // or is cancelled.
  int mouseFinger = -1;  // the finger driving mouse button 0, or -1
  bool pressureSupported = false;
  float maximumPressure = 1.0f;

  std::vector<InputEvent> queue;    // injected, for the next frame
  std::vector<InputEvent> waiting;  // held back from an earlier frame
  std::vector<InputEvent> pending;  // this frame's, in order
  // Holds events in the frame they took effect, not the frame they arrived, so delays from waiting
  // are already part of a recording.
  std::vector<InputEvent> applied;  // what this frame applied, for the recording
  // Targets with an event held back in the current frame; BeginFrame empties it before its loop.
  std::vector<Target> waitingTargets;
  std::unique_ptr<InputBackend> backend;
  std::string typedQueue;  // typed, for the next frame
  std::string typed;       // typed before this frame

  // The lists get room for more events than a frame brings as the state is made (a reset makes it
  // anew), so that no frame grows them: this frame's and the held ones trade places every frame.
  static constexpr std::size_t kEventsReserved = 128;
  State() {
    for (std::vector<InputEvent>* list : {&queue, &waiting, &pending, &applied}) list->reserve(kEventsReserved);
    waitingTargets.reserve(kEventsReserved);
    typedQueue.reserve(kEventsReserved);
    typed.reserve(kEventsReserved);
  }

  InputRecorder recorder;
  int recordFrame = 0;
  InputPlayer player;
  int replayFrame = 0;
  bool replaying = false;
};

// Built on the first call, so it can also be used during static initialisation. Reset assigns into
// this same object, so a State reference stays valid across it.
State& TheState() {
  static State state;
  return state;
}

void AddFrameStartHook() {
  Loop::AddHook(LoopPhase::FrameStart, [] { Input::BeginFrame(); });
}

// The loop applies each frame's input before anything reads it. A world reset drops the
// loop's hooks and ends the run, so input starts afresh and hooks itself in again.
const bool kHooked = [] {
  AddFrameStartHook();
  World::AddResetListener([] {
    Input::Reset();
    AddFrameStartHook();
  });
  return true;
}();

// Returns an index into touches, or -1. Indices shift when NewFrame removes finished touches, so
// one must not be kept across frames.
int FindTouch(const State& state, int finger) {
  const auto& touches = state.screen.touches;
  for (std::size_t i = 0; i < touches.size(); ++i) {
    if (touches[i].fingerId == finger) return static_cast<int>(i);
  }
  return -1;
}

bool Finished(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

void SimulatedMouseDown(State& state, const Touch& touch) {
  // Only the first finger drives the mouse. The setting is checked here alone, so turning it off
  // in mid-touch still lets that finger move and release the button.
  if (!state.simulateMouse || state.mouseFinger >= 0) return;
  // The press is tried only as the finger goes down; if it fails, this touch does not drive the
  // mouse later either.
  if (state.mouse.Press(0) != Outcome::Applied) return;  // the real mouse owns the button now
  state.mouseFinger = touch.fingerId;
  state.mousePosition = touch.position;
}

void SimulatedMouseMove(State& state, const Touch& touch) {
  if (state.mouseFinger == touch.fingerId) state.mousePosition = touch.position;
}

void SimulatedMouseUp(State& state, const Touch& touch) {
  if (state.mouseFinger != touch.fingerId) return;
  state.mousePosition = touch.position;
  (void)state.mouse.Release(0);
  state.mouseFinger = -1;
}

Outcome ApplyTouch(State& state, const InputEvent& event) {
  const int index = FindTouch(state, event.id);
  if (event.type == InputEventType::TouchDown) {
    if (index < 0) {
      Touch touch;
      touch.fingerId = event.id;
      touch.position = event.position;
      touch.phase = TouchPhase::Began;
      touch.pressure = event.pressure;
      // Copied when the touch begins, so a later change of the maximum affects new touches only.
      touch.maximumPossiblePressure = state.maximumPressure;
      state.screen.touches.push_back(touch);
      state.screen.framePositions.push_back(event.position);
      SimulatedMouseDown(state, touch);
      return Outcome::Applied;
    }
    // The finished touch must stay visible for this frame; NewFrame removes it in the next, and
    // the waiting down then starts a new one.
    if (Finished(state.screen.touches[static_cast<std::size_t>(index)])) return Outcome::Wait;  // the same finger again
    Log::Warning("Input: finger " + std::to_string(event.id) + " went down twice; the second is ignored");
    return Outcome::Dropped;
  }
  if (index < 0) {
    Log::Warning("Input: event for finger " + std::to_string(event.id) + ", which is not down, is ignored");
    return Outcome::Dropped;
  }
  Touch& touch = state.screen.touches[static_cast<std::size_t>(index)];
  // A late event for an ended touch waits as well. In the next frame the touch is gone, so the
  // event is dropped with the warning above.
  if (Finished(touch)) return Outcome::Wait;
  const Vector2 framePosition = state.screen.framePositions[static_cast<std::size_t>(index)];
  switch (event.type) {
    case InputEventType::TouchMove:
      touch.position = event.position;
      touch.pressure = event.pressure;
      // A touch that began in this frame keeps its Began phase and only takes the new position.
      // Otherwise the delta is measured from the frame's start, so it covers all moves so far:
      // from x 10 to 12 and then 15 gives 5, not 3.
      if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
        touch.deltaPosition = touch.position - framePosition;
      }
      SimulatedMouseMove(state, touch);
      return Outcome::Applied;
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel:
      // A touch that began this frame ends in the next, so its Began is seen.
      if (touch.phase == TouchPhase::Began) return Outcome::Wait;
      if (event.type == InputEventType::TouchUp) {
        touch.position = event.position;
        touch.phase = TouchPhase::Ended;
      } else {
        // A cancel leaves the position at the last known one, as its event's position is not used.
        touch.phase = TouchPhase::Canceled;
      }
      touch.deltaPosition = touch.position - framePosition;
      touch.pressure = event.type == InputEventType::TouchUp ? event.pressure : 0.0f;
      SimulatedMouseUp(state, touch);
      return Outcome::Applied;
    default: return Outcome::Dropped;
  }
}

Outcome Apply(State& state, const InputEvent& event) {
  switch (event.type) {
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel: return ApplyTouch(state, event);
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: {
      if (event.id < 0 || event.id >= kKeyCount) return Outcome::Dropped;  // already logged by its maker
      const auto key = static_cast<std::size_t>(event.id);
      return event.type == InputEventType::KeyDown ? state.keys.Press(key) : state.keys.Release(key);
    }
    case InputEventType::MouseDown:
    case InputEventType::MouseUp: {
      if (event.id < 0 || event.id >= kMouseButtonCount) return Outcome::Dropped;
      const auto button = static_cast<std::size_t>(event.id);
      const Outcome outcome = event.type == InputEventType::MouseDown ? state.mouse.Press(button) : state.mouse.Release(button);
      // The pointer jumps to the click only once the click counts; one that waits brings its
      // position along in the later frame.
      if (outcome == Outcome::Applied) state.mousePosition = event.position;
      return outcome;
    }
    case InputEventType::MouseMove: state.mousePosition = event.position; return Outcome::Applied;
    case InputEventType::Acceleration: state.acceleration = event.acceleration; return Outcome::Applied;
  }
  return Outcome::Dropped;
}

// Compacts the touches in place: kept never exceeds i, so no touch is overwritten before it is
// read. The survivors become Stationary with no delta, and their present position becomes the base
// for this frame's deltas.
void NewFrame(State& state) {
  Touchscreen& screen = state.screen;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < screen.touches.size(); ++i) {
    if (Finished(screen.touches[i])) continue;
    Touch& touch = screen.touches[kept] = screen.touches[i];
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vector2::zero();
    screen.framePositions[kept] = touch.position;
    ++kept;
  }
  screen.touches.resize(kept);
  screen.framePositions.resize(kept);
  state.keys.NewFrame();
  state.mouse.NewFrame();
}

}  // namespace

void Input::BeginFrame() {
  State& state = TheState();
  // Must come before any event is applied: it clears the down and up bits and the finished touches
  // that made events wait.
  NewFrame(state);

  state.typed.clear();
  state.typed.swap(state.typedQueue);
  state.pending.clear();
  // Swapping after the clear leaves waiting empty for this frame's held-back events and keeps the
  // storage of both lists. The held-back events come first as they are the oldest, then the
  // injected ones, then those of the player or backend.
  state.pending.swap(state.waiting);
  state.pending.insert(state.pending.end(), state.queue.begin(), state.queue.end());
  state.queue.clear();
  // A replay takes the place of the backend, which is not polled meanwhile, but injected events
  // still get through.
  if (state.replaying) {
    state.player.EventsForFrame(state.replayFrame, state.pending);
  } else if (state.backend) {
    state.backend->Poll(state.pending);
  }

  state.applied.clear();
  state.waitingTargets.clear();
  for (const InputEvent& event : state.pending) {
    const Target target = TargetOf(event);
    // For mouse down, up and move in one frame, the down is applied and the up waits. Without this
    // check the move would be applied ahead of the up.
    const bool behind = std::find(state.waitingTargets.begin(), state.waitingTargets.end(), target) != state.waitingTargets.end();
    const Outcome outcome = behind ? Outcome::Wait : Apply(state, event);
    if (outcome == Outcome::Applied) {
      state.applied.push_back(event);
    } else if (outcome == Outcome::Wait) {
      state.waiting.push_back(event);
      if (!behind) state.waitingTargets.push_back(target);
    }
  }

  // Written even when nothing was applied, so the frame numbers count every frame since the
  // recording started.
  if (state.recorder.IsOpen()) state.recorder.WriteFrame(state.recordFrame++, state.applied);
  // Asks about the next frame, so replaying already turns false in the frame that applies the last
  // events.
  if (state.replaying && state.player.Finished(++state.replayFrame)) {
    state.replaying = false;
    state.player.Close();
  }
}

void Input::Inject(const InputEvent& event) { TheState().queue.push_back(event); }

void Input::InjectText(std::string_view text) { TheState().typedQueue.append(text); }

const std::string& Input::inputString() { return TheState().typed; }

void Input::SetBackend(std::unique_ptr<InputBackend> backend) { TheState().backend = std::move(backend); }

int Input::touchCount() { return static_cast<int>(TheState().screen.touches.size()); }

// The reference points into the touch list, which the next BeginFrame changes, so copy the touch
// to keep it longer. A bad index is logged and gives a cancelled touch with finger -1.
const Touch& Input::GetTouch(int index) {
  const auto& touches = TheState().screen.touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    static const Touch kNone{-1, {}, {}, TouchPhase::Canceled, 0.0f, 1.0f};
    Log::Error("Input: touch index " + std::to_string(index) + " out of bounds (" + std::to_string(touches.size()) + " touches)");
    return kNone;
  }
  return touches[static_cast<std::size_t>(index)];
}

bool Input::touchPressureSupported() { return TheState().pressureSupported; }
void Input::SetTouchPressureSupported(bool supported) { TheState().pressureSupported = supported; }
float Input::maximumPossiblePressure() { return TheState().maximumPressure; }
// Zero, negative and NaN values all fail the comparison and become 1, so the maximum stays
// positive.
void Input::SetMaximumPossiblePressure(float pressure) { TheState().maximumPressure = pressure > 0.0f ? pressure : 1.0f; }

namespace {

// KeyState: one of the key bit sets for a key name; an unknown name is logged and reads false.
template <typename Pick>
bool KeyState(std::string_view key, Pick pick) {
  const std::optional<int> code = KeyCode(key);
  if (!code) {
    Log::Error("Input key named [" + std::string(key) + "] is unknown");
    return false;
  }
  // The bitset's index operator does no range check, so KeyCode must return codes from 0 to below
  // kKeyCount.
  return pick(TheState().keys)[static_cast<std::size_t>(*code)];
}

// Unlike an unknown key name, a button out of range reads false without a log entry.
bool MouseState(int button, const std::bitset<kMouseButtonCount>& bits) {
  return button >= 0 && button < kMouseButtonCount && bits[static_cast<std::size_t>(button)];
}

}  // namespace

bool Input::GetKeyDown(std::string_view key) { return KeyState(key, [](auto& k) -> auto& { return k.down; }); }
bool Input::GetKey(std::string_view key) { return KeyState(key, [](auto& k) -> auto& { return k.held; }); }
bool Input::GetKeyUp(std::string_view key) { return KeyState(key, [](auto& k) -> auto& { return k.up; }); }

bool Input::GetMouseButtonDown(int button) { return MouseState(button, TheState().mouse.down); }
bool Input::GetMouseButton(int button) { return MouseState(button, TheState().mouse.held); }
bool Input::GetMouseButtonUp(int button) { return MouseState(button, TheState().mouse.up); }
Vector2 Input::mousePosition() { return TheState().mousePosition; }
void Input::SetSimulateMouseWithTouches(bool simulate) { TheState().simulateMouse = simulate; }

Vector3 Input::acceleration() { return TheState().acceleration; }

bool Input::StartRecording(const std::filesystem::path& file) {
  State& state = TheState();
  // Ends a running recording first, while recordFrame still holds its count; zeroing that earlier
  // would close it with the wrong last frame.
  StopRecording();
  state.recordFrame = 0;
  return state.recorder.Open(file);
}

void Input::StopRecording() {
  State& state = TheState();
  // recordFrame is the number of the next frame, so the last one written is one less: after frames
  // 0, 1 and 2 it is 3, and Close gets 2. With no frame written, Close gets -1.
  state.recorder.Close(state.recordFrame - 1);
}

bool Input::IsRecording() { return TheState().recorder.IsOpen(); }

bool Input::StartReplay(const std::filesystem::path& file) {
  State& state = TheState();
  StopReplay();
  if (!state.player.Open(file)) return false;
  state.replayFrame = 0;
  // A recording already finished at frame 0 still returns true, since the file opened, but
  // IsReplaying stays false.
  state.replaying = !state.player.Finished(0);
  return true;
}

void Input::StopReplay() {
  State& state = TheState();
  state.player.Close();
  state.replaying = false;
}

bool Input::IsReplaying() { return TheState().replaying; }

void Input::Reset() {
  // Closes the recording with its last frame number before the assignment below discards that
  // count.
  StopRecording();
  // Everything returns to its defaults, including the settings, queued events and any replay. The
  // backend is destroyed too, so SetBackend must be called again for polled input. The new state
  // is moved in, which carries its reserved lists along.
  TheState() = State{};
}

}  // namespace engine
