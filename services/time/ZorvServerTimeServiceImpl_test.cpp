/*
 * Runs the server clock against a scripted local server and checks what it reads after a login
 * time, a servlet reply, a failure or an abandoned request. Cases that go to the network first
 * point the game at the loopback server, script a reply, and then step frames until the callback
 * or the request shows up. Others set the clock directly and check the weekly rank date and the
 * conversion to device time. The last two cases test Tarnclock without the fixture and so put back
 * the global settings they change.
 */
#include "services/time/ZorvServerTimeServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/GameObject.h"
#include "services/net/ZorvHttpPost.h"
#include "testing/ServerClientFixture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Quillon::PlayerPrefs;

class ServerClockTest : public ServerClientFixture {
 protected:
  ZorvServerTimeServiceImpl* clock = ZorvServerTimeServiceImpl::SharedZorvServerTimeService();

  // Refresh: one servlet round trip with `reply`; the caller's answer.
  bool Refresh(const std::string& reply) {
    // The reply has to be scripted before the request goes out, and the game has to point at the
    // loopback server already. The callback writes to the local answer, so frames are stepped
    // until it has run; if it does not, the expectation fails and false is returned.
    server.Script(std::string(ZorvServerTimeServiceImpl::kNowTimeServlet), Reply::Text(reply));
    std::optional<bool> answer;
    clock->GetServerNowTime([&](bool ok) { answer = ok; });
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
  }
};

TEST_F(ServerClockTest, FollowsTheLoginTimeOnADeviceInAnotherZone) {
  // A zone different from the server's makes the two differences unlike: 7 h between the wall
  // clocks and 0 between the absolute times.
  engine::DateTime::SetLocalOffset(TimeSpan(1, 0, 0));  // UTC+1, local 13:00:00
  clock->SetSvTime("2024-03-01 20:00:00", 8);
  EXPECT_EQ(clock->GetCurSvDateTime().ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-01 20:00:00");
  // This is 2024-03-01 12:00:00 UTC, the login text less its 8 hours.
  EXPECT_EQ(clock->GetCurSvTimebyms(), 1709294400000);
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_T_SU(), ""), "2024-03-01 20:00:00") << "the sign-up time";

  Advance(90);
  clock->SetSvTime("2030-01-01 00:00:00", 0);
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_T_SU(), ""), "2024-03-01 20:00:00") << "written once";
  EXPECT_FLOAT_EQ(clock->time_curr_check, 300.0f);
}

TEST_F(ServerClockTest, AnUnreadableLoginTimeKeepsTheDifferenceAndStillSchedulesTheRefresh) {
  clock->SetSvTime("2024-03-01 20:00:00", 8);
  const std::int64_t before = clock->_diff_ms_tz;
  // Cleared by hand, so that the 300 s found below can come just from the second, unreadable
  // setting.
  clock->time_curr_check = -1.0f;
  clock->SetSvTime("not a date", 8);
  EXPECT_EQ(clock->_diff_ms_tz, before);
  EXPECT_FLOAT_EQ(clock->time_curr_check, 300.0f);
}

TEST_F(ServerClockTest, RefreshesFromMillisecondsAndFromADateTextOfUtcPlusEight) {
  PointGameServerAtLoopback();
  ASSERT_TRUE(Refresh("1709294405000"));
  EXPECT_EQ(clock->GetCurSvTimebyms(), 1709294405000) << "5 s ahead of the device";
  EXPECT_EQ(server.Requests().back().form.at(0), (std::pair<std::string, std::string>{"state", "4"}));

  // Both values come as strings here. 20:00:10 is taken as UTC+8, so the clock reads 12:00:10 UTC,
  // 10 s past the device.
  ASSERT_TRUE(Refresh(R"({"now":"2024-03-01 20:00:10","next_normal":"1710115200000"})"));
  EXPECT_EQ(clock->GetCurSvTimebyms(), 1709294410000);
  EXPECT_EQ(PlayerPrefs::GetLong(GMKeys::K_T_NRANK_R(), 0), 1710115200000);
  // Not compared with exactly 300, because frames stepped while waiting may already have counted
  // some of it down.
  EXPECT_GT(clock->time_curr_check, 299.0f) << "the next one in 300 s";
}

TEST_F(ServerClockTest, RefreshesEveryFiveMinutesAndAFailureTriesAgainFiveMinutesLater) {
  PointGameServerAtLoopback();
  server.Script(std::string(ZorvServerTimeServiceImpl::kNowTimeServlet), Reply::Text(R"({"code":"fails"})"));
  clock->SetSvTime("2024-03-01 20:00:00", 8);
  // Stops five frames short of 300 s at 60 frames a second, which leaves room for the rounding of
  // many small float steps.
  Step(60 * 300 - 5, 1.0f / 60.0f);
  EXPECT_TRUE(server.Requests().empty());
  ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
  // The countdown stands at -1 while the request runs, so a value above 299 shows that the failed
  // answer started it again.
  ASSERT_TRUE(StepUntil([&] { return clock->time_curr_check > 299.0f; }));
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "could not be refreshed"));
}

TEST_F(ServerClockTest, ARefreshOnItsWayIsNotStartedTwice) {
  PointGameServerAtLoopback();
  // The delay keeps the first request open while the second call is made.
  server.Script(std::string(ZorvServerTimeServiceImpl::kNowTimeServlet),
                Reply::Text("1709294405000").After(std::chrono::milliseconds(100)));
  int first = 0;
  int second = 0;
  clock->GetServerNowTime([&](bool) { ++first; });
  clock->GetServerNowTime([&](bool) { ++second; });
  ASSERT_TRUE(StepUntil([&] { return second > 0; }));
  // A few more frames give a stray second request or a late call to the first caller the chance to
  // show.
  Step(5);
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(first, 0) << "the newest caller hears the answer";
  EXPECT_EQ(second, 1);
}

TEST_F(ServerClockTest, ARefreshAbandonedWithEveryTransferDoesNotHoldTheNextCaller) {
  PointGameServerAtLoopback();
  server.Script(std::string(ZorvServerTimeServiceImpl::kNowTimeServlet),
                Reply::Text("1709294405000").After(std::chrono::milliseconds(100)));
  clock->GetServerNowTime(nullptr);
  // Waits until the request has reached the server, so that what is abandoned next is a transfer
  // truly under way.
  ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
  // A stage's end (or a world reset) abandons every transfer without calling back.
  engine::WebRequests::Shared().AbortAll();
  std::optional<bool> answer;
  // The old poster no longer counts as posting, so it is destroyed and a new request goes out;
  // otherwise this caller would wait for an answer that never comes.
  clock->GetServerNowTime([&](bool ok) { answer = ok; });
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
}

TEST_F(ServerClockTest, TheScheduledRefreshLeavesAWaitingCallerItsAnswer) {
  PointGameServerAtLoopback();
  server.Script(std::string(ZorvServerTimeServiceImpl::kNowTimeServlet),
                Reply::Text("1709294405000").After(std::chrono::milliseconds(100)));
  std::optional<bool> answer;
  // The real caller comes first: an empty callback takes the slot when nobody holds it, and here
  // it must leave it alone.
  clock->GetServerNowTime([&](bool ok) { answer = ok; });
  clock->GetServerNowTime(nullptr);  // what the five-minute timer sends
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(*answer);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ServerClockTest, TheWeeklyRankRefreshIsTheNextMondayUnlessTheServerNamedOne) {
  struct Case {
    DateTime day;
    const char* refresh;
  };
  // No server time is set, so the clock follows now. Saturday is day 6 and gets 8 - 6 = 2 days,
  // Sunday is day 0 and gets 8, and Monday is day 1 and gets 7, also at exactly midnight.
  const Case cases[] = {
      {DateTime(2024, 3, 2, 15, 0, 0, 0, engine::DateTimeKind::Utc), "2024-03-04 00:00"},  // Saturday
      {DateTime(2024, 3, 3, 15, 0, 0, 0, engine::DateTimeKind::Utc), "2024-03-11 00:00"},  // Sunday
      {DateTime(2024, 3, 4, 0, 0, 0, 0, engine::DateTimeKind::Utc), "2024-03-11 00:00"},   // Monday
  };
  for (const Case& c : cases) {
    now = c.day;
    EXPECT_EQ(clock->GetRefreshRankTime().ToString("yyyy-MM-dd HH:mm"), c.refresh) << c.day.ToString();
  }
  // A stored server time takes the place of the computed Monday.
  clock->SetRefreshRankTime(1710115200000, false);  // 2024-03-11 00:00 UTC
  EXPECT_EQ(clock->GetRefreshRankTime().ToString("yyyy-MM-dd HH:mm"), "2024-03-11 00:00");
  clock->SetRefreshRankTime(0, true);
  // The default of -1 shows that 0 was really written and the entry is not just missing.
  EXPECT_EQ(PlayerPrefs::GetLong(GMKeys::K_T_NRANK_R(), -1), 0);
}

TEST_F(ServerClockTest, WeekTextsUseTheWholeDeviceOffset) {
  engine::DateTime::SetLocalOffset(TimeSpan(5, 30, 0));  // UTC+5:30
  // Gives the server the wall time of UTC+8 for the present moment, so that Time2Local finds
  // exactly 8 server hours to take off.
  clock->SetSvTime(now.AddHours(8).ToString("yyyy-MM-dd HH:mm:ss"), 8);
  // 20:00 at UTC+8 is 12:00 UTC, 17:30 on this device.
  EXPECT_EQ(clock->Time2Local("2024-03-01 20:00:00").ToString("yyyy-MM-dd HH:mm"), "2024-03-01 17:30");
}

TEST_F(ServerClockTest, WeekTextsPutTheWeekdayFirstOnlyForTheLanguagesThatSayItSo) {
  // With both clocks on UTC the conversion shifts nothing, and 20:00 must come out unchanged.
  clock->SetSvTime("2024-03-01 12:00:00", 0);  // a Friday; the server keeps UTC like the device
  engine::Prefs::Shared().SetString("K_P_YY", "English");
  const std::string english = clock->GmtTime2LocalWeekTime("2024-03-01 20:00:00");
  // Just the place of the time is checked, since the weekday's wording comes from the game's
  // language table.
  EXPECT_TRUE(english.starts_with("20:00 ")) << english;
  engine::Prefs::Shared().SetString("K_P_YY", "Chinese");
  const std::string chinese = clock->GmtTime2LocalWeekTime("2024-03-01 20:00:00");
  EXPECT_TRUE(chinese.ends_with(" 20:00")) << chinese;
}

TEST(Tarnclock, ThePluginOffsetCorrectsTheDeviceClock) {
  struct Ahead : Tarnclock::DevicePlugin {
    void vtcOnSessionStart() override {}
    void vtcOnSessionEnd() override {}
    std::int64_t vtcTimestampOffset() override { return 3600; }
  };
  // Without an offset the local texts below can be read as UTC.
  engine::DateTime::SetLocalOffset(TimeSpan::zero());
  const DateTime device(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc);
  engine::DateTime::SetClock([&] { return device.ticks(); });
  Tarnclock::SetDevicePlugin(std::make_shared<Ahead>());
  engine::GameObject* object = engine::GameObject::Create("clock");
  Tarnclock* clock = object->AddComponent<Tarnclock>();
  // The plugin's offset is in seconds and is taken off the device's time: 12:00 less 3600 s is
  // 11:00.
  EXPECT_EQ(clock->Now().ToString("HH:mm:ss"), "11:00:00");
  EXPECT_EQ(Tarnclock::ToSvTime(0).ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:00:00");
  engine::Object::DestroyImmediate(object);
  // The plugin, clock and zone are global. The clock function also refers to the local device, so
  // it must not outlive this test.
  Tarnclock::SetDevicePlugin(nullptr);
  engine::DateTime::SetClock({});
  engine::DateTime::SetLocalOffset(std::nullopt);
}

TEST(Tarnclock, AnUnansweredTimeQueryGivesNoNetworkOffset) {
  // A missing answer has to be nullopt and not 0, which would read as a measured offset of
  // nothing. Names under .invalid are reserved and do not resolve, so the second case fails at the
  // lookup.
  EXPECT_EQ(Tarnclock::QueryNtpOffset("127.0.0.1", 9, 200), std::nullopt);
  EXPECT_EQ(Tarnclock::QueryNtpOffset("no-such-host.invalid", 123, 200), std::nullopt);
}

}  // namespace
