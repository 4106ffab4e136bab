/*
 * Checks the cell rules as plain functions, then a normal ladder cell as a whole. The rule tests
 * need no scene; the fixture further down builds a cell with bare objects in its fields, refreshes
 * it in each of four states and reads back which objects are active.
 */
#include "events/ladder/LadderCellRules.h"

#include <gtest/gtest.h>

namespace {

TEST(LadderCells, LevelNumbersShowTwoDigitsAtLeast) {
  // The cases sit on both sides of the step from one digit to two, and 100 shows that longer
  // numbers are not cut.
  const std::pair<int, std::string> cases[] = {{0, "00"}, {7, "07"}, {9, "09"}, {10, "10"}, {100, "100"}};
  for (const auto& [level, text] : cases) EXPECT_EQ(LevelIndexText(level), text);
}

TEST(LadderCells, ATrialCodeShowsItsItemsModelAndAnIconRewardNone) {
  // Two empty results would compare equal as well; the WeaponModelPath check below pins the id to
  // 12.
  EXPECT_EQ(RewardId("wt12"), RewardId("w12")) << "a trial weapon is the weapon itself";
  EXPECT_EQ(RewardId("W5"), 5);
  EXPECT_EQ(RewardId("wx"), std::nullopt);
  EXPECT_EQ(WeaponModelPath(*RewardId("wt12")), "Weapon/W012");
  EXPECT_EQ(RewardPart("eT03_1"), "03_1");
  // PartModelPath inserts the id as given, so it takes "e03_1" with its letter and not the "03_1"
  // that RewardPart returns.
  EXPECT_EQ(PartModelPath("e03_1"), "InGameCharacters/c00_e03_1_UI");
  EXPECT_TRUE(IsModelReward("E03_1"));
  EXPECT_FALSE(IsModelReward("a101")) << "an icon-type good places no model";
  EXPECT_EQ(IconAtlas("a101"), RewardAtlas::UserIcon);
  EXPECT_EQ(IconAtlas("tili"), RewardAtlas::Shop);
  EXPECT_EQ(IconAtlas("k012"), RewardAtlas::HeadIcon);
  EXPECT_EQ(IconAtlas("q000"), RewardAtlas::Goods);
  EXPECT_EQ(WeaponLevelText(1, 10), "[FFFFFFFF]1/10");
}

TEST(LadderCells, OnlyTheFrontierTellsItsTravelAndOnlyAnOpenLevelSkips) {
  // The arguments are level, unlock index, highest travel and needed travel. Here 5 equals 5 and 3
  // is below 5, so the badge shows; the two cases below break one condition each.
  EXPECT_TRUE(ShowsTravelBadge(5, 5, 3, 5)) << "the frontier, its travel not reached";
  EXPECT_EQ(LevelIndexText(5), "05");
  EXPECT_FALSE(ShowsTravelBadge(5, 5, 5, 5)) << "its travel reached";
  EXPECT_FALSE(ShowsTravelBadge(6, 5, 3, 6)) << "another locked level";
  EXPECT_TRUE(ShowsSkip(TiaoZhanZhuangTai::NOW, true));
  for (const TiaoZhanZhuangTai state : {TiaoZhanZhuangTai::PASS, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::COMPLETED}) {
    EXPECT_FALSE(ShowsSkip(state, true));
  }
  EXPECT_FALSE(ShowsSkip(TiaoZhanZhuangTai::NOW, false));
  EXPECT_EQ(HolderX(TiaoZhanZhuangTai::NOW), -48.0f);
  EXPECT_EQ(HolderX(TiaoZhanZhuangTai::PASS), -80.0f);
}

}  // namespace

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "events/ladder/ZorvTiaoZhanNormalItem.h"
#include "testing/ServerClientFixture.h"

namespace {

class LadderCellTest : public ServerClientFixture {
 protected:
  LadderCellTest() {
    root = engine::GameObject::Create("Cell");
    cell = root->AddComponent<ZorvTiaoZhanNormalItem>();
    // All four panels share one name, since the test tells them apart by the pointers in the
    // cell's fields.
    for (auto* panel : {&cell->GobjNow, &cell->GobjGetIt, &cell->GobjFeature, &cell->GobjPass}) *panel = Part("Panel");
    cell->GobjFeatureUnlock = Part("Badge");
    cell->LabFeatureUnlockLevel = Part("BadgeText")->AddComponent<engine::Label>();
    cell->LabNowLevelIndex = Part("NowLevel")->AddComponent<engine::Label>();
    cell->GobjWatchADSkip = Part("Skip");
    // The order matters: the test below finds the no-ad mark as child 2, the third one added here.
    for (const char* name : {"Label", "Icon", "NoAd"}) {
      engine::GameObject::Create(name)->transform()->SetParent(cell->GobjWatchADSkip->transform(), false);
    }
  }
  ~LadderCellTest() override { engine::Object::DestroyImmediate(root); }
  engine::GameObject* Part(const char* name) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->transform()->SetParent(root->transform(), false);
    return part;
  }
  engine::GameObject* root = nullptr;
  ZorvTiaoZhanNormalItem* cell = nullptr;
};

TEST_F(LadderCellTest, EachStateShowsItsPanelAndOnlyAnOpenLevelItsSkip) {
  ZorvLevelModeRewardData row;
  row.LevelIndex = 5;
  row.UnlockTravel = 5;
  row.levelRewards = {"q000", 500};
  // Pairs each state with the one panel it may show; the inner loop then expects the other three
  // to be inactive.
  const std::pair<TiaoZhanZhuangTai, engine::GameObject*> cases[] = {
      {TiaoZhanZhuangTai::NOW, cell->GobjNow.Get()},
      {TiaoZhanZhuangTai::COMPLETED, cell->GobjGetIt.Get()},
      {TiaoZhanZhuangTai::FEATURE, cell->GobjFeature.Get()},
      {TiaoZhanZhuangTai::PASS, cell->GobjPass.Get()}};
  for (const auto& [state, panel] : cases) {
    // The same checks run for four states, so the trace adds the state's number to a failure
    // message.
    SCOPED_TRACE(static_cast<int>(state));
    // The fourth argument equals the row's LevelIndex, which makes this cell the frontier in all
    // four passes. ShowsTravelBadge does not look at the state, so the passes other than FEATURE
    // check that the badge stays hidden there.
    cell->RefreshNomalItem(row, state, true, 5, row.UnlockTravel);
    for (auto* other : {cell->GobjNow.Get(), cell->GobjGetIt.Get(), cell->GobjFeature.Get(), cell->GobjPass.Get()}) {
      EXPECT_EQ(other->activeSelf(), other == panel);
    }
    EXPECT_EQ(cell->GobjWatchADSkip->activeSelf(), state == TiaoZhanZhuangTai::NOW);
    EXPECT_EQ(cell->GobjFeatureUnlock->activeSelf(), state == TiaoZhanZhuangTai::FEATURE) << "the frontier, travel 5 not reached";
  }
  EXPECT_EQ(cell->LabFeatureUnlockLevel->text(), "05");
  EXPECT_EQ(cell->LabNowLevelIndex->text(), "05");
  // With the unlock index at 4, level 5 is locked but is not the frontier, so the badge has to go
  // off again on a cell that showed it before.
  cell->RefreshNomalItem(row, TiaoZhanZhuangTai::FEATURE, true, 4, row.UnlockTravel);
  EXPECT_FALSE(cell->GobjFeatureUnlock->activeSelf()) << "not the frontier";
  cell->SetWatchADUnlockTravelCanShow(true);
  EXPECT_FALSE(cell->GobjWatchADSkip->transform()->GetChild(2)->gameObject()->activeSelf()) << "no no-ad mark";
  cell->SetWatchADUnlockTravelCanShow(false);
  EXPECT_FALSE(cell->GobjWatchADSkip->activeSelf());
}

}  // namespace
