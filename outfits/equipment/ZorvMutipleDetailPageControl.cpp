/*
 * Fills three labels with the parts of the score multiplier read from the statistics service. Init
 * and show both refresh the labels, and hide runs the caller's close action before the base
 * class's hide and the deactivation of the page object.
 */
#include "outfits/equipment/ZorvMutipleDetailPageControl.h"

#include <string>

#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "outfits/equipment/EquipmentPageKit.h"

namespace {

// A label the template lacks is skipped; a part of 0.2 is written as "+20".
void Write(engine::Label* label, float multiple) {
  if (label != nullptr) label->SetText("+" + std::to_string(equipment_kit::Percent(multiple)));
}

}  // namespace

void ZorvMutipleDetailPageControl::DescribeFields(engine::Fields<ZorvMutipleDetailPageControl>& fields) {
  fields.Inherit<ImplViewBase>()
      .Add("labGirlLevelMutiple", &ZorvMutipleDetailPageControl::labGirlLevelMutiple)
      .Add("labWeaponMutiple", &ZorvMutipleDetailPageControl::labWeaponMutiple)
      .Add("labEquipmentMutiple", &ZorvMutipleDetailPageControl::labEquipmentMutiple);
}

void ZorvMutipleDetailPageControl::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvMutipleDetailPageControl, ClosePage));
}

void ZorvMutipleDetailPageControl::Call4Init() {
  ViewBase::Call4Init();
  RefreshMutipleDetail();
}

void ZorvMutipleDetailPageControl::Call4Show() {
  ViewBase::Call4Show();
  equipment_kit::PlayRestarting("SFX_Window_Inform");
  // The page object is reused between openings, so values written at init may be out of date by
  // now.
  RefreshMutipleDetail();
}

void ZorvMutipleDetailPageControl::Call4Hide() {
  if (CloseWindowsCall) {
    // Runs a copy, so the action may call SetCloseCallBack without replacing the function being
    // executed.
    std::function<void()> closed = CloseWindowsCall;
    closed();
  }
  ViewBase::Call4Hide();
  gameObject()->SetActive(false);
}

void ZorvMutipleDetailPageControl::RefreshMutipleDetail() {
  GameStatisticsService* stats = equipment_kit::Stats();
  Write(labGirlLevelMutiple.Get(), stats->GetCharacterBasicScoreMultiplier());
  Write(labWeaponMutiple.Get(), stats->GetWeaponBasicScoreMultiplier());
  Write(labEquipmentMutiple.Get(), stats->GetEquipmentBasicScoreMultiplier());
}
