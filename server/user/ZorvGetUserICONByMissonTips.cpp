/*
 * Finds or builds the scene's one window, then leaves the caller to fill it in through separate
 * setters before ShowWindows makes it visible. The setters remember nothing and skip a widget that
 * is not bound. Closing runs the caller's callback and hides the inner panel, so the built object
 * stays for the next opening.
 */
#include "server/user/ZorvGetUserICONByMissonTips.h"

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

void ZorvGetUserICONByMissonTips::DescribeFields(engine::Fields<ZorvGetUserICONByMissonTips>& fields) {
  fields.Inherit<WindowBase>()
      .Add("SliMissonJindu", &ZorvGetUserICONByMissonTips::SliMissonJindu)
      .Add("LabMissonJinduText", &ZorvGetUserICONByMissonTips::LabMissonJinduText)
      .Add("SprMissoinICON", &ZorvGetUserICONByMissonTips::SprMissoinICON)
      .Add("GobjGetICONbyMissonWindows", &ZorvGetUserICONByMissonTips::GobjGetICONbyMissonWindows);
}

void ZorvGetUserICONByMissonTips::Messages(engine::MessageTable& table) {
  WindowBase::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvGetUserICONByMissonTips, CloseWindows));
}

ZorvGetUserICONByMissonTips* ZorvGetUserICONByMissonTips::Window() {
  // Kept across calls. Whenever it tests empty the window is built again, so a load that failed is
  // retried on the next call.
  static engine::Ref<ZorvGetUserICONByMissonTips> window;
  if (window) return window.Get();
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  engine::GameObject* built = UiPages::Load(kTemplate, hub != nullptr ? hub->transform() : nullptr, {0.0f, 0.0f, -2100.0f});
  if (built == nullptr) return nullptr;
  window = engine::Ref<ZorvGetUserICONByMissonTips>(built->GetComponent<ZorvGetUserICONByMissonTips>());
  return window.Get();
}

void ZorvGetUserICONByMissonTips::SetInfoSprAtlasAndName(const std::string& SprName) {
  if (!SprInfo) return;
  // The empty test must come first, as front() needs at least one character. With the default
  // atlases "a12" is taken from HeadIcons, while "h3" and an empty name go to Common.
  const bool iconSprite = !SprName.empty() && (SprName.front() == 'a' || SprName.front() == 'A');
  const std::string& atlas = iconSprite ? IconUIAtlas : HairUIAtlas;
  UiPages::EnsureAtlas(atlas);
  SprInfo->SetAtlasName(atlas);
  SprInfo->SetSpriteName(SprName);
}

void ZorvGetUserICONByMissonTips::SetMissoinTypeICON(const std::string& SprName) {
  if (SprMissoinICON) SprMissoinICON->SetSpriteName(SprName);
}

void ZorvGetUserICONByMissonTips::SetJinduText(int count, const std::string& targetcount) {
  if (LabMissonJinduText) LabMissonJinduText->SetText(std::to_string(count) + " / " + targetcount);
}

void ZorvGetUserICONByMissonTips::SetJinduSlider(int count, float targetcount) {
  // A zero target gives 0 instead of a division by zero. 3 of 4 gives 0.75; nothing is clamped
  // here, so 5 of 4 passes on 1.25.
  SetSliderValue(SliMissonJindu.Get(), targetcount != 0.0f ? static_cast<float>(count) / targetcount : 0.0f);
}

void ZorvGetUserICONByMissonTips::SetSliderValue(engine::ProgressBar* slider, float value) {
  if (slider != nullptr) slider->SetValue(value);
}

void ZorvGetUserICONByMissonTips::SetBuyButtonBgColor(bool CanGet) {
  SetButtonBgColor(CanGet ? engine::Color::FromColor32({255, 0, 0, 255}) : engine::Color::FromColor32({86, 86, 86, 255}));
}

void ZorvGetUserICONByMissonTips::ShowWindows() {
  // The cast gives null for another kind of audio service and for none at all, and the window then
  // opens without its sound.
  if (auto* audio = dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService())) {
    audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  }
  gameObject()->SetActive(true);
  if (GobjGetICONbyMissonWindows) GobjGetICONbyMissonWindows->SetActive(true);
}

void ZorvGetUserICONByMissonTips::CloseWindows() {
  // Runs while the panel is still up and stays stored, so every later close runs it again until
  // SetCloseWindowsCallBack replaces it.
  if (CloseWindowsCallBack) CloseWindowsCallBack();
  if (GobjGetICONbyMissonWindows) GobjGetICONbyMissonWindows->SetActive(false);
}
