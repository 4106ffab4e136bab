// The name lists hold each entry once: a reward code or an event name that is listed twice
// would make two constants of one text, and a report would be counted under either.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "core/AnalyticsEvent.h"
#include "core/RewardCode.h"

namespace {

template <class List>
void ExpectEachOnce(const List& list) {
  std::set<std::string_view> seen;
  for (std::string_view entry : list) {
    EXPECT_FALSE(entry.empty());
    EXPECT_TRUE(seen.insert(entry).second) << "listed twice: " << entry;
  }
}

TEST(NameListsTest, EveryRewardCodeAndEveryEventNameIsListedOnce) {
  ExpectEachOnce(RewardCode::All);
  ExpectEachOnce(AnalyticsEvent::All);
  EXPECT_FALSE(AnalyticsEvent::All.empty());
  EXPECT_EQ(RewardCode::COINS, std::string_view("q000"));
}

}  // namespace
