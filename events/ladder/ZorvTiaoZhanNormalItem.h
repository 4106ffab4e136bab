// ZorvTiaoZhanNormalItem: a ladder level's small reward cell: the reward's icon and count and the
// level number on the panel of the level's state (exactly that panel shown), the skip button on
// an open level the ladder lets be skipped, and on the frontier level, while its travel is not
// reached, the badge with that travel. The ladder's variants hand it the state and the skip
// permission and give its four buttons their behaviour.
//
// Example:
//   cell->RefreshNomalItem(row, TiaoZhanZhuangTai::NOW, /*CanShowSkip=*/true, unlockIndex, row.UnlockTravel);
#pragma once

#include "core/services/GameLevelModeStatisticsService.h"
#include "core/tables/LevelModeTables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class ZorvTiaoZhanNormalItem : public engine::ComponentOf<ZorvTiaoZhanNormalItem> {
 public:
  ZORV_COMPONENT(ZorvTiaoZhanNormalItem);
  static void DescribeFields(engine::Fields<ZorvTiaoZhanNormalItem>& fields);
  static void Messages(engine::MessageTable& table);

  // The four buttons: empty here; the ladder's variants give them their behaviour.
  virtual void GetReward() {}
  virtual void ShowUnlockLevel() {}
  virtual void StartLevelModeChange() {}
  virtual void ClickWatchADUnlockLevel() {}

  void RefreshNomalItem(const ZorvLevelModeRewardData& row, TiaoZhanZhuangTai state, bool CanShowSkip, int NextLevelIndex,
                        int CurrentLevelUnlocalTravel);
  // SetWatchADUnlockTravelCanShow: the skip button shown, its no-ad mark (child 2) only when it
  // is not, its label (child 0) moved over for the mark.
  void SetWatchADUnlockTravelCanShow(bool show);

  engine::Ref<engine::AtlasSprite> SprNowICON, SprNowShadowICON, SprGetItICON, SprFeatureICON, SprPassICON;
  engine::Ref<engine::Label> LabNowRewardCount, LabGetItRewardCount, LabFeatureRewardCount, LabPassRewardCount;
  engine::Ref<engine::Label> LabNowLevelIndex, LabGetITLevelIndex, LabFeatureLevelIndex, LabPassLevelIndex;
  engine::Ref<engine::Label> LabFeatureUnlockLevel;
  engine::Ref<engine::GameObject> GobjNow, GobjGetIt, GobjFeature, GobjPass;
  engine::Ref<engine::GameObject> GobjFeatureUnlock;
  engine::Ref<engine::GameObject> GobjWatchADSkip;
  int TiaoZhanLevelIndex = -1;
};

// ShowLadderSkipButton: a ladder cell's skip button (both cells' `SetWatchADUnlockTravelCanShow`).
void ShowLadderSkipButton(engine::GameObject* skipButton, bool show);
// PutOnLadderClipLayer: `object` and everything under it on the layer the UI clip cameras draw.
void PutOnLadderClipLayer(engine::GameObject* object);
