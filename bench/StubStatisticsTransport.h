// StubStatisticsTransport: the analytics neighbours with a statistics address and a transport that
// answers every post at once, so a benchmark measures building and handing over, not the network.
//
// Example:
//   auto before = AnalyticsNeighbours::Use(std::make_unique<bench::StubStatisticsTransport>());
//   ... FlurryStatisticsGame::LogEvent(...) ...
//   AnalyticsNeighbours::Use(std::move(before));
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "analytics/AnalyticsNeighbours.h"

namespace bench {

struct StubStatisticsTransport : AnalyticsNeighbours {
  std::string StatisticsAddress() override { return "http://127.0.0.1:9/statistics"; }
  std::function<bool()> Post(const std::string&, engine::WebForm form, std::function<void(bool)> done) override {
    benchmark::DoNotOptimize(form.fields().size());
    done(true);
    return {};
  }
};

}  // namespace bench
