/*
 * Builds the layout of one screen class by starting from the struct's defaults and overwriting
 * fields in passes: the clip rectangle, the first-start values, then the opening values. Later
 * passes replace what earlier ones set, so their order matters. The result is a plain value that
 * depends on the argument alone.
 */
#include "core/services/Gateway.h"
#include "weapons/page/WeaponPageLayout.h"


WeaponPageLayout WeaponPageLayout::ForClass(ResolutionType screen) {
  using R = ResolutionType;
  WeaponPageLayout l;
  // Samsun shares the iPX opening rows but has its own clip rectangle, which is why the switch
  // tests the class itself and not this flag.
  const bool ipx = screen == R::iPX || screen == R::Samsun;
  const bool sony = screen == R::SonyXperia1;
  // Clip rectangle: each class its own.
  switch (screen) {
    case R::iPX: l.normal = {0.0f, 0.094f, 1.0f, 0.813f}; break;
    case R::Samsun: l.normal = {0.0f, 0.068f, 1.0f, 0.863f}; break;
    case R::iPadPro: l.normal = {0.0f, 0.102f, 1.0f, 0.798f}; break;
    case R::SonyXperia1: l.normal = {0.0f, 0.061f, 1.0f, 0.883f}; break;
    case R::HuaWei: l.normal = {0.0f, 0.066f, 1.0f, 0.868f}; break;
    case R::SBSamsun: l.normal = {0.0f, 0.081f, 1.0f, 0.839f}; break;
    default: break;
  }
  // Pressure-preview start values at first start.
  if (screen == R::iPad || screen == R::iPadPro) {
    l.StartWeapon3dTouchToPosition = {-301.0f, -262.0f, -1300.0f};
    l.startscal = 0.9f;
  } else if (screen == R::Gpad) {
    l.StartWeapon3dTouchToPosition = {-270.0f, 166.0f, -1300.0f};
    l.startscal = 0.5f;
  } else if (screen == R::Other1 || screen == R::Other2) {
    l.StartWeapon3dTouchToPosition = {-266.0f, 240.0f, -1300.0f};
    l.startscal = 0.4f;
  }
  // Must come after the first-start branches and before the opening rows. An iPad thus opens at
  // its own (-301, -262, -1300), while iPX starts at the default y of 280 and opens at 295.
  l.openingStartWeapon3dTouchToPosition = l.StartWeapon3dTouchToPosition;
  // The rows applied at opening. Sony takes the iPX rows for what it has none of its own.
  if (ipx || sony) {
    l.openingStartWeapon3dTouchToPosition = {-270.0f, 295.0f, -1300.0f};
    l.maxscal = 1.2f;
    l.weaponModelPointSCAL = 1.15f;
    l.WeaponInfoWindowToPosition = {0.0f, -354.0f, -1300.0f};
    l.MaxtargetPosY = 7535.0f;
    l.MintargetPosY = 341.0f;
  }
  // HuaWei and SBSamsun did not enter the shared block above, so they keep maxscal 1 and
  // MaxtargetPosY 7697.
  if (ipx) {
    l.weaponModelPointPOS = {-162.5f, -400.0f, -400.0f};
    l.weaponButtonPOS = {-128.0f, -557.0f, 0.0f};
    l.WeaponButtonMaxscalPos = {0.0f, -452.0f, -1000.0f};
    l.Weapon3dTouchToPosition = {0.0f, -354.0f, -1300.0f};
  } else if (sony) {
    // Sony's info window stays at the shared y of -354, while its touch position goes to -452.
    l.weaponModelPointPOS = {-162.5f, -480.0f, -400.0f};
    l.weaponButtonPOS = {-128.0f, -750.0f, 0.0f};
    l.WeaponButtonMaxscalPos = {0.0f, -600.0f, -1000.0f};
    l.Weapon3dTouchToPosition = {0.0f, -452.0f, -1300.0f};
  } else if (screen == R::HuaWei) {
    l.weaponModelPointPOS = {-162.5f, -336.0f, -400.0f};
    l.weaponModelPointSCAL = 1.05f;
    l.weaponButtonPOS = {-128.0f, -542.0f, 0.0f};
    l.WeaponButtonMaxscalPos = {0.0f, -412.0f, -1000.0f};
    l.WeaponInfoWindowToPosition = {0.0f, -301.0f, -1300.0f};
  } else if (screen == R::SBSamsun) {
    l.weaponModelPointPOS = {-162.5f, -435.0f, -400.0f};
    l.weaponButtonPOS = {-128.0f, -740.0f, 0.0f};
    l.WeaponButtonMaxscalPos = {0.0f, -681.0f, -1000.0f};
    l.Weapon3dTouchToPosition = {0.0f, -400.0f, -1300.0f};
    l.WeaponInfoWindowToPosition = {0.0f, -400.0f, -1300.0f};
  }
  return l;
}
