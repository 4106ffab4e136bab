/*
 * Draws a small reward cell and holds two helpers that the big reward cell uses too.
 * RefreshNomalItem first picks the icon, count and level widgets of the state's panel, fills them
 * from the row and the goods table, then settles the skip button and the travel badge, and last
 * switches the panels. ShowLadderSkipButton and PutOnLadderClipLayer keep no state and work on
 * whatever object they are given.
 */
#include "events/ladder/ZorvTiaoZhanNormalItem.h"

#include <vector>

#include "core/GameLayers.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ladder/LadderCellRules.h"

namespace {

void TiaoZhanNormalItemSetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

}  // namespace

// Field name and member must agree in spelling: LabGetITLevelIndex has a capital T where its
// sibling LabGetItRewardCount has not. TiaoZhanLevelIndex is run-time state and is not described.
void ZorvTiaoZhanNormalItem::DescribeFields(engine::Fields<ZorvTiaoZhanNormalItem>& fields) {
  using T = ZorvTiaoZhanNormalItem;
  fields.Add("SprNowICON", &T::SprNowICON).Add("SprNowShadowICON", &T::SprNowShadowICON).Add("SprGetItICON", &T::SprGetItICON)
      .Add("SprFeatureICON", &T::SprFeatureICON).Add("SprPassICON", &T::SprPassICON)
      .Add("LabNowRewardCount", &T::LabNowRewardCount).Add("LabGetItRewardCount", &T::LabGetItRewardCount)
      .Add("LabFeatureRewardCount", &T::LabFeatureRewardCount).Add("LabPassRewardCount", &T::LabPassRewardCount)
      .Add("LabNowLevelIndex", &T::LabNowLevelIndex).Add("LabGetITLevelIndex", &T::LabGetITLevelIndex)
      .Add("LabFeatureLevelIndex", &T::LabFeatureLevelIndex).Add("LabPassLevelIndex", &T::LabPassLevelIndex)
      .Add("LabFeatureUnlockLevel", &T::LabFeatureUnlockLevel)
      .Add("GobjNow", &T::GobjNow).Add("GobjGetIt", &T::GobjGetIt).Add("GobjFeature", &T::GobjFeature).Add("GobjPass", &T::GobjPass)
      .Add("GobjFeatureUnlock", &T::GobjFeatureUnlock).Add("GobjWatchADSkip", &T::GobjWatchADSkip);
}

void ZorvTiaoZhanNormalItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanNormalItem, GetReward));
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanNormalItem, ShowUnlockLevel));
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanNormalItem, StartLevelModeChange));
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanNormalItem, ClickWatchADUnlockLevel));
}

// NextLevelIndex and CurrentLevelUnlocalTravel matter only in the FEATURE state, where they decide
// the badge and its number; for the other states their values have no effect.
void ZorvTiaoZhanNormalItem::RefreshNomalItem(const ZorvLevelModeRewardData& row, TiaoZhanZhuangTai state, bool CanShowSkip,
                                              int NextLevelIndex, int CurrentLevelUnlocalTravel) {
  // Keeps the level this cell now stands for; it is -1 until the first refresh.
  TiaoZhanLevelIndex = row.LevelIndex;
  engine::AtlasSprite* icon = nullptr;
  engine::Label* count = nullptr;
  engine::Label* level = nullptr;
  // The three pointers start as null and each use below tolerates null, so a panel that lacks a
  // widget just goes without it.
  switch (state) {
    case TiaoZhanZhuangTai::PASS: icon = SprPassICON.Get(), count = LabPassRewardCount.Get(), level = LabPassLevelIndex.Get(); break;
    case TiaoZhanZhuangTai::FEATURE:
      icon = SprFeatureICON.Get(), count = LabFeatureRewardCount.Get(), level = LabFeatureLevelIndex.Get();
      break;
    case TiaoZhanZhuangTai::COMPLETED:
      icon = SprGetItICON.Get(), count = LabGetItRewardCount.Get(), level = LabGetITLevelIndex.Get();
      break;
    case TiaoZhanZhuangTai::NOW: icon = SprNowShadowICON.Get(), count = LabNowRewardCount.Get(), level = LabNowLevelIndex.Get(); break;
  }
  const GoodsInfo* goods = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetGoodsInfo(row.levelRewards.rewardType);
  // Goods without a record give an empty sprite name, which replaces the icon name left by the
  // cell's previous level.
  const std::string sprite = goods != nullptr ? goods->icon : std::string();
  if (icon != nullptr) icon->SetSpriteName(sprite);
  // The NOW panel has two sprites for one reward: the switch chose the shadow, and the icon itself
  // gets the same sprite name here.
  if (state == TiaoZhanZhuangTai::NOW && SprNowICON) SprNowICON->SetSpriteName(sprite);
  TiaoZhanNormalItemSetText(count, std::to_string(row.levelRewards.rewardCount));
  TiaoZhanNormalItemSetText(level, LevelIndexText(row.LevelIndex));

  engine::SetActiveIfPresent(GobjWatchADSkip.Get(), ShowsSkip(state, CanShowSkip));
  // Hidden on every refresh before the test below, since a cell that showed the badge for one
  // level may be refreshed for another that must not have it.
  engine::SetActiveIfPresent(GobjFeatureUnlock.Get(), false);
  if (state == TiaoZhanZhuangTai::FEATURE) {
    const int maxTravel = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetMaxTravel();
    if (ShowsTravelBadge(row.LevelIndex, NextLevelIndex, maxTravel, CurrentLevelUnlocalTravel)) {
      engine::SetActiveIfPresent(GobjFeatureUnlock.Get(), true);
      // The badge shows the travel number, not the level index, though it goes through the same
      // text helper as the level label.
      TiaoZhanNormalItemSetText(LabFeatureUnlockLevel.Get(), LevelIndexText(CurrentLevelUnlocalTravel));
    }
  }
  engine::SetActiveIfPresent(GobjNow.Get(), state == TiaoZhanZhuangTai::NOW);
  engine::SetActiveIfPresent(GobjGetIt.Get(), state == TiaoZhanZhuangTai::COMPLETED);
  engine::SetActiveIfPresent(GobjFeature.Get(), state == TiaoZhanZhuangTai::FEATURE);
  engine::SetActiveIfPresent(GobjPass.Get(), state == TiaoZhanZhuangTai::PASS);
}

void ZorvTiaoZhanNormalItem::SetWatchADUnlockTravelCanShow(bool show) { ShowLadderSkipButton(GobjWatchADSkip.Get(), show); }

void ShowLadderSkipButton(engine::GameObject* skipButton, bool show) {
  if (skipButton == nullptr) return;
  skipButton->SetActive(show);
  engine::Transform* skip = skipButton->transform();
  // Children are found by position, so reordering them under the button changes what is switched
  // and moved here. With show true, child 2 goes off and child 0 sits at x -4; with show false,
  // child 2 goes on and child 0 returns to x 0. A button with fewer children skips the missing
  // step.
  if (skip->childCount() > 2) skip->GetChild(2)->gameObject()->SetActive(!show);
  if (skip->childCount() > 0) skip->GetChild(0)->SetLocalPosition(show ? engine::Vector3{-4, -0.5f, 0} : engine::Vector3{0, -0.5f, 0});
}

// Walks the tree with its own stack instead of recursion and sets the layer on each object it
// takes off. Children attached after the call are not covered, so a newly placed model needs its
// own call.
void PutOnLadderClipLayer(engine::GameObject* object) {
  if (object == nullptr) return;
  std::vector<engine::Transform*> open{object->transform()};
  while (!open.empty()) {
    engine::Transform* node = open.back();
    open.pop_back();
    node->gameObject()->SetLayer(game_layers::kWeaponClip);
    for (int i = 0; i < node->childCount(); ++i) open.push_back(node->GetChild(i));
  }
}
