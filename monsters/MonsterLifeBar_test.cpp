/*
 * Tests the bar on a hand-built monster and widget tree, and the heroine's display through posted
 * notifications. The fixture holds the heroine still so that distances stay as placed; Bar then
 * builds the child order that MonsterLifeBar looks up by index, and Step lets the bars update.
 */
#include "monsters/MonsterLifeBar.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

// Appends to the parent, so the order of calls fixes the child indices that the bar's lookups
// depend on.
engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  engine::GameObject* child = engine::GameObject::Create(name);
  child->transform()->SetParent(parent->transform(), false);
  return child;
}

class LifeBarTest : public engine::EngineTest {
 protected:
  LifeBarTest() : heroine(arena.Run(24.0f)) {
    // Speed and movement are both stopped, as a drift of the heroine would spoil the checks at 45
    // and 46.
    heroine->roadFollower->speed = 0.0f;
    heroine->basicMovement->StopMove(true);
    Step();
  }

  // Bar: a monster `ahead` of the heroine at `height`, with its life point and a bar of both forms.
  MonsterLifeBar* Bar(const char* name, float ahead, float height = 1.0f) {
    Monster* monster = arena.PlaceMonster(name, 0, ahead, height);
    engine::GameObject* root = monster->gameObject();
    Child(root, "hidden");
    // Puts the life point three levels under the root, the depth that Reset climbs to find the
    // monster.
    engine::GameObject* point = Child(Child(Child(root, "pivot"), "model"), "p0");
    Child(point->transform()->parent()->gameObject(), "p1");
    point = Child(point->transform()->parent()->gameObject(), "lifePoint");
    auto* bar = point->AddComponent<MonsterLifeBar>();
    engine::GameObject* container = engine::GameObject::Create("LifeBarPanel");
    engine::GameObject* form = Child(container, "bar");
    form->AddComponent<engine::Slider>();
    engine::GameObject* holder = Child(form, "frameHolder");
    Child(holder, "count")->AddComponent<engine::Label>();
    Child(holder, "frame")->AddComponent<engine::AtlasSprite>();
    Child(form, "fill")->AddComponent<engine::AtlasSprite>();
    engine::GameObject* disc = Child(container, "disc");
    Child(disc, "count")->AddComponent<engine::Label>();
    Child(disc, "frame")->AddComponent<engine::AtlasSprite>();
    // Set before Reset, so the bar uses this container and does not ask the pool for one.
    bar->lifeBarContainer = container;
    bar->Reset();
    // Follows Reset because the labels it writes to are found there.
    bar->InitMonsterBlood(3.0f);
    return bar;
  }

  // Declared before heroine, since members are initialised in this order and heroine comes from
  // arena.Run.
  engine::testing::HeroineArena arena;
  Player* heroine;
};

// Covers both sides of the reach limit, then one height with two names: at height 8 the ordinary
// monster stays hidden while the "E_F_F" one shows.
TEST_F(LifeBarTest, ShownOnceWithinReachAndAtTheHeroinesHeight) {
  MonsterLifeBar* within = Bar("E_N_N00", 45.0f);
  MonsterLifeBar* beyond = Bar("E_N_N00", 46.0f);
  MonsterLifeBar* above = Bar("E_N_N00", 20.0f, 8.0f);
  MonsterLifeBar* flyer = Bar("E_F_F00", 20.0f, 8.0f);
  Step();
  EXPECT_TRUE(within->lifeBar->activeSelf());
  EXPECT_FALSE(beyond->isShowing);
  EXPECT_FALSE(beyond->lifeBar->activeSelf());
  EXPECT_FALSE(above->isShowing) << "more than 6 above her";
  EXPECT_TRUE(flyer->isShowing) << "the fever's flyers show at any height";
  EXPECT_FALSE(within->yuanpan->activeSelf()) << "the bar form, not the disc";
}

// Blood goes 3, 2, 1, -3. The fill turns orange at 2 and red at 1, and the last step checks that a
// negative value is written as "0".
TEST_F(LifeBarTest, ColourAndNumberFollowTheBlood) {
  MonsterLifeBar* bar = Bar("E_N_N00", 20.0f);
  EXPECT_EQ(bar->FillSprite(), "xueliang_lv");
  bar->SubtractLifeBar(1.0f);
  EXPECT_EQ(bar->FillSprite(), "xueliang_cheng");
  EXPECT_NEAR(bar->slider->value(), 1.0f / 3.0f, 1e-4f);
  bar->SubtractLifeBar(1.0f);
  EXPECT_EQ(bar->FillSprite(), "xueliang_hong");
  EXPECT_EQ(bar->lifeCount->text(), "1");
  bar->SubtractLifeBar(4.0f);
  EXPECT_EQ(bar->lifeCount->text(), "0") << "never a negative number";
  EXPECT_EQ(bar->lifeCount1->text(), "3") << "the disc keeps its number";
}

TEST_F(LifeBarTest, TheHeroinesBarFollowsItsTwoNotifications) {
  engine::GameObject* holder = engine::GameObject::Create("LifeBarUI");
  // The child has to exist before the component is added, because Awake takes the first child as
  // root.
  engine::GameObject* shown = Child(holder, "root");
  holder->AddComponent<ZorvLifeBarUIController>();
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_LIFE_BAR_UI_HIDE);
  EXPECT_FALSE(shown->activeSelf());
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_LIFE_BAR_UI_SHOW);
  EXPECT_TRUE(shown->activeSelf());
}

}  // namespace
