/*
 * Checks a handful of analytics sinks through the journal they write to: parameter tables, joined
 * event values, user id checks, ad network codes and the journal's own bookkeeping. A typical test
 * calls a sink's shared instance and then reads back the last call, the count or the kept calls,
 * looked up by the sink's class name. Both the instances and the journal outlive a single test,
 * which is why the fixture empties the journal around each one.
 */
#include "analytics/SecondarySinks.h"

#include <gtest/gtest.h>

#include "analytics/AnalyticsSink.h"
#include "analytics/SDKFlurryAnalytics.h"
#include "testing/EngineTest.h"

namespace {

class SecondarySinksTest : public engine::EngineTest {
 protected:
  // Clearing on both sides keeps counts such as the 0u below independent of earlier tests in the
  // same process, and leaves no calls behind for later ones.
  SecondarySinksTest() { AnalyticsSink::Clear(); }
  ~SecondarySinksTest() override { AnalyticsSink::Clear(); }
};

TEST_F(SecondarySinksTest, ParameterTablesTakePairsAndStartOverEachTime) {
  SDKFlurryAnalytics* flurry = SDKFlurryAnalytics::SharedInstance();
  const StatisticsTable& first = flurry->ToDicParms({"a", "1", "b", "2", "odd"});
  EXPECT_EQ(first, (StatisticsTable{{"a", "1"}, {"b", "2"}})) << "the odd fifth is ignored";
  const StatisticsTable& second = flurry->ToDicParms({"c", "3"});
  // `first` is a reference to the sink's own table, so by now it too reads {c: 3}; a caller that
  // needs the old pairs has to copy them before the next call.
  EXPECT_EQ(&first, &second) << "the same table";
  EXPECT_EQ(second, (StatisticsTable{{"c", "3"}}));
  EXPECT_EQ(SDKADJust::SharedInstance()->ToDicParms({"k", "v", "x"}), (StatisticsTable{{"k", "v"}}));
}

TEST_F(SecondarySinksTest, RecordLogEventBuildsTheValsTableOnlyWithSomethingInIt) {
  SDKFlurryAnalytics* flurry = SDKFlurryAnalytics::SharedInstance();
  flurry->RecordLogEvent("Empty", {});
  flurry->RecordLogEvent("OneEmpty", {""});
  // A list holding one empty string counts as nothing to log, just like an empty list: not even
  // the event name is recorded.
  EXPECT_EQ(AnalyticsSink::Count("SDKFlurryAnalytics"), 0u);
  flurry->RecordLogEvent("Two", {"3", "7"});
  ASSERT_NE(AnalyticsSink::Last("SDKFlurryAnalytics"), nullptr);
  // The values arrive as one comma-joined argument after the name, not as one argument each.
  EXPECT_EQ(AnalyticsSink::Last("SDKFlurryAnalytics")->args, (std::vector<std::string>{"Two", "3,7"}));
  // TalkingData logs the bare name when there is nothing to join.
  SDKTalkingData::SharedInstance()->RecordLogEvent("Bare", {});
  EXPECT_EQ(*AnalyticsSink::Last("SDKTalkingData"), (AnalyticsCall{"SDKTalkingData", "LogEvent", {"Bare"}}));
}

TEST_F(SecondarySinksTest, FlurrysCheckLogStaysFalseWhileTheSinkIsNeverInitialised) {
  SDKFlurryAnalytics* flurry = SDKFlurryAnalytics::SharedInstance();
  EXPECT_EQ(BaseStatisticsUploadService::userServiceID(), "-1") << "no account";
  EXPECT_FALSE(flurry->checkLog());
  EXPECT_TRUE(flurry->logUserId.empty());
  // Both ends of the non-negative int range pass, while -1, the number in the no-account id, is
  // refused.
  EXPECT_TRUE(flurry->CheckLimitUserId(0));
  EXPECT_TRUE(flurry->CheckLimitUserId(2147483647));
  EXPECT_FALSE(flurry->CheckLimitUserId(-1));
  EXPECT_FALSE(SDKTalkingData::SharedInstance()->checkLog());
}

TEST_F(SecondarySinksTest, AdNetworksMapToTheGatewaysAdTypes) {
  // The lookup is case-sensitive: "admob" gives 2 but "AdMob" gives no type. Two spellings,
  // "ironsrc" and "ironsource", share type 4.
  const std::pair<std::string_view, std::optional<int>> table[] = {
      {"toutiao", 1},   {"admob", 2},      {"ironsrc", 4},     {"ironsource", 4}, {"facebook", 5},
      {"appnext", 6},   {"vungle", 7},     {"adcolony", 8},    {"mobvista", 10},  {"tapjoy", 11},
      {"applovin", 12}, {"chartboost", 13}, {"inmobi", 14},    {"AdMob", std::nullopt}, {"", std::nullopt}};
  for (const auto& [name, type] : table) EXPECT_EQ(SDKADJust::AdsTypeOf(name), type) << name;
}

TEST_F(SecondarySinksTest, TheJournalKeepsTheNewestCallsAndCountsThemAll) {
  // Calls are numbered from 0 and five more are made than fit, so 0 to 4 drop out and the oldest
  // one kept is "5". The count still includes the dropped ones.
  for (std::size_t i = 0; i < AnalyticsSink::kCapacity + 5; ++i) SDKByteTongJi::TouTiaoTongJiUploadLV(static_cast<int>(i));
  EXPECT_EQ(AnalyticsSink::Calls().size(), AnalyticsSink::kCapacity);
  EXPECT_EQ(AnalyticsSink::Calls().front().args, std::vector<std::string>{"5"});
  EXPECT_EQ(AnalyticsSink::Count("SDKByteTongJi"), AnalyticsSink::kCapacity + 5);
}

// Room made ahead of a run goes to the places still to come: the calls already kept keep all
// their arguments, and those recorded after it read back whole.
TEST_F(SecondarySinksTest, RoomMadeAheadLeavesTheKeptCallsWhole) {
  AnalyticsSink::Record("test", "three", {"a", "b", "c"});
  AnalyticsSink::MakeRoom(AnalyticsSink::kCapacity);
  AnalyticsSink::Record("test", "one", {std::string(300, 'd')});
  AnalyticsSink::MakeRoom(8);
  ASSERT_EQ(AnalyticsSink::Calls().size(), 2u);
  EXPECT_EQ(AnalyticsSink::Calls().front().args, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(AnalyticsSink::Calls().back().args, std::vector<std::string>{std::string(300, 'd')});
}

}  // namespace
