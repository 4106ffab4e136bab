/*
 * Tests the legacy clip player through whole engine frames: events and their order, speed and time
 * scale, looping, switching off, and clips loaded from JSON. The fixture puts a player and a
 * listener on one camera object, and the listener records each message with its frame number, so
 * the expected strings check timing as well as order. The frame counts assume 60 steps to the
 * second.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

// Records clip events; OnClipPlayFinish removes every event of the clip, as the frame-event
// handlers of the game do when a clip has run.
class FlightListener : public ComponentOf<FlightListener> {
 public:
  static void Messages(MessageTable& table) {
    table.Add(ZORV_MESSAGE(FlightListener, OnFinish));
    table.Add(ZORV_MESSAGE(FlightListener, OnClipPlayFinish));
  }
  void OnFinish(int id) { calls.push_back("OnFinish " + std::to_string(id) + " @" + std::to_string(Time::frameCount())); }
  void OnClipPlayFinish() {
    calls.push_back("OnClipPlayFinish @" + std::to_string(Time::frameCount()));
    if (clip) clip->ClearEvents();
  }
  std::vector<std::string> calls;
  AnimationClip* clip = nullptr;
};

// The members' initialisers run in declaration order before the constructor's body, so camera has
// to stand above the two components added to it.
class AnimationTest : public EngineTest {
 protected:
  AnimationTest() {
    player->AddClip(flight, "StartCamera");
    player->AddClip(std::make_shared<AnimationClip>("Hover", 1.0f, WrapMode::Loop), "Hover");
    listener->clip = flight.get();
  }

  std::shared_ptr<AnimationClip> flight = std::make_shared<AnimationClip>("StartCamera", 0.5f, WrapMode::Once, 24.0f);
  GameObject* camera = GameObject::Create("Main Camera");
  FlightListener* listener = camera->AddComponent<FlightListener>();
  Animation* player = camera->AddComponent<Animation>();
};

TEST_F(AnimationTest, PlaysAClipByNameToItsEndWithItsEvents) {
  // At 60 steps a second, 0.25 s falls on frame 15 and the clip's end, 0.5 s, on frame 30.
  flight->AddEvent({0.25f, "OnFinish", 12});
  flight->AddEvent({flight->length(), "OnClipPlayFinish"});
  flight->AddEvent({9.0f, "OnFinish", 99});  // kept within the clip: at its end
  EXPECT_EQ(player->clip(), "StartCamera");
  EXPECT_FLOAT_EQ(player->GetClip("StartCamera")->frameRate(), 24.0f);
  EXPECT_TRUE(player->Play("StartCamera"));
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(player->IsPlaying("StartCamera"));
  EXPECT_FALSE(player->IsPlaying("Hover"));
  Step(30);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(listener->calls,
            (std::vector<std::string>{"OnFinish 12 @15", "OnClipPlayFinish @30"}));  // clearing drops the rest
  EXPECT_TRUE(flight->events().empty());

  // The listener cleared the clip's events, so a second full run is silent.
  listener->calls.clear();
  player->Play("StartCamera");
  Step(40);
  EXPECT_TRUE(listener->calls.empty());
}

TEST_F(AnimationTest, SpeedTimeScaleAndLoopingShapeThePlayback) {
  ASSERT_TRUE(player->Play("Hover"));
  player->GetState("Hover")->SetSpeed(2.0f);
  // 45 steps are 0.75 s, which speed 2 makes 1.5 s: the state's time runs on past the 1 s loop
  // instead of wrapping.
  Step(45);
  EXPECT_TRUE(player->IsPlaying("Hover"));
  EXPECT_NEAR((*player)["Hover"]->time(), 1.5f, 1e-4f);
  // At time scale 0 the 30 steps pass but the state's time stays at 1.5.
  Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_NEAR(player->GetState("Hover")->time(), 1.5f, 1e-4f);
  Time::SetTimeScale(1.0f);

  // Playing another clip stops this one; switching the player off stops everything.
  player->Play("StartCamera");
  EXPECT_FALSE(player->IsPlaying("Hover"));
  player->SetEnabled(false);
  EXPECT_FALSE(player->isPlaying());
  LogCapture capture(true);
  EXPECT_FALSE(player->Play("StartCamera"));
  player->SetEnabled(true);
  EXPECT_FALSE(player->Play("Landing"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no clip \"Landing\""));
}

TEST_F(AnimationTest, ClipsLoadFromResourcesSharedPerNameAndPlayOnActivation) {
  testing::TempFolder folder;
  folder.Write("Camera/Fly.json", R"({"name": "Fly", "length": 2.0, "frameRate": 60, "wrapMode": "clampForever",
                                      "events": [{"time": 1.0, "function": "OnFinish", "int": 3}]})");
  // A negative length makes the load fail, as expected below.
  folder.Write("Camera/Bad.json", R"({"name": "Bad", "length": -1})");
  Resources::SetRoot(folder.Path());
  auto first = AnimationClip::Load("Camera/Fly");
  ASSERT_TRUE(first) << first.error();
  // A second load of the same name gives the same clip object, not an equal copy.
  EXPECT_EQ(AnimationClip::Load("Camera/Fly").shared(), first.shared());
  EXPECT_FALSE(AnimationClip::Load("Camera/Bad"));
  EXPECT_FLOAT_EQ(first->length(), 2.0f);
  EXPECT_FLOAT_EQ(first->frameRate(), 60.0f);

  GameObject* rig = GameObject::Create("Rig");
  // Inactive while it is put together, so that the player already has its clip when activation
  // starts it.
  rig->SetActive(false);
  auto* recorder = rig->AddComponent<FlightListener>();
  auto* fly = rig->AddComponent<Animation>();
  fly->AddClip(first.shared(), "Fly");
  rig->SetActive(true);  // plays its default clip automatically
  // 150 steps are 2.5 s, beyond the 2 s clip, so the clamp is reached; the event at 1 s falls on
  // frame 60.
  Step(150);
  Resources::SetRoot({});
  EXPECT_TRUE(fly->IsPlaying("Fly"));  // clamped on its last frame
  EXPECT_FLOAT_EQ(fly->GetState("Fly")->normalizedTime(), 1.0f);
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"OnFinish 3 @60"}));
}

}  // namespace
}  // namespace engine
