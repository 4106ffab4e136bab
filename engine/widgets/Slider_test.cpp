#include "engine/widgets/Slider.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetCamera.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class SliderTest : public WidgetTest {
 protected:
  // A 200-unit bar across the screen's middle: screen x 220 (value 0) to 420 (value 1).
  Slider* MakeSlider() {
    auto* bar = Add<Widget>("Bar");
    bar->SetDimensions(200, 20);
    bar->gameObject()->AddComponent<BoxCollider>();
    bar->SetAutoResizeBoxCollider(true);
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->SetBackground(bar);
    auto* knob = Add<Widget>("Knob", bar->gameObject());
    knob->SetDimensions(40, 40);
    knob->SetDepth(1);
    knob->gameObject()->AddComponent<BoxCollider>();
    knob->SetAutoResizeBoxCollider(true);
    slider->SetThumb(knob->transform());
    return slider;
  }
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheBar) {
  Slider* slider = MakeSlider();
  int finished = 0;
  slider->onDragFinished.Add([&] { ++finished; });
  Step();
  Press({270, 568});
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4);
  MoveTo({370, 575});
  EXPECT_NEAR(slider->value(), 0.75f, 1e-4);
  MoveTo({600, 575});
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  Release({600, 575});
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(slider->thumb()->localPosition().x, 100, 1e-3);

  // The thumb drags too (it lies over the bar's end), and steps snap the value.
  slider->SetNumberOfSteps(3);
  Press({420, 568});
  MoveTo({300, 568});
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  Release({300, 568});
  EXPECT_EQ(finished, 2);
}

class ToggleTest : public WidgetTest {};

TEST_F(ToggleTest, ClicksFlipAToggleAndGroupsKeepOneOn) {
  std::vector<std::string> changes;
  auto make = [&](const char* name, int group) {
    auto* toggle = Add<Toggle>(name);
    toggle->group = group;
    auto* check = Add<Widget>(std::string(name) + " check", toggle->gameObject());
    toggle->SetActiveSprite(check);
    toggle->onChange.Add([&changes] {
      changes.push_back(Toggle::current->name() + (Toggle::current->value() ? " on" : " off"));
    });
    return toggle;
  };
  Toggle* music = make("music", 0);
  Toggle* easy = make("easy", 1);
  Toggle* hard = make("hard", 1);
  easy->startsActive = true;
  Step();
  EXPECT_TRUE(easy->value());
  EXPECT_FLOAT_EQ(music->activeSprite()->alpha(), 0.0f);
  EXPECT_TRUE(changes.empty());  // the starting value is no change

  music->OnClick();
  music->OnClick();
  hard->OnClick();
  hard->OnClick();  // one of the group must stay on
  EXPECT_EQ(changes, (std::vector<std::string>{"music on", "music off", "easy off", "hard on"}));
  EXPECT_EQ(Toggle::GetActiveToggle(1), hard);
  EXPECT_FLOAT_EQ(easy->activeSprite()->alpha(), 0.0f);
  hard->optionCanBeNone = true;
  hard->OnClick();
  EXPECT_EQ(Toggle::GetActiveToggle(1), nullptr);
}

}  // namespace
}  // namespace engine
