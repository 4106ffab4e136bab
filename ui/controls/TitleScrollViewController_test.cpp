/*
 * Runs one controller, on section "1" of a small page, through the scroll bands and checks where
 * the titles end up. The fixture builds the page and steps one frame at rest; the test then moves
 * the section to a new height per frame and reads back each title's parent, its local y and the
 * controller's flags. The steps depend on each other, since each starts from the state the one
 * before left.
 */
#include "ui/controls/TitleScrollViewController.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"

namespace {

// A four-section scroll page: Page / Scroll / Content / "0".."3", each section's child 4 its
// title, and the page's child 2 the fixed top holder (holding the title stuck there before).
class TitleScrollTest : public engine::EngineTest {
 protected:
  // Creation order matters here, because the controller finds its objects by child index: "Other"
  // only fills index 1 so that the holder becomes child 2, and the four parts put each title at
  // index 4.
  TitleScrollTest() {
    engine::GameObject* page = engine::GameObject::Create("Page");
    engine::GameObject* scroll = Object("Scroll", page);
    Object("Other", page);
    topHolder = Object("TopHolder", page);
    Object("StuckBefore", topHolder);
    engine::GameObject* content = Object("Content", scroll);
    for (int i = 0; i < 4; ++i) {
      sections[i] = Object(std::to_string(i), content);
      for (int c = 0; c < 4; ++c) Object("Part", sections[i]);
      titles[i] = Object("Title" + std::to_string(i), sections[i]);
    }
    controller = sections[1]->AddComponent<TitleScrollViewController>();
    // A first frame at 3.0, below 3.33, so that the test begins with the title in its home band.
    At(3.0f);
  }
  static engine::GameObject* Object(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
  }
  // At: the section at world height y for one frame.
  void At(float y) {
    sections[1]->transform()->SetPosition({0.0f, y, 0.0f});
    Step();
  }
  static void ExpectUnder(engine::GameObject* title, engine::GameObject* parent, float y) {
    EXPECT_EQ(title->transform()->parent(), parent->transform()) << title->name();
    EXPECT_FLOAT_EQ(title->transform()->localPosition().y, y) << title->name();
  }

  std::array<engine::GameObject*, 4> sections{};
  std::array<engine::GameObject*, 4> titles{};
  engine::GameObject* topHolder = nullptr;
  TitleScrollViewController* controller = nullptr;
};

TEST_F(TitleScrollTest, ScrollingUpPushesThePreviousTitleInSticksItsOwnThenLetsItGo) {
  ExpectUnder(titles[1], sections[1], TitleScrollViewController::kHomeY);
  At(3.37f);
  ExpectUnder(titles[0], sections[1], TitleScrollViewController::kPushedY);
  // At 3.37 the flag was still off; had 3.41 belonged to the sticking band, it would be on now.
  At(3.41f);  // exactly on an edge: nothing changes
  EXPECT_FALSE(controller->IsStartStayInTop);
  At(3.6f);
  ExpectUnder(titles[1], topHolder, TitleScrollViewController::kTopY);
  EXPECT_TRUE(controller->IsStartStayInTop);
  At(4.3f);
  ExpectUnder(titles[1], sections[1], TitleScrollViewController::kHomeY);
  EXPECT_TRUE(controller->topOut);
  EXPECT_FALSE(controller->IsPushAnotherTitle);

  controller->ResetTitleScrollView();
  EXPECT_FALSE(controller->topOut || controller->IsStartStayInTop || controller->IsPushAnotherTitle);
  EXPECT_TRUE(titles[1]->activeSelf());
}

}  // namespace
