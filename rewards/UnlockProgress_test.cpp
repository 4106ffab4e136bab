/*
 * Checks the unlock items and their screen against a fake set of neighbours with fixed prices, so
 * that gaps, counts and bar positions can be worked out by hand. The fixture installs the fake and
 * keeps a plain pointer to it; items read their measures through that one shared object, which
 * tests change as they go. A test builds an item or a whole screen, starts it, steps the engine by
 * simulated seconds and looks at texts, visibility and finish reports. One test loads the result
 * page's template instead, and the icon table is tested without the fixture.
 */
#include "rewards/UnlockProgress.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "testing/EngineTest.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

// Prices 100, 200 and 300 on every measure; the values are the test's.
class PricedProgress : public UnlockProgressNeighbours {
 public:
  // With comboCurrent set, the combo measure gives the same number here and in Before, so a combo
  // item shows no gain while another item in the same test does.
  int Current(GetAway way) override { return way == GetAway::COMBO && comboCurrent >= 0 ? comboCurrent : current; }
  int Before(GetAway way) override { return way == GetAway::COMBO && comboCurrent >= 0 ? comboCurrent : before; }
  // Gives the lowest price above v, then the highest price not above it: 150 gives {200, 100} and
  // 50 gives {100, 0}. From 300 on both are 300, the state with nothing left to reach.
  std::pair<int, int> Thresholds(GetAway, int v) override {
    int next = 300, last = 0;
    for (int price : {100, 200, 300}) {
      if (price <= v) last = price;
    }
    // Runs downwards so that the last match is the lowest price above v; upwards it would end on
    // 300.
    for (int price : {300, 200, 100}) {
      if (price > v) next = price;
    }
    return {next, last};
  }
  std::pair<int, int> HomeThresholds(GetAway way) override { return Thresholds(way, current); }
  std::string MaxText() override { return "MAX"; }
  void AdvancePerfectTask(int amount) override { perfectAdvances.push_back(amount); }
  int current = 0, before = 0;
  int comboCurrent = -1;  // the combo item's value, without gain, when set
  std::vector<int> perfectAdvances;
};

class UnlockProgressTest : public engine::EngineTest {
 protected:
  UnlockProgressTest() {
    auto owned = std::make_unique<PricedProgress>();
    // Taken before the move, which leaves `owned` empty. The pointer is borrowed and holds while
    // the fake stays installed.
    progress = owned.get();
    UnlockProgressNeighbours::Use(std::move(owned));
    // The freeze flag is static, so it is cleared on both sides of a test to keep one test's state
    // out of the next.
    MyButton::SetIsFreeze(false);
  }
  ~UnlockProgressTest() override {
    UnlockProgressNeighbours::Use(nullptr);
    MyButton::SetIsFreeze(false);
  }
  static engine::GameObject* Child(engine::GameObject* parent, std::string name) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }
  // Item: an item object laid out as the unlock screen's template lays one out.
  ZorvUnlockItem* Item(std::string icon, int before, int current) {
    // The values go into the shared fake, not into the item, so making a second item also changes
    // what the first one reads.
    progress->before = before;
    progress->current = current;
    engine::GameObject* object = engine::GameObject::Create("Item");
    object->AddComponent<engine::ProgressBar>();
    Child(object, "Icon")->AddComponent<engine::AtlasSprite>()->SetSpriteName(std::move(icon));
    Child(object, "Gap")->AddComponent<engine::Label>();
    Child(object, "Round")->AddComponent<engine::Label>();
    Child(object, "Lock")->AddComponent<engine::AtlasSprite>();
    Child(Child(object, "Counter"), "Count")->AddComponent<engine::Label>();
    auto* item = object->AddComponent<ZorvUnlockItem>();
    item->setcallback(0, [this](int) { ++reports; });
    return item;
  }
  // Sixty steps make one second. The added half rounds to the nearest step, so a product just
  // under a whole number does not lose one.
  void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

  PricedProgress* progress = nullptr;
  int reports = 0;
};

TEST_F(UnlockProgressTest, AnItemThatGainedNothingFinishesAfterItsPause) {
  ZorvUnlockItem* item = Item("Player_Icon_Jiangbei_Big", 150, 150);
  item->RefreshUnlockItemHottween();
  EXPECT_EQ(item->gapText(), "50");
  EXPECT_EQ(item->roundText(), "+0");
  // No report after 45 steps and one after 51 puts the end of the pause between 0.75 and 0.85
  // seconds.
  Seconds(0.75f);
  EXPECT_EQ(reports, 0);
  Seconds(0.1f);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(item->UnlockCount, 0);
}

TEST_F(UnlockProgressTest, AGainCrossesEveryThresholdItCoversAndStopsOnTheRemainingGap) {
  ZorvUnlockItem* item = Item("Player_Icon_Renwu_Perfect", 50, 1250);
  // Replaces the 1250 before the item starts, so the run goes from 50 to 250: a gain of 200 that
  // passes 100 and 200 and stops 50 short of 300.
  progress->current = 250;
  item->RefreshUnlockItemHottween();
  EXPECT_EQ(item->roundText(), "+200");
  EXPECT_EQ(progress->perfectAdvances, (std::vector<int>{200}));
  Seconds(6.0f);
  EXPECT_EQ(item->UnlockCount, 2);
  EXPECT_EQ(item->counterText(), "2");
  EXPECT_TRUE(item->counterShown());
  EXPECT_EQ(item->gapText(), "50");
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(item->unlockEffectShown());
  item->RefreshUnlockItemHottween();  // the screen shown again for the same run
  EXPECT_EQ(progress->perfectAdvances.size(), 1u) << "the daily measure advances once per run";
}

TEST_F(UnlockProgressTest, EveryThresholdReachedIsTheMaxState) {
  // 300 was reached before this run, so the gain of 100 crosses nothing, and the report comes
  // within 0.2 seconds.
  ZorvUnlockItem* item = Item("Player_Icon_Renwu_Combo", 300, 400);
  item->RefreshUnlockItemHottween();
  Seconds(0.2f);
  EXPECT_EQ(item->gapText(), "MAX");
  EXPECT_FLOAT_EQ(item->bar(), 1.0f);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(ZorvUnlockItem::Thousands(1234567), "1,234,567");
  // 12345 / 1000 is 12.345, shown with two decimals, rounded up.
  EXPECT_EQ(ZorvUnlockItem::CheckCountStyle(12345), "+12.35K");
}

TEST_F(UnlockProgressTest, TheButtonsWaitForEveryItemBelowLevelFiveAndTheSkipComesFromSix) {
  // The levels sit around both limits: 4 freezes the buttons, 5 neither freezes them nor offers
  // the skip, 6 offers the skip.
  for (int level : {4, 5, 6}) {
    engine::GameObject* parent = engine::GameObject::Create("UnlockScreenParent");
    engine::GameObject* screenObject = Child(parent, "UnlockScreen");
    engine::GameObject* row = Child(parent, "Buttons");
    Child(row, "Title");
    engine::GameObject* confirm = Child(row, "Confirm");
    engine::GameObject* skip = Child(row, "Skip");
    // Making the second item sets the fake to 50 and 250. The combo value holds the first item at
    // 150, so it finishes early while the other still crosses 100 and 200.
    progress->comboCurrent = 150;
    Item("Player_Icon_Renwu_Combo", 150, 150)->transform()->SetParent(screenObject->transform(), false);
    Item("Player_Icon_Jiangbei_Big", 50, 250)->transform()->SetParent(screenObject->transform(), false);
    auto* screen = screenObject->AddComponent<ZorvUnlockEquipUiManager>();
    screen->startLevel = level;
    screen->ConfirmButton = confirm;
    screen->SkipButton = skip;
    screen->RefreshItem();
    EXPECT_EQ(skip->activeSelf(), level >= 6) << level;
    EXPECT_FALSE(row->activeSelf()) << "the parent's other children wait for the items";
    Seconds(0.9f);
    EXPECT_TRUE(screen->itemsShown());
    EXPECT_TRUE(row->activeSelf());
    Seconds(0.9f);  // the first item has finished, the second still counts
    EXPECT_FALSE(confirm->activeSelf()) << level;
    EXPECT_EQ(MyButton::isFreeze(), level < 5) << level;
    Seconds(3.0f);
    EXPECT_TRUE(confirm->activeSelf()) << level;
    EXPECT_FALSE(skip->activeSelf());
    EXPECT_FALSE(MyButton::isFreeze());
    screen->Stop();
  }
}

TEST_F(UnlockProgressTest, TheBarModeFillsTheBarAcrossAThresholdAndTheEffectHidesAfterItsDelay) {
  ZorvUnlockItem* item = Item("Player_Icon_Jiangbei_Big", 150, 250);
  item->StartBarMode();
  EXPECT_FLOAT_EQ(item->bar(), 0.5f) << "150 of the 100 to 200 step";
  Seconds(1.2f + 0.8f);
  EXPECT_EQ(item->UnlockCount, 1);
  EXPECT_TRUE(item->unlockEffectShown());
  EXPECT_EQ(reports, 0);
  // The bar ends at (250 - 200) / (300 - 200) = 0.5.
  Seconds(0.8f + 0.8f + 0.9f);  // the next step, 200 to 300, stops at 250
  EXPECT_FALSE(item->unlockEffectShown());
  EXPECT_NEAR(item->bar(), 0.5f, 0.02f);
  EXPECT_EQ(item->gapText(), "50");
  EXPECT_EQ(reports, 1);
  item->StartDelayunlocktexiao();
  Seconds(1.2f);
  EXPECT_FALSE(item->unlockEffectShown());
}

TEST_F(UnlockProgressTest, TheResultPagesUnlockScreenBindsItsItemsAndItsButtonsFromTheTemplate) {
  engine::SceneManager::RegisterScene("SC_Game", [] {});  // the run scene, bare
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  engine::GameObject* page = UiPages::Load("UI/ResultPagePrefab", nullptr);
  ASSERT_NE(page, nullptr);
  // The screen's parent is found by its place among the page's children, so reordering the
  // template breaks this lookup.
  engine::GameObject* screenParent = page->transform()->GetChild(15)->gameObject();
  screenParent->SetActive(true);
  auto* screen = screenParent->transform()->GetChild(0)->gameObject()->GetComponent<ZorvUnlockEquipUiManager>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->items().size(), 5u);
  screen->StartUnlcokItem();
  ASSERT_TRUE(screen->ConfirmButton);
  ASSERT_TRUE(screen->SkipButton);
  EXPECT_EQ(screen->ConfirmButton->name(), "Confirm");
  EXPECT_EQ(screen->SkipButton->name(), "Skip");
  Seconds(8.0f);
  EXPECT_TRUE(screen->confirmShown());
  for (ZorvUnlockItem* item : screen->items()) EXPECT_FALSE(item->gapText().empty()) << item->gameObject()->name();
  screen->Stop();
}

}  // namespace

namespace {

// Each icon reads its measure; one the table does not name counts as the score, from 0.
TEST(UnlockItemIcons, AnIconTheTableDoesNotNameCountsAsTheScoreFromNothing) {
  auto progress = std::make_unique<PricedProgress>();
  // The fake answers 150 for each measure here, so the 0 expected for the unnamed icon cannot have
  // come from it.
  progress->before = 150;
  UnlockProgressNeighbours::Use(std::move(progress));
  const struct {
    const char* sprite;
    GetAway way;
    int before;
  } cases[] = {{"Player_Icon_Jiangbei_Big", GetAway::SCORE, 150},
               {"Player_Icon_GIRL_big", GetAway::LEVEL, 150},
               {"Player_Icon_Renwu_Combo", GetAway::COMBO, 150},
               {"some_other_icon", GetAway::SCORE, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZorvUnlockItem::WayOfIcon(c.sprite), c.way) << c.sprite;
    EXPECT_EQ(ZorvUnlockItem::BeforeOfIcon(c.sprite, c.way), c.before) << c.sprite;
  }
  UnlockProgressNeighbours::Use(nullptr);
}

}  // namespace
