// StubStatisticsTransport: the analytics neighbours with a statistics address and a transport that
// answers every post at once, so a benchmark measures building and handing over, not the network.
//
// Example:
//   auto before = AnalyticsNeighbours::Use(std::make_unique<bench::StubStatisticsTransport>());
//   ... FlurryStatisticsGame::LogEvent(...) ...
//   AnalyticsNeighbours::Use(std::move(before));
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "analytics/AnalyticsNeighbours.h"

namespace bench {

struct StubStatisticsTransport : AnalyticsNeighbours {
  std::string StatisticsAddress() override { return "http://127.0.0.1:9/statistics"; }
  std::shared_ptr<engine::WebRequest> Post(const std::string&, engine::WebForm& form, std::string_view, Answer answer,
                                           std::uint64_t tag) override {
    benchmark::DoNotOptimize(form.fields().size());
    answer(tag, Reply::Taken);
    return nullptr;
  }
};

}  // namespace bench
