/*
 * Checks the service's event windows, join conditions, marks and local records against a clock and
 * a save folder that the tests control. The fixture redirects the save, ties the clock to `now`
 * and then fetches the shared service; a test moves time by changing `now`, hands over events, and
 * reads back statuses, ids or raw preference keys. The events share one day's window unless a test
 * overrides a date, so their status follows from `now`. Because the service is shared, the
 * destructor drops it and resets clock, offset and preferences so that no test inherits another's
 * state.
 */
#include "events/ZorvEventServiceImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

namespace {

using engine::DateTime;
using Quillon::PlayerPrefs;

// An event open from 10:00 to 12:00 on 2024-03-10, shown from 09:00, deleted at 13:00.
ZorvEventInfo Event(int id, int type = 0, int count = 0) {
  ZorvEventInfo info;
  info.id = id;
  info.event_type = type;
  info.event_type_count = count;
  // The times are texts in month/day/year order on a 12-hour clock, so "12:00:00 PM" is noon and
  // "1:00:00 PM" is 13:00. With the fixture's zero local offset they match the UTC hours that At
  // sets.
  info.show_time = "3/10/2024 9:00:00 AM";
  info.start_time = "3/10/2024 10:00:00 AM";
  info.end_time = "3/10/2024 12:00:00 PM";
  info.delet_time = "3/10/2024 1:00:00 PM";
  return info;
}

EventResult Result(int eventId, const char* userId) {
  EventResult result;
  result.event_id = eventId;
  result.user_id = userId;
  return result;
}

class EventServiceTest : public engine::EngineTest {
 protected:
  // The save folder and the clock are in place before the service is fetched, so whatever it reads
  // while being made comes from the test's own state.
  EventServiceTest() {
    engine::testing::UseSaveIn(folder);
    DateTime::SetLocalOffset(engine::TimeSpan::zero());
    // The lambda reads `now` at each call, so assigning `now` moves the clock without setting it
    // again. It points into this fixture, which is why the destructor must take it out.
    DateTime::SetClock([this] { return now.ticks(); });
    events = ZorvEventServiceImpl::SharedZorvEventService();
  }
  ~EventServiceTest() override {
    ZorvEventServiceImpl::ClearsharedInstance();
    DateTime::SetClock({});
    DateTime::SetLocalOffset(std::nullopt);
    PlayerPrefs::ResetForTesting();
  }

  // Negative `ticks` reach back over the hour: At(9, 0, -1) is the last tick before nine.
  void At(int hour, int minute = 0, std::int64_t ticks = 0) {
    now = DateTime(2024, 3, 10, hour, minute, 0, 0, engine::DateTimeKind::Utc).AddTicks(ticks);
  }
  // The ids stay in list order, so comparing them checks the sorting as well as the membership.
  static std::vector<int> Ids(const std::vector<ZorvEventInfo>& list) {
    std::vector<int> ids;
    for (const ZorvEventInfo& info : list) ids.push_back(info.id);
    return ids;
  }
  static GameStatisticsService* Stats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

  engine::testing::TempFolder folder;
  // 11:00 lies inside the default event's open window, so a test that never calls At sees
  // Event(id) as OPEN.
  DateTime now{2024, 3, 10, 11, 0, 0, 0, engine::DateTimeKind::Utc};
  ZorvEventServiceImpl* events = nullptr;
};

TEST_F(EventServiceTest, TheServiceLivesOnItsObjectWithItsThreeHoldersAndStartsWithoutAnEventRun) {
  engine::GameObject* object = ZorvEventServiceImpl::ZorvEventServiceObject();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->name(), "Default ZorvEventService");
  for (engine::GameObject* holder : {ZorvEventServiceImpl::httpGetAllEventListObj(), ZorvEventServiceImpl::httpSaveUserRankScoreObj(),
                                     ZorvEventServiceImpl::httpGetUserEventRankListObj()}) {
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->parent(), object->transform());
  }
  EXPECT_EQ(ZorvEventServiceImpl::httpGetUserEventRankListObj()->name(), "Default httpGetUserEventRankListObj");
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService(), events) << "the factory hands out this one";
  EXPECT_FALSE(events->GetEventModeStatus());
  EXPECT_EQ(events->GetNewStartEventId(), -1);
  EXPECT_EQ(events->GetAddtionMode(), -1);
  EXPECT_EQ(events->GetAddtionSum(), 1);
  // With no list set, the pointer is null, the joinable query gives an empty optional and the
  // status query an empty vector. Callers have to handle each form of "nothing" differently.
  EXPECT_EQ(events->LoadLocalAllEvents(), nullptr);
  EXPECT_FALSE(events->GetCanJoinEventInfoList());
  EXPECT_TRUE(events->GetSpecialEventStatusEventList(EventStatus::OPEN).empty());
  EXPECT_FALSE(events->CheckHaveNewEvent());

  // An event run's flags, then the account is cleared: a fresh service under the same name.
  events->SetZorvEventInfoList({Event(7)});
  events->SetNewStartEventInfo(7);
  events->SetEventModeStatus(true);
  ASSERT_TRUE(events->GetNewStartEventInfo());
  ZorvEventServiceImpl::ClearsharedInstance();
  // A frame runs between the clearing and the lookup by name, so an object whose removal waits for
  // the frame's end is gone by then.
  Step(1);
  // The fixture's `events` still points to the cleared service from here on, so the checks go
  // through `fresh`.
  ZorvEventServiceImpl* fresh = ZorvEventServiceImpl::SharedZorvEventService();
  EXPECT_FALSE(fresh->GetEventModeStatus());
  EXPECT_FALSE(fresh->GetNewStartEventInfo());
  EXPECT_EQ(fresh->LoadLocalAllEvents(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Default ZorvEventService"), ZorvEventServiceImpl::ZorvEventServiceObject())
      << "the old object went";
}

TEST_F(EventServiceTest, EachInstantOfAnEventsWindowsHasExactlyOneStatus) {
  const ZorvEventInfo info = Event(5);
  struct Case {
    int hour, minute;
    std::int64_t ticks;
    EventStatus status;
  };
  // Each window begins at its own time, to the tick, and ends one tick before the next one's.
  const Case cases[] = {
      {8, 59, 0, EventStatus::NOT_IN_WINDOW}, {9, 0, -1, EventStatus::NOT_IN_WINDOW}, {9, 0, 0, EventStatus::PRE_OPEN},
      {9, 0, 1, EventStatus::PRE_OPEN},       {10, 0, -1, EventStatus::PRE_OPEN},     {10, 0, 0, EventStatus::OPEN},
      {10, 0, 1, EventStatus::OPEN},          {12, 0, -1, EventStatus::OPEN},         {12, 0, 0, EventStatus::CLOSED},
      {12, 0, 1, EventStatus::CLOSED},        {13, 0, -1, EventStatus::CLOSED},       {13, 0, 0, EventStatus::DELETE},
      {13, 0, 1, EventStatus::DELETE},
  };
  for (const Case& c : cases) {
    At(c.hour, c.minute, c.ticks);
    EXPECT_EQ(events->GetEventStatus(info), c.status) << c.hour << ":" << c.minute << " " << c.ticks << " ticks";
  }
  At(10, 0, 0);
  // Count 0 on a type 0 event asks for no travel, so time alone decides whether it is listed.
  events->SetZorvEventInfoList({info});
  EXPECT_TRUE(events->GetCanJoinEventInfoList()) << "an event is listed at its own start";

  // A delete time not after the end: nothing between them is CLOSED.
  ZorvEventInfo early = info;
  early.delet_time = "3/10/2024 11:00:00 AM";
  // 12:30 is past both the end at 12:00 and the delete time at 11:00; the delete time wins.
  At(12, 30);
  EXPECT_EQ(events->GetEventStatus(early), EventStatus::DELETE);

  // A date that does not parse: deleted, never joinable, logged once for the event.
  ZorvEventInfo broken = info;
  // Only the start is broken. At 11:00 the event would otherwise be OPEN, so one bad date is
  // enough to make it DELETE.
  broken.start_time = "the tenth of March";
  At(11);
  events->SetZorvEventInfoList({broken});
  EXPECT_EQ(events->GetEventStatus(broken), EventStatus::DELETE);
  EXPECT_FALSE(events->GetCanJoinEventInfoList());
  EXPECT_FALSE(events->CheckHaveNewEvent());
  int logged = 0;
  // The service examines the event in several calls above, yet one line is expected, because it
  // remembers the ids it has logged. Each matching line adds one to the count.
  for (const engine::LogLine& line : log.lines()) logged += line.text.find("event 5 has a date that does not parse") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

TEST_F(EventServiceTest, ConditionTypesDecideWhichOpenEventsAreJoinable) {
  struct Case {
    int serverType;
    ZorvEventType type;
  };
  // 1 and 11 name types of their own, while 0, -3 and 12, on either side of them, all read as
  // TRAVELED.
  for (const Case& c : {Case{0, ZorvEventType::TRAVELED}, Case{-3, ZorvEventType::TRAVELED}, Case{12, ZorvEventType::TRAVELED},
                        Case{1, ZorvEventType::TOTALSCORE}, Case{11, ZorvEventType::HIGHESTSCORE}}) {
    EXPECT_EQ(ZorvEventService::GetEventTypeName(c.serverType), c.type) << c.serverType;
  }

  // Max travel 0: types 0 and 12 with count 0 are travel events anyone may join; hail and head
  // icon counts measure nothing, so 8 and 9 never qualify and are never new; a travel count of
  // 1 is out of reach.
  ZorvEventInfo closed = Event(40000, 0, 0);
  closed.end_time = "3/10/2024 10:30:00 AM";
  Stats()->SetMaxTravel(0);
  events->SetZorvEventInfoList({Event(1000, 12, 0), Event(2000, 9, 0), Event(3000, 8, 0), Event(4000, 0, 1),
                                Event(5000, 0, 0), closed});
  // At 11:00, 40000 is past its 10:30 end and 4000 asks for travel 1 against a maximum of 0, which
  // leaves two. 5000 comes before 1000 because sorting uses the raw types 0 and 12, although both
  // count as travel events.
  EXPECT_EQ(Ids(*events->GetCanJoinEventInfoList()), (std::vector<int>{5000, 1000}));
  // These events share the same open window, so the condition type alone decides whether they can
  // be new.
  EXPECT_FALSE(events->CheckEventNewFromEventInfo(Event(2000, 9, 0)));
  EXPECT_FALSE(events->CheckEventNewFromEventInfo(Event(3000, 8, 0)));
  EXPECT_TRUE(events->CheckEventNewFromEventInfo(Event(1000, 12, 0)));
  // The query reorders the list that LoadLocalAllEvents exposes, so a caller must not rely on
  // positions across it. 40000 ties with 5000 on type and count but ends earlier, which puts it
  // later in time order.
  EXPECT_EQ(Ids(*events->LoadLocalAllEvents()).front(), 5000) << "the stored list itself is now in type order";

  // Nothing joinable still leaves the list in type order.
  events->SetZorvEventInfoList({Event(2, 9, 0), Event(1, 8, 0)});
  EXPECT_FALSE(events->GetCanJoinEventInfoList());
  EXPECT_EQ(Ids(*events->LoadLocalAllEvents()), (std::vector<int>{1, 2}));
}

TEST_F(EventServiceTest, NoJoinableTravelEventIsOutOfReachSoNoneIsSuitable) {
  // The walk looks for a joinable travel event above the player's travel; joinable means within
  // reach, so the walk never stops and there is no suitable event, whatever the list.
  Stats()->SetMaxTravel(3);
  events->SetZorvEventInfoList({Event(11, 0, 1), Event(12, 0, 3), Event(13, 0, 5), Event(14, 1, 0)});
  // Reach includes equality: with travel 3, counts 1 and 3 pass and 5 does not. 14 is left out for
  // its type, since type 1 is TOTALSCORE.
  EXPECT_EQ(Ids(events->GetCanJoinSpecialEventTypeEventInfoList(ZorvEventType::TRAVELED)), (std::vector<int>{11, 12}));
  EXPECT_FALSE(events->GetSuitableTRAVELEDEventInfo());
}

TEST_F(EventServiceTest, EventsOfAStatusComeGroupedByTheFirstDigitOfTheirIds) {
  ZorvEventInfo later = Event(25000);
  later.end_time = "3/10/2024 11:30:00 AM";  // ends earlier, so sorts after 20000 in time order
  events->SetZorvEventInfoList({Event(31000), later, Event(20000), Event(7)});
  // Groups come in digit order 2, 3, 7, whatever the order handed in. Within group 2 the time
  // order holds, so 20000, which ends at 12:00, precedes 25000, which ends at 11:30.
  EXPECT_EQ(Ids(events->GetSpecialEventStatusEventList(EventStatus::OPEN)), (std::vector<int>{20000, 25000, 31000, 7}));
  EXPECT_TRUE(events->GetSpecialEventStatusEventList(EventStatus::CLOSED).empty());
  EXPECT_EQ(events->GetZorvEventInfoById(25000)->end_time, later.end_time);

  // Two events of one id: the later one in list order wins.
  ZorvEventInfo twin = Event(31000);
  twin.event_name = "second";
  // Setting the list sorts it, so the position handed in does not decide. The earlier end places
  // the twin after the first event, and the lookup returns the last match.
  twin.end_time = "3/10/2024 11:00:01 AM";
  events->SetZorvEventInfoList({Event(31000), twin});
  EXPECT_EQ(events->GetZorvEventInfoById(31000)->event_name, "second");

  struct Case {
    int id, multiplier;
  };
  // The first digit picks the multiplier here: 2 gives 400, 3 gives 1000 and 4 gives 2000. 5000
  // gives 0, and -2 also gives 0, not the 400 of a leading 2.
  for (const Case& c : {Case{25000, 400}, Case{31000, 1000}, Case{4, 2000}, Case{5000, 0}, Case{-2, 0}}) {
    EXPECT_EQ(ZorvEventService::GetJoinEventLessMultiplier(Event(c.id)), c.multiplier) << c.id;
  }
}

TEST_F(EventServiceTest, TheNewEventMarkLapsesOnANewServerDay) {
  events->SetZorvEventInfoList({Event(30001)});
  EXPECT_FALSE(events->GetIsSawEventNewToday()) << "never set";
  EXPECT_TRUE(events->CheckHaveNewEvent());

  events->SetIsSawEventNewToday(true);
  EXPECT_TRUE(events->GetIsSawEventNewToday());
  EXPECT_TRUE(events->CheckHaveNewEvent()) << "seen today, but its unlock effect not yet";
  // The daily mark and the unlock mark are separate, and an event stops counting as new here only
  // once both are set.
  events->SetIsSawUnlockTeXiao(30001);
  EXPECT_FALSE(events->CheckHaveNewEvent());

  now = now.AddDays(1);
  events->SetZorvEventInfoList({});
  EXPECT_FALSE(events->GetIsSawEventNewToday()) << "a new day";
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_ENT_SAW));
  // The default passed is true, so false can only come from a stored value. The getter therefore
  // writes as well as reads.
  EXPECT_FALSE(PlayerPrefs::GetBool(GMKeys::K_ENT_SAW, true)) << "stored false at the first read of the day";

  // A result of its own means the player has joined: not new.
  now = now.AddDays(-1);
  ZorvEventInfo joined = Event(7);
  events->SetZorvEventInfoList({joined});
  // The result is filed under its own event_id, so that must be 7 for the event below to count as
  // joined.
  events->SetUserSelfRankInfo(Result(7, "me"));
  // Back at 11:00 on the first day the event is open, asks for no travel and has no unlock mark
  // for digit 7, so the own result alone makes it not new.
  EXPECT_FALSE(events->CheckEventNewFromEventInfo(joined));
}

TEST_F(EventServiceTest, UnlockMarksAreSharedByTheFirstDigitAndKeptPerIdForNine) {
  events->SetIsSawUnlockTeXiao(31000);
  // 31000 and 35555 both reduce to "3" and share the key K_ULTX_S3, while 20000 reduces to "2".
  EXPECT_TRUE(events->GetIsSawUnlockTeXiao(35555));
  EXPECT_FALSE(events->GetIsSawUnlockTeXiao(20000));
  EXPECT_TRUE(PlayerPrefs::HasKey("K_ULTX_S3"));
  // 32000 was never marked itself; a later event of a class already seen does not count as a new
  // unlock.
  EXPECT_FALSE(events->CheckIsNewUnlockEvent(Event(32000)));
  EXPECT_TRUE(events->CheckIsNewUnlockEvent(Event(20000)));

  // An id beginning with 9 keeps its whole text in the key, so 9001 and 9002 do not share a mark.
  events->SetIsSawUnlockTeXiao(9001);
  EXPECT_TRUE(events->GetIsSawUnlockTeXiao(9001));
  EXPECT_FALSE(events->GetIsSawUnlockTeXiao(9002));
  EXPECT_TRUE(PlayerPrefs::HasKey("K_ULTX_S9001"));
}

TEST_F(EventServiceTest, LocalRecordsKeepTheirDefaultsAndStoreOnlyWhatCounts) {
  EXPECT_EQ(events->GetEventResultHistoryAmount(5), -1);
  events->SetEventResultHistoryAmount(300, 5);
  // Zero and negative amounts are ignored and 300 stays, so a record cannot be erased by writing
  // 0; that takes CleanEventResultHistoryAmountKEY.
  events->SetEventResultHistoryAmount(0, 5);
  events->SetEventResultHistoryAmount(-4, 5);
  EXPECT_EQ(events->GetEventResultHistoryAmount(5), 300);
  // Reading the raw key pins its text: a different spelling would leave results already saved on a
  // device unread.
  EXPECT_EQ(PlayerPrefs::GetInt("K_EVT_RESULT5", 0), 300);
  events->CleanEventResultHistoryAmountKEY(5);
  EXPECT_EQ(events->GetEventResultHistoryAmount(5), -1);

  EXPECT_EQ(events->GeEventRank(5), -1);
  events->SetEventRank(12, 5, true);
  EXPECT_EQ(PlayerPrefs::GetInt("KET_T_5", 0), 12);
  events->DeletLocalEventRank(5);
  EXPECT_EQ(events->GeEventRank(5), -1);

  EXPECT_FALSE(events->GetDownLoadEventRankStatusAfterEventFinished(5));
  events->SetDownLoadEventRankStatusAfterEventFinished(5, true);
  EXPECT_TRUE(PlayerPrefs::GetBool("KET_IDT_5", false));
  events->SetAddtionEquipJihuo(true, "e10_2");
  EXPECT_TRUE(events->GetAddtionEquipIsJihuo("e10_2"));
  EXPECT_TRUE(PlayerPrefs::HasKey("K_EVT_ADEP_IJe10_2"));
}

TEST_F(EventServiceTest, TheEventFunctionIsUnlockedOnlyWhileNoListIsDownloading) {
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  EXPECT_FALSE(events->_isUnlockEvent());
  functions->SetFunctionOpenStatus("s011");
  EXPECT_TRUE(events->_isUnlockEvent());
  // The function stays open and the download flag alone turns the answer to false, so the answer
  // must be asked for again rather than kept.
  events->SetDownLoadingEventListStatus(true);
  EXPECT_FALSE(events->_isUnlockEvent());
}

TEST_F(EventServiceTest, WatchDogsAreReadUpToTheFirstBlankEntry) {
  ZorvEventInfo info = Event(1);
  // Entries split at semicolons and pieces at commas, with blanks around them trimmed.
  // "Fido,,head_2 ,x" loses its blank piece, so head_2 moves up to second place and x becomes the
  // score. The blank third entry ends the reading, so Late is never reached.
  info.dogs = " Rex , head_1, 300; Fido,,head_2 ,x ;  ; Late,head_3,9";
  const std::vector<EventWatchDogs> dogs = ZorvEventServiceImpl::GetEventDogs(info);
  // This has to stop the test on failure, since the lines below index both entries.
  ASSERT_EQ(dogs.size(), 2u);
  EXPECT_EQ(dogs[0].DogsName, "Rex");
  EXPECT_EQ(dogs[0].DogsHeadICON, "head_1");
  EXPECT_EQ(dogs[0].DogsScroe, 300);
  EXPECT_EQ(dogs[1].DogsHeadICON, "head_2") << "a blank piece is dropped";
  EXPECT_EQ(dogs[1].DogsScroe, 0) << "a score that is not a number";
}

TEST_F(EventServiceTest, RankingsArePerEventAndAnEmptyListChangesNothing) {
  events->SetEventUserRankInfo(31000, {Result(31000, "u1"), Result(31000, "u2")}, Result(31000, "me"));
  ASSERT_TRUE(events->GetEventUserRankInfoById(31000));
  EXPECT_EQ(events->GetEventUserRankInfoById(31000)->size(), 2u);
  EXPECT_EQ(events->GetPlayerEventUserRankInfoById(31000)->user_id, "me");

  events->SetEventUserRankInfo(31000, {}, std::nullopt);
  EXPECT_EQ(events->GetEventUserRankInfoById(31000)->size(), 2u) << "an empty list names no event";
  events->SetEventUserRankInfo(31000, {Result(31000, "u3")}, std::nullopt);
  // A non-empty ranking replaces the old one instead of being merged into it: u1 and u2 are gone
  // and only u3 remains.
  EXPECT_EQ(events->GetEventUserRankInfoById(31000)->size(), 1u);
  EXPECT_FALSE(events->GetPlayerEventUserRankInfoById(31000)) << "replaced by no own record";
  EXPECT_FALSE(events->GetEventUserRankInfoById(20000));

  // The call also works as a reset: afterwards 31000 answers like an event that never had a
  // ranking.
  events->InitEventUserRankInfoDic();
  EXPECT_FALSE(events->GetEventUserRankInfoById(31000));
}

}  // namespace
