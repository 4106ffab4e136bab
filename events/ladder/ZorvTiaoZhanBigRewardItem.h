// ZorvTiaoZhanBigRewardItem: a ladder travel's big reward cell: the reward as a 3D model (a
// weapon or an outfit part, on the clip cameras' layer) or as an icon, its name and level number
// on the panel of the level's state (exactly that panel shown), a weapon's level and bonus with
// its quality frame, and the skip button on an open level the ladder lets be skipped. The
// ladder's variants hand it the state and the skip permission and give its four buttons their
// behaviour.
//
// Example:
//   cell->RefreshBigRewardItem(row, TiaoZhanZhuangTai::COMPLETED, /*CanShowSkip=*/false);
#pragma once

#include <string>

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

class ZorvTiaoZhanBigRewardItem : public engine::ComponentOf<ZorvTiaoZhanBigRewardItem> {
 public:
  ZORV_COMPONENT(ZorvTiaoZhanBigRewardItem);
  static void DescribeFields(engine::Fields<ZorvTiaoZhanBigRewardItem>& fields);
  static void Messages(engine::MessageTable& table);

  // The four buttons: empty here; the ladder's variants give them their behaviour.
  virtual void GetReward() {}
  virtual void ShowUnlockLevel() {}
  virtual void StartLevelModeChange() {}
  virtual void ClickWatchADUnlockLevel() {}

  void RefreshBigRewardItem(const ZorvLevelModeRewardData& row, TiaoZhanZhuangTai state, bool CanShowSkip);
  void SetWatchADUnlockTravelCanShow(bool show);

  engine::Ref<engine::GameObject> GobjNow, GobjGetIt, GobjFeature, GobjPass;
  engine::Ref<engine::GameObject> GobjModelParent, GobjRewardICON, GobjWatchADSkip;
  // GobjModelPicture: the model view that draws GobjModelParent's model among the page's widgets;
  // shown only while there is a model.
  engine::Ref<engine::GameObject> GobjModelPicture;
  engine::Ref<engine::AtlasSprite> SprRewardIcon;
  engine::Ref<engine::AtlasSprite> SprNowATKIcon, SprGetItATKIcon, SprFeatureATKIcon, SprPassATKIcon;
  engine::Ref<engine::Label> LabNowLevelIndex, LabGetItLevelIndex, LabFeatureLevelIndex, LabPassLevelIndex;
  engine::Ref<engine::Label> LabNowItemName, LabGetItItemName, LabFeatureItemName, LabPassItemName;
  engine::Ref<engine::Label> LabNowWeapnATK, LabGetItWeapnATK, LabFeatureWeapnATK, LabPassWeapnATK;
  engine::Ref<engine::Label> LabNowWeapnMutiPle, LabGetItWeapnMutiPle, LabFeatureWeapnMutiPle, LabPassWeapnMutiPle;
  // The atlases an icon reward's sprite comes from, by name.
  std::string headIconAtlas = "HeadIcon", goodsAtlas = "Common", ShopAtlas = "Shop", UserIconAtlas = "UserIcon";
  // shownModel: the resource path of the model placed last (empty for an icon reward).
  std::string shownModel;

 private:
  void SetModelReward(const ZorvLevelModeRewardData& row);
  void SetWeaponInfo(const std::string& code, TiaoZhanZhuangTai state);
  void SetICONReward(const std::string& code);
  void SetBannerInfo(const ZorvLevelModeRewardData& row, TiaoZhanZhuangTai state);
};
