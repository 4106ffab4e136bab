// The statistics facade as the game composes it, posting to a loopback statistics endpoint on a
// held clock: the wire form of its events, the address rule, the counters, the secret guard and
// the in-flight cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SecondarySinks.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "services/account/AccountCredentials.h"
#include "services/account/SDKGameCenter.h"
#include "services/net/GameGate.h"
#include "engine/net/WebRequests.h"
#include "engine/time/Loop.h"
#include "testing/ServerClientFixture.h"
#include "testing/StatisticsTransport.h"

namespace {

using Quillon::PlayerPrefs;

// The facade under test keeps its list, tallies and waiting posts in static state that outlives a
// test, so the fixture clears it on both sides of each one. Tests log events, wait for the
// answers, then read what the loopback server received.
class StatisticsEventsTest : public ServerClientFixture {
 protected:
  // The reset comes before any event, so tallies start at zero. The scripted "1" is the default
  // answer that counts a post as taken; a test that needs a delay or an error scripts the same
  // path again.
  StatisticsEventsTest() {
    FlurryStatisticsGame::ResetForTesting();
    server.Script("/statistics", Reply::Text("1"));
  }
  // Some tests store a secret or password and some end with posts still pending. Both would reach
  // the next test, as a bearer header or as extra requests, unless they are dropped here.
  ~StatisticsEventsTest() override {
    AccountCredentials::Forget();
    FlurryStatisticsGame::ResetForTesting();
  }
  // KnowTheAddress: the gateway's start-up data names the loopback endpoint.
  void KnowTheAddress() {
    // Works on a copy of the current settings, so fields not named here keep their values. Use
    // installs the copy before InitData runs on it; a test that changes the port later repeats
    // both steps in this order.
    ServerSettings::Values settings = ServerSettings::Get();
    settings.statisticsHost = "127.0.0.1";
    settings.statisticsPort = server.Port();
    settings.useCloud = false;
    settings.serverHttps = false;
    settings.defaultHost = "127.0.0.1";
    settings.gatePort = server.Port();
    ServerSettings::Use(settings);
    std::string host;
    (void)GameLanguageIP::InitData(host);
  }
  // Vals: the "val" fields the endpoint received, in order.
  std::vector<std::string> Vals() const {
    // The order is that of arrival, not of logging. Events in flight together can overtake each
    // other, so a test either waits between events or sorts before it compares.
    std::vector<std::string> vals;
    for (const auto& request : server.Requests()) {
      for (const auto& [name, value] : request.form) {
        if (name == "val") vals.push_back(value);
      }
    }
    return vals;
  }
  // AllAnswered: a wait that ends with the last answer; its limit only bounds a failing test.
  static bool AllAnswered() { return FlurryStatisticsGame::AwaitAnswers(std::chrono::seconds(15)); }
  // Header: the eight header values of an event built now, joined.
  static std::string Header() {
    // The literal is the time at which the fixture's clock is held. It fills place 0 (event time),
    // place 2 and place 5 (sign-up time), so this header fits only while a test neither advances
    // the clock nor stores a sign-up time.
    const std::string at = "2024-03-01 12:00:00";
    return at + ",-1," + at + ",xiaomi," + GameGate::strChnid() + "," + at + "," + SDKGameCenter::uuid() + ",US";
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  // Gives an empty string when the header is missing. The test on resent posts would then see one
  // shared id instead of six and fail, so a lost header does not go unnoticed.
  static std::string RequestId(const engine::testing::LoopbackHttpServer::Received& request) {
    for (const auto& [name, value] : request.headers) {
      if (name == engine::WebRequests::kRequestIdHeader) return value;
    }
    return {};
  }
};

TEST_F(StatisticsEventsTest, AButtonEventTravelsAsTheEndpointsFormByteForByte) {
  KnowTheAddress();
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  // The call adds to the total rather than setting it, so the difference is passed: with 1 day on
  // record it adds 2 and ends at 3.
  statistics->GMfuncAddLogInTotalDays(3 - statistics->GetLogInTotalDays());
  statistics->SetMaxTravel(12);
  Factory()->GetZorvRoleService()->GetDefaultCharacter()->level = 7;
  WeaponService* weapons = Factory()->GetWeaponService();
  // The level goes to the weapon that already ranks highest, so the highest owned level becomes 5.
  // The assertion below confirms it before the event text relies on it.
  weapons->SetWeaponLevel(weapons->GetOwnMaxLevelWeapon()->locUniqueId, 5);
  ASSERT_EQ(weapons->getOwnWeaponmaxlevel(), 5);

  FlurryStatisticsGame::ClickButtonDoCallBackOnlyClick("Share_Ins");
  ASSERT_TRUE(AllAnswered());
  ASSERT_EQ(server.Requests().size(), 1u);
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.path, "/statistics");
  // After the eight header values come click 1, success 0, then the state set above: 3 log-in
  // days, character level 7, travel 12, weapon level 5. A pair list is compared, so the order of
  // the fields counts too.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"cmd", "log"}, {"name", "ClickButton_Share_Ins"}, {"val", Header() + ",1,0,3,7,12,5"}};
  EXPECT_EQ(request.form, expected);
  EXPECT_EQ(FlurryStatisticsGame::tally().taken, 1u) << "the endpoint's \"1\"";

  // The success form swaps the first two flags, giving 0,1 where the click gave 1,0.
  FlurryStatisticsGame::ClickButtonDoCallBackOnlySuccess("WatchAD_FreeCoin", true);
  ASSERT_TRUE(AllAnswered());
  FlurryStatisticsGame::LogForGameLevelDetail("Level_Detail", 30001, true);
  // Waiting after each event keeps only one post in flight, which is what lets vals[1] and vals[2]
  // be addressed by index below.
  ASSERT_TRUE(AllAnswered());
  const std::vector<std::string> vals = Vals();
  ASSERT_EQ(vals.size(), 3u);
  EXPECT_EQ(vals[1], Header() + ",0,1,3,7,12,5");
  // The 17 is the length of ",30001,True,3,7,5". Only this much after the header is compared;
  // whatever the event appends behind it is left open.
  EXPECT_EQ(vals[2].substr(0, Header().size() + 17), Header() + ",30001,True,3,7,5") << vals[2];
}

TEST_F(StatisticsEventsTest, ValuesKeepTheirPlacesAndTheirText) {
  KnowTheAddress();
  // Pairs the values given to LogEvent with the text expected after the header and its comma.
  struct Case {
    FlurryStatisticsGame::Values values;
    std::string_view sent;
  };
  // Row by row: floats print in short form and switch to an exponent between 9999999 and 1.5e7;
  // booleans are capitalised; an empty string and a missing value both leave an empty place;
  // commas, percent signs and line breaks inside a value are escaped. Without the escape "1,5"
  // would read as two values and shift those behind it.
  const Case cases[] = {
      {{1234.5f, 0.35f, 9999999.0f, 1.5e7f}, "1234.5,0.35,9999999,1.5E+07"},
      {{-4, true, false, std::string()}, "-4,True,False,"},
      {{"a", "b", std::nullopt, "d"}, "a,b,,d"},
      {{"1,5", "50%", "two\nlines"}, "1%2C5,50%25,two%0Alines"},
  };
  for (const Case& c : cases) FlurryStatisticsGame::LogEvent("Values", c.values);
  ASSERT_TRUE(AllAnswered());
  // Posts run side by side, so they may arrive in any order.
  std::vector<std::string> vals = Vals();
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(Header() + "," + std::string(c.sent));
  // Both sides are sorted, so the comparison checks which texts arrived and how many times, not
  // their order.
  std::sort(vals.begin(), vals.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(vals, expected);
}

TEST_F(StatisticsEventsTest, EventsOfAFramePostAfterItWithTheSameForms) {
  KnowTheAddress();
  // The hook must overwrite this. If it never ran, 99 would fail the check for 0 instead of
  // passing by default.
  std::size_t postedInFrame = 99;
  const engine::HookHandle report = engine::Loop::AddHook(engine::LoopPhase::AfterUpdate, [&] {
    FlurryStatisticsGame::LogEvent("InFrame", {"50%", 3, true});
    // The free-form calls send their text as it stands: "a,b,c" keeps its commas and fills three
    // places, while the "50%" given to LogEvent is escaped to "50%25".
    FlurryStatisticsGame::ReportDetail("FreeFormInFrame", "a,b,c");
    FlurryStatisticsGame::ReportValue("FreeFormInFrame", 7);
    // Adds requests that have arrived to posts still waiting or in flight, so a post started
    // inside the frame is counted whichever stage it has reached.
    postedInFrame = server.Requests().size() + FlurryStatisticsGame::Pending();
  });
  engine::Loop::Step();
  // The hook holds references to this test's locals, so it must be gone before they are.
  engine::Loop::RemoveHook(report);
  EXPECT_EQ(postedInFrame, 0u) << "the frame only records them";
  EXPECT_EQ(FlurryStatisticsGame::tally().posted, 3u);
  ASSERT_TRUE(AllAnswered());
  std::vector<std::string> vals = Vals();
  std::sort(vals.begin(), vals.end());
  std::vector<std::string> expected{Header() + ",50%25,3,True", Header() + ",a,b,c", Header() + ",7"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(vals, expected);
}

// Posts an earlier test left out (an endpoint slow to answer on a busy machine) fill the
// sender's flights; a transport installed after them still sees its own post at once.
TEST_F(StatisticsEventsTest, ATransportInstalledBehindPostsLeftOutSeesItsOwnAtOnce) {
  // A transport that supplies an address but never calls the answer back. Each post handed to it
  // stays in flight for good, so the sender's places fill up and stay full.
  class Unanswering : public ForwardingAnalyticsNeighbours {
   public:
    using ForwardingAnalyticsNeighbours::ForwardingAnalyticsNeighbours;
    std::string StatisticsAddress() override { return "http://127.0.0.1:9/statistics"; }
    std::shared_ptr<engine::WebRequest> Post(const std::string&, engine::WebForm&, std::string_view, Answer, std::uint64_t) override { return nullptr; }
  };
  // The inner call takes out the installed neighbours and hands them to the wrapper, which is then
  // installed in turn. The wrapper thus owns the game's own object until the end of the test.
  AnalyticsNeighbours::Use(std::make_unique<Unanswering>(AnalyticsNeighbours::Use(nullptr)));
  for (int i = 0; i < 6; ++i) FlurryStatisticsGame::LogEvent("LeftOut", {i});
  ASSERT_EQ(FlurryStatisticsGame::Pending(), 6u) << "four in flight, two waiting";
  {
    // Lives only in this block, so the wrapper is the installed object again when the block ends;
    // the cast further down depends on that.
    InstalledStatisticsTransport transport;
    FlurryStatisticsGame::LogEvent("Seen", {1});
    // Had the event queued behind the six left out, no name would be recorded yet, as nothing ever
    // frees a flight.
    EXPECT_EQ(transport->Names(), (std::vector<std::string>{"Seen"}));
  }
  // Undoes the wrapping: the wrapper is taken out, the game's object is moved from its "game"
  // member and installed again. The wrapper itself dies with this local. Later tests would
  // otherwise post to a transport that never answers.
  std::unique_ptr<AnalyticsNeighbours> mine = AnalyticsNeighbours::Use(nullptr);
  AnalyticsNeighbours::Use(std::move(static_cast<Unanswering*>(mine.get())->game));
}

TEST_F(StatisticsEventsTest, NothingIsSentBeforeTheAddressIsKnownNorLater) {
  // No address is known yet, so the event is built (eight header values and one of its own make 9)
  // and counted as unaddressed, but not queued for later.
  FlurryStatisticsGame::LogEvent("Early", {1});
  EXPECT_EQ(FlurryStatisticsGame::list.size(), 9u) << "built all the same";
  EXPECT_EQ(FlurryStatisticsGame::tally().unaddressed, 1u);
  KnowTheAddress();
  // This variant builds the list without posting. Two values give 8 + 2 = 10 entries; if the list
  // were appended to instead of refilled it would hold 19.
  FlurryStatisticsGame::LogEventNoLogSelf("Quiet", {7, 8});
  EXPECT_EQ(FlurryStatisticsGame::list.size(), 10u) << "the list is refilled";
  EXPECT_EQ(FlurryStatisticsGame::list.back(), "8");
  FlurryStatisticsGame::LogEvent("Late", {2});
  ASSERT_TRUE(AllAnswered());
  // A single request shows both rules at once: "Early" was not held back until the address came,
  // and "Quiet" was not sent at all. Field 1 of the form is the event's name.
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].form.at(1).second, "Late");
}

TEST_F(StatisticsEventsTest, TheSignUpTimeIsStoredOrTheServerTimeOfEachEvent) {
  // With no sign-up time stored, place 5 takes the server time at which the event is built.
  FlurryStatisticsGame::LogEventNoLogSelf("A", {});
  EXPECT_EQ(FlurryStatisticsGame::list.at(5), "2024-03-01 12:00:00");
  Advance(61);
  FlurryStatisticsGame::LogEventNoLogSelf("B", {});
  // Place 0 is the event's own time, so equality shows that the first event's time was not stored
  // as the sign-up time.
  EXPECT_EQ(FlurryStatisticsGame::list.at(5), FlurryStatisticsGame::list.at(0)) << "it moves with the clock";
  EXPECT_NE(FlurryStatisticsGame::list.at(5), "2024-03-01 12:00:00");
  // Once the key exists its text is used as it stands, in place of the clock.
  PlayerPrefs::SetString("K_T_SU", "2023-12-24 08:30:00", false);
  FlurryStatisticsGame::LogEventNoLogSelf("C", {});
  EXPECT_EQ(FlurryStatisticsGame::list.at(5), "2023-12-24 08:30:00");
}

TEST_F(StatisticsEventsTest, CountersLiveInTheSaveStore) {
  EXPECT_EQ(FlurryStatisticsGame::GetSumTime("K_F_TPLAY"), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("K_F_TPLAY")) << "reading makes no key";
  // Clearing a counter that was never set must not create its key either, just as reading it does
  // not.
  FlurryStatisticsGame::ClearSumTime("K_F_TPLAY");
  EXPECT_FALSE(PlayerPrefs::HasKey("K_F_TPLAY"));
  // SumTime adds one and Sum adds the given amount; both return the new total, and a missing key
  // counts as 0.
  EXPECT_EQ(FlurryStatisticsGame::SumTime("K_F_TPLAY"), 1);
  EXPECT_EQ(FlurryStatisticsGame::SumTime("K_F_TPLAY"), 2);
  EXPECT_EQ(FlurryStatisticsGame::Sum("K_STAYHOME", 40), 40);
  EXPECT_EQ(FlurryStatisticsGame::Sum("K_STAYHOME", 2), 42);
  // Replaces the values in memory with those on disk, so the 42 read next can only come from what
  // Sum had already written out.
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(FlurryStatisticsGame::GetSumTime("K_STAYHOME"), 42) << "Sum flushes";
  FlurryStatisticsGame::ClearSumTime("K_STAYHOME");
  EXPECT_EQ(FlurryStatisticsGame::GetSumTime("K_STAYHOME"), 0);
}

TEST_F(StatisticsEventsTest, NoEventCarriesTheAccountSecretOrPassword) {
  KnowTheAddress();
  AccountCredentials::StoreSecret("s3cr3t-token");
  AccountCredentials::StorePassword("hunter22");
  engine::LogCapture log(true);
  // The secret is also caught inside a longer text, and the whole value becomes "***", not just
  // the matching part. The neighbouring values keep their places, and the two masked values
  // together cause one warning.
  FlurryStatisticsGame::LogEvent("Leak", {"before", "id:s3cr3t-token", "hunter22", "after"});
  ASSERT_TRUE(AllAnswered());
  ASSERT_EQ(Vals().size(), 1u);
  EXPECT_EQ(Vals()[0], Header() + ",before,***,***,after");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_EQ(Vals()[0].find("s3cr3t"), std::string::npos);
}

// Posts are written into places and a form kept from post to post: a text past a place's room
// travels whole and says so once (the place keeps the room it grew to), and each post shows the
// secret known when it goes, not the one a post before it showed.
TEST_F(StatisticsEventsTest, KeptPlacesCarryEveryTextWholeAndEachPostItsOwnSecret) {
  KnowTheAddress();
  engine::LogCapture log(true);
  // Long enough to outgrow the room a place starts with. The first post makes the place grow and
  // the second fits into it, so the message about growing is expected once for two posts.
  const std::string longText(5000, 'q');
  for (int i = 0; i < 2; ++i) {
    FlurryStatisticsGame::LogEvent("Long", {longText});
    ASSERT_TRUE(AllAnswered());
  }
  ASSERT_EQ(Vals().size(), 2u);
  EXPECT_EQ(Vals()[0], Header() + "," + longText);
  EXPECT_EQ(Vals()[1], Vals()[0]);
  std::size_t grew = 0;
  // Adds 1 for each log line that holds the phrase and 0 for the others.
  for (const engine::LogLine& line : log.lines()) grew += line.text.find("the place grows") != std::string::npos;
  EXPECT_EQ(grew, 1u);

  AccountCredentials::StoreSecret("first-secret");
  FlurryStatisticsGame::LogEvent("Short", {1});
  // The first event has to be answered before the secret changes; otherwise it might still be
  // unsent and the two headers could not be told apart.
  ASSERT_TRUE(AllAnswered());
  AccountCredentials::StoreSecret("second-secret");
  FlurryStatisticsGame::LogEvent("Short", {2});
  ASSERT_TRUE(AllAnswered());
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 4u);
  // Returns an empty string when there is no such header, so the comparison fails instead of
  // reading past the headers.
  const auto bearer = [](const auto& request) {
    for (const auto& [name, value] : request.headers) {
      if (name == "Authorization") return value;
    }
    return std::string();
  };
  EXPECT_EQ(bearer(received[2]), "Bearer first-secret");
  EXPECT_EQ(bearer(received[3]), "Bearer second-secret");
  // The short value goes into the place that held 5000 characters before. An exact match shows
  // that nothing of the old text is left behind it.
  EXPECT_EQ(Vals()[3], Header() + ",2");
}

TEST_F(StatisticsEventsTest, AtMostFourPostsAreInFlightAndTheRestWait) {
  KnowTheAddress();
  // The delay keeps answers from coming back while the loop runs, so no flight frees up early and
  // the counts right after it are fixed: 4 posted, 6 waiting, 10 pending.
  server.Script("/statistics", Reply::Text("1").After(std::chrono::milliseconds(150)));
  for (int i = 0; i < 10; ++i) FlurryStatisticsGame::LogEvent("Burst", {i});
  EXPECT_EQ(FlurryStatisticsGame::tally().posted, FlurryStatisticsGame::kMaxInFlight);
  EXPECT_EQ(FlurryStatisticsGame::Pending(), 10u);
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(FlurryStatisticsGame::tally().posted, 10u);
  EXPECT_EQ(FlurryStatisticsGame::tally().taken, 10u);
  const std::vector<std::string> vals = Vals();
  ASSERT_EQ(vals.size(), 10u);
  std::vector<std::string> lasts;
  // The event's number is what follows the last comma. The numbers have one digit each, so sorting
  // them as text gives their numeric order.
  for (const std::string& val : vals) lasts.push_back(val.substr(val.rfind(',') + 1));
  std::sort(lasts.begin(), lasts.end());
  EXPECT_EQ(lasts, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(StatisticsEventsTest, PostsAbandonedByTheTransportAreSentAgainUnderTheirRequestIds) {
  KnowTheAddress();
  // The slow answer keeps the first four posts in flight until the abort; the other two are still
  // queued by then.
  server.Script("/statistics", Reply::Text("1").After(std::chrono::milliseconds(300)));
  for (int i = 0; i < 6; ++i) FlurryStatisticsGame::LogEvent("Cut", {i});
  // A world reset aborts every transfer without an answer.
  engine::WebRequests::Shared().AbortAll();
  // The new script is set after the abort, so the repeated posts are answered at once and the
  // three-second wait suffices.
  server.Script("/statistics", Reply::Text("1"));
  ASSERT_TRUE(FlurryStatisticsGame::AwaitAnswers(std::chrono::seconds(3)));
  EXPECT_EQ(FlurryStatisticsGame::tally().failed, 0u);
  // An event counts as posted once, however often it goes out. Repeats are counted apart: 6 posted
  // and 4 resent make 10 sends in all.
  EXPECT_EQ(FlurryStatisticsGame::tally().posted, 6u);
  EXPECT_EQ(FlurryStatisticsGame::tally().taken, 6u) << "the four cut off and the two that waited";
  EXPECT_EQ(FlurryStatisticsGame::tally().resent, 4u);
  // Every copy of one event names it by one request id, and no two events share one.
  std::map<std::string, std::set<std::string>> idsByVal;
  // Groups the ids by the event's text (field 2), which differs by its last number. If the
  // endpoint saw both the cut-off copy and the repeat, the set still has to hold a single id.
  for (const auto& request : server.Requests()) idsByVal[request.form.at(2).second].insert(RequestId(request));
  ASSERT_EQ(idsByVal.size(), 6u);
  std::set<std::string> all;
  for (const auto& [val, ids] : idsByVal) {
    EXPECT_EQ(ids.size(), 1u) << val;
    all.insert(*ids.begin());
  }
  EXPECT_EQ(all.size(), 6u);
}

// An endpoint that says "later" (429, 503) or is not there keeps the posts, which go out again
// after a pause; one that refuses a post (400) is not asked again.
TEST_F(StatisticsEventsTest, PostsTheEndpointCannotTakeNowAreKeptAndSentAgain) {
  KnowTheAddress();
  engine::LogCapture log(true);
  for (const int status : {429, 503}) {
    SCOPED_TRACE(status);
    // Clears the tallies and the kept posts, so that the 429 round does not count into the 503
    // round.
    FlurryStatisticsGame::ResetForTesting();
    server.Script("/statistics", Reply::Text("later", status));
    // The server's record of requests is not cleared by the reset, so arrivals are counted from
    // this mark.
    const std::size_t before = server.Requests().size();
    for (int i = 0; i < 3; ++i) FlurryStatisticsGame::LogEvent("Later", {i});
    // Until the endpoint has said "later" to every one of them at least once.
    for (int wait = 0; wait < 400 && server.Requests().size() < before + 3; ++wait) {
      // Answers are handed over by this call, so the loop makes it itself while it waits. The
      // limit is 400 rounds of 5 ms, about two seconds.
      AnalyticsNeighbours::Shared().DeliverAnswers();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GE(server.Requests().size(), before + 3);
    EXPECT_FALSE(FlurryStatisticsGame::AwaitAnswers(std::chrono::milliseconds(300)));
    EXPECT_EQ(FlurryStatisticsGame::Pending(), 3u) << "kept, none dropped";
    EXPECT_EQ(FlurryStatisticsGame::tally().failed, 0u);
    server.Script("/statistics", Reply::Text("1"));
    ASSERT_TRUE(FlurryStatisticsGame::AwaitAnswers(std::chrono::seconds(8)));
    EXPECT_EQ(FlurryStatisticsGame::tally().posted, 3u);
    EXPECT_EQ(FlurryStatisticsGame::tally().taken, 3u);
    // This is a lower bound because the number of repeats depends on timing: each of the three was
    // put off at least once, and some may have been more often.
    EXPECT_GE(FlurryStatisticsGame::tally().resent, 3u);
  }
  // Being told "later" is not worth a warning, whichever status says it. The count covers both
  // rounds, as the capture was opened before the loop.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

  FlurryStatisticsGame::ResetForTesting();
  server.Script("/statistics", Reply::Text("no such statistic", 400));
  FlurryStatisticsGame::LogEvent("Refused", {1});
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(FlurryStatisticsGame::tally().failed, 1u);
  // A refusal ends the event: it counts as failed, nothing stays pending, so the wait above
  // succeeds, and it is not sent again.
  EXPECT_EQ(FlurryStatisticsGame::tally().resent, 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "a refusal is said";
}

// A game playing offline has no endpoint: a wait for its answers ends once its sends find no one,
// rather than at the wait's limit, and the posts stay kept.
TEST_F(StatisticsEventsTest, AWaitForAnEndpointThatIsNotThereEndsWithThePostsKept) {
  KnowTheAddress();
  ServerSettings::Values settings = ServerSettings::Get();
  settings.statisticsPort = 1;  // nothing listens there: every connection is refused
  // KnowTheAddress has already taken up the working port, so the settings are installed and the
  // start-up step run again to move the address to the dead one.
  ServerSettings::Use(settings);
  std::string host;
  (void)GameLanguageIP::InitData(host);
  for (int i = 0; i < 3; ++i) FlurryStatisticsGame::LogEvent("Offline", {i});
  EXPECT_FALSE(FlurryStatisticsGame::AwaitAnswers(std::chrono::seconds(60)));
  EXPECT_EQ(FlurryStatisticsGame::Pending(), 3u) << "kept, none dropped";
  EXPECT_EQ(FlurryStatisticsGame::tally().failed, 0u);
  // Backing off for the whole minute would have sent them again a dozen times and more.
  EXPECT_LT(FlurryStatisticsGame::tally().resent, 8u);
}

TEST_F(StatisticsEventsTest, PostsStillKeptWhenTheGameEndsAreSaid) {
  KnowTheAddress();
  server.Script("/statistics", Reply::Text("busy", 503));
  FlurryStatisticsGame::LogEvent("Unsent", {1});
  FlurryStatisticsGame::LogEvent("Unsent", {2});
  // The wait runs out with both events kept, which is the state Unsent reports on.
  EXPECT_FALSE(FlurryStatisticsGame::AwaitAnswers(std::chrono::milliseconds(300)));
  // Opened after the failed wait, so the warning looked for below comes from the Unsent call.
  engine::LogCapture log(true);
  EXPECT_EQ(FlurryStatisticsGame::Unsent(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2 statistics events were not taken"));
  // Unsent only reports: the two events stay kept and go out once the endpoint answers "1" again.
  server.Script("/statistics", Reply::Text("1"));
  ASSERT_TRUE(FlurryStatisticsGame::AwaitAnswers(std::chrono::seconds(8)));
  // A capture of its own, so the warning from the first Unsent call does not count here.
  engine::LogCapture quiet(true);
  EXPECT_EQ(FlurryStatisticsGame::Unsent(), 0u);
  EXPECT_EQ(quiet.Count(engine::LogLevel::Warning), 0u) << "nothing to say when all went out";
}

TEST_F(StatisticsEventsTest, PostsToANewServerAddressKeepTheirOwnServersKey) {
  // A second server takes over the game-server addresses (as the main job's scratch servers do);
  // the statistics address stays the game's own server, and so does the key its posts show.
  engine::testing::LoopbackHttpServer scratch;
  scratch.Script("/Zorv/gateSv", Reply::Text("1"));
  ServerSettings::Values settings = ServerSettings::Get();
  settings.useCloud = false;
  settings.serverHttps = false;
  settings.statisticsHost = settings.defaultHost = "127.0.0.1";
  settings.statisticsPort = server.Port();
  settings.statisticsKey = "the game's own key";
  // Only the gateway and game-server ports move to the scratch server; statisticsPort above still
  // names the fixture's server. The two keys differ, so a key sent to the wrong server shows.
  settings.gatePort = settings.gameServerPort = scratch.Port();
  settings.gameKey = "the scratch server's key";
  ServerSettings::Use(settings);
  std::string host;
  (void)GameLanguageIP::InitData(host);
  FlurryStatisticsGame::LogEvent("Keyed", {1});
  engine::WebForm form;
  form.AddField("cmd", "1");
  // Posts through the shared request layer without setting a key here, so the key the scratch
  // server sees was added on the way out.
  auto gate = engine::WebRequests::Shared().Post(scratch.Url("/Zorv/gateSv"), form);
  ASSERT_TRUE(AllAnswered());
  // AllAnswered waits for statistics posts only, so this request is pumped by hand until it is
  // done, for about two seconds at most.
  for (int wait = 0; wait < 400 && !gate->IsDone(); ++wait) {
    engine::WebRequests::Shared().Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Names a missing header "(none)", so that the last check can tell no key at all from a wrong or
  // an empty one.
  const auto keyOf = [](const auto& request) {
    for (const auto& [name, value] : request.headers) {
      if (name == ServerSettings::kGameKeyHeader) return value;
    }
    return std::string("(none)");
  };
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(keyOf(server.Requests()[0]), "the game's own key");
  ASSERT_EQ(scratch.Requests().size(), 1u);
  EXPECT_EQ(keyOf(scratch.Requests()[0]), "the scratch server's key");
  // With its own key empty, the post must go without the header, even though gameKey is still set
  // and could be picked up by mistake.
  settings.statisticsKey.clear();
  ServerSettings::Use(settings);
  FlurryStatisticsGame::LogEvent("Keyed", {2});
  ASSERT_TRUE(AllAnswered());
  EXPECT_EQ(keyOf(server.Requests().back()), "(none)") << "no other server's key stands in";
}

TEST_F(StatisticsEventsTest, AFullQueueDropsTheOldestWithOneWarning) {
  KnowTheAddress();
  // The answers are held back so that no flight frees up while the loop fills the queue; an early
  // answer would make room and lower the count of dropped events.
  server.Script("/statistics", Reply::Text("1").After(std::chrono::milliseconds(200)));
  engine::LogCapture log(true);
  // The first kMaxInFlight events fly, the next kMaxQueued wait, and each of the last 3 pushes out
  // the oldest one waiting. Pending therefore stays at the two limits added together.
  const std::size_t total = FlurryStatisticsGame::kMaxInFlight + FlurryStatisticsGame::kMaxQueued + 3;
  for (std::size_t i = 0; i < total; ++i) FlurryStatisticsGame::LogEvent("Flood", {static_cast<int>(i)});
  EXPECT_EQ(FlurryStatisticsGame::tally().droppedQueued, 3u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "at most once a minute";
  EXPECT_EQ(FlurryStatisticsGame::Pending(), FlurryStatisticsGame::kMaxInFlight + FlurryStatisticsGame::kMaxQueued);
}

TEST_F(StatisticsEventsTest, AdNetworksReachTheGatewayAsCommandFiveWithTheirAdType) {
  KnowTheAddress();
  server.Script("/Zorv/gateSv", Reply::Text("1"));
  SDKADJust* adjust = SDKADJust::SharedInstance();
  // Besides known names the list holds one in other capitals and one unknown. With the reward call
  // below, six calls are made but four posts are expected.
  for (const std::string_view network : {"ironsrc", "ironsource", "admob", "IronSrc", "unknown"}) {
    adjust->updataIntlADShowDetailForAdjust(network);
  }
  adjust->updataRewardADShowDetailForAdjust("inmobi");
  // These reports go to the gateway, not through the statistics sender, so the game is stepped
  // until they arrive instead of calling AllAnswered.
  ASSERT_TRUE(StepUntil([&] { return server.Requests().size() >= 4; }));
  std::vector<std::string> ads;
  for (const auto& request : server.Requests()) {
    EXPECT_EQ(request.path, "/Zorv/gateSv");
    // An assertion rather than an expectation, because the lines after it index into the form.
    ASSERT_GE(request.form.size(), 3u);
    EXPECT_EQ(request.form[0], (std::pair<std::string, std::string>{"cmd", "5"}));
    ads.push_back(request.form[2].second);
  }
  // The ad types are sorted as text, which puts "14" before "2"; the expected list follows that
  // order.
  std::sort(ads.begin(), ads.end());
  EXPECT_EQ(ads, (std::vector<std::string>{"14", "2", "4", "4"})) << "names outside the table report nothing";
}

}  // namespace
