/*
 * Offers coin and diamond packs for real money, through popups that choose an offer and the
 * banners, rows and buttons they place. PopupCurrencySaleWindow stores the need and the callbacks,
 * and ShowSale then picks a one-time pack, the daily diamond offer or the ordinary list. A tap
 * goes to the store, a success has the queued reward revealed, and the closing of that reward
 * leads back to the stored callbacks. The currency arrives with the payment, so the success
 * handlers grant none. Store and reward callbacks test an engine::Ref first, since the object that
 * started a purchase may be gone by then.
 */
#include "shop/CurrencySalePopups.h"

#include <charconv>
#include <utility>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/NotificationCenter.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "engine/widgets/ScrollView.h"
#include "core/services/PagePurchase.h"
#include "ui/popups/PageIds.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopRewards.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/ModelViewWidgets.h"

namespace {
ZorvGameDataService* CurrencySalePopupsData() { return Factory()->GetZorvGameDataService(); }
// Reads a leading whole number and gives 0 for empty, non-numeric or overflowing text: "300" gives
// 300 and "" gives 0.
int CurrencySalePopupsWhole(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
void CurrencySalePopupsText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
// The key under which the time service is asked whether the daily diamond offer may be renewed.
constexpr std::string_view kDailyDayKey = "K_T_BDD";
}  // namespace

// ---- the one-time sale banners ----------------------------------------------------------------

void CurrencySaleBanner::DescribeFields(engine::Fields<CurrencySaleBanner>& fields) {
  fields.Add("LabPrice", &CurrencySaleBanner::LabPrice)
      .Add("ItmeList", &CurrencySaleBanner::ItmeList)
      .Add("PAR", &CurrencySaleBanner::PAR)
      .Add("HidePanel", &CurrencySaleBanner::HidePanel)
      .Add("TanTanTan", &CurrencySaleBanner::TanTanTan);
}
void CurrencySaleBanner::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(CurrencySaleBanner, BuyItem)); }
void ZorvMarketCoinSale::DescribeFields(engine::Fields<ZorvMarketCoinSale>& fields) { fields.Inherit<CurrencySaleBanner>(); }
void ZorvMarketGemSale::DescribeFields(engine::Fields<ZorvMarketGemSale>& fields) { fields.Inherit<CurrencySaleBanner>(); }
void ZorvMarketGemSale::Messages(engine::MessageTable& table) {
  // A static Messages here hides the base's, so the base is called explicitly; without that,
  // BuyItem would be missing from this banner's table.
  CurrencySaleBanner::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvMarketGemSale, ClosePage));
}

// Coin and gem packs keep separate bought marks, so the flag must match the table the id came
// from.
bool CurrencySaleBanner::IsBought(bool gems, std::string_view id) {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  return gems ? user->GetZorvGemSaleIsBuy(id) : user->GetZorvCoinSaleIsBuy(id);
}
void CurrencySaleBanner::SetBought(bool gems, std::string_view id) {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  if (gems) user->SetGemSaleIsBuy(id, true);
  else user->SetCoinSaleIsBuy(id, true);
}

// Returns the first unbought pack in table order, or nullopt when none fits. The need counts for
// coins only: with a need of 1500, a pack of 1000 plus 200 is passed over and one of 1500 plus 300
// is taken. Gem packs are offered whatever the need is.
std::optional<CurrencySaleBanner::Pack> CurrencySaleBanner::PackLeft(bool gems, int need) {
  if (gems) {
    for (const ZorvMarketSaleGemData& gem : CurrencySalePopupsData()->GetAllGemsSaleData()) {
      if (!IsBought(true, gem.GemID)) return Pack{gem.GemID, gem.realmoneytype, gem.price, gem.RewardCount + gem.SongRewardCount};
    }
    return std::nullopt;
  }
  for (const ZorvMarketSaleCoin& coin : CurrencySalePopupsData()->GetAllMarketSaleCoinData()) {
    int count = coin.RewardCount + coin.SongRewardCount;
    if (!IsBought(false, coin.CoinID) && count >= need) return Pack{coin.CoinID, coin.realmoneytype, coin.price, count};
  }
  return std::nullopt;
}

// Inside a shop or popup the banner drops its own hide panel and its tween, and its particle
// object moves to layer 29; standing alone it has both, on layer 8.
void CurrencySaleBanner::SetBannerPatical(bool _isShop) {
  isShop = _isShop;
  if (HidePanel) HidePanel->SetActive(!_isShop);
  if (TanTanTan) TanTanTan->SetEnabled(!_isShop);
  model_view::SetLayerRecursively(PAR.Get(), _isShop ? 29 : 8);
}

void CurrencySaleBanner::Call4Init() {
  // A need of 0 lets any unbought pack through, so this is simply the first one left. When all are
  // bought, the price label keeps its text.
  pack = PackLeft(gems, 0);
  if (pack) CurrencySalePopupsText(LabPrice, Factory()->GetStore()->GetLocalizedPriceString(pack->product, pack->price));
  const std::size_t rows = PackRows();
  if (rows == 0) {
    gameObject()->SetActive(false);
    return;
  }
  if (!ItmeList) return;
  engine::Transform* list = ItmeList->transform();
  // Stops at the shorter of the table and the list: three packs and two children fill two buttons.
  // Children beyond the table are left as they are.
  for (std::size_t i = 0; i < rows && static_cast<int>(i) < list->childCount(); ++i) {
    SetPackButton(i, list->GetChild(static_cast<int>(i))->gameObject());
  }
}

// Prefers the first pack button that has a product and is not yet bought, so that the purchase
// runs through the button's own handlers. The banner's own pack is the fallback when no such
// button exists.
void CurrencySaleBanner::BuyItem() {
  if (ItmeList) {
    for (CurrencySaleBth* button : ItmeList->GetComponentsInChildren<CurrencySaleBth>(true)) {
      if (!button->product.empty() && !button->got()) {
        button->OnClick();
        return;
      }
    }
  }
  // The banner may not have been initialised yet, so the pack is looked up once more; if there is
  // still none, nothing is left to sell.
  if (!pack) Call4Init();
  if (!pack) return;
  PagePurchase(this, pack->product, &CurrencySaleBanner::PaySucceeded, nullptr, -1);
}

void CurrencySaleBanner::PaySucceeded(const std::string& /*payType*/) {
  // The pack's currency and its bought mark came with the payment (ShopDeliveries).
  Bought();
  engine::Ref<CurrencySaleBanner> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] {
    if (self) self->RewardClosed();
  });
}

void CurrencySaleBanner::RewardClosed() {
  if (buySuccess) buySuccess();
}

void ZorvMarketCoinSale::Messages(engine::MessageTable& table) {
  CurrencySaleBanner::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvMarketCoinSale, ClosePage));
}

// Hides the banner before the callback runs, so the callback already finds it inactive.
void ZorvMarketCoinSale::ClosePage() {
  gameObject()->SetActive(false);
  if (CloseWindowsCallBacks) CloseWindowsCallBacks();
}

// Without a buySuccess callback the banner stays open. Otherwise success is reported first and the
// closing after it.
void ZorvMarketCoinSale::WeaponUICallBack() {
  if (!buySuccess) return;
  buySuccess();
  ClosePage();
}

// Embedded, a bought pack closes the banner before the reward page shows.
void ZorvMarketCoinSale::Bought() {
  if (isInWeaponUi) ClosePage();
}

std::size_t ZorvMarketCoinSale::PackRows() const { return CurrencySalePopupsData()->GetAllMarketSaleCoinData().size(); }
std::size_t ZorvMarketGemSale::PackRows() const { return CurrencySalePopupsData()->GetAllGemsSaleData().size(); }

namespace {
struct PriceTexts {
  std::string price, yuanjia;
};
// Takes both price texts from the store: the current one from the product and its price, the
// second from the purchase string found for the product, the price and the zhekou factor.
PriceTexts PricesOf(const std::string& product, const std::string& price, float zhekou) {
  Store& store = *Factory()->GetStore();
  return {store.GetLocalizedPriceString(product, price),
          store.GetLocalizedYuanjiaPriceString(store.GetPurchaseStringByRealmoneytype(product), price, zhekou)};
}
}  // namespace

void ZorvMarketCoinSale::SetPackButton(std::size_t row, engine::GameObject* object) {
  // The row must lie within the table, which Call4Init ensures by counting up to PackRows. A child
  // without the button component is skipped.
  if (auto* button = object->GetComponent<ZorvMarKetCoinSaleBth>()) SetCoinSaleItme(CurrencySalePopupsData()->GetAllMarketSaleCoinData()[row], button);
}

void ZorvMarketCoinSale::SetCoinSaleItme(const ZorvMarketSaleCoin& data, ZorvMarKetCoinSaleBth* button) {
  engine::Ref<ZorvMarketCoinSale> self(this);
  button->SetCallBack([self] {
    if (self) self->WeaponUICallBack();
  });
  button->SetSongCoinCount(data.SongRewardCount);
  button->SetYuanCoinCount(data.RewardCount);
  button->SetSaleCoinData(data);
  // Read while the button is being wired, so isInWeaponUi has to be set before Call4Init; set
  // afterwards, it would not give the buttons this closing step.
  if (isInWeaponUi) {
    button->SetPaySuccessCallBack([self] {
      if (self) self->ClosePage();
    });
  }
  const PriceTexts texts = PricesOf(data.realmoneytype, data.price, data.Zhekou);
  button->SetButtoninfo(texts.price, texts.yuanjia, IsBought(false, data.CoinID));
}

void ZorvMarketGemSale::SetPackButton(std::size_t row, engine::GameObject* object) {
  if (auto* button = object->GetComponent<ZorvMarKetGemSaleBth>()) SetGemSaleItme(CurrencySalePopupsData()->GetAllGemsSaleData()[row], button);
}

void ZorvMarketGemSale::SetGemSaleItme(const ZorvMarketSaleGemData& data, ZorvMarKetGemSaleBth* button) {
  button->SetYuanGemCount(data.RewardCount);
  button->SetSongGemCount(data.SongRewardCount);
  button->SetSaleGemData(data);
  const PriceTexts texts = PricesOf(data.realmoneytype, data.price, data.Zhekou);
  button->SetButtoninfo(texts.price, texts.yuanjia, IsBought(true, data.GemID));
  engine::Ref<ZorvMarketGemSale> self(this);
  button->SetBuySuccCallBack([self] {
    if (self) self->BuyGemSuccessCallBack();
  });
}

void ZorvMarketGemSale::BuyGemSuccessCallBack() {
  // Emptied before it runs, so a second report from another gem button does nothing.
  if (auto run = std::exchange(buySuccess, nullptr)) run();
}

// ---- the pack buttons ----------------------------------------------------------------------------

void CurrencySaleBth::DescribeFields(engine::Fields<CurrencySaleBth>& fields) {
  fields.Add("LabPrice", &CurrencySaleBth::LabPrice)
      .Add("LabYuanjia", &CurrencySaleBth::LabYuanjia)
      .Add("LabYuanCoinCount", &CurrencySaleBth::LabYuanCoinCount)
      .Add("LabSongCoinCount", &CurrencySaleBth::LabSongCoinCount)
      .Add("ObjBuyButton", &CurrencySaleBth::ObjBuyButton)
      .Add("ObjGotit", &CurrencySaleBth::ObjGotit)
      .Add("ObjYuanjia", &CurrencySaleBth::ObjYuanjia);
}
void CurrencySaleBth::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(CurrencySaleBth, OnClick)); }
void ZorvMarKetCoinSaleBth::DescribeFields(engine::Fields<ZorvMarKetCoinSaleBth>& fields) { fields.Inherit<CurrencySaleBth>(); }
void ZorvMarKetGemSaleBth::DescribeFields(engine::Fields<ZorvMarKetGemSaleBth>& fields) { fields.Inherit<CurrencySaleBth>(); }

void CurrencySaleBth::SetUILabelText(const engine::Ref<engine::Label>& label, const std::string& text) { CurrencySalePopupsText(label, text); }

// The bought state is kept nowhere else in the button: it is read from whether the ObjGotit object
// is active. A button without that object counts as not bought.
bool CurrencySaleBth::got() const { return ObjGotit && ObjGotit->activeSelf(); }

// The buy button and the ObjYuanjia object appear together, and ObjGotit appears in their place.
// Each object is optional.
void CurrencySaleBth::SetButtoninfo(const std::string& price, const std::string& yuanjia, bool isGot) {
  SetPrice(price);
  SetYuanjia(yuanjia);
  if (ObjBuyButton) ObjBuyButton->SetActive(!isGot);
  if (ObjYuanjia) ObjYuanjia->SetActive(!isGot);
  if (ObjGotit) ObjGotit->SetActive(isGot);
}

// Passes the current label texts back in, so only the state changes and the prices stay. A missing
// label gives an empty text.
void CurrencySaleBth::ShowGot() { SetButtoninfo(LabPrice ? LabPrice->text() : "", LabYuanjia ? LabYuanjia->text() : "", true); }

void CurrencySaleBth::OnClick() {
  // The product is filled in by the sale data; a button that never received any shows the
  // failed-payment popup and does not call the store.
  if (product.empty()) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
    return;
  }
  ClickBuyButton();
}

void CurrencySaleBth::ClickBuyButton() {
  engine::Ref<CurrencySaleBth> self(this);
  Factory()->GetStore()->Purchase(
      product,
      [self](const std::string& payType) {
        if (self) self->PaySuccess(payType);
        else Factory()->GetPaymentDeliveries()->RevealQueued(nullptr);
      },
      [self](const std::string& payType) {
        if (self) self->PayFail(payType);
      },
      -1);
}

void CurrencySaleBth::PayFail(const std::string&) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

void ZorvMarKetCoinSaleBth::SetSaleCoinData(const ZorvMarketSaleCoin& data) {
  CurSaleCoinData = data;
  product = data.realmoneytype;
  total = data.RewardCount + data.SongRewardCount;
}

void ZorvMarKetGemSaleBth::SetSaleGemData(const ZorvMarketSaleGemData& data) {
  CurSaleGemData = data;
  product = data.realmoneytype;
  total = data.RewardCount + data.SongRewardCount;
}

// The pack's coins and its bought mark came with the payment (ShopDeliveries); the page reveals.
void ZorvMarKetCoinSaleBth::PaySuccess(const std::string&) {
  // Marked as bought first, so that BuyItem, which skips such buttons, cannot choose this pack
  // again while the reward is showing.
  ShowGot();
  // Runs before the reveal; in an embedded banner this is the step that closes it.
  if (auto run = std::exchange(PaySuccessCallBack, nullptr)) run();
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
  // A copy, so the follow-up still runs if the button is destroyed before the reward closes.
  std::function<void()> closed = InWeaponUICallBack;
  Factory()->GetPaymentDeliveries()->RevealQueued([closed] {
    if (closed) closed();
  });
  if (CurSaleCoinData) CurrencySaleBanner::SetBought(false, CurSaleCoinData->CoinID);
  Analytics::Log(AnalyticsEvent::Coin_Get_Way_RMB, {"true", std::to_string(total)});
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
}

void ZorvMarKetGemSaleBth::PaySuccess(const std::string&) {
  ShowGot();
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
  engine::Ref<ZorvMarKetGemSaleBth> self(this);
  std::function<void()> closed = BuySuccCallBack;
  Factory()->GetPaymentDeliveries()->RevealQueued([self, closed] {
    // A living button goes through CloseChestUICallBack, which also empties the stored callback.
    // If the button is gone, the copy taken above runs in its place, so the owner hears of the
    // purchase either way.
    if (self) self->CloseChestUICallBack();
    else if (closed) closed();
  });
  if (CurSaleGemData) CurrencySaleBanner::SetBought(true, CurSaleGemData->GemID);
  Analytics::Log(AnalyticsEvent::Diamond_Get_Way_RMB, {std::to_string(total), "true"});
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
}

void ZorvMarKetGemSaleBth::CloseChestUICallBack() {
  if (auto run = std::exchange(BuySuccCallBack, nullptr)) run();
}

// ---- CurrencySalePopupBase ----------------------------------------------------------------------

void CurrencySalePopupBase::DescribeFields(engine::Fields<CurrencySalePopupBase>& fields) {
  fields.Add("TransSaleParent", &CurrencySalePopupBase::TransSaleParent)
      .Add("IsPrefab", &CurrencySalePopupBase::IsPrefab)
      .Add("NormalItemHight", &CurrencySalePopupBase::NormalItemHight);
}
void CurrencySalePopupBase::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(CurrencySalePopupBase, HideSale)); }
void PopupCoinSale::DescribeFields(engine::Fields<PopupCoinSale>& fields) { fields.Inherit<CurrencySalePopupBase>(); }
void PopupDiamondsSale::DescribeFields(engine::Fields<PopupDiamondsSale>& fields) { fields.Inherit<CurrencySalePopupBase>(); }

// Centres n rows of height h around 0. With h = 100, four rows have an offset of 150 and lie at
// -150, -50, 50 and 150; three rows have an offset of 100 and lie at -100, 0 and 100. The halving
// is a whole-number division, which is why even counts need the extra half row.
float CurrencySalePopupBase::RowY(int k, int n, float h) {
  float offset = n % 2 == 0 ? h * (static_cast<float>(n / 2) - 0.5f) : h * static_cast<float>(n / 2);
  return h * static_cast<float>(k) - offset;
}

std::vector<ZorvMarketCoinData>& CurrencySalePopupBase::NormalSales() { return normalSales_; }

// The need and the callbacks are stored before ShowSale because PopupDiamondsSale ignores the
// argument and reads NeedCurrency. The object is activated last, with its content already in
// place.
void CurrencySalePopupBase::PopupCurrencySaleWindow(int cost, std::function<void()> success, std::function<void()> close) {
  NeedCurrency = cost;
  BuySuccessCallBack = std::move(success);
  ClosePageCallBack = std::move(close);
  ShowSale(cost);
  gameObject()->SetActive(true);
}

// Returns null after logging an error when the template is missing or no parent is set, so callers
// must test the result. Position, scale and rotation are set after the object is attached,
// replacing what the template brought along.
engine::GameObject* CurrencySalePopupBase::Place(std::string_view path, float y) {
  auto made = engine::Resources::LoadTemplate(path);
  if (!made || !TransSaleParent) {
    engine::Log::Error("CurrencySalePopup: cannot place " + std::string(path), gameObject());
    return nullptr;
  }
  engine::GameObject* object = made->Instantiate(TransSaleParent.Get());
  object->transform()->SetLocalPosition({0, y, 0});
  object->transform()->SetLocalScale({1, 1, 1});
  object->transform()->SetLocalRotation(engine::Quaternion::identity());
  object->SetActive(true);
  return object;
}

void CurrencySalePopupBase::ShowNormalSale() {
  shown = "normal";
  // Clears what an earlier show placed; otherwise the rows of two shows would lie on top of each
  // other.
  DestroSaleBanner();
  std::vector<ZorvMarketCoinData>& rows = NormalSales();
  int n = static_cast<int>(rows.size());
  for (int k = 0; k < n; ++k) {
    if (engine::GameObject* row = Place("UI/Market/MarketItemBar", RowY(k, n, NormalItemHight))) SetMarketitem(rows[k], row);
  }
}

void CurrencySalePopupBase::SetMarketitem(const ZorvMarketCoinData& row, engine::GameObject* object) {
  auto* bar = object->GetComponent<ZorvMarketItemBar>();
  if (!bar) return;
  int count = CurrencySalePopupsWhole(row.count);
  // Only coin rows are multiplied by the free-coin value: 500 coins with a value of 2 are shown as
  // 1000, while 500 diamonds stay 500.
  if (row.RewarkType == RewardCode::COINS) count *= ShopNeighbours::Shared().GetCanFreeCoin();
  engine::Ref<CurrencySalePopupBase> self(this);
  bar->SetOnclick(std::to_string(count), row.realmoneytype, [self](const std::string& getCount, const std::string& product) {
    if (self) self->Onclick(getCount, product);
  });
  bar->SetDescribe1TextSize(CurrencySalePopupsWhole(row.Size1));
  bar->SetDescribe2TextSize(CurrencySalePopupsWhole(row.Size2));
  bar->SetPrice(Factory()->GetStore()->GetLocalizedPriceString(row.realmoneytype, row.price));
  bar->SetDescribe2(CurrencySalePopupsData()->GetLanguage(row.Describe2));
  bar->SetDescribe1(std::to_string(count));
  // The money icon follows the row's cost type and is left unchanged when the goods table has no
  // entry for it.
  if (const GoodsInfo* goods = CurrencySalePopupsData()->GetGoodsInfo(row.costType)) bar->SetMoneyIcon(goods->icon);
  bar->SetBG1Color({0, 0, 0, 110 / 255.0f});
  bar->SetBG2Color(false, {0, 0, 0, 0});
  bar->SetGoodsIcon_BGColor({0, 0, 0, 150 / 255.0f});
  bar->SetGoodsIcon(row.icon);
  bar->SetBuyzhuangtai(true);
  bar->SetWatchADBuyzhuangtai(false);
  bar->SetGotzhuangtai(false);
  bar->SetShowItemInfoWindowBtn(false);
  bar->SetRecommendShow(false);
}

void CurrencySalePopupBase::Onclick(const std::string& Getcount, const std::string& realmoneytype) {
  // Kept in a member because the success handler receives only the pay type and needs the amount
  // for its analytics entry.
  GetCurrencyCount = CurrencySalePopupsWhole(Getcount);
  Analytics::LogCompleted(AnalyticsEvent::ShopClickItmeBuyInfo_, realmoneytype, {"1", "0"});
  engine::Ref<CurrencySalePopupBase> self(this);
  Factory()->GetStore()->Purchase(
      realmoneytype, [self](const std::string& payType) { if (self) self->PaySuccess(payType); },
      [self](const std::string& payType) { if (self) self->PayFail(payType); }, -1);
}

void CurrencySalePopupBase::PayFail(const std::string&) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

// Success is reported before closing, so after a purchase the owner hears both callbacks, in that
// order.
void CurrencySalePopupBase::BuyCurrencySuccessCallBack() {
  if (BuySuccessCallBack) BuySuccessCallBack();
  HideSale();
}

void CurrencySalePopupBase::DestroSaleBanner() {
  if (!TransSaleParent) return;
  for (engine::Transform* child : TransSaleParent->children()) engine::Object::Destroy(child->gameObject());
}

void CurrencySalePopupBase::HideSale() {
  gameObject()->SetActive(false);
  if (ClosePageCallBack) ClosePageCallBack();
  // Comes last, because the steps above still use the object and its callback. A popup that is not
  // a prefab is only hidden and can be shown again.
  if (IsPrefab) engine::Object::Destroy(gameObject());
}

void CurrencySalePopupBase::RevealBought() {
  engine::Ref<CurrencySalePopupBase> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] {
    if (self) self->BuyCurrencySuccessCallBack();
  });
}

// ---- PopupCoinSale ----------------------------------------------------------------------------------

std::vector<ZorvMarketCoinData>& PopupCoinSale::NormalSales() { return CurrencySalePopupsData()->GetAllMarketCoinData(); }

void PopupCoinSale::ShowSale(int NeedCoin) {
  // A pack qualifies only if it covers the whole need; when the unbought ones are too small, the
  // ordinary list is shown.
  if (CurrencySaleBanner::PackLeft(false, NeedCoin)) ShowSpecialSale();
  else ShowNormalSale();
}

void PopupCoinSale::ShowSpecialSale() {
  shown = "special";
  CurrencySalePopupBase::ShowSpecialSale();
  engine::GameObject* banner = Place("UI/EN_CN/EN/MarketSlaceCoin", 0);
  auto* sale = banner ? banner->GetComponent<ZorvMarketCoinSale>() : nullptr;
  if (!sale) return;
  engine::Ref<CurrencySalePopupBase> self(this);
  sale->SetBannerPatical(true);
  // Set before Call4Init, which wires the buttons according to this flag.
  sale->SetisInWeaponUI(true);
  sale->Call4Init();
  sale->SetInWeaponUICallBack([self] { if (self) self->BuyCurrencySuccessCallBack(); });
  // The banner stands alone in the list, so the scroll view around it is switched off.
  if (auto* scroll = banner->GetComponentInParent<engine::ScrollView>()) scroll->SetEnabled(false);
}

void PopupCoinSale::PaySuccess(const std::string&) {
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
  Analytics::Log(AnalyticsEvent::Coin_Get_Way_BUYRMBSAL, {std::to_string(GetCurrencyCount)});
  // The popup is not hidden here: it stays until the reward closes, and BuyCurrencySuccessCallBack
  // then hides it.
  RevealBought();
  Analytics::Log(AnalyticsEvent::ShopClickItmeBuyInfo_q002, {"0", "1"});
}

// ---- PopupDiamondsSale ------------------------------------------------------------------------------

std::vector<ZorvMarketCoinData>& PopupDiamondsSale::NormalSales() { return CurrencySalePopupsData()->GetAllMarkeSaletDiamondData(); }

// Only the table's first row is ever offered. Null means an empty table, and the pointer refers
// into the table itself.
const zorvmarketDaimondDaily* PopupDiamondsSale::DaimondDaily() {
  auto& rows = CurrencySalePopupsData()->GetMarketDiamondDailyData();
  return rows.empty() ? nullptr : &rows.front();
}

// Tries the offers in a fixed order: an unbought gem pack, then the daily offer, then the ordinary
// list. The daily offer needs a remaining use, a need of at most kDailyNeedLimit and a row in its
// table.
void PopupDiamondsSale::ShowSale(int) {
  if (CurrencySaleBanner::PackLeft(true, 0)) {
    ShowSpecialSale();
    return;
  }
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // Gives back one use once the time service reports that the last time has passed. It sets the
  // count to 1 and does not add, so unused days do not pile up. While a gem pack is still
  // unbought, this line is not reached.
  if (Factory()->GetTimeService()->IsAfterLastTime(kDailyDayKey)) user->SetCanGetDailyDiamondTimes(1);
  if (user->GetCanGetDailyDiamondTimes() > 0 && NeedCurrency <= kDailyNeedLimit && DaimondDaily()) ShowDailyDiamonds();
  else ShowNormalSale();
}

void PopupDiamondsSale::ShowSpecialSale() {
  shown = "special";
  CurrencySalePopupBase::ShowSpecialSale();
  engine::GameObject* banner = Place("UI/EN_CN/EN/MarketSlaceGem", 0);
  auto* sale = banner ? banner->GetComponent<ZorvMarketGemSale>() : nullptr;
  if (!sale) return;
  engine::Ref<CurrencySalePopupBase> self(this);
  sale->SetBannerPatical(true);
  sale->Call4Init();
  sale->SetBuySuccCallBack([self] { if (self) self->BuyCurrencySuccessCallBack(); });
}

void PopupDiamondsSale::ShowDailyDiamonds() {
  shown = "daily";
  DestroSaleBanner();
  // Dereferences the row without a test, relying on ShowSale to come here only when the table has
  // one.
  if (engine::GameObject* object = Place("UI/EN_CN/EN/MarketDiamondDaliyNeiGou", 0)) SetDiamondDailyItem(*DaimondDaily(), object);
}

void PopupDiamondsSale::SetDiamondDailyItem(const zorvmarketDaimondDaily& daily, engine::GameObject* object) {
  auto* bar = object->GetComponent<ZorvMarketItemBar>();
  if (!bar) return;
  Store& billing = *Factory()->GetStore();
  bar->SetIcon1rewardCount(daily.Count);
  bar->SetDescribe2(CurrencySalePopupsData()->GetLanguage(daily.Describe2));
  bar->SetDescribe1(CurrencySalePopupsData()->GetLanguage(daily.Describe1));
  engine::Ref<PopupDiamondsSale> self(this);
  // In this table the store product stands in costType, which is why the price, the purchase and
  // the analytics use it where the ordinary rows use realmoneytype. The count is passed on
  // unmultiplied.
  bar->SetOnclick(daily.Count, daily.costType, [self](const std::string& count, const std::string& product) {
    if (self) self->DiamondDailyOnclick(count, product);
  });
  bar->SetRecommendShow(false);
  std::string price = billing.GetLocalizedPriceString(daily.costType, daily.price);
  bar->SetPrice(price);
  bar->SetWatchADBuyzhuangtai(false);
  bar->SetYuanjia(billing.GetLocalizedYuanjiaPriceString(billing.GetPurchaseStringByRealmoneytype(daily.costType), daily.price,
                                                         daily.ZheKou),
                  false);
  bar->SetBuyzhuangtai(true);
  bar->SetGotzhuangtai(false);
}

// Ignores the count it is given, since DiamondDailyPaySuccess reads it from the table again. The
// purchase carries 10001 as its last argument where the ordinary rows pass -1.
void PopupDiamondsSale::DiamondDailyOnclick(const std::string&, const std::string& realmoneytype) {
  Analytics::LogCompleted(AnalyticsEvent::ShopClickItmeBuyInfo_, realmoneytype, {"1", "0"});
  engine::Ref<PopupDiamondsSale> self(this);
  Factory()->GetStore()->Purchase(
      realmoneytype, [self](const std::string& payType) { if (self) self->DiamondDailyPaySuccess(payType); },
      [self](const std::string& payType) { if (self) self->PayFail(payType); }, 10001);
}

void PopupDiamondsSale::DiamondDailyPaySuccess(const std::string&) {
  const zorvmarketDaimondDaily* daily = DaimondDaily();
  if (!daily) return;
  const int count = CurrencySalePopupsWhole(daily->Count);
  // The diamonds and the day's offer used came with the payment (ShopDeliveries).
  RevealBought();
  Analytics::LogCompleted(AnalyticsEvent::ShopClickItmeBuyInfo_, daily->costType, {"0", "1"});
  Analytics::Log(AnalyticsEvent::Diamond_Get_Way_RMB, {std::to_string(count), "1"});
  // Hides the popup at once, but the callbacks wait: they run from BuyCurrencySuccessCallBack when
  // the reward closes.
  gameObject()->SetActive(false);
}

void PopupDiamondsSale::PaySuccess(const std::string&) {
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
  Analytics::Log(AnalyticsEvent::Diamond_Get_Way_RMB, {std::to_string(GetCurrencyCount), "1"});
  RevealBought();
  Analytics::Log(AnalyticsEvent::ShopClickItmeBuyInfo_q002, {"0", "1"});
  // Hidden without HideSale, which would run the close callback, and destroy a prefab popup,
  // before the reward has been seen.
  gameObject()->SetActive(false);
}
