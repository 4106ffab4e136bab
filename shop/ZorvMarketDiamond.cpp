#include "shop/ZorvMarketDiamond.h"

#include <optional>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/RewardCode.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PagePurchase.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Purse.h"
#include "core/services/Store.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/log/Log.h"
#include "engine/scene/Message.h"
#include "shop/ShopDeliveries.h"
#include "shop/SlotPages.h"
#include "ui/popups/ZorvCommonPopup.h"

using slot_pages::Child;
using slot_pages::SlotIndex;
using slot_pages::Whole;

namespace {
ZorvGameDataService* MarketDiamondData() { return Factory()->GetZorvGameDataService(); }
void BuySound() { ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f); }
void ShowGained(std::string_view code, int count) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowGetCurrencyPopUp(code, count, nullptr);
}
void LogCoinsGained(int count) {
  Analytics::Log(AnalyticsEvent::Coin_Get_Way_RMB, {"false", std::to_string(count)});
}
// GrantQueuedAndShow: a real-money row's currency waits on the reward queue since its delivery
// (kept in one write with the settled order); it is granted here and shown in the small currency
// popup, as these older slots do. Should the queue not hold it (another pass granted it first),
// the reward page shows whatever does wait, so nothing is lost and no gain is claimed twice.
std::optional<ZorvReward> GrantQueuedAndShow(std::string_view productId) {
  const std::optional<ZorvReward> reward = ShopDeliveries::GoodsRowReward(productId);
  if (!reward || Factory()->GetPaymentDeliveries()->TakeQueued({*reward}) == 0) {
    engine::Log::Warning("market: the purchase of " + std::string(productId) + " waits on no reward; the reward page shows what does");
    Factory()->GetPaymentDeliveries()->RevealQueued(nullptr);
    return std::nullopt;
  }
  ShowGained(reward->rewardType, reward->rewardCount);
  return reward;
}
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int index) {
  return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

// ---- the older coin slot ----

void ZorvMarketCoinBuy::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvMarketCoinBuy, BuyButton)); }

void ZorvMarketCoinBuy::Start() {
  coinIndex = SlotIndex(transform()->parent());
  coinData = RowAt(MarketDiamondData()->GetAllMarketCoinData(), coinIndex);
  if (coinData == nullptr) engine::Log::Warning("coin slot " + std::to_string(coinIndex) + ": ZorvMarketCoinData has no such row");
}

void ZorvMarketCoinBuy::BuyButton() {
  if (coinData == nullptr) return;
  if (coinData->costType == RewardCode::DIAMONDS) {
    const int cost = Whole(coinData->price);
    const int count = Whole(coinData->count);
    Purse& purse = *Factory()->GetPurse();
    // The diamonds and the coins they buy are kept together.
    const SpendResult paid = purse.Spend(Currency::Diamonds, cost, [&] { purse.Grant(Currency::Coins, count); });
    if (paid == SpendResult::Short) {
      engine::Ref<ZorvMarketCoinBuy> self(this);
      Factory()->GetStore()->PurchaseDiamondShort(
          cost, [self](const std::string& payType) { if (self) self->PaySuccess(payType); },
          [self](const std::string& payType) { if (self) self->PayFail(payType); }, kShortSource);
      return;
    }
    if (paid != SpendResult::Spent) return;
    BuySound();
    LogCoinsGained(count);
    ShowGained(RewardCode::COINS, count);
    return;
  }
  // A row for real money buys its own product, whose delivery queues the coins.
  PagePurchase(this, coinData->realmoneytype, &ZorvMarketCoinBuy::PaySuccess, &ZorvMarketCoinBuy::PayFail, -1);
}

void ZorvMarketCoinBuy::FuncBuyStatuse() {
  // Paid with real money (a diamond row is bought by BuyButton): the payment's delivery holds the coins.
  if (isSuccess && coinData != nullptr && coinData->costType != RewardCode::DIAMONDS) {
    BuySound();
    if (std::optional<ZorvReward> gained = GrantQueuedAndShow(coinData->realmoneytype)) LogCoinsGained(gained->rewardCount);
  }
  isSuccess = false;
}

void ZorvMarketCoinBuy::PaySuccess(const std::string& /*payType*/) {
  if (coinData == nullptr) return;
  // The store's diamond offer went through: the coins are bought again, now affordable.
  if (coinData->costType == RewardCode::DIAMONDS) {
    BuyButton();
    return;
  }
  isSuccess = true;
  FuncBuyStatuse();
}

// ---- the diamond page ----

void ZorvMarketDiamond::InitItem() {
  engine::Transform* grid = slot_pages::Grid(transform());
  for (int i = 0; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(false);
  Store& store = *Factory()->GetStore();
  const std::vector<ZorvMarketDiamondData>& rows = MarketDiamondData()->GetAllMarketDiamondData();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    engine::Transform* slot = Child(grid, i);
    if (slot == nullptr) {
      engine::Log::Warning("diamond page: " + std::to_string(rows.size()) + " rows for " + std::to_string(grid->childCount()) + " slots");
      return;
    }
    const ZorvMarketDiamondData& row = rows[static_cast<std::size_t>(i)];
    slot->SetLocalEulerAngles({});
    slot->SetLocalScale(engine::Vector3::one());
    slot->gameObject()->SetName(std::to_string(i));
    slot->gameObject()->SetActive(true);
    slot_pages::Text(Child(slot, 1), row.count);
    slot_pages::Text(Child(Child(slot, 2), 0), store.GetLocalizedPriceString(Store::GetPurchaseStringById(i), "$" + row.price));
  }
}

void ZorvMarketDiamondBuy::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvMarketDiamondBuy, BuyButton)); }

void ZorvMarketDiamondBuy::Start() {
  diamondIndex = SlotIndex(transform()->parent());
  diamondData = RowAt(MarketDiamondData()->GetAllMarketDiamondData(), diamondIndex);
  if (diamondData != nullptr) price = static_cast<float>(std::strtod(diamondData->price.c_str(), nullptr));
}

void ZorvMarketDiamondBuy::BuyButton() {
  if (diamondData == nullptr || diamondData->costType != RewardCode::DIAMONDS) return;
  PagePurchase(this, Store::GetPurchaseStringById(diamondIndex), &ZorvMarketDiamondBuy::PaySuccess,
               &ZorvMarketDiamondBuy::PayFail, -1);
}

void ZorvMarketDiamondBuy::PaySuccess(const std::string& /*payType*/) {
  BuySound();
  (void)GrantQueuedAndShow(Store::GetPurchaseStringById(diamondIndex));
}

void ZorvMarketDiamondBuy::PayFail(const std::string& /*payType*/) { engine::Log::Error("Pay Fial"); }
