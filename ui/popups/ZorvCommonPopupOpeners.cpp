// The popup hub's windows of its own template, the notices it builds from templates of no page,
// and the bookkeeping the folders' openers use (held pages, the answer as closed).
#include "ui/popups/ZorvCommonPopup.h"

#include <set>

#include "core/ServiceFactory.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/Purse.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/UiPages.h"
#include "ui/popups/GetCoinPanel.h"
#include "ui/popups/WindowBase.h"
#include "ui/popups/ZorvEventLimitTipsWindow.h"
#include "ui/popups/ZorvtishiWindows.h"

namespace {
// Null when the registered audio service is absent or of another type, so callers check the result
// before playing anything.
ZorvAudioService* Audio() {
  return dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService());
}
constexpr std::string_view kYinSiWindow = "UI/YinSiWindow";
constexpr std::string_view kNotificationPopups = "UI/PushNotifiPopups";
constexpr std::string_view kGradePopups = "UI/GradePopups";
// The held notification popup, one of the two kinds at a time.
constexpr std::string_view kNotificationHeld = "NotificationPopups";
}  // namespace

void ZorvCommonPopup::PlayWindowSounds(std::initializer_list<std::string_view> sounds) {
  if (ZorvAudioService* audio = Audio()) {
    for (std::string_view sound : sounds) audio->PlaytAudio(sound, 1.0f);
  }
}

// Each call grants the coins again, so call it once per reward; it is not a way to bring the tip
// back up.
void ZorvCommonPopup::ShowADCoinsTips(int coins) {
  // The label set in the template is preferred; without it the count goes to the tip's first
  // child.
  engine::Label* count = LabCoinCount ? LabCoinCount.Get() : (AD_coins_tips ? LabelOf(AD_coins_tips.Get(), 0) : nullptr);
  if (count != nullptr) count->SetText(std::to_string(coins));
  // The coins are the player's whether or not the tip can be shown.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetPurse()->Grant(Currency::Coins, coins);
  if (AD_coins_tips) AD_coins_tips->SetActive(true);
}

void ZorvCommonPopup::CloseADCoinsTips() {
  // Without a tip the music volume is left alone too, since the return comes before it.
  if (!AD_coins_tips) return;
  AD_coins_tips->SetActive(false);
  if (ZorvAudioService* audio = Audio()) audio->SetVolumeByName("BGM_UIZorv(BPM120)", 0.4f);
}

// ---- windows of the hub's template ----

void ZorvCommonPopup::ShowNoAds(std::string_view textKey, const std::string& sprite) {
  // The sounds play even when the template has no such window. Both offers share one window, so
  // the text (child 2) and the icon (child 0 of child 1) are written at every showing.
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
    // Switches the first child of the component's object, not that object itself, which must
    // already be active for the window to be seen.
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
  // The parameter refers to the hub's own field, so a window loaded here is kept for later calls,
  // and one already set in the template is used as it is.
  if (!window) {
    engine::GameObject* page = UiPages::Load(UiPages::kCommonWindow, transform(), {0.0f, 0.0f, -3000.0f});
    if (page == nullptr) return nullptr;
    // Kept hidden until the caller has filled it; the two callers switch it on as their last step.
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
  // The atlas is set ahead of the icon, so the name is applied with its own atlas in place.
  // Without one, the window keeps the atlas it had. The sale item has a separate window, which
  // such a change does not touch.
  if (atlas) window->SetSprInfoAtlas(std::move(atlas));
  window->SetInfoSpr(icon);
  window->SetTitle(name);
  window->Setinfo(info);
  window->gameObject()->SetActive(true);
}

void ZorvCommonPopup::ShowGobjYinSiWindow() {
  // The key also serves as the opener's name in the log, should the template be absent.
  engine::GameObject* page = HeldPage("ShowGobjYinSiWindow", kYinSiWindow, PopParent(), {0.0f, 0.0f, -1000.0f});
  if (auto* window = page != nullptr ? page->GetComponent<CommonPopupWindow>() : nullptr) window->ShowPopWindow();
}

// ---- the pages' bookkeeping ----

void ZorvCommonPopup::AnswerAsClosed(std::string_view opener, const std::function<void()>& closed) {
  // Kept for the whole run of the program and shared by all hubs, so an opener asked for many
  // times is logged once. The transparent comparison allows a lookup without building a string.
  static std::set<std::string, std::less<>> told;
  if (told.find(opener) == told.end()) {
    told.emplace(opener);
    engine::Log::Warning("ZorvCommonPopup: " + std::string(opener) + " opens a page this build does not have; it answers as closed");
  }
  // Runs on every call, logged or not, and before this method returns, so the caller must have its
  // state ready beforehand.
  if (closed) closed();
}

engine::GameObject* ZorvCommonPopup::LoadPage(std::string_view opener, std::string_view path, engine::Transform* parent,
                                              engine::Vector3 at, const std::function<void()>& closed) {
  // The closing callback is used only on this path. When the page does load, it is not passed on,
  // so the opener must connect the page's own closing to it.
  if (!engine::Resources::Exists(path, engine::AssetKind::Template)) {
    AnswerAsClosed(opener, closed);
    return nullptr;
  }
  return UiPages::Load(path, parent, at);
}

engine::Ref<engine::GameObject>& ZorvCommonPopup::Held(std::string_view key) {
  auto found = held_.find(key);
  // The first request for a key creates an empty entry. Map entries do not move when others are
  // added, so callers may keep the returned reference while a page loads.
  if (found == held_.end()) found = held_.emplace(std::string(key), engine::Ref<engine::GameObject>()).first;
  return found->second;
}

engine::GameObject* ZorvCommonPopup::HeldPage(std::string_view key, std::string_view path, engine::Transform* parent,
                                              engine::Vector3 at, const std::function<void()>& closed) {
  engine::Ref<engine::GameObject>& held = Held(key);
  // Path, parent, position and callback count only when the page has to be built; a held page is
  // shown again where it is. After a failed load the entry stays empty, and the next call tries
  // again.
  if (!held) {
    engine::GameObject* page = LoadPage(key, path, parent, at, closed);
    if (page == nullptr) return nullptr;
    held = page;
  }
  held->SetActive(true);
  return held.Get();
}

engine::Transform* ZorvCommonPopup::PopParent() { return UIPopParent ? UIPopParent->transform() : transform(); }

// ---- panels and windows of pages that exist ----

void ZorvCommonPopup::ShowGetCurrencyPopUp(std::string_view currencyType, int count, std::function<void()> callback) {
  if (auto* panel = getCoinPanel ? getCoinPanel->GetComponent<GetCoinPanel>() : nullptr) {
    panel->ShowGetCoin(currencyType, count, std::move(callback));
  } else {
    // Reached when either the panel or its component is missing. The callback then runs at once,
    // so the caller goes on as if the player had confirmed.
    AnswerAsClosed("ShowGetCurrencyPopUp", callback);
  }
}

void ZorvCommonPopup::ShowNotificationPage(std::string_view opener, std::string_view path, engine::Vector3 at) {
  // One page is held at a time; asking for the other kind replaces it.
  engine::Ref<engine::GameObject>& held = Held(kNotificationHeld);
  // HideNotificationPop clears the same map entry that this reference names, so the check below
  // finds it empty and loads the new page. Asking for the rating popup while the push popup is
  // held therefore destroys one and builds the other; asking for the same kind again just shows
  // the held page.
  if (held && notificationPopupsPath != path) HideNotificationPop();
  if (!held) {
    engine::GameObject* page = LoadPage(opener, path, transform(), at);
    if (page == nullptr) return;
    held = page;
  }
  held->SetActive(true);
  // Only a view is stored, so the path must outlive the hub's use of it; both callers pass
  // constants.
  notificationPopupsPath = path;
}

void ZorvCommonPopup::ShowNotificationPop() { ShowNotificationPage("ShowNotificationPop", kNotificationPopups, {0.0f, 0.0f, -1200.0f}); }
void ZorvCommonPopup::ShowGradePop() { ShowNotificationPage("ShowGradePop", kGradePopups, {0.0f, 0.0f, -800.0f}); }

// Does nothing harmful when no page is held. Clearing the entry and the path makes the next
// request build a fresh page.
void ZorvCommonPopup::HideNotificationPop() {
  engine::Ref<engine::GameObject>& held = Held(kNotificationHeld);
  if (held) engine::Object::Destroy(held.Get());
  held = nullptr;
  notificationPopupsPath = {};
}

void ZorvCommonPopup::ShowFBPop() {
  engine::GameObject* held = Held(kNotificationHeld).Get();
  if (held == nullptr) return;
  engine::Transform* page = held->transform();
  // With four children, child 0 goes on and 1 to 3 go off. Showing the same held page again does
  // not undo this; a page built anew starts from its template.
  for (int i = 0; i < page->childCount(); ++i) page->GetChild(i)->gameObject()->SetActive(i == 0);
}

// ---- the event windows of the hub's template ----

ZorvEventLimitTipsWindow* ZorvCommonPopup::SetEventListPageLimitTips(const ZorvEventInfo& event, std::function<void(int)> action,
                                                                     std::function<void()> back) {
  // Only fills the window and returns it; making it visible is up to the caller, as
  // showtEventLimitTips does.
  ZorvEventLimitTipsWindow* window = EventTipsWindows ? EventTipsWindows->GetComponent<ZorvEventLimitTipsWindow>() : nullptr;
  if (window == nullptr) return nullptr;
  window->Setinfo(std::to_string(event.limit_addscroe));
  window->SetLabInfo2(std::to_string(event.limit_atk));
  // A rank type of "0" gets the fixed score icon and turns on the flag given to SetBaifenHaoShow.
  // Other types take their icon from the task service; without that service the icon stays as it
  // was.
  const bool byScore = event.rank_type == "0";
  if (byScore) {
    window->SetInfoSpr("Player_Icon_Jiacheng_big");
  } else if (ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService()) {
    window->SetInfoSpr(tasks->GetTaskIconByType(event.rank_type));
  }
  window->SetBaifenHaoShow(byScore);
  window->SetInfo2Icon("Player_wuqi_pinjie_Bai");
  window->SetCloseWindowCallBack(std::move(back));
  window->SetClickButtonFun(event.id, std::move(action));
  return window;
}

void ZorvCommonPopup::showtEventLimitTips(const ZorvEventInfo& event, std::function<void(int)> action, std::function<void()> back) {
  // The back action is copied, not moved, because it is needed again below if there is no window
  // to hold it.
  if (SetEventListPageLimitTips(event, std::move(action), back) == nullptr) {
    AnswerAsClosed("showtEventLimitTips", back);
    return;
  }
  EventTipsWindows->SetActive(true);
  // Start left the window on and this parent off, so this is the step that reveals it.
  if (engine::Transform* parent = EventTipsWindows->transform()->parent()) parent->gameObject()->SetActive(true);
}

