// The live-event service and the message service against the local game server, on the composed
// game: the pre-steps, the event list with its milestones, uploads, joins, rankings and the
// player's own results, and the messages of the log-in reply.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "events/ZorvEventServiceImpl.h"
#include "services/account/AccountNeighbours.h"
#include "services/account/ZorvHttpClien.h"
#include "services/net/GameGate.h"
#include "services/account/ZorvUser.h"
#include "tasks/messages/ZorvMessageServiceImpl.h"
#include "testing/AccountServerFixture.h"

namespace {

// The service is looked up at each call, and tests ask again for the player id after a log-in,
// because the id held before it is not the one the server hands out.
ZorvUserInfoService* UserInfo() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

// Tests run the real event service against the local server. A request is started, its callback
// sets a local flag, and StepUntil runs the game until that flag shows; nothing has arrived when
// the starting call returns.
class EventProtocolTest : public AccountServerFixture {
 protected:
  // Use hands back the neighbours that were installed, and they are kept so that the destructor
  // can put them back for later tests.
  EventProtocolTest() { previous = AccountNeighbours::Use(nullptr); }
  ~EventProtocolTest() override {
    ZorvEventServiceImpl::ClearsharedInstance();
    AccountNeighbours::Use(std::move(previous));
  }

  // Addresses: the launch's notice, which sets the gateway's address (no log-in yet).
  void Addresses() {
    bool noticed = false;
    // The other two callbacks do nothing, so an entrance that fails shows up only as the wait
    // below running out.
    GameGate::sharedInstance()->Entrance([&noticed] { noticed = true; }, [] {}, [](const std::string&) {});
    // A failed ASSERT leaves only this helper. The calling test is marked as failed but still runs
    // its next lines.
    ASSERT_TRUE(StepUntil([&noticed] { return noticed; }));
  }

  // Listed: the event list downloaded, the user id fetched first on a fresh device.
  void Listed() {
    Addresses();
    events->GetAllEventList();
    // The list download takes no callback here, so its success status is polled instead.
    const bool listed = StepUntil([this] { return events->GetDownLoadingEventListSuccessStatus(); });
    ASSERT_TRUE(listed);
    // The list is followed by ranking downloads for ended events. Waiting until the queue is empty
    // and no ranking is loading keeps that traffic from overlapping with what the test does next.
    ASSERT_TRUE(StepUntil([this] { return events->allZorvEventsLinkedList().empty() && !events->GetDownLoadingEventRankListStatus(); }));
  }
  // The flag must be captured by reference: a copy would keep the value it had at the call, and
  // the wait would never see the callback's change.
  bool Waited(const bool& flag) { return StepUntil([&flag] { return flag; }); }

  // This initializer runs before the constructor body, so the service is obtained before the
  // account neighbours are swapped.
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  std::unique_ptr<AccountNeighbours> previous;
};

TEST_F(EventProtocolTest, AFreshDeviceLogsInFirstThenDownloadsTheListWithItsMilestonesAndTheEndedRankings) {
  // The test is about the log-in coming first, so it holds only if the device really starts
  // without a known id.
  ASSERT_FALSE(ZorvUser::IsKnownId(UserInfo()->GetZorvUserId()));
  Listed();
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 1) << "the user id came first";
  EXPECT_EQ(CountRequests("/Zorv/EventServlet/GetAllEventInfoServlet"), 1) << "then the list, once";
  ASSERT_TRUE(events->LoadLocalAllEvents());
  ASSERT_TRUE(events->GetZorvEventInfoById(1001));
  EXPECT_EQ(events->GetEventStatus(*events->GetZorvEventInfoById(1001)), EventStatus::OPEN);
  // A milestone's task id is the event id times 10000 plus its zero-based place: event 1001 has
  // 10010000, 10010001 and 10010002.
  for (int land = 0; land < 3; ++land) EXPECT_TRUE(events->GetAssignEventTask(10010000 + land)) << land;
  ASSERT_TRUE(events->GetZorvEventInfoById(3001));
  EXPECT_EQ(events->GetEventStatus(*events->GetZorvEventInfoById(3001)), EventStatus::CLOSED);
  EXPECT_TRUE(StepUntil([this] { return CountRequests("/Zorv/EventServlet/GetEventResult") >= 1; }))
      << "the ended event's result was asked for";
  for (const zorv_server::JournalEntry& entry : local->Journal()) {
    // Only requests to the event servlets are checked for the secret; the log-in and the picture
    // downloads are left out.
    if (entry.path.starts_with("/Zorv/EventServlet/")) {
      EXPECT_TRUE(entry.withSecret) << entry.path;
    }
  }
  // The listed events' pictures follow the list, each name fetched once.
  EXPECT_TRUE(StepUntil([this] { return CountRequests("/image/w101.png") == 1 && CountRequests("/image/event_board.png") == 1; }));
}

TEST(EventPictureTest, OnlyPlainPictureNamesAreFetchedEachOnce) {
  engine::LogCapture log(true);
  std::vector<ZorvEventInfo> events(5);
  // The five names cover a plain name, an empty one, one that climbs out of the folder, a repeat
  // and a second plain name. Two addresses remain, in the order the names first appear.
  const char* names[] = {"w101", "", "../seed", "w101", "event_board"};
  for (int i = 0; i < 5; ++i) {
    events[static_cast<std::size_t>(i)].id = 1001 + i;
    events[static_cast<std::size_t>(i)].pic_name = names[i];
  }
  EXPECT_EQ(ZorvEventServiceImpl::EventPicUrls(events, "http://down/"),
            (std::vector<std::string>{"http://down/image/w101.png", "http://down/image/event_board.png"}));
  // Ids count up from 1001, so the third name, the one with the path in it, belongs to event 1003.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "event 1003 names no plain picture"));
}

TEST_F(EventProtocolTest, AnUploadIsKeptJoinedResultsRefreshAndTheRankingNamesThePlayer) {
  Listed();
  const std::string userId = UserInfo()->GetZorvUserId();
  // A best of 4000 is held on the device first, so that the -1 after the upload shows it was
  // removed and not merely absent from the start.
  events->SetEventResultHistoryAmount(4000, 1001);
  EventResult result;
  result.event_id = 1001;
  result.user_id = userId;
  // 99000 is chosen to beat the seeded best of 98000, which is what puts the player at rank 1
  // below.
  result.result = 99000;
  result.progress = 12;
  result.exts = events->GetPlayerInfo(1001, false);
  result.nick_name = "Ann";
  bool done = false, outcome = false;
  // One callback sets both values, so once done is seen the outcome is valid as well.
  events->UpLoadEventProcess(result, [&](bool ok) { done = true, outcome = ok; });
  ASSERT_TRUE(Waited(done));
  EXPECT_TRUE(outcome);
  EXPECT_EQ(events->GetEventResultHistoryAmount(1001), -1) << "the server holds the best now";
  ASSERT_TRUE(events->GetPlayerEventUserRankInfoById(1001));
  // The player's own row is already updated by the upload, before any ranking has been requested.
  EXPECT_EQ(events->GetPlayerEventUserRankInfoById(1001)->result, 99000);
  EXPECT_EQ(events->GetPlayerEventUserRankInfoById(1001)->progress, 12);

  bool ranked = false;
  events->_GetEventRankList(1001, userId, [&ranked] { ranked = true; });
  ASSERT_TRUE(Waited(ranked));
  ASSERT_TRUE(events->GetEventUserRankInfoById(1001));
  EXPECT_EQ(events->GetEventUserRankInfoById(1001)->size(), 100u);
  EXPECT_EQ(events->GeEventRank(1001), 1) << "the best score of the seeded ranking is 98000";
  ASSERT_TRUE(events->GetPlayerEventUserRankInfoById(1001));
  EXPECT_EQ(events->GetPlayerEventUserRankInfoById(1001)->nick_name, "Ann");
}

TEST_F(EventProtocolTest, AnOpenEventIsJoinedWithAZeroResultOnlyWhenTheCallerAsksAndEveryCallCompletes) {
  Listed();
  const std::string userId = UserInfo()->GetZorvUserId();
  EventResult asked;
  asked.event_id = 1001;
  asked.user_id = userId;
  bool done = false;
  events->GetUserEventRankList(asked.ToJson(), [&done] { done = true; }, false);
  ASSERT_TRUE(Waited(done));
  EXPECT_EQ(CountRequests("/Zorv/EventServlet/SaveEventResultServlet"), 0) << "not asked to join";

  // The flag has to be lowered again, or the next wait would end at once on the first call's
  // completion.
  done = false;
  events->GetUserEventRankList(asked.ToJson(), [&done] { done = true; }, true);
  ASSERT_TRUE(Waited(done));
  // The count covers the whole test: it was 0 after the first call, so 1 means that only this call
  // joined.
  EXPECT_EQ(CountRequests("/Zorv/EventServlet/SaveEventResultServlet"), 1) << "joined with a zero result";
  bool joined = false;
  events->CheckEventResult(1001, userId, [&joined] { joined = true; }, false);
  ASSERT_TRUE(Waited(joined));
  ASSERT_TRUE(events->GetPlayerEventUserRankInfoById(1001)) << "the ranking runs down to her row";
  EXPECT_EQ(events->GetPlayerEventUserRankInfoById(1001)->result, 0);
  // 150 runners and 2 watch dogs stand above her zero, which gives 153. The rank therefore cannot
  // be her place in the stored list, which ends at 100.
  EXPECT_EQ(events->GeEventRank(1001), 153) << "below the seeded 150 runners and 2 watch dogs";
  EXPECT_EQ(events->GetEventUserRankInfoById(1001)->size(), 100u) << "the hundred best are kept";

  // Two joined-results requests at once each hear back.
  int completions = 0;
  // A success adds 1 and a failure 100. Two successes give exactly 2, while any failure also ends
  // the wait but then fails the equality check.
  events->GetUserJoinedEvtResults(userId, [&completions](bool ok) { completions += ok ? 1 : 100; });
  events->GetUserJoinedEvtResults(userId, [&completions](bool ok) { completions += ok ? 1 : 100; });
  ASSERT_TRUE(StepUntil([&completions] { return completions >= 2; }));
  EXPECT_EQ(completions, 2);
}

// A run's result made while the device had no player id yet (the result page names the id it
// holds): the upload logs in first and sends the result under the id it fetched.
TEST_F(EventProtocolTest, AResultMadeBeforeTheLogInIsUploadedUnderTheFetchedId) {
  // Only the addresses are fetched, not the list, because downloading the list would log the
  // device in and give it an id too early.
  Addresses();
  ASSERT_FALSE(ZorvUser::IsKnownId(UserInfo()->GetZorvUserId()));
  EventResult result;
  result.event_id = 1001;
  // This is the id held before the log-in, which the upload has to replace: the stored row is
  // later compared with the fetched one.
  result.user_id = UserInfo()->GetZorvUserId();
  result.result = 4200;
  result.exts = events->GetPlayerInfo(1001, false);
  bool done = false, outcome = false;
  events->SaveUserRankScore(result.ToJson(), [&](bool ok) { done = true, outcome = ok; });
  ASSERT_TRUE(Waited(done));
  EXPECT_TRUE(outcome) << "the server refused the result";
  const std::string fetched = UserInfo()->GetZorvUserId();
  ASSERT_TRUE(ZorvUser::IsKnownId(fetched));
  const std::optional<EventResult> own = events->GetPlayerEventUserRankInfoById(1001);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->user_id, fetched);
  EXPECT_EQ(own->result, 4200);
}

TEST_F(EventProtocolTest, TheProfileHasNineteenFieldsAndAGuestsNameWithoutAnAccountRecord) {
  // Emptying the account record is what makes the profile fall back to the guest's name.
  UserInfo()->SetZorvUserInfo("");
  const std::string profile = events->GetPlayerInfo(-1, false);
  std::vector<std::string> fields;
  std::size_t from = 0;
  // The part after the last semicolon is added before the loop ends, and empty parts count too, so
  // 19 fields mean 18 separators.
  while (true) {
    const std::size_t at = profile.find(';', from);
    fields.push_back(profile.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  ASSERT_EQ(fields.size(), 19u) << profile;
  EXPECT_EQ(fields[0], "False");
  EXPECT_EQ(fields[13], "Guest");
  EXPECT_TRUE(fields[14].starts_with("a")) << "the first configured icon: " << fields[14];
  // The second argument becomes the first field. Including the semicolon in the comparison shows
  // that the field is exactly True.
  EXPECT_EQ(events->GetPlayerInfo(1001, true).substr(0, 5), "True;");
}

TEST_F(EventProtocolTest, TheLogInReplysMailBecomesTheMessageListNewestFirst) {
  ZorvMessageService* messages = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService();
  Addresses();
  bool done = false;
  // The joined results themselves do not matter, so the outcome is ignored. The call is made for
  // the log-in it needs, whose reply carries the mail.
  ZorvEventServiceImpl::SharedZorvEventService()->GetUserJoinedEvtResults("", [&done](bool) { done = true; });
  ASSERT_TRUE(Waited(done));
  const std::vector<MsgInfo>& list = messages->LoadAllMessage();
  // An ASSERT is needed here because the order check below reads the first two entries.
  ASSERT_GE(list.size(), 2u) << "the broadcast mails";
  for (const MsgInfo& message : list) EXPECT_EQ(message.user_id, "0") << "mail for others is not kept";
  // This holds when the first message sorts ahead of the second or when they tie, so two mails of
  // the same time do not fail.
  EXPECT_TRUE(MsgInfoTimeComparer{}(list[0], list[1]) || !MsgInfoTimeComparer{}(list[1], list[0]));
  EXPECT_TRUE(messages->GetZorvMessageIsPostPrompt()) << "a mail of prompt type 0 pops up";
  EXPECT_TRUE(messages->HasUnreadMessage());
  for (const MsgInfo& message : list) messages->SetZorvMessageIsRead(message.msg_type);
  EXPECT_FALSE(messages->HasUnreadMessage());
}

}  // namespace

namespace {

TEST_F(EventProtocolTest, ReachedMilestonesAreClaimedOneAfterAnotherEachCreditedOnceAndAFailedUploadLeavesTheStepOpen) {
  Listed();
  const std::string userId = UserInfo()->GetZorvUserId();
  EventResult result;
  result.event_id = 1001;
  result.user_id = userId;
  result.result = 700;
  result.progress = 12;  // event 1001's milestones are reached at 3, 10 and 25
  result.exts = events->GetPlayerInfo(1001, false);
  bool uploaded = false;
  events->UpLoadEventProcess(result, [&uploaded](bool) { uploaded = true; });
  ASSERT_TRUE(Waited(uploaded));

  // The balance is taken after the upload, so the later comparison measures the claims alone.
  const int coins = UserInfo()->GetCoinCount();
  std::vector<int> shownSteps;
  // The test plays the reveal page: it keeps the closing callback it is handed and calls it when
  // the page would close.
  std::function<void()> close;
  bool done = false;
  events->CheckEventListProcessPrize(
      {*events->GetZorvEventInfoById(1001)},
      [&](const Task& task, int step, std::function<void()> closed) {
        // Steps count from 1 but task ids from 0, so step 1 belongs to task 10010000 and step 2 to
        // 10010001.
        EXPECT_EQ(task.id, 10010000 + step - 1);
        shownSteps.push_back(step);
        close = std::move(closed);
      },
      [&done] { done = true; });
  for (int shown = 1; shown <= 2; ++shown) {
    // The exact count shows that the claims wait for each other: step 2 must not appear while the
    // page of step 1 is still open.
    ASSERT_TRUE(StepUntil([&] { return static_cast<int>(shownSteps.size()) == shown; })) << shown;
    EXPECT_TRUE(events->MilestoneClaimsRunning());
    // The callback is taken out before it is called, since the call may show the next step at once
    // and store a new one in close. Clearing close afterwards would lose that one.
    std::exchange(close, nullptr)();
  }
  ASSERT_TRUE(Waited(done));
  EXPECT_EQ(shownSteps, (std::vector<int>{1, 2})) << "step 3 is not reached at 12";
  ASSERT_TRUE(events->GetPlayerEventUserRankInfoById(1001));
  // Bit n stands for step n and bit 0 stays unused, so steps 1 and 2 give 2 + 4 = 6.
  EXPECT_EQ(events->GetPlayerEventUserRankInfoById(1001)->progress_rwded, 0b110) << "as the server keeps it";
  EXPECT_EQ(UserInfo()->GetCoinCount(), coins) << "the reveal page grants; the claim grants nothing more";
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  ASSERT_NE(tasks, nullptr);
  EXPECT_TRUE(tasks->GetTaskIsGetReward(10010000));
  EXPECT_TRUE(tasks->GetTaskIsGetReward(10010001));
  EXPECT_FALSE(tasks->GetTaskIsGetReward(10010002));

  // The server refuses the next claim (the event has closed): the step stays claimable.
  EventResult further = *events->GetPlayerEventUserRankInfoById(1001);
  // Progress 30 passes the last milestone at 25, so step 3 is now due. The row is set only on the
  // device, not uploaded.
  further.progress = 30;
  events->SetUserSelfRankInfo(further);
  // The local server's clock moves on by five days, which puts the claim after the event's end.
  local->Clock().Set(local->Clock().NowMs() + 5LL * 24 * 3600 * 1000);
  done = false;
  // Both the flag and the list are reset, otherwise the first round's results would satisfy or
  // spoil the checks below.
  shownSteps.clear();
  events->CheckEventListProcessPrize({*events->GetZorvEventInfoById(1001)},
                                     [&](const Task&, int step, std::function<void()>) { shownSteps.push_back(step); },
                                     [&done] { done = true; });
  ASSERT_TRUE(Waited(done));
  EXPECT_TRUE(shownSteps.empty()) << "nothing is shown for a refused claim";
  // The refused step stays unmarked while step 2 keeps its mark, so a failure neither grants
  // anything nor undoes an earlier claim.
  EXPECT_FALSE(events->GetPlayerEventUserRankInfoById(1001)->IsRwdedProgress(3));
  EXPECT_TRUE(events->GetPlayerEventUserRankInfoById(1001)->IsRwdedProgress(2));
  // The run also ends after a refusal; a state left as running would look like a claim still in
  // progress.
  EXPECT_FALSE(events->MilestoneClaimsRunning());
}

}  // namespace
