// The event records as the server writes them, and the milestone tasks the service builds from
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "events/ZorvEventServiceImpl.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

namespace {

using engine::DateTime;
using Quillon::PlayerPrefs;

// Reports with EXPECT because ASSERT macros only compile in functions that return void. A text
// that does not parse therefore fails the test here, with the parser's error, and the caller still
// goes on with the value the result holds.
engine::Json Parsed(const std::string& text) {
  engine::JsonParseResult parsed = engine::ParseJson(text);
  EXPECT_TRUE(parsed) << parsed.error << " in " << text;
  return parsed.value;
}

// An empty optional means that the record was refused, so tests assert the result before they
// touch its fields.
std::optional<ZorvEventInfo> Read(const std::string& text) { return ZorvEventInfo::FromJson(Parsed(text)); }

TEST(EventRecordReadingTest, MissingKeysKeepTheDefaultsAndMissingListsStayAbsent) {
  const std::optional<ZorvEventInfo> info = Read(R"({"id":1001,"unknown":"ignored"})");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->startGroupIndex, -1);
  EXPECT_EQ(info->loopGroupIndex, 9);
  EXPECT_EQ(info->chest_Price, 3);
  EXPECT_EQ(info->limit_addscroe, 0);
  EXPECT_EQ(info->rank_type, "0");
  EXPECT_FALSE(info->eventLandRankRewardList.has_value());
  EXPECT_FALSE(info->eventAdditonInfoList.has_value());
  EXPECT_FALSE(info->eventFinalRankRewardList.has_value());
  // Lands() gives an empty list for an absent one, so its callers need not look at the optional
  // first.
  EXPECT_TRUE(info->Lands().empty());
  // Absent and empty are two states of the optional: above it holds no value, here it holds a
  // vector without entries.
  const std::optional<ZorvEventInfo> empty = Read(R"({"id":1001,"eventLandRankRewardList":[]})");
  ASSERT_TRUE(empty && empty->eventLandRankRewardList);
  EXPECT_TRUE(empty->eventLandRankRewardList->empty()) << "an empty list is a list";

  // Whole numbers and numeric texts are mixed on purpose: event_type is the number 5, while
  // rank_type, target_id and bonus_value are texts and keep their form, such as the leading zeros
  // of "0007".
  const std::optional<ZorvEventInfo> full = Read(R"({"id":2002,"event_type":5,"event_type_count":40,"rank_type":"64",
      "target_id":"0007","start_time":"3/10/2024 10:00:00 AM","pic_name":"w12","startGroupIndex":5,"loopGroupIndex":1,
      "eventAdditonInfoList":[{"id":1,"event_id":2002,"bonus_id":"W12","bonus_value":"20","bonus_getway":3,"bonus_getwayprice":12,"bonus_modol":"1"}],
      "eventFinalRankRewardList":[{"start_num":1,"end_num":3,"rewards":"q001,50"},{"start_num":4,"end_num":10,"rewards":"q000,500"}],
      "eventLandRankRewardList":[{"trophy_id":"q000","trophy_count":100,"mark_count":50}],"dogs":"Ann,a001,900"})");
  ASSERT_TRUE(full);
  EXPECT_EQ(ZorvEventService::GetEventTypeName(full->event_type), ZorvEventType::TOTALPERFECT);
  // The stored start group 5 is used as it is, whereas the stored loop group 1 falls below its
  // limit and is replaced.
  EXPECT_EQ(full->StartGroup(), 5);
  EXPECT_EQ(full->LoopGroup(), 7) << "a loop group below 2 is the normal runs' 7";
  ASSERT_EQ(full->eventAdditonInfoList->size(), 1u);
  EXPECT_EQ(full->eventAdditonInfoList->front().bonus_getwayprice, 12);
  // The record above has no ratio key, so this 1 is the field's default.
  EXPECT_EQ(full->eventAdditonInfoList->front().ratio, 1);
  // Both ends belong to a band. The last one runs from 4 to 10, so it holds 4 and 10 but not 11.
  EXPECT_TRUE(full->eventFinalRankRewardList->back().Holds(4));
  EXPECT_TRUE(full->eventFinalRankRewardList->back().Holds(10));
  EXPECT_FALSE(full->eventFinalRankRewardList->back().Holds(11));
  EXPECT_EQ(full->Lands().front().mark_count, 50);
}

TEST(EventRecordReadingTest, TypesAndGroupsMapAsTheGameReadsThem) {
  // Numbers off either end of the known types still give a type: 0, 12 and -3 all read as
  // TRAVELED.
  for (const auto& [server, type] : {std::pair{0, ZorvEventType::TRAVELED}, std::pair{12, ZorvEventType::TRAVELED},
                                     std::pair{-3, ZorvEventType::TRAVELED}, std::pair{5, ZorvEventType::TOTALPERFECT},
                                     std::pair{11, ZorvEventType::HIGHESTSCORE}}) {
    EXPECT_EQ(ZorvEventService::GetEventTypeName(server), type) << server;
  }
  ZorvEventInfo info;
  // A stored start group below 1 reads as 1, so 0 and the default -1 both start at group 1, while
  // 5 passes through.
  for (const auto& [stored, group] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{-1, 1}, std::pair{5, 5}}) {
    info.startGroupIndex = stored;
    EXPECT_EQ(info.StartGroup(), group) << stored;
  }
  info.land_rank_des = "No Such Key";
  EXPECT_EQ(info.LandRankDes(), "NoSuchKey") << "a key the table lacks reads as itself without its spaces";
  info.final_rank_des = " DA YS";
  // The expected text comes from the same table under the key without spaces, which keeps the test
  // independent of the wording and the language.
  EXPECT_EQ(info.FinalRankDes(), ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("DAYS"));
  EXPECT_EQ(info.final_rank_des, " DA YS") << "the raw key is kept";
  // The cap counts in hundredths, and the bonus is added to a base of 1. With 150, at most 1.5
  // gets through: 2.0 is cut to 1.5 and gives 2.5, while 1.2 stays under the cap and gives 2.2.
  info.limit_addscroe = 150;
  EXPECT_FLOAT_EQ(info.BasicMultiple(2.0f), 2.5f) << "a bonus over the cap counts as the cap";
  EXPECT_FLOAT_EQ(info.BasicMultiple(1.2f), 2.2f);
}

TEST(EventRecordReadingTest, BadIdsAndValuesOfTheWrongKindDropTheEventWithAWarning) {
  engine::LogCapture log(true);
  // A milestone id is the event id followed by four digits for the land. For 214747 that ends at
  // 2147479999, below the 32-bit limit of 2147483647, but for 214748 it could reach 2147489999, so
  // that id is refused.
  for (const char* refused : {R"({"id":0})", R"({"id":-4})", R"({"id":214748})", R"({"id":"1001"})",
                              R"({"id":1001,"event_type":"5"})", R"({"id":1001,"end_time":7})",
                              R"({"id":1001,"eventLandRankRewardList":{"trophy_id":"q000"}})",
                              R"({"id":1001,"eventLandRankRewardList":[{"mark_count":"50"}]})", R"([1001])"}) {
    // Cleared for each record, so the count below shows that this record alone logged exactly one
    // warning.
    log.Clear();
    EXPECT_FALSE(Read(refused)) << refused;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << refused;
  }
  EXPECT_TRUE(Read(R"({"id":214747})")) << "the largest id whose milestone ids fit 32 bits";
  EXPECT_TRUE(Read(R"({"id":1001,"end_time":null})")) << "null is a missing value";

  std::string lands;
  // Builds 32 milestones whose mark_count equals their index, two more than are kept. The last one
  // kept has mark 29, which shows that the surplus is cut from the end and the order stays. The
  // event itself is still accepted, with a warning.
  for (int i = 0; i < 32; ++i) lands += std::string(i ? "," : "") + R"({"trophy_id":"q000","mark_count":)" + std::to_string(i) + "}";
  log.Clear();
  const std::optional<ZorvEventInfo> many = Read(R"({"id":1001,"eventLandRankRewardList":[)" + lands + "]}");
  ASSERT_TRUE(many);
  EXPECT_EQ(many->Lands().size(), 30u);
  EXPECT_EQ(many->Lands().back().mark_count, 29);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "milestones"));
}

TEST(EventRecordReadingTest, AResultUploadsItsKeysInOrderWithUnsetTextsNull) {
  // The upload is compared as one whole text, so the order of the keys counts as well as their
  // values. In a fresh result exts is an empty text, while the three unset texts are written as
  // null.
  EventResult fresh;
  EXPECT_EQ(fresh.ToJson(),
            R"({"id":0,"event_id":0,"user_id":null,"group_id":0,"result":0,"progress":0,"progress_rwded":0,"exts":"","pic_string":null,"nick_name":null})");
  fresh.event_id = 1001;
  fresh.user_id = "77";
  fresh.result = 5000;
  fresh.nick_name = "Ann";
  EXPECT_EQ(fresh.ToJson(),
            R"({"id":0,"event_id":1001,"user_id":"77","group_id":0,"result":5000,"progress":0,"progress_rwded":0,"exts":"","pic_string":null,"nick_name":"Ann"})");
  // Reading the text back and writing it again must give the same text, which also shows that a
  // null returns as an unset text and not as an empty one.
  const std::optional<EventResult> back = EventResult::FromJson(Parsed(fresh.ToJson()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToJson(), fresh.ToJson());

  // A joined result carries upscore_times, a key that the plain result does not write. Converting
  // it must keep the progress and exts fields, and a name missing from the reply must stay unset.
  const std::optional<EventResultJoined> joined =
      EventResultJoined::FromJson(Parsed(R"({"id":3,"event_id":3001,"user_id":"77","result":40,"progress":12,"progress_rwded":6,"exts":"True;1","upscore_times":4})"));
  ASSERT_TRUE(joined);
  const EventResult own(*joined);
  EXPECT_EQ(own.progress_rwded, 6);
  EXPECT_EQ(own.exts, "True;1");
  EXPECT_FALSE(own.nick_name.has_value());

  // The extra parentheses stop the macro from taking the commas inside the braces as separators of
  // its own arguments. The key currenScore is compared letter by letter.
  EXPECT_EQ((ZorvPlayerScoreUpdateParam{"77", 900, "a;b"}.ToJson()), R"({"id":"77","currenScore":900,"exts":"a;b"})");
  EXPECT_EQ((ZorvGetRankListParam{"77"}.ToJson()), R"({"play_id":"77"})");
  EXPECT_EQ((ZorvGetCurrentEventRewardParam{"77", 1}.ToJson()), R"({"player_id":"77","event_id":1})");
  EXPECT_EQ((ZorvGetEventRewardInfoParam{5, 6}.ToJson()), R"({"event_id":5,"order_id":6})");
}

TEST(EventRecordReadingTest, RankRewardTextsGiveTheirItemsAndSkipThoseWithoutACount) {
  EXPECT_EQ(ZorvEventService::GetEventFinRankRewardListFromRewardStr("q000,500;q001,20"),
            (std::vector<EventReward>{{"q000", 500}, {"q001", 20}}));
  // A blank between type and count is accepted here as well as a comma, even within one text.
  EXPECT_EQ(ZorvEventService::GetFinRankZorvRewardListFromRewardStr("q000 500;w12,1"),
            (std::vector<ZorvReward>{{"q000", 500}, {"w12", 1}}));
  engine::LogCapture log(true);
  // A bad item costs only itself: "q000" has no count and "q001,x" has one that is not a number,
  // yet reading goes on and q002 is returned.
  EXPECT_EQ(ZorvEventService::GetEventFinRankRewardListFromRewardStr("q000;q001,x;q002,3"), (std::vector<EventReward>{{"q002", 3}}));
  EXPECT_TRUE(ZorvEventService::GetEventFinRankRewardListFromRewardStr("").empty());
}

// Gives each test its own save folder, a fixed clock and a service made under both. The folder has
// to be set before the service is made, because making the service already flushes the
// preferences. The destructor undoes the global settings, so that nothing leaks into the next
// test.
class MilestoneTest : public engine::EngineTest {
 protected:
  MilestoneTest() {
    engine::testing::UseSaveIn(folder);
    // The event times carry no zone, so a zero offset makes them line up with the UTC clock of the
    // fixture.
    DateTime::SetLocalOffset(engine::TimeSpan::zero());
    // The lambda reads the member on every call, so a test can move the time by assigning to now.
    // It holds this fixture's address, which is why the destructor has to remove it.
    DateTime::SetClock([this] { return now.ticks(); });
    events = ZorvEventServiceImpl::SharedZorvEventService();
  }
  ~MilestoneTest() override {
    ZorvEventServiceImpl::ClearsharedInstance();
    DateTime::SetClock({});
    DateTime::SetLocalOffset(std::nullopt);
    PlayerPrefs::ResetForTesting();
  }
  // With the clock at 11:00, the default end of 12:00 makes the event open. An end of 10:30 makes
  // it closed, since the deletion time is on the next day.
  static ZorvEventInfo Event(int id, int lands, const char* end = "3/10/2024 12:00:00 PM") {
    ZorvEventInfo info;
    info.id = id;
    info.target_id = "0007";
    info.land_rank_des = "Event Land Des";
    info.show_time = "3/10/2024 9:00:00 AM";
    info.start_time = "3/10/2024 10:00:00 AM";
    info.end_time = end;
    info.delet_time = "3/11/2024 1:00:00 PM";
    // Made even for zero lands, so such an event has a list that is present but empty.
    info.eventLandRankRewardList.emplace();
    // Land i pays 10 * (i + 1) of q000 at a mark of 100 * (i + 1), so land 2 pays 30 at 300.
    // Different figures for each land reveal a mix-up between them.
    for (int i = 0; i < lands; ++i) info.eventLandRankRewardList->push_back({"q000", 10 * (i + 1), 100 * (i + 1)});
    return info;
  }

  // Members outlive the body of the destructor, so the folder still exists while the service and
  // the preferences are being cleared.
  engine::testing::TempFolder folder;
  DateTime now{2024, 3, 10, 11, 0, 0, 0, engine::DateTimeKind::Utc};
  // Borrowed from the shared instance and not owned here; the destructor clears that instance.
  ZorvEventServiceImpl* events = nullptr;
};

TEST_F(MilestoneTest, EachLandIsATaskOfTheEventsMeasureAndTasksOfADroppedEventGo) {
  // Plants a list under the same key in PlayerPrefs, so that its absence after the call proves
  // that setting the events removes it.
  PlayerPrefs::SetString(GMKeys::K_EVT_TASKP(), "[]", false);
  events->SetZorvEventInfoList({Event(1001, 3), Event(2002, 1)});
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_EVT_TASKP())) << "the list lives in the settings store only";
  EXPECT_TRUE(engine::Prefs::Shared().HasKey(GMKeys::K_EVT_TASKP()));
  for (int land = 0; land < 3; ++land) {
    const std::optional<Task> task = events->GetAssignEventTask(ZorvEventService::GetEventTaskIdByEventId(1001, land));
    ASSERT_TRUE(task) << land;
    // The id is the event id times 10000 plus the land's index: 1001 and land 2 give 10010002.
    EXPECT_EQ(task->id, 10010000 + land);
    EXPECT_EQ(task->taskType, TaskType::EVENT_PROCESS_TASK);
    EXPECT_EQ(task->targetMode, 2);
    EXPECT_EQ(task->targetType, "0007");
    EXPECT_EQ(task->targetCount, 100 * (land + 1));
    ASSERT_EQ(task->rewards.size(), 1u);
    EXPECT_EQ(task->rewards[0].rewardType, "q000");
    EXPECT_EQ(task->rewards[0].rewardCount, 10 * (land + 1));
    EXPECT_EQ(task->discKey, "Event Land Des");
    EXPECT_EQ(task->taskName, "-1");
  }
  // The event has lands 0 to 2, so index 3 has no task, even though its id falls in the event's
  // range.
  EXPECT_FALSE(events->GetAssignEventTask(10010003));
  EXPECT_TRUE(events->GetAssignEventTask(20020000));

  // A new list replaces the old one as a whole: tasks of event 1001 go because it is missing here,
  // while those of 2002 are there again.
  events->SetZorvEventInfoList({Event(2002, 1)});
  EXPECT_FALSE(events->GetAssignEventTask(10010000)) << "the dropped event's milestones are gone";
  EXPECT_TRUE(events->GetAssignEventTask(20020000));
}

TEST_F(MilestoneTest, AnEventRunTakesItsBonusFieldsAndFlagsFromTheEventAndThePagesTotal) {
  ZorvEventInfo adds = Event(1001, 3);
  EventAdditionInfo addition;
  // The text in bonus_modol becomes the mode, so this event runs in mode 0 and the next in mode 1.
  // Event 3003 has no additions, which reads as mode -1.
  addition.bonus_modol = "0";
  adds.eventAdditonInfoList = {addition};
  ZorvEventInfo multiplies = Event(2002, 1);
  addition.bonus_modol = "1";
  multiplies.eventAdditonInfoList = {addition};
  events->SetZorvEventInfoList({adds, multiplies, Event(3003, 0)});
  struct Case {
    int eventId, total, mode, sum;
  };
  // Only mode 1 adds one to the page's total: 3 becomes 4 and 0 becomes 1. In modes 0 and -1 the
  // sum is the total itself, 25 and 7.
  for (const Case& c : {Case{2002, 0, 1, 1}, Case{2002, 3, 1, 4}, Case{1001, 25, 0, 25}, Case{3003, 7, -1, 7}}) {
    ASSERT_TRUE(events->EnterEventRun(c.eventId, c.total));
    EXPECT_EQ(events->GetAddtionMode(), c.mode) << c.eventId << " " << c.total;
    EXPECT_EQ(events->GetAddtionSum(), c.sum) << c.eventId << " " << c.total;
    EXPECT_TRUE(events->GetEventModeStatus());
    EXPECT_EQ(events->GetNewStartEventId(), c.eventId);
    ASSERT_TRUE(events->GetNewStartEventInfo());
    EXPECT_EQ(events->GetNewStartEventInfo()->id, c.eventId);
  }
  engine::LogCapture log(true);
  // An unknown event is turned down before any state changes, so the run of the last case, 3003,
  // is still the current one.
  EXPECT_FALSE(events->EnterEventRun(4444, 1));
  EXPECT_EQ(events->GetNewStartEventId(), 3003) << "nothing changed";
}

TEST_F(MilestoneTest, AStoredRewardListEndsAtItsFirstBlankRewardType) {
  // Written straight to the settings store, where the service keeps its tasks. The blank type in
  // the second reward ends the list, so the valid q001 after it is not read.
  engine::Prefs::Shared().SetString(GMKeys::K_EVT_TASKP(),
      R"([{"id":10010000,"taskType":5,"targetMode":2,"targetType":"0007","targetCount":"100","desc":"d",)"
      R"("rewards":[{"rewardType":"q000","rewardCount":5},{"rewardType":" ","rewardCount":1},{"rewardType":"q001","rewardCount":2}]},)"
      R"({"id":"x","targetMode":2,"targetCount":1}])");
  engine::LogCapture log(true);
  const std::vector<Task> tasks = events->ReadEventMilestoneTask();
  ASSERT_EQ(tasks.size(), 1u) << "a task without a whole id is skipped";
  EXPECT_EQ(tasks[0].targetCount, 100) << "numbers stored as text read too";
  ASSERT_EQ(tasks[0].rewards.size(), 1u);
  EXPECT_EQ(tasks[0].rewards[0].rewardType, "q000");
}

TEST_F(MilestoneTest, AnUnclaimedRankRewardNeedsAnEndedFetchedEventAndARankInsideTheLastBand) {
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  // The check for rewards is made with function s011 open, so the refusals below come from the
  // event's own state.
  functions->SetFunctionOpenStatus("s011");
  // The end of 10:30 lies before the fixture's 11:00 and the deletion time is still ahead, so the
  // event counts as closed.
  ZorvEventInfo ended = Event(3001, 1, "3/10/2024 10:30:00 AM");
  ended.eventFinalRankRewardList = std::vector<EventFinalRankReward>{{1, 3, "q001,50"}, {4, 10, "q000,500"}};
  EXPECT_FALSE(events->CheckisHaveReward(false)) << "no list";
  events->SetZorvEventInfoList({ended});
  EXPECT_FALSE(events->CheckisHaveReward(false)) << "the ranking was not fetched after the end";
  events->SetDownLoadEventRankStatusAfterEventFinished(3001, true);
  events->SetEventRank(12, 3001, false);
  EXPECT_FALSE(events->CheckisHaveReward(false)) << "no own result: its stored rank goes";
  EXPECT_EQ(events->GeEventRank(3001), -1);

  EventResult own;
  own.event_id = 3001;
  // The first part of exts tells whether the prize was taken. It is read without regard to case,
  // as "true;3" below counts the same as "True" would.
  own.exts = "False;3";
  events->SetUserSelfRankInfo(own);
  // Stored again because the failed check above removed the rank.
  events->SetEventRank(12, 3001, false);
  EXPECT_FALSE(events->CheckisHaveReward(false)) << "rank 12 is past the last band's 10";
  // Rank 10 is the last place of the last band and still earns its reward.
  events->SetEventRank(10, 3001, false);
  EXPECT_TRUE(events->CheckisHaveReward(false));
  own.exts = "true;3";
  events->SetUserSelfRankInfo(own);
  EXPECT_TRUE(events->GetZorvEventRankPrizeIsGetReward(3001));
  EXPECT_FALSE(events->CheckisHaveReward(false)) << "the prize was taken";
}

}  // namespace

namespace {

// The service's reply handling, fed the replies the server may give.
class EventRepliesTest : public MilestoneTest {
 protected:
  // The same id that RankingReply writes into the player's row, which is how the service finds
  // that row.
  EventRepliesTest() { ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetZorvUserId("77"); }

  // Builds a ranking whose index member tells the number of rows and whose results fall by one per
  // row. The player's row at position playerAt thus has rank playerAt + 1; -1 leaves the player
  // out.
  static std::string RankingReply(int entries, int playerAt) {
    std::string text = R"({"index":)" + std::to_string(entries);
    for (int i = 0; i < entries; ++i) {
      EventResult row;
      row.event_id = 1001;
      row.user_id = i == playerAt ? "77" : "r" + std::to_string(i);
      row.result = 100000 - i;
      text += R"(,"eventResult)" + std::to_string(i) + R"(":)" + row.ToJson();
    }
    return text + "}";
  }
};

TEST_F(EventRepliesTest, ARankingKeepsTheBestHundredAndTheOwnRankFromAnyPlace) {
  events->SetZorvEventInfoList({Event(1001, 3)});
  int completions = 0;
  // The player sits at position 120 of 150, outside the hundred rows that are kept. The rank 121
  // and the result 99880 must therefore be taken before the list is cut.
  events->GetUserEventRankListCallBack(RankingReply(150, 120), true, 1001, [&completions] { ++completions; });
  EXPECT_EQ(completions, 1);
  ASSERT_TRUE(events->GetEventUserRankInfoById(1001));
  EXPECT_EQ(events->GetEventUserRankInfoById(1001)->size(), 100u);
  EXPECT_EQ(events->GeEventRank(1001), 121);
  ASSERT_TRUE(events->GetPlayerEventUserRankInfoById(1001));
  EXPECT_EQ(events->GetPlayerEventUserRankInfoById(1001)->result, 100000 - 120);
  EXPECT_FALSE(events->GetDownLoadingEventRankListStatus());

  // Not in the reply: the own result goes, the stored rank stays.
  events->GetUserEventRankListCallBack(RankingReply(5, -1), true, 1001, nullptr);
  EXPECT_FALSE(events->GetPlayerEventUserRankInfoById(1001));
  EXPECT_EQ(events->GeEventRank(1001), 121);
  EXPECT_EQ(events->GetEventUserRankInfoById(1001)->size(), 5u);
}

TEST_F(EventRepliesTest, BrokenOrEmptyRankingsChangeNothingAndStillComplete) {
  events->SetZorvEventInfoList({Event(1001, 3)});
  // A good reply sets the state that the broken ones must leave alone: three rows, with the player
  // second.
  events->GetUserEventRankListCallBack(RankingReply(3, 1), true, 1001, nullptr);
  engine::LogCapture log(true);
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  };
  // Most broken texts come with ok set to true, since a request that succeeded may still bring
  // content that cannot be used.
  const std::vector<Case> cases = {
      {"index 0", R"({"index":0})", true},
      {"index as text", R"({"index":"0"})", true},
      {"failure", "-1", false},
      {"broken JSON", R"({"index":2,"eventResult0":)", true},
      {"index past the members", R"({"index":900,"eventResult0":{"event_id":1001,"user_id":"x","result":1}})", true},
      {"index too large", R"({"index":5000})", true},
      {"negative index", R"({"index":-1})", true},
      {"fractional index", R"({"index":1.5})", true},
  };
  for (const Case& c : cases) {
    // Counted afresh per case, so a completion that is missing and one that runs twice both fail.
    int completions = 0;
    events->GetUserEventRankListCallBack(c.text, c.ok, 1001, [&completions] { ++completions; });
    EXPECT_EQ(completions, 1) << c.name;
  }
  // Only the reply past its members read a ranking: one row, up to the first missing member.
  ASSERT_TRUE(events->GetEventUserRankInfoById(1001));
  EXPECT_EQ(events->GetEventUserRankInfoById(1001)->size(), 1u);
  EXPECT_EQ(events->GeEventRank(1001), 2) << "the rank stays from the good reply";
}

TEST_F(EventRepliesTest, AnEventListReplyReplacesTheListAndEveryOtherReplyEndsTheDownloadEmpty) {
  const std::string good =
      R"({"index":3,"event0":{"id":1001,"show_time":"3/10/2024 9:00:00 AM","start_time":"3/10/2024 10:00:00 AM",)"
      R"("end_time":"3/10/2024 12:00:00 PM","delet_time":"3/11/2024 1:00:00 PM","target_id":"0007",)"
      R"("eventLandRankRewardList":[{"trophy_id":"q000","trophy_count":5,"mark_count":3}]},"event1":"","event2":{"id":0}})";
  // Unlike the results of a ranking, a bad member does not end the reading here: event1 and event2
  // are passed over one by one.
  events->GetAllEventListCallBack(good, true);
  ASSERT_TRUE(events->LoadLocalAllEvents());
  EXPECT_EQ(events->LoadLocalAllEvents()->size(), 1u) << "an empty member and a refused id are left out";
  EXPECT_TRUE(events->GetDownLoadingEventListSuccessStatus());
  EXPECT_FALSE(events->GetDownLoadingEventListStatus());
  EXPECT_TRUE(events->GetAssignEventTask(10010000));

  engine::LogCapture log(true);
  for (const auto& [text, ok] : {std::pair<std::string, bool>{R"({"code":"fails"})", true}, {"", true}, {"-1", false},
                                 {"{not json", true}, {R"({"index":"x"})", true}}) {
    // Both flags are put in the state of a running download, so the checks below show that the
    // callback itself ends it.
    events->SetDownLoadingEventListStatus(true);
    events->SetDownLoadingEventListSuccessStatus(false);
    events->GetAllEventListCallBack(text, ok);
    // The list must be present and empty, which differs from the state before the first reply,
    // when there is none.
    ASSERT_TRUE(events->LoadLocalAllEvents()) << text;
    EXPECT_TRUE(events->LoadLocalAllEvents()->empty()) << text;
    EXPECT_FALSE(events->GetDownLoadingEventListStatus()) << text << ": the download has ended";
    EXPECT_FALSE(events->GetDownLoadingEventListSuccessStatus()) << text;
    EXPECT_FALSE(events->GetAssignEventTask(10010000)) << text;
  }
}

TEST_F(EventRepliesTest, JoinedResultsBecomeTheOwnResultsUpToTheFirstMissingMember) {
  // The index promises three members but eventResult1 is not there, so eventResult2 is never
  // reached although it is valid.
  events->SetUserJoinedEvtResults(
      R"({"index":3,"eventResult0":{"id":1,"event_id":1001,"user_id":"77","result":400,"progress":12,"progress_rwded":2,"exts":"False","upscore_times":1},)"
      R"("eventResult2":{"id":2,"event_id":3001,"user_id":"77","result":9}})");
  ASSERT_TRUE(events->GetPlayerEventUserRankInfoById(1001));
  EXPECT_EQ(events->GetPlayerEventUserRankInfoById(1001)->progress, 12);
  EXPECT_FALSE(events->GetPlayerEventUserRankInfoById(3001)) << "reading stopped at the missing eventResult1";
}

}  // namespace

namespace {

// A server client whose log-in reports success but brings no user id.
struct NoIdFromLogIn : GameServerNeighbours {
  int logIns = 0, popups = 0, posts = 0;
  // Completes at once, inside the caller's own call. A service that tried again after each
  // successful log-in would never return from here.
  void FetchUserId(Done done) override {
    ++logIns;
    done(true);
  }
  void ShowNetworkProblem() override { ++popups; }
  void PostServlet(engine::GameObject*, std::string, engine::WebForm, Reply) override { ++posts; }
};

TEST_F(MilestoneTest, ALogInThatBringsNoUserIdEndsTheCallInsteadOfRepeatingIt) {
  // The id -1 counts as having none, so both calls below must log in first.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetZorvUserId("-1");
  auto fake = std::make_unique<NoIdFromLogIn>();
  // Taken before the ownership moves into Use, as the unique pointer is empty afterwards.
  NoIdFromLogIn* seen = fake.get();
  auto before = GameServerNeighbours::Use(std::move(fake));
  events->GetAllEventList();
  // Starts empty, so a completion that never runs can be told from one that reports false.
  std::optional<bool> uploaded;
  events->SaveUserRankScore(EventResult().ToJson(), [&uploaded](bool ok) { uploaded = ok; });
  // Putting the earlier client back hands over the fake, and kept keeps it alive while its
  // counters are read through seen.
  const std::unique_ptr<GameServerNeighbours> kept = GameServerNeighbours::Use(std::move(before));
  // Two calls, the download and the upload, make one log-in and one popup each.
  EXPECT_EQ(seen->logIns, 2);
  EXPECT_EQ(seen->popups, 2);
  EXPECT_EQ(seen->posts, 0) << "nothing is sent without a user id";
  EXPECT_FALSE(events->GetDownLoadingEventListStatus());
  ASSERT_TRUE(events->LoadLocalAllEvents());
  EXPECT_TRUE(events->LoadLocalAllEvents()->empty());
  EXPECT_EQ(uploaded, false) << "the upload's completion hears of the failure";
}

}  // namespace
