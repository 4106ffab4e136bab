/*
 * Builds the market's sale page from the data tables and sells what it lists. InitItem lays out
 * the blocks from the top, each placed at a shared cursor that its own height then moves on. A
 * press goes through Onclick to Buy, which picks the free daily card, the purse, an advert or the
 * store. Purse purchases are granted through PaySuccess; store purchases are queued by registered
 * deliveries and only revealed here. The free chest bar runs on its own counters and a countdown
 * that Update refreshes. Store, advert and bar callbacks hold a Ref, as they may come after the
 * page is gone.
 */
#include "shop/ZorvMarketSale.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/GameDataLocal.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Purse.h"
#include "core/services/RevealQueues.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "core/tables/meta/SaleTables.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollView.h"
#include "shop/MarketListDrag.h"
#include "shop/ShopNames.h"
#include "shop/ZorvMarketItemBar.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketVipCardItem.h"
#include "shop/ZorvMarketWeaponTry.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// These ids are compared with a row's realmoneytype, so they must match the tables letter for
// letter. A row whose id matches none of them is treated as a plain coin pack.
constexpr std::string_view kPower = "Infinite_Power";
constexpr std::string_view kNoAdsFreeCoin = "Infinite_NoADsFreecoin";
constexpr std::string_view kTripleFreeCoin = "Infinite_TripleFreecoin";
constexpr std::string_view kNoAdsRebirth = "Infinite_NoADsRebirth";
constexpr std::string_view kHuanHua = "HUANHHUACARD_GOODS";
constexpr std::string_view kGoldTicks = "Event_GoldenTicks_GOODS_2";
constexpr std::string_view kChangeName = "CHANGE_NAME_GOODS";
constexpr std::string_view kChangeGender = "CHANGE_GENDER_GOODS";
// kFreeChestAdvert: the advert routine's goods id of the free chest bar's advertisement claim.
constexpr std::string_view kFreeChestAdvert = "free_chest";
constexpr std::string_view kMusic = "BGM_Shopping";
// The guide that, until it has occurred, makes FreeChestId take row 0 of the chest table instead
// of the row for the player's weapon level.
constexpr int kFreeChestGuide = 10400;

ZorvGameDataService* MarketSaleData() { return Factory()->GetZorvGameDataService(); }
RoleDetailData* Role() { return Factory()->GetZorvRoleService()->GetDefaultCharacter(); }
// The game clock, as the privileges were granted on: a device clock set back brings none back.
std::int64_t Now() { return ZorvServerTimeService::LocalNow().ticks(); }
// Turns colour parts of 0 to 255 into the engine's 0 to 1: an alpha of 110 becomes about 0.43.
engine::Color MarketSaleRgba(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Reads a table text as a whole number. The entire text must be digits with an optional minus:
// "12" gives 12, while "12a", " 12", "+12", an empty text and a number too large for int are
// logged and give 0.
int MarketSaleWhole(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("========= market goods: \"" + text + "\" is not a whole number; 0 is taken =========");
    return 0;
  }
  return value;
}

// The goods whose reward RewardOf knows by id. In PaySuccess the others give coins by the count
// stored at the click.
bool IsSpecial(std::string_view id) {
  return id == kPower || id == kNoAdsFreeCoin || id == kTripleFreeCoin || id == kNoAdsRebirth || id == kHuanHua ||
         id == kGoldTicks || id == kChangeName || id == kChangeGender;
}
// The goods that set a flag on the role instead of adding something countable. They are not queued
// by RegisterDeliveries, and a store purchase of one reveals no reward.
bool IsPrivilege(std::string_view id) {
  return id == kPower || id == kNoAdsFreeCoin || id == kTripleFreeCoin || id == kNoAdsRebirth;
}
// PrivilegeHeld: the role already has what the privilege good gives.
bool PrivilegeHeld(std::string_view id) {
  const RoleDetailData* role = Role();
  // Without a role nothing counts as held, so the goods stay on the list rather than vanish.
  if (role == nullptr) return false;
  const std::int64_t now = Now();
  if (id == kPower) return role->isInfinitePower(now);
  if (id == kNoAdsFreeCoin) return role->IsINNoADsInFreecoin(now);
  if (id == kTripleFreeCoin) return role->IsINTripleInFreecoin(now);
  if (id == kNoAdsRebirth) return role->IsINNoADsRebirth(now);
  return false;
}
bool IsCurrency(std::string_view costType) { return costType == RewardCode::COINS || costType == RewardCode::DIAMONDS; }
// Defined by exclusion: a cost type that is none of coins, diamonds, advert or "yurenbi" is taken
// as real money, so a new in-game cost type has to be added here or it will be sent to the store.
bool MarketSaleIsRealMoney(std::string_view costType) { return !IsCurrency(costType) && costType != RewardCode::WATCH_AD && costType != "yurenbi"; }

// HuanHuaFree: no free transform card claimed on this server day yet.
bool HuanHuaFree() {
  ITimeService* time = Factory()->GetTimeService();
  // Compares against the stamp that BuyHuanHuaCardSuccess sets on a free claim. Without a time
  // service the card is not free.
  return time != nullptr && time->IsAfterLastTime(ZorvUserInfoService::GET_HUANHUA_CARD_TIME_KEY);
}
int VipHuanHuaBonus() { return Factory()->GetZorvUserInfoService()->YueKaAddHuanHuaCount(); }

// RewardOf: the reward a function good gives when it is paid (the transform card's paid batch).
ZorvReward RewardOf(const ZorvMarketFunctionData& row) {
  const std::string_view id = row.realmoneytype;
  if (id == kPower) return {"freepower", 1};
  if (id == kNoAdsFreeCoin) return {"noadsfreecoin", 1};
  if (id == kNoAdsRebirth) return {"noadsrebirth", 1};
  if (id == kTripleFreeCoin) return {"freecointriplecard", 1};
  if (id == kGoldTicks) return {"goldticks", MarketSaleWhole(row.count)};
  if (id == kChangeName) return {"checknameticks", 1};
  if (id == kChangeGender) return {RewardCode::GENDER_CARD, 1};
  if (id == kHuanHua) return {"CardHuanHua", MarketSaleWhole(row.count)};
  // The fallback for ids not named above: a coin pack of the row's count, without any multiplier.
  return {std::string(RewardCode::COINS), MarketSaleWhole(row.count)};
}

// The closing half of a pair: Onclick logs the same event with "1" and "false" at the press, and
// this logs "0" and "true" once the good is obtained.
void Report(std::string_view goodsId) {
  Analytics::LogCompleted(AnalyticsEvent::ShopClickItmeBuyInfo_, std::string(goodsId), {"0", "true"});
}

// The moment the chest countdown runs to: 14:20 server time today gives 0:00 tomorrow.
engine::DateTime MarketSaleNextServerMidnight() {
  // The day is added before the parts are read, so the ends of months and years roll over
  // correctly.
  const engine::DateTime next = ZorvServerTimeService::Shared()->GetCurSvDateTime().AddDays(1);
  // Three ints of at most 11 characters, two slashes, 11 characters of time and the terminator
  // make 47, so the text always fits.
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d 0:00:00 AM", next.month(), next.day(), next.year());
  if (std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text)) return *parsed;
  // Gives the same midnight from the parts when the text cannot be parsed.
  return engine::DateTime(next.year(), next.month(), next.day());
}

}  // namespace

void ZorvMarketSale::DescribeFields(engine::Fields<ZorvMarketSale>& fields) {
  fields.Add("springPanel", &ZorvMarketSale::springPanel).Add("PriceY", &ZorvMarketSale::PriceY);
}

// Connects each real-money function good with what happens when its payment is delivered. Goods
// paid from the purse are left out because PaySuccess grants them; registering them too would open
// a second way to the same reward.
void ZorvMarketSale::RegisterDeliveries() {
  // Paid function goods: the delivery queues the good's reward for the reward page; the
  // privilege goods' flags are the game deliveries' (payment/).
  for (const ZorvMarketFunctionData& row : MarketSaleData()->GetAllMarketFuctionData()) {
    if (!MarketSaleIsRealMoney(row.costType) || IsPrivilege(row.realmoneytype)) continue;
    const std::string id = row.realmoneytype;
    // The delivery captures the id alone, neither the page nor the row, so it can run without this
    // page. It looks the row up again at delivery time and therefore uses the table as it is then.
    Factory()->GetPaymentDeliveries()->Register(id, [id](const std::string&) {
      const ZorvMarketFunctionData* paid = MarketSaleData()->GetMarketFuctionDataFromRealMoneyType(id);
      if (paid == nullptr) {
        engine::Log::Error("========= market goods: the paid good " + id + " has no row; nothing is queued =========");
        return;
      }
      RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(RewardOf(*paid)), false, false);
    });
  }
}

// Lists the rows worth showing, in table order, as pointers into the game data. A held privilege
// is dropped; a subscription also drops the two no-ads goods but leaves the triple free coin and
// power on sale.
std::vector<const ZorvMarketFunctionData*> ZorvMarketSale::FunctionGoods() {
  std::vector<const ZorvMarketFunctionData*> kept;
  const RoleDetailData* role = Role();
  const std::int64_t now = Now();
  const bool subscribed = role != nullptr && role->IsSubscription_Type0(now);
  for (const ZorvMarketFunctionData& row : MarketSaleData()->GetAllMarketFuctionData()) {
    const std::string_view id = row.realmoneytype;
    if (id == kPower && PrivilegeHeld(id)) continue;
    if (id == kNoAdsFreeCoin && (PrivilegeHeld(id) || subscribed)) continue;
    if (id == kTripleFreeCoin && PrivilegeHeld(id)) continue;
    if (id == kNoAdsRebirth && (PrivilegeHeld(id) || subscribed)) continue;
    // The transform card is offered only once the weapon service reports the feature as unlocked.
    if (id == kHuanHua && !Factory()->GetWeaponService()->isUnlockHuanHua()) continue;
    kept.push_back(&row);
  }
  return kept;
}

// The order of the calls is the order of the blocks on the page, because each block starts where
// the previous one left the cursor. Moving a call moves its block.
void ZorvMarketSale::InitItem() {
  ++inits;
  // Done before the first block is built, so that no good can be bought from this page before its
  // delivery exists.
  RegisterDeliveries();
  if (!gridContainer) {
    engine::Transform* page = transform();
    // The grid is expected as the first child's first child; a template without that nesting gets
    // its blocks directly under the page.
    gridContainer = page->childCount() > 0 && page->GetChild(0)->childCount() > 0 ? page->GetChild(0)->GetChild(0) : page;
  }
  NextSaleLocalPos = {};
  placed.clear();
  IniteDoRudIdi();
  // Depends on IniteDoRudIdi having run: the packs are shifted by kRaise only when no weapon trial
  // panel heads the page.
  IniteSalePacks(RewardCode::REAL_MONEY, weaponTry ? 0 : kRaise);
  IniteVipCard();
  RefreshFreeChestList();
  IniteFunctionGoods();
  IniteSalePacks("free", 0);
  // Three blocks or fewer are treated as fitting the view, so scrolling is switched off.
  if (gridContainer->childCount() <= 3 && gridContainer->parent() != nullptr) {
    if (auto* scroll = gridContainer->parent()->gameObject()->GetComponent<engine::ScrollView>()) scroll->SetEnabled(false);
  }
  MarketListDrag::LetDrag(gridContainer.Get());
}

// Puts the weapon trial panel at the top of the page. When there is none to show, the cursor does
// not move and the next block takes its place.
void ZorvMarketSale::IniteDoRudIdi() {
  weaponTry = ZorvMarketWeaponTry::ShowTryPanel(gridContainer.Get(), false);
  if (!weaponTry) return;
  weaponTry->SetCanCelAndHidePanel(false);
  weaponTry->ChoseObjBuyButtonFun(false);
  weaponTry->SetisInShop(true);
  weaponTry->Call4Init();
  // The panel's own WinPosInShop shifts it from the cursor; the cursor itself moves only by the
  // banner height, so the shift does not add up over later blocks.
  weaponTry->transform()->SetLocalPosition({NextSaleLocalPos.x, NextSaleLocalPos.y + weaponTry->WinPosInShop, NextSaleLocalPos.z});
  placed.emplace_back("banner", weaponTry->transform()->localPosition().y);
  Advance(static_cast<float>(weaponTry->GetBannerHight()));
}

// Adds the packs of one cost type and says whether any was placed. InitItem calls it twice, for
// real-money packs near the top and for free ones at the end.
bool ZorvMarketSale::IniteSalePacks(std::string_view costType, int raise) {
  bool any = false;
  for (const ZorvMarketSaleData& row : MarketSaleData()->GetAllMarketSaleData()) {
    if (row.inWhichPage != SaleInWhichPage::sale || row.costType != costType) continue;
    // Ownership is checked for real-money packs only; a free pack is placed whatever the role
    // owns.
    if (costType == RewardCode::REAL_MONEY && Factory()->GetZorvRoleService()->GetMarketSaleisOwn(row.SaleID)) continue;
    const std::optional<std::string> path = ShopNames::Under("UI/EN_CN/EN/", row.PerfeabName, "PerfeabName");
    // A skipped row leaves no gap, since the cursor moves only after a pack has been placed.
    if (!path) continue;
    engine::GameObject* made = UiPages::Load(*path, gridContainer.Get());
    ZorvMarketSaleItem* item = made != nullptr ? made->GetComponent<ZorvMarketSaleItem>() : nullptr;
    if (item == nullptr) {
      // A prefab without the expected component is removed again, or an unmanaged object would
      // stay in the grid.
      if (made != nullptr) engine::Object::Destroy(made);
      continue;
    }
    item->IniteSaleItem(row, false, nullptr, nullptr, false, false);
    made->transform()->SetLocalPosition({NextSaleLocalPos.x, NextSaleLocalPos.y + item->WinPosInShop - static_cast<float>(raise), NextSaleLocalPos.z});
    placed.emplace_back((costType == "free" ? "free " : "pack ") + row.SaleID, made->transform()->localPosition().y);
    // The same raise goes into the position and into the height, so the next block follows from
    // where this one really ends.
    Advance(static_cast<float>(item->GetBannerHight(raise)));
    giftPacks.emplace_back(item);
    any = true;
  }
  return any;
}

// Places the VIP card offer; for a player who already has the card, nothing is added and the
// following blocks move up.
void ZorvMarketSale::IniteVipCard() {
  if (Factory()->GetZorvUserInfoService()->GetUserHaveVipCard()) return;
  const ZorvMarketVipSaleData& row = MarketSaleData()->GetZorvMarketVipSaleData();
  const std::optional<std::string> path = ShopNames::Under("UI/EN_CN/EN/", row.PerfeabName, "PerfeabName");
  if (!path) return;
  engine::GameObject* made = UiPages::Load(*path, gridContainer.Get());
  ZorvMarketVipCardItem* card = made != nullptr ? made->GetComponent<ZorvMarketVipCardItem>() : nullptr;
  if (card == nullptr) {
    if (made != nullptr) engine::Object::Destroy(made);
    return;
  }
  // The card calls back after a purchase, when the page may have been destroyed; the Ref lets the
  // callback notice that.
  engine::Ref<ZorvMarketSale> self(this);
  card->IniteSaleItem(row, false, [self] {
    if (!self) return;
    // The card's bonus: more free chests and more free transform cards.
    self->RefreshFreeChestList();
    self->RefreshHuanHuaBar();
  }, false);
  card->SetButtonText(Factory()->GetStore()->GetLocalizedPriceString(row.realmoneytype, row.price));
  made->transform()->SetLocalPosition({NextSaleLocalPos.x, NextSaleLocalPos.y + card->WinPosInShop, NextSaleLocalPos.z});
  placed.emplace_back("vip", made->transform()->localPosition().y);
  Advance(static_cast<float>(card->GetBannerHight()));
  vipCard = card;
}

// Builds one bar for each row that FunctionGoods lets through. The list is emptied first because
// SetMarketitem appends each bar to it.
void ZorvMarketSale::IniteFunctionGoods() {
  goodsitemsList.clear();
  const std::vector<const ZorvMarketFunctionData*> rows = FunctionGoods();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    engine::GameObject* made = UiPages::Load("UI/Market/MarketItemBar", gridContainer.Get());
    ZorvMarketItemBar* bar = made != nullptr ? made->GetComponent<ZorvMarketItemBar>() : nullptr;
    if (bar == nullptr) {
      if (made != nullptr) engine::Object::Destroy(made);
      continue;
    }
    // Numbers go on after SaleitemList: with that list empty, the first bar is "1", next to the
    // free chest's "0". The row index is used, so a bar that failed to load leaves its number out.
    made->SetName(std::to_string(SaleitemList.size() + 1 + i));
    made->transform()->SetLocalPosition(NextSaleLocalPos);
    // The bar is filled in and wired before it is activated, and before its height moves the
    // cursor.
    SetMarketitem(*rows[i], bar);
    made->SetActive(true);
    placed.emplace_back("goods " + rows[i]->realmoneytype, NextSaleLocalPos.y);
    Advance(static_cast<float>(bar->GetBannerHight()));
  }
}

// Stores the row's count and id in the bar for the press to report. Both buttons end in the page's
// Onclick; the flag only decides which of them is connected.
void ZorvMarketSale::WireBar(ZorvMarketItemBar* bar, const ZorvMarketFunctionData& row, bool watchButton) {
  engine::Ref<ZorvMarketSale> self(this);
  auto click = [self](std::string n, std::string id) {
    if (self) self->Onclick(n, id);
  };
  if (watchButton) bar->SetWatchOnclick(row.count, row.realmoneytype, click);
  else bar->SetOnclick(row.count, row.realmoneytype, click);
}

// The VIP bonus appears only while the daily claim is open, because the paid batch does not
// include it. A text of "5" with a bonus of 2 reads "5 + 2".
std::string ZorvMarketSale::HuanHuaCountLabel(const ZorvMarketFunctionData& row, bool free) const {
  const int bonus = VipHuanHuaBonus();
  if (free && bonus >= 1) return row.Describe1 + " + " + std::to_string(bonus);
  return row.Describe1;
}

// Turns a table row into a finished bar. Values that suit any good are set first and the branches
// by id then overwrite some of them, so the general part has to stay ahead of the branches.
void ZorvMarketSale::SetMarketitem(const ZorvMarketFunctionData& row, ZorvMarketItemBar* bar) {
  ZorvGameDataService* data = MarketSaleData();
  const std::string_view id = row.realmoneytype;
  // A good bought with coins, gems or an advert is no store product: its price is the row's own.
  bar->SetPrice(MarketSaleIsRealMoney(row.costType) ? Factory()->GetStore()->GetLocalizedPriceString(row.realmoneytype, row.price)
                                                    : row.price);
  const GoodsInfo* money = data->GetGoodsInfo(row.costType);
  bar->SetMoneyIcon(money != nullptr ? money->icon : std::string());
  bar->SetGoodsIcon(row.icon);
  bar->SetDescribe1(row.Describe1);
  bar->SetDescribe2(data->GetLanguage(row.Describe2));
  const std::string language(ZorvLocalizationUIShow::_sysLanguage());
  // Three spellings are accepted as Chinese; any other language takes the English text sizes.
  const bool chinese = language == "Chinese" || language == "Chines" || language == "def_cn";
  bar->SetDescribe1TextSize(MarketSaleWhole(chinese ? row.ChineseSize1 : row.EnglishSize1));
  bar->SetDescribe2TextSize(MarketSaleWhole(chinese ? row.ChineseSize2 : row.EnglishSize2));
  bar->SetBG1Color(MarketSaleRgba(0, 0, 0, 110));
  bar->SetBG2Color(false, MarketSaleRgba(0, 0, 0, 0));
  bar->SetGoodsIcon_BGColor(MarketSaleRgba(0, 0, 0, 150));
  bar->SetInfoWindow(data->GetLanguage(row.InfoDetail), data->GetLanguage(row.ItemName));
  const bool watchAd = row.costType == RewardCode::WATCH_AD;
  // Buy, watch and got are the bar's three states. The branches below keep exactly one of them
  // true, which keeps two buttons from being shown together.
  bool buy = !watchAd;
  bool watch = watchAd;
  bool got = false;
  if (IsPrivilege(id)) {
    bar->SetDescribe1(data->GetLanguage(row.Describe1));
    bar->SetBG2Color(true, id == kPower ? MarketSaleRgba(165, 0, 92, 255) : MarketSaleRgba(0, 0, 0, 0));
    if (id == kPower) {
      bar->SetGoodsIcon("tili");
      bar->SetBG1Color(MarketSaleRgba(255, 62, 169, 255));
      bar->SetGoodsIcon_BGColor(MarketSaleRgba(255, 99, 186, 255));
    }
    // FunctionGoods already leaves held privileges out, so on a page just built this is seldom
    // true; after a purchase the owned mark comes from SetNoADFreePowerButtonGotit.
    got = PrivilegeHeld(id);
    buy = !watchAd && !got;
    watch = watchAd && !got;
  } else if (id == kHuanHua) {
    bar->SetDescribe1Color(MarketSaleRgba(255, 73, 73, 255));
    const bool free = HuanHuaFree();
    bar->SetDescribe1(HuanHuaCountLabel(row, free));
    watch = free;
    buy = !free;
  } else if (id == kGoldTicks) {
    bar->SetDescribe1Color(MarketSaleRgba(255, 73, 73, 255));
  } else if (id == kChangeName || id == kChangeGender) {
    if (id == kChangeName) bar->SetGoodsIcon("changing_name");
    else if (const GoodsInfo* card = data->GetGoodsInfo(RewardCode::GENDER_CARD)) bar->SetGoodsIcon(card->icon);
    // Replaces the store's localized price with the row's own text for these two cards.
    bar->SetPrice(row.price);
    bar->SetDescribe1Color(MarketSaleRgba(255, 73, 73, 255));
    // The buy button shows even if the row costs an advert. That still works, because Buy looks at
    // the cost type and not at which button was pressed.
    buy = true;
    watch = false;
  }
  if ((id == kHuanHua || id == kGoldTicks || id == kChangeName || id == kChangeGender) && Factory()->GetGameDataLocal()->isEN() &&
      bar->LabDescribe2) {
    // Only the height changes; x and z are kept as the template has them.
    engine::Vector3 at = bar->LabDescribe2->transform()->localPosition();
    bar->SetDescribe2Position({at.x, -13, at.z});
  }
  bar->SetWatchADBuyzhuangtai(watch);
  bar->SetBuyzhuangtai(buy);
  bar->SetGotzhuangtai(got);
  bar->SetRecommendShow(false);
  // Just the visible button is wired. An owned bar gets no callback at all, which
  // FindgoodsitemsGameobject relies on to pass it over.
  if (buy) WireBar(bar, row, false);
  else if (watch) WireBar(bar, row, true);
  if (id == kHuanHua) {
    // The free claim sits on the watch-ad button without an advert behind it.
    bar->SetADBuyButtonICON(false, nullptr);
    if (bar->ADprice) {
      engine::Vector3 at = bar->ADprice->transform()->localPosition();
      bar->ADprice->transform()->SetLocalPosition({38, PriceY, at.z});
    }
  }
  goodsitemsList.emplace_back(bar);
}

// Finds a bar by goods id among those wired for a sale. Bars destroyed in the meantime are
// skipped, and the result is null when the good is not on the page.
ZorvMarketItemBar* ZorvMarketSale::FindgoodsitemsGameobject(const std::string& goodsitemmoneytype) {
  for (const engine::Ref<ZorvMarketItemBar>& bar : goodsitemsList) {
    if (bar && bar->ClickBuyButtonCallBack && bar->realmoneyType == goodsitemmoneytype) return bar.Get();
  }
  return nullptr;
}

void ZorvMarketSale::SetNoADFreePowerButtonGotit(const std::string& obj) {
  if (ZorvMarketItemBar* bar = FindgoodsitemsGameobject(obj)) {
    bar->SetGotzhuangtai(true);
    bar->SetBuyzhuangtai(false);
  }
}

// moneytype and count must be stored before Buy runs: PaySuccess takes no goods id and reads both
// of them to know what to grant.
void ZorvMarketSale::Onclick(const std::string& Getcount, const std::string& realmoneytype) {
  moneytype = realmoneytype;
  count = Getcount;
  Analytics::LogCompleted(AnalyticsEvent::ShopClickItmeBuyInfo_, realmoneytype, {"1", "false"});
  Buy(realmoneytype);
}

// Sends a purchase down one of four roads, tested in this order: the free daily card, the purse,
// an advert, the store. An id without a row sells nothing.
void ZorvMarketSale::Buy(const std::string& realmoneytype) {
  const ZorvMarketFunctionData* row = MarketSaleData()->GetMarketFuctionDataFromRealMoneyType(realmoneytype);
  if (row == nullptr) {
    engine::Log::Error("========= market goods: no row for " + realmoneytype + "; nothing is sold =========");
    return;
  }
  // Tested ahead of the cost type, or the day's free card would be charged at the row's price.
  if (realmoneytype == kHuanHua && HuanHuaFree()) {
    WatchADGetHuanHua();
    return;
  }
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (const std::optional<Currency> currency = CurrencyOfCode(row->costType)) {
    const int price = MarketSaleWhole(row->price);
    // The price and the good it buys (granted as the reward page opens) reach the save together.
    const SpendResult paid = Factory()->GetPurse()->Spend(*currency, price, [this] { PaySuccess(""); });
    // Only a shortfall needs an answer here; it leads to the offer for the currency that is
    // missing.
    if (paid == SpendResult::Short && hub != nullptr) {
      if (*currency == Currency::Coins) hub->ShowSimplePopupNeedMoreGold();
      else hub->ShowBuyDiamodPopup();
    }
    return;
  }
  if (row->costType == RewardCode::WATCH_AD) {
    // Stops a wait that is already running, so that two presses cannot lead to two adverts.
    StopRoutine("WatchAD");
    StartRoutine("WatchAD", WatchAD(realmoneytype));
    return;
  }
  engine::Ref<ZorvMarketSale> self(this);
  // The callbacks outlive this call, so they need a copy of the id and not the reference that was
  // passed in.
  const std::string id = realmoneytype;
  Factory()->GetStore()->Purchase(
      id,
      [self, id](const std::string&) {
        // With the page gone there is nothing to show, but the good is not lost: it was queued by
        // the delivery, not by this callback.
        if (!self) return;
        // The road delivered the good already (its reward waits on the reward page's list).
        const ZorvMarketFunctionData* paid = MarketSaleData()->GetMarketFuctionDataFromRealMoneyType(id);
        std::vector<ZorvReward> rewards;
        // Privileges put nothing in the queue, so the list stays empty for them and RevealQueued
        // goes straight to the follow-up.
        if (paid != nullptr && !IsPrivilege(id)) rewards.push_back(RewardOf(*paid));
        // The naming or gender page is passed on as the follow-up of the reveal, so that it does
        // not open on top of the reward.
        self->RevealQueued(rewards, [self, id] {
          if (self && (id == kChangeName || id == kChangeGender)) {
            if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) {
              if (id == kChangeName) popups->Open(pages::kNaming, {false, false});
              else popups->Open(pages::kGender, {});
            }
          }
        });
        if (IsPrivilege(id)) self->SetNoADFreePowerButtonGotit(id);
        if (id == kHuanHua) {
          self->RefreshHuanHuaBar();
          // Logs the paid batch from the revealed reward; when the row is missing there is no
          // count to report.
          if (!rewards.empty()) LogHuanHuaCards(rewards.front().rewardCount, false);
        }
        Report(id);
        self->moneytype.clear();
      },
      [self](const std::string& why) {
        if (self) self->PayFail(why);
      },
      -1);
}

// Shows rewards that are already in the queue. They must have been queued before, since this
// method adds none itself. With an empty list the follow-up runs at once.
void ZorvMarketSale::RevealQueued(const std::vector<ZorvReward>& waiting, std::function<void()> then) {
  if (waiting.empty()) {
    if (then) then();
    return;
  }
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(waiting, std::move(then), GetRewardWay::Normal));
}

// Grants what was bought from the purse. It runs inside Spend, and the store road does not use it:
// there the reward comes from the delivery, and granting here as well would pay it twice.
void ZorvMarketSale::PaySuccess(const std::string& /*payType*/) {
  // A copy, because moneytype is cleared at the end.
  const std::string id = moneytype;
  const ZorvMarketFunctionData* row = MarketSaleData()->GetMarketFuctionDataFromRealMoneyType(id);
  if (id == kChangeName) {
    BuyChangNameSuccess();
  } else if (id == kChangeGender) {
    BuyGenderCardSuccess();
  } else if (id == kHuanHua) {
    BuyHuanHuaCardSuccess(false);
  } else if (row != nullptr) {
    if (IsPrivilege(id)) SetNoADFreePowerButtonGotit(id);
    // A plain coin pack gives the count stored at the click: "1000" grants 1000 coins. A special
    // good gets its reward from the table row instead.
    const ZorvReward reward = IsSpecial(id) ? RewardOf(*row) : ZorvReward{std::string(RewardCode::COINS), MarketSaleWhole(count)};
    if (!IsSpecial(id)) {
      ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
      Analytics::Log(AnalyticsEvent::Coin_Get_Way_RMB, {"true", count});
    }
    pages::OpenChestOpening(pages::ChestOpening::OneReward(reward, nullptr, GetRewardWay::Normal));
    Report(id);
  }
  moneytype.clear();
}

// Forgets the chosen good before the message shows, so a later success cannot pick up the id of a
// failed purchase.
void ZorvMarketSale::PayFail(const std::string& /*payType*/) {
  moneytype.clear();
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

// Shared by a purse purchase and a watched advert. The naming page is the follow-up of the reward
// page, so the card is shown before it can be used.
void ZorvMarketSale::BuyChangNameSuccess() {
  pages::OpenChestOpening(pages::ChestOpening::OneReward({"checknameticks", 1}, [] {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kNaming, {false, false});
  }, GetRewardWay::Normal));
  Report(kChangeName);
}

// Follows the same course as the name card, with the gender page as the follow-up.
void ZorvMarketSale::BuyGenderCardSuccess() {
  pages::OpenChestOpening(pages::ChestOpening::OneReward({RewardCode::GENDER_CARD, 1}, [] {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kGender, {});
  }, GetRewardWay::Normal));
  Report(kChangeGender);
}

// Handles both the free daily claim, for which isWatchAd is true, and a purse purchase. With a row
// count of 5 and a VIP bonus of 2, the claim gives 7 cards and the purchase 5.
void ZorvMarketSale::BuyHuanHuaCardSuccess(bool isWatchAd) {
  const ZorvMarketFunctionData* row = MarketSaleData()->GetMarketFuctionDataFromRealMoneyType(kHuanHua);
  if (row == nullptr) return;
  const int cards = MarketSaleWhole(row->count) + (isWatchAd ? VipHuanHuaBonus() : 0);
  if (isWatchAd) {
    // The claim's day stamp and its cards go into the save store in one flush.
    const ZorvReward reward{"CardHuanHua", cards};
    RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(reward), false, false);
    // From here on HuanHuaFree reports the claim as used, so RefreshHuanHuaBar has to come after
    // the stamp to switch the bar to its price.
    Factory()->GetTimeService()->SetLastDateTime(ZorvUserInfoService::GET_HUANHUA_CARD_TIME_KEY);
    RevealQueued({reward}, nullptr);
  } else {
    pages::OpenChestOpening(pages::ChestOpening::OneReward({"CardHuanHua", cards}, nullptr, GetRewardWay::Normal));
  }
  RefreshHuanHuaBar();
  Report(kHuanHua);
  LogHuanHuaCards(cards, isWatchAd);
}

void ZorvMarketSale::LogHuanHuaCards(int cards, bool free) {
  Analytics::Log(AnalyticsEvent::HuanHua_Get_Way_Sale_Buy,
                                      {std::to_string(cards), free ? "shop_free" : "shop_rmb_buy"});
}

// The free claim. Despite the event's name no advert is played: the cards are granted directly.
void ZorvMarketSale::WatchADGetHuanHua() {
  Analytics::Log(AnalyticsEvent::WatchAD_GetHuanHUAFromShop, {"true"});
  BuyHuanHuaCardSuccess(true);
  moneytype.clear();
}

// Brings the transform card's bar in line with the day's claim. It runs after a claim, a purchase
// and the VIP card's purchase, and does nothing when the bar is not on the page.
void ZorvMarketSale::RefreshHuanHuaBar() {
  ZorvMarketItemBar* bar = nullptr;
  for (const engine::Ref<ZorvMarketItemBar>& candidate : goodsitemsList) {
    if (candidate && candidate->realmoneyType == kHuanHua) bar = candidate.Get();
  }
  const ZorvMarketFunctionData* row = MarketSaleData()->GetMarketFuctionDataFromRealMoneyType(kHuanHua);
  if (bar == nullptr || row == nullptr) return;
  const bool free = HuanHuaFree();
  // Connects the button that is about to show, so a free claim sits on the watch button and a
  // purchase on the buy button.
  WireBar(bar, *row, free);
  bar->SetADBuyButtonICON(false, nullptr);
  bar->SetDescribe1(HuanHuaCountLabel(*row, free));
  bar->SetWatchADBuyzhuangtai(free);
  bar->SetBuyzhuangtai(!free);
  bar->SetGotzhuangtai(false);
  bar->SetRecommendShow(false);
}

// Waits, then plays the advert for one good. The id is taken by value because the routine goes on
// after its caller has returned. Ids other than the three below play no advert.
engine::Routine ZorvMarketSale::WatchAD(std::string goodsId) {
  // Buttons are frozen for the length of the wait, so that nothing else can be pressed before the
  // advert starts.
  MyButton::SetIsFreeze(true);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  // The popup hub is fetched again rather than kept across the wait, since it may have gone in the
  // meantime.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  engine::Ref<ZorvMarketSale> self(this);
  if (goodsId == kChangeName) {
    Factory()->GetAdverts()->ShowRewardedAd([self] { if (self) self->BuyChangNameSuccess(); }, {}, kMusic);
  } else if (goodsId == kChangeGender) {
    Factory()->GetAdverts()->ShowRewardedAd([self] { if (self) self->BuyGenderCardSuccess(); }, {}, kMusic);
  } else if (goodsId == kFreeChestAdvert) {
    Factory()->GetAdverts()->ShowRewardedAd([self] { if (self) self->FreeChestAdvertWatched(); }, {}, kMusic);
  }
}

// Works out how far the list has to scroll to bring the free chest into view, never less than
// kTopY. A chest at y -900 gives -336 + 900 = 564; one at -100 gives -236, so the larger of that
// and kTopY is used.
float ZorvMarketSale::SpringTarget(bool IsClickFreeChestHomeTips) const {
  if (!IsClickFreeChestHomeTips || !TransFreeChest) return kTopY;
  return std::max(kTopY, -336.0f - TransFreeChest->localPosition().y);
}

void ZorvMarketSale::SetSpringPanel(bool IsClickFreeChestHomeTips) {
  if (!springPanel) return;
  springPanel->target = {0, SpringTarget(IsClickFreeChestHomeTips), 0};
  springPanel->SetEnabled(true);
}

// ---- the free chest bar ---------------------------------------------------------------------------

void ZorvMarketSale::RefreshFreeChestList() {
  // The bar is made once and takes the cursor's place only then; later calls, such as the one
  // after a VIP purchase, just refresh its button.
  if (!marketFreeChestitem && gridContainer) {
    engine::GameObject* made = UiPages::Load("UI/Market/MarketFreeChest", gridContainer.Get());
    ZorvMarketItemBar* bar = made != nullptr ? made->GetComponent<ZorvMarketItemBar>() : nullptr;
    if (bar != nullptr) {
      made->SetName("0");
      made->transform()->SetLocalPosition(NextSaleLocalPos);
      made->SetActive(true);
      marketFreeChestitem = bar;
      // Remembered for SpringTarget, which scrolls to this position.
      TransFreeChest = made->transform();
      placed.emplace_back("chest", NextSaleLocalPos.y);
      Advance(static_cast<float>(bar->GetBannerHight()));
    } else if (made != nullptr) {
      engine::Object::Destroy(made);
    }
  }
  SetFreeChestButton();
}

// Shows one of three states from two counters: a free claim left gives the buy button, otherwise
// an advert claim left gives the watch button, otherwise the owned mark with a countdown. With 0
// free and 2 advert claims, the watch button shows.
void ZorvMarketSale::SetFreeChestButton() {
  ZorvMarketItemBar* bar = marketFreeChestitem.Get();
  if (bar == nullptr) return;
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int free = user->GetCanGetFreeChestTimes();
  const int ads = user->GetCanGetFreeChestByADTimes();
  if (free < 1) {
    if (ads >= 1) {
      const std::string sprite = "Kanguanggao";
      bar->SetBuyButtonICON(true, &sprite);
    } else {
      // Both counters are used up: the time service is given the next server midnight to count
      // down to, and Update repeats the call while the countdown runs.
      TomorrowTime = MarketSaleNextServerMidnight();
      Factory()->GetTimeService()->UpdateTimeString(TomorrowTime, chestEnd_, chestText_);
    }
  }
  // Null keeps the sprite set above; this call decides only whether the icon shows.
  bar->SetBuyButtonICON(free < 1 && ads > 0, nullptr);
  if (bar->LabPrice) bar->LabPrice->gameObject()->SetActive(free >= 1 || ads > 0);
  bar->SetWatchADBuyzhuangtai(free < 1 && ads > 0);
  if (free < 1 && ads > 0) Analytics::Log(AnalyticsEvent::TouTiaoRewardAButtonShow, {"unlock_item", "free_chest"});
  // A count of 0 hides the times badge, which this bar does not use.
  bar->SetBuyButtonCishu(0);
  bar->SetGotzhuangtai(free < 1 && ads < 1);
  bar->SetBuyzhuangtai(free > 0);
  engine::Ref<ZorvMarketSale> self(this);
  // ClickfreeChest reads the counters again when pressed, so this one callback is right for
  // whichever state the bar is in by then.
  bar->SetOnclick2([self] {
    if (self) self->ClickfreeChest();
  });
  NotificationCenter::Post(this, ZorVNotificationConstant::REFRESH_SALEMARK_REN_POINT);
}

// Uses up free claims before advert claims, and tells the player that the day is finished when
// neither is left.
void ZorvMarketSale::ClickfreeChest() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int free = user->GetCanGetFreeChestTimes();
  if (free > 0) {
    GetFreeChest();
    return;
  }
  // The advert claims' daily maximum is 0 in this channel build; a count a save still holds is
  // honoured.
  if (user->GetCanGetFreeChestByADTimes() > 0) {
    Analytics::Log(AnalyticsEvent::TouTiaoRewardADButtonclick, {"unlock_item", "free_chest"});
    // Shares the routine name with the goods' adverts, so starting one cancels a wait begun by the
    // other.
    StopRoutine("WatchAD");
    StartRoutine("WatchAD", WatchAD(std::string(kFreeChestAdvert)));
    return;
  }
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupTodayFinish();
}

void ZorvMarketSale::FreeChestAdvertWatched() {
  TakeFreeChestClaim(true);
  Analytics::Log(AnalyticsEvent::WatchAD_FreeChest, {"true"});
}

// Chooses the chest by the highest level among owned weapons, trial ones excluded: owned levels 3
// and 7 with a trial at 12 give 7. It sets useGuide when row 0 is taken instead, and the caller
// must then mark the guide as used.
std::string ZorvMarketSale::FreeChestId(bool& useGuide) {
  int level = 0;
  for (const Weapon* weapon : Factory()->GetWeaponService()->GetSortedAllWeapons()) {
    if (weapon != nullptr && weapon->isOwned && !weapon->isTry) level = std::max(level, weapon->level);
  }
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  // Applies only above level 1 and only while the guide has not occurred.
  useGuide = level > 1 && !guides->IsGuideOccured(kFreeChestGuide);
  // A row without an id gives an empty text, which TakeFreeChestClaim handles.
  return MarketSaleData()->GetFreeChestConfig(useGuide ? 0 : level).ChestID.value_or("");
}

void ZorvMarketSale::GetFreeChest() { TakeFreeChestClaim(false); }

// The common end of a free and an advert claim: queue the chest, lower the counter that paid for
// it, open the reveal and redraw the bar. Without a valid chest id the counter still goes down,
// but nothing opens.
void ZorvMarketSale::TakeFreeChestClaim(bool byAdvert) {
  bool useGuide = false;
  const std::string chest = FreeChestId(useGuide);
  // Bans the guide so that the special row is taken only once; the next claim goes by weapon
  // level.
  if (useGuide) Factory()->GetNewbieGuideService()->BanGuideOccurrence(kFreeChestGuide);
  const bool opens = !chest.empty() && chest != "-1";
  if (!opens) engine::Log::Error("========= FreeChestConfig: the row has no chest id; the claim is used, nothing opens =========");
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int left = (byAdvert ? user->GetCanGetFreeChestByADTimes() : user->GetCanGetFreeChestTimes()) - 1;
  // The chest joins the reveal page's queue unflushed; the counter's write flushes both.
  if (opens) RevealQueues::InitChestListData({chest}, false);
  if (byAdvert) {
    user->SetCanGetFreeChestByADTimes(left);
  } else {
    user->SetCanGetFreeChestTimes(left);
  }
  // The time is stamped only when the last claim is used: going from 2 to 1 leaves it alone, going
  // from 1 to 0 sets it. Each kind of claim has its own key.
  if (left < 1) Factory()->GetTimeService()->SetLastDateTime(byAdvert ? GMKeys::K_FC_AD_TIMES() : GMKeys::K_T_GET_LC());
  if (opens) pages::OpenChestOpening(pages::ChestOpening::Chests({chest}, false));
  // Comes after the counter's write, since the bar is drawn from the stored counts.
  SetFreeChestButton();
}

// Receives the remaining time as text. Setting isRunning here is what makes Update ask for the
// next one.
void ZorvMarketSale::SetFreeChestTimeStrInTime(const std::string& text) {
  isRunning = true;
  if (marketFreeChestitem) marketFreeChestitem->SetGotLab(text);
}

// The countdown has run out: ticking stops, one free claim is added, and the redraw moves the bar
// from the owned mark back to the buy button.
void ZorvMarketSale::SetFreeChestEndTime() {
  isRunning = false;
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  user->SetCanGetFreeChestTimes(user->GetCanGetFreeChestTimes() + 1);
  SetFreeChestButton();
}

// Refreshes the countdown about twice a second instead of on every frame, and costs nothing while
// none is running.
void ZorvMarketSale::Update() {
  if (!isRunning) return;
  next_time += engine::Time::deltaTime();
  if (next_time < 0.5f) return;
  // Subtracts the interval rather than setting zero, so the excess carries over: 0.55 leaves 0.05,
  // and the pace does not drift with the frame rate.
  next_time -= 0.5f;
  Factory()->GetTimeService()->UpdateTimeString(TomorrowTime, chestEnd_, chestText_);
}
