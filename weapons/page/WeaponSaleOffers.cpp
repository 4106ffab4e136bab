// The weapon page's sale banners and real-money weapon purchases, and the catch sequence that
// follows every grant made outside the page: the got weapon is shown with its effect, equipped
// when stronger, and the gain sequence plays.
#include <string>

#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/ZorvReward.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "server/user/ZorvRealNameWindows.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketVipCardItem.h"
#include "shop/ZorvMarketWeaponSaleItem.h"
#include "shop/ZorvMarketWeaponTry.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/UiParticleActiveManager.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "outfits/equipment/threeDtouch.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace {
constexpr std::string_view kBannerFolder = "UI/EN_CN/EN/";
constexpr std::string_view kMenuMusic = "BGM_UIZorv(BPM120)";
}  // namespace

void WeaponUiController::SetBannerShown(engine::GameObject* banner, bool shown) { SetActive(banner, shown); }

bool WeaponUiController::PreviewDimmed() const {
  return weapon3dtouch && weapon3dtouch->hidepanel && weapon3dtouch->hidepanel->activeSelf();
}

engine::GameObject* WeaponUiController::PlaceBanner(std::string_view path) {
  engine::GameObject* banner = UiPages::Load(path, SaleBannerParent.Get());
  if (banner == nullptr) return nullptr;
  engine::Transform* at = banner->transform();
  at->SetLocalPosition(kBannerPosition);
  at->SetLocalScale(engine::Vector3::one());
  at->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  return banner;
}

// ---- Direct real-money purchase ----

void WeaponUiController::BuyWeaponbillNoBanner(const WeaponGetWay& /*way*/) {
  // One product for every weapon, consumable, so that buying one weapon never blocks the next;
  // the row's price is the store's business.
  Store& billing = *Factory()->GetStore();
  engine::Ref<WeaponUiController> self = this;
  // Which weapon travels with the order, so that a payment landing after a restart gives it.
  Factory()->GetPaymentDeliveries()->SetGoods(kWeaponProduct, "w" + ThreeDigits(currentWeaponId));
  billing.Purchase(
      billing.GetPurchaseStringByRealmoneytype(kWeaponProduct),
      [self](const std::string& item) {
        if (self) self->PaySuccess(item);
      },
      [self](const std::string& payType) {
        if (self) self->PayFail(payType);
      },
      -1);
}

void WeaponUiController::PaySuccess(const std::string& /*ItemID*/) {
  // The weapon came with the payment; the reward page reveals it.
  engine::Ref<WeaponUiController> self = this;
  Factory()->GetPaymentDeliveries()->RevealQueued([self] {
    if (self) self->WatchADGetWeaponAndCatchIT();
  });
}

void WeaponUiController::RegisterDelivery() {
  Factory()->GetPaymentDeliveries()->Register(kWeaponProduct, [](const std::string& weapon) {
    if (weapon.empty()) {
      engine::Log::Error("WeaponUiController: a paid weapon sale carries no weapon; nothing is given");
      return;
    }
    PaymentDeliveries::QueueRewards({{weapon, 1}});
  });
}

void WeaponUiController::PayFail(const std::string& /*payType*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

// ---- The two weapon banners ----

namespace {
using BannerClose = void (WeaponUiController::*)();

// ClosingCalls: what a banner's close control reaches on the page: the page's own close of that
// banner, then the back button's way home.
std::function<void()> ClosingCalls(WeaponUiController* page, BannerClose close) {
  engine::Ref<WeaponUiController> self = page;
  return [self, close] {
    if (!self) return;
    (self.Get()->*close)();
    self->SetAndroidBackBthReturnHome();
  };
}

// ArmWeaponBannerClose: the weapon sale runs its close callback once, so a banner shown again
// is given it again.
void ArmWeaponBannerClose(engine::GameObject* banner, WeaponUiController* page, BannerClose close) {
  if (auto* sale = banner != nullptr ? banner->GetComponent<ZorvMarketWeaponTry>() : nullptr) sale->CloseWindowsCallBack = ClosingCalls(page, close);
}

void SetUpWeaponBanner(engine::GameObject* banner, WeaponUiController* page, std::function<void()> bought, BannerClose close) {
  auto* sale = banner->GetComponent<ZorvMarketWeaponTry>();
  if (sale == nullptr) {
    engine::Log::Warning("weapon page: the banner " + banner->name() + " has no weapon sale; it sells nothing");
    return;
  }
  sale->SetCanCelAndHidePanel(true);
  sale->ChoseObjBuyButtonFun(true);
  sale->SetisInShop(false);
  sale->CloseRewardCallBack = std::move(bought);
  ArmWeaponBannerClose(banner, page, close);
  sale->Call4Init();
}
}  // namespace

void WeaponUiController::ShowDoRudIdi() {
  StopWeaponBgm();
  ZorvAudioService* audio = Audio();
  audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  audio->PlayAudioDelayResuceBGM("SFX_YIYOO", 1.0f, kMenuMusic, 0.4f);
  if (!ObjDORUDIDI) {
    ObjDORUDIDI = PlaceBanner("UI/Market/MarketDorudidi_home");
    engine::Ref<WeaponUiController> self = this;
    if (ObjDORUDIDI) SetUpWeaponBanner(ObjDORUDIDI.Get(), this, [self] {
        if (self) self->BuyDorudidiSuccessCallBack();
      }, &WeaponUiController::CloseObjDORUDIDI);
  } else {
    ArmWeaponBannerClose(ObjDORUDIDI.Get(), this, &WeaponUiController::CloseObjDORUDIDI);
  }
  SetActive(ObjDORUDIDI.Get(), true);
  WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::RMBBuySalePlaceDetail, {"DORUDIDI_BUY_RMB", "1", "1", "0", "0"});
}

void WeaponUiController::ShowPika() {
  StopWeaponBgm();
  ZorvAudioService* audio = Audio();
  audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  audio->PlayAudioDelayResuceBGM("SFXpika", 0.5f, kMenuMusic, 0.4f);
  // Weapon 202 is sold only after weapon 3 is owned outright.
  const Weapon* first = Weapons()->GetWeaponByWeaponId(DorudIdiID);
  if (first == nullptr || !first->isOwned || first->isTry) return;
  if (ObjPika) {
    ArmWeaponBannerClose(ObjPika.Get(), this, &WeaponUiController::CloseObjPika);
    SetActive(ObjPika.Get(), true);
    return;
  }
  ObjPika = PlaceBanner("UI/Market/PikaWeapon_home");
  if (!ObjPika) return;
  engine::Ref<WeaponUiController> self = this;
  SetUpWeaponBanner(ObjPika.Get(), this, [self] {
    if (self) self->BuyPiKaSuccessCallBack();
  }, &WeaponUiController::CloseObjPika);
  SetActive(ObjPika.Get(), true);
}

namespace {
bool StillUnowned(int weaponId) {
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(weaponId);
  return weapon == nullptr || !weapon->isOwned;
}
}  // namespace

void WeaponUiController::BuyDorudidiSuccessCallBack() {
  WatchADGetWeaponAndCatchIT();
  if (StillUnowned(DorudIdiID)) ShowDoRudIdi();
  WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::RMBBuySalePlaceDetail, {"DORUDIDI_BUY_RMB", "1", "0", "0", "1"});
}

void WeaponUiController::BuyPiKaSuccessCallBack() {
  WatchADGetWeaponAndCatchIT();
  if (StillUnowned(PikaID)) ShowPika();
  WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::RMBBuySalePlaceDetail, {"DORUDIDI_BUY_RMB", "1", "0", "0", "1"});
}

// ---- Sale, outfit and month-card banners ----

namespace {
// ReplaceLastBanner: each opening makes a new banner; the one before goes, so they never pile up.
void ReplaceLastBanner(engine::Ref<engine::GameObject>& slot, engine::GameObject* made) {
  if (slot && slot.Get() != made) engine::Object::Destroy(slot.Get());
  slot = made;
}
}  // namespace

void WeaponUiController::ShowWeaponSaleBannerFromID(int WeaponID) {
  const WeaponSaleData* row = Data()->FindMarketWeaponsaleByWeaponID(WeaponID);
  if (row == nullptr) {
    engine::Log::Error("weapon page: no weapon sale row for weapon " + std::to_string(WeaponID));
    return;
  }
  SaleID = row->SaleID;
  engine::GameObject* banner = PlaceBanner(std::string(kBannerFolder) + row->BannerPerfbName);
  ReplaceLastBanner(GobjWeaponSale, banner);
  if (banner == nullptr) return;
  if (auto* item = banner->GetComponent<ZorvMarketWeaponSaleItem>()) {
    engine::Ref<WeaponUiController> self = this;
    item->IniteWeaponItem(*row, true, [self] {
      if (self) self->WatchADGetWeaponAndCatchIT();
    }, nullptr, true);
    item->SetCloseWindows(ClosingCalls(this, &WeaponUiController::CloseGobjWeaponSale));
    item->ShowWindows(true);
  }
}

void WeaponUiController::ShowClothSaleBanner(const std::string& ClothSaleID) {
  const ZorvMarketSaleData* row = Data()->FindMarketsaleByID(ClothSaleID);
  if (row == nullptr) {
    engine::Log::Error("weapon page: no market sale row " + ClothSaleID);
    return;
  }
  engine::GameObject* banner = PlaceBanner(std::string(kBannerFolder) + row->PerfeabName);
  ReplaceLastBanner(GobjWeaponSale, banner);
  if (banner == nullptr) return;
  banner->SetActive(true);
  banner->SetName(row->PerfeabName);
  if (auto* item = banner->GetComponent<ZorvMarketSaleItem>()) {
    engine::Ref<WeaponUiController> self = this;
    item->IniteSaleItem(*row, true, [self] {
      if (self) self->WatchADGetWeaponAndCatchIT();
    }, nullptr, true, false);
    item->SetCloseWindowCallBack(ClosingCalls(this, &WeaponUiController::CloseGobjWeaponSale));
    item->ShowWindows(true);
  }
}

void WeaponUiController::ShowYueKaBanner() {
  const ZorvMarketVipSaleData& row = Data()->GetZorvMarketVipSaleData();
  engine::GameObject* banner = PlaceBanner(std::string(kBannerFolder) + row.PerfeabName);
  ReplaceLastBanner(GobjWeaponSale, banner);
  // A template without the card's component is left made, selling nothing.
  auto* card = banner != nullptr ? banner->GetComponent<ZorvMarketVipCardItem>() : nullptr;
  if (card == nullptr) return;
  engine::Ref<WeaponUiController> self = this;
  card->IniteSaleItem(row, true, [self] {
    if (self) self->WatchADGetWeaponAndCatchIT();
  }, true);
  card->SetButtonText(Factory()->GetStore()->GetLocalizedPriceString(row.realmoneytype, row.price));
  card->SetAndroidReturnBtnCallBack([self] {
    if (self) self->SetAndroidBackBthReturnHome();
  });
}

void WeaponUiController::ShowDailyCoffee(int WeaponId) {
  engine::GameObject* grid = nullptr;
  const bool expanded = Shown(scrollViewOpen.Get());
  if (expanded) grid = gridOpen.Get();
  else if (Shown(scrollViewClose.Get())) grid = gridClose.Get();
  if (grid == nullptr) return;
  CloseNewFree(grid);
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) {
    engine::Log::Warning("weapon page: no popup hub for the daily coffee page");
    return;
  }
  engine::Ref<WeaponUiController> self = this;
  hub->Open(pages::kDailyCoffee, {[self] {
    if (self) self->SetAndroidBackBthReturnHome();
  }, [self, expanded] {
    if (!self) return;
    if (expanded) self->In3DTouchRefreshCurrntWeaponList();
    else self->RefreshCurrntWeaponList();
  }, nullptr, WeaponId, false});
}

void WeaponUiController::ShowRealNameWindow() {
  engine::Ref<WeaponUiController> self = this;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kRealName, {[self] {
    if (self) self->WatchADGetWeaponAndCatchIT();
  }, nullptr});
}

void WeaponUiController::SuccessBuyWeaponSaleCB() {
  WatchADGetWeaponAndCatchIT();
  WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::Sale_Buy_Local, {SaleID, "2"});
}

void WeaponUiController::ShowOffer(std::string_view offer, int weaponId) {
  if (offer == "ShowPika") return ShowPika();
  if (offer == "ShowDoRudIdi") return ShowDoRudIdi();
  if (offer == "ShowXinshouMaoZhuaRefreshBanner") return ShowXinshouMaoZhuaRefreshBanner();
  if (offer == "ShowPandaRefreshBanner") return ShowPandaRefreshBanner();
  if (offer == "ShowWeaponSaleBannerFromID") return ShowWeaponSaleBannerFromID(weaponId);
  if (offer == "ShowRealNameWindow") return ShowRealNameWindow();
  if (offer == "ShowYueKaBanner") return ShowYueKaBanner();
  if (offer == "ShowDailyCoffee") return ShowDailyCoffee(weaponId);
  if (offer == "BuyWeaponbillNoBanner") {
    if (const WeaponGetWay* way = WayOf(weaponId)) return BuyWeaponbillNoBanner(*way);
  }
  WeaponPageNeighbours::Shared().OpenOtherOffer(*this, offer, weaponId);
}

// ---- The catch sequence ----

engine::Vector3 WeaponUiController::CatchEffectPosition(ResolutionType type, bool dimmed) {
  switch (type) {
    case ResolutionType::Samsun:
    case ResolutionType::iPX: return dimmed ? engine::Vector3{0.0f, 46.0f, -2600.0f} : engine::Vector3{-128.0f, -26.0f, -1450.0f};
    case ResolutionType::SonyXperia1:
      return dimmed ? engine::Vector3{0.0f, -85.0f, -2600.0f} : engine::Vector3{-128.0f, -180.0f, -1450.0f};
    case ResolutionType::SBSamsun: return dimmed ? engine::Vector3{0.0f, -46.0f, -2600.0f} : engine::Vector3{-128.0f, -90.0f, -2600.0f};
    default: return dimmed ? engine::Vector3{0.0f, 124.0f, -2600.0f} : engine::Vector3{-128.0f, 80.0f, -1450.0f};
  }
}

void WeaponUiController::PlayCatchEffect() {
  ZorvAudioService* audio = Audio();
  audio->PlaytAudioInterrupted("SFX_IngameTool_Disappear", 1.0f);
  audio->PlaytAudioInterrupted("SFX_Appearance_Get", 1.0f);
  const bool dimmed = PreviewDimmed();
  engine::Transform* page = pageTransform();
  if (page != nullptr && page->childCount() > 0) {
    UiParticleActiveManager::SharedUiParticleActiveManager()->CreateWeaponEvolution(
        page->GetChild(0), CatchEffectPosition(WeaponPageNeighbours::Shared().GetResolutionType(), dimmed));
  }
  if (!dimmed) Data()->RefreshWeaponPoint(true);
}

void WeaponUiController::WatchADGetWeaponAndCatchIT() {
  WeaponService* weapons = Weapons();
  const Weapon* equipped = weapons->GetWeaponByWeaponId(weapons->GetDefaultWeaponId());
  const int shownId = currentWeaponId;
  const Weapon* shown = weapons->GetWeaponByWeaponId(shownId);
  if (shown == nullptr) return;
  const WeaponGetWay* way = GetWay(*shown);
  RefreshWeaponInformation();
  PlayCatchEffect();
  if (equipped != nullptr && equipped->level < shown->level) {
    EquipShown();
    RefreshWeaponInformation();
  }
  StartGain(weapons->GetCurrenctscoreAdditionin(shown->level));
  if (shown->isOwned) {
    std::string type = "watch_ad";
    if (way != nullptr && way->costtype == "ShiMing") type = "shiming";
    else if (way != nullptr && way->way == "Meiyuan") type = "rmb";
    WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::Get_Weapon_Success_Detail, {std::to_string(shownId), type});
  }
}
