#include "ui/helpers/MultiplierCountUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "testing/WidgetTest.h"

namespace {

class MultiplierCountUpTest : public engine::WidgetTest {
 protected:
  engine::GameObject* owner = Child("Panel");
  engine::GameObject* label = Child("Gain", owner);
  int value = 0;
  std::vector<int> seen;  // the value each `shown` found
  int done = 0;
  int valueWhenDone = -1;

  void Play(int count) {
    MultiplierCountUp::Play(value, count, [this] { seen.push_back(value); }, label->transform(),
                            [this] {
                              ++done;
                              valueWhenDone = value;
                            },
                            owner);
  }
};

// A page shows the number as `shown` finds it, so each call must find the step's value already
// written; the page goes on only once the label has bounced back.
TEST_F(MultiplierCountUpTest, EachStepIsShownWithItsValueThenTheLabelBouncesThenThePageGoesOn) {
  Play(4);
  Step(46);  // the count's 0.75 s
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  for (int step = 1; step <= 4; ++step) EXPECT_NE(std::find(seen.begin(), seen.end(), step), seen.end()) << step;
  EXPECT_EQ(seen.back(), 4);
  EXPECT_EQ(done, 0) << "the bounce comes first";
  Step(30);  // the bounce's 0.43 s
  EXPECT_EQ(done, 1);
  EXPECT_EQ(valueWhenDone, 4);
  EXPECT_FLOAT_EQ(label->transform()->localScale().x, 1.0f);
  Step(30);
  EXPECT_EQ(done, 1) << "once";
}

TEST_F(MultiplierCountUpTest, APanelDestroyedMidCountShowsNoMoreAndDoesNotGoOn) {
  Play(12);
  Step(5);
  engine::Object::Destroy(owner);
  Step();
  const std::size_t shownBefore = seen.size();
  Step(120);
  EXPECT_EQ(seen.size(), shownBefore);
  EXPECT_EQ(done, 0);
}

}  // namespace
