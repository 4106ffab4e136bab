// The statistics transport of tests that play the composed game: the game's own analytics
// neighbours stay behind it and answer every question (clock, ids, country, secrets, the run's
// loot, the nurse pills), while the posts to the statistics endpoint are kept instead of sent.
//
// ForwardingAnalyticsNeighbours: every question forwarded to the neighbours it stands in front
// of; a test overrides only what it replaces. StatisticsTransport: one of them with an address
// whose posts are recorded (the event's name and its values after the eight-value header) and
// answered taken. InstalledStatisticsTransport: puts a StatisticsTransport in front of the
// installed neighbours for its lifetime (the sender starting over) and puts them back afterwards.
//
// Example:
//   class PageTest : public engine::EngineTest {
//    protected:
//     InstalledStatisticsTransport transport;
//   };
//   TEST_F(PageTest, ...) {
//     page->Buy();
//     EXPECT_EQ(transport->Take(), (std::vector<StatisticsTransport::Sent>{{"Sale_Buy_Local", {"sale07", "1"}}}));
//   }
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/FlurryStatisticsGame.h"

class ForwardingAnalyticsNeighbours : public AnalyticsNeighbours {
 public:
  explicit ForwardingAnalyticsNeighbours(std::unique_ptr<AnalyticsNeighbours> behind) : game(std::move(behind)) {}

  std::string StatisticsAddress() override { return game->StatisticsAddress(); }
  std::shared_ptr<engine::WebRequest> Post(const std::string& url, engine::WebForm& form, std::string_view requestId,
                                           Answer answer, std::uint64_t tag) override {
    return game->Post(url, form, requestId, answer, tag);
  }
  void DeliverAnswers() override { game->DeliverAnswers(); }
  engine::DateTime LocalNow() override { return game->LocalNow(); }
  std::string ChannelId() override { return game->ChannelId(); }
  std::string DeviceId() override { return game->DeviceId(); }
  std::string Country() override { return game->Country(); }
  void AssignChannelId(std::string& out) override { game->AssignChannelId(out); }
  void AssignDeviceId(std::string& out) override { game->AssignDeviceId(out); }
  std::string SystemLanguage() override { return game->SystemLanguage(); }
  void LogAds(int adsType) override { game->LogAds(adsType); }
  std::vector<std::string> Secrets() override { return game->Secrets(); }
  Loot RunLoot() override { return game->RunLoot(); }
  int CompletedDailyMissions() override { return game->CompletedDailyMissions(); }
  int NursePills(std::string_view pillId) override { return game->NursePills(pillId); }

  std::unique_ptr<AnalyticsNeighbours> game;
};

class StatisticsTransport : public ForwardingAnalyticsNeighbours {
 public:
  using Texts = std::vector<std::string>;
  struct Sent {
    std::string name;
    Texts values;  // after the header
    bool operator==(const Sent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Sent& sent) {
      out << sent.name << " [";
      for (const std::string& value : sent.values) out << value << ";";
      return out << "]";
    }
  };
  static constexpr std::size_t kHeaderValues = 8;

  using ForwardingAnalyticsNeighbours::ForwardingAnalyticsNeighbours;

  std::string StatisticsAddress() override { return "http://127.0.0.1:9/statistics"; }
  std::shared_ptr<engine::WebRequest> Post(const std::string& /*url*/, engine::WebForm& form,
                                           std::string_view /*requestId*/, Answer answer, std::uint64_t tag) override {
    const auto& fields = form.fields();
    EXPECT_EQ(fields.at(0), (std::pair<std::string, std::string>{"cmd", "log"}));
    const Texts values = Split(fields.at(2).second);
    EXPECT_GE(values.size(), kHeaderValues) << fields.at(1).second;
    posts.push_back({fields.at(1).second, Texts(values.begin() + std::min(kHeaderValues, values.size()), values.end())});
    answer(tag, Reply::Taken);
    return nullptr;
  }

  // Take: the posts since the last Take, in order. Names: the names of the posts kept.
  std::vector<Sent> Take() { return std::exchange(posts, {}); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Sent& sent : posts) names.push_back(sent.name);
    return names;
  }

  // Split: a form's value list cut at its commas (an escaped comma is no cut).
  static Texts Split(const std::string& val) {
    Texts values;
    for (std::size_t start = 0; start <= val.size();) {
      const std::size_t comma = std::min(val.find(',', start), val.size());
      values.push_back(val.substr(start, comma - start));
      start = comma + 1;
    }
    return values;
  }

  std::vector<Sent> posts;
};

class InstalledStatisticsTransport {
 public:
  InstalledStatisticsTransport() {
    // Posts still out to the neighbours this stands in front of (an earlier test's, to an endpoint
    // slow to answer on a busy machine) would hold the sender's flights, and the posts this
    // transport is to see would wait behind them: the sender starts over.
    FlurryStatisticsGame::ResetForTesting();
    auto made = std::make_unique<StatisticsTransport>(AnalyticsNeighbours::Use(nullptr));
    transport_ = made.get();
    AnalyticsNeighbours::Use(std::move(made));
  }
  ~InstalledStatisticsTransport() {
    std::unique_ptr<AnalyticsNeighbours> mine = AnalyticsNeighbours::Use(nullptr);
    AnalyticsNeighbours::Use(std::move(static_cast<StatisticsTransport*>(mine.get())->game));
  }
  InstalledStatisticsTransport(const InstalledStatisticsTransport&) = delete;
  InstalledStatisticsTransport& operator=(const InstalledStatisticsTransport&) = delete;

  StatisticsTransport* operator->() const { return transport_; }
  StatisticsTransport& operator*() const { return *transport_; }

 private:
  StatisticsTransport* transport_ = nullptr;
};
