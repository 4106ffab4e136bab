#include "rewards/UnlockProgress.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"

namespace {

// Prices 100, 200 and 300 on every measure; the values are the test's.
class PricedProgress : public UnlockProgressNeighbours {
 public:
  int Current(GetAway way) override { return way == GetAway::COMBO && comboCurrent >= 0 ? comboCurrent : current; }
  int Before(GetAway way) override { return way == GetAway::COMBO && comboCurrent >= 0 ? comboCurrent : before; }
  std::pair<int, int> Thresholds(GetAway, int v) override {
    int next = 300, last = 0;
    for (int price : {100, 200, 300}) {
      if (price <= v) last = price;
    }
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
    progress = owned.get();
    UnlockProgressNeighbours::Use(std::move(owned));
    MyButton::SetIsFreeze(false);
  }
  ~UnlockProgressTest() override {
    UnlockProgressNeighbours::Use(nullptr);
    MyButton::SetIsFreeze(false);
  }
  ZorvUnlockItem* Item(std::string icon, int before, int current) {
    progress->before = before;
    progress->current = current;
    auto* item = engine::GameObject::Create("Item")->AddComponent<ZorvUnlockItem>();
    item->GetwayICON = std::move(icon);
    item->setcallback(0, [this](int) { ++reports; });
    return item;
  }
  void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

  PricedProgress* progress = nullptr;
  int reports = 0;
};

TEST_F(UnlockProgressTest, AnItemThatGainedNothingFinishesAfterItsPause) {
  ZorvUnlockItem* item = Item("Player_Icon_Jiangbei_Big", 150, 150);
  item->RefreshUnlockItemHottween();
  EXPECT_EQ(item->GapNextUnlockVaule, "50");
  EXPECT_EQ(item->GetVauleThisRound, "+0");
  Seconds(0.75f);
  EXPECT_EQ(reports, 0);
  Seconds(0.1f);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(item->UnlockCount, 0);
}

TEST_F(UnlockProgressTest, AGainCrossesEveryThresholdItCoversAndStopsOnTheRemainingGap) {
  ZorvUnlockItem* item = Item("Player_Icon_Renwu_Perfect", 50, 1250);
  progress->current = 250;
  item->RefreshUnlockItemHottween();
  EXPECT_EQ(item->GetVauleThisRound, "+200");
  EXPECT_EQ(progress->perfectAdvances, (std::vector<int>{200}));
  Seconds(6.0f);
  EXPECT_EQ(item->UnlockCount, 2);
  EXPECT_EQ(item->UnlockCountUILabel, "2");
  EXPECT_TRUE(item->counterShown);
  EXPECT_EQ(item->GapNextUnlockVaule, "50");
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(item->unlockEffectShown);
  item->RefreshUnlockItemHottween();  // the screen shown again for the same run
  EXPECT_EQ(progress->perfectAdvances.size(), 1u) << "the daily measure advances once per run";
}

TEST_F(UnlockProgressTest, EveryThresholdReachedIsTheMaxState) {
  ZorvUnlockItem* item = Item("Player_Icon_Renwu_Combo", 300, 400);
  item->RefreshUnlockItemHottween();
  Seconds(0.2f);
  EXPECT_EQ(item->GapNextUnlockVaule, "MAX");
  EXPECT_FLOAT_EQ(item->UnlockItemSlider, 1.0f);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(ZorvUnlockItem::Thousands(1234567), "1,234,567");
  EXPECT_EQ(ZorvUnlockItem::CheckCountStyle(12345), "+12.35K");
}

TEST_F(UnlockProgressTest, TheButtonsWaitForEveryItemBelowLevelFiveAndTheSkipComesFromSix) {
  for (int level : {4, 5, 6}) {
    auto* screen = engine::GameObject::Create("Screen")->AddComponent<ZorvUnlockEquipUiManager>();
    progress->comboCurrent = 150;
    screen->items = {Item("Player_Icon_Renwu_Combo", 150, 150), Item("Player_Icon_Jiangbei_Big", 50, 250)};
    screen->startLevel = level;
    screen->RefreshItem();
    EXPECT_EQ(screen->SkipButton, level >= 6) << level;
    Seconds(0.9f);
    EXPECT_TRUE(screen->itemsShown);
    Seconds(0.9f);  // the first item has finished, the second still counts
    EXPECT_FALSE(screen->ConfirmButton) << level;
    EXPECT_EQ(MyButton::isFreeze(), level < 5) << level;
    Seconds(3.0f);
    EXPECT_TRUE(screen->ConfirmButton) << level;
    EXPECT_FALSE(screen->SkipButton);
    EXPECT_FALSE(MyButton::isFreeze());
    screen->Stop();
  }
}

}  // namespace
