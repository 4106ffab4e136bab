// The home hub's ways out to the meta pages: the page jumps, the themed shops and their lock
// popups, the sale windows, the weapon-sale banner, the coin sale, the two weapon offers and the
// completion of outfit bundles of which a piece is owned.
#include <string>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameDataLocal.h"
#include "core/services/HairService.h"
#include "core/services/Market_Data.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/SummerService.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/hub/HomeNeighbours.h"
#include "home/hub/ZorVHomeUiController.h"
#include "home/widgets/HomeAnalytics.h"
#include "core/services/ZorvUserInfoService.h"
#include "shop/CurrencySalePopups.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketWeaponSaleItem.h"
#include "ui/UiPages.h"

using Names = ZorVNotificationConstant;

namespace {

constexpr std::string_view kBundles[] = {"XUESHENG", "SAMURAI", "PANDA", "haizei"};
constexpr std::string_view kSalePages = "UI/EN_CN/EN/";
constexpr int kFirstOfferWeapon = 3;
constexpr int kSecondOfferWeapon = 202;

ZorvGameDataService& Data() { return *Factory()->GetZorvGameDataService(); }
WeaponService& Weapons() { return *Factory()->GetWeaponService(); }
std::string Text(std::string_view key) { return Data().GetLanguage(key); }

void Post(engine::Component* sender, std::string_view name) { NotificationCenter::DefaultCenter()->PostNotification(sender, name); }

// Once: the kept action, taken out before it runs so that it runs once.
void RunOnce(std::function<void()>& kept) {
  std::function<void()> action = std::move(kept);
  kept = nullptr;
  if (action) action();
}

bool FirstLetterIs(std::string_view code, char lower) {
  return !code.empty() && (code.front() == lower || code.front() == lower - 'a' + 'A');
}

// NumberAfterFirst: the weapon number of a code such as "W202"; -1 when it is none.
int NumberAfterFirst(std::string_view code) {
  if (code.size() < 2) return -1;
  int number = 0;
  for (char c : code.substr(1)) {
    if (c < '0' || c > '9') return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

// StartLevelReaches: weapon `id` starts at least at the default weapon's level.
bool StartLevelReaches(int id) {
  WeaponService& weapons = Weapons();
  const Weapon* weapon = weapons.GetWeaponByWeaponId(id);
  const Weapon* current = weapons.GetDefaultWeapon();
  return weapon != nullptr && (current == nullptr || weapon->startlevel >= current->level);
}

bool WeaponOwned(int id) {
  const Weapon* weapon = Weapons().GetWeaponByWeaponId(id);
  return weapon != nullptr && weapon->isOwned;
}

}  // namespace

std::string ZorVHomeUiController::LockText(int level, std::string_view unlockText, bool arabic) {
  const std::string number = std::to_string(level);
  if (arabic) return std::string(unlockText) + "[808080FF]  |  [FFFFFFFF][00F4FFFF] Lv.[FFE163FF]" + number;
  return "[00F4FFFF] Lv.[FFE163FF]" + number + "[808080FF]  |  [FFFFFFFF]" + std::string(unlockText);
}

void ZorVHomeUiController::PlayShopMusic() {
  if (AudioService* audio = Factory()->GetAudioService()) {
    audio->StopBGM(kHomeMusic);
    audio->PlayBGM(kShopMusic, 1.0f, true, true);
  }
}

void ZorVHomeUiController::PlayWindowSound(bool interrupting) {
  AudioService* audio = Factory()->GetAudioService();
  if (audio == nullptr) return;
  auto* own = dynamic_cast<ZorvAudioService*>(audio);
  if (interrupting && own != nullptr) own->PlaytAudioInterruptedNoPitch(kWindowSound, 1.0f);
  else audio->PlaytAudio(kWindowSound, 1.0f);
}

// ---- page jumps ----

void ZorVHomeUiController::HomeToPlayer() {
  ZorvHomeHide();
  Post(this, Names::ZORV_PLAYER_UI_SHOW);
  Post(this, Names::ZORV_ROLE_UI_SHOW);
}

void ZorVHomeUiController::HomeToPlayerButtonClicle() {
  HomeNeighbours::Shared().Open("Role page");
  Post(this, Names::ZORV_ROLE_UI_SHOW);
  Show(container, false);
}

void ZorVHomeUiController::HomeToMarket() {
  HomeNeighbours::Shared().Open("Market");
  ZorvHomeHide();
  Post(this, Names::ZORV_MARKET_UI_SHOW);
  Show(container, false);
  PlayShopMusic();
}

void ZorVHomeUiController::HomeToMarketGoFreeChest() {
  HomeNeighbours::Shared().Open("Market free chest");
  ZorvHomeHide();
  Post(this, Names::ZORV_MARKET_UI_SHOW_GOFREECHEST);
  Show(container, false);
  PlayShopMusic();
}

void ZorVHomeUiController::HomeToMarketCoinPage() {
  HomeNeighbours::Shared().Open("Market coin page");
  ZorvHomeHide();
  Show(container, false);
  PlayWindowSound(true);
  Post(this, Names::ZORV_MARKET_COIN_PAGE_UI_SHOW);
  PlayShopMusic();
}

void ZorVHomeUiController::HomeToMarketClothSalePage() {
  HomeNeighbours::Shared().Open("Market outfit sale page");
  ZorvHomeHide();
  Show(container, false);
  PlayWindowSound(true);
  Post(this, Names::ZORV_MARKET_CLOTHSALE_PAGE_UI_SHOW);
  PlayShopMusic();
}

void ZorVHomeUiController::HomeToMarketWeaponSalePage() {
  HomeNeighbours::Shared().Open("Market weapon sale page");
  ZorvHomeHide();
  Show(container, false);
  PlayWindowSound(true);
  Post(this, Names::ZORV_MARKET_WEAPONSALE_PAGE_UI_SHOW);
  PlayShopMusic();
}

void ZorVHomeUiController::ShowRank() {
  HomeNeighbours::Shared().Open("Ranking page");
  Post(this, Names::ZORV_RANKING_UI_SHOW);
  Post(this, Names::ZORV_GET_RANK_LIST);
}

void ZorVHomeUiController::HomeToSetting() {
  Post(this, Names::ZORV_SETTING_UI_SHOW);
  PlayWindowSound();
}

void ZorVHomeUiController::HomeToEvent() {
  HomeNeighbours::Shared().Open("Event page");
  ZorvHomeHide();
  Post(this, Names::HOME_TO_EVENT_LIST_PAGE);
}

void ZorVHomeUiController::HomeToMisteryShop() {
  ZorvHomeHide();
  Post(this, Names::SHOW_MISTERY_SHOP);
}

// ---- themed shops ----

engine::GameObject* ZorVHomeUiController::OpenThemedShop(std::string_view page, std::string_view shop) {
  ZorvHomeHide();
  Post(this, Names::ZORV_HIDE_PLAYER_MODEL);
  engine::GameObject* built = UiPages::Load(page, transform());
  if (built == nullptr) {
    engine::Log::Warning("home: the page " + std::string(page) + " did not build; " + std::string(shop) + " stays closed", this);
    return nullptr;
  }
  built->SetActive(true);
  HomeNeighbours::Shared().StartThemedShop(shop, built);
  return built;
}

void ZorVHomeUiController::ShowYuRenMarket() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  if (!CanEnterYuRenShop()) {
    const std::string tips = Text("YuRenShop_Unlock_Tips"), unlock = Text("UNLOCK");
    around.ShowSimplePopup(Factory()->GetGameDataLocal()->isAR() ? unlock + " - " + tips : tips + " - " + unlock);
    return;
  }
  OpenThemedShop("UI/EN_CN/EN/YR_MARKET_NeiGou", "YuRenMarket");
  PlayWindowSound(true);
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) {
    audio->PlayAudioDelayResuceBGM("BGM_YR", 0.8f, kHomeMusic, 0.4f);
  }
  ::Analytics::LogValue(AnalyticsEvent::YuRenShop_FirstEnter, 0);
  HomeAnalytics::Report(AnalyticsEvent::Guide_UpgradeWeaponNextDO_Step, {"GoYRShop"});
}

void ZorVHomeUiController::ShowHuShiShop() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  if (!IsUnlockHuShiEvent()) {
    around.ShowSimplePopup(LockText(LimitHushiLevel, Text("UNLOCK"), Factory()->GetGameDataLocal()->isAR()));
    return;
  }
  ::Analytics::LogValue(AnalyticsEvent::HuShiEvent_FirstEntryHushiPage, 0);
  ::Analytics::LogValue(AnalyticsEvent::HuShiEvent_EntryHushiPage, 0);
  OpenThemedShop("UI/EN_CN/EN/Hushi_MARKET_NeiGou", "HuShiShop");
  PlayWindowSound();
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) {
    audio->PlayAudioDelayResuceBGM("BGM_NURSE", 0.4f, kHomeMusic, 0.4f);
  }
}

void ZorVHomeUiController::ShowBlindBoxShop() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  if (!m_GuideService().IsGuideOccured(10200)) {
    around.ShowSimplePopup(Text("SuperBox_Unlock_Tips"));
    return;
  }
  OpenThemedShop("UI/MangHe", "BlindBoxShop");
  PlayShopMusic();
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio("SuperVo", 1.0f);
  ::Analytics::LogValue(AnalyticsEvent::EnterSuperBox, 0);
}

void ZorVHomeUiController::ShowSummerShop() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  const bool unlocked = Factory()->GetSummerService()->GetIsUnlockSummerShop();
  if (unlocked) {
    OpenThemedShop("UI/EN_CN/EN/Summer_MARKET_NeiGou", "SummerShop");
    PlayWindowSound();
  } else {
    around.ShowSimplePopup(LockText(LimitSummerLevel, Text("UNLOCK"), Factory()->GetGameDataLocal()->isAR()));
  }
  ::Analytics::LogValue(AnalyticsEvent::SummerEvent_FirstClickSummerBtn,
                                      Factory()->GetSummerService()->GetIsUnlockSummerShop() ? 1 : 0);
}

void ZorVHomeUiController::Show_Market_NeiGou() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  const bool unlocked = Factory()->MarketData()->IsUnlockShop();
  if (unlocked) {
    const std::string page = around.HolidayMarketPage();
    if (page.empty()) engine::Log::Warning("home: the holiday market names no page", this);
    else OpenThemedShop(page, "HolidayMarket");
  } else {
    around.ShowSimplePopup(LockText(LimitSummerLevel, Text("UNLOCK"), Factory()->GetGameDataLocal()->isAR()));
  }
  ::Analytics::LogValue(AnalyticsEvent::HolidayShopEvent_FirstClickEntranceBtn, Factory()->MarketData()->IsUnlockShop() ? 1 : 0);
}

void ZorVHomeUiController::ShowBattlePass() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  IBattlePassService* pass = Factory()->GetBattlePassService();
  if (!pass->IsUnlockBattlePass()) {
    around.ShowSimplePopup(LockText(LimitSummerLevel, Text("UNLOCK"), Factory()->GetGameDataLocal()->isAR()));
    return;
  }
  const std::string name = pass->BattlePassPageTemplateName();
  if (name.empty()) return;
  Post(this, Names::ZORV_HOME_UI_HIDE);
  Post(this, Names::ZORV_HIDE_PLAYER_MODEL);
  PlayWindowSound();
  if (engine::GameObject* page = UiPages::Load("UI/" + name, transform())) {
    page->SetActive(true);
    engine::Ref<ZorVHomeUiController> self(this);
    around.StartThemedShop("BattlePass", page, [self] {
      if (self) self->DoZadAndriodReturnBtnCallBack();
    });
  }
}

void ZorVHomeUiController::ShowTaskTreePage() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  if (!ZorvServiceFactory::SharedZorvServiceFactory()->IsNewTaskSystemVerson) {
    around.ShowSimplePopup(Text(""));
    return;
  }
  ZorvHomeHide();
  Post(this, Names::ZORV_HIDE_PLAYER_MODEL);
  around.ShowMissonBoxPage();
}

// ---- sale windows ----

void ZorVHomeUiController::ShowSalePageWindows(const ZorvMarketSaleData& _curMarketSale, std::function<void()> paySuccessCallBack) {
  engine::Transform* parent = transform()->parent();
  if (!GobjSaleItem) {
    engine::GameObject* built = UiPages::Load(std::string(kSalePages) + _curMarketSale.PerfeabName, parent, {0.0f, 0.0f, -4000.0f});
    if (built == nullptr) return;  // logged by the loader; no window, nothing kept
    GobjSaleItem = engine::Ref<engine::GameObject>(built);
  }
  GobjSaleItem->SetActive(true);
  GobjSaleItem->SetName(_curMarketSale.PerfeabName);
  ShowSalePageWindowsPaySuccessCallBack = std::move(paySuccessCallBack);
  auto* item = GobjSaleItem->GetComponent<ZorvMarketSaleItem>();
  if (item == nullptr) return;
  std::function<void()> bought;
  switch (_curMarketSale.GoPage) {
    case SaleBuyInHomeNeedGoPage::weapon: bought = [this] { GetSaleRefreshItemGoWeaponPage(); }; break;
    case SaleBuyInHomeNeedGoPage::equipment: bought = [this] { GetSaleRefreshItemGoequimpPage(); }; break;
    default: bought = [this] { DoShowSalePageWindowsPaySuccessCallBack(); }; break;
  }
  item->IniteSaleItem(_curMarketSale, true, std::move(bought), nullptr, true, false);
  item->SetCloseWindowCallBack([this] { DoZadAndriodReturnBtnCallBack(); });
  item->ShowWindows(true);
}

void ZorVHomeUiController::ShowSalePageWindowsBySaleID(std::string_view SaleID, std::function<void()> paySuccessCallBack) {
  const ZorvMarketSaleData* sale = Data().FindMarketsaleByID(SaleID);
  if (sale == nullptr) {
    engine::Log::Warning("home: no sale pack " + std::string(SaleID), this);
    return;
  }
  ShowSalePageWindows(*sale, std::move(paySuccessCallBack));
}

void ZorVHomeUiController::ShowXinshouSale() { ShowSalePageWindowsBySaleID("XinShouMaoZhua", nullptr); }

void ZorVHomeUiController::DoShowSalePageWindowsPaySuccessCallBack() { RunOnce(ShowSalePageWindowsPaySuccessCallBack); }

void ZorVHomeUiController::GetSaleRefreshItem() {
  ZorvUserInfoService& user = userInfoService();
  user.RestSaleRfreshtime();
  user.DeleteRefreshKEY();
  Post(this, Names::ZORV_CHECK_HAVE_REDPOINT);
  RunOnce(ShowSalePageWindowsPaySuccessCallBack);
  GobjSaleItem = {};
}

void ZorVHomeUiController::GetSaleRefreshItemGoWeaponPage() {
  Data().RefreshWeaponPoint(true);
  m_GuideService().BanGuideOccurrence(10001);
  Post(this, Names::SHOW_WEAPON_MANAGER);
  RunOnce(ShowSalePageWindowsPaySuccessCallBack);
  GetSaleRefreshItem();
}

void ZorVHomeUiController::GetSaleRefreshItemGoequimpPage() {
  Data().RefreshEquipPoint(true);
  m_GuideService().BanGuideOccurrence(10008);
  Post(this, Names::SHOW_EQUIPMENT_MANAGER);
  RunOnce(ShowSalePageWindowsPaySuccessCallBack);
  GetSaleRefreshItem();
}

// ---- the weapon-sale banner and the coin sale ----

void ZorVHomeUiController::ShowWeaponSaleBannerFromID(int _WeaponID) {
  const WeaponSaleData* sale = Data().FindMarketWeaponsaleByWeaponID(_WeaponID);
  if (sale == nullptr) {
    engine::Log::Warning("home: no weapon sale for weapon " + std::to_string(_WeaponID), this);
    return;
  }
  WeaponID = _WeaponID;
  engine::GameObject* built =
      UiPages::Load(std::string(kSalePages) + sale->BannerPerfbName, transform()->parent(), {0.0f, 0.0f, -1000.0f});
  GobjWeaponSaleItem = built != nullptr ? engine::Ref<engine::GameObject>(built) : engine::Ref<engine::GameObject>();
  if (built == nullptr) return;
  built->SetActive(true);
  if (auto* banner = built->GetComponent<ZorvMarketWeaponSaleItem>()) {
    banner->IniteWeaponItem(*sale, true, [this] { SuccessBuyWeaponSaleCB(); }, nullptr, true);
    banner->SetCloseWindows([this] { AndroidBackBthQuitGame(); });
    banner->ShowWindows(true);
  }
}

void ZorVHomeUiController::CloseWeaponSaleItem() {
  if (!GobjWeaponSaleItem) return;
  if (auto* banner = GobjWeaponSaleItem->GetComponent<ZorvMarketWeaponSaleItem>()) banner->CloseTempConfirmBuyWindows();
}

void ZorVHomeUiController::SuccessBuyWeaponSaleCB() {
  if (WeaponID != -1) {
    if (StartLevelReaches(WeaponID)) Weapons().SetDefaultWeaponAndIsNotNew(WeaponID);
    if (WeaponOwned(WeaponID)) Post(this, Names::SHOW_WEAPON_MANAGER);
    PlayWindowSound();
    WeaponID = -1;
  }
  GobjWeaponSaleItem = {};
}

void ZorVHomeUiController::ShowCoinSale() {
  engine::GameObject* built = UiPages::Load("UI/EN_CN/EN/MarketSlaceCoin", transform()->parent(), {0.0f, 0.0f, -2000.0f});
  if (built == nullptr) return;
  built->SetName("CoinSale");
  if (auto* sale = built->GetComponent<ZorvMarketCoinSale>()) {
    sale->Call4Init();
    sale->SetBannerPatical(false);
  }
  userInfoService().SetSaleCoinIsShowInHome(true);
  PlayWindowSound();
  built->SetActive(true);
}

void ZorVHomeUiController::ShowKuLouSaleWindow() {
  engine::Ref<ZorVHomeUiController> self(this);
  HomeNeighbours::Shared().ShowRudiravMarketWindow([self] {
    if (self) self->DoZadAndriodReturnBtnCallBack();
  });
}

// ---- the two weapon offers ----

void ZorVHomeUiController::WeaponOffer(bool pika) {
  HomeNeighbours& around = HomeNeighbours::Shared();
  around.Open(pika ? "ShowPika" : "ShowDoRudIdi");
  PlayWindowSound(true);
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) {
    audio->PlayAudioDelayResuceBGM(pika ? "SFXpika" : "SFX_YIYOO", pika ? 0.5f : 1.0f, kHomeMusic, 0.4f);
  }
  engine::Ref<engine::GameObject>& window = pika ? ObjPika : ObjDORUDIDI;
  if (!window) {
    engine::GameObject* built = UiPages::Load(pika ? "UI/Market/PikaWeapon_home" : "UI/Market/MarketDorudidi_home",
                                              transform()->parent(), {0.0f, 0.0f, -4000.0f});
    if (built == nullptr) return;
    window = engine::Ref<engine::GameObject>(built);
    around.StartWeaponOffer(
        built, pika, [this, pika] { pika ? EquipPiKaWeapon() : EquipWuShiWeapon(); }, [this] { AndroidBackBthQuitGame(); });
  }
  window->SetActive(true);
  around.RMBBuySalePlaceDetail("DORUDIDI_BUY_RMB", 3, 1, 0, 0);
}

void ZorVHomeUiController::ShowDoRudIdi() { WeaponOffer(false); }
void ZorVHomeUiController::ShowPika() { WeaponOffer(true); }

void ZorVHomeUiController::EquipOfferWeapon(int weaponId, bool pika) {
  if (StartLevelReaches(weaponId)) Weapons().SetDefaultWeaponAndIsNotNew(weaponId);
  if (WeaponOwned(weaponId)) {
    Post(this, Names::SHOW_WEAPON_MANAGER);
  } else {
    WeaponOffer(pika);
    Post(this, Names::ZORV_HOME_PLAYER_REFRESH);
  }
  PlayWindowSound();
}

void ZorVHomeUiController::EquipWuShiWeapon() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  around.RMBBuySalePlaceDetail("DORUDIDI_BUY_RMB", 3, 0, 0, 1);
  ::Analytics::LogValue(AnalyticsEvent::Home_CompeleteFreeCoin_GetDoRudIdi, 1);
  ::FlurryStatisticsGame::isCompeleteFreeCoinGetWushi = false;
  EquipOfferWeapon(kFirstOfferWeapon, false);
}

void ZorVHomeUiController::EquipPiKaWeapon() { EquipOfferWeapon(kSecondOfferWeapon, true); }

void ZorVHomeUiController::CloseWeaponTry() {
  if (!ObjDORUDIDI) return;
  ObjDORUDIDI->SetActive(false);
  AndroidBackBthQuitGame();
}

void ZorVHomeUiController::ClosePikaWeaponTry() {
  if (!ObjPika) return;
  ObjPika->SetActive(false);
  AndroidBackBthQuitGame();
}

// ---- bundle completion ----

void ZorVHomeUiController::CheckRewardInSaleIsOwnedSetGetAll() {
  for (const ZorvMarketSaleData& sale : Data().GetAllMarketSaleData()) {
    bool bundle = false;
    for (std::string_view id : kBundles) bundle = bundle || sale.SaleID == id;
    if (bundle && IsOwnedOneRewardOnList(sale)) SetAllRewardIsOwn(sale.SaleRewardlist);
  }
}

bool ZorVHomeUiController::IsOwnedOneRewardOnList(const ZorvMarketSaleData& data) {
  const bool hairsCount = data.SaleID == "PANDA" || data.SaleID == "haizei";
  EquipmentService& outfits = *Factory()->GetEquipmentService();
  HairService& hairs = *Factory()->GetHairService();
  for (const ZorvReward& reward : data.SaleRewardlist) {
    const std::string& code = reward.rewardType;
    if (FirstLetterIs(code, 'e')) {
      const EquipmentPart* part = outfits.GetEquipmentPartByCharacter(code, 0);
      if (part != nullptr && part->isOwn) return true;
    } else if (hairsCount && FirstLetterIs(code, 'h')) {
      const Hair* hair = hairs.GetHair(code);
      if (hair != nullptr && hair->isOwn) return true;
    }
  }
  return false;
}

void ZorVHomeUiController::SetAllRewardIsOwn(const std::vector<ZorvReward>& RewardList) {
  ZorvServiceFactory& factory = *Factory();
  for (const ZorvReward& reward : RewardList) {
    const std::string& code = reward.rewardType;
    if (FirstLetterIs(code, 'w')) {
      // The weapon service answers an unknown number with weapon 0: only the named one is owned.
      const int number = NumberAfterFirst(code);
      const Weapon* weapon = factory.GetWeaponService()->GetWeaponByWeaponId(number);
      if (weapon != nullptr && weapon->locUniqueId == number && !weapon->isOwned) {
        const int unique = weapon->locUniqueId;
        factory.GetWeaponService()->SetWeaponToOwn(unique);
        HomeAnalytics::Report(AnalyticsEvent::Get_Weapon_Success_Detail, {std::to_string(unique), "free_for_owned_sale"});
      }
    } else if (FirstLetterIs(code, 'e')) {
      const EquipmentPart* part = factory.GetEquipmentService()->GetEquipmentPartByCharacter(code, 0);
      if (part != nullptr && !part->isOwn) factory.GetEquipmentService()->SetEquipmentPartToOwn(code, 0);
    } else if (FirstLetterIs(code, 'h')) {
      const Hair* hair = factory.GetHairService()->GetHair(code);
      if (hair != nullptr && !hair->isOwn) factory.GetHairService()->SetHairIsOwn(code, true);
    } else if (FirstLetterIs(code, 'a')) {
      ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
      if (!user->GetUserIconIsOwn(code)) {
        user->SetUserIconIsOwn(code, true, true);
        user->SetUserIconisNew(code, true);
      }
    }
  }
}
