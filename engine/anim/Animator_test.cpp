/*
 * Runs an animator frame by frame through a small JSON controller and checks which state it is in,
 * how far that state has played and which callbacks came. The fixture parses the controller and
 * binds it to a new object that also carries a listener for clip events. A test then sets
 * parameters or asks for a state, advances with Step, and reads the state again. Expected frame
 * counts rest on 60 steps per second, so changing a clip length, an exit time or a duration in the
 * JSON shifts them. The last test needs no animator and checks what the parser drops or refuses.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

// Names hash to their CRC-32, as the controllers' own hashes were made; this is its check value.
static_assert(AnimatorHash("123456789") == static_cast<int>(0xCBF43926u));
static_assert(AnimatorHash("") == 0);

constexpr const char* kMonster = R"({
  "parameters": [{"name": "IsDie", "type": "bool"}, {"name": "Hit", "type": "trigger"},
                 {"name": "Speed", "type": "float"}, {"name": "Mode", "type": "int", "default": 2}],
  "clips": [{"name": "idle", "length": 1.0, "loop": true, "events": [{"time": 0.5, "function": "FootStep", "int": 7}]},
            {"name": "run", "length": 0.5, "loop": true},
            {"name": "hurt", "length": 0.4, "events": [{"time": 0.4, "function": "OnHurtEnd"}]},
            {"name": "die", "length": 2.0}],
  "layers": [{"name": "Base Layer", "default": "idle",
    "machines": [{"name": "idle", "default": "normalIdle", "states": [
      {"name": "normalIdle", "clip": "idle",
       "transitions": [{"to": "run", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]}]},
      {"name": "shieldIdle", "clip": "idle", "tag": "guard"}]}],
    "states": [
      {"name": "run", "clip": "run",
       "transitions": [{"to": "Base Layer.idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]},
      {"name": "hurt", "clip": "hurt", "behaviours": ["HurtRecorder"], "transitions": [{"to": "idle", "exitTime": 1.0}]},
      {"name": "die", "clip": "die"}],
    "anyState": [{"to": "hurt", "canTransitionToSelf": false, "conditions": [{"parameter": "Hit"}]},
                 {"to": "die", "canTransitionToSelf": false, "conditions": [{"parameter": "IsDie", "mode": "if"}]}]}]
})";

// Records the hooks of the state it sits on, with the state's normalised time.
class HurtRecorder : public StateMachineBehaviour {
 public:
  // Registers during static initialisation, before a fixture parses the controller; a behaviour
  // name that is unknown at parse time would be left out of the hurt state.
  ZORV_STATE_BEHAVIOUR(HurtRecorder);
  // Enter and exit each add to both lists, so the same index in calls and times describes one
  // hook. Updates are only counted.
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { calls.push_back("enter"); times.push_back(info.normalizedTime); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { calls.push_back("exit"); times.push_back(info.normalizedTime); }
  std::vector<std::string> calls;
  std::vector<float> times;
  int updates = 0;
};

// Receives the clip events by method name.
class Listener : public ComponentOf<Listener> {
 public:
  static void Messages(MessageTable& table) {
    // The method names must match the "function" texts of the clips, because events are delivered
    // by name.
    table.Add(ZORV_MESSAGE(Listener, FootStep));
    table.Add(ZORV_MESSAGE(Listener, OnHurtEnd));
  }
  void FootStep(int foot) {
    // Both records are made before onStep runs, since no member may be touched once that call has
    // destroyed the listener. Calling a local copy keeps the function object alive while it runs.
    feet.push_back(foot);
    frames.push_back(Time::frameCount());
    if (onStep) {
      auto call = onStep;  // the call may destroy this listener
      call();
    }
  }
  void OnHurtEnd() { ++hurtEnds; }
  std::vector<int> feet;
  std::vector<int> frames;
  int hurtEnds = 0;
  std::function<void()> onStep;
};

class AnimatorTest : public EngineTest {
 protected:
  // The member initialisers below have already run here, so the animator exists before it is given
  // the controller. A constructor cannot use ASSERT_TRUE, which returns a value-less return, hence
  // EXPECT_TRUE.
  AnimatorTest() {
    auto parsed = AnimatorController::Parse(kMonster, "Monster");
    EXPECT_TRUE(parsed) << parsed.error();
    controller = parsed.shared();
    animator->SetRuntimeAnimatorController(controller);
  }
  // Returns a snapshot by value; call it again after a Step to see the new state.
  AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }

  std::shared_ptr<const AnimatorController> controller;
  // Declaration order matters: the two components are added through this pointer, so it must be
  // initialised first.
  GameObject* monster = GameObject::Create("E_N_C_01");
  Listener* listener = monster->AddComponent<Listener>();
  Animator* animator = monster->AddComponent<Animator>();
};

TEST_F(AnimatorTest, StartsInTheDefaultOfTheDefaultMachineAndNamesItByPath) {
  const AnimatorStateInfo info = Current();
  EXPECT_TRUE(info.IsName("normalIdle"));
  EXPECT_TRUE(info.IsName("Base Layer.idle.normalIdle"));
  // The sub-machine's own name does not match; a state answers to its short name or its full path.
  EXPECT_FALSE(info.IsName("idle"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.idle.normalIdle"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("normalIdle"));
  EXPECT_TRUE(info.loop);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  EXPECT_EQ(animator->GetInteger("Mode"), 2);
}

TEST_F(AnimatorTest, CrossFadeReachesTheTargetWithItsFullPathAndNormalisedTime) {
  Step(6);
  // The target starts at 0.1 and plays during the fade, so it stands at 0.1 + 15/60 = 0.35 when
  // the fade ends, and at 1.35 after 60 more frames.
  animator->CrossFade("shieldIdle", 0.25f, 0, 0.1f);  // a quarter of the 1 s idle: 15 frames
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Base Layer.idle.shieldIdle"));
  Step(14);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("normalIdle"));
  Step(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  const AnimatorStateInfo info = Current();
  EXPECT_TRUE(info.IsName("Base Layer.idle.shieldIdle"));
  EXPECT_TRUE(info.IsTag("guard"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.idle.shieldIdle"));
  EXPECT_NEAR(info.normalizedTime, 0.1f + 15.0f / 60.0f, 1e-5f);
  Step(60);
  EXPECT_NEAR(Current().normalizedTime, 0.1f + 75.0f / 60.0f, 1e-4f);  // loops count on
  EXPECT_TRUE(Current().IsName("shieldIdle"));
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndKeepsAPlayingStateWithoutATime) {
  animator->SetFloat("Speed", 1.0f);  // keeps run from going back to idle
  animator->Play("run", 0, 0.5f);
  EXPECT_TRUE(Current().IsName("run"));
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5f);
  Step(15);  // 0.25 s of a 0.5 s loop
  // Without a time, Play leaves the running state where it is: 0.5 + 0.25 s / 0.5 s = 1.0. The
  // explicit 0 below does restart it.
  animator->Play("run");
  EXPECT_NEAR(Current().normalizedTime, 1.0f, 1e-5f);
  animator->Play("run", 0, 0.0f);
  EXPECT_EQ(Current().normalizedTime, 0.0f);
  animator->Play(Animator::StringToHash("Base Layer.die"));
  EXPECT_TRUE(Current().IsName("die"));

  LogCapture capture(true);
  animator->Play("fly");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no state \"fly\""));
  EXPECT_TRUE(Current().IsName("die"));
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsUsedUp) {
  // Fetched before hurt is entered, which works because instances are made when the controller is
  // bound.
  HurtRecorder* recorder = animator->GetBehaviour<HurtRecorder>();
  ASSERT_NE(recorder, nullptr);
  Step(1);
  animator->SetTrigger("Hit");
  EXPECT_TRUE(animator->GetBool("Hit"));
  Step(1);
  EXPECT_TRUE(Current().IsName("hurt"));
  EXPECT_FALSE(animator->GetBool("Hit"));
  // 23 frames are 0.383 s, or 0.958 of the clip, just short of exit time 1.0; two more pass it.
  // The OnHurtEnd event sits exactly on the clip's end and must still arrive once.
  Step(23);  // 0.4 s of hurt ends at its exit time and goes back to the idle machine
  EXPECT_TRUE(Current().IsName("hurt"));
  Step(2);
  EXPECT_TRUE(Current().IsName("Base Layer.idle.normalIdle"));
  EXPECT_EQ(listener->hurtEnds, 1);
  Step(30);
  // The 30 extra frames would show a second "enter" if the trigger had not been used up.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_GE(recorder->times.back(), 1.0f);
  EXPECT_GT(recorder->updates, 20);

  // While in the state a trigger leads to, a transition that may not return to it leaves the
  // trigger set for later.
  animator->SetTrigger("Hit");
  Step(1);
  animator->SetTrigger("Hit");
  Step(1);
  EXPECT_TRUE(Current().IsName("hurt"));
  EXPECT_TRUE(animator->GetBool("Hit"));
  // Without this reset, the trigger still set would send the animator back into hurt as soon as it
  // returned to idle.
  animator->ResetTrigger("Hit");
  Step(30);
  EXPECT_TRUE(Current().IsName("normalIdle"));
}

TEST_F(AnimatorTest, ConditionsDriveTransitionsWithNormalisedDurations) {
  animator->SetFloat("Speed", 1.0f);
  Step(1);
  EXPECT_TRUE(animator->IsInTransition(0));  // 0.1 of 1 s idle: six frames
  // The step above started the cross-fade; these six frames finish it.
  Step(6);
  EXPECT_TRUE(Current().IsName("run"));
  animator->SetFloat(Animator::StringToHash("Speed"), 0.0f);
  Step(1);
  EXPECT_TRUE(Current().IsName("normalIdle"));  // duration 0: at once, into the machine's default
  animator->SetBool("IsDie", true);
  Step(5);
  EXPECT_TRUE(Current().IsName("die"));
  // IsDie stays true, so the any-state condition holds on each of these frames. Re-entering die
  // would keep resetting its time, whereas 200 frames of a 2 s clip bring it to about 1.67, above
  // the 1.0 checked below.
  Step(200);
  EXPECT_TRUE(Current().IsName("die"));  // no re-entry from any state
  EXPECT_GT(Current().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, AClipEventCallsItsMethodByNameAtItsTime) {
  Step(29);
  EXPECT_TRUE(listener->feet.empty());
  Step(1);  // 0.5 s
  EXPECT_EQ(listener->feet, (std::vector<int>{7}));
  EXPECT_EQ(listener->frames, (std::vector<int>{30}));
  Step(60);
  EXPECT_EQ(listener->frames, (std::vector<int>{30, 90}));  // once per loop

  // A single long step passes the event of every loop it spans.
  Loop::Step(2.0f);
  // The clock stood at 1.5 s, so the long step ends at 3.5 s and passes the events at 2.5 s and
  // 3.5 s: two more on top of the first two. The one at 1.5 s is not repeated.
  EXPECT_EQ(listener->feet.size(), 4u);
}

TEST_F(AnimatorTest, TimeScaleZeroAndSpeedZeroFreezeUnlessUnscaled) {
  Step(10);
  const float before = Current().normalizedTime;
  Time::SetTimeScale(0.0f);
  Step(60);
  EXPECT_EQ(Current().normalizedTime, before);
  EXPECT_TRUE(listener->feet.empty());
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // Time goes from 10/60 = 0.167 to 0.667 and so crosses the event at 0.5 once, although the time
  // scale is still zero.
  Step(30);
  EXPECT_NEAR(Current().normalizedTime, before + 0.5f, 1e-4f);
  EXPECT_EQ(listener->feet.size(), 1u);

  Time::SetTimeScale(1.0f);
  animator->SetSpeed(0.0f);
  const float paused = Current().normalizedTime;
  Step(60);
  EXPECT_EQ(Current().normalizedTime, paused);
  animator->SetSpeed(2.0f);
  // 15 frames at speed 2 play 0.5 s of the 1 s clip.
  Step(15);
  EXPECT_NEAR(Current().normalizedTime, paused + 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, SwitchingOffRestartsFromTheDefaultsAndTheControllerCanBeSwapped) {
  animator->SetFloat("Speed", 1.0f);
  Step(10);
  ASSERT_TRUE(Current().IsName("run"));
  // Switching off and on drops the state, its time and the parameter values, so Speed is back at
  // its default of 0.
  monster->SetActive(false);
  monster->SetActive(true);
  EXPECT_TRUE(Current().IsName("normalIdle"));
  EXPECT_EQ(Current().normalizedTime, 0.0f);
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);

  testing::TempFolder folder;
  folder.Write("Animators/Door.json",
               R"({"parameters": [{"name": "Open", "type": "bool", "default": true}],
                   "layers": [{"name": "Base Layer", "states": [{"name": "closed"}]}]})");
  Resources::SetRoot(folder.Path());
  animator->SetControllerName("Animators/Door");
  // The root is needed only while the controller loads; the checks below run after it has been
  // reset.
  Resources::SetRoot({});
  EXPECT_TRUE(Current().IsName("Base Layer.closed"));
  EXPECT_FLOAT_EQ(Current().length, 1.0f);  // a state without a clip lasts one second
  EXPECT_TRUE(animator->GetBool("Open"));
  EXPECT_EQ(animator->GetBehaviour<HurtRecorder>(), nullptr);

  LogCapture capture(true);
  animator->SetControllerName("Animators/Missing");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Animators/Missing"));
  // A failed load leaves the previous controller bound and its state playing.
  EXPECT_TRUE(Current().IsName("closed"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedOncePerName) {
  LogCapture capture(true);
  for (int i = 0; i < 3; ++i) animator->SetBool("IsRun", true);
  animator->SetBool("Speed", true);
  EXPECT_EQ(animator->GetInteger("IsDie"), 0);
  EXPECT_FALSE(animator->GetBool("IsRun"));
  // One warning per name: IsRun, used four times, Speed set as a bool, and IsDie read as an int.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no parameter \"IsRun\""));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Speed\" of \"E_N_C_01\" is a float, not a bool"));
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
}

TEST_F(AnimatorTest, CallbacksMayDestroyOrRebindTheAnimatorMidStep) {
  // The event fires on frame 30, in the middle of the animator's own step, so the controller goes
  // away while that step is under way.
  listener->onStep = [&] { animator->SetRuntimeAnimatorController(nullptr); };
  Step(31);
  EXPECT_EQ(animator->layerCount(), 0);
  EXPECT_EQ(listener->feet.size(), 1u);

  animator->SetRuntimeAnimatorController(controller);
  // Rebinding restarted idle from zero, so the event comes again 30 frames later. After it the
  // fixture's pointers dangle, and the test looks the object up by name instead.
  listener->onStep = [&] { Object::DestroyImmediate(monster); };
  Step(31);
  Step(5);
  EXPECT_EQ(GameObject::Find("E_N_C_01"), nullptr);
}

TEST_F(AnimatorTest, ACopyRunsItsOwnStateAndBehaviours) {
  Step(10);
  animator->Play("run");
  GameObject* copy = Object::Instantiate(monster);
  auto* twin = copy->GetComponent<Animator>();
  EXPECT_EQ(twin->runtimeAnimatorController(), controller);
  // The source is playing run, but the copy shares just the controller and starts in the default
  // state.
  EXPECT_TRUE(twin->GetCurrentAnimatorStateInfo(0).IsName("normalIdle"));
  EXPECT_NE(twin->GetBehaviour<HurtRecorder>(), animator->GetBehaviour<HurtRecorder>());
}

TEST(AnimatorControllerParse, DamagedPartsAreLeftOutAndDamagedDocumentsRefused) {
  LogCapture capture(true);
  // The first text is cut off and the second is valid JSON without layers; both are refused
  // outright.
  EXPECT_FALSE(AnimatorController::Parse("{\"layers\": [", "Broken"));
  EXPECT_FALSE(AnimatorController::Parse("{\"parameters\": []}", "Empty"));

  auto parsed = AnimatorController::Parse(R"({
    "parameters": [{"name": "On", "type": "bool"}, {"name": "Level", "type": "float"}, {"name": "X", "type": "vector"}],
    "layers": [{"name": "Base Layer", "default": "nowhere", "states": [
      {"name": "a", "clip": "missing", "behaviours": ["NoSuchBehaviour"], "transitions": [
        {"to": "b", "conditions": [{"parameter": "On"}]},
        {"to": "ghost", "conditions": [{"parameter": "On"}]},
        {"to": "b", "conditions": [{"parameter": "Nope"}]},
        {"to": "b", "conditions": [{"parameter": "On", "mode": "greater"}]},
        {"to": "b", "conditions": [{"parameter": "Level", "mode": "equals"}]},
        {"to": "b"}]},
      {"name": "b"}, {"name": "b"}]}]})",
                                             "Damaged");
  ASSERT_TRUE(parsed) << parsed.error();
  const AnimatorControllerLayer& layer = parsed->layers().at(0);
  // The parameter of type "vector" is dropped, as is the second state named b below.
  EXPECT_EQ(parsed->parameters().size(), 2u);
  EXPECT_EQ(layer.states.size(), 2u);
  // An unknown default falls back to the first state.
  EXPECT_EQ(layer.defaultState, 0);
  // Of a's six transitions only the first survives. The others have an unknown target, an unknown
  // parameter, "greater" on a bool, "equals" on a float, or neither a condition nor an exit time.
  EXPECT_EQ(layer.states[0].transitions.size(), 1u);
  EXPECT_EQ(layer.states[0].clip, nullptr);
  EXPECT_TRUE(layer.states[0].behaviours.empty());
  for (const char* fragment : {"unknown type \"vector\"", "unknown clip \"missing\"", "unknown behaviour",
                               "unknown state \"ghost\"", "bad condition", "neither conditions nor an exit time",
                               "declared twice", "default \"nowhere\""}) {
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, fragment)) << fragment;
  }
}

}  // namespace
}  // namespace engine
