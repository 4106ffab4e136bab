// The parts of the channel purchase manager every channel shares.
#include "analytics/FlurryStatisticsGame.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "services/payment/PaymentDelivery.h"
#include "services/payment/PurchaseManager.h"

namespace purchase_road {

std::vector<std::string>& AttributionLog() {
  static std::vector<std::string> log;
  return log;
}

std::string user_id() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory != nullptr ? factory->GetZorvUserInfoService() : nullptr;
  return user != nullptr ? user->GetZorvUserId() : std::string();
}

std::int64_t sv_ms() {
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  return clock != nullptr ? clock->GetCurSvTimebyms() : 0;
}

std::string PriceUnavailableText() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("GGplay_no_login_price_tips");
}

void updataTotleChongzhiForAdjust(int newTotal, int oldTotal) {
  for (const int threshold : kSpendThresholds) {
    if (newTotal > threshold && oldTotal <= threshold) AttributionLog().push_back(std::to_string(threshold));
  }
}

// ReportPurchase: a confirmed purchase to the statistics (the first one ever, every one) and to the
// device event log, whose amount is in whole units of the fee table's hundredths.
void ReportPurchase(const std::string& product, const std::string& goodsName, int price) {
  const std::string shown = Factory()->GetStore()->GetLocalizedPriceString(product, std::to_string(price / 100));
  FlurryStatisticsGame::First_UseMoney(shown, "0", std::to_string(price / 100), product);
  FlurryStatisticsGame::OnePurchseID_Total_UseMoney(shown, "0", std::to_string(price / 100), product);
  FlurryStatisticsGame::TouTiaoPurchase("Consumable", goodsName, product, 1, "android", "RMB", "success", price);
}

void ExcuteCall(const PayCallback& callPay, bool success, const std::string& goodsCode, const std::string& message,
                const std::string& failMessage) {
  LocDBFeeChargingOpt& fees = LocDBFeeChargingOpt::instance();
  const LocDBFeeCharging* row = fees.findByGoodsCode(goodsCode);
  // Records are kept by product id; a failure without a fee row already names the product.
  const std::string product = row != nullptr ? row->goodsType : goodsCode;
  if (success) {
    // The delivery and the settled record land in one flush, before any page hears of it.
    (void)BuyRecordsOpt::instance().RemoveBy(product, true);
    (void)PaymentDelivery::Deliver(product);
    if (!Quillon::PlayerPrefs::Flush()) engine::Log::Error("= ExcuteCall = the delivery was not kept");
  } else if (message != "-999") {
    (void)BuyRecordsOpt::instance().RemoveBy(product, true);
    (void)Quillon::PlayerPrefs::Flush();
  }
  if (callPay) callPay(success, goodsCode, message, failMessage);
  if (!success) return;
  const int money = row != nullptr ? row->price : 0;
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  const int before = user != nullptr ? user->GetUserChongzhi() : 0;
  if (before == 0) AttributionLog().push_back("first");
  updataTotleChongzhiForAdjust(money + before, before);
  if (user != nullptr) user->SaveUserMoney(money);
  if (GameStatisticsService* statistics = factory->GetGameStatisticsService()) statistics->AddNotAdultMonthPayCount(money);
  ReportPurchase(product, row != nullptr && row->goodsName ? *row->goodsName : product, money);
}

}  // namespace purchase_road
