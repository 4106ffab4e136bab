#include "analytics/Analytics.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "analytics/ReusedTexts.h"
#include "engine/log/Log.h"

namespace {

// A name comes only from the list, checked as the code compiles: no text made at run time (a
// wrapper's parameter, a joined name) becomes an event name.
static_assert(!std::is_constructible_v<StatisticsEvent, std::string_view>);
static_assert(!std::is_constructible_v<StatisticsEvent, std::string>);
static_assert(StatisticsEvent(AnalyticsEvent::Sale_Buy_Local).name() == "Sale_Buy_Local");

using Args = std::vector<std::string>;

class RecordingSinkTest : public testing::Test {
 protected:
  RecordingSinkTest() { Analytics::Recorded().clear(); }
  ~RecordingSinkTest() override { Analytics::Recorded().clear(); }
  // The catalogue's own lines of the events below stay off the output.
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.detail);
    Analytics::LogDetail(AnalyticsEvent::Sale_Buy_Local, c.detail);
    ASSERT_FALSE(Analytics::Recorded().empty());
    EXPECT_EQ(Analytics::Recorded().back().name, AnalyticsEvent::Sale_Buy_Local);
    EXPECT_EQ(Analytics::Recorded().back().args, c.args);
  }
  Analytics::LogValue(AnalyticsEvent::Coin_Total_Get, -12);
  EXPECT_EQ(Analytics::Recorded().back().args, Args{"-12"});
  ASSERT_EQ(Analytics::Recorded().size(), std::size(cases) + 1);
  EXPECT_EQ(Analytics::Recorded()[2].args, cases[2].args) << "an older record keeps its own texts";
}

// A list asked for while another is being used (a report made from inside a report) is a list
// of its own: the outer arguments arrive whole.
TEST(ReusedArgsTest, AListInsideAListLeavesTheOuterArgumentsWhole) {
  ReusedArgs kept(8, 32);
  Args inner, outer;
  kept.Split("a,b", ',', [&](const Args& args) {
    kept.Split("x,y,z", ',', [&](const Args& nested) { inner = nested; });
    outer = args;
  });
  EXPECT_EQ(inner, (Args{"x", "y", "z"}));
  EXPECT_EQ(outer, (Args{"a", "b"}));
}

// A completed name is the listed prefix followed by its completion.
TEST_F(RecordingSinkTest, ACompletedNameIsThePrefixAndItsCompletion) {
  Analytics::LogCompleted(AnalyticsEvent::Coin_Get_Way_, "Freecoin", {"5"});
  ASSERT_EQ(Analytics::Recorded().size(), 1u);
  EXPECT_EQ(Analytics::Recorded().back().name, "Coin_Get_Way_Freecoin");
  EXPECT_EQ(Analytics::Recorded().back().args, Args{"5"});
}

TEST_F(RecordingSinkTest, TheSinkKeepsTheLatestEventsOldestFirst) {
  AnalyticsRecords& sink = Analytics::Recorded();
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
