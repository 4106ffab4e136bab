// WeaponSelfController: one cell of the weapon list: the weapon's small model, its attack and
// limit, the quality frame and background, the badges (new, max, equipped, chosen, free, buy,
// upgrade, trial countdown), buff and effect icons and, for a weapon not owned, the icon of where
// it is found. The list fills it with `InitSingleWeapon`; a click reports the weapon back.
//
// The cell renames its node to the id of the weapon it shows; the list reads that name back.
//
// Example:
//   cell->InitSingleWeapon(weapon, weapon->locUniqueId == current, false, onTrialEnd, onClick, true);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class DaoJishiTool;
struct Weapon;
struct WeaponGetWay;

class WeaponSelfController : public engine::ComponentOf<WeaponSelfController> {
 public:
  ZORV_COMPONENT(WeaponSelfController);
  using TryTimeUp = std::function<void(int)>;
  using ClickCallback = std::function<void(int, bool)>;

  engine::Ref<engine::GameObject> GobjTry, GobjChooseBox, GobjFree, GobjBuffTips, GobjBuffBtn, GobjEffect, GobjShiming,
      GobjAtk_XieGang, GobjAtk_WuXian, boostUped, boostUpTip, GobjMax, GobjNew, GobjEquiped, GobjBuy, GobjUpgrade,
      TransModelParent, SprType, SprWeaponQuality, SprWeaponBg;
  engine::Ref<DaoJishiTool> Try_Daojishi;
  engine::Ref<engine::Label> WeaponCurAtk, WeaponMaxAtk;

  const Weapon* CurWeapon = nullptr;
  engine::Ref<engine::GameObject> weaponPart1;
  TryTimeUp tryTimeUp;
  ClickCallback ClickWeaponCallBack;

  void Awake() override;
  void FindProprety();
  std::string localID() const;
  int locUniqueId() const;
  bool accountisRealName() const;
  bool NeedShowDaojishi() const;
  const WeaponGetWay* way() const;

  void InitSingleWeapon(const Weapon* dbWeapon, bool IsChoose, bool isNeedShowWeaponGuide, TryTimeUp onTryTimeUp,
                        ClickCallback onClick, bool NeedChangeModel);
  void SetGobjName(const std::string& name);
  void SetWeaponModel(const Weapon& weapon);
  void SetSignWeaponPaneATKShow(const Weapon& weapon);
  void setWeaponQuality(const Weapon& weapon);
  void setWeaponBGByQuality(const Weapon& weapon);
  void CheckNeedShowBuyOrUpgrade(const Weapon& weapon, bool isNeedShowWeaponGuide);
  void SetDateDime();
  void SetTypeSprName(bool NeedShow, std::string_view spriteName);
  void RefreshWeaponFreeTips(bool on);
  void RefreshWeaponBuffTips(bool on);
  void RefreshWeaponShimingIcon(bool on);
  void RefreshWeaponEffectIcon(bool on);
  void RefreshWeaponBuffIcon(bool NeedShowBuff, bool NeedShowEffect);
  static std::optional<std::string_view> GetTypeSprNameFromWeaponGetWay(const WeaponGetWay& way);
  static std::string_view BackgroundSprite(const Weapon& weapon);
  void ClickWeapon();
  void TryTimeUpCallBack();
  void RecycleObj();
  void CloseNewFree();

 private:
  bool bound_ = false;
};
