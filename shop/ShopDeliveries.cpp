/*
 * Turns a paid product id into what the player receives. Register hands the payment deliveries one
 * grant function per family of goods; each looks the id up in its own table and answers with an
 * empty grant when the id is not its own, or with an action that queues the rewards and, where the
 * goods need it, records the purchase. Finding the goods and delivering them are separate moments,
 * so the actions capture ids and amounts by value instead of pointers into tables. The public
 * lookups at the end read the same tables without queueing anything.
 */
#include "shop/ShopDeliveries.h"

#include <algorithm>
#include <charconv>

#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/Market_Data.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/EventShopTables.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "core/tables/meta/SaleTables.h"
#include "core/tables/meta/UserICON.h"
#include "shop/ShopNeighbours.h"
#include "shop/ZorvMarketYuRen.h"
#include "shop/ZorvMarketYuRenDuiHuan.h"
#include "shop/ZorvRichSpecialWindows.h"

namespace ShopDeliveries {
namespace {

// An empty or unknown id gets an empty grant through SalePackOf. A pack found by its fallback
// product is delivered and marked under the same SaleID as one found by its main product.
PaymentDeliveries::Grant SalePackGrant(std::string_view productId) {
  const ZorvMarketSaleData* pack = SalePackOf(productId);
  if (pack == nullptr) return {};
  return PaymentDeliveries::Queue(pack->SaleRewardlist, [saleId = pack->SaleID] {
    if (RoleService* roles = Factory()->GetZorvRoleService()) roles->SetMarketSaleisOwn(saleId, true);
  });
}

const UserICON* RichIcon() { return Factory()->GetZorvGameDataService()->GetUserICONFromSprName(ZorvRichSpecialWindows::kRichIcon); }

// The product id comes from the icon's table row, not from code: without the row, or with no
// PurchaseID in it, the offer claims no payment at all.
PaymentDeliveries::Grant RichIconGrant(std::string_view productId) {
  const UserICON* icon = RichIcon();
  if (icon == nullptr || icon->PurchaseID.empty() || icon->PurchaseID != productId) return {};
  return PaymentDeliveries::Queue(RichIconRewards(), [bonus = icon->BuffAddCount] {
    RoleService* roles = Factory()->GetZorvRoleService();
    RoleDetailData* role = roles != nullptr ? roles->GetDefaultCharacter() : nullptr;
    if (role == nullptr) return;
    // The bonus is assigned, not added, so delivering the offer again leaves the same value. The
    // save after it is what keeps the change; without a default character the action returns
    // before both.
    role->AddFreeCoinBuff = bonus;
    roles->SaveCharactersData();
  });
}

// Reads a table's text count as a whole number, and gives 0 unless the entire text is one. "25"
// gives 25, while "25x", " 25", an empty text and a number too large for int all give 0.
int Whole(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// CurrencySaleGrant: a one-time coin or diamond pack: its currency, and its bought mark.
PaymentDeliveries::Grant CurrencySaleGrant(std::string_view productId) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  for (const ZorvMarketSaleCoin& coin : data->GetAllMarketSaleCoinData()) {
    if (coin.realmoneytype != productId) continue;
    // The base amount and the extra amount are joined into one reward: a row with 1000 and 200
    // queues a single entry of 1200 coins. The coin table is searched before the gem table, so a
    // product named in both counts as coins.
    return PaymentDeliveries::Queue({{RewardCode::COINS, coin.RewardCount + coin.SongRewardCount}}, [id = coin.CoinID] {
      Factory()->GetZorvUserInfoService()->SetCoinSaleIsBuy(id, true);
    });
  }
  for (const ZorvMarketSaleGemData& gem : data->GetAllGemsSaleData()) {
    if (gem.realmoneytype != productId) continue;
    return PaymentDeliveries::Queue({{RewardCode::DIAMONDS, gem.RewardCount + gem.SongRewardCount}}, [id = gem.GemID] {
      Factory()->GetZorvUserInfoService()->SetGemSaleIsBuy(id, true);
    });
  }
  return {};
}

// GoodsRowGrant: a coin or diamond goods row (GoodsRowReward).
PaymentDeliveries::Grant GoodsRowGrant(std::string_view productId) {
  // This first call only tests whether the id belongs to a goods row; its amount is thrown away.
  // The action asks again when it runs, because the worth of a coin unit may have changed by then.
  // It keeps its own std::string, since the string_view may not outlive this call.
  if (!GoodsRowReward(productId)) return {};
  return [id = std::string(productId)](const std::string&) {
    if (std::optional<ZorvReward> reward = GoodsRowReward(id)) PaymentDeliveries::QueueRewards({*reward});
  };
}

// DailyDiamondGrant: the daily diamond offer: its diamonds, and the day's offer used.
PaymentDeliveries::Grant DailyDiamondGrant(std::string_view productId) {
  for (const zorvmarketDaimondDaily& daily : Factory()->GetZorvGameDataService()->GetMarketDiamondDailyData()) {
    if (daily.costType != productId) continue;
    return PaymentDeliveries::Queue({{RewardCode::DIAMONDS, Whole(daily.Count)}}, [] {
      ZorvServiceFactory* factory = Factory();
      factory->GetTimeService()->SetLastDateTime(kDailyDiamondDayKey);
      ZorvUserInfoService* user = factory->GetZorvUserInfoService();
      // The count of remaining offers stops at zero: 1 becomes 0, and 0 stays 0 instead of turning
      // negative.
      user->SetCanGetDailyDiamondTimes(std::max(user->GetCanGetDailyDiamondTimes() - 1, 0));
    });
  }
  return {};
}

// HolidayMarketGrant: a sale pack of the seasonal market, and the market's daily gold ice.
PaymentDeliveries::Grant HolidayMarketGrant(std::string_view productId) {
  Market_Data* market = Factory()->MarketData();
  if (market == nullptr) return {};
  for (const Tavori::Market::MarketSaleData& row : market->GetMarketSaleData()) {
    // A row without a reward list is passed over even when its product matches, so the optional is
    // never read while empty.
    if (row.RewardList && row.RealMoneyID() == productId) return PaymentDeliveries::Queue(*row.RewardList);
  }
  if (productId != market->VessraADJiFeiDian) return {};
  return PaymentDeliveries::Queue({{market->Sale界面_看广告奖励内容rewardType, market->Sale界面_看广告奖励数量}}, [] {
    if (Market_Data* now = Factory()->MarketData()) now->SetCanWatchADGetGoldIceTimes(now->GetCanWatchADGetGoldCoinTimes() - 1);
  });
}

// YuRenGrant: an event-currency pack, and the event coins' daily gift.
PaymentDeliveries::Grant YuRenGrant(std::string_view productId) {
  // The daily gift has a fixed product and is tested before the pack table. Its action stamps the
  // gift's day; the packs below queue their rewards and record nothing more.
  if (productId == ZorvMarketYuRenSale::kCoinProduct) {
    return PaymentDeliveries::Queue({{"yurenbi", ZorvMarketYuRenDuiHuan::WatchADGetCoinCount}},
                                  [] { Factory()->GetTimeService()->SetLastDateTime(ZorvMarketYuRenDuiHuan::kGiftDayKey); });
  }
  for (const ZorvYuRenSaleData& pack : Factory()->GetZorvGameDataService()->GetAllYuRenSaleData()) {
    if (pack.realmoneytype == productId) return PaymentDeliveries::Queue(pack.YuRenSaleRewardlist);
  }
  return {};
}

// NurseGiftGrant: a gift pack of the nurse shop's sale page.
PaymentDeliveries::Grant NurseGiftGrant(std::string_view productId) {
  for (const ZorvHuShiSaleData& pack : Factory()->GetZorvGameDataService()->GetAllHuShiSaleData()) {
    // Rows with no product are skipped first, so an empty id cannot match a row that is not sold
    // for real money.
    if (!pack.realmoneytype.empty() && pack.realmoneytype == productId) return PaymentDeliveries::Queue(pack.HuShiSaleRewardlist);
  }
  return {};
}

}  // namespace

std::optional<ZorvReward> GoodsRowReward(std::string_view productId) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  // Both tables hold rows of one type, so one loop serves them through their addresses. Coin rows
  // come first and win if both tables name the same product.
  for (auto* rows : {&data->GetAllMarketCoinData(), &data->GetAllMarkeSaletDiamondData()}) {
    for (const ZorvMarketCoinData& row : *rows) {
      // Rows bought with diamonds name no product ("-1").
      if (row.realmoneytype.empty() || row.realmoneytype == "-1" || row.realmoneytype != productId) continue;
      const int units = Whole(row.count);
      // Coin rows count units, other rows count the goods themselves. With a unit worth 200 coins,
      // a coin row of "10" gives 2000 coins, while a diamond row of "10" gives 10 diamonds.
      return ZorvReward{row.RewarkType, row.RewarkType == RewardCode::COINS ? units * ShopNeighbours::Shared().GetCanFreeCoin() : units};
    }
  }
  return std::nullopt;
}

std::optional<int> DailyDiamonds(std::string_view productId) {
  for (const zorvmarketDaimondDaily& daily : Factory()->GetZorvGameDataService()->GetMarketDiamondDailyData()) {
    if (daily.costType == productId) return Whole(daily.Count);
  }
  return std::nullopt;
}

const ZorvMarketSaleData* SalePackOf(std::string_view productId) {
  if (productId.empty()) return nullptr;
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  if (data == nullptr) return nullptr;
  // Main products of all packs are tried before any fallback product. If pack A has "x" as its
  // fallback and a later pack B has "x" as its main product, "x" finds B. One joined loop would
  // find A.
  for (const ZorvMarketSaleData& pack : data->GetAllMarketSaleData()) {
    if (pack.realmoneytype == productId) return &pack;
  }
  for (const ZorvMarketSaleData& pack : data->GetAllMarketSaleData()) {
    if (pack.beiyongrealmoneytype == productId) return &pack;
  }
  return nullptr;
}

std::vector<ZorvReward> RichIconRewards() {
  // OpenRichIcon in ShopPageOpeners.cpp writes the same 300 diamonds and 3000 coins into the offer
  // window, so a change here must be made there too, or the window shows other amounts than the
  // delivery gives.
  return {{ZorvRichSpecialWindows::kRichIcon, 1}, {RewardCode::COINS, 3000}, {RewardCode::DIAMONDS, 300}};
}

void Register() {
  Factory()->GetPaymentDeliveries()->RegisterFamily("rich icon", &RichIconGrant);
  Factory()->GetPaymentDeliveries()->RegisterFamily("sale packs", &SalePackGrant);
  Factory()->GetPaymentDeliveries()->RegisterFamily("currency sale packs", &CurrencySaleGrant);
  Factory()->GetPaymentDeliveries()->RegisterFamily("daily diamonds", &DailyDiamondGrant);
  Factory()->GetPaymentDeliveries()->RegisterFamily("goods rows", &GoodsRowGrant);
  Factory()->GetPaymentDeliveries()->RegisterFamily("holiday market", &HolidayMarketGrant);
  Factory()->GetPaymentDeliveries()->RegisterFamily("event currency", &YuRenGrant);
  Factory()->GetPaymentDeliveries()->RegisterFamily("nurse gifts", &NurseGiftGrant);
}

}  // namespace ShopDeliveries
