// ZorvMutipleDetailPageControl: the page "UI/MUTIPLE" that breaks the heroine's basic score
// multiplier into its three sources (the character level, the weapon, the outfit sets), each as
// "+" and 100 × the multiplier to the nearest whole number, halves to even. The popup hub builds
// it once ("MutiPleDetail"), re-activates it on later requests and hands it the caller's close
// action, which hiding the page runs (it is kept, not cleared).
//
// Example:
//   hub->Open(pages::kMultiplierDetail, {[] {}});   // the page shows "+38" for a weapon part of 0.375
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Label;
class MessageTable;
}  // namespace engine

class ZorvMutipleDetailPageControl : public engine::ComponentOf<ZorvMutipleDetailPageControl, ViewBase> {
 public:
  ZORV_COMPONENT(ZorvMutipleDetailPageControl);
  static void DescribeFields(engine::Fields<ZorvMutipleDetailPageControl>& fields);
  static void Messages(engine::MessageTable& table);

  void Call4Init() override;
  void Call4Show() override;
  void Call4Hide() override;
  void SetCloseCallBack(std::function<void()> obj) { CloseWindowsCall = std::move(obj); }
  void RefreshMutipleDetail();
  // ClosePage: the close control; hides the view.
  void ClosePage() { DoHide(); }

  engine::Ref<engine::Label> labGirlLevelMutiple, labWeaponMutiple, labEquipmentMutiple;
  std::function<void()> CloseWindowsCall;
};
