// The blind-box reward list and its reward widget.
//
// ZorvBlindBoxShopBoxRewardPage: what each grade of box can hold, one section per grade
// (ZorvBlindBoxShopBoxRewardPrizeTittle: the grade's picture, title, weapons one under another
// `WeaponHight` apart, the other rewards four to a row 140 apart, rows 180 apart), sections 210
// apart plus the height of those above (`LastRewardHight`, back to 0 when the page closes).
// zorvBlindBoxShopBoxRewardItem: one reward, in the list (a check mark when owned) or on the
// exchange page (an exchange button, or the got state when owned or exchanged).
//
// Example:
//   rewardPage->InitPage();
//   item->IntiItem(*row, /*IsShowRewardPage=*/false);
//   item->ClickButton();   // exchanges it for points
#pragma once

#include <functional>
#include <string>

#include "core/services/BlindBoxService.h"
#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class Transform;
}  // namespace engine

class zorvBlindBoxShopBoxRewardItem : public engine::ComponentOf<zorvBlindBoxShopBoxRewardItem> {
 public:
  ZORV_COMPONENT(zorvBlindBoxShopBoxRewardItem);
  static void DescribeFields(engine::Fields<zorvBlindBoxShopBoxRewardItem>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr int kModelLayer = 30;

  // IconAtlasFor: which of the three atlases shows an icon reward's code ("goods", "shop", "icon").
  static std::string_view IconAtlasFor(std::string_view code);
  static std::string_view EquipmentTypeSprite(std::string_view partId);

  void IntiItem(BoxRewardData& reward, bool IsShowRewardPage);
  void SetDuiHuanSuccRefreshCallBack(std::function<void()> RefreshCallBack) { RefreshFunc = std::move(RefreshCallBack); }
  void ClickButton();
  void StarRewardTweenScale();
  void PlayWeaponAudio();
  void StopWeaponBgm();
  void RefreshButtons(bool IsShowRewardPage);

  engine::Ref<engine::GameObject> GobjIconParent, GobjWeaponModelParent, GobjEquipModelParent, GobjHairParent;
  engine::Ref<engine::Transform> GobjWeaponModelPiont;
  engine::Ref<engine::GameObject> BuyButton, GotButton, GobjGou, GobjEffectLab, GobjLaBa;
  engine::Ref<engine::Label> LabRewardCount, LabWeaponAtk, DuiHuanCost, LabWeaponMultiplier;
  std::string IconAtlas = "Icon", goodsAtlas = "Goods", ShopAtlas = "Shop";
  engine::Ref<engine::AtlasSprite> SprIcon, SprWeaponLevel, SprHair, SprEquipmentType1, SprEquipmentType2;
  engine::Ref<engine::GameObject> ObjrewardModel;
  BoxRewardData* CurReward = nullptr;
  std::function<void()> RefreshFunc;

 private:
  void PlaceModel(bool IsShowRewardPage);
  std::string weaponSound_;
};

class ZorvBlindBoxShopBoxRewardPrizeTittle : public engine::ComponentOf<ZorvBlindBoxShopBoxRewardPrizeTittle> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopBoxRewardPrizeTittle);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopBoxRewardPrizeTittle>& fields);
  static constexpr std::string_view kWeaponTemplate = "PrimitiveObjects/BigEvent/ManghePre/WeaponPrize";
  static constexpr std::string_view kRewardTemplate = "PrimitiveObjects/BigEvent/ManghePre/Prize";

  void InitTittle(const ZorvBlindBoxChestData& data);

  engine::Ref<engine::GameObject> SBox, ABox, BBox, CBox, BOXfather;
  engine::Ref<engine::Transform> RewardItemParent, WeaponItemParent;
  engine::Ref<engine::Label> LabTittle;
  int WeaponHight = -160;
};

class ZorvBlindBoxShopBoxRewardPage : public engine::ComponentOf<ZorvBlindBoxShopBoxRewardPage> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopBoxRewardPage);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopBoxRewardPage>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kSectionTemplate = "PrimitiveObjects/BigEvent/ManghePre/Prizetittle";

  // SectionHeight: what a grade of `weapons` weapons among `all` rewards adds to LastRewardHight.
  static float SectionHeight(int weapons, int all, int weaponHight);

  void InitPage();
  void SetClosePageCallBack(std::function<void()> CallBack) { ClosePageCallBack = std::move(CallBack); }
  void ClosePage();

  engine::Ref<engine::Transform> BoxListParent;
  engine::Ref<engine::GameObject> Scrollview;
  std::function<void()> ClosePageCallBack;
  engine::Rect normal{0, 0.078f, 1, 0.844f}, ipxnormal{0, 0.102f, 1, 0.828f}, samsunnormal{0, 0.069f, 1, 0.887f},
      iPadPronormal{0, 0.102f, 1, 0.798f}, SonYNoormal{0, 0.084f, 1, 0.868f}, HuaWeiNoormal{0, 0.066f, 1, 0.868f};
  float LastRewardHight = 0;
};
