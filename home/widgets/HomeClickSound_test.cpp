// The home screen's touch buttons click with a sound once the home scene's player holder is up,
// as the composition root wires the interface kit to the home folder.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Widget.h"
#include "home/widgets/HomeSceneProps.h"
#include "testing/WidgetTest.h"
#include "ui/UiNeighbours.h"
#include "ui/controls/MyButton.h"

namespace {

class HomeClickSoundTest : public engine::WidgetTest {
 protected:
  static constexpr engine::Vector2 kAt{320, 568};

  HomeClickSoundTest() {
    engine::GameObject* object = Child("PlayButton");
    auto* area = object->AddComponent<engine::Widget>();
    object->AddComponent<engine::BoxCollider>();
    area->SetAutoResizeBoxCollider(true);
    area->SetDimensions(200, 100);
    object->AddComponent<MyButton>();
    Step();
    played.Clear();
  }
  std::size_t Clicks() const { return played.Count(engine::AudioEventKind::Play, "SFX_Banner"); }

  engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
};

TEST_F(HomeClickSoundTest, AButtonClicksWithASoundOnlyWhileTheHomePlayerHolderIsUp) {
  Touch(kAt);
  EXPECT_EQ(Clicks(), 0u) << "no holder, no run: silent";
  EXPECT_FALSE(UiNeighbours::Current().HomePlayerExists());

  engine::GameObject* holder = Child("UiPlayer");
  holder->AddComponent<UiPlayer>();
  EXPECT_TRUE(UiNeighbours::Current().HomePlayerExists());
  Touch(kAt);
  EXPECT_EQ(Clicks(), 1u);

  engine::Object::Destroy(holder);
  Step();
  Touch(kAt);
  EXPECT_EQ(Clicks(), 1u) << "the holder is gone";
}

}  // namespace
