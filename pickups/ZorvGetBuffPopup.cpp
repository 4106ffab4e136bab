/*
 * Shows one random buff at a time in a gain or a loss panel and hides it again after a delay.
 * Callers go through the static Show, which forwards to the instance that Start registered. That
 * instance fills the matching panel, switches the other one off and restarts the single
 * "HideLater" routine, so the delay counts from the latest buff.
 */
#include "pickups/ZorvGetBuffPopup.h"

#include "core/ZorvAudioService.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"

void ZorvGetBuffPopup::Show(SuijiBuffTool tool) {
  // Before a popup has started the reference is empty and the buff is dropped, not kept for later.
  if (ZorvGetBuffPopupInstance) ZorvGetBuffPopupInstance->ShowGetSuiJiToolGetUi(tool);
}

std::string_view ZorvGetBuffPopup::GetBuffShowUiSpriteName(SuijiBuff kind) {
  switch (kind) {
    case SuijiBuff::ATK: return "Player_Icon_ARMS_Big";
    case SuijiBuff::Blood: return "Player_Icon_Health_Big";
    case SuijiBuff::YRCoin: return "YurenBi";
    case SuijiBuff::Coin: return "Player_Icon_Coins_Big";
    case SuijiBuff::Energy: return "energy";
    case SuijiBuff::FenshuJiaCheng: return "Player_Icon_Jiacheng_big";
    case SuijiBuff::Score: return "Player_Icon_Jiangbei_Big";
  }
  // Reached only by a value outside the kinds listed above, which then gets the coin icon.
  return "Player_Icon_Coins_Big";
}

void ZorvGetBuffPopup::Start() {
  // A later popup's Start replaces the reference, so the newest one receives the buffs.
  ZorvGetBuffPopupInstance = engine::Ref<ZorvGetBuffPopup>(this);
  HidePanels();
}

void ZorvGetBuffPopup::HidePanels() {
  if (GobjUpinfo) GobjUpinfo->SetActive(false);
  if (GobjDowninfo) GobjDowninfo->SetActive(false);
}

void ZorvGetBuffPopup::ShowGetSuiJiToolGetUi(SuijiBuffTool tool) {
  // The number carries its own minus when negative, so only a gain needs a sign added: a gain of
  // 30 on FenshuJiaCheng reads "+30%", a count of -5 reads "-5".
  std::string text = std::to_string(tool.AddCount);
  if (tool.BuffType == SuijiBuff::FenshuJiaCheng) text += "%";
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_GetBag", 1.0f);
  const bool gain = tool.IsGain();
  const std::string icon(GetBuffShowUiSpriteName(tool.BuffType));
  if (gain) {
    if (SprUpBuffSprName) SprUpBuffSprName->SetSpriteName(icon);
    if (LabUpBuffAddCount) LabUpBuffAddCount->SetText("+" + text);
  } else {
    if (SprDownBuffSprName) SprDownBuffSprName->SetSpriteName(icon);
    if (LabDownBuffAddCount) LabDownBuffAddCount->SetText(text);
  }
  // Both panels are set on each call, so a loss right after a gain swaps the panels instead of
  // showing the two together.
  if (GobjUpinfo) GobjUpinfo->SetActive(gain);
  if (GobjDowninfo) GobjDowninfo->SetActive(!gain);
  // A buff within the wait replaces the text and starts the 2 s afresh.
  StopRoutine("HideLater");
  StartRoutine("HideLater", HideLater());
}

engine::Routine ZorvGetBuffPopup::HideLater() {
  co_await engine::WaitForSeconds(kHideAfter);
  HidePanels();
}

void ZorvGetBuffPopup::DescribeFields(engine::Fields<ZorvGetBuffPopup>& fields) {
  fields.Add("SprUpBuffSprName", &ZorvGetBuffPopup::SprUpBuffSprName)
      .Add("SprDownBuffSprName", &ZorvGetBuffPopup::SprDownBuffSprName)
      .Add("LabUpBuffAddCount", &ZorvGetBuffPopup::LabUpBuffAddCount)
      .Add("LabDownBuffAddCount", &ZorvGetBuffPopup::LabDownBuffAddCount)
      .Add("GobjUpinfo", &ZorvGetBuffPopup::GobjUpinfo)
      .Add("GobjDowninfo", &ZorvGetBuffPopup::GobjDowninfo);
}
