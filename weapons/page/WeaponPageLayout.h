// WeaponPageLayout: the weapon page's layout values for one screen class. A class not named for a
// value keeps the default; the iPX class stands for iPX and Samsun together. The page copies the
// values of the first start and of every opening into the fields in force, so every opening ends
// in the same layout.
//
// Example:
//   WeaponPageLayout layout = WeaponPageLayout::ForClass(ResolutionType::SonyXperia1);
//   modelPoint->SetLocalPosition(layout.weaponModelPointPOS);   // Sony's own (-162.5, -480, -400)
#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Rect.h"

enum class ResolutionType;

struct WeaponPageLayout {
  // Applied at first start.
  engine::Rect normal{0.0f, 0.07f, 1.0f, 0.855f};
  engine::Vector3 StartWeapon3dTouchToPosition{-270.0f, 280.0f, -1300.0f};
  float startscal = 0.3f;
  // Applied at opening.
  engine::Vector3 openingStartWeapon3dTouchToPosition{-270.0f, 280.0f, -1300.0f};
  float maxscal = 1.0f;
  engine::Vector3 weaponModelPointPOS{-150.0f, -265.0f, -400.0f};
  float weaponModelPointSCAL = 1.0f;
  engine::Vector3 weaponButtonPOS{-128.0f, -400.0f, 0.0f};
  engine::Vector3 WeaponButtonMaxscalPos{0.0f, -341.0f, -1000.0f};
  engine::Vector3 Weapon3dTouchToPosition{0.0f, -230.0f, -1300.0f};
  engine::Vector3 WeaponInfoWindowToPosition{0.0f, -230.0f, -1300.0f};
  float MaxtargetPosY = 7697.0f;
  float MintargetPosY = 341.0f;

  // ForClass: the defaults with the rows of `screen` applied; `openingStartWeapon3dTouchToPosition`
  // is the first-start value unless the opening rows replace it.
  static WeaponPageLayout ForClass(ResolutionType screen);
};
