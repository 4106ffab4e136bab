// The popup hub's openers of shared pages: those the result page and the experience panel use,
// and the free-coin and level-gift windows of the home screen.
#include "ui/popups/ZorvCommonPopup.h"

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "rewards/FreeCoinPopups.h"
#include "rewards/LevelGift.h"
#include "ui/UiPages.h"

namespace {
ZorvAudioService* Audio() {
  return dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService());
}
constexpr std::string_view kMutiplePage = "UI/MUTIPLE";
}  // namespace

void ZorvCommonPopup::ShowScoreMultiplierPanel(float /*gained*/, std::function<void()> confirm, int /*where*/) {
  if (ZorvAudioService* audio = Audio()) {
    audio->PlaytAudio("SFX_Multiplier_Increase", 1.0f);
    audio->PlaytAudio("SFX_Weapon_MAX", 1.0f);
  }
  // The panel itself is the outfit pages' (it shows the gain and waits for the confirm); the
  // hub holds no such panel yet, so the gain is taken as confirmed.
  if (confirm) confirm();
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
}

void ZorvCommonPopup::CloseTotalMutiPleDetailPage() {
  if (!GobjMutipleDetail) return;
  GobjMutipleDetail->SetActive(false);
  if (mutipleDetailClosed_) mutipleDetailClosed_();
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

void ZorvCommonPopup::ShowLastFCPop() {
  if (GetLastFCPop) GetLastFCPop->ShowGetLastFCoinPop();
}

void ZorvCommonPopup::ShowWeaponFreeCoinWindows(int travel) {
  if (!CurWeaponFreeCoin) return;
  CurWeaponFreeCoin->SetNeedGetFreeCoin(travel);
  CurWeaponFreeCoin->ShowWeaponFreeCoinWindows();
}

void ZorvCommonPopup::ShowLevelGiftWindow(std::function<void()> rewardTaken) {
  if (m_zorvLevelGiftWindow) m_zorvLevelGiftWindow->ShowLvGiftWindow(std::move(rewardTaken));
}
