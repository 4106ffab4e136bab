/*
 * Takes one purchase at a time from the button to the page's callback, and answers price questions
 * from the fee table and the payment channel. Purchase either refuses or stores the callbacks and
 * hands over to the simulated store or the channel; the channel's answer returns through the
 * handler set in Init to _callPurchase. A product with an unsettled order goes through a restore
 * first. The service slot and its flags belong to the process and outlast any one service object.
 * Pay records that fail to arrive wait in the preferences for a later log-in.
 */
#include "services/store/ZorvBillingService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/crypto/Base64.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "services/payment/FeeCharging.h"
#include "services/payment/PaymentDelivery.h"
#include "services/payment/SDKxiaomiPay.h"
#include "services/payment/ZorvIosSubscriptionManager.h"
#include "services/payment/channels/HuaWeiSDKManager.h"
#include "services/payment/channels/MsdkService.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/account/AccountCredentials.h"
#include "services/account/ZorvHttpClien.h"
#include "services/net/GameGate.h"
#include "services/net/ZorvHttpPost.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using XiaomiPay = SDKPurchase::SDKxiaomiPay;

std::unique_ptr<ZorvBillingService>& BillingServiceSlot() {
  static std::unique_ptr<ZorvBillingService> service;
  return service;
}
bool& Simulated() {
  static bool simulated = false;
  return simulated;
}
// Kept apart from the service, so replacing the service does not register the channel and log-in
// handlers a second time.
bool& Initialised() {
  static bool initialised = false;
  return initialised;
}

ZorvCommonPopup* Hub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }

// Busy: freezes the buttons and shows the spinner while a purchase runs; Busy(false) clears both.
void Busy(bool on) {
  // The freeze is shared by all buttons and is set even when there is no popup hub to show the
  // spinner.
  MyButton::SetIsFreeze(on);
  if (ZorvCommonPopup* hub = Hub()) {
    if (on) hub->JuhuaShow(false);
    else hub->JuhuaHide(false);
  }
}

std::string BillingServiceLanguage(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// kPayFailReasonKey: what joins the pay-failed text to the channel's reason (",原因：" in Chinese).
constexpr std::string_view kPayFailReasonKey = "ZorvCommonPopup_SimplePopup_PayFailed_Reason";

// Looks up by product id, which is a different key from the channel's goods code that
// getFeeByGoodsCode takes. The result is null for an unknown product, so callers test it first.
const LocDBFeeCharging* Fee(std::string_view productId) { return LocDBFeeChargingOpt::instance().getFee(productId); }

// Default: a caller's fallback text; the empty text stands for none.
std::optional<std::string> Default(std::string_view defVal) {
  return defVal.empty() ? std::nullopt : std::optional<std::string>(std::string(defVal));
}

bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

std::string Base64Text(std::string_view text) { return text.empty() ? std::string() : engine::Base64::Encode(text); }

// kUnpostedPayRecords: pay records of delivered orders the game server has not taken yet, each
// "<goods code>|<transaction>|<order id>", joined by ";"; sent again after the next log-in.
constexpr std::string_view kUnpostedPayRecords = "K_PAY_RECORDS";

std::vector<std::string> UnpostedPayRecords() {
  std::vector<std::string> records;
  const std::string text = Quillon::PlayerPrefs::GetString(kUnpostedPayRecords, "");
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further ";" find returns npos, which min turns into the text's end, so the last
    // record needs no closing mark. Empty pieces are dropped: "a;;b" gives "a" and "b".
    const std::size_t end = std::min(text.find(';', start), text.size());
    if (end > start) records.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return records;
}

void KeepUnpostedPayRecords(const std::vector<std::string>& records) {
  std::string text;
  for (const std::string& record : records) text += (text.empty() ? "" : ";") + record;
  Quillon::PlayerPrefs::SetString(kUnpostedPayRecords, text, true);
}

// PostPayRecord: the pay record, form fields Base64 but the last; the reply is not read. One that
// does not reach the server is kept and sent again after the next log-in, so the server's order
// still moves to delivered.
void PostPayRecord(const std::string& goodsCode, const std::string& transaction, const std::string& orderId) {
  engine::WebForm form;
  form.AddField("UserId", Base64Text(purchase_road::user_id()));
  form.AddField("ItemId", Base64Text(goodsCode));
  form.AddField("TransId", Base64Text(transaction));
  // Taken when the form is built and not part of the kept record, so a resend carries a new time.
  form.AddField("Time", Base64Text(engine::DateTime::utcNow().ToString()));
  form.AddField("order_no", orderId);
  AccountCredentials::AddBearer(form);
  engine::GameObject* holder = engine::GameObject::Create("PayRecordPost");
  // A purchase often ends as a page changes scene; the record's post must outlive that, or its
  // answer never comes and a refused record is neither kept nor sent again.
  engine::Object::DontDestroyOnLoad(holder);
  // The text is split again at its first two bars, so the goods code and the transaction must not
  // contain one; the order id may.
  const std::string record = goodsCode + "|" + transaction + "|" + orderId;
  holder->AddComponent<ZorvHttpPost>()->StartPostData(
      "/Zorv/servlet/SaveUserPayInfoServlet", std::move(form), [holder, record](const std::string&, bool ok) {
        // Read again when the answer arrives, since several posts can be under way and another
        // answer may have changed the list meanwhile.
        std::vector<std::string> unposted = UnpostedPayRecords();
        const auto kept = std::find(unposted.begin(), unposted.end(), record);
        if (!ok) {
          engine::Log::Warning("ZorvBillingService: the pay record did not reach the game server; it is sent again after the next log-in");
          // A resend that fails again is already in the list and is not added twice. A record with
          // ";" in it would come back as two, so it is not kept.
          if (kept == unposted.end() && record.find(';') == std::string::npos) {
            unposted.push_back(record);
            KeepUnpostedPayRecords(unposted);
          }
        } else if (kept != unposted.end()) {
          // Only a resend finds itself here; a record that arrives the first time was never stored
          // and needs no write.
          unposted.erase(kept);
          KeepUnpostedPayRecords(unposted);
        }
        engine::Object::Destroy(holder);
      });
}

// PostUnpostedPayRecords: the kept pay records, sent again.
void PostUnpostedPayRecords() {
  // Works on its own copy of the list, so answers that rewrite the stored one do not disturb the
  // loop.
  for (const std::string& record : UnpostedPayRecords()) {
    // In "g1|SUCCESS|42" the bars are at 2 and 10, giving "g1", the 7 characters from 3, and "42".
    // A record with fewer than two bars is passed over and stays stored.
    const std::size_t first = record.find('|');
    const std::size_t second = first == std::string::npos ? std::string::npos : record.find('|', first + 1);
    if (second == std::string::npos) continue;
    PostPayRecord(record.substr(0, first), record.substr(first + 1, second - first - 1), record.substr(second + 1));
  }
}

}  // namespace

// Can run many times: the counters and the fee table are handled on each call, while everything
// below the Initialised check happens once per process.
void ZorvBillingService::Init() {
  gemPurchaseCount = 0;
  ++initCount;
  // The fee table may have been dropped since the service was first set up; prices and orders
  // read it, so every start reads it again when it is gone.
  if (!LocDBFeeChargingOpt::instance().loaded) LocDBFeeChargingOpt::instance().init();
  if (Initialised()) return;
  Initialised() = true;
  BuyRecordsOpt::instance().init();
  // Comes before the log-in handler is set, because the restore that handler starts delivers
  // goods.
  PaymentDelivery::RegisterGameDeliveries();
  XiaomiPay::InitInstance([](bool success, const std::string& goodsCode, const std::string& message,
                             const std::string& failMessage) {
    // Asks for the service when the answer comes instead of holding on to one, so a service put in
    // place by Use in the meantime receives it.
    SharedZorvBillingService()._callPurchase(success, goodsCode, message, failMessage);
  });
  XiaomiPay::onRestored = [](const std::string& goodsCode, const std::string& orderId) {
    PostPayRecord(goodsCode, "SUCCESS", orderId);
  };
  GameGate::AddLogInHandler([] {
    XiaomiPay::RestoreAll();
    PostUnpostedPayRecords();
  });
}

// The slot is filled before Init runs, so a callback raised during Init finds the service instead
// of building another. A service supplied through Use is returned as it is, without Init.
ZorvBillingService& ZorvBillingService::SharedZorvBillingService() {
  if (!BillingServiceSlot()) {
    BillingServiceSlot() = std::make_unique<ZorvBillingService>();
    Init();
  }
  return *BillingServiceSlot();
}

// Destroys the previous service, so references taken from it end here. Passing null empties the
// slot, and the next SharedZorvBillingService call builds a new service.
void ZorvBillingService::Use(std::unique_ptr<ZorvBillingService> service) { BillingServiceSlot() = std::move(service); }

void ZorvBillingService::UseSimulatedStore(bool simulated) { Simulated() = simulated; }

bool ZorvBillingService::usesSimulatedStore() { return Simulated(); }

bool ZorvBillingService::CanPay() {
  // The server's switch holds for the simulated store too: it stands for the channel's device,
  // not for the server that forbids payments.
  if (Simulated() && !RewardNeighbours::Device().canPay) return false;
  return GameGate::sharedInstance()->CanPay();
}

// The checks run in a fixed order: network, a purchase already running, then the payment switch
// and the age limit. Each refusal calls the failure callback with an empty text. Past them the
// request is stored and goes to the simulated store, to a restore of the product's old order, or
// straight to the channel.
void ZorvBillingService::Purchase(std::string_view purchasableId, PayCallback _paysuccess, PayCallback _payfail,
                                  int _sourceIndexCode) {
  const std::string productId(purchasableId);
  const bool offline = Simulated() ? RewardNeighbours::Device().purchase == SimulatedStoreDevice::Outcome::NoNetwork : !Online();
  if (offline) {
    if (Simulated()) ++RewardNeighbours::Device().checkNetworkShown;
    payFailCallBack = _payfail;
    if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
    if (_payfail) _payfail("");
    return;
  }
  // One purchase at a time: the buttons are frozen while one runs, so a second one is a fault.
  if (purchasing_) {
    // Leaves the stored callbacks and billingID alone, as they belong to the purchase that is
    // still running.
    engine::Log::Warning("ZorvBillingService: a purchase is under way; " + productId + " is refused");
    if (_payfail) _payfail("");
    return;
  }
  if (!Simulated()) {
    GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
    const LocDBFeeCharging* row = Fee(productId);
    // The limit is put only to players who are not verified adults, and only when there is a
    // statistics service. A product without a fee row is checked at price 0.
    const bool verifiedAdult = statistics != nullptr && statistics->isRealName() && statistics->isAdult();
    const bool limitSaysNo = !verifiedAdult && statistics != nullptr && !statistics->NotAdultCanPay(row != nullptr ? row->price : 0);
    if (!CanPay() || limitSaysNo) {
      Busy(false);
      if (_payfail) _payfail("");
      if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupPayFailed();
      return;
    }
  }
  // Everything the answer will read is stored before a store is called, because the answer may
  // come while that call is still running.
  sourceIndexCode = _sourceIndexCode;
  billingID = productId;
  paySuccessCallBack = std::move(_paysuccess);
  payFailCallBack = std::move(_payfail);
  purchasing_ = true;
  Busy(true);
  if (Simulated()) {
    SimulatedPurchase(productId);
    return;
  }
  const BuyRecords* pending = BuyRecordsOpt::instance().GetBy(productId);
  if (pending == nullptr) {
    StartChannelPurchase(productId);
    return;
  }
  // The product's last order may have been paid: it is settled before a new one is made.
  const int token = ++token_;
  const LocDBFeeCharging* row = Fee(productId);
  XiaomiPay::DoRestorePurchase(productId, [this, token, productId, row](bool success, const std::string& /*goodsCode*/,
                                                                         const std::string& message) {
    // Accepts the answer to the newest restore only, and only while the purchase is open. If
    // restore 1 is waiting when restore 2 begins, token_ is 2 and the answer to 1 is dropped.
    if (token != token_ || !purchasing_) return;
    if (success) {
      // Delivered, and its pay record posted, by the restore itself.
      purchasing_ = false;
      Busy(false);
      ExecuteCallSuccess("success");
      return;
    }
    if (message == "open" && row != nullptr) {
      // Never paid: the old order is closed and a new one made.
      (void)BuyRecordsOpt::instance().RemoveBy(productId, true);
      (void)Quillon::PlayerPrefs::Flush();
    }
    // Asks the records and not the message, so any failed answer that left the old order in place
    // ends the purchase, and a removed order lets a new one begin.
    if (BuyRecordsOpt::instance().CheckBuyItem(productId)) {
      // The old order could not be asked about: the product stays blocked until it can.
      purchasing_ = false;
      Busy(false);
      if (payFailCallBack) payFailCallBack("");
      return;
    }
    // purchasing_ is still true here, so the buttons stay frozen until the channel answers through
    // _callPurchase.
    StartChannelPurchase(productId);
  });
}

// Returns without a result; the outcome comes later through the handler given to the channel in
// Init.
void ZorvBillingService::StartChannelPurchase(const std::string& productId) { XiaomiPay::DoPurchase(productId); }

// Stands in for the channel and for what follows a payment: it delivers the goods itself, and it
// skips ExecuteCallSuccess, so it sets no flags on the role or the statistics and posts no pay
// record.
void ZorvBillingService::SimulatedPurchase(const std::string& productId) {
  RewardNeighbours::Device().Buy(
      productId, sourceIndexCode,
      [this, productId] {
        purchasing_ = false;
        Busy(false);
        // Delivery and flush come before the callback, so the page finds the goods already there.
        // A product with no registered delivery still reports success.
        if (PaymentDelivery::IsRegistered(productId)) {
          (void)PaymentDelivery::Deliver(productId);
          (void)Quillon::PlayerPrefs::Flush();
        }
        if (paySuccessCallBack) paySuccessCallBack("Success");
      },
      [this] {
        purchasing_ = false;
        Busy(false);
        if (payFailCallBack) payFailCallBack("Fails");
      });
}

// Buys nothing: the cost and the success callback are ignored, and the caller gets the failure
// callback followed by the diamond popup.
void ZorvBillingService::PurchaseDiamondShort(int /*cost*/, PayCallback /*_paysuccess*/, PayCallback _payfail,
                                              int _sourceIndexCode) {
  ShowNotEnoughDiamond(std::move(_payfail), _sourceIndexCode);
}

void ZorvBillingService::ShowNotEnoughDiamond(PayCallback _payfail, int /*_sourceIndexCode*/) {
  if (ZorvCommonPopup* hub = Hub()) hub->JuhuaHide(false);
  if (_payfail) _payfail("Fails");
  if (ZorvCommonPopup* hub = Hub()) hub->ShowBuyDiamodPopup();
  // The buttons are released last, after the popup call, and also when there is no hub.
  MyButton::SetIsFreeze(false);
}

void ZorvBillingService::_callPurchase(bool success, const std::string& goodsCode, const std::string& message,
                                       const std::string& failMessage) {
  // Cleared before either branch, so the page's callback no longer finds a purchase running.
  purchasing_ = false;
  Busy(false);
  if (success) OnPaySuccess(goodsCode, message);
  else OnPayFailed(goodsCode, message, failMessage);
}

void ZorvBillingService::OnPaySuccess(const std::string& goodsCode, const std::string& transaction) {
  // Read before ExecuteCallSuccess, since the page's callback could start something that changes
  // the channel's current order. It is empty when the channel is not set up.
  const std::string orderId = XiaomiPay::IsInitialised() ? XiaomiPay::shareInstance()->orderId() : std::string();
  ExecuteCallSuccess("success");
  PayRecordPost(goodsCode, transaction, orderId);
}

// Shared by a fresh payment and a restored one, which is why the pay record is posted by
// OnPaySuccess and not here; a restore posts its own.
void ZorvBillingService::ExecuteCallSuccess(const std::string& message) {
  if (ZorvCommonPopup* hub = Hub()) hub->JuhuaHide(false);
  // The goods were delivered with the payment; the page only shows what was queued.
  if (paySuccessCallBack) paySuccessCallBack(message);
  if (RoleService* roles = Factory()->GetZorvRoleService()) {
    RoleDetailData* role = roles->GetDefaultCharacter();
    // Any successful payment sets the flag, whatever the product, and the role is saved only when
    // it changes.
    if (role != nullptr && !role->IsNoINSTLlADs) {
      role->IsNoINSTLlADs = true;
      roles->SaveCharactersData();
    }
  }
  if (GameStatisticsService* statistics = Factory()->GetGameStatisticsService()) {
    if (!statistics->GetPlayerIsPayRealMoney()) statistics->SetPlayerIsPayRealMoney(true);
  }
  billingID.clear();
  // Comes after the flags are set, so the saved data includes them.
  ZorvHttpClien::SharedZorvHttpClien()->SaveUserData(false);
}

void ZorvBillingService::PayRecordPost(const std::string& goodsCode, const std::string& transaction, const std::string& orderId) {
  PostPayRecord(goodsCode, transaction, orderId);
}

// The page's callback gets the goods code and not the reason. After it at most one popup appears:
// price unavailable comes first, the two real-name codes show nothing, a missing reason gives the
// general text, a cancelled payment shows the reason alone, and anything else joins both.
void ZorvBillingService::OnPayFailed(const std::string& goodsCode, const std::string& message, const std::string& failMessage) {
  if (ZorvCommonPopup* hub = Hub()) hub->JuhuaHide(false);
  if (payFailCallBack) payFailCallBack(goodsCode);
  ZorvCommonPopup* hub = Hub();
  // With "0" as the default, a product without a fee row gives "0 0.00", so this matches only when
  // the channel is not set up.
  if (GetLocalizedPriceString(billingID, "0") == BillingServiceLanguage(kPriceUnavailableKey)) {
    if (hub != nullptr) hub->ShowSimplePopup(BillingServiceLanguage(kPriceFailKey));
    return;
  }
  // The channel asks for a real-name check; this channel's account bridge has none to start.
  if (message == "61001" || message == "101") return;
  if (hub == nullptr) return;
  if (failMessage.empty()) hub->ShowSimplePopupPayFailed();
  else if (message == XiaomiPay::kCancelled) hub->ShowSimplePopup(failMessage);
  else hub->ShowSimplePopup(BillingServiceLanguage("ZorvCommonPopup_SimplePopup_PayFailed") + BillingServiceLanguage(kPayFailReasonKey) + failMessage);
}

std::string ZorvBillingService::GetYuanshiLocalizedPriceString(std::string_view purchasableId, std::string_view defVal) {
  // An empty default is passed on as none, and a missing answer then becomes the price-unavailable
  // text.
  const std::optional<std::string> text = XiaomiPay::GetLocalPriceStr(purchasableId, Default(defVal));
  return text ? *text : BillingServiceLanguage(kPriceUnavailableKey);
}

std::string ZorvBillingService::FormatPrice(std::string_view currency, double price) {
  char buffer[64];
  // Won and yen are written without decimals and cut, not rounded: JPY 120.9 gives "JPY 120",
  // while CNY 6 gives "CNY 6.00".
  if (currency == "KRW" || currency == "JPY") std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(price));
  else std::snprintf(buffer, sizeof buffer, "%.2f", price);
  return std::string(currency) + " " + buffer;
}

std::string ZorvBillingService::GetLocalizedPriceString(std::string_view purchasableId, std::string_view defVal) {
  // The channel's price text decides: without a fee row it is the caller's default (none for an
  // empty one), before the purchase manager runs it is the price-unavailable text.
  const LocDBFeeCharging* row = Fee(purchasableId);
  if (row == nullptr) return defVal.empty() ? BillingServiceLanguage(kPriceUnavailableKey) : FormatPrice("0", 0);
  if (!XiaomiPay::IsInitialised()) return BillingServiceLanguage(kPriceUnavailableKey);
  XiaomiPay* channel = XiaomiPay::shareInstance();
  std::string currency = channel->IsoCurrency(row->goodsCode);
  if (currency.empty()) currency = "0";
  const double price = channel->LocalPrice2(row->goodsCode);
  // A price of -1 or less is shown as 0, so a negative amount does not reach the page.
  return FormatPrice(currency, price <= -1 ? 0 : price);
}

// Works back from the price now charged to the one before the discount: 6 at a zhekou of 0.5 gives
// 12. A zero or negative zhekou, or a missing price text, gives the price-unavailable text, which
// also keeps the division from meeting zero.
std::string ZorvBillingService::GetLocalizedYuanjiaPriceString(std::string_view goodsType, std::string_view defVal,
                                                               float zhekou) {
  const std::string unavailable = BillingServiceLanguage(kPriceUnavailableKey);
  const std::optional<std::string> channel = XiaomiPay::GetLocalPriceStr(goodsType, Default(defVal));
  if (!channel || channel->empty() || *channel == unavailable || !(zhekou > 0)) return unavailable;
  return FormatPrice(XiaomiPay::GetIsoCurrencyByGoodCode(goodsType, "0"), XiaomiPay::GetLocalPrice2(goodsType, 0) / zhekou);
}

std::string ZorvBillingService::GetPurchaseStringByRealmoneytype(std::string_view _Realmoneytype) {
  return std::string(_Realmoneytype);
}

// Gives the table's whole number as it stands, in hundredths: 600 comes out as "600" and not
// "6.00". GetPriceNumber does the conversion.
std::string ZorvBillingService::GetDefPrice(std::string_view purchasableId, std::string_view defVal) {
  const LocDBFeeCharging* row = Fee(purchasableId);
  return row != nullptr ? std::to_string(row->price) : std::string(defVal);
}

std::string ZorvBillingService::GetDefPriceByCodeID(std::string_view goodsCode, std::string_view defVal) {
  const LocDBFeeCharging* row = LocDBFeeChargingOpt::instance().getFeeByGoodsCode(goodsCode);
  return row != nullptr ? std::to_string(row->price) : std::string(defVal);
}

std::string ZorvBillingService::GetGoodNameByGoodCode(std::string_view purchasableId, std::string_view defVal) {
  const LocDBFeeCharging* row = Fee(purchasableId);
  // The name is optional in the table, so a row without one falls back to the default just like a
  // missing row.
  return row != nullptr && row->goodsName ? *row->goodsName : std::string(defVal);
}

std::string ZorvBillingService::GetID(std::string_view purchasableId, std::string_view defVal) {
  const LocDBFeeCharging* row = Fee(purchasableId);
  return row != nullptr ? row->ID : std::string(defVal);
}

std::string ZorvBillingService::GetgoodsCode(std::string_view purchasableId, std::string_view defVal) {
  const LocDBFeeCharging* row = Fee(purchasableId);
  return row != nullptr ? row->goodsCode : std::string(defVal);
}

// An unknown product gives 0, which a caller cannot tell from a row priced at 0; HasFee answers
// that question.
int ZorvBillingService::GetPriceForTest(std::string_view purchasableId) {
  const LocDBFeeCharging* row = Fee(purchasableId);
  return row != nullptr ? row->price : 0;
}

// Takes the channel's goods code, not the product id that GetPriceForTest takes.
int ZorvBillingService::GetPriceForServicePay(std::string_view goodsCode) {
  const LocDBFeeCharging* row = LocDBFeeChargingOpt::instance().getFeeByGoodsCode(goodsCode);
  return row != nullptr ? row->price : 0;
}

double ZorvBillingService::GetPriceNumber(std::string_view purchasableId) {
  const LocDBFeeCharging* row = Fee(purchasableId);
  // Dividing by 100.0 keeps the fraction: 650 gives 6.5, where whole-number division would give 6.
  return row != nullptr ? row->price / 100.0 : 0.0;
}

std::string ZorvBillingService::DividePriceText(std::string_view price, float factor) {
  std::size_t start = price.find_first_of("0123456789");
  if (start == std::string_view::npos || !(factor > 0)) return std::string(price);
  std::size_t end = price.find_first_not_of("0123456789.", start);
  if (end == std::string_view::npos) end = price.size();
  std::string number(price.substr(start, end - start));
  std::size_t dot = number.find('.');
  // Counts the digits after the point, so the result has as many decimals as the input: "6" stays
  // whole and "6.00" keeps two.
  int decimals = dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
  double value = std::strtod(number.c_str(), nullptr) / factor;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return std::string(price.substr(0, start)) + buffer + std::string(price.substr(end));
}

void ZorvBillingService::LaunchCarrierPay(int amount) { MsdkService::SharedMsdkService()->LaunchPay(amount); }

bool ZorvBillingService::HasFee(std::string_view purchasableId) {
  LocDBFeeChargingOpt& fees = LocDBFeeChargingOpt::instance();
  // Loads the table itself when it is gone, which Fee does not do, so this can be asked before the
  // service is set up.
  if (!fees.loaded) fees.init();
  return fees.getFee(purchasableId) != nullptr;
}

bool ZorvBillingService::SubscriptionLapsed(std::string_view purchasableId) {
  return ZorvIosSubscriptionManager::SubscriptionLapsed(purchasableId);
}

void ZorvBillingService::ValidRenewal(std::string_view purchasableId, std::function<void()> done) {
  ZorvIosSubscriptionManager::ValidRenewal(purchasableId, std::move(done));
}

void ZorvBillingService::QueryChannelPurchases(std::function<void()> onSuccess, std::function<void()> onFail) {
  // One pair of handlers however often it is asked: one answer runs them once.
  if (HuaWeiSDKManager::HuaWeiqueryPurchasesSuccessEvent.empty() && HuaWeiSDKManager::HuaWeiqueryPurchasesFailEvent.empty()) {
    HuaWeiSDKManager::HuaWeiqueryPurchasesSuccessEvent.Add([onSuccess = std::move(onSuccess)] {
      // Removes the handler for the outcome that did not happen, so it cannot run on a later
      // answer.
      HuaWeiSDKManager::HuaWeiqueryPurchasesFailEvent.Clear();
      if (onSuccess) onSuccess();
    });
    HuaWeiSDKManager::HuaWeiqueryPurchasesFailEvent.Add([onFail = std::move(onFail)] {
      HuaWeiSDKManager::HuaWeiqueryPurchasesSuccessEvent.Clear();
      if (onFail) onFail();
    });
  }
  // Sent after the handlers are in place, so that even an immediate answer finds them.
  HuaWeiSDKManager::HuaWeiqueryPurchases();
}
