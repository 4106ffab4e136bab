/*
 * Tests input through its public interface: events are injected, a frame is begun, and the
 * resulting touches, keys and mouse state are read back. Most tests call BeginFrame directly
 * through a small fixture helper, while the last one lets the engine loop do it and watches from a
 * component's Update. The recording tests go through real files in a temporary folder. Input's
 * state is static and shared by the tests, so the first fixture resets it on both sides of each
 * one.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputPlayer.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }

  // Called without events, this advances one frame, which lets waiting events through and ages the
  // touches already down.
  static void Frame(std::initializer_list<InputEvent> events = {}) {
    for (const InputEvent& event : events) Input::Inject(event);
    Input::BeginFrame();
  }

  testing::TempFolder dir_;
};

// Everything a game could read in one frame, with every float in full precision.
std::string Snapshot() {
  std::ostringstream out;
  // Nine significant digits are enough to tell any two different floats apart, so equal snapshots
  // mean equal values and not merely equal rounding.
  out.precision(9);
  out << "touches " << Input::touchCount() << ":";
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& t = Input::GetTouch(i);
    out << " [" << t.fingerId << " " << static_cast<int>(t.phase) << " " << t.position.x << "," << t.position.y
        << " d" << t.deltaPosition.x << "," << t.deltaPosition.y << " p" << t.pressure << "]";
  }
  out << " keys:";
  // Includes the keys the replay script presses, "space", "f" and "7"; a key missing from this
  // list could differ between runs unnoticed.
  for (const char* key : {"left", "right", "up", "down", "space", "escape", "backspace", "f", "z", "x", "7"}) {
    if (Input::GetKeyDown(key)) out << " " << key << "-down";
    if (Input::GetKey(key)) out << " " << key << "-held";
    if (Input::GetKeyUp(key)) out << " " << key << "-up";
  }
  out << " mouse " << Input::GetMouseButtonDown(0) << Input::GetMouseButton(0) << Input::GetMouseButtonUp(0)
      << Input::GetMouseButton(1) << " at " << Input::mousePosition().x << "," << Input::mousePosition().y;
  const Vector3 a = Input::acceleration();
  out << " accel " << a.x << "," << a.y << "," << a.z;
  return out.str();
}

TEST_F(InputTest, TouchGoesThroughItsPhasesWithPerFrameDeltas) {
  Frame({InputEvent::TouchDown(3, {100, 200})});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetTouch(0).deltaPosition == Vector2::zero());

  // The finger goes from (100, 200) through (110, 200) to (130, 195). The two steps (10, 0) and
  // (20, -5) must add up to (30, -5), not just report the last one.
  Frame({InputEvent::TouchMove(3, {110, 200}), InputEvent::TouchMove(3, {130, 195}), InputEvent::TouchDown(8, {5, 5})});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_TRUE(Input::GetTouch(0).deltaPosition == Vector2(30, -5)) << "summed over the frame";
  EXPECT_EQ(Input::GetTouch(1).fingerId, 8);

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetTouch(0).deltaPosition == Vector2::zero());

  // The lift carries its own position, so the last delta is (140, 190) - (130, 195) = (10, -5).
  // One touch is lifted and the other cancelled in the same frame to show that both remain listed.
  Frame({InputEvent::TouchUp(3, {140, 190}), InputEvent::TouchCancel(8)});
  ASSERT_EQ(Input::touchCount(), 2) << "ended touches are listed in their last frame";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetTouch(0).deltaPosition == Vector2(10, -5));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TouchesCarryTheDevicesGreatestPressureAndALiftKeepsItsLastReading) {
  Input::SetMaximumPossiblePressure(5.0f);
  Frame({InputEvent::TouchDown(0, {10, 10}, 0.5f)});
  EXPECT_FLOAT_EQ(Input::GetTouch(0).maximumPossiblePressure, 5.0f);
  Frame({InputEvent::TouchUp(0, {10, 10}, 0.4f)});
  EXPECT_FLOAT_EQ(Input::GetTouch(0).pressure, 0.4f);
  Frame({InputEvent::TouchDown(1, {10, 10})});
  // No pressure argument is given, so TouchUp's default of 0 applies, although the finger came
  // down with 1.
  Frame({InputEvent::TouchUp(1, {10, 10})});
  EXPECT_FLOAT_EQ(Input::GetTouch(0).pressure, 0.0f) << "a lift without a reading has none";
  Input::SetMaximumPossiblePressure(0.0f);
  EXPECT_FLOAT_EQ(Input::maximumPossiblePressure(), 1.0f);
}

// The first frame applies the touch down and the first key down; the lift, the key release and the
// second press wait for later frames.
TEST_F(InputTest, StepsWithinOneFrameAreSpreadSoNoneIsMissed) {
  // A tap and a key press shorter than a frame, and a finger put down again at once.
  Frame({InputEvent::TouchDown(0, {1, 1}), InputEvent::TouchUp(0, {1, 1}), InputEvent::KeyDown("left"),
         InputEvent::KeyUp("left"), InputEvent::KeyDown("left")});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetKeyDown("left"));
  EXPECT_TRUE(Input::GetKey("left"));
  // This new touch is queued behind the waiting lift of the same finger, so the frame shows the
  // old touch as Ended and the new one has to wait again.
  Frame({InputEvent::TouchDown(0, {9, 9})});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::GetKeyDown("left"));
  EXPECT_TRUE(Input::GetKeyUp("left"));
  // Nothing is injected here: the second touch and the second key press both come out of the
  // queue.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetTouch(0).position == Vector2(9, 9));
  EXPECT_TRUE(Input::GetKeyDown("left"));
  Frame({InputEvent::KeyDown("left")});  // a repeat while held is no new press
  EXPECT_FALSE(Input::GetKeyDown("left"));
  EXPECT_TRUE(Input::GetKey("left"));
}

TEST_F(InputTest, FirstFingerDrivesMouseButtonZero) {
  Frame({InputEvent::TouchDown(5, {10, 20})});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::mousePosition() == Vector2(10, 20));
  // Finger 6 lands while finger 5 is still down. Button 0 stays held without a new press, and the
  // mouse follows finger 5 to (15, 25).
  Frame({InputEvent::TouchDown(6, {500, 500}), InputEvent::TouchMove(5, {15, 25})});
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::mousePosition() == Vector2(15, 25)) << "the second finger does not move the mouse";
  Frame({InputEvent::TouchUp(5, {16, 26})});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  Input::Reset();
  // Set after Reset and before any touch, so the finger at (1, 1) leaves button 0 alone while the
  // real press of button 1 still registers.
  Input::SetSimulateMouseWithTouches(false);
  Frame({InputEvent::TouchDown(0, {1, 1}), InputEvent::MouseDown(1, {7, 7})});
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(9)) << "no such button";
}

TEST_F(InputTest, UnknownKeyNamesAreLoggedAndReadAsNotPressed) {
  LogCapture capture(true);
  Frame({InputEvent::KeyDown("LeftArrow")});
  EXPECT_FALSE(Input::GetKeyDown("LeftArrow"));
  // One error comes from building the event and the other from asking for the key by the same
  // unknown name.
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "[LeftArrow] is unknown"));
  // Comes after the error count on purpose, since this out-of-range read logs an error of its own.
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1) << "out of range is logged, not a crash";
}

// Runs a script live while recording it, then replays the file and compares the two lists of
// snapshots.
TEST_F(InputTest, ReplayReproducesTheRecordedFramesExactly) {
  const auto file = dir_.Path() / "session.input";
  // The fractional coordinates have no exact binary form, so they would show any rounding in the
  // file. Some frames hold a whole tap or key press, which makes the recording cover events that
  // were held over to a later frame.
  const std::vector<std::vector<InputEvent>> script{
      {InputEvent::TouchDown(0, {540.25f, 960.1f}, 0.5f), InputEvent::Accelerate({0.1f, -0.98f, 0.05f})},
      {InputEvent::TouchMove(0, {600.333f, 961}), InputEvent::KeyDown("space"), InputEvent::KeyUp("space")},
      {InputEvent::TouchDown(1, {10, 10}), InputEvent::TouchUp(1, {11, 12}), InputEvent::KeyDown("f")},
      {},
      {InputEvent::TouchUp(0, {700.5f, 962}), InputEvent::MouseMove({3, 4}), InputEvent::KeyUp("f")},
      {InputEvent::KeyDown("7"), InputEvent::MouseDown(1, {3, 4}), InputEvent::MouseUp(1, {5, 6})},
      {}, {},  // idle frames at the end still belong to the recording
  };
  std::vector<std::string> recorded;
  ASSERT_TRUE(Input::StartRecording(file));
  for (const auto& frame : script) {
    for (const InputEvent& event : frame) Input::Inject(event);
    Input::BeginFrame();
    recorded.push_back(Snapshot());
  }
  Input::StopRecording();

  // Clears what the live run left behind, such as the key "7" that is never released, so the
  // replay starts from the same empty state.
  Input::Reset();
  ASSERT_TRUE(Input::StartReplay(file));
  std::vector<std::string> replayed;
  // The replay itself decides how many frames run. Comparing the vectors therefore checks the
  // length too, and the idle frames at the end depend on the recorded end line.
  while (Input::IsReplaying()) {
    Input::BeginFrame();
    replayed.push_back(Snapshot());
  }
  EXPECT_EQ(replayed, recorded);
}

TEST_F(InputTest, BadReplayLinesAreLoggedAndSkipped) {
  const auto file = dir_.Path() / "bad.input";
  ASSERT_TRUE(Files::WriteAllText(file,
                                  "zorv-input 1\n"
                                  "0 key-down left\n"
                                  "0 key-down nokey\n"
                                  "1 jump 3\n"
                                  "1 touch-down 0 nan 4 1\n"
                                  "1 touch-down 0 3\n"
                                  "2 key-up left\n"
                                  "1 key-down right\n"
                                  "3 touch-down 0 1 2 1"));  // cut short by a crash
  LogCapture capture(true);
  ASSERT_TRUE(Input::StartReplay(file));
  EXPECT_EQ(capture.Count(LogLevel::Warning), 6u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "line 3 skipped"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "line 8 skipped (frame goes back)"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "line 9 skipped (cut short)"));
  std::vector<std::string> frames;
  while (Input::IsReplaying()) {
    Input::BeginFrame();
    // Each frame becomes a short code: L for left pressed, l for left released, R for right held,
    // then the number of touches.
    frames.push_back(std::string(Input::GetKeyDown("left") ? "L" : "") + (Input::GetKeyUp("left") ? "l" : "") +
                     (Input::GetKey("right") ? "R" : "") + std::to_string(Input::touchCount()));
  }
  // Frame 0 presses left, frame 1 has nothing left after its bad lines, and frame 2 releases it.
  // The cut line does not extend the recording to frame 3, and no R appears because the line that
  // went back was dropped.
  EXPECT_EQ(frames, (std::vector<std::string>{"L0", "0", "l0"}));

  // Unlike a bad line, a wrong first line or a missing file refuses the whole replay.
  ASSERT_TRUE(Files::WriteAllText(file, "not a recording\n0 key-down left\n"));
  EXPECT_FALSE(Input::StartReplay(file));
  EXPECT_FALSE(Input::StartReplay(dir_.Path() / "missing.input"));
  EXPECT_FALSE(Input::IsReplaying());
}

TEST_F(InputTest, BackendIsPolledEachFrameButNotDuringAReplay) {
  // Counts its polls through a pointer because Input takes ownership of the backend; the counter
  // stays with the test and can be read at any time.
  struct Backend : InputBackend {
    int* polls;
    explicit Backend(int* p) : polls(p) {}
    void Poll(std::vector<InputEvent>& out) override {
      ++*polls;
      out.push_back(InputEvent::KeyDown("escape"));
    }
  };
  int polls = 0;
  Input::SetBackend(std::make_unique<Backend>(&polls));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("escape"));

  const auto file = dir_.Path() / "short.input";
  // The only event is in frame 0, but the end line makes the recording two frames long, so the two
  // frames below are both replay frames.
  ASSERT_TRUE(Files::WriteAllText(file, "zorv-input 1\n0 key-down up\n1 end\n"));
  ASSERT_TRUE(Input::StartReplay(file));
  Frame();
  Frame();
  // Still 1 from the frame before the replay. The next frame after the replay polls again and
  // brings the count to 2.
  EXPECT_EQ(polls, 1);
  // The recording never releases "up", so it is still held in the second frame.
  EXPECT_TRUE(Input::GetKey("up"));
  EXPECT_FALSE(Input::IsReplaying());
  Frame();
  EXPECT_EQ(polls, 2);
}

class InputLoopTest : public EngineTest {};

// Reads the first touch in Update, as the game's input component does.
class TouchReader : public ComponentOf<TouchReader> {
 public:
  std::vector<TouchPhase> seen;

 protected:
  void Update() override {
    // Frames without a touch add nothing, so the length of `seen` is the number of frames in which
    // a touch was listed.
    if (Input::touchCount() > 0) seen.push_back(Input::GetTouch(0).phase);
  }
};

TEST_F(InputLoopTest, EachFrameSeesItsInputInUpdateAndAWorldResetStartsAfresh) {
  auto* reader = GameObject::Create("Input")->AddComponent<TouchReader>();
  Input::Inject(InputEvent::TouchDown(0, {1, 2}));
  Step();
  Input::Inject(InputEvent::TouchUp(0, {1, 2}));
  // The first step shows the lift as Ended and the second has no touch left. Were the ended touch
  // listed for longer, `seen` would hold a third entry.
  Step(2);
  EXPECT_EQ(reader->seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));

  Input::Inject(InputEvent::KeyDown("space"));
  // The key press is still queued at this point, so the reset must discard waiting events as well
  // as the current state.
  World::Reset();
  Step();
  EXPECT_FALSE(Input::GetKey("space")) << "input queued before the reset belongs to the old run";
  // The same key is pressed again to show that the earlier result came from the discarded queue
  // and not from a loop that had stopped reading input.
  Input::Inject(InputEvent::KeyDown("space"));
  Step();
  EXPECT_TRUE(Input::GetKeyDown("space")) << "the loop still applies input after a reset";
}

}  // namespace
}  // namespace engine
