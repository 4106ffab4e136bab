#include "services/rewards/RewardNeighbours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

using Args = std::vector<std::string>;

class RecordingSinkTest : public testing::Test {
 protected:
  RecordingSinkTest() { RewardNeighbours::Recorded().clear(); }
  ~RecordingSinkTest() override { RewardNeighbours::Recorded().clear(); }
  // The names below are no catalogue events: their one warning stays off the output.
  engine::LogCapture quiet{true};
};

// One kept list serves every report, so each case also shows that nothing of the one before
// (longer, shorter, a long text) is left in the next.
TEST_F(RecordingSinkTest, ADetailSplitsAtEachCommaAndANumberIsOneTextAsTheSinkRecordsThem) {
  struct Case {
    std::string_view detail;
    Args args;
  };
  const Case cases[] = {
      {"1,rmb", {"1", "rmb"}},
      {"", {}},
      {"an argument longer than fifteen,x,y", {"an argument longer than fifteen", "x", "y"}},
      {"a,", {"a", ""}},
      {",,", {"", "", ""}},
      {"one", {"one"}},
  };
  RewardNeighbours& neighbours = RewardNeighbours::Shared();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    neighbours.LogDetail("Sink_Detail", c.detail);
    ASSERT_FALSE(RewardNeighbours::Recorded().empty());
    EXPECT_EQ(RewardNeighbours::Recorded().back().name, "Sink_Detail");
    EXPECT_EQ(RewardNeighbours::Recorded().back().args, c.args);
  }
  neighbours.LogValue("Sink_Value", -12);
  EXPECT_EQ(RewardNeighbours::Recorded().back().args, Args{"-12"});
  ASSERT_EQ(RewardNeighbours::Recorded().size(), std::size(cases) + 1);
  EXPECT_EQ(RewardNeighbours::Recorded()[2].args, cases[2].args) << "an older record keeps its own texts";
}

// A report made while another is being delivered (a fake that reports again from inside) gets a
// list of its own: the outer event's arguments arrive whole.
TEST_F(RecordingSinkTest, AReportInsideAReportLeavesTheOuterArgumentsWhole) {
  struct Nested : RewardNeighbours {
    void LogEvent(std::string_view name, const std::vector<std::string>& args) override {
      if (name == "Sink_Outer") LogDetail("Sink_Inner", "x,y,z");
      RewardNeighbours::LogEvent(name, args);
    }
  };
  RewardNeighbours::Use(std::make_unique<Nested>());
  RewardNeighbours::Shared().LogDetail("Sink_Outer", "a,b");
  RewardNeighbours::Use(nullptr);
  const AnalyticsRecords& sent = RewardNeighbours::Recorded();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "Sink_Inner");
  EXPECT_EQ(sent[0].args, (Args{"x", "y", "z"}));
  EXPECT_EQ(sent[1].name, "Sink_Outer");
  EXPECT_EQ(sent[1].args, (Args{"a", "b"}));
}

TEST_F(RecordingSinkTest, TheSinkKeepsTheLatestEventsOldestFirst) {
  AnalyticsRecords& sink = RewardNeighbours::Recorded();
  const std::size_t total = AnalyticsRecords::kKept + 3;
  const auto argsOf = [](std::size_t i) { return Args(i % 3, "argument number " + std::to_string(i)); };
  for (std::size_t i = 0; i < total; ++i) sink.Add("E" + std::to_string(i), argsOf(i));
  ASSERT_EQ(sink.size(), AnalyticsRecords::kKept);
  std::size_t expected = 3;
  for (const AnalyticsRecord& record : sink) {
    ASSERT_EQ(record.name, "E" + std::to_string(expected));
    ASSERT_EQ(record.args, argsOf(expected));
    ++expected;
  }
  EXPECT_EQ(sink.rbegin()->name, "E" + std::to_string(total - 1));
  sink.clear();
  EXPECT_TRUE(sink.empty());
  sink.Add("After", {"1"});
  ASSERT_EQ(sink.size(), 1u);
  EXPECT_EQ(sink.back().args, Args{"1"}) << "a cleared sink starts again with the record's storage";
}

}  // namespace
