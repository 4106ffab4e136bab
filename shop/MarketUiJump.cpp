/*
 * Opens the market page, switches between its tabs and keeps its labels and hints current.
 * `RealShowMarket` refreshes the labels, builds the tabs and selects the sale tab; the other tab
 * methods then only show and spring what was built there. Counts and privileges are read from the
 * services on each refresh, and the one remembered amount is the text of the coin label. Many
 * widget references are tested before use, so a template may leave those out.
 */
#include "shop/MarketUiJump.h"

#include <charconv>
#include <cmath>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/Gateway.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "shop/MarketTabPages.h"
#include "shop/ZorvMarketCoin.h"
#include "ui/views/ModelViewWidgets.h"
#include "shop/ShopNeighbours.h"
#include "shop/ZorvMarketWeaponSalePage.h"
#include "ui/controls/MyButton.h"

void MarketUiJump::DescribeFields(engine::Fields<MarketUiJump>& fields) {
  fields.Add("NOINSTLlAD", &MarketUiJump::NOINSTLlAD)
      .Add("CoinPage", &MarketUiJump::CoinPage)
      .Add("SalePage", &MarketUiJump::SalePage)
      .Add("SuitSalePage", &MarketUiJump::SuitSalePage)
      .Add("WeaponSalePage", &MarketUiJump::WeaponSalePage)
      .Add("LabCoinCount", &MarketUiJump::LabCoinCount)
      .Add("LabScroeAdition", &MarketUiJump::LabScroeAdition)
      .Add("SaleFree", &MarketUiJump::SaleFree)
      .Add("CoinNew", &MarketUiJump::CoinNew)
      .Add("SaleButton", &MarketUiJump::SaleButton)
      .Add("coinButton", &MarketUiJump::coinButton)
      .Add("SuitSaleButton", &MarketUiJump::SuitSaleButton)
      .Add("WeaponSaleButton", &MarketUiJump::WeaponSaleButton)
      .Add("NoAdtips", &MarketUiJump::NoAdtips)
      .Add("NoAdtipsQiPao", &MarketUiJump::NoAdtipsQiPao)
      .Add("Mutipl", &MarketUiJump::Mutipl)
      .Add("BG", &MarketUiJump::BG)
      .Add("LabDiamondCount", &MarketUiJump::LabDiamondCount);
}

// `SetNoAdsMethod` writes `showNoadTipsQiPao` and `HideNoadTipsQiPao` into a button as plain text,
// so those two names must stay the same here and there.
void MarketUiJump::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(MarketUiJump, ShowSalePageList));
  table.Add(ZORV_MESSAGE(MarketUiJump, ShowCoinPageList));
  table.Add(ZORV_MESSAGE(MarketUiJump, ShowSuitSalePageList));
  table.Add(ZORV_MESSAGE(MarketUiJump, ShowWeaponSalePageList));
  table.Add(ZORV_MESSAGE(MarketUiJump, RefreshAsset));
  table.Add(ZORV_MESSAGE(MarketUiJump, RefreshSaleRedPoint));
  table.Add(ZORV_MESSAGE(MarketUiJump, ZorvMarketHide));
  table.Add(ZORV_MESSAGE(MarketUiJump, MarketToHome));
  table.Add(ZORV_MESSAGE(MarketUiJump, ShowTotalMutiPleDetail));
  table.Add(ZORV_MESSAGE(MarketUiJump, SetBackBthToHome));
  table.Add(ZORV_MESSAGE(MarketUiJump, showNoadTipsQiPao));
  table.Add(ZORV_MESSAGE(MarketUiJump, HideNoadTipsQiPao));
}

namespace {

// SetParentActive: the label's parent object, when the label has one.
void SetParentActive(engine::Label* label, bool active) {
  if (!label) return;
  if (engine::Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(active);
}

bool RoleHasNoInterstitials() {
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  // A missing role counts as one without the privilege.
  return role && role->IsNoINSTLlADs;
}

// The whole text has to be a number that fits an int: "120" gives 120, while "", "1,200" and an
// overflowing number give 0.
int ReadWhole(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void PlayTabSound() { ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f); }

template <class Page>
Page* PageOn(const engine::Ref<engine::GameObject>& object) {
  // Null stands for both a missing page object and a page without the component, so callers need a
  // single test.
  return object ? object->GetComponent<Page>() : nullptr;
}

}  // namespace

bool MarketUiJump::NeedShowNOINSTLlADTips() const {
  // The role is asked first; with the privilege the advert service is not consulted at all.
  if (RoleHasNoInterstitials()) return false;
  return Factory()->GetAdverts()->CanShowIntlAD();
}

void MarketUiJump::Start() {
  bool needTips = NeedShowNOINSTLlADTips();
  if (NOINSTLlAD) NOINSTLlAD->gameObject()->SetActive(needTips);
  // The score addition takes the opposite state of the hint, so the two are not shown together.
  SetParentActive(LabScroeAdition.Get(), !needTips);
  RefreshSaleRedPoint();
  if (CoinNew) {
    ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
    // The red point needs both conditions: the coin tab unseen today and at least one daily
    // diamond offer left.
    CoinNew->SetActive(!user->GetIsSeedMarketCoinPageToday() && user->GetCanGetDailyDiamondTimes() > 0);
  }
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::REFRESH_SALEMARK_REN_POINT);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
}

void MarketUiJump::RealShowMarket(bool IsClickFreeChestHomeTips) {
  RefreshAsset();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HIDE_PLAYER_MODEL);
  for (auto* button : {&SaleButton, &coinButton, &SuitSaleButton, &WeaponSaleButton}) engine::SetActiveIfPresent(*button, true);
  engine::SetActiveIfPresent(NoAdtipsQiPao, false);
  // The bubble has just been hidden, so the next press must open it.
  SetNoAdsMethod("showNoadTipsQiPao");
  bool needTips = NeedShowNOINSTLlADTips();
  engine::SetActiveIfPresent(NoAdtips, needTips);
  engine::SetActiveIfPresent(Mutipl, !needTips);
  // The tabs are built before `GoSalePage`, which springs the sale tab to a position inside its
  // content.
  if (auto* coin = PageOn<ZorvMarketCoin>(CoinPage)) coin->InitItem();
  if (auto* suit = PageOn<ZorvMarketSuitSalePage>(SuitSalePage)) suit->InitItem();
  if (auto* weapon = PageOn<ZorvMarketWeaponSalePage>(WeaponSalePage)) weapon->InitItem();
  if (auto* sale = PageOn<ZorvMarketSale>(SalePage)) sale->InitItem();
  GoSalePage(IsClickFreeChestHomeTips);
  // Must stay after the tabs are built: the suit tab's `InitItem` sets the same two cameras from
  // its own shorter list of device classes. On an iPad Pro it would leave y at 0.085, where this
  // page wants 0.111.
  changeClimb();
}

void MarketUiJump::ShowNoInterstitialHint() {
  // Here the gateway decides whether an interstitial can show, while `NeedShowNOINSTLlADTips` asks
  // the advert service, so the two hints can differ.
  if (NOINSTLlAD) NOINSTLlAD->gameObject()->SetActive(!RoleHasNoInterstitials() && Factory()->GetGateway()->CanShowADsInstl());
}

void MarketUiJump::GoSalePage(bool IsClickFreeChestHomeTips) {
  ShowNoInterstitialHint();
  PlayTabSound();
  NeedShowPage(SalePage);
  SetButtonHight(SaleButton);
  // The flag matters only to the spring: true aims at the free chest bar instead of the top.
  if (auto* sale = PageOn<ZorvMarketSale>(SalePage)) sale->SetSpringPanel(IsClickFreeChestHomeTips);
  SetBackground();
  Analytics::Log(AnalyticsEvent::ShopClickAllBthDetail, {"1", "0", "0"});
}

void MarketUiJump::ShowCoinPageList() {
  ShowNoInterstitialHint();
  PlayTabSound();
  NeedShowPage(CoinPage);
  SetButtonHight(coinButton);
  if (auto* coin = PageOn<ZorvMarketCoin>(CoinPage)) coin->InitPageSetSpringPanel();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // Only the first visit of the day stores the mark and clears the red point; later visits leave
  // both alone.
  if (!user->GetIsSeedMarketCoinPageToday()) {
    user->SetIsSeedMarketCoinPageToday(true);
    engine::SetActiveIfPresent(CoinNew, false);
  }
  SetBackground();
  Analytics::Log(AnalyticsEvent::ShopClickAllBthDetail, {"0", "0", "1"});
}

// Logs no tab event, unlike the sale and coin tabs, so the last one recorded stays that of an
// earlier tab. The weapon tab does the same.
void MarketUiJump::ShowSuitSalePageList() {
  PlayTabSound();
  NeedShowPage(SuitSalePage);
  SetButtonHight(SuitSaleButton);
  if (auto* suit = PageOn<ZorvMarketSuitSalePage>(SuitSalePage)) suit->InitPageSetSpringPanel();
  SetBackground();
}

void MarketUiJump::ShowWeaponSalePageList() {
  PlayTabSound();
  NeedShowPage(WeaponSalePage);
  SetButtonHight(WeaponSaleButton);
  if (auto* weapon = PageOn<ZorvMarketWeaponSalePage>(WeaponSalePage)) weapon->InitPageSetSpringPanel();
  SetBackground();
}

void MarketUiJump::NeedShowPage(engine::GameObject* NeedShowGobj) {
  for (auto* page : {&CoinPage, &SalePage, &SuitSalePage, &WeaponSalePage}) {
    // Pages are compared by object, so passing null turns off every page that exists.
    if (*page) (*page)->SetActive(page->Get() == NeedShowGobj);
  }
}

void MarketUiJump::SetButtonHight(engine::GameObject* ChooseGobj) {
  for (auto* button : {&SaleButton, &coinButton, &SuitSaleButton, &WeaponSaleButton}) {
    // A button needs two children, child 0 for the chosen look and child 1 for the other; one with
    // fewer is left as it is.
    if (!*button || (*button)->transform()->childCount() < 2) continue;
    bool chosen = button->Get() == ChooseGobj;
    (*button)->transform()->GetChild(0)->gameObject()->SetActive(chosen);
    (*button)->transform()->GetChild(1)->gameObject()->SetActive(!chosen);
  }
}

void MarketUiJump::RefreshAsset() {
  // A page without children leaves before any service is asked.
  if (transform()->childCount() == 0) return;
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  if (LabCoinCount) {
    // The old label text is the previous count, so it has to be read before `SetText` replaces it.
    // Going from 100 to 150 plays the tween, and going from 150 to 100 does not; a text that is no
    // number counts as 0.
    int shown = ReadWhole(LabCoinCount->text());
    int coins = user->GetCoinCount();
    LabCoinCount->SetText(std::to_string(coins));
    if (coins > shown) {
      if (auto* tween = LabCoinCount->GetComponent<engine::WidgetTweenScale>()) {
        // Rewinding first lets the tween play in full again after an earlier run.
        tween->ResetToBeginning();
        tween->PlayForward();
      }
    }
  }
  if (!NeedShowNOINSTLlADTips()) {
    if (LabScroeAdition) {
      double multiplier = Factory()->GetGameStatisticsService()->GetScoreMultiplierWithGameStart();
      // Rounding comes before the cast because a product can fall just short of a whole number:
      // 1.15 * 100.0 is slightly under 115 and would be cut to 114. A multiplier of 1.25 shows
      // "+125".
      LabScroeAdition->SetText("+" + std::to_string(static_cast<long long>(std::nearbyint(multiplier * 100.0))));
    }
    SetParentActive(LabScroeAdition.Get(), true);
  } else {
    SetParentActive(LabScroeAdition.Get(), false);
  }
  if (LabDiamondCount) {
    LabDiamondCount->SetText(std::to_string(user->GetDiamondCount()));
    SetParentActive(LabDiamondCount.Get(), true);
  }
}

void MarketUiJump::RefreshSaleRedPoint() {
  engine::SetActiveIfPresent(SaleFree, Factory()->GetZorvUserInfoService()->GetCanGetFreeChestTimes() > 0);
}

engine::Rect MarketUiJump::ViewportFor(ResolutionType type) const {
  switch (type) {
    case ResolutionType::Samsun: return samsunnormal;
    case ResolutionType::iPX: return ipxnormal;
    case ResolutionType::SonyXperia1: return SonYRect;
    case ResolutionType::iPadPro: return iPadPronormal;
    case ResolutionType::HuaWei: return HuaWeiect;
    case ResolutionType::SBSamsun: return SBsamsunnormal;
    default: return normal;
  }
}

void MarketUiJump::changeClimb() {
  // This replaces the default rectangle, so `ViewportFor` gives the device's own one for unlisted
  // classes from here on. Calling again for the same device changes nothing.
  normal = ViewportFor(Factory()->GetGateway()->GetResolutionType());
  Scissor::Set4CameraRect("camclip", normal);
  Scissor::Set4CameraRect("parCamera", normal);
}

void MarketUiJump::ZorvMarketHide() {
  // Opening the page posted the notification to hide the player model, so closing switches it back
  // on.
  if (engine::GameObject* model = ShopNeighbours::Shared().HomePlayerModel()) model->SetActive(true);
  for (auto* page : {&CoinPage, &SalePage, &SuitSalePage, &WeaponSalePage}) engine::SetActiveIfPresent(*page, false);
  // `MarketToHome` still passes `this` to its notifications after this call, so it depends on the
  // destruction taking effect later and not at once.
  engine::Object::Destroy(gameObject());
}

void MarketUiJump::MarketToHome() {
  ZorvMarketHide();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
  AudioService* audio = Factory()->GetAudioService();
  // The shop music stops before the home music starts.
  audio->StopAudio("BGM_Shopping");
  audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, true, true);
}

void MarketUiJump::ShowTotalMutiPleDetail() {
  // The callback may run after the page has closed; the tracked reference is false by then and
  // nothing is called.
  engine::Ref<MarketUiJump> self(this);
  ShopNeighbours::Shared().ShowTotalMutiPleDetail([self] {
    if (self) self->SetBackBthToHome();
  });
}

void MarketUiJump::showNoadTipsQiPao() {
  engine::SetActiveIfPresent(NoAdtipsQiPao, true);
  // Each press swaps the method for the next one, so one button opens and closes the bubble in
  // turn.
  SetNoAdsMethod("HideNoadTipsQiPao");
}

void MarketUiJump::HideNoadTipsQiPao() {
  engine::SetActiveIfPresent(NoAdtipsQiPao, false);
  SetNoAdsMethod("showNoadTipsQiPao");
}

void MarketUiJump::SetNoAdsMethod(const char* method) {
  if (!NoAdtips) return;
  // The button looks its method up by this name, so it must be one that `Messages` lists.
  if (auto* button = NoAdtips->GetComponent<MyButton>()) button->onClickName = method;
}

void MarketUiJump::SetBackground() {
  if (BG) BG->SetColor(engine::Color::FromColor32(kPageColor));
}
