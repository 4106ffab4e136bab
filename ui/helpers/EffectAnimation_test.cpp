#include "ui/helpers/EffectAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/TextureWidget.h"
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

// What the player sees: a gold ring bursting out and fading, and sparks flying out from the middle.
TEST_F(EffectAnimationTest, TheMultiplierEffectBurstsARingAndSparksThatGoOut) {
  engine::GameObject* page = Child("Page");
  const EffectAnimation::Launched smile = EffectAnimation::Launch(kSmile, page->transform(), "test page", nullptr);
  ASSERT_TRUE(smile);
  engine::Transform* anim = smile.animator->transform();
  auto* ring = anim->Find("Ring")->gameObject()->GetComponent<engine::TextureWidget>();
  const engine::Transform* spark = anim->Find("Sparks/Spark0");
  ASSERT_NE(ring, nullptr);
  ASSERT_NE(spark, nullptr);
  auto fromMiddle = [&] { return (spark->position() - anim->position()).magnitude(); };
  const float sparkAt = fromMiddle();
  Step(12);  // 0.2 s in
  EXPECT_GT(ring->alpha(), 0.5f) << "the ring shows";
  EXPECT_GT(ring->transform()->localScale().x, 0.6f) << "and grows";
  Step(48);  // the clip's end
  EXPECT_LT(ring->alpha(), 0.05f) << "the ring has gone out";
  EXPECT_GT(fromMiddle(), sparkAt * 2.0f) << "the sparks have flown out";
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

// A page that must not build the effect as it shows it makes it ahead: switched off, asleep until
// Launch moves it under the page and switches it on; one lost meanwhile is built then instead.
TEST_F(EffectAnimationTest, APreparedEffectSleepsUntilLaunchShowsItAndALostOneIsBuiltThen) {
  engine::GameObject* shelf = Child("Shelf");
  shelf->SetActive(false);
  engine::GameObject* prepared = EffectAnimation::Prepare(kSmile, shelf->transform());
  ASSERT_NE(prepared, nullptr);
  EXPECT_FALSE(prepared->activeSelf());
  engine::GameObject* page = Child("Page");
  const EffectAnimation::Launched smile = EffectAnimation::Launch(prepared, kSmile, page->transform(), "test page", nullptr);
  ASSERT_TRUE(smile);
  EXPECT_EQ(smile.effect, prepared);
  EXPECT_EQ(prepared->transform()->parent(), page->transform());
  EXPECT_TRUE(prepared->activeInHierarchy());
  EXPECT_EQ(shelf->transform()->childCount(), 0);

  engine::GameObject* lost = EffectAnimation::Prepare(kSmile, shelf->transform());
  engine::Object::Destroy(lost);
  Step();
  const EffectAnimation::Launched built = EffectAnimation::Launch(nullptr, kSmile, page->transform(), "test page", nullptr);
  ASSERT_TRUE(built);
  EXPECT_NE(built.effect, prepared);
  EXPECT_EQ(EffectAnimation::Prepare("PrimitiveObjects/particles/no_such_effect", shelf->transform()), nullptr);
}

}  // namespace
