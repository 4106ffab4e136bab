/*
 * Drives the store's purchase path against a simulated payment device and checks each outcome by
 * the delivery count and the unlimited-stamina flag. Three cases run in order on the same save: a
 * cancelled payment, a completed one, and one cut off after payment, which a later restore has to
 * deliver exactly once. The order matters, since the first case expects the flag to be unset and
 * the last clears what the second set. The plugin in use before is put back at the end.
 */
#include "app/stages/PaymentReport.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Loop.h"
#include "services/payment/FeeCharging.h"
#include "services/payment/PaymentDelivery.h"
#include "services/payment/SDKxiaomiPay.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/store/ZorvBillingService.h"
#include "app/stages/StageWait.h"

namespace PaymentReport {
namespace {

constexpr const char* kPower = "Infinite_Power";

using StageWait::StepUntil;

// Looks the role up afresh at each call, so it shows the flag as it stands then; no default
// character counts as false.
bool Unlimited() {
  const RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr && role->isInfinitePowerForTest;
}

const char* YesNo(bool value) { return value ? "yes" : "no"; }

// done is kept apart from success, so a purchase that never answered differs from one that was
// refused.
struct Outcome {
  bool done = false;
  std::string text;
  bool success = false;
};

// Turns the callback purchase into a plain call: it steps until either callback has run or the
// wait gives up, in which case done stays false and the text empty.
Outcome Buy() {
  Outcome outcome;
  Factory()->GetStore()->Purchase(
      kPower,
      [&outcome](const std::string& text) {
        outcome = {true, text, true};
      },
      [&outcome](const std::string& text) {
        outcome = {true, text, false};
      },
      -1);
  (void)StepUntil([&outcome] { return outcome.done; });
  return outcome;
}

}  // namespace

bool Run() {
  const auto device = std::make_shared<SimulatedChannelDevice>();
  // The former plugin is held until the end, where it is installed again.
  const std::shared_ptr<engine::PluginBridge::Plugin> before = engine::PluginBridge::Use(device);
  ZorvBillingService& billing = ZorvBillingService::SharedZorvBillingService();
  bool ok = true;
  std::printf("zorv: real money: %s priced %s (the channel's %s), %d fee rows\n", kPower,
              billing.GetLocalizedPriceString(kPower, "0").c_str(), billing.GetYuanshiLocalizedPriceString(kPower, "0").c_str(),
              static_cast<int>(LocDBFeeChargingOpt::instance().dicAllVals.size()));

  device->switches["xiaomi_pay"] = {SimulatedChannelDevice::Reply::Cancel, 0};
  // The delivery counter is a running total, so each case compares it with a value read
  // beforehand.
  const int deliveredBefore = PaymentDelivery::Delivered();
  const Outcome cancelled = Buy();
  // Passes only if the refusal really arrived and nothing was granted; done rules out a wait that
  // ran out.
  ok = ok && cancelled.done && !cancelled.success && !Unlimited();
  std::printf("zorv: real money: a cancelled payment: %s \"%s\", delivered %d, unlimited stamina %s\n",
              cancelled.success ? "success" : "failure", cancelled.text.c_str(), PaymentDelivery::Delivered() - deliveredBefore,
              YesNo(Unlimited()));

  // Removes the cancel reply, so the next purchase gets the device's default answer.
  device->switches.clear();
  const int paysBefore = device->pays;
  const Outcome bought = Buy();
  ok = ok && bought.success && Unlimited();
  std::printf("zorv: real money: bought %s: an order of %d fen, %d pay command, paid notice %s, result \"%s\", "
              "delivered %d, unlimited stamina %s\n",
              kPower, ZorvBillingService::GetPriceForTest(kPower), device->pays - paysBefore, YesNo(device->notices > 0),
              bought.text.c_str(), PaymentDelivery::Delivered() - deliveredBefore, YesNo(Unlimited()));

  // Cut off: the provider takes the money and the game stops before it hears so.
  if (RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter()) {
    // Undoes the grant of the completed purchase; otherwise the flag would be true at the end
    // whether or not the restore delivered anything.
    role->isInfinitePowerForTest = false;
  }
  device->switches["xiaomi_pay"] = {SimulatedChannelDevice::Reply::Silent, 0};
  const int noticesBefore = device->notices;
  // No callbacks are given: this case is judged by the device's notices and the records, not by a
  // reply.
  Factory()->GetStore()->Purchase(kPower, {}, {}, -1);
  (void)StepUntil([&] { return device->notices > noticesBefore; });
  // What the stop leaves is what was flushed: the purchase in flight goes, the records are read
  // again from the save store.
  engine::Object::DestroyImmediate(engine::GameObject::Find("SDKPurchase"));
  // Dropping the records and reading them again shows whether the order was stored, not merely
  // held in memory.
  BuyRecordsOpt::DoClear();
  BuyRecordsOpt::instance().init();
  // Read before any restore runs, as the proof that the unfinished order survived the cut.
  const bool pending = BuyRecordsOpt::instance().CheckBuyItem(kPower);
  // The billing reference taken at the top is not used past this call.
  ZorvBillingService::Use(nullptr);
  const int deliveredAtCut = PaymentDelivery::Delivered();
  device->switches.clear();
  // What each log-in runs once the server answered it (GameGate::AddLogInHandler).
  bool loggedIn = false;
  SDKPurchase::SDKxiaomiPay::RestoreAll([&loggedIn](int) { loggedIn = true; });
  (void)StepUntil([&] { return loggedIn; });
  // Counted before the second restore starts, which separates the deliveries of the two.
  const int restored = PaymentDelivery::Delivered() - deliveredAtCut;
  bool again = false;
  // A second restore shows that the order is not delivered again.
  SDKPurchase::SDKxiaomiPay::RestoreAll([&again](int) { again = true; });
  (void)StepUntil([&] { return again; });
  // Both counts must be 1: the first restore delivered once and the total has not grown since. If
  // the second delivered again, the total would be 2 and the stage would fail.
  ok = ok && pending && loggedIn && restored == 1 && PaymentDelivery::Delivered() - deliveredAtCut == 1 && Unlimited();
  std::printf("zorv: real money: an order cut off before its delivery: pending %s, delivered %d by the next login's restore, "
              "%d more by the one after, unlimited stamina %s\n",
              YesNo(pending), restored, PaymentDelivery::Delivered() - deliveredAtCut - restored, YesNo(Unlimited()));
  engine::PluginBridge::Use(before);
  return ok;
}

}  // namespace PaymentReport
