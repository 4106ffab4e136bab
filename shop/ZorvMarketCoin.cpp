/*
 * Builds the coin tab's list of banners and bars once, then runs the purchases started from them.
 * InitItem places everything by computed heights, and the click callbacks given to the bars lead
 * back into Onclick or DiamondDailyOnclick, which hand the product to PagePurchase together with a
 * success and a failure handler. Those handlers receive just a pay type, so the product being
 * bought waits in moneytype from the click until a handler clears it. The daily offer has its own
 * loop: the count left decides between a price and a countdown, and Update refreshes the countdown
 * while it runs.
 */
#include "shop/ZorvMarketCoin.h"

#include <charconv>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollView.h"
#include "core/services/PagePurchase.h"
#include "shop/CurrencySalePopups.h"
#include "shop/MarketListDrag.h"
#include "shop/MarketTabPages.h"
#include "shop/ShopDeliveries.h"
#include "shop/ShopNeighbours.h"
#include "shop/ZorvMarketItemBar.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
ZorvGameDataService* MarketCoinData() { return Factory()->GetZorvGameDataService(); }
engine::Color MarketCoinRgba(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
bool MarketCoinStartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
// The whole text has to be a number, so the parse must also end at the last character. "400" gives
// 400, while "400x", an empty text, a leading plus sign or a value too large for an int is logged
// and counts as 0.
int MarketCoinWhole(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("========= coin market: \"" + text + "\" is not a whole number; 0 is taken =========");
    return 0;
  }
  return value;
}
constexpr int kDailyMaximum = 1;
// Reports a click twice over a successful purchase: with success false when it starts, and with
// true once it is paid. The first value is "0" for success and "1" otherwise, the reverse of what
// the flag beside it might suggest.
void ReportClick(std::string_view id, bool success) {
  Analytics::LogCompleted(AnalyticsEvent::ShopClickItmeBuyInfo_, std::string(id),
                                      {success ? "0" : "1", success ? "true" : "false"});
}
}  // namespace

void ZorvMarketCoin::DescribeFields(engine::Fields<ZorvMarketCoin>& fields) {
  fields.Add("springPanel", &ZorvMarketCoin::springPanel)
      .Add("gridContainer", &ZorvMarketCoin::gridContainer)
      .Add("listjianju", &ZorvMarketCoin::listjianju)
      .Add("FirstPos", &ZorvMarketCoin::FirstPos)
      .Add("SaleHegiht", &ZorvMarketCoin::SaleHegiht)
      .Add("DailyGemHight", &ZorvMarketCoin::DailyGemHight);
}

// The count is read from the user service at each call and not kept on the page, so a change made
// by a payment's delivery shows at the next check.
bool ZorvMarketCoin::isCanBuyDiamondDailyToday() const { return Factory()->GetZorvUserInfoService()->GetCanGetDailyDiamondTimes() > 0; }

void ZorvMarketCoin::InitPageSetSpringPanel() { MarketTab::SpringTo(springPanel, MarketTab::kTopY); }

// An unknown code gives an empty icon name instead of a failure.
std::string ZorvMarketCoin::GetRewadIcon(const std::string& code) {
  const GoodsInfo* goods = MarketCoinData()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string();
}

// Loads a prefab under the grid and resets its scale and rotation, so y alone decides where it
// sits. The result is null when nothing was loaded, and callers check for that before asking for a
// component.
engine::GameObject* ZorvMarketCoin::Place(std::string_view path, float y) {
  engine::GameObject* made = UiPages::Load(std::string(path), gridContainer.Get());
  if (made == nullptr) return nullptr;
  made->transform()->SetLocalPosition({0, y, 0});
  made->transform()->SetLocalScale({1, 1, 1});
  made->transform()->SetLocalEulerAngles({0, 0, 0});
  return made;
}

// Later calls still drop the remembered product and count, but stop before building, so the bars
// keep the texts and counts they were given the first time.
void ZorvMarketCoin::InitItem() {
  moneytype.clear();
  count.clear();
  if (built) return;
  built = true;
  // Without a grid set beforehand, the first child of the page's first child is used, as in page /
  // Scroll / Grid. If either level is missing, the page itself holds the rows.
  if (!gridContainer) {
    engine::Transform* page = transform();
    gridContainer = page->childCount() > 0 && page->GetChild(0)->childCount() > 0 ? page->GetChild(0)->GetChild(0) : page;
  }
  InitCoinSale();
  InitGemSale();
  InitDiamondDailyItem();
  InitMarketCoin();
  // Has to follow the Init calls, because it decides by the number of children they put in the
  // grid.
  CheckUseScrollView();
  MarketListDrag::LetDrag(gridContainer.Get());
}

void ZorvMarketCoin::InitCoinSale() {
  // The second condition asks the same question as BannersNeeded, so the rows below leave room
  // exactly when a banner is due.
  if (CoinSale || !CurrencySaleBanner::PackLeft(false, 0)) return;
  engine::GameObject* made = Place("UI/EN_CN/EN/MarketSlaceCoin", static_cast<float>(FirstPos));
  ZorvMarketCoinSale* banner = made != nullptr ? made->GetComponent<ZorvMarketCoinSale>() : nullptr;
  if (banner == nullptr) return;
  made->SetName("CoinSale");
  CoinSale = banner;
  banner->SetBannerPatical(true);
  banner->Call4Init();
  made->SetActive(true);
}

void ZorvMarketCoin::InitGemSale() {
  if (GemSale || !CurrencySaleBanner::PackLeft(true, 0)) return;
  // The diamond banner moves down one banner height if a coin pack is still left: -156 + -425 =
  // -581. Otherwise it takes the top place at -156.
  const bool coinBanner = CurrencySaleBanner::PackLeft(false, 0).has_value();
  engine::GameObject* made = Place("UI/EN_CN/EN/MarketSlaceGem", static_cast<float>(FirstPos + (coinBanner ? SaleHegiht : 0)));
  ZorvMarketGemSale* banner = made != nullptr ? made->GetComponent<ZorvMarketGemSale>() : nullptr;
  if (banner == nullptr) return;
  made->SetName("GemSale");
  GemSale = banner;
  banner->SetBannerPatical(true);
  banner->Call4Init();
  made->SetActive(true);
}

namespace {
// Gives 0, 1 or 2 from the packs left, not from the banners actually placed. A banner that failed
// to load therefore still keeps its gap, and the rows do not shift.
int BannersNeeded() {
  return (CurrencySaleBanner::PackLeft(false, 0) ? 1 : 0) + (CurrencySaleBanner::PackLeft(true, 0) ? 1 : 0);
}
}  // namespace

void ZorvMarketCoin::InitDiamondDailyItem() {
  std::vector<zorvmarketDaimondDaily>& rows = MarketCoinData()->GetMarketDiamondDailyData();
  // The count is refilled before the bars are made, because SetDiamondDailyItem reads it to choose
  // between the buy button and the countdown.
  if (!rows.empty() && Factory()->GetTimeService()->IsAfterLastTime(ShopDeliveries::kDailyDiamondDayKey)) {
    Factory()->GetZorvUserInfoService()->SetCanGetDailyDiamondTimes(kDailyMaximum);
  }
  const int banners = BannersNeeded();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Offsets are negative, so y grows downwards from 0. With both banners the first daily row is
    // at 2 * -425 = -850, and with none it is at 0.
    const float y = static_cast<float>(static_cast<int>(i) * listjianju + banners * SaleHegiht);
    engine::GameObject* made = Place("UI/EN_CN/EN/MarketDiamondDaliyNeiGou", y);
    ZorvMarketItemBar* bar = made != nullptr ? made->GetComponent<ZorvMarketItemBar>() : nullptr;
    // A bar that could not be made is skipped, but its place stays empty because y comes from the
    // row index.
    if (bar == nullptr) continue;
    SetDiamondDailyItem(rows[i], bar);
    made->SetActive(true);
    made->SetName("DiamondDaliy-" + std::to_string(i));
  }
}

// Coin rows come before diamond rows, which sets the order of the bars. The pointers refer into
// the data service's tables and copy nothing, so the list is for use right away, as InitMarketCoin
// does.
std::vector<const ZorvMarketCoinData*> ZorvMarketCoin::InitMarketDataList() {
  std::vector<const ZorvMarketCoinData*> rows;
  for (auto* table : {&MarketCoinData()->GetAllMarketCoinData(), &MarketCoinData()->GetAllMarkeSaletDiamondData()}) {
    for (const ZorvMarketCoinData& row : *table) {
      // PaySuccess picks its analytics event by the same two prefixes, so a product let through
      // here with another prefix would be sold without a currency event.
      if (!MarketCoinStartsWith(row.realmoneytype, kCoinPrefix) && !MarketCoinStartsWith(row.realmoneytype, kGemPrefix)) {
        engine::Log::Error("========= coin market: goods row \"" + row.realmoneytype +
                           "\" is neither a coin nor a diamond good; it is not offered =========");
        continue;
      }
      rows.push_back(&row);
    }
  }
  return rows;
}

void ZorvMarketCoin::InitMarketCoin() {
  goodsitemsList.clear();
  const int banners = BannersNeeded();
  const std::vector<const ZorvMarketCoinData*> rows = InitMarketDataList();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // DailyGemHight leaves space for the daily row above. With both banners the first bar is at
    // -850 - 160 = -1010 and the second at -1165.
    const float y = static_cast<float>(static_cast<int>(i) * listjianju + banners * SaleHegiht + DailyGemHight);
    engine::GameObject* made = Place("UI/Market/MarketItemBar", y);
    ZorvMarketItemBar* bar = made != nullptr ? made->GetComponent<ZorvMarketItemBar>() : nullptr;
    if (bar == nullptr) continue;
    // Names start at 1 and follow the row index, so a skipped bar leaves a hole in the numbering.
    made->SetName(std::to_string(i + 1));
    SetMarketitem(*rows[i], bar);
    made->SetActive(true);
  }
}

// Multiplies the shown and the reported count for coin rows alone. With a free-coin value of 3, a
// row of 400 reads 1200. The value is taken when the bar is built, so a later change does not
// reach a bar that already exists.
void ZorvMarketCoin::SetMarketitem(const ZorvMarketCoinData& row, ZorvMarketItemBar* bar) {
  const int freeCoin = ShopNeighbours::Shared().GetCanFreeCoin();
  const bool coins = row.RewarkType == RewardCode::COINS;
  const std::string price = Factory()->GetStore()->GetLocalizedPriceString(row.realmoneytype, row.price);
  const std::string describe1 = coins ? std::to_string(MarketCoinWhole(row.Describe1) * freeCoin) : row.Describe1;
  const std::string clickCount = coins ? std::to_string(MarketCoinWhole(row.count) * freeCoin) : row.count;
  // The bar's callback holds a Ref and tests it, so a click that arrives after the page is gone
  // does nothing.
  engine::Ref<ZorvMarketCoin> self(this);
  bar->SetOnclick(clickCount, row.realmoneytype, [self](std::string n, std::string id) {
    if (self) self->Onclick(n, id);
  });
  bar->SetDescribe1TextSize(MarketCoinWhole(row.Size1));
  bar->SetDescribe2TextSize(MarketCoinWhole(row.Size2));
  bar->SetPrice(price);
  bar->SetDescribe2(MarketCoinData()->GetLanguage(row.Describe2));
  bar->SetDescribe1(describe1);
  bar->SetMoneyIcon(GetRewadIcon(row.costType));
  bar->SetBG1Color(MarketCoinRgba(0, 0, 0, 110));
  bar->SetBG2Color(false, MarketCoinRgba(0, 0, 0, 0));
  bar->SetGoodsIcon_BGColor(MarketCoinRgba(0, 0, 0, 150));
  bar->SetGoodsIcon(row.icon);
  bar->SetBuyzhuangtai(true);
  bar->SetWatchADBuyzhuangtai(false);
  bar->SetGotzhuangtai(false);
  bar->SetShowItemInfoWindowBtn(false);
  // The recommended mark goes by exact product id, not by place in the list.
  bar->SetRecommendShow(row.realmoneytype == "COINS_MARKET_GOODS_1" || row.realmoneytype == "GEMS_MARKET_GOODS_1");
  goodsitemsList.emplace_back(bar);
}

// Product and count are stored before Buy, because PaySuccess reads both from the page.
void ZorvMarketCoin::Onclick(const std::string& clickCount, const std::string& productId) {
  moneytype = productId;
  count = clickCount;
  ReportClick(productId, false);
  Buy(productId);
}

void ZorvMarketCoin::Buy(const std::string& productId) {
  PagePurchase(this, productId, &ZorvMarketCoin::PaySuccess, &ZorvMarketCoin::PayFail, -1);
}

void ZorvMarketCoin::PaySuccess(const std::string& /*payType*/) {
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
  // The two events take their values in opposite order: count first for diamonds, count last for
  // coins.
  if (MarketCoinStartsWith(moneytype, kGemPrefix)) Analytics::Log(AnalyticsEvent::Diamond_Get_Way_RMB, {count, "true"});
  else if (MarketCoinStartsWith(moneytype, kCoinPrefix)) Analytics::Log(AnalyticsEvent::Coin_Get_Way_RMB, {"true", count});
  // The payment's delivery queued the goods; the reward page reveals and grants them.
  Factory()->GetPaymentDeliveries()->RevealQueued(nullptr);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
  // Must come before the clear below, or the report would carry an empty product.
  ReportClick(moneytype, true);
  moneytype.clear();
}

// Serves both ordinary goods and the daily offer.
void ZorvMarketCoin::PayFail(const std::string& /*payType*/) {
  moneytype.clear();
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

// Keeps the bar and its price texts on the page, since SetDiamondDailyButton runs again after a
// payment and at the countdown's end, when the table row is no longer at hand. All three must be
// set before the call to it below.
void ZorvMarketCoin::SetDiamondDailyItem(const zorvmarketDaimondDaily& row, ZorvMarketItemBar* bar) {
  DiamondDailyItemBar = bar;
  Store& store = *Factory()->GetStore();
  DiamondDailyPrice = store.GetLocalizedPriceString(row.costType, row.price);
  DiamondDailyYuanjia = store.GetLocalizedYuanjiaPriceString(store.GetPurchaseStringByRealmoneytype(row.costType), row.price, row.ZheKou);
  bar->SetIcon1rewardCount(row.Count);
  bar->SetDescribe2(MarketCoinData()->GetLanguage(row.Describe2));
  bar->SetDescribe1(MarketCoinData()->GetLanguage(row.Describe1));
  engine::Ref<ZorvMarketCoin> self(this);
  bar->SetOnclick(row.Count, row.costType, [self](std::string n, std::string id) {
    if (self) self->DiamondDailyOnclick(n, id);
  });
  bar->SetGotButtonOnclick(row.costType, [self](std::string id) {
    if (self) self->DiamondDailyOnGotButtonclick(id);
  });
  bar->SetRecommendShow(false);
  SetDiamondDailyButton();
  zorvmarketDaimondDailyList.emplace_back(bar);
}

// Brings the bar in line with the count left: price and buy button while one remains, otherwise
// the got state with a countdown to a freshly computed end.
void ZorvMarketCoin::SetDiamondDailyButton() {
  ZorvMarketItemBar* bar = DiamondDailyItemBar.Get();
  if (bar == nullptr) return;
  const bool left = isCanBuyDiamondDailyToday();
  if (left) {
    bar->SetPrice(DiamondDailyPrice);
  } else {
    SetTomorrowTime();
    UpdateDiamondDailyimeStr();
  }
  bar->SetWatchADBuyzhuangtai(left);
  bar->SetYuanjia(DiamondDailyYuanjia, false);
  bar->SetBuyzhuangtai(left);
  bar->SetGotzhuangtai(!left);
}

void ZorvMarketCoin::SetTomorrowTime() {
  // Adding a day and then dropping the time gives the coming midnight by server time: noon on 1
  // March becomes 0:00 on 2 March.
  TomorrowTime = ZorvServerTimeService::Shared()->GetCurSvDateTime().AddDays(1).date();
}

// Hands the time service both callbacks. The text one switches the refresh in Update on, the end
// one switches it off.
void ZorvMarketCoin::UpdateDiamondDailyimeStr() { Factory()->GetTimeService()->UpdateTimeString(TomorrowTime, dailyEnd_, dailyText_); }

void ZorvMarketCoin::SetDiamondDailyTimeStrInTime(const std::string& text) {
  isDiamondDailyrunning = true;
  if (DiamondDailyItemBar) DiamondDailyItemBar->SetGotLab(text);
}

void ZorvMarketCoin::SetDiamondDailyTimeStrEndTime() {
  // Cleared before the button is refreshed, because that refresh may start a new countdown, which
  // sets the flag again.
  isDiamondDailyrunning = false;
  SetDiamondDailyButton();
}

void ZorvMarketCoin::Update() {
  if (!isDiamondDailyrunning) return;
  DiamondDailnext_time += engine::Time::deltaTime();
  if (DiamondDailnext_time < 0.5f) return;
  // Subtracting keeps the remainder, so the half-second beat does not drift: 0.52 leaves 0.02 for
  // the next round.
  DiamondDailnext_time -= 0.5f;
  UpdateDiamondDailyimeStr();
}

void ZorvMarketCoin::DiamondDailyOnclick(const std::string& rewardcount, const std::string& productId) {
  // Checked again at the click, as the bar may still show a state from before the count changed.
  if (!isCanBuyDiamondDailyToday()) return;
  DiamondDailyRewardcount = MarketCoinWhole(rewardcount);
  moneytype = productId;
  ReportClick(productId, false);
  PagePurchase(this, productId, &ZorvMarketCoin::DiamondDailyPaySuccess, &ZorvMarketCoin::PayFail, kDailySource);
}

// The bar is refreshed first, so it already shows the countdown when the rewards are revealed. The
// product is cleared last because the click report needs it.
void ZorvMarketCoin::DiamondDailyPaySuccess(const std::string& /*payType*/) {
  // The delivery wrote the day mark, the count left and the diamonds in the payment's flush.
  SetDiamondDailyButton();
  Factory()->GetPaymentDeliveries()->RevealQueued(nullptr);
  ReportClick(moneytype, true);
  Analytics::Log(AnalyticsEvent::Diamond_Get_Way_RMB, {std::to_string(DiamondDailyRewardcount), "true"});
  moneytype.clear();
}

void ZorvMarketCoin::DiamondDailyOnGotButtonclick(const std::string& /*productId*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupTodayFinish();
}

void ZorvMarketCoin::CheckUseScrollView() {
  // Up to five children the list is held still by disabling the scroll view on the grid's parent;
  // from six on it keeps scrolling.
  if (!gridContainer || gridContainer->childCount() > 5 || gridContainer->parent() == nullptr) return;
  if (auto* scroll = gridContainer->parent()->gameObject()->GetComponent<engine::ScrollView>()) scroll->SetEnabled(false);
}
