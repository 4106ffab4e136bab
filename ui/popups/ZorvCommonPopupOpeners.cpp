// The popup hub's openers of shared pages: those the result page and the experience panel use,
// and the free-coin and level-gift windows of the home screen.
#include "ui/popups/ZorvCommonPopup.h"

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "outfits/equipment/ZorvMutipleDetailPageControl.h"
#include "rewards/FreeCoinPopups.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "rewards/LevelGift.h"
#include "server/account/ZorvGuideChangeName.h"
#include "shop/ZorvSaleWindowsInHome.h"
#include "engine/widgets/AtlasSprite.h"
#include "ui/popups/WindowBase.h"
#include "ui/popups/ZorvtishiWindows.h"
#include "core/tables/ZorvGameDataService.h"
#include "ui/UiPages.h"

namespace {
ZorvAudioService* Audio() {
  return dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService());
}
constexpr std::string_view kMutiplePage = "UI/MUTIPLE";
constexpr std::string_view kSaleWindows = "UI/SaleWindowsInHome";
constexpr std::string_view kYinSiWindow = "UI/YinSiWindow";
constexpr std::string_view kGenderPage = "UI/ChangeGender";
void PlayWindowSounds(std::initializer_list<std::string_view> sounds) {
  if (ZorvAudioService* audio = Audio()) {
    for (std::string_view sound : sounds) audio->PlaytAudio(sound, 1.0f);
  }
}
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

// ---- windows of the hub's template ----

void ZorvCommonPopup::ShowNoAds(std::string_view textKey, const std::string& sprite) {
  PlayWindowSounds({"SFX_Window_Inform", "SFX_F_GetChest"});
  if (!NoAds) return;
  if (engine::Label* text = LabelOf(NoAds.Get(), 2)) {
    text->SetText(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(textKey));
  }
  if (engine::AtlasSprite* icon = SpriteOf(ChildOf(NoAds.Get(), 1), 0)) icon->SetSpriteName(sprite);
  NoAds->SetActive(true);
}

void ZorvCommonPopup::showNoadswindow() { ShowNoAds("ZorvCommonPopup_Noad_ForfreeCoins", "FreecoinNoad"); }
void ZorvCommonPopup::showNoadsRebirthwindow() { ShowNoAds("ZorvCommonPopup_Noad_ForRebirth", "rebirth_Noad"); }

void ZorvCommonPopup::CloseNoadswindow() {
  if (NoAds) NoAds->SetActive(false);
}

void ZorvCommonPopup::Showtishiwindow() {
  if (tishiwindows) {
    if (engine::GameObject* window = ChildOf(tishiwindows->gameObject(), 0)) window->SetActive(true);
  }
  PlayWindowSounds({"SFX_Window_Inform", "SFX_F_GetChest"});
}

void ZorvCommonPopup::ShowDouYinEventWindow() {
  // The group number is not published in this build: the line names the group without one.
  if (qqQun) qqQun->SetText("官方QQ群：");
  PlayWindowSounds({"SFX_Window_Inform"});
  if (DouYinEventWindow) DouYinEventWindow->SetActive(true);
}

void ZorvCommonPopup::CloseDouYinEventWindow() {
  if (DouYinEventWindow) DouYinEventWindow->SetActive(false);
}

// ---- pages held after their first opening ----

WindowBase* ZorvCommonPopup::InfoWindow(engine::Ref<WindowBase>& window) {
  if (!window) {
    engine::GameObject* page = UiPages::Load(UiPages::kCommonWindow, transform(), {0.0f, 0.0f, -3000.0f});
    if (page == nullptr) return nullptr;
    page->SetActive(false);
    window = page->GetComponent<WindowBase>();
  }
  return window.Get();
}

void ZorvCommonPopup::ShowSaleItemInfoWindow(const std::string& icon, const std::string& name, const std::string& info) {
  WindowBase* window = InfoWindow(SaleItemInfoWindow);
  if (window == nullptr) return;
  window->SetInfoSpr(icon);
  window->Setinfo(info);
  window->SetTitle(name);
  window->gameObject()->SetActive(true);
}

void ZorvCommonPopup::ShowSaleSpecialeRwInfoWindow(const std::string& icon, const std::string& name, const std::string& info,
                                                   std::shared_ptr<const engine::Atlas> atlas) {
  WindowBase* window = InfoWindow(SaleSpecialeRwInfoWindow);
  if (window == nullptr) return;
  if (atlas) window->SetSprInfoAtlas(std::move(atlas));
  window->SetInfoSpr(icon);
  window->SetTitle(name);
  window->Setinfo(info);
  window->gameObject()->SetActive(true);
}

void ZorvCommonPopup::ShowSaleWindows() {
  if (!SaleWindowsInHome) {
    engine::GameObject* page = UiPages::Load(kSaleWindows, transform());
    if (page == nullptr) return;
    SaleWindowsInHome = page->GetComponent<ZorvSaleWindowsInHome>();
  }
  if (SaleWindowsInHome) SaleWindowsInHome->ShowZorvSaleWindowsInHome();
}

void ZorvCommonPopup::ShowGobjYinSiWindow() {
  if (!GobjYinSiWindow) {
    engine::Transform* parent = UIPopParent ? UIPopParent->transform() : transform();
    engine::GameObject* page = UiPages::Load(kYinSiWindow, parent, {0.0f, 0.0f, -1000.0f});
    if (page == nullptr) return;
    GobjYinSiWindow = page;
  }
  if (auto* window = GobjYinSiWindow->GetComponent<CommonPopupWindow>()) window->ShowPopWindow();
}

void ZorvCommonPopup::ShowGiveName(bool /*signInFollows*/) { (void)ZorvGuideChangeName::Open(false); }

void ZorvCommonPopup::ShowNewGiveName(bool /*signInFollows*/) { (void)ZorvGuideChangeName::Open(true); }

void ZorvCommonPopup::ShowChangeGender() {
  if (!GenderObj) {
    engine::GameObject* page = UiPages::Load(kGenderPage, transform(), {0.0f, 0.0f, -2000.0f});
    if (page == nullptr) return;
    page->SetName("ChangeGender");
    GenderObj = page;
  }
  GenderObj->SetActive(true);
  if (auto* gender = GenderObj->GetComponent<SettingZorvGenderPage>()) gender->Inite(true, false);
}
