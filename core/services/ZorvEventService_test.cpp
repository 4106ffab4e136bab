/*
 * Pins two things callers of the event records rely on: how claimed milestones are packed into one
 * int, and how the two comparers order events. The records are built by hand, so no service is
 * involved.
 */
#include "core/services/ZorvEventService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(EventRecordsTest, ClaimedStepsAreBitsOneToThirtyOfTheRewardedProgress) {
  EventResult result;
  EXPECT_FALSE(result.IsRwdedProgress(1));
  EXPECT_TRUE(result.IsCompleted(0)) << "a fresh result has reached a mark of 0";
  result.SaveRwdedProgress(1);
  EXPECT_EQ(result.progress_rwded, 2);
  result.SaveRwdedProgress(3);
  // Step 1 gave 2 (bit 1) and step 3 adds 8 (bit 3), so earlier claims must survive a save.
  EXPECT_EQ(result.progress_rwded, 10);
  EXPECT_TRUE(result.IsRwdedProgress(1));
  EXPECT_FALSE(result.IsRwdedProgress(2));
  EXPECT_TRUE(result.IsRwdedProgress(3));
  for (const int step : {0, -2, 31, 35}) {
    result.SaveRwdedProgress(step);
    EXPECT_EQ(result.progress_rwded, 10) << "step " << step << " is never set";
  }
  // 35 is 32 + 3, so a shift count that wrapped would read bit 3, which is set here to expose it.
  result.progress_rwded = 1 | (1 << 3);
  EXPECT_FALSE(result.IsRwdedProgress(0)) << "bit 0 is never read";
  EXPECT_FALSE(result.IsRwdedProgress(35)) << "no step folds onto a lower bit";
  result.SaveRwdedProgress(30);
  EXPECT_GT(result.progress_rwded, 0) << "step 30 keeps the set positive";
  EXPECT_TRUE(result.IsRwdedProgress(30));

  // A value that is not positive counts as no step claimed.
  result.progress_rwded = -5;
  EXPECT_FALSE(result.IsRwdedProgress(2));
  // -5 has every bit set except bit 2, so merely adding that bit would give -1; a result of 4
  // requires dropping the negative value first.
  result.SaveRwdedProgress(2);
  EXPECT_EQ(result.progress_rwded, 0b100);

  result.progress = 30;
  EXPECT_TRUE(result.IsCompleted(30));
  EXPECT_FALSE(result.IsCompleted(31));
}

TEST(EventRecordsTest, TheTimeOrderPutsTheLaterEndFirstThenTheEarlierStartShowAndTheLaterDelete) {
  auto event = [](int id, const char* end, const char* start, const char* show, const char* del) {
    ZorvEventInfo info;
    info.id = id;
    info.end_time = end;
    info.start_time = start;
    info.show_time = show;
    info.delet_time = del;
    return info;
  };
  // Event 1 is the baseline; events 2 to 5 each change one time, so each comparison key decides a
  // place by itself.
  std::vector<ZorvEventInfo> list = {
      event(1, "3/2/2024", "3/1/2024", "2/1/2024", "4/1/2024"),
      event(2, "3/9/2024", "3/1/2024", "2/1/2024", "4/1/2024"),
      event(3, "3/2/2024", "2/20/2024", "2/1/2024", "4/1/2024"),
      event(4, "3/2/2024", "3/1/2024", "1/1/2024", "4/1/2024"),
      event(5, "3/2/2024", "3/1/2024", "2/1/2024", "5/1/2024"),
      event(6, "not a date", "3/1/2024", "2/1/2024", "4/1/2024"),
  };
  std::stable_sort(list.begin(), list.end(), ZorvEventInfoTimeComparer{});
  std::vector<int> ids;
  for (const ZorvEventInfo& info : list) ids.push_back(info.id);
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5, 1, 6})) << "an undated event sorts last";
  EXPECT_GT(ZorvEventInfoTimeComparer{}.Compare(list[5], list[0]), 0);
  EXPECT_EQ(ZorvEventInfoTimeComparer{}.Compare(list[0], list[0]), 0);

  std::vector<ZorvEventInfo> byType = {list[0], list[1], list[2]};
  // The pairs of type and count become (2, 0), (1, 9) and (1, 3); the lowest count has the highest
  // type, so sorting by count first would fail.
  byType[0].event_type = 2;
  byType[1].event_type = 1;
  byType[1].event_type_count = 9;
  byType[2].event_type = 1;
  byType[2].event_type_count = 3;
  std::stable_sort(byType.begin(), byType.end(), ZorvEventInfoEventTypeAndEventTypeCountComparer{});
  EXPECT_EQ(byType[0].event_type_count, 3);
  EXPECT_EQ(byType[2].event_type, 2);
}

}  // namespace
