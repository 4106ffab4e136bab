/*
 * Runs one purchase at a time as a chain of callbacks: order request, pay command, paid check,
 * result. The chain's state lives in members, so BuyGetItemInfo must reset them and advance token_
 * first, and each step compares its captured token before acting. The plug-in's answer never
 * decides a success by itself; the server's paid check does, and Finish then reports the result.
 * RestorePurchases and RestoreAll stand apart from the chain: they work from the stored purchase
 * records and deliver through PaymentDelivery.
 */
#include "services/payment/SDKxiaomiPay.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/scene/GameObject.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/PaymentDelivery.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/AccountCredentials.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/net/ZorvHttpPost.h"

namespace SDKPurchase {
namespace {

// Eighteen digits stay below the 64-bit limit (999999999999999999 is less than
// 9223372036854775807), so the std::stoll in GoPay cannot overflow on an id that passed IsOrderId.
constexpr std::size_t kMaxOrderDigits = 18;

using PostDone = std::function<void(const std::string& reply, bool ok)>;

// Each call adds its own ZorvHttpPost to the holder, so requests that overlap, such as several
// restores, keep separate replies. The bearer is added after the caller's fields.
void Post(engine::GameObject* holder, const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
          PostDone done) {
  engine::WebForm form;
  for (const auto& [name, value] : fields) form.AddField(name, value);
  AccountCredentials::AddBearer(form);
  holder->AddComponent<ZorvHttpPost>()->StartPostData(path, std::move(form), std::move(done));
}

std::string ThirdId() {
  const std::string& open = XiaoMiSDKManager::GetuserOpenID();
  return open.empty() ? SimulatedChannelDevice::AccountId() : open;
}

// An empty id is refused explicitly, because all_of is true for an empty range. A sign, a space or
// a decimal point fails the digit test.
bool IsOrderId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxOrderDigits &&
         std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// CheckState: the paid check's answer: "1" paid (and not yet delivered), and the order's state.
struct CheckState {
  bool read = false;
  bool paid = false;
  std::string state;
};
// `read` stays false when the request failed or the reply is empty or no JSON object, which lets
// callers tell "not paid" from "not known". The status may be the string "1" or the number 1,
// since dump() turns the number into the same text.
CheckState ReadCheck(const std::string& reply, bool ok) {
  CheckState check;
  if (!ok || reply.empty()) return check;
  const engine::JsonParseResult parsed = engine::ParseJsonObject(reply);
  if (!parsed) {
    engine::Log::Error("==  error == the paid check's reply is no JSON object");
    return check;
  }
  check.read = true;
  const engine::Json* status = engine::JsonMember(parsed.value, "status");
  if (status != nullptr) check.paid = (status->is_string() ? status->get<std::string>() : status->dump()) == "1";
  check.state = engine::JsonString(parsed.value, "state").value_or("");
  return check;
}

// Purchase records are keyed by product, not by goods code. A code without a row in the fee table
// serves as its own product.
std::string ProductOf(const std::string& goodsCode) {
  const LocDBFeeCharging* row = LocDBFeeChargingOpt::instance().findByGoodsCode(goodsCode);
  return row != nullptr ? row->goodsType : goodsCode;
}

}  // namespace

void SDKxiaomiPay::Purchase(const std::string& goodsCode) { BuyGetItemInfo(goodsCode); }

std::optional<std::string> SDKxiaomiPay::LocalPriceStr(const std::string& goodsCode) {
  const LocDBFeeCharging* row = LocDBFeeChargingOpt::instance().getFeeByGoodsCode(goodsCode);
  if (row == nullptr) return std::nullopt;
  // The table price is in hundredths: 600 gives "¥6".
  return "¥" + std::to_string(row->price / 100);
}

double SDKxiaomiPay::LocalPrice2(const std::string& goodsCode) {
  const LocDBFeeCharging* row = LocDBFeeChargingOpt::instance().getFeeByGoodsCode(goodsCode);
  // -1.0 marks an unknown goods code, so it can't be mistaken for a price of 0.
  return row == nullptr ? -1.0 : static_cast<double>(row->price / 100);
}

std::string SDKxiaomiPay::GetTimeStamp() { return std::to_string(engine::DateTime::utcNow().ToUnixTimeMilliseconds()); }

void SDKxiaomiPay::BuyGetItemInfo(const std::string& goodsCode) {
  // Advancing the token makes late replies to an earlier purchase fail their comparison. The two
  // routines are stopped as well, so an old wait can't use up the new purchase's tries.
  const int token = ++token_;
  StopRoutine("DelaySevCheckOrderSendReward");
  StopRoutine("PayTimeout");
  TryTimes = 0;
  active_ = true;
  awaitingPay_ = false;
  goodsCode_ = goodsCode;
  orderId_.clear();
  engine::Ref<SDKxiaomiPay> self(this);
  Post(gameObject(), "/Zorv/servlet/XiaomiPay",
       {{"user_id", purchase_road::user_id()}, {"third_id", ThirdId()}, {"session", XiaoMiSDKManager::TakeSession()}, {"item_id", goodsCode}},
       [self, token, goodsCode](const std::string& reply, bool ok) {
         // The component may be gone, or another purchase begun, by the time the server answers.
         if (!self || token != self->token_) return;
         if (!ok) {
           self->Finish(false, "-200", "网络有问题哦");
           return;
         }
         self->GoPay(reply, goodsCode);
       });
}

// Everything is validated before a record is written or the plug-in is called, so a refused order
// leaves no new pending record behind.
void SDKxiaomiPay::GoPay(const std::string& reply, const std::string& goodsCode) {
  const engine::JsonParseResult parsed = engine::ParseJsonObject(reply);
  const LocDBFeeCharging* row = LocDBFeeChargingOpt::instance().getFeeByGoodsCode(goodsCode);
  miBuyInfo info;
  // Stays empty when the reply has no usable amount, which keeps a missing amount apart from an
  // amount of 0.
  std::optional<std::int64_t> amountFen;
  if (parsed) {
    const engine::Json* order = engine::JsonMember(parsed.value, "cpOrderId");
    // The id may arrive as a string or a number. Any other JSON type becomes text that IsOrderId
    // refuses, for example "null".
    if (order != nullptr) info.cpOrderId = order->is_string() ? order->get<std::string>() : order->dump();
    amountFen = engine::JsonInt64(parsed.value, "amount");
  }
  info.cpUserInfo = goodsCode;
  // The pay command carries the order id as a bare number, and charges what the fee table says:
  // an order of other digits or another amount is not paid.
  if (!parsed || !IsOrderId(info.cpOrderId) || row == nullptr || !amountFen || *amountFen != row->price) {
    Finish(false, "-200", "获取订单失败");
    return;
  }
  info.amount = std::to_string(*amountFen / 100);
  orderId_ = info.cpOrderId;
  const std::string product = row->goodsType;
  BuyRecordsOpt& records = BuyRecordsOpt::instance();
  // A product that already has a record gets the new order id in place of a second record.
  if (records.CheckBuyItem(product)) records.SetOrder(product, orderId_, true);
  else records.NewRecord(product, orderId_, "", true);
  // The flush comes before the pay command, so the order id can be found again if the app dies
  // while the player is paying. A failed flush is logged and the payment goes on.
  if (!Quillon::PlayerPrefs::Flush()) engine::Log::Error("SDKxiaomiPay: the pending purchase was not kept");

  engine::Json members = engine::Json::object();
  members["cpOrderid"] = std::stoll(info.cpOrderId);
  members["cpUserInfo"] = info.cpUserInfo;
  members["amount"] = *amountFen / 100;
  // The flag and the timer are set before the command is sent. An answer arriving inside
  // SendAndCall would otherwise be dropped by OnPayReply, or leave a timer running that was
  // started after it.
  awaitingPay_ = true;
  const int token = token_;
  engine::Ref<SDKxiaomiPay> self(this);
  StartRoutine("PayTimeout", PayTimeout(token));
  EU_Bridge::SendAndCall(
      EU_Bridge::CommandText("xiaomi_pay", members),
      [self, token](const std::string& answer) {
        if (self) self->OnPayReply(token, answer);
      },
      SimulatedChannelDevice::kPayListener);
}

std::string SDKxiaomiPay::Text(const char* key) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
}

// A reply that is ignored here leaves awaitingPay_ and the timer untouched, so the purchase still
// ends through a later reply or PayTimeout. Only a success is matched against the order id; a
// failure is accepted on its token alone.
void SDKxiaomiPay::OnPayReply(int token, const std::string& reply) {
  const std::optional<BridgeReply> read = BridgeReply::Read(reply);
  if (!read || read->cmd != "xiaomi_pay") return;
  if (token != token_ || !awaitingPay_) return;  // an older purchase's, or a second reply
  if (read->success && read->Member("cpOrderid") != orderId_) return;
  awaitingPay_ = false;
  StopRoutine("PayTimeout");
  if (read->success) {
    // The plug-in's success may reach the game before the server knows of the payment, hence the
    // repeated check.
    Check(token, Unpaid::Repeat, Text(kWrongCheckKey), "-200");
    return;
  }
  const std::string reason = read->Member("reason");
  Check(token, Unpaid::CloseOrder, Text(reason == kCancelled ? kCancelledKey : kWrongPayKey), reason);
}

// Clearing awaitingPay_ before the check makes a pay reply that comes after the timeout count for
// nothing. KeepRecord then allows a single check and doesn't close the order.
engine::Routine SDKxiaomiPay::PayTimeout(int token) {
  co_await engine::WaitForSecondsRealtime(payTimeoutSeconds);
  if (token != token_ || !awaitingPay_) co_return;
  awaitingPay_ = false;
  engine::Log::Warning("SDKxiaomiPay: the pay command was not answered; checking the order once");
  Check(token, Unpaid::KeepRecord, Text(kWrongCheckKey), "-999");
}

void SDKxiaomiPay::SevCheckOrderSendReward(const std::string& orderId, const std::string& goodsCode,
                                           const std::string& wrong) {
  // The wait may end after the order or goods code has changed; the check is then not sent.
  if (orderId != orderId_ || goodsCode != goodsCode_) return;
  Check(token_, Unpaid::Repeat, wrong, "-200");
}

// The strings are taken by value because the coroutine goes on after its caller has returned, when
// references could dangle.
engine::Routine SDKxiaomiPay::DelaySevCheckOrderSendReward(std::string orderId, std::string goodsCode, std::string wrong) {
  co_await engine::WaitForSecondsRealtime(kCheckWaitSeconds);
  ++TryTimes;
  SevCheckOrderSendReward(orderId, goodsCode, wrong);
}

// Asks the server once and decides from the answer. `unpaid` matters only when the answer was
// readable and not paid; a paid or unreadable answer ends the purchase the same way in all three
// modes.
void SDKxiaomiPay::Check(int token, Unpaid unpaid, std::string failMessage, std::string failReason) {
  engine::Ref<SDKxiaomiPay> self(this);
  const std::string orderId = orderId_;
  Post(gameObject(), "/Zorv/servlet/XiaomiPayCheck",
       {{"user_id", purchase_road::user_id()}, {"third_id", ThirdId()}, {"order_no", orderId}},
       [self, token, unpaid, orderId, failMessage, failReason](const std::string& reply, bool ok) {
         // active_ is tested besides the token because Finish doesn't advance the token. A second
         // check of the same purchase would otherwise report a second result.
         if (!self || token != self->token_ || !self->active_) return;
         const CheckState check = ReadCheck(reply, ok);
         if (check.paid) {
           self->Finish(true, "SUCCESS", "");
           return;
         }
         // Without an answer the payment may still land: the record stays for the next login.
         if (!check.read) {
           self->Finish(false, "-999", Text(kWrongCheckKey));
           return;
         }
         // TryTimes is 0 at the first check and grows by one after each wait. With kMaxRepeats at
         // 4, the checks run at 0, 1, 2, 3 and 4, and the fifth unpaid answer falls through to
         // "-999".
         if (unpaid == Unpaid::Repeat && self->TryTimes < kMaxRepeats) {
           self->StopRoutine("DelaySevCheckOrderSendReward");
           self->StartRoutine("DelaySevCheckOrderSendReward",
                              self->DelaySevCheckOrderSendReward(orderId, self->goodsCode_, failMessage));
           return;
         }
         // The order is closed only after the server has answered that it isn't paid, never on a
         // missing answer.
         if (unpaid == Unpaid::CloseOrder) {
           self->CloseOrder(orderId);
           self->Finish(false, failReason, failMessage);
           return;
         }
         self->Finish(false, "-999", failMessage);
       });
}

// The reply is ignored: the player's result doesn't wait for the closing or depend on it.
void SDKxiaomiPay::CloseOrder(const std::string& orderId) {
  Post(gameObject(), "/Zorv/servlet/PayOrder", {{"cmd", "2"}, {"user_id", purchase_road::user_id()}, {"order_no", orderId}},
       [](const std::string&, bool) {});
}

// State is cleared and routines are stopped before ExcuteCall, so a new purchase started from the
// result callback isn't wiped by this one's clean-up.
void SDKxiaomiPay::Finish(bool success, const std::string& message, const std::string& failMessage) {
  active_ = false;
  awaitingPay_ = false;
  TryTimes = 0;
  StopRoutine("DelaySevCheckOrderSendReward");
  StopRoutine("PayTimeout");
  ExcuteCall(success, goodsCode_, message, failMessage);
}

// Calls back once on each path, with "none", "settled", "SUCCESS", "closed", "open" or "-999". It
// leaves token_ and active_ alone, so it doesn't disturb a purchase in progress.
void SDKxiaomiPay::RestorePurchases(const std::string& goodsCode, RestoreCallback callback) {
  const std::string product = ProductOf(goodsCode);
  const BuyRecords* record = BuyRecordsOpt::instance().GetBy(product);
  // Without an order id there is nothing to ask the server about, so such a record is dropped and
  // the callback runs before this method returns.
  if (record == nullptr || record->transaction_id.empty()) {
    if (record != nullptr) {
      (void)BuyRecordsOpt::instance().RemoveBy(product, true);
      (void)Quillon::PlayerPrefs::Flush();
    }
    if (callback) callback(false, goodsCode, "none");
    return;
  }
  const std::string orderId = record->transaction_id;
  engine::Ref<SDKxiaomiPay> self(this);
  Post(gameObject(), "/Zorv/servlet/XiaomiPayCheck",
       {{"user_id", purchase_road::user_id()}, {"third_id", ThirdId()}, {"order_no", orderId}},
       [self, goodsCode, product, orderId, callback](const std::string& reply, bool ok) {
         const CheckState check = ReadCheck(reply, ok);
         BuyRecordsOpt& records = BuyRecordsOpt::instance();
         // The record is looked up again because it may have been removed or given another order
         // during the request.
         const BuyRecords* still = records.GetBy(product);
         // A purchase that settled the record meanwhile has delivered it.
         if (still == nullptr || still->transaction_id != orderId) {
           if (callback) callback(false, goodsCode, "settled");
           return;
         }
         // The record goes before the delivery, so a second answer for the same order finds none
         // and ends as "settled" instead of delivering twice.
         if (check.paid) {
           (void)records.RemoveBy(product, true);
           (void)PaymentDelivery::Deliver(product);
           if (!Quillon::PlayerPrefs::Flush()) engine::Log::Error("SDKxiaomiPay: a restored delivery was not kept");
           if (onRestored) onRestored(goodsCode, orderId);
           if (callback) callback(true, goodsCode, "SUCCESS");
           return;
         }
         // A readable, unpaid answer keeps the record only while the state is "open".
         if (check.read && check.state != "open") {
           (void)records.RemoveBy(product, true);
           (void)Quillon::PlayerPrefs::Flush();
           if (callback) callback(false, goodsCode, "closed");
           return;
         }
         if (callback) callback(false, goodsCode, check.read ? "open" : "-999");
       });
}

void SDKxiaomiPay::RestoreAll(std::function<void(int delivered)> done) {
  // Works on a copy, since RestorePurchases can remove records while the loop is still running.
  const std::vector<BuyRecords> pending = BuyRecordsOpt::instance().All();
  if (pending.empty() || !IsInitialised()) {
    if (done) done(0);
    return;
  }
  struct Tally {
    std::size_t left = 0;
    int delivered = 0;
    std::function<void(int)> done;
  };
  // The count starts at the full number because some callbacks run inside the loop. With three
  // records, one lacking an order, `left` drops to 2 at once and `done` still waits for the two
  // server replies. The callbacks share the tally because they outlive this function.
  auto tally = std::make_shared<Tally>(Tally{pending.size(), 0, std::move(done)});
  for (const BuyRecords& record : pending) {
    const LocDBFeeCharging* row = GetFee(record.item_id);
    // The reverse of ProductOf: a product without a fee row is passed on as its own code.
    const std::string code = row != nullptr ? row->goodsCode : record.item_id;
    shareInstance()->RestorePurchases(code, [tally](bool success, const std::string&, const std::string&) {
      if (success) ++tally->delivered;
      if (--tally->left == 0 && tally->done) tally->done(tally->delivered);
    });
  }
}

}  // namespace SDKPurchase
