// The popup hub's openers of shared pages: those the result page and the experience panel use,
// the free-coin and level-gift windows of the home screen, the notices, and the answer of the
// openers whose pages this build does not have.
#include "ui/popups/ZorvCommonPopup.h"

#include <set>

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
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/ZorvEventService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#ifdef ZORV_DEVELOPER_TOOLS
#include "home/devtools/DeveloperCameraTools.h"
#endif
#include "home/widgets/GoogleHaoPingWindow.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/Stamina.h"
#include "rewards/reveal/RevealWidgets.h"
#include "server/net/GameGate.h"
#include "server/user/ZorvRealNameWindows.h"
#include "core/services/RoleService.h"
#include "core/tables/meta/UserICON.h"
#include "rewards/reveal/GetRewardWay.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "ui/popups/ZorvEventLimitTipsWindow.h"
#include "ui/UiPages.h"

namespace {
ZorvAudioService* Audio() {
  return dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService());
}
constexpr std::string_view kMutiplePage = "UI/MUTIPLE";
constexpr std::string_view kSaleWindows = "UI/SaleWindowsInHome";
constexpr std::string_view kYinSiWindow = "UI/YinSiWindow";
constexpr std::string_view kGenderPage = "UI/ChangeGender";
constexpr std::string_view kFangChenmiPage = "UI/FangChenMi";
constexpr std::string_view kHaoPingWindow = "UI/EN_CN/EN/HAOPING";
constexpr std::string_view kBuDanTips = "UI/HuaWeiBuDan";
constexpr std::string_view kNotificationPopups = "UI/PushNotifiPopups";
constexpr std::string_view kGradePopups = "UI/GradePopups";
constexpr std::string_view kRichWindow = "UI/EN_CN/EN/Market_RICH";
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
  engine::Transform* parent = transform()->parent() != nullptr ? transform()->parent() : transform();
  engine::GameObject* page =
      HeldPage(GobjMutipleDetail, "ShowTotalMutiPleDetailPage", kMutiplePage, parent, {0.0f, 0.0f, -4500.0f}, mutipleDetailClosed_);
  if (page == nullptr) return;
  page->SetName("MutiPleDetail");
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
  engine::Label* count = LabCoinCount ? LabCoinCount.Get() : (AD_coins_tips ? LabelOf(AD_coins_tips.Get(), 0) : nullptr);
  if (count != nullptr) count->SetText(std::to_string(coins));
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
  engine::GameObject* page = HeldPage(GobjYinSiWindow, "ShowGobjYinSiWindow", kYinSiWindow, PopParent(), {0.0f, 0.0f, -1000.0f});
  if (auto* window = page != nullptr ? page->GetComponent<CommonPopupWindow>() : nullptr) window->ShowPopWindow();
}

void ZorvCommonPopup::ShowGiveName(bool /*signInFollows*/) { (void)ZorvGuideChangeName::Open(false); }

void ZorvCommonPopup::ShowNewGiveName(bool /*signInFollows*/) { (void)ZorvGuideChangeName::Open(true); }

void ZorvCommonPopup::ShowChangeGender() {
  engine::GameObject* page = HeldPage(GenderObj, "ShowChangeGender", kGenderPage, transform(), {0.0f, 0.0f, -2000.0f});
  if (page == nullptr) return;
  page->SetName("ChangeGender");
  if (auto* gender = page->GetComponent<SettingZorvGenderPage>()) gender->Inite(true, false);
}

// ---- the pages' bookkeeping ----

void ZorvCommonPopup::AnswerAsClosed(std::string_view opener, const std::function<void()>& closed) {
  static std::set<std::string, std::less<>> told;
  if (told.find(opener) == told.end()) {
    told.emplace(opener);
    engine::Log::Warning("ZorvCommonPopup: " + std::string(opener) + " opens a page this build does not have; it answers as closed");
  }
  if (closed) closed();
}

engine::GameObject* ZorvCommonPopup::LoadPage(std::string_view opener, std::string_view path, engine::Transform* parent,
                                              engine::Vector3 at, const std::function<void()>& closed) {
  if (!engine::Resources::Exists(path, engine::AssetKind::Template)) {
    AnswerAsClosed(opener, closed);
    return nullptr;
  }
  return UiPages::Load(path, parent, at);
}

engine::GameObject* ZorvCommonPopup::HeldPage(engine::Ref<engine::GameObject>& held, std::string_view opener, std::string_view path,
                                              engine::Transform* parent, engine::Vector3 at, const std::function<void()>& closed) {
  if (!held) {
    engine::GameObject* page = LoadPage(opener, path, parent, at, closed);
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
    AnswerAsClosed("ShowGetCurrencyPopUp", callback);
  }
}

void ZorvCommonPopup::showBuyStrengthPage() {
  // The stamina window posts its own refresh and plays the opening sounds when the hub shows it;
  // without one the hub does both.
  if (UiBuyStrengthCommondWindow) {
    UiBuyStrengthCommondWindow->ShowPage();
  } else {
    NotificationCenter::Post(this, ZorVNotificationConstant::BUY_STRENGTH_REFRESHSTRENGTHPAGE);
    if (ZorvAudioService* audio = Audio()) {
      audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
      audio->PlaytAudioInterrupted("SFX_F_GetChest", 1.0f);
    }
  }
  if (BuyStrengthPage) BuyStrengthPage->SetActive(true);
  RewardNeighbours::Shared().LogEvent("Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times", {"1", "0", "0"});
  const bool canPay = GameGate::sharedInstance()->CanPay();
  if (BuyStrengthPageCanPay) BuyStrengthPageCanPay->SetActive(canPay);
  if (BuyStrengthPageNoPay) BuyStrengthPageNoPay->SetActive(!canPay);
}

void ZorvCommonPopup::ShowGMLevelChoose() {
#ifdef ZORV_DEVELOPER_TOOLS
  if (GMLevelChoose) GMLevelChoose->ShowChooseLevelWindows();
#else
  AnswerAsClosed("ShowGMLevelChoose");
#endif
}

void ZorvCommonPopup::ShowRealNameindows(std::function<void()> success, std::function<void()> failure) {
  if (!RealNameTipsWindows) {
    // The window builds itself under the hub and plays the opening sounds.
    ZorvRealNameTipsWindows::ShowRealNameindows(std::move(success), std::move(failure));
    return;
  }
  RealNameTipsWindows->ShowTipsWindows(std::move(success), std::move(failure));
  PlayWindowSounds({"SFX_Appearance_Get", "SFX_Weapon_Enhanced"});
}

ZorvFanchengmiWindow* ZorvCommonPopup::IniteFangChenmi() {
  if (!GobjFangChenmi) {
    engine::Transform* parent = GobjFangChenmiParent ? GobjFangChenmiParent->transform() : transform();
    engine::GameObject* page = LoadPage("IniteFangChenmi", kFangChenmiPage, parent, {0.0f, 0.0f, 0.0f});
    if (page == nullptr) return nullptr;
    // Built here, shown only by one of the four notices.
    page->SetActive(false);
    GobjFangChenmi = page;
  }
  ZorvFanchengmiWindow* window = GobjFangChenmi->GetComponent<ZorvFanchengmiWindow>();
  return window != nullptr ? window : GobjFangChenmi->AddComponent<ZorvFanchengmiWindow>();
}

void ZorvCommonPopup::ShowLeftTimes(int playMinutesLeft) { ZorvFanchengmiWindow::ShowLeftTimes(playMinutesLeft); }
void ZorvCommonPopup::ShowTimesUp() { ZorvFanchengmiWindow::ShowTimesUp(); }
void ZorvCommonPopup::ShowLimitTime() { ZorvFanchengmiWindow::ShowLimitTime(); }
void ZorvCommonPopup::ShowLimintChongzhi(std::function<void(std::string)> callback) {
  ZorvFanchengmiWindow::ShowLimintChongzhi(std::move(callback));
}

void ZorvCommonPopup::ShowHaoPingWindows() {
  PlayWindowSounds({"SFX_Window_Inform"});
  engine::GameObject* page = LoadPage("ShowHaoPingWindows", kHaoPingWindow, transform(), {0.0f, 0.0f, -6000.0f});
  if (page == nullptr) return;
  if (auto* window = page->GetComponent<GoogleHaoPingWindow>()) window->InitWindow(nullptr);
  page->SetActive(true);
}

void ZorvCommonPopup::ShowRudiravMarketWindow(std::function<void()> closed, std::function<void()> bought) {
  ShowQuenbyMarketWindow(std::move(closed), std::move(bought));
}

void ZorvCommonPopup::ShowBuDanTips() { HeldPage(GobjBuDanTips, "ShowBuDanTips", kBuDanTips, PopParent(), {0.0f, 0.0f, -1000.0f}); }

void ZorvCommonPopup::ShowNotificationPage(std::string_view opener, std::string_view path, engine::Vector3 at) {
  // One page is held at a time; asking for the other kind replaces it.
  if (notificationPopups && notificationPopupsPath != path) HideNotificationPop();
  if (HeldPage(notificationPopups, opener, path, transform(), at) != nullptr) notificationPopupsPath = path;
}

void ZorvCommonPopup::ShowNotificationPop() { ShowNotificationPage("ShowNotificationPop", kNotificationPopups, {0.0f, 0.0f, -1200.0f}); }
void ZorvCommonPopup::ShowGradePop() { ShowNotificationPage("ShowGradePop", kGradePopups, {0.0f, 0.0f, -800.0f}); }

void ZorvCommonPopup::HideNotificationPop() {
  if (notificationPopups) engine::Object::Destroy(notificationPopups.Get());
  notificationPopups = nullptr;
  notificationPopupsPath = {};
}

void ZorvCommonPopup::ShowFBPop() {
  if (!notificationPopups) return;
  engine::Transform* page = notificationPopups->transform();
  for (int i = 0; i < page->childCount(); ++i) page->GetChild(i)->gameObject()->SetActive(i == 0);
}

// ---- the event windows of the hub's template ----

ZorvEventLimitTipsWindow* ZorvCommonPopup::SetEventListPageLimitTips(const ZorvEventInfo& event, std::function<void(int)> action,
                                                                     std::function<void()> back) {
  ZorvEventLimitTipsWindow* window = EventTipsWindows ? EventTipsWindows->GetComponent<ZorvEventLimitTipsWindow>() : nullptr;
  if (window == nullptr) return nullptr;
  window->Setinfo(std::to_string(event.limit_addscroe));
  window->SetLabInfo2(std::to_string(event.limit_atk));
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
  if (SetEventListPageLimitTips(event, std::move(action), back) == nullptr) {
    AnswerAsClosed("showtEventLimitTips", back);
    return;
  }
  EventTipsWindows->SetActive(true);
  if (engine::Transform* parent = EventTipsWindows->transform()->parent()) parent->gameObject()->SetActive(true);
}

// ---- the rich-icon purchase ----

void ZorvCommonPopup::InitRichIconBuyWindows() {
  engine::Transform* parent = RichWindows ? RichWindows->transform() : transform();
  engine::GameObject* page = LoadPage("InitRichIconBuyWindows", kRichWindow, parent, {0.0f, 86.0f, 0.0f});
  BuyRichWindows = page != nullptr ? page->GetComponent<ZorvRichSpecialWindows>() : nullptr;
}

void ZorvCommonPopup::ShowRichIconBuyWindowsInfo(const UserICON& icon, PayCallback paid, PayCallback failed,
                                                 std::function<void()> back, std::function<void()> /*ignored*/, bool inHome) {
  if (!BuyRichWindows) InitRichIconBuyWindows();
  if (!BuyRichWindows) {
    AnswerAsClosed("ShowRichIconBuyWindowsInfo", back);
    return;
  }
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  ZorvRichSpecialWindows* window = BuyRichWindows.Get();
  if (const GoodsInfo* gems = data->GetGoodsInfo("q002")) window->SetSprNeedBuyType(gems->icon);
  window->SetBuyFunction(icon.PurchaseID, std::move(paid), std::move(failed));
  window->SetReturnBtnFun(std::move(back));
  window->Setinfo(data->GetLanguage(icon.Describ));
  window->SetReward1(true, Reward{"q001", 300});
  window->SetReward2(true, Reward{"q000", 3000});
  window->ShowWindows(inHome);
}

void ZorvCommonPopup::ShowRichIconBuyWindowsInfoForCoin(std::function<void()> back, std::function<void()> afterClose, bool inHome) {
  BuyRichCallBack = std::move(afterClose);
  const UserICON* icon =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICONFromSprName(ZorvRichSpecialWindows::kRichIcon);
  if (icon == nullptr) {
    engine::Log::Error("ZorvCommonPopup: the user icon table has no \"a212\"; the rich-icon offer is not shown");
    if (back) back();
    return;
  }
  engine::Ref<ZorvCommonPopup> self(this);
  ShowRichIconBuyWindowsInfo(
      *icon, [self](const std::string& result) { if (self) self->SuccessBuyCallBack(result); },
      [self](const std::string& result) { if (self) self->FailBuyCallBack(result); }, std::move(back), nullptr, inHome);
}

void ZorvCommonPopup::SuccessBuyCallBack(const std::string& /*result*/) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const std::vector<ZorvReward> rewards = {{ZorvRichSpecialWindows::kRichIcon, 1}, {"q000", 3000}, {"q001", 300}};
  const UserICON* icon = factory->GetZorvGameDataService()->GetUserICONFromSprName(ZorvRichSpecialWindows::kRichIcon);
  if (RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter(); role != nullptr && icon != nullptr) {
    role->AddFreeCoinBuff = icon->BuffAddCount;
  }
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  page->SetZorvduplicateRewardlist(&rewards);
  engine::Ref<ZorvCommonPopup> self(this);
  page->SetCloseChestPlayingUICallBack([self] { if (self) self->DoBuyRichCallBackFun(); });
  page->ShowRewardPage(nullptr, GetRewardWay::Normal);
}

void ZorvCommonPopup::DoBuyRichCallBackFun() {
  if (auto action = std::exchange(BuyRichCallBack, nullptr)) action();
}

void ZorvCommonPopup::FailBuyCallBack(const std::string& /*result*/) { ShowSimplePopupPayFailed(); }

void ZorvCommonPopup::CloseRichWindowNotFun() {
  if (BuyRichWindows) BuyRichWindows->RealCloseTempConfirmBuyWindows();
  BuyRichWindows = nullptr;
}

void ZorvCommonPopup::CloseRickWindowInHome(bool backHome) {
  if (BuyRichWindows) BuyRichWindows->CloseTempConfirmBuyWindowsInHome(backHome);
  BuyRichWindows = nullptr;
}

// ---- openers of pages this build does not have ----

void ZorvCommonPopup::ShowEventRewardPageWithRankPrize(const std::vector<ZorvReward>& /*rewards*/, int /*userRank*/,
                                                       const std::string& /*text*/, std::function<void()> callback) {
  AnswerAsClosed("ShowEventRewardPageWithRankPrize", callback);
}

void ZorvCommonPopup::CheckEventProcessPrize(const std::vector<ZorvEventInfo>& /*events*/) { AnswerAsClosed("CheckEventProcessPrize"); }

void ZorvCommonPopup::ShowBuyTicksWindows(int /*eventId*/, std::function<void()> /*success*/, std::function<void()> back) {
  AnswerAsClosed("ShowBuyTicksWindows", back);
}

void ZorvCommonPopup::showSuccessBuyGoldWindows(int /*added*/) { AnswerAsClosed("showSuccessBuyGoldWindows"); }


void ZorvCommonPopup::ShowGuideTipsPopup() { AnswerAsClosed("ShowGuideTipsPopup"); }

void ZorvCommonPopup::ShowDailyCoffee(std::function<void()> backKey, std::function<void()> /*refreshWeapons*/,
                                      std::function<void()> /*refreshHome*/, int /*weaponId*/, bool /*inHome*/) {
  AnswerAsClosed("ShowDailyCoffee", backKey);
}

void ZorvCommonPopup::ShowIOSDingYueWindow(bool /*isWindow*/, std::function<void()> closed, std::function<void()> /*bought*/,
                                           std::function<void(std::string)> /*failed*/) {
  AnswerAsClosed("ShowIOSDingYueWindow", closed);
}

void ZorvCommonPopup::ShowMissonBoxPage() { AnswerAsClosed("ShowMissonBoxPage"); }

void ZorvCommonPopup::ShowBoWuGuangPage(std::function<void()> closed) { AnswerAsClosed("ShowBoWuGuangPage", closed); }

void ZorvCommonPopup::ShowHuiZhangChange(std::function<void()> closed) { AnswerAsClosed("ShowHuiZhangChange", closed); }

void ZorvCommonPopup::ShowBuySeasonPassWindow(std::function<void()> /*bought*/, std::function<void()> closed) {
  AnswerAsClosed("ShowBuySeasonPassWindow", closed);
}
