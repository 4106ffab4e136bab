/*
 * Sells three goods on the panda page and hands out a bundle of rewards once all three are bought.
 * A purchase is settled by the delivery registered for its product id, which sets the good's flag
 * and queues its reward; the page starts the purchase, then reveals the queue and redraws. Flags
 * kept by the statistics service decide what counts as bought or taken, and each redraw reads them
 * again. A good is known by its index, 0 to 2, which must mean the same in the goods table, the
 * widgets and the analytics fields.
 */
#include "blindbox/ZorvMarketPanda.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "core/services/RoleService.h"
#include "shop/ZorvMarketSale.h"
#include "ui/popups/ZorvCommonPopup.h"

using Quillon::PlayerPrefs;

namespace {
GameStatisticsService* MarketPandaStats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }
std::string MarketPandaLang(std::string_view key) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key); }
// Whiten: every sprite (when `sprites`) and label under `root` turns white.
void Whiten(engine::GameObject* root, bool sprites) {
  // Ends the call for a widget the template left unset, so callers need not test for it.
  if (root == nullptr) return;
  if (sprites) {
    if (auto* sprite = root->GetComponent<engine::AtlasSprite>()) sprite->SetColor(engine::Color::white());
  }
  if (auto* label = root->GetComponent<engine::Label>()) label->SetColor(engine::Color::white());
  for (engine::Transform* child : root->transform()->children()) Whiten(child->gameObject(), sprites);
}
// The whole bundle, granted once; GetRewardList returns it only when all three goods are bought.
const std::vector<ZorvReward> kGift{{"e16_3", 1},
                                    {"e16_1", 1},
                                    {RewardCode::COINS, 1600},
                                    {RewardCode::DIAMONDS, 120},
                                    {RewardCode::TOOL_SCORE_MULTIPLIER, 1},
                                    {RewardCode::TOOL_LIFE_ADDITION, 1},
                                    {RewardCode::TOOL_ATTACK_ACCURATE, 1},
                                    {"goldticks", 1}};
}  // namespace

// ---- one good ----

void ZorvMarketPandaItem::DescribeFields(engine::Fields<ZorvMarketPandaItem>& fields) {
  fields.Inherit<ItemBar>()
      .Add("Got", &ZorvMarketPandaItem::Got)
      .Add("BuyButton", &ZorvMarketPandaItem::BuyButton)
      .Add("Line", &ZorvMarketPandaItem::Line)
      .Add("Prcie", &ZorvMarketPandaItem::Prcie);
}

void ZorvMarketPandaItem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvMarketPandaItem, ClickBuyButton)); }

// Safe to repeat, with one limit: background and line are only ever turned to the bought look, so
// a widget once drawn as bought does not get its old colours back here.
void ZorvMarketPandaItem::RefreshItem(bool isGot, const std::string& price, std::function<void()> callBack) {
  SetPandaItemBg(isGot);
  SetLinColor(isGot);
  SetPandaItemButton(isGot);
  SetPandaBuyPrice(price);
  SetOnclick(std::move(callBack));
}

void ZorvMarketPandaItem::ClickBuyButton() {
  // Until the first refresh no callback is set, and calling an empty std::function would throw.
  if (BuyFunc) BuyFunc();
}

void ZorvMarketPandaItem::SetPandaBuyPrice(const std::string& price) {
  if (Prcie) Prcie->SetText(price);
}

void ZorvMarketPandaItem::SetPandaItemBg(bool isGot) {
  if (isGot && ItemBG) ItemBG->SetColor(engine::Color::FromColor32(kBoughtBack));
}

void ZorvMarketPandaItem::SetPandaItemButton(bool isGot) {
  // Exactly one of the two is shown, so a bought good offers no button to buy it again.
  engine::SetActiveIfPresent(Got, isGot);
  engine::SetActiveIfPresent(BuyButton, !isGot);
}

void ZorvMarketPandaItem::SetLinColor(bool isGot) {
  if (isGot && Line) Whiten(Line.Get(), true);
}

// ---- the page ----

const std::vector<ZorvMarketPanda::Good>& ZorvMarketPanda::Goods() {
  // Built at the first call and shared from then on. The order is that of the widgets in Widget,
  // and the flag is held as a function that returns the key.
  static const std::vector<Good> goods{
      {"PANDA_FREEPOWER_GOODS_SALE", "Infinite_Power", &RoleService::BUY_PANDA_FREEPOWER, {"e16_0", 1}},
      {"PANDA_FREECOIN_NOADS_GOODS_SALE", "Infinite_NoADsFreecoin", &RoleService::BUY_PANDA_FREECOINNOAD, {"h16_0", 1}},
      {"PANDA_REBIRTH_NOADS_GOODS_SALE", "Infinite_NoADsRebirth", &RoleService::BUY_PANDA_REBIRTHNOAD, {"e16_2", 1}}};
  return goods;
}

void ZorvMarketPanda::RegisterDeliveries() {
  for (const Good& good : Goods()) {
    // Flag and reward are copied into the callback, which therefore needs no page to exist when a
    // payment is delivered.
    const std::string flag(good.flag());
    const ZorvReward reward = good.reward;
    Factory()->GetPaymentDeliveries()->Register(good.product, [flag, reward](const std::string&) {
      // Holds both changes together until the callback returns; kept apart, a stop between them
      // could leave a good marked as bought with its reward lost.
      PlayerPrefs::OneWrite together;
      MarketPandaStats()->SetPandaItemState(flag, true);
      PaymentDeliveries::QueueRewards({reward});
    });
  }
}

bool ZorvMarketPanda::Flag(std::string_view key) { return MarketPandaStats()->GetPandaItemState(std::string(key)); }
bool ZorvMarketPanda::FreePower() const { return Flag(RoleService::BUY_PANDA_FREEPOWER()); }
bool ZorvMarketPanda::NoADsInFreecoin() const { return Flag(RoleService::BUY_PANDA_FREECOINNOAD()); }
bool ZorvMarketPanda::NoADsRebirth() const { return Flag(RoleService::BUY_PANDA_REBIRTHNOAD()); }
bool ZorvMarketPanda::isGetFreeGift() const { return Flag(RoleService::GET_PANDA_FREE_GIFT()); }

void ZorvMarketPanda::DescribeFields(engine::Fields<ZorvMarketPanda>& fields) {
  fields.Add("GobjInfinitePower", &ZorvMarketPanda::GobjInfinitePower)
      .Add("GobjNoADsInFreecoin", &ZorvMarketPanda::GobjNoADsInFreecoin)
      .Add("GobjNoADsRebirth", &ZorvMarketPanda::GobjNoADsRebirth)
      .Add("GobjClose", &ZorvMarketPanda::GobjClose)
      .Add("Tittle", &ZorvMarketPanda::Tittle)
      .Add("Gift", &ZorvMarketPanda::Gift)
      .Add("GobjGetGiftButton", &ZorvMarketPanda::GobjGetGiftButton)
      .Add("LabFreeGift", &ZorvMarketPanda::LabFreeGift)
      .Add("ShopMarketSale", &ZorvMarketPanda::ShopMarketSale);
}

void ZorvMarketPanda::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketPanda, RefreshMarketPandaPage));
  table.Add(ZORV_MESSAGE(ZorvMarketPanda, BuyInfinitePower));
  table.Add(ZORV_MESSAGE(ZorvMarketPanda, BuyNoADsFreecoin));
  table.Add(ZORV_MESSAGE(ZorvMarketPanda, BuyNoADsRebirth));
  table.Add(ZORV_MESSAGE(ZorvMarketPanda, GetTheFreeGift));
}

// The template binds the redraw to the page's start.
void ZorvMarketPanda::Start() { RefreshMarketPandaPage(); }

// The index is not checked, so callers must pass 0 to 2. The result is null when the template has
// no widget for that good.
ZorvMarketPandaItem* ZorvMarketPanda::Widget(int good) const {
  const engine::Ref<ZorvMarketPandaItem>* widgets[] = {&GobjInfinitePower, &GobjNoADsInFreecoin, &GobjNoADsRebirth};
  return widgets[good]->Get();
}

void ZorvMarketPanda::RefreshGood(int good) {
  ZorvMarketPandaItem* widget = Widget(good);
  if (widget == nullptr) return;
  const Good& g = Goods()[static_cast<std::size_t>(good)];
  // The price is asked for at each redraw, together with the flag, so a later refresh picks up a
  // change in either.
  const std::string price = Factory()->GetStore()->GetLocalizedPriceString(g.product, "0");
  widget->RefreshItem(Flag(g.flag()), price, [this, good] { Buy(good); });
}

void ZorvMarketPanda::RefreshMarketPandaPage() {
  for (int good = 0; good < 3; ++good) RefreshGood(good);
  CheckePageZhuangTai();
}

void ZorvMarketPanda::CheckePageZhuangTai() {
  // Nothing here undoes the whitening, which fits flags that this page only ever sets.
  if (AllBought()) allbought();
  ChangeGiftButton();
}

void ZorvMarketPanda::allbought() {
  Whiten(Tittle.Get(), true);
  // Only the labels turn white here; the gift's pictures keep their colours, unlike those of the
  // title.
  Whiten(Gift.Get(), false);
}

void ZorvMarketPanda::ChangeGiftButton() {
  // Label and button take turns. With two goods bought the label reads FREE and there is no
  // button; with all three the button replaces it; once the gift is taken the label returns as
  // GOT.
  const bool all = AllBought(), taken = isGetFreeGift();
  if (LabFreeGift) {
    LabFreeGift->SetText(MarketPandaLang(taken ? "GOT" : "FREE"));
    LabFreeGift->gameObject()->SetActive(!all || taken);
  }
  engine::SetActiveIfPresent(GobjGetGiftButton, all && !taken);
}

void ZorvMarketPanda::Buy(int good) {
  const Good& g = Goods()[static_cast<std::size_t>(good)];
  // The store may answer after the page is gone, so both callbacks test this reference before they
  // touch it.
  engine::Ref<ZorvMarketPanda> self(this);
  Factory()->GetStore()->Purchase(
      g.product, [self, good](const std::string& payType) { if (self) self->BuySuccess(good, payType); },
      [self](const std::string& payType) { if (self) self->PayFail(payType); }, kSource);
  // Logged as soon as the purchase is started, whatever its outcome. Good 1 gives the fields 0, 1,
  // 0.
  Analytics::Log(AnalyticsEvent::ShopPandaPageAllBthDetail,
                                      {good == 0 ? "1" : "0", good == 1 ? "1" : "0", good == 2 ? "1" : "0"});
}

// Only the bought good is redrawn at once; title and gift button wait for the reveal to finish.
void ZorvMarketPanda::BuySuccess(int good, const std::string&) {
  // The delivery set the flag and queued the reward; the page reveals it and redraws.
  RefreshGood(good);
  engine::Ref<ZorvMarketPanda> self(this);
  // If this was the third good, the callback is what turns the title white and brings up the gift
  // button.
  Factory()->GetPaymentDeliveries()->RevealQueued([self] { if (self) self->CheckePageZhuangTai(); });
  if (ShopMarketSale) ShopMarketSale->SetNoADFreePowerButtonGotit(std::string(Goods()[static_cast<std::size_t>(good)].marketName));
}

void ZorvMarketPanda::PayFail(const std::string&) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

std::vector<ZorvReward> ZorvMarketPanda::GetRewardList(const std::vector<ZorvReward>* extra) const {
  std::vector<ZorvReward> list;
  // Empty while a good is still missing; any extra rewards are added after the bundle and do not
  // depend on it.
  if (AllBought()) list = kGift;
  if (extra != nullptr) list.insert(list.end(), extra->begin(), extra->end());
  return list;
}

void ZorvMarketPanda::GetTheFreeGift() {
  // Checked here as well as by the button's visibility, so a second call after the flag is set
  // grants nothing.
  if (!AllBought() || isGetFreeGift()) return;
  {
    // The flag and the gift's rewards are kept together: taken once, never lost.
    PlayerPrefs::OneWrite together;
    MarketPandaStats()->SetPandaItemState(std::string(RoleService::GET_PANDA_FREE_GIFT()), true);
    // AllBought was tested above, so this is the full bundle. The block ends before the reveal
    // starts, so flag and queue are settled by then.
    PaymentDeliveries::QueueRewards(GetRewardList());
  }
  // Hides the button right away instead of leaving it up until the reveal ends.
  ChangeGiftButton();
  engine::Ref<ZorvMarketPanda> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] { if (self) self->CheckePageZhuangTai(); });
}
