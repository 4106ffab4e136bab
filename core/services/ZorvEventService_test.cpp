#include "core/services/ZorvEventService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(EventRecordsTest, ClaimedStepsAreBitsOfTheRewardedProgress) {
  EventResult result;
  EXPECT_FALSE(result.IsRwdedProgress(1));
  result.SaveRwdedProgress(1);
  result.SaveRwdedProgress(3);
  EXPECT_EQ(result.progress_rwded, 0b1010);
  EXPECT_TRUE(result.IsRwdedProgress(1));
  EXPECT_FALSE(result.IsRwdedProgress(2));
  EXPECT_TRUE(result.IsRwdedProgress(33)) << "the step's bit is taken mod 32";
  result.SaveRwdedProgress(0);
  EXPECT_EQ(result.progress_rwded, 0b1010) << "no step 0";
  EXPECT_FALSE(result.IsRwdedProgress(0));

  // A value that is not positive starts over; the top bit makes it negative, so nothing reads
  // as claimed then.
  result.progress_rwded = -5;
  result.SaveRwdedProgress(2);
  EXPECT_EQ(result.progress_rwded, 0b100);
  result.SaveRwdedProgress(31);
  EXPECT_LT(result.progress_rwded, 0);
  EXPECT_FALSE(result.IsRwdedProgress(2));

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
  EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5, 1, 6})) << "an end that does not parse sorts as the earliest";

  std::vector<ZorvEventInfo> byType = {list[0], list[1], list[2]};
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
