// The reminder service as the game composes it, on the real save store, the settings store and a
// hand-set clock; what it prepares is read back from the simulated device.
#include "tasks/reminders/ZorvPushNotificationService.h"

#include <gtest/gtest.h>

#include <set>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/IZorvUserService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/Prefs.h"
#include "testing/ServerClientFixture.h"

using Quillon::PlayerPrefs;

namespace {

// Settings and pending notifications are reached through static calls and so outlive a test; they
// are cleared both before and after each one, so that no test starts with another's opt-out or
// reminders.
class PushNotificationTest : public ServerClientFixture {
 protected:
  PushNotificationTest() {
    ZorvServiceFactory::DestoryServiceFactory();
    engine::Prefs::Shared().DeleteKey("NOTI_KEY");
    engine::Prefs::Shared().DeleteKey("GRADE_IS_KEY");
    engine::LocalNotifications::CancelAll();
    object = engine::GameObject::Create("reminders");
    push = object->AddComponent<ZorvPushNotificationService>();
    push->OnCreated();
  }
  ~PushNotificationTest() override {
    engine::LocalNotifications::CancelAll();
    engine::Prefs::Shared().DeleteKey("NOTI_KEY");
    engine::Prefs::Shared().DeleteKey("GRADE_IS_KEY");
  }
  // At(y, m, d, hour): the device clock at that local time (the zone is UTC).
  void At(int year, int month, int day, int hour) { now = engine::DateTime(year, month, day, hour); }
  // Returns nullptr for an id that is not pending, which lets a test tell a withheld reminder from
  // one that is due at once with a delay of 0.
  static const engine::LocalNotification* Find(int id) {
    for (const auto& n : engine::LocalNotifications::Pending()) {
      if (n.id == id) return &n;
    }
    return nullptr;
  }
  engine::GameObject* object = nullptr;
  ZorvPushNotificationService* push = nullptr;
};

TEST_F(PushNotificationTest, WeekdayRemindersLieOneToThirteenDaysAhead) {
  // The event reminders are held back while this guide is active, as
  // EventRemindersWaitForTheirGuide checks, so it is banned before anything is prepared.
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(ZorvPushNotificationService::kEventGuide);
  struct Case {
    int day;  // of January 2027
    const char* weekday;
    int daysAhead;
  };
  // 2027-01-07 is a Thursday. The girl event starts on Thursdays at 8 PM.
  for (const Case& c : {Case{7, "Thursday", 7}, Case{6, "Wednesday", 8}, Case{8, "Friday", 6}}) {
    At(2027, 1, c.day, 10);
    push->CheckGirlEventStartPush();
    const auto* n = Find(ZorvPushNotificationService::GIRL_EVENT_START_PUSH);
    ASSERT_NE(n, nullptr) << c.weekday;
    // All three cases land on Thursday 14 January at 8 PM: 7 + 7, 6 + 8 and 8 + 6. The reminder
    // goes to the following week's start, so on Wednesday the 6th the start one day later is
    // passed over. The remaining 10 hours run from 10 AM to 8 PM.
    EXPECT_EQ(n->delaySeconds, c.daysAhead * 86400LL + 10 * 3600) << c.weekday;
  }
  // The Saturday start at 2 PM, prepared on a Sunday.
  At(2027, 1, 10, 10);
  push->CheckJokerEventStartPush();
  const auto* saturday = Find(ZorvPushNotificationService::JORKER_EVENT_START_PUSH);
  ASSERT_NE(saturday, nullptr);
  // From Sunday the 10th, 13 days lead to Saturday the 23rd and not to the 16th, because the week
  // is counted from Sunday. This is the longest distance; the last 4 hours run from 10 AM to 2 PM.
  EXPECT_EQ(saturday->delaySeconds, 13 * 86400LL + 4 * 3600);
  // Midnight and half past noon tomorrow.
  push->CheckRefreshEventPush();
  push->CheckEverydayMiddlePush();
  // The clock still stands at 10 AM, so midnight is 14 hours away and 12:30 tomorrow is 24 + 2.5
  // hours away.
  EXPECT_EQ(Find(ZorvPushNotificationService::EVENT_REFRESH_PUSH)->delaySeconds, 14 * 3600LL);
  EXPECT_EQ(Find(ZorvPushNotificationService::Everyday_MIDDAY_Tishi_PUSH)->delaySeconds, 24 * 3600LL + 2 * 3600 + 1800);
}

TEST_F(PushNotificationTest, EventRemindersWaitForTheirGuide) {
  Factory()->GetNewbieGuideService()->activateGuideOccurrence(ZorvPushNotificationService::kEventGuide);
  push->CheckSpeceilEventOpenPush();
  push->CheckJokerEventEndPush();
  // Both the opening and the end reminder wait for the same guide, so nothing at all may be
  // pending.
  EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
}

TEST_F(PushNotificationTest, TheFirstWeekSeriesIsPreparedOncePerInstallation) {
  // The number in the key runs from 1 to 7 and starts over: 7 gives 7, 8 gives 1 and 35 gives 7
  // again, so the 35 daily reminders share seven keys.
  EXPECT_EQ(ZorvPushNotificationService::Cont_NERITH_LOVE_PUSH_Key(7), "PushNotification_Every_Day_Push_INFO_7");
  EXPECT_EQ(ZorvPushNotificationService::Cont_NERITH_LOVE_PUSH_Key(8), "PushNotification_Every_Day_Push_INFO_1");
  EXPECT_EQ(ZorvPushNotificationService::Cont_NERITH_LOVE_PUSH_Key(35), "PushNotification_Every_Day_Push_INFO_7");

  At(2027, 1, 7, 10);
  push->CheckOneTimePush();
  std::set<int> ids;
  for (const auto& n : engine::LocalNotifications::Pending()) ids.insert(n.id);
  // Comparing whole sets catches an unexpected id as well as a missing one: 8 single reminders
  // plus 701 to 735 make 43 ids.
  std::set<int> expected{113, 202, 203, 204, 205, 206, 207, 208};
  for (int i = 1; i <= 35; ++i) expected.insert(700 + i);
  EXPECT_EQ(ids, expected);
  // The day of preparation counts as the first day, so the seventh is 6 days ahead. The last id of
  // the 700 series instead lies a full 35 days ahead, on 11 February at 9 PM.
  EXPECT_EQ(Find(113)->delaySeconds, 6 * 86400LL + 10 * 3600) << "the seventh day at 8 PM";
  EXPECT_EQ(Find(204)->delaySeconds, 3 * 86400LL + 9 * 3600) << "the fourth day at 7 PM";
  EXPECT_EQ(Find(735)->delaySeconds, 35 * 86400LL + 11 * 3600);
  EXPECT_TRUE(PlayerPrefs::GetBool(GMKeys::K_P_DL, false));

  // The list is emptied first, so that anything found afterwards could only come from the second
  // call.
  engine::LocalNotifications::CancelAll();
  push->CheckOneTimePush();
  EXPECT_TRUE(engine::LocalNotifications::Pending().empty()) << "prepared once";
}

TEST_F(PushNotificationTest, AnOptOutSurvivesTheNextStartAndSilencesEveryReminder) {
  EXPECT_TRUE(push->GetCanSendPushRequist()) << "never chosen: allowed";
  engine::Prefs::Shared().DeleteKey("NOTI_KEY");  // another settings store, with no choice in it
  EXPECT_TRUE(push->GetCanSendPushRequist());
  push->SetCanSendPushRequist(false);
  // Creation must not write the default "allowed" over a stored refusal.
  push->OnCreated();  // the next start's creation step
  EXPECT_FALSE(push->GetCanSendPushRequist());
  // With the guide out of the way, only the opt-out can keep the free coin reminder back.
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(ZorvPushNotificationService::kFreeCoinGuide);
  push->CheckOneTimePush();
  push->CheckEverydayMiddlePush();
  push->notifyFreeMarketBox(true, 6);
  EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
  EXPECT_FALSE(PlayerPrefs::GetBool(GMKeys::K_P_DL, false)) << "the series waits for push to be allowed";
}

TEST_F(PushNotificationTest, TheFreeCoinReminderIsDueNowOrWhenTheNextClaimOpens) {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  guides->activateGuideOccurrence(ZorvPushNotificationService::kFreeCoinGuide);
  push->notifyFreeMarketBox(true, 6);
  EXPECT_EQ(Find(ZorvPushNotificationService::FREE_COIN_PUSH), nullptr) << "before its guide";

  guides->BanGuideOccurrence(ZorvPushNotificationService::kFreeCoinGuide);
  // The same call as above now succeeds, so the guide alone had held it back. A claim that is open
  // already gives a delay of 0.
  push->notifyFreeMarketBox(true, 6);
  ASSERT_NE(Find(ZorvPushNotificationService::FREE_COIN_PUSH), nullptr);
  EXPECT_EQ(Find(ZorvPushNotificationService::FREE_COIN_PUSH)->delaySeconds, 0);

  engine::LocalNotifications::CancelAll();
  push->notifyFreeMarketBox(false, 6);
  EXPECT_TRUE(engine::LocalNotifications::Pending().empty()) << "no next claim stored";
  // The next claim time is stored in ticks of the server clock, so the 300 seconds are converted
  // and added to server time, not to the device clock set by At.
  const std::int64_t serverNow = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
  PlayerPrefs::SetLong(GMKeys::K_TADS(), serverNow + 300 * engine::TimeSpan::kTicksPerSecond, false);
  PlayerPrefs::SetInt(GMKeys::K_NADS(), 2, false);
  push->notifyFreeMarketBox(false, 6);
  ASSERT_NE(Find(ZorvPushNotificationService::FREE_COIN_PUSH), nullptr);
  EXPECT_EQ(Find(ZorvPushNotificationService::FREE_COIN_PUSH)->delaySeconds, 300);

  engine::LocalNotifications::CancelAll();
  // The claim time stored above is kept and only the count changes: 2 of 6 claims left room for a
  // reminder, 6 of 6 do not.
  PlayerPrefs::SetInt(GMKeys::K_NADS(), 6, false);
  push->notifyFreeMarketBox(false, 6);
  EXPECT_TRUE(engine::LocalNotifications::Pending().empty()) << "the day's claims are used up";
}

TEST_F(PushNotificationTest, ThePlayCountWindowMovesByDayOfMonth) {
  At(2027, 1, 10, 9);
  push->IniteEnterGameCount();
  // The list holds the day of the month for the day before yesterday, yesterday and today, in that
  // order.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_DATE(), ""), "8,9,10");
  for (int i = 0; i < 3; ++i) push->AddTodayPlayCount();

  // The next day: today's runs become yesterday's.
  At(2027, 1, 11, 9);
  push->IniteEnterGameCount();
  // The window moved by one day, so the 3 runs pass from today's count to yesterday's and today
  // starts at 0.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_DATE(), ""), "9,10,11");
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_D_Y(), -1), 3);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_D_T(), -1), 0);
  push->AddTodayPlayCount();

  // A month later on the same day number nothing moves: the window counts into the old today.
  At(2027, 2, 11, 9);
  // Only day numbers are stored, so 11 February cannot be told from 11 January and the counts 3
  // and 1 stay.
  push->IniteEnterGameCount();
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_D_Y(), -1), 3);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_D_T(), -1), 1);

  // A gap of two days clears all three counts.
  At(2027, 2, 13, 9);
  push->IniteEnterGameCount();
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_D_BY(), -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_D_Y(), -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_D_T(), -1), 0);

  // A damaged day list starts counting again.
  PlayerPrefs::SetString(GMKeys::K_DATE(), "garbage", false);
  // The count is 0 after the gap above, so it is set to 5 first; otherwise the final 0 would not
  // prove a reset.
  PlayerPrefs::SetInt(GMKeys::K_D_T(), 5, false);
  push->IniteEnterGameCount();
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_DATE(), ""), "11,12,13");
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_D_T(), -1), 0);
}

TEST_F(PushNotificationTest, BusyDaysSetTheRatingTriggersUntilTheRatingIsOffered) {
  At(2027, 1, 10, 9);
  push->IniteEnterGameCount();
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  stats->SetStartGameWay(0);
  // Runs count towards the ordinary total from the fourth of the day on: runs 4 and 5 bring it to
  // 2, and run 6 reaches the 3 that sets trigger 1.
  for (int i = 0; i < 3; ++i) push->AddTodayPlayCount();
  EXPECT_EQ(push->normalGameCount, 0) << "three runs are not a busy day yet";
  push->AddTodayPlayCount();
  push->AddTodayPlayCount();
  EXPECT_EQ(push->GetCanGrade(1), "0");
  push->AddTodayPlayCount();
  EXPECT_EQ(push->GetCanGrade(1), "1") << "the third ordinary run of a busy day";
  stats->SetStartGameWay(1);
  push->AddTodayPlayCount();
  EXPECT_EQ(push->GetCanGrade(2), "1");
  EXPECT_EQ(push->normalGameCount, 0) << "a gold-city run restarts the ordinary count";

  push->SetGradeIsPushed(true);
  // Once the rating was offered, a new trigger is not recorded, and each of the four indexes reads
  // "-1" instead of "0" or "1".
  push->SetCanGrade(3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(push->GetCanGrade(i), "-1");
  EXPECT_FALSE(push->canGrade[3]);
}

}  // namespace
