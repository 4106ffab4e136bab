#include "ui/helpers/EffectAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/WidgetTest.h"

namespace {

class EffectAnimationTest : public engine::WidgetTest {};

constexpr std::string_view kSmile = "PrimitiveObjects/particles/scoreMul_xiaoshi";

TEST_F(EffectAnimationTest, LaunchMakesTheEffectUnderItsParentAndLeavesTheCountToTheWait) {
  engine::GameObject* page = Child("Page");
  int counted = 0;
  const EffectAnimation::Launched smile = EffectAnimation::Launch(kSmile, page->transform(), "test page", [&counted] { ++counted; });
  ASSERT_TRUE(smile);
  EXPECT_EQ(smile.effect->transform()->parent(), page->transform());
  EXPECT_EQ(smile.animator, smile.effect->GetComponentInChildren<engine::Animator>());
  EXPECT_EQ(counted, 0);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "with an animator"));
}

// Without an animator (no template, or one made without it) the page is warned in its own words,
// nothing is left under it and the count runs at once, since its buttons wait on the count.
TEST_F(EffectAnimationTest, LaunchWithoutAnAnimatorWarnsCleansUpAndCountsAtOnce) {
  for (std::string_view name : {std::string_view("PrimitiveObjects/particles/no_such_effect"),
                                std::string_view("PrimitiveObjects/particles/CrossTheCheckpoint")}) {
    SCOPED_TRACE(name);
    engine::GameObject* page = Child("Page");
    int counted = 0;
    const EffectAnimation::Launched smile = EffectAnimation::Launch(name, page->transform(), "test page", [&counted] { ++counted; });
    EXPECT_FALSE(smile);
    EXPECT_EQ(smile.effect, nullptr);
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "test page: no multiplier effect " + std::string(name) +
                                                            " with an animator; the count starts at once"));
    Step();
    EXPECT_EQ(page->transform()->childCount(), 0);
  }
  // No count to run: still no crash, and still the warning.
  EXPECT_FALSE(EffectAnimation::Launch("PrimitiveObjects/particles/no_such_effect", nullptr, "quiet page", nullptr));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "quiet page: no multiplier effect"));
}

}  // namespace
