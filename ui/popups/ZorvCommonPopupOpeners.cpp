// The popup hub's openers of shared pages that the result page and the experience panel use.
#include "ui/popups/ZorvCommonPopup.h"

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "outfits/equipment/ZorvMutipleDetailPageControl.h"
#include "ui/UiPages.h"

namespace {
ZorvAudioService* Audio() {
  return dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService());
}
constexpr std::string_view kMutiplePage = "UI/MUTIPLE";
}  // namespace

void ZorvCommonPopup::ShowScoreMultiplierPanel(float gained, std::function<void()> confirm, int where) {
  if (ZorvAudioService* audio = Audio()) {
    audio->PlaytAudio("SFX_Multiplier_Increase", 1.0f);
    audio->PlaytAudio("SFX_Weapon_MAX", 1.0f);
  }
  // The panel shows the gain and waits for the confirm; a hub template without it takes the
  // gain as confirmed.
  if (auto* panel = scoreMultiplierPanel ? scoreMultiplierPanel->GetComponent<ScoreMultiplierPanel>() : nullptr) {
    panel->ShowPopup(gained, std::move(confirm), where);
  } else if (confirm) {
    confirm();
  }
  StopRoutine("DelayPLay");
  StartRoutine("DelayPLay", DelayPLay());
}

engine::Routine ZorvCommonPopup::DelayPLay() {
  co_await engine::WaitForSeconds(0.4);
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudio("VO_Weapon_Boosts", 1.0f);
  co_await engine::WaitForSeconds(0.1);
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudio("SFX_Girl_Levelup", 1.0f);
}

void ZorvCommonPopup::ShowTotalMutiPleDetailPage(std::function<void()> closed) {
  mutipleDetailClosed_ = std::move(closed);
  if (!GobjMutipleDetail) {
    engine::Transform* parent = transform()->parent() != nullptr ? transform()->parent() : transform();
    engine::GameObject* page = UiPages::Load(kMutiplePage, parent, {0.0f, 0.0f, -4500.0f});
    if (page == nullptr) return;
    page->SetName("MutiPleDetail");
    GobjMutipleDetail = page;
  }
  GobjMutipleDetail->SetActive(true);
  if (auto* detail = GobjMutipleDetail->GetComponent<ZorvMutipleDetailPageControl>()) detail->SetCloseCallBack(mutipleDetailClosed_);
}

void ZorvCommonPopup::CloseTotalMutiPleDetailPage() {
  if (!GobjMutipleDetail) return;
  // The page's own hide runs the close action when it has its component.
  const bool pageRunsIt = GobjMutipleDetail->GetComponent<ZorvMutipleDetailPageControl>() != nullptr;
  GobjMutipleDetail->SetActive(false);
  if (!pageRunsIt && mutipleDetailClosed_) mutipleDetailClosed_();
}

void ZorvCommonPopup::ShowADCoinsTips(int coins) {
  if (AD_coins_tips) {
    if (engine::Label* count = LabelOf(AD_coins_tips.Get(), 0)) count->SetText(std::to_string(coins));
  }
  // The coins are the player's whether or not the tip can be shown.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->AddCoinCount(coins);
  if (AD_coins_tips) AD_coins_tips->SetActive(true);
}

void ZorvCommonPopup::CloseADCoinsTips() {
  if (!AD_coins_tips) return;
  AD_coins_tips->SetActive(false);
  if (ZorvAudioService* audio = Audio()) audio->SetVolumeByName("BGM_UIZorv(BPM120)", 0.4f);
}
