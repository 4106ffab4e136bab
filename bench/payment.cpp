// Payment: a 2,000-row fee table loaded (under 5 ms), a product's price text (under 2 µs), and a
// plug-in reply routed to the sender of its command (under 20 µs).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/GameWorld.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/FeeCharging.h"
#include "services/payment/SDKxiaomiPay.h"
#include "services/store/ZorvBillingService.h"

namespace {

std::string FeeTable(int rows) {
  std::string text;
  for (int i = 0; i < rows; ++i) {
    // Row 1234 gets product_1234, code_1234 and the amount 3500, from (1234 % 50 + 1) * 100;
    // amounts run from 100 to 5000 and then repeat.
    text += std::to_string(i) + "\txiaomi\tengine_iap\tproduct_" + std::to_string(i) + "\tcode_" + std::to_string(i) + "\t" +
            std::to_string((i % 50 + 1) * 100) + "\tName" + std::to_string(i) + "\n";
  }
  return text;
}

void LoadFeeTable(benchmark::State& state) {
  const std::string text = FeeTable(2000);
  for (auto _ : state) {
    LocDBFeeChargingOpt::instance().LoadText(text);
    benchmark::DoNotOptimize(LocDBFeeChargingOpt::instance().dicAllVals.size());
  }
  // Empties the shared instance so that these rows do not remain for whatever runs next.
  LocDBFeeChargingOpt::DoClear();
}
BENCHMARK(LoadFeeTable)->Unit(benchmark::kMillisecond);

void PriceText(benchmark::State& state) {
  bench::StartGameWorld();
  ZorvBillingService& billing = ZorvBillingService::SharedZorvBillingService();
  LocDBFeeChargingOpt::instance().LoadText(FeeTable(2000));
  for (auto _ : state) benchmark::DoNotOptimize(billing.GetLocalizedPriceString("product_1234", "0"));
}
BENCHMARK(PriceText)->Unit(benchmark::kMicrosecond);

// Echo: answers every command with a success naming it.
struct Echo : engine::PluginBridge::Plugin {
  // The data value is itself JSON held in a string, hence the escaped quotes; a reader has to
  // parse twice.
  std::string Answer(std::string_view) override { return R"({"code":"success","data":"{\"cmd\":\"xiaomi_pay\",\"cpOrderid\":\"1001\",\"code\":0}"})"; }
};

void ReplyRouted(benchmark::State& state) {
  bench::StartGameWorld();
  // Use hands back the plug-in that was active before; it is kept so the end of the benchmark can
  // put it back.
  const auto before = engine::PluginBridge::Use(std::make_shared<Echo>());
  int received = 0;
  const std::string command = R"({"cmd":"xiaomi_pay","cpOrderid":1001,"cpUserInfo":"IP01","amount":6})";
  for (auto _ : state) {
    EU_Bridge::SendAndCall(command, [&received](const std::string&) { ++received; }, "Listener");
    // Each pass pumps the bridge once after sending, so replies are handled inside the timed loop
    // and do not pile up.
    EUP_JavaBridge::instance()->Update();
  }
  benchmark::DoNotOptimize(received);
  engine::PluginBridge::Use(before);
}
BENCHMARK(ReplyRouted)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
