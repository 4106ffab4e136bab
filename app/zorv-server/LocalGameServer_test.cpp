/*
 * Drives a LocalGameServer through real HTTP requests and compares status, body, journal and store
 * contents with what the game relies on. Tests built on LocalGameServerTest use the shared
 * fixture's server and web client. Those that need tight budgets, a store file or broken requests
 * build an OwnServer and talk to it over raw sockets. Most tests sign up a guest first and send
 * its secret with later requests, because an id alone opens nothing. Within a test the order of
 * requests matters: uploads, one-time proofs, gift codes, rate budgets and the settable server
 * clock carry state from one step to the next.
 */
#include "app/zorv-server/LocalGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/ServerState.h"
#include "app/zorv-server/SqliteServerStore.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/net/WebForm.h"
#include "testing/LocalServerFixture.h"
#include "testing/RawHttp.h"
#include "testing/TempFolder.h"

namespace {

using zorv_server::Fault;
using zorv_server::FaultChange;
using zorv_server::MemberText;
using zorv_server::ServerClock;

// The gateway is one path for many operations: the form's `cmd` field picks which one runs, so
// tests and fault switches have to name the cmd as well as the path.
constexpr const char* kGate = "/Zorv/gateSv";

// Keeps just the parsed value and drops any parse report, so a test that cares about the exact
// bytes compares the reply text itself.
engine::Json Parsed(const std::string& text) { return engine::ParseJson(text).value; }

// Text the decoder rejects comes back unchanged, so a caller can pass a field without knowing
// whether it was encoded.
std::string Unbase64(const std::string& text) {
  const std::optional<engine::Bytes> bytes = engine::Base64::Decode(text);
  return bytes ? engine::ToText(*bytes) : text;
}

// UserOf: the user record of a login reply, decoded.
engine::Json UserOf(const std::string& reply) {
  return Parsed(Unbase64(engine::JsonString(Parsed(reply), "user").value_or("")));
}

// Takes the members without their braces and wraps and encodes them: "third_id":"chn_77" becomes
// the Base64 of {"third_id":"chn_77"}. Nothing is escaped, so a value holding a quote or a
// backslash would break the JSON.
std::string Record(const std::string& members) { return engine::Base64::Encode("{" + members + "}"); }

// SaveRecord: the save record of a cloud upload, as the game builds it.
std::string SaveRecord(const std::string& userId, const std::string& data) {
  engine::Json record = engine::Json::object();
  record["id"] = nullptr;
  // An upload names its account here as well as in the form's userId, and the two have to agree: a
  // record for "42" sent under the guest's own form id is answered "0" below.
  record["userId"] = userId;
  record["userData"] = data;
  return engine::Base64::Encode(engine::WriteJsonAscii(record));
}

// Adds to the fixture the placeholder filling for table-driven tests and the two payloads that
// many tests share, a cloud upload and an event result.
class LocalGameServerTest : public LocalServerFixture {
 protected:
  // Fill: the placeholders of a table row: {id} the guest's id, {other} another account's.
  static std::string Fill(std::string text, const Guest& guest, const Guest& other) {
    // This is the time of a fresh ServerClock, not of the server under test. A row using {now}
    // passes the upload's time check just as long as the test has not moved the server's clock
    // away from the present.
    const std::string now = std::to_string(ServerClock().NowMs());
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{id}", guest.id}, {"{other}", other.id}, {"{now}", now}}) {
      // The search starts again from the front after each replacement, so a mark may occur several
      // times, but a value that contained its own mark would keep this loop running forever.
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.replace(at, mark.size(), value);
    }
    return text;
  }
  // Filling comes before encoding, since a mark such as {id} could no longer be found once the
  // text is Base64. The fields `user` and `userData` are encoded; any other field goes out as
  // plain text.
  FieldList FillAll(const FieldList& fields, const Guest& guest, const Guest& other) {
    FieldList filled;
    for (const auto& [name, value] : fields) {
      const bool payload = name == "user" || name == "userData";
      filled.emplace_back(name, payload ? engine::Base64::Encode(Fill(value, guest, other)) : Fill(value, guest, other));
    }
    return filled;
  }
  // The device stamp is a parameter so that tests can send copies from the past or the future. The
  // reply body tells the outcome: "1" for a copy taken, "0" for one refused or older, and the code
  // sync_uinfo when another device's copy has to be fetched first.
  Reply Upload(const Guest& guest, const std::string& uuid, long long timeMs, const std::string& data) {
    return Post("/Zorv/servlet/UpdateUserDataServlet",
                {{"userId", guest.id}, {"uuid", uuid}, {"time_ms", std::to_string(timeMs)},
                 {"userData", SaveRecord(guest.id, data)}, {"localCountry", "US"}, {"country", "US"}},
                guest.secret);
  }
  // Event 1001 is the one the seed keeps open, hence the default. Tests below find `"progress":4`,
  // `"progress_rwded":0` and kProfile in this text and replace them; if their spelling here
  // changes, find returns npos and replace throws std::out_of_range. `userId` may also be the mark
  // {id}, to be filled in later.
  std::string OpenEventResult(const std::string& userId, long long score, int eventId = 1001) {
    return R"({"id":0,"event_id":)" + std::to_string(eventId) + R"(,"user_id":")" + userId +
           R"(","group_id":0,"result":)" + std::to_string(score) +
           R"(,"progress":4,"progress_rwded":0,"exts":")" + kProfile + R"(","pic_string":"a101","nick_name":"UnVubmVy"})";
  }
  // kProfile: a player profile of its 19 fields.
  static constexpr const char* kProfile = "False;3;1;h001;0;e1;e2;e3;e4;5;120;30;1000;Runner;a101;False;MALE;eye1;mouth1";
};

// One row of the endpoint table: a label for the failure trace, a path, and a form whose values
// may hold the marks that Fill replaces.
struct EndpointCase {
  const char* name;
  const char* path;
  LocalServerFixture::FieldList fields;
  // expected: the whole reply, or with a leading "~" a text the reply contains.
  const char* expected;
};

// Sends each row with the guest's own secret, so a failure points at the endpoint and not at the
// access rule, which the next test covers.
TEST_F(LocalGameServerTest, EveryEndpointGivesItsGoodReply) {
  const Guest guest = NewGuest();
  const Guest other = NewGuest("device-2");
  // The id stays a mark here because the table is built with unfilled rows; the loop fills it
  // before the result is sent.
  const std::string result = OpenEventResult("{id}", 5000);
  // The rows share one server and run in this order. "joined results" expects an index of 0
  // because "event result" has not run yet, and "result check" expects true because by then it
  // has. Moving a row can therefore change what another one gets. The gift code row also shows
  // that spaces around a code are ignored.
  const std::vector<EndpointCase> cases = {
      {"notice", kGate, {{"cmd", "0"}, {"isEditor", "False"}, {"unique", "d"}, {"localCountry", "US"}, {"country", "US"}}, ""},
      {"server info", kGate, {{"cmd", "1"}, {"chnid", "xiaomi"}}, "~\"host\":\"\""},
      {"login", kGate, {{"cmd", "2"}, {"chnid", "x"}, {"isUnlockEvent", "True"}, {"user", R"({"id":"{id}"})"},
                        {"uuid", "device-1"}, {"country", "US"}, {"user_id", "{id}"}, {"language", "English"}}, "~\"joinedEvt\""},
      {"start statistics", kGate, {{"cmd", "3"}, {"user_id", "{id}"}, {"status", "1"}, {"country", "US"}}, "1"},
      {"account resync", kGate, {{"cmd", "4"}, {"user_id", "{id}"}}, "~\"user_name\":\"Guest"},
      {"ad view", kGate, {{"cmd", "5"}, {"user_id", "{id}"}, {"ads", "2"}}, "1"},
      {"gift code", kGate, {{"cmd", "12"}, {"user_id", "{id}"}, {"cdkey_no", " ZORVSTART "}},
       R"({"status":"1","payload":{"cdkey_content":"q000,100;t001,2"}})"},
      {"server info only", kGate, {{"cmd", "13"}, {"chnid", "x"}}, "~\"sv_zth\":8"},
      {"user name free", "/Zorv/servlet/CheckUserServlet", {{"user", R"({"id":"{id}","userName":"freshname1"})"}, {"time_ms", "1"}}, "0"},
      {"name and password", "/Zorv/servlet/UpdateUserInfoServlet",
       {{"user", R"({"id":"{id}","userName":"runner001","passWord":"secret001"})"}, {"time_ms", "1"}}, "1"},
      {"first upload", "/Zorv/servlet/InsertUserDataServlet", {{"userData", R"({"userId":"{id}","userData":"k=1"})"}, {"time_ms", "{now}"}}, "1"},
      {"nickname", "/Zorv/servlet/UpdateUserPicServlet", {{"user", R"({"id":"{id}","nickName":"Tmljaw==","picString":"a102"})"}, {"time_ms", "1"}}, "1"},
      {"cloud save", "/Zorv/servlet/UpdateUserDataServlet", {{"userId", "{id}"}, {"uuid", "device-1"}, {"time_ms", "{now}"},
                                                             {"userData", R"({"userId":"{id}","userData":"k=2"})"}, {"localCountry", "US"}, {"country", "US"}}, "1"},
      {"now", "/Zorv/servlet/GetNowTimeServlet", {{"state", "4"}, {"time_ms", "1"}}, "~\"next_normal\""},
      {"mail", "/Zorv/servlet/GetAllMsgInfoServlet", {{"msgInfoJsonform", ""}, {"language", "English"}, {"user_id", "{id}"}, {"time_ms", "1"}}, "~\"msg1\""},
      {"joined results", "/Zorv/servlet/ZorvGame", {{"cmd", "30001"}, {"user_id", "{id}"}, {"time_ms", "1"}}, R"({"index":0})"},
      {"feedback", "/Zorv/servlet/ZorvGame", {{"cmd", "20002"}, {"user_id", "{id}"}, {"userData", ""}, {"time_ms", "1"}, {"content", "nice"}}, "1"},
      {"event list", "/Zorv/EventServlet/GetAllEventInfoServlet", {{"eventListJsonform", ""}, {"time_ms", "1"}}, "~\"index\":8"},
      {"event result", "/Zorv/EventServlet/SaveEventResultServlet", {{"userData", ""}, {"EventResult", result}, {"checkpoint", "12"}, {"time_ms", "1"}},
       R"({"isSucesse":"true"})"},
      {"result check", "/Zorv/EventServlet/GetEventResult", {{"event_id", "1001"}, {"user_id", "{id}"}, {"time_ms", "1"}}, R"({"isSucesse":"true"})"},
      {"event ranking", "/Zorv/EventServlet/GetUserEventRankServlet", {{"event_id", "1001"}, {"user_id", "{id}"}, {"time_ms", "1"}}, "~\"eventResult99\""},
      {"home score", "/Zorv/EventServlet/UpdateScore", {{"userData", ""}, {"updateScore", R"({"id":"{id}","currenScore":120000,"exts":""})"}, {"time_ms", "1"}},
       "~\"playerCurrentRank\":1,"},
      {"home ranking", "/Zorv/EventServlet/GetRankList", {{"getRankList", R"({"play_id":"{id}"})"}, {"time_ms", "1"}}, "~\"zorvRankItemInfoList\""},
      {"rank rewards", "/Zorv/EventServlet/GetCurrentEventReward", {{"getReward", R"({"player_id":"{id}","event_id":1})"}, {"time_ms", "1"}},
       "~\"rank_reward_info\""},
      {"region check", "/region/check", {}, R"({"status":"0","data":{"is_forbidden_area":false}})"},
      {"statistics", "/statistics", {{"cmd", "log"}, {"name", "ClickButton_Share_Ins"}, {"val", "1,0,3"}}, "1"},
  };
  for (const EndpointCase& row : cases) {
    SCOPED_TRACE(row.name);
    FieldList fields = FillAll(row.fields, guest, other);
    // JSON texts of the event servlets travel plain, the others Base64.
    for (auto& [name, value] : fields) {
      if (std::string(row.path).find("EventServlet") != std::string::npos && name == "userData") value = "";
      if (name == "EventResult") value = Fill(result, guest, other);
    }
    const Reply reply = Post(row.path, fields, guest.secret);
    EXPECT_EQ(reply.status, 200) << reply.error;
    const std::string expected = row.expected;
    if (expected.starts_with("~")) EXPECT_NE(reply.body.find(expected.substr(1)), std::string::npos) << reply.body;
    else EXPECT_EQ(reply.body, expected);
  }
  // The downloads: the version text, the bundle list naming the bundle, the bundle, a picture.
  EXPECT_EQ(Get("/www_zorv/Android/text/TAVOVersion.txt?time=638700000000000000").body, "1.19");
  // The tab after the name makes the match end at the name's field, so a longer file name that
  // merely starts the same way would not satisfy it.
  EXPECT_NE(Get("/www_zorv/Android/text/versionInfoMd5.txt").body.find("event_levels.bundle\t"), std::string::npos);
  EXPECT_NE(Get("/www_zorv/Android/bundle/event_levels.bundle").body.find("event_levels"), std::string::npos);
  // A PNG file starts with the byte 0x89 followed by the letters PNG. The hex escape ends before
  // the P because P is no hex digit.
  EXPECT_TRUE(Get("/image/w101.png").body.starts_with("\x89PNG"));
}

// Covers 18 operations with three bad secrets each, 54 requests in all, then checks that the login
// treats the same situation differently: it makes a new account instead of refusing.
TEST_F(LocalGameServerTest, ARequestNamingAnIdNeedsThatAccountsSecret) {
  const Guest guest = NewGuest();
  const Guest other = NewGuest("device-2");
  // The gateway refuses with HTTP status 403, while the servlets refuse in the body, and not all
  // with the same word: InsertUserDataServlet and the joined results say "false" where the others
  // say "fails". The table pins the word for each path.
  struct Refusal {
    const char* path;
    FieldList fields;
    const char* refused;  // the body of a refusal, or "403"
  };
  const std::vector<Refusal> cases = {
      {kGate, {{"cmd", "3"}, {"user_id", "{id}"}, {"status", "1"}}, "403"},
      {kGate, {{"cmd", "4"}, {"user_id", "{id}"}}, "403"},
      {kGate, {{"cmd", "5"}, {"user_id", "{id}"}, {"ads", "1"}}, "403"},
      {kGate, {{"cmd", "9"}, {"user_id", "{id}"}, {"third_id", "chn_1"}}, "403"},
      {kGate, {{"cmd", "12"}, {"user_id", "{id}"}, {"cdkey_no", "ZORVSTART"}}, "403"},
      {"/Zorv/servlet/CheckUserServlet", {{"user", R"({"id":"{id}","userName":"freshname1"})"}}, R"({"code":"fails"})"},
      {"/Zorv/servlet/UpdateUserInfoServlet", {{"user", R"({"id":"{id}","userName":"runner001","passWord":"secret001"})"}}, R"({"code":"fails"})"},
      {"/Zorv/servlet/InsertUserDataServlet", {{"userData", R"({"userId":"{id}","userData":"k"})"}}, R"({"code":"false"})"},
      {"/Zorv/servlet/UpdateUserPicServlet", {{"user", R"({"id":"{id}","nickName":"QQ=="})"}}, R"({"code":"fails"})"},
      {"/Zorv/servlet/UpdateUserDataServlet", {{"userId", "{id}"}, {"uuid", "d"}, {"time_ms", "{now}"}, {"userData", R"({"userId":"{id}","userData":"k"})"}},
       R"({"code":"fails"})"},
      {"/Zorv/servlet/GetAllMsgInfoServlet", {{"user_id", "{id}"}}, R"({"code":"fails"})"},
      {"/Zorv/servlet/ZorvGame", {{"cmd", "30001"}, {"user_id", "{id}"}}, R"({"code":"false"})"},
      {"/Zorv/servlet/ZorvGame", {{"cmd", "20002"}, {"user_id", "{id}"}, {"content", "x"}}, R"({"code":"fails"})"},
      {"/Zorv/EventServlet/GetEventResult", {{"event_id", "1001"}, {"user_id", "{id}"}}, R"({"code":"fails"})"},
      {"/Zorv/EventServlet/GetUserEventRankServlet", {{"event_id", "1001"}, {"user_id", "{id}"}}, R"({"code":"fails"})"},
      {"/Zorv/EventServlet/UpdateScore", {{"updateScore", R"({"id":"{id}","currenScore":5,"exts":""})"}}, R"({"code":"fails"})"},
      {"/Zorv/EventServlet/GetRankList", {{"getRankList", R"({"play_id":"{id}"})"}}, R"({"code":"fails"})"},
      {"/Zorv/EventServlet/GetCurrentEventReward", {{"getReward", R"({"player_id":"{id}","event_id":1})"}}, R"({"code":"fails"})"},
  };
  for (const Refusal& row : cases) {
    const FieldList fields = FillAll(row.fields, guest, other);
    // The middle secret is valid, but for another account. It shows that holding some account is
    // not enough; the secret has to belong to the id in the form.
    for (const std::string& secret : {std::string(), other.secret, std::string("0123456789abcdef")}) {
      SCOPED_TRACE(std::string(row.path) + " " + fields.front().second + (secret.empty() ? " without a secret" : " with a wrong secret"));
      const Reply reply = Post(row.path, fields, secret);
      if (std::string(row.refused) == "403") EXPECT_EQ(reply.status, 403);
      else EXPECT_EQ(reply.body, row.refused);
    }
  }
  // The login naming the id without its secret is a new guest; the account's data stays its own.
  ASSERT_EQ(Upload(guest, "device-1", Server().Clock().NowMs(), "coins=900").body, "1");
  // The login must give a usable fresh account rather than an error, so the reply carries a
  // different id and a secret for it, and nothing of the save stored just above.
  for (const std::string& secret : {std::string(), other.secret}) {
    const Reply login = Login(guest.id, secret);
    EXPECT_NE(engine::JsonString(UserOf(login.body), "id").value_or(""), guest.id);
    EXPECT_EQ(login.body.find("coins=900"), std::string::npos);
    EXPECT_TRUE(engine::JsonString(Parsed(login.body), "secret").has_value());
  }
  // The counterpart to the loop: the owner's secret still opens the account, and the two failed
  // tries have left its save as it was.
  EXPECT_EQ(engine::JsonString(UserOf(Login(guest.id, guest.secret).body), "user_data"), "coins=900");
}

// Two rules meet here. Copies from one device are ordered by their stamps, while a copy from
// another device is judged first by whether that device has received the latest save, whatever its
// stamp says.
TEST_F(LocalGameServerTest, UploadsKeepTheNewestCopyAndTellTheOtherDeviceToResync) {
  const Guest guest = NewGuest("phone");
  // The devices' stamps lag the server's clock a little, as a reply's way does.
  const long long now = Server().Clock().NowMs() - 5000;
  EXPECT_EQ(Upload(guest, "phone", now + 1000, "coins=1").body, "1");
  // The kept copy was stamped now + 1000 and this one now + 900, so it is 100 ms older although it
  // arrives later. The next one, at now + 1100, is newer and goes in.
  EXPECT_EQ(Upload(guest, "phone", now + 900, "coins=old").body, "0") << "an older copy from the same device";
  EXPECT_EQ(Upload(guest, "phone", now + 1100, "coins=2").body, "1");
  // A second device that never received the phone's copy may not write over it.
  EXPECT_EQ(Upload(guest, "tablet", now + 2000, "coins=tablet").body, R"({"code":"sync_uinfo"})");
  // The login is the step that hands the tablet the phone's copy. isSync is true because the copy
  // was written by a device other than the one logging in.
  const engine::Json tabletLogin = Parsed(Login(guest.id, guest.secret, "tablet").body);
  EXPECT_EQ(engine::JsonBool(tabletLogin, "isSync"), true);
  EXPECT_EQ(engine::JsonString(UserOf(Login(guest.id, guest.secret, "tablet").body), "user_data"), "coins=2");
  // The earlier tablet logins delivered the copy, so the flag falls back to false; a flag that
  // stayed true would make the device take the server's save again at each login.
  EXPECT_EQ(engine::JsonBool(Parsed(Login(guest.id, guest.secret, "tablet").body), "isSync"), false) << "synced now";
  // Stamp and data are the same as in the upload refused above. The logins in between are the one
  // thing that changed, which shows that the refusal was about syncing and not about time.
  EXPECT_EQ(Upload(guest, "tablet", now + 2000, "coins=tablet").body, "1");
  // The roles are now swapped: the tablet wrote last, so the phone is the device that is behind.
  EXPECT_EQ(engine::JsonBool(Parsed(Login(guest.id, guest.secret, "phone").body), "isSync"), true);
  // A save record of another account, or one past the size cap, is no copy of this one.
  EXPECT_EQ(Post("/Zorv/servlet/UpdateUserDataServlet",
                 {{"userId", guest.id}, {"uuid", "tablet"}, {"time_ms", std::to_string(now + 3000)}, {"userData", SaveRecord("42", "x")}},
                 guest.secret)
                .body,
            "0");
  // The data is 4194305 bytes, one past the default maxUploadBytes of 4194304. Base64 grows it to
  // about 5.6 million characters, and the expected answer is still the servlet's "0", so the limit
  // on the request body has to leave room for that growth.
  const Reply tooBig = Upload(guest, "tablet", now + 3000, std::string(4 * 1024 * 1024 + 1, 'x'));
  EXPECT_EQ(tooBig.body, "0") << tooBig.status << " " << tooBig.error;
}

// The copy's time is the server's: a device's stamp far from the server clock is refused, one a
// little ahead blocks none of that device's later uploads, and what is kept is the server's time.
TEST_F(LocalGameServerTest, ACloudCopyTakesTheServersTimeAndAFarClientTimeIsRefused) {
  const long long start = Server().Clock().NowMs();
  // Setting the clock to its own present pins it. The exact comparisons with start and start +
  // 1000 further down need a clock that moves just when the test advances it.
  Server().Clock().Set(start);
  const Guest guest = NewGuest("phone");
  const long long day = 24LL * 3600 * 1000;
  // A day either way, a negative stamp and zero are all refused. None of these may leave a trace
  // that would block the good uploads that follow.
  for (const long long far : {start + day, start - day, -5LL, 0LL}) {
    EXPECT_EQ(Upload(guest, "phone", far, "coins=far").body, "0") << far - start;
  }
  // The first-upload servlet applies the same limit on time but reports it in its own way, as the
  // code "false" instead of "0".
  const Reply noTime = Post("/Zorv/servlet/InsertUserDataServlet",
                            {{"userData", SaveRecord(guest.id, "coins=far")}, {"time_ms", std::to_string(start + day)}}, guest.secret);
  EXPECT_EQ(noTime.body, R"({"code":"false"})");
  // Five minutes ahead is within the tolerance: taken, stamped with the server's clock.
  EXPECT_EQ(Upload(guest, "phone", start + 5 * 60 * 1000, "coins=ahead").body, "1");
  // Reads the account straight from the store, because a login reply would not show the kept time.
  // A missing account becomes an empty one, so the expectations fail with a message instead of
  // reading an empty optional.
  const auto kept = [&] {
    std::optional<zorv_server::ServerAccount> account;
    Server().WithStore([&](zorv_server::ServerStore& store) { account = store.FindAccount(guest.id); });
    return account.value_or(zorv_server::ServerAccount{});
  };
  // The device claimed start + 300000, yet the stored time is start: the claim decides whether the
  // copy is accepted, not what time is recorded.
  EXPECT_EQ(kept().dataTimeMs, start);
  Server().Clock().Advance(std::chrono::seconds(1));
  // This stamp is 299000 ms below the one the device sent before, and it is still accepted, since
  // it matches the server's clock. The next test refuses a stamp just 1000 ms lower from a clock
  // that keeps running fast. A change to the ordering rule has to satisfy both.
  EXPECT_EQ(Upload(guest, "phone", start + 1000, "coins=real").body, "1") << "the stamp ahead blocks no real upload";
  EXPECT_EQ(kept().userData, "coins=real");
  EXPECT_EQ(kept().dataTimeMs, start + 1000);
  // start + 500 lies before the copy just taken at start + 1000, and neither stamp is ahead of the
  // server's clock, so plain ordering applies.
  EXPECT_EQ(Upload(guest, "phone", start + 500, "coins=crossed").body, "0") << "still ordered against real stamps";
  EXPECT_EQ(engine::JsonString(UserOf(Login(guest.id, guest.secret, "phone").body), "user_data"), "coins=real");
}

// Looks at two copies that overtake each other when the phone's clock is fast. Comparing the late
// copy's stamp with the server's recorded time alone would take it for the newer one.
TEST_F(LocalGameServerTest, ACopyStampedAheadIsNeverReplacedByTheSameDevicesOlderOne) {
  const long long start = Server().Clock().NowMs();
  Server().Clock().Set(start);
  const Guest guest = NewGuest("phone");
  // In numbers, v59 is stamped start + 182000 and v58 start + 181000, while the server's clock
  // reads start and then start + 1000. Both are inside the tolerance for stamps ahead, which
  // accepts five minutes in the test above.
  const long long ahead = 3 * 60 * 1000;  // the phone's clock runs three minutes fast
  const auto kept = [&] { return engine::JsonString(UserOf(Login(guest.id, guest.secret, "phone").body), "user_data"); };
  // v58 and v59 cross on the way: v59 is taken first, then v58 arrives.
  ASSERT_EQ(Upload(guest, "phone", start + ahead + 2000, "v59").body, "1");
  Server().Clock().Advance(std::chrono::seconds(1));
  // 181000 is far above the server time recorded for v59, which is start, so the server also has
  // to remember what the device itself claimed.
  EXPECT_EQ(Upload(guest, "phone", start + ahead + 1000, "v58").body, "0");
  EXPECT_EQ(kept(), "v59");
  // Later still, the fast clock's stamp behind the server's by then: v58 stays older.
  Server().Clock().Advance(std::chrono::minutes(4));
  // The server's clock is now at start + 241000, so v58's stamp lies 60000 ms in its past and no
  // longer looks like one from a fast clock. It is still below v59's 182000 and must stay refused.
  EXPECT_EQ(Upload(guest, "phone", start + ahead + 1000, "v58").body, "0");
  EXPECT_EQ(kept(), "v59");
  // A stamp of start + 241000 is above v59's, so the remembered claim does not hold back newer
  // saves.
  EXPECT_EQ(Upload(guest, "phone", Server().Clock().NowMs(), "v60").body, "1");
  EXPECT_EQ(kept(), "v60");
}

// Walks through both ways into an existing account without its secret, a name with a password and
// an external id with a proof, and then checks that the journal kept neither password nor secret.
TEST_F(LocalGameServerTest, PasswordsAndExternalIdsOpenTheirAccountOnly) {
  const Guest guest = NewGuest();
  ASSERT_EQ(Post("/Zorv/servlet/UpdateUserInfoServlet",
                 {{"user", Record(R"("id":")" + guest.id + R"(","userName":"runner001","passWord":"secret001")")}}, guest.secret)
                .body,
            "1");
  ASSERT_EQ(Upload(guest, "device-1", Server().Clock().NowMs(), "coins=7").body, "1");
  // Sends no account secret, since a log-in is how a device gets one. The proof is passed
  // separately because it does not travel in the form.
  const auto logIn = [&](const std::string& members, const std::string& proof = {}) {
    return Parsed(Post("/Zorv/servlet/SelectUserIdServlet", {{"user", Record(members)}, {"time_ms", "1"}}, {}, proof).body);
  };
  const engine::Json accepted = logIn(R"("userName":"runner001","passWord":"secret001","third_id":"")");
  // In this servlet's reply `user` is a JSON object, whereas the gateway's login sends it as
  // encoded text, which is why UserOf is not used here.
  EXPECT_EQ(MemberText(accepted["user"], "id"), guest.id);
  EXPECT_EQ(MemberText(accepted["user"], "user_data"), "coins=7");
  const std::string secret = MemberText(accepted, "secret");
  // Asking for the account record needs a secret the account holds, so a status of 200 proves that
  // the new one is already valid.
  EXPECT_EQ(Post(kGate, {{"cmd", "4"}, {"user_id", guest.id}}, secret).status, 200) << "a log-in hands out a secret";
  // One wrong password, one name that is short by a character, and one with a trailing space.
  // Names are compared whole and are not trimmed, unlike gift codes.
  for (const char* members : {R"("userName":"runner001","passWord":"secret002")", R"("userName":"runner00","passWord":"secret001")",
                              R"("userName":"runner001 ","passWord":"secret001")"}) {
    SCOPED_TRACE(members);
    const engine::Json refused = logIn(members);
    // A refusal is a normal reply whose user has the id "-1", and it must not contain a `secret`
    // member at all.
    EXPECT_EQ(MemberText(refused["user"], "id"), "-1");
    EXPECT_FALSE(refused.contains("secret"));
  }
  // Names and passwords are letters and digits, six or more, also when the server stores them.
  for (const char* pair : {R"("userName":"abc12","passWord":"secret001")", R"("userName":"run_ner1","passWord":"secret001")",
                           R"("userName":"runner002","passWord":"pass 1234")"}) {
    // The account's right secret is sent, so nothing but the text rule can refuse these: "abc12"
    // has five characters, "run_ner1" has an underscore and "pass 1234" has a space.
    EXPECT_EQ(Post("/Zorv/servlet/UpdateUserInfoServlet", {{"user", Record(R"("id":")" + guest.id + R"(",)" + pair)}}, guest.secret).body,
              "0")
        << pair;
  }
  // An external id opens its account only with the simulated device's proof, under this server's
  // key: the key once built into every copy proves nothing.
  EXPECT_EQ(Post(kGate, {{"cmd", "9"}, {"user_id", guest.id}, {"third_id", "chn_77"}}, guest.secret,
                 SignInProof("chn_77", 0, "zorv-simulated-device-channel-key"))
                .body,
            "0");
  // The account's own secret is not enough to bind an external id; without a proof the bind is
  // refused too. Otherwise a player could claim an id that belongs to somebody else.
  EXPECT_EQ(Post(kGate, {{"cmd", "9"}, {"user_id", guest.id}, {"third_id", "chn_77"}}, guest.secret).body, "0");
  const Reply bound = Post(kGate, {{"cmd", "9"}, {"user_id", guest.id}, {"third_id", "chn_77"}}, guest.secret, SignInProof("chn_77"));
  EXPECT_EQ(bound.body, "1");
  // Once the id is bound, knowing it opens nothing: the same log-in without a proof gets the
  // refused user.
  EXPECT_EQ(MemberText(logIn(R"("third_id":"chn_77")")["user"], "id"), "-1");
  // SignInProof is called anew for each request in this test, because a proof that has been
  // accepted once is refused the second time.
  EXPECT_EQ(MemberText(logIn(R"("third_id":"chn_77")", SignInProof("chn_77"))["user"], "id"), guest.id);
  // The gateway's login takes the external id as well: with a proof it returns the bound account
  // although the form's own id is "-1". Without a proof, as in the next check, a different account
  // comes back.
  EXPECT_EQ(engine::JsonString(UserOf(Login("-1", {}, "d9", R"({"third_id":"chn_77"})", SignInProof("chn_77")).body), "id"), guest.id);
  EXPECT_NE(engine::JsonString(UserOf(Login("-1", {}, "d9", R"({"third_id":"chn_77"})").body), "id"), guest.id);
  // The journal never shows a password or a secret.
  for (const zorv_server::JournalEntry& entry : Server().Journal()) {
    // Runs last so that the journal holds the name change, the log-ins and the binds sent above,
    // the accepted ones as well as the refused.
    for (const auto& [name, value] : entry.fields) {
      EXPECT_EQ(value.find("secret001"), std::string::npos) << name;
      EXPECT_EQ(value.find(guest.secret), std::string::npos) << name;
    }
  }
}

// A proof carries a time, a nonce and a signature. The table changes one thing at a time and
// expects a refusal for each, with good proofs in between to show that the guest and the id are
// not what is being refused.
TEST_F(LocalGameServerTest, AChannelProofIsTakenOnceAndOnlyNearTheServerClock) {
  const Guest guest = NewGuest();
  // Binds the same id to the same guest each time. Repeating that bind is accepted, so a "0" can
  // be put down to the proof.
  const auto bind = [&](const std::string& proof) {
    return Post(kGate, {{"cmd", "9"}, {"user_id", guest.id}, {"third_id", "chn_5"}}, guest.secret, proof).body;
  };
  const std::int64_t window = std::chrono::milliseconds(zorv_server::ServerState::kChannelProofWindow).count();
  const std::string once = SignInProof("chn_5");
  std::string tampered = SignInProof("chn_5");
  // The new character is chosen to differ from the old one, so the signature is changed whatever
  // it ended with.
  tampered.back() = tampered.back() == '0' ? '1' : '0';
  const std::string restamped = SignInProof("chn_5");
  // The text before the first dot is the time in milliseconds. The table adds 1 to it and keeps
  // the rest, which leaves a believable time under a signature made for another one.
  const std::size_t dot = restamped.find('.');
  struct Case {
    const char* what;
    std::string proof;
    const char* reply;
  };
  // The order counts: `once` has to be accepted before its second use can be refused as a repeat.
  // The times outside the window miss it by one second, and the one inside has a minute to spare,
  // so that the time the test takes to run does not push it out.
  const Case cases[] = {
      {"a fresh proof", once, "1"},
      {"the same proof again", once, "0"},
      {"one made before the window", SignInProof("chn_5", -window - 1000), "0"},
      {"one made beyond the window", SignInProof("chn_5", window + 1000), "0"},
      {"one made just inside the window", SignInProof("chn_5", -window + 60000), "1"},
      {"a tampered signature", tampered, "0"},
      {"another time under the same signature", std::to_string(std::stoll(restamped.substr(0, dot)) + 1) + restamped.substr(dot), "0"},
      {"a session's proof of the id", SessionProof("chn_5"), "0"},
      {"a proof of another id", SignInProof("chn_6"), "0"},
      {"the old shape, a bare signature", zorv_server::ChannelProof(kChannelKey, "chn_5"), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(bind(c.proof), c.reply) << c.what;
  // Once its window has passed the nonce is forgotten, and the proof is refused as stale instead.
  Server().Clock().Advance(std::chrono::milliseconds(2 * window));
  // The reply is "0" as it was for the repeat. The point is that forgetting the nonce does not
  // make the old proof good again, because its time is now outside the window.
  EXPECT_EQ(bind(once), "0");
  EXPECT_EQ(bind(SignInProof("chn_5")), "1");
}

// The other store channels' proofs keep the same rule: the Oppo token (a stamped proof of the
// ssoid) and the Huawei signature (dated by its `ts`) each hold once, and only near the server clock.
TEST_F(LocalGameServerTest, OppoTokensAndHuaweiSignaturesAreTakenOnceAndOnlyNearTheServerClock) {
  // Converted to milliseconds because both the stamps and the server clock are counted in them.
  const std::int64_t window = std::chrono::milliseconds(zorv_server::ServerState::kChannelProofWindow).count();
  const auto oppo = [&](const std::string& token, const std::string& ssoid = "op1") {
    return engine::JsonString(Parsed(Post("/Zorv/servlet/OppoAuth", {{"ssoid", ssoid}, {"token", token}}).body), "resultCode").value_or("");
  };
  // Signed for the purpose "oppo" with the same key as a sign-in proof. A sign-in proof of the
  // same ssoid is refused below, so a proof made for one purpose cannot be used for the other.
  const auto token = [&](std::int64_t offsetMs) {
    return engine::SignChannelProof(kChannelKey, "oppo", "op1", Server().Clock().NowMs() + offsetMs, engine::NewChannelNonce());
  };
  // Kept in a variable so that the same token can be sent twice; each call of the lambda makes a
  // new nonce and so a different token.
  const std::string once = token(0);
  const struct {
    const char* what;
    std::string token;
    const char* code;
  } tokens[] = {
      {"a fresh token", once, "200"},
      {"the same token again", once, "401"},
      {"one made before the window", token(-window - 1000), "401"},
      {"one made beyond the window", token(window + 1000), "401"},
      {"a sign-in proof of the ssoid", SignInProof("op1"), "401"},
      {"the old shape, undated", "n1." + zorv_server::ChannelProof(kChannelKey, "oppo|op1|n1"), "401"},
  };
  for (const auto& c : tokens) EXPECT_EQ(oppo(c.token), c.code) << c.what;
  // The token is fresh and unused but signed for op1, so the id in the form has to be the one that
  // was signed.
  EXPECT_EQ(oppo(token(0), "op2"), "401") << "another ssoid's";

  const auto huawei = [&](const std::string& ts, const std::string& signature) {
    const std::string reply = Post("/Zorv/servlet/HuaweiAuth", {{"ts", ts}, {"playerId", "hw1"}, {"playerLevel", "3"}, {"playerSSign", signature}}).body;
    // The expected codes are 0 and -1. A reply without a code gives 99, which matches neither, so
    // a broken reply cannot pass as a refusal.
    return engine::JsonInt32(Parsed(reply), "rtnCode").value_or(99);
  };
  // The signature covers the time, the player id and the level as one text joined by bars. It has
  // no nonce, so a repeat is known by the same signed values coming again.
  const auto signature = [&](const std::string& ts) { return zorv_server::ChannelProof(kChannelKey, "huawei|" + ts + "|hw1|3"); };
  const std::string now = std::to_string(Server().Clock().NowMs());
  const std::string late = std::to_string(Server().Clock().NowMs() + window + 1000);
  // The wrongly dated rows are signed correctly for their own time, so it is the date that gets
  // them refused. The last row keeps a good signature but adds a digit to the time it was made
  // for.
  const struct {
    const char* what;
    std::string ts;
    std::string signature;
    int code;
  } signatures[] = {
      {"a fresh signature", now, signature(now), 0},
      {"the same signature again", now, signature(now), -1},
      {"one dated 1970", "1", signature("1"), -1},
      {"one dated beyond the window", late, signature(late), -1},
      {"one dated in ticks", "638000000000000000", signature("638000000000000000"), -1},
      {"another time under the same signature", now + "0", signature(now), -1},
  };
  for (const auto& c : signatures) EXPECT_EQ(huawei(c.ts, c.signature), c.code) << c.what;
}

// The status tells the game what happened: "1" for a code redeemed, "4" for one this account has
// already used, "3" for one that does not exist. Use is counted per account, so the second guest
// still gets the code after the first.
TEST_F(LocalGameServerTest, GiftCodesCountOncePerAccount) {
  const Guest guest = NewGuest();
  const Guest other = NewGuest("device-2");
  // The sender and the account id are separate parameters, so the secret and the id in the form
  // can be chosen independently.
  const auto redeem = [&](const Guest& who, const std::string& code, const std::string& userId) {
    return engine::JsonString(Parsed(Post(kGate, {{"cmd", "12"}, {"user_id", userId}, {"cdkey_no", code}}, who.secret).body), "status")
        .value_or("?");
  };
  EXPECT_EQ(redeem(guest, "ZORVSTART", guest.id), "1");
  EXPECT_EQ(redeem(guest, "ZORVSTART", guest.id), "4");
  EXPECT_EQ(redeem(other, "ZORVSTART", other.id), "1");
  EXPECT_EQ(redeem(guest, "NOSUCHCODE", guest.id), "3");
}

// Without the account's secret an id nobody has and another's id get the same answer.
TEST_F(LocalGameServerTest, AGiftCodeWithoutTheSecretTellsNoIdFromAnother) {
  const Guest guest = NewGuest();
  const Guest other = NewGuest("device-2");
  // Status and body are kept together, since a difference in either would tell a stranger which
  // ids exist.
  std::vector<std::pair<long, std::string>> answers;
  // Pairs a real id and an unused one with no secret and with another account's secret, and adds
  // the id "-1", which a game without an account sends.
  for (const auto& [userId, secret] : std::vector<std::pair<std::string, std::string>>{
           {guest.id, ""}, {"777", ""}, {guest.id, other.secret}, {"777", other.secret}, {"-1", ""}}) {
    const Reply reply = Post(kGate, {{"cmd", "12"}, {"user_id", userId}, {"cdkey_no", "ZORVSTART"}}, secret);
    answers.emplace_back(reply.status, reply.body);
  }
  for (const auto& answer : answers) EXPECT_EQ(answer, answers.front());
  // Equal answers alone would also be satisfied by five successes; this fixes the shared answer as
  // the refusal.
  EXPECT_EQ(answers.front().first, 403);
}

// Also follows what the accepted results do afterwards, in the ranking, in the joined list and
// when the event is over.
TEST_F(LocalGameServerTest, EventResultsNeedAnOpenEventAndAScoreInRange) {
  const Guest guest = NewGuest();
  const auto save = [&](const std::string& result) {
    return Post("/Zorv/EventServlet/SaveEventResultServlet", {{"userData", ""}, {"EventResult", result}, {"checkpoint", "3"}}, guest.secret).body;
  };
  EXPECT_EQ(save(OpenEventResult(guest.id, 3000)), R"({"isSucesse":"true"})");
  // The reply is a success although the score is lower. A lower result is a valid one that merely
  // does not replace the best, as the 3000 in the joined list shows later.
  EXPECT_EQ(save(OpenEventResult(guest.id, 1000)), R"({"isSucesse":"true"})") << "a lower score keeps the best";
  // Three event ids that are not open, then a score below zero, one point above the default
  // maxEventScore of 100000000, and a text that is no JSON.
  for (const std::string& refused : {OpenEventResult(guest.id, 3000, 3001), OpenEventResult(guest.id, 3000, 2001),
                                     OpenEventResult(guest.id, 3000, 5555), OpenEventResult(guest.id, -1),
                                     OpenEventResult(guest.id, 100000001), std::string("not json")}) {
    EXPECT_EQ(save(refused), R"({"isSucesse":"false"})") << refused;
  }
  // Numbers beyond their range are refused, never read as 0 or cut to fit.
  std::string tooLong = OpenEventResult(guest.id, 10);
  // The 12 characters replaced are exactly `"progress":4`. The 30 digits put in their place fit no
  // 64-bit number.
  tooLong.replace(tooLong.find("\"progress\":4"), 12, "\"progress\":123456789012345678901234567890");
  EXPECT_EQ(save(tooLong), R"({"isSucesse":"false"})") << tooLong;
  EXPECT_EQ(Post("/Zorv/EventServlet/GetEventResult", {{"event_id", "1001"}, {"user_id", guest.id}}, guest.secret).body,
            R"({"isSucesse":"true"})");
  EXPECT_EQ(Post("/Zorv/EventServlet/GetEventResult", {{"event_id", "4294968297"}, {"user_id", guest.id}}, guest.secret).body,
            R"({"isSucesse":"false"})")
      << "2^32 + 1001 is no event";
  const engine::Json ranking = Parsed(
      Post("/Zorv/EventServlet/GetUserEventRankServlet", {{"event_id", "1001"}, {"user_id", guest.id}}, guest.secret).body);
  // Her 3000 is below the seeded 150 runners and 2 watch dogs: the reply runs down to her row,
  // the only way the client learns her place; one without a result gets the 100 best.
  EXPECT_EQ(engine::JsonInt32(ranking, "index"), 153);
  EXPECT_EQ(engine::JsonString(ranking["eventResult152"], "user_id"), guest.id);
  const Guest unplaced = NewGuest("device-2");
  EXPECT_EQ(engine::JsonInt32(Parsed(Post("/Zorv/EventServlet/GetUserEventRankServlet",
                                          {{"event_id", "1001"}, {"user_id", unplaced.id}}, unplaced.secret).body),
                              "index"),
            100);
  const engine::Json joined =
      Parsed(Post("/Zorv/servlet/ZorvGame", {{"cmd", "30001"}, {"user_id", guest.id}}, guest.secret).body);
  EXPECT_EQ(engine::JsonInt64(joined["eventResult0"], "result"), 3000);
  // Two results were accepted, 3000 and 1000, and both count although the second did not raise the
  // score. The refused ones in between are not counted.
  EXPECT_EQ(engine::JsonInt32(joined["eventResult0"], "upscore_times"), 2);
  // The event closes with the server clock.
  Server().Clock().Set(Server().Clock().NowMs() + 5LL * 24 * 3600 * 1000);
  // Five days later the same form with a better score is refused, so whether an event is open is
  // decided by the server's clock at the moment of the save.
  EXPECT_EQ(save(OpenEventResult(guest.id, 9000)), R"({"isSucesse":"false"})");
}

// A replay of an older result (claimed steps missing, a lower progress) takes nothing back, and
// a negative claim set is refused.
TEST_F(LocalGameServerTest, ClaimedStepsAndProgressNeverGoDownByAReplay) {
  const Guest guest = NewGuest();
  // `rewarded` is a set of bits in which bit n claims milestone n: 0b0110 claims the first two and
  // 0b1000 the third. Bit 0 belongs to no milestone.
  const auto save = [&](int progress, long long rewarded) {
    std::string result = OpenEventResult(guest.id, 100);
    // Has to match the text that OpenEventResult writes, member order included, or the replace
    // below finds nothing to work on.
    const std::string sent = R"("progress":4,"progress_rwded":0)";
    result.replace(result.find(sent), sent.size(),
                   "\"progress\":" + std::to_string(progress) + ",\"progress_rwded\":" + std::to_string(rewarded));
    return Post("/Zorv/EventServlet/SaveEventResultServlet", {{"userData", ""}, {"EventResult", result}, {"checkpoint", "3"}},
                guest.secret)
        .body;
  };
  // Reads the stored result back through the joined list. A member that is missing reads as -1, a
  // value the server refuses for either number, so it cannot be mistaken for a kept one.
  const auto kept = [&] {
    const engine::Json joined =
        Parsed(Post("/Zorv/servlet/ZorvGame", {{"cmd", "30001"}, {"user_id", guest.id}}, guest.secret).body);
    return std::pair(engine::JsonInt32(joined["eventResult0"], "progress").value_or(-1),
                     engine::JsonInt32(joined["eventResult0"], "progress_rwded").value_or(-1));
  };
  // Event 1001's milestones are reached at 3, 10 and 25.
  EXPECT_EQ(save(12, 0b0110), R"({"isSucesse":"true"})");
  // The replay itself is answered as a success; the server keeps the higher progress of 12 and the
  // two claims without complaining to a client that is behind.
  EXPECT_EQ(save(2, 0), R"({"isSucesse":"true"})");
  EXPECT_EQ(kept(), std::pair(12, 0b0110)) << "a replay with 0 lowers no claim";
  // The third milestone needs a progress of 25, and the claim is judged against 12.
  EXPECT_EQ(save(12, 0b1000), R"({"isSucesse":"false"})") << "milestone 3 is not reached at 12";
  EXPECT_EQ(save(30, 0b1000), R"({"isSucesse":"true"})");
  // The save sent just 0b1000. Joined with the kept 0b0110 this gives 0b1110, so a client may send
  // its new claims alone.
  EXPECT_EQ(kept(), std::pair(30, 0b1110)) << "a new claim adds to the kept ones";
  // Progress 30 has reached each milestone, so the claim alone is wrong here: negative sets, bit
  // 0, bit 4 past the third milestone, and bit 31, which gives 2147483648 and no longer fits a
  // signed 32-bit number.
  for (const long long refused : {-99LL, -1LL, 1LL, 0b10000LL, 1LL << 31}) {
    EXPECT_EQ(save(30, refused), R"({"isSucesse":"false"})") << refused << ": no such milestone";
  }
  EXPECT_EQ(save(-1, 0), R"({"isSucesse":"false"})");
  // The same values as before the refused saves: a refusal stores no part of the result.
  EXPECT_EQ(kept(), std::pair(30, 0b1110));
}

// The first field of a profile tells whether the rank prize was taken. It may go from False to
// True but not back, even when an older profile arrives later.
TEST_F(LocalGameServerTest, AResultNeedsAWholeProfileAndKeepsARankPrizeOnceTaken) {
  const Guest guest = NewGuest();
  const auto save = [&](const std::string& exts) {
    std::string result = OpenEventResult(guest.id, 100);
    result.replace(result.find(kProfile), std::string(kProfile).size(), exts);
    return Post("/Zorv/EventServlet/SaveEventResultServlet", {{"userData", ""}, {"EventResult", result}, {"checkpoint", "3"}},
                guest.secret)
        .body;
  };
  // A profile with fewer than its 19 fields is refused whole rather than filled up, and so is an
  // empty one.
  EXPECT_EQ(save("False;3;1"), R"({"isSucesse":"false"})") << "three fields";
  EXPECT_EQ(save(""), R"({"isSucesse":"false"})");
  std::string taken = kProfile;
  // Replaces the five letters of "False" at the front, leaving the other 18 fields alone.
  taken.replace(0, 5, "True");
  EXPECT_EQ(save(taken), R"({"isSucesse":"true"})");
  EXPECT_EQ(save(kProfile), R"({"isSucesse":"true"})");
  const engine::Json joined = Parsed(Post("/Zorv/servlet/ZorvGame", {{"cmd", "30001"}, {"user_id", guest.id}}, guest.secret).body);
  // The last save said False and was accepted, yet the stored profile still begins with True. The
  // other fields are equal in both profiles, so the whole text can be compared.
  EXPECT_EQ(engine::JsonString(joined["eventResult0"], "exts"), taken) << "the prize stays taken";
}

TEST_F(LocalGameServerTest, APlayerGetsOnlyTheirOwnAndBroadcastMail) {
  const Guest guest = NewGuest();
  const engine::Json mine = Parsed(Post("/Zorv/servlet/GetAllMsgInfoServlet", {{"user_id", guest.id}}, guest.secret).body);
  EXPECT_EQ(engine::JsonInt32(mine, "index"), 3) << "the three broadcast mails of the seed";
  // Searches the complete reply text, so the number may not turn up in any member, not just in the
  // one for the receiver.
  EXPECT_EQ(mine.dump().find("900002"), std::string::npos);
  // A mail to a list of players reaches each of them without naming the others.
  Server().WithStore([&](zorv_server::ServerStore& store) {
    zorv_server::ServerMail mail;
    mail.id = 40;
    // The receivers of one mail are a single text of ids separated by commas, with the guest
    // second to show that the position in the list does not matter.
    mail.userId = "424242," + guest.id;
    store.AddMail(mail);
  });
  const engine::Json named = Parsed(Post("/Zorv/servlet/GetAllMsgInfoServlet", {{"user_id", guest.id}}, guest.secret).body);
  // Three broadcast mails plus this one. The mails are numbered from 0, so the new one is msg3,
  // and its user_id holds the reader's own id in place of the list.
  EXPECT_EQ(engine::JsonInt32(named, "index"), 4);
  EXPECT_EQ(MemberText(named["msg3"], "user_id"), guest.id);
  EXPECT_EQ(named.dump().find("424242"), std::string::npos);
}

// Checks that the login, the time servlet and the UDP responder all answer from the one clock that
// the test sets.
TEST_F(LocalGameServerTest, ClockAndTimeQueriesFollowTheSetClock) {
  const std::int64_t set = ServerClock::FromWallText("2024-03-01 20:00:00").value();
  Server().Clock().Set(set);
  const engine::Json login = Parsed(Login("-1", {}).body);
  EXPECT_EQ(engine::JsonString(login, "sv_time"), "2024-03-01 20:00:00");
  EXPECT_EQ(set, 1709294400000);  // 12:00:00 UTC
  // 2024-03-01 is a Friday, and the expected value is the following Monday at midnight: 4 hours to
  // the end of Friday plus 48 for the weekend, 52 hours or 187200000 ms after the set time.
  EXPECT_EQ(engine::JsonInt64(login, "next_normal"), ServerClock::FromWallText("2024-03-04 00:00:00").value());
  EXPECT_EQ(Post("/Zorv/servlet/GetNowTimeServlet", {{"state", "4"}}).body,
            R"({"now":"1709294400000","next_normal":1709481600000})");

  // Speaks the protocol by hand, so that the layout on the wire is tested and not just the
  // agreement of two halves of the same library.
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(Server().Ports().sntp));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Datagrams can get lost; after two seconds recv gives up and the test fails instead of waiting
  // forever.
  timeval wait{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  // 0x1B is 00 011 011 in bits: no leap warning, version 3, mode 3 for a client. The other 47
  // bytes are zero, which is enough for a simple query.
  std::array<std::uint8_t, 48> packet{0x1B};
  ASSERT_EQ(::sendto(fd, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 48);
  ASSERT_EQ(::recv(fd, packet.data(), packet.size(), 0), 48);
  ::close(fd);
  // Bytes 40 to 43 hold the seconds of the transmit time, highest byte first. The first byte is
  // widened before the shift because the count is above 2^31 by now and would not fit a signed
  // int.
  const std::uint64_t seconds = (std::uint64_t{packet[40]} << 24) | (packet[41] << 16) | (packet[42] << 8) | packet[43];
  // The low three bits are the mode, and 4 marks a server's reply. The query had 3 there, so an
  // echoed packet would fail.
  EXPECT_EQ(packet[0] & 7, 4);
  // NTP counts from 1900 and Unix from 1970, 2208988800 seconds later. For this clock the packet
  // carries 3918283200, which gives 1709294400.
  EXPECT_EQ(seconds - 2208988800ULL, static_cast<std::uint64_t>(set / 1000));
}

TEST_F(LocalGameServerTest, DownloadsStayInTheirThreeFolders) {
  EXPECT_EQ(Get("/www_zorv/Android/text/TAVOVersion.txt").status, 200);
  // The separators and dots are percent-escaped so that they arrive as part of a name, and the
  // check has to hold on the decoded path. A file that does not exist gets the same 404, so the
  // answer does not tell whether something lies outside the folders.
  for (const char* path : {"/www_zorv/Android/text/%2E%2E%2Fseed.json", "/www_zorv/Android/text/..%2F..%2Fseed.json",
                           "/www_zorv/Android/bundle/%2E%2E/text/TAVOVersion.txt", "/www_zorv/Android/other/TAVOVersion.txt",
                           "/www_zorv/Android/text/%2Fetc%2Fpasswd", "/image/..%2F..%2Fseed.json", "/www_zorv/Android/text/missing.txt"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
}

// Gives the fault tests a suite name of their own while keeping the fixture and its helpers.
class FaultSwitchTest : public LocalGameServerTest {};

TEST_F(FaultSwitchTest, EachSwitchGivesItsBytes) {
  // A body starting with "!" names a text that must be absent. A bare "~" is satisfied by any
  // body, so the rows for the other id and the empty user name check just the status; what they
  // change is checked after the loop.
  struct Row {
    const char* name;
    Fault fault;
    long status;
    const char* body;  // the whole body, or with "~" a part of it; nullptr: no reply at all
  };
  const std::vector<Row> rows = {
      {"status", Fault::Status(kGate, 503), 503, ""},
      {"broken JSON", Fault::Body(kGate, R"({"sv_time":"2024-)"), 200, R"({"sv_time":"2024-)"},
      {"non-JSON", Fault::Body(kGate, "<html>busy</html>"), 200, "<html>busy</html>"},
      {"a code", Fault::Body(kGate, R"({"code":"in_black"})"), 200, R"({"code":"in_black"})"},
      {"member removed", Fault::Change(kGate, FaultChange::RemoveMember, "sv_time"), 200, "!\"sv_time\""},
      {"isSync 1", Fault::Change(kGate, FaultChange::IsSyncNumber), 200, "~\"isSync\":1,"},
      {"isSync true", Fault::Change(kGate, FaultChange::IsSyncTrue), 200, "~\"isSync\":true,"},
      {"user plain", Fault::Change(kGate, FaultChange::UserPlainJson), 200, "~\"user\":\"{\\\"id\\\":"},
      {"other id", Fault::Change(kGate, FaultChange::OtherId), 200, "~"},
      {"empty user name", Fault::Change(kGate, FaultChange::EmptyUserName), 200, "~"},
      {"hang-up", Fault::HangUp(kGate), 0, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Limited to the login and to one request, so the second login shows that the switch has used
    // itself up and the next row starts clean.
    Server().Faults().Add(row.fault.ForCmd("2").Times(1));
    const Reply faulty = Login("-1", {});
    const Reply after = Login("-1", {});
    EXPECT_EQ(after.status, 200) << "the switch was for one request";
    if (!row.body) {
      // A hang-up on a kept-alive connection is sent once more on a fresh one by the web client
      // (under the same request id); only a hang-up on a fresh connection reaches the caller.
      if (faulty.status != 200) {
        EXPECT_EQ(faulty.status, row.status);
        EXPECT_FALSE(faulty.error.empty());
      }
      continue;
    }
    EXPECT_EQ(faulty.status, row.status);
    const std::string body = row.body;
    if (body.starts_with("~")) EXPECT_NE(faulty.body.find(body.substr(1)), std::string::npos) << faulty.body;
    else if (body.starts_with("!")) EXPECT_EQ(faulty.body.find(body.substr(1)), std::string::npos) << faulty.body;
    else EXPECT_EQ(faulty.body, body);
  }
  // These two have no limit on their uses and both apply to the same reply, so changes to one
  // record add up instead of the later one replacing the earlier.
  Server().Faults().Add(Fault::Change(kGate, FaultChange::OtherId).ForCmd("2"));
  Server().Faults().Add(Fault::Change(kGate, FaultChange::EmptyUserName).ForCmd("2"));
  const engine::Json changed = UserOf(Login("-1", {}).body);
  EXPECT_EQ(engine::JsonString(changed, "id"), "999999999");
  EXPECT_EQ(engine::JsonString(changed, "user_name"), "");
  EXPECT_EQ(Post(kGate, {{"cmd", "0"}}).body, "") << "a switch for one cmd leaves the others";
}

TEST_F(FaultSwitchTest, DelaysAndHoldsKeepTheReplyBack) {
  Server().Faults().Add(Fault::Delay(kGate, std::chrono::milliseconds(300)).ForCmd("0").Times(1));
  // Taken before the request is sent. The steady clock is used because a change of the system's
  // time must not shorten the measured delay.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Post(kGate, {{"cmd", "0"}}).status, 200);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

  Server().Faults().Add(Fault::Hold("/Zorv/servlet/GetNowTimeServlet"));
  // The blocking helper would wait for a reply that is being held, so this request is started
  // separately and moved along by Pump.
  engine::WebRequests requests;
  const auto held = requests.Post(Url("/Zorv/servlet/GetNowTimeServlet"), engine::WebForm{});
  // At least 100 ms of pumping, which gives a reply that was not held the time to arrive and be
  // noticed.
  for (int i = 0; i < 50; ++i) {
    requests.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(held->IsDone());
  // A release frees only the requests held by then, and on a busy machine this one may reach the
  // server after the first: release until it answers.
  while (!held->IsDone()) {
    // The hold has no limit on its uses, so a request that arrives after one release is held
    // again; that is why the release is repeated inside the loop.
    Server().Faults().Release();
    requests.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_NE(held->text().find("\"now\""), std::string::npos);
}

// The switches are set together and each is seen at its own endpoint, so none of them hides
// another.
TEST_F(FaultSwitchTest, NoticeVersionRegionAndBlacklist) {
  const Guest guest = NewGuest();
  Server().Faults().SetNotice("99991231 new package");
  Server().Faults().SetVersion("1.20");
  Server().Faults().SetForbiddenRegion(true);
  Server().Faults().Blacklist(guest.id);
  EXPECT_EQ(Post(kGate, {{"cmd", "0"}}).body, "99991231 new package");
  EXPECT_EQ(Get("/www_zorv/Android/text/TAVOVersion.txt").body, "1.20");
  EXPECT_EQ(Post("/region/check", {}).body, R"({"status":"0","data":{"is_forbidden_area":true}})");
  // The secret is the right one, so the refusal comes from the blacklist. The login names the
  // reason in its code, while the mail servlet answers as it does for a wrong secret.
  EXPECT_EQ(Login(guest.id, guest.secret).body, R"({"code":"in_black"})");
  EXPECT_EQ(Post("/Zorv/servlet/GetAllMsgInfoServlet", {{"user_id", guest.id}}, guest.secret).body, R"({"code":"fails"})");
  Server().Faults().SetEmptyRegionReply(true);
  // The forbidden region is still set, but the empty reply wins over it.
  EXPECT_EQ(Post("/region/check", {}).body, "");
}

TEST_F(FaultSwitchTest, AFaultsFileSwitchesTheSameFaults) {
  engine::testing::TempFolder folder;
  // The cmd may be written as a number or as a text; the file uses both. The first fault works
  // once, and the second has no `times` and stays.
  const auto file = folder.Write("faults.json", R"({"faults":[{"path":"/Zorv/gateSv","cmd":0,"times":1,"status":502},
      {"path":"/Zorv/gateSv","cmd":"2","change":"isSync1"}],"notice":"2026-01-01 08:00:00","version":"1.18"})");
  std::string error;
  ASSERT_TRUE(Server().Faults().LoadFile(file, &error)) << error;
  EXPECT_EQ(Post(kGate, {{"cmd", "0"}}).status, 502);
  // The 502 has been used up by the request before, so the same form now gets the notice from the
  // file.
  EXPECT_EQ(Post(kGate, {{"cmd", "0"}}).body, "2026-01-01 08:00:00");
  EXPECT_NE(Login("-1", {}).body.find("\"isSync\":1,"), std::string::npos);
  for (const char* bad : {R"({"faults":[{"path":"gateSv","status":1}]})", R"({"faults":[{"path":"/x","change":"melt"}]})",
                          R"({"faults":[{"path":"/x","status":"five"}]})", "[1,2]", "{",
                          // A misspelt member would make a switch reach further than the file says.
                          R"({"faults":[{"path":"/x","cmnd":"2","status":502}]})", R"({"fault":[]})",
                          R"({"faults":[{"path":"/x","status":502,"hold":true}]})",
                          R"({"faults":[{"path":"/x","status":502,"member":"user"}]})",
                          R"({"faults":[{"path":"/x","delay_ms":-5}]})", R"({"faults":[{"path":"/x","status":99999}]})",
                          R"({"faults":[{"path":"/x","status":502,"times":0}]})", R"({"faults":{"a":{"path":"/x"}}})",
                          R"({"blacklist":"100001"})"}) {
    // A file with one mistake is refused with a message, whether the mistake is in the JSON, a
    // name, a type, a range or the combination of members.
    EXPECT_FALSE(Server().Faults().LoadFile(folder.Write("bad.json", bad), &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// A server of its own for the tests below, with the limits and password rounds they need.
struct OwnServer {
  explicit OwnServer(zorv_server::LocalGameServer::Options options) {
    // A test that looks at the file brings its own store; the others get one in memory that goes
    // away with the server.
    if (!options.store) options.store = zorv_server::SqliteServerStore::Open(":memory:");
    // These tests send no time queries, so the UDP responder is left out.
    options.sntpPort = -1;
    server = std::make_unique<zorv_server::LocalGameServer>(std::move(options));
    std::string error;
    // Fatal assertions cannot be used in a constructor, so a failed start is reported here and the
    // test carries on against a server that is not listening.
    EXPECT_TRUE(server->Start(&error)) << error;
  }
  int Port() const { return server->Ports().http; }
  // Goes through a raw socket instead of the web client and returns the reply as it came, headers
  // included, so callers pick out StatusOf or BodyOf. An empty secret sends no Authorization
  // header at all.
  std::string Post(const std::string& path, const std::string& form, const std::string& secret = {}) const {
    return engine::testing::PostForm(Port(), path, form, secret.empty() ? "" : "Authorization: Bearer " + secret + "\r\n");
  }
  struct Account {
    std::string id;
    std::string secret;
  };
  // SignUp: a new guest; with a name, that name and password are set on it.
  Account SignUp(const std::string& userName = {}, const std::string& password = {}) const {
    // The id "-1" asks for a new account. The request counts against the budgets for strangers,
    // which tests with a small burst have to allow for.
    const std::string signUp = engine::testing::BodyOf(Post(kGate, "cmd=2&user_id=-1&uuid=d1"));
    Account account{MemberText(UserOf(signUp), "id"), engine::JsonString(Parsed(signUp), "secret").value_or("")};
    EXPECT_FALSE(account.secret.empty()) << signUp;
    if (userName.empty()) return account;
    const std::string record = R"("id":")" + account.id + R"(","userName":")" + userName + R"(","passWord":")" + password + R"(")";
    // The Base64 text is URL-encoded because its "+" would otherwise be read as a space in a form.
    EXPECT_EQ(engine::testing::BodyOf(Post("/Zorv/servlet/UpdateUserInfoServlet",
                                           "user=" + engine::WebForm::UrlEncode(Record(record)), account.secret)),
              "1");
    return account;
  }
  // Held by a pointer so that a test can destroy the server early and look at the closed store
  // file.
  std::unique_ptr<zorv_server::LocalGameServer> server;
};

std::string LogInForm(const std::string& userName, const std::string& password) {
  return "user=" + engine::WebForm::UrlEncode(Record(R"("userName":")" + userName + R"(","passWord":")" + password + R"(")"));
}

// A burst of 5 is spent one request at a time: the sign-up, three rows and the refused long name.
// At 0.01 per second a new request is earned every 100 seconds, so the refill plays no part in a
// test this short.
TEST(LocalGameServerLimitsTest, ClientsWithoutASecretAreRateLimitedAndStatisticsRowsStaySmall) {
  zorv_server::LocalGameServer::Options options;
  options.anonymousBurst = 5;
  options.anonymousPerSecond = 0.01;
  options.passwordIterations = 1000;
  OwnServer own(std::move(options));
  const auto [id, secret] = own.SignUp();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(engine::testing::StatusOf(own.Post("/statistics", "cmd=log&name=n&val=1")), 200);
  // Answered 400 for the long name and not 429, but it still uses up the last of the five, which
  // is why the next request is turned away.
  EXPECT_EQ(engine::testing::StatusOf(own.Post("/statistics", "cmd=log&name=" + std::string(200, 'n') + "&val=1")), 400);
  EXPECT_EQ(engine::testing::StatusOf(own.Post(kGate, "cmd=2&user_id=-1")), 429) << "the burst is spent";
  EXPECT_EQ(engine::testing::StatusOf(own.Post("/statistics", "cmd=log&name=n&val=1", "f00d")), 429)
      << "a secret nobody holds counts as none";
  // A player with a secret is not held up by the limit.
  EXPECT_EQ(engine::testing::BodyOf(own.Post(kGate, "cmd=3&user_id=" + id + "&status=1", secret)), "1");
  // A secret lifts the rate limit but not the limit on the size of a row.
  EXPECT_EQ(engine::testing::StatusOf(own.Post("/statistics", "cmd=log&name=n&val=" + std::string(5000, 'v'), secret)), 400);
  // The server's own game, showing its key, is never held up, with or without an account.
  const std::string gameKey = std::string(zorv_server::kGameKeyHeader) + ": " + own.server->GameKey() + "\r\n";
  int answered = 0;
  for (int i = 0; i < 50; ++i) {
    // Adds 1 for each 200. The 50 requests are ten times the burst, so the budget cannot have
    // covered them.
    answered += engine::testing::StatusOf(engine::testing::PostForm(own.Port(), "/statistics", "cmd=log&name=n&val=1", gameKey)) == 200;
  }
  EXPECT_EQ(answered, 50);
  EXPECT_EQ(engine::testing::StatusOf(engine::testing::PostForm(own.Port(), kGate, "cmd=2&user_id=-1", gameKey)), 200);
  // The right key with one character more. It counts as no key, so the comparison has to cover the
  // whole value and not just its beginning.
  const std::string wrongKey = std::string(zorv_server::kGameKeyHeader) + ": " + own.server->GameKey() + "0\r\n";
  EXPECT_EQ(engine::testing::StatusOf(engine::testing::PostForm(own.Port(), "/statistics", "cmd=log&name=n&val=1", wrongKey)), 429);
  int rows = 0;
  own.server->WithStore([&rows](zorv_server::ServerStore& store) { rows = store.StatisticCount("log"); });
  // Three rows from the stranger and 50 from the game; the requests answered 400 or 429 have left
  // none.
  EXPECT_EQ(rows, 53);
}

// Sign-ups keep no text longer than a later change may set, and strangers make accounts at a
// bounded rate: 200 sign-ups with 60 KB names add little to the store, and the game's own ones
// are all taken.
TEST(LocalGameServerLimitsTest, SignUpsAreBoundedInTheirTextsAndTheirRate) {
  // Declared before the server, so it is destroyed after it and the store file is closed before
  // its folder goes.
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "store.sqlite";
  zorv_server::LocalGameServer::Options options;
  options.store = zorv_server::SqliteServerStore::Open(file);
  options.passwordIterations = 1000;
  // Raised well above the number of requests sent, so that a 429 here comes from the sign-up
  // budget and not from the general one for strangers.
  options.anonymousBurst = 1000;
  options.signUpBurst = 20;
  options.signUpsPerSecond = 0.01;
  OwnServer own(std::move(options));
  // Taken after the server has started and the seed is in the store, so just the growth from the
  // accounts is measured.
  const std::uintmax_t before = std::filesystem::file_size(file);
  const std::string big(60 * 1024, 'n');
  // Three long texts in one sign-up: the device id and, inside the encoded record, the nickname
  // and the picture.
  const std::string form = "cmd=2&user_id=-1&uuid=" + big + "&user=" +
                           engine::WebForm::UrlEncode(Record(R"("nickName":")" + big + R"(","picString":")" + big + R"(")"));
  int made = 0;
  int refused = 0;
  for (int i = 0; i < 200; ++i) {
    const int status = engine::testing::StatusOf(own.Post(kGate, form));
    made += status == 200;
    refused += status == 429;
  }
  EXPECT_EQ(made, 20) << "a stranger's burst";
  EXPECT_EQ(refused, 180);
  const std::string gameKey = std::string(zorv_server::kGameKeyHeader) + ": " + own.server->GameKey() + "\r\n";
  for (int i = 0; i < 200; ++i) made += engine::testing::StatusOf(engine::testing::PostForm(own.Port(), kGate, form, gameKey)) == 200;
  EXPECT_EQ(made, 220) << "the game's own sign-ups are never refused";
  // The stranger's budget is still empty after the game's 200 accounts, so showing the key for
  // some requests helps nobody who does not show it.
  EXPECT_EQ(engine::testing::StatusOf(own.Post(kGate, form)), 429);
  // Closed, the store's log is folded into its file: that file is all it keeps.
  own.server.reset();
  // Stored in full, 220 accounts with three texts of 61440 bytes would come to about 40 MB, so
  // staying under 2 MB shows that the texts were not kept at their length.
  EXPECT_LT(std::filesystem::file_size(file) - before, 2u * 1024 * 1024);
}

TEST(LocalGameServerLimitsTest, AnUploadWhoseBodyNeverFullyArrivedIsNotStored) {
  zorv_server::LocalGameServer::Options options;
  options.passwordIterations = 1000;
  OwnServer own(std::move(options));
  const auto [id, secret] = own.SignUp();
  // The form is valid and its time is current, so it would be stored if it reached the servlet;
  // the missing end is the one thing wrong with the request.
  const std::string form = "userId=" + id + "&uuid=d1&time_ms=" + std::to_string(ServerClock().NowMs()) +
                           "&userData=" + engine::WebForm::UrlEncode(SaveRecord(id, "coins=5000"));
  engine::testing::RawConnection raw(own.Port());
  // Announces 40 bytes more than it sends. Closing the sending side then tells the server that the
  // rest will not come, while the test can still read a reply.
  ASSERT_TRUE(raw.Send("POST /Zorv/servlet/UpdateUserDataServlet HTTP/1.1\r\nAuthorization: Bearer " + secret +
                       "\r\nContent-Length: " + std::to_string(form.size() + 40) + "\r\n\r\n" + form));
  raw.CloseWrite();
  // No reply is expected at all, not even an error status.
  EXPECT_EQ(raw.Reply(std::chrono::seconds(5)), "");
  const std::string user = engine::testing::BodyOf(own.Post(kGate, "cmd=4&user_id=" + id, secret));
  EXPECT_EQ(user.find("coins=5000"), std::string::npos) << user;
  // The journal is the second witness: a handler that ran and refused the form would also leave
  // the save unchanged, but it would show up here.
  for (const zorv_server::JournalEntry& entry : own.server->Journal()) {
    EXPECT_NE(entry.path, "/Zorv/servlet/UpdateUserDataServlet") << "the cut-off request reached a handler";
  }
}

// A chunked upload without a secret is counted as it arrives: refused long before 200 MB were
// sent, and no handler ever sees it.
TEST(LocalGameServerLimitsTest, AnEndlessChunkedUploadIsRefusedWhileItArrives) {
  zorv_server::LocalGameServer::Options options;
  options.passwordIterations = 1000;
  OwnServer own(std::move(options));
  engine::testing::RawConnection raw(own.Port());
  ASSERT_TRUE(raw.Send("POST /Zorv/servlet/UpdateUserDataServlet HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"));
  // Chunk sizes are written in hex, so "10000" announces 65536 bytes. No chunk of size zero
  // follows, so the body has no end and no total length that could be checked beforehand.
  const std::string chunk = "10000\r\n" + std::string(0x10000, 'u') + "\r\n";
  std::size_t sent = 0;
  while (sent < 200u * 1024 * 1024 && raw.Send(chunk)) sent += chunk.size();
  // The loop stops early when a send fails, that is, when the server has closed its side. Reaching
  // the full 200 MB would mean that it never did.
  EXPECT_LT(sent, 200u * 1024 * 1024) << "the server kept reading";
  // The status has to be readable even though the client was still sending when it was refused.
  EXPECT_EQ(engine::testing::StatusOf(raw.Reply(std::chrono::seconds(5))), 413);
  for (const zorv_server::JournalEntry& entry : own.server->Journal()) {
    EXPECT_NE(entry.path, "/Zorv/servlet/UpdateUserDataServlet") << "the refused body reached a handler";
  }
}

// Password digests wait for their own workers and no lock is held around a handler: while eight
// clients try wrong passwords (each digest made three times the usual work, so that it takes a
// core for a second or more), other requests are answered as they come, all of them before the
// first of the flood's log-ins is.
TEST(LocalGameServerLimitsTest, APasswordFloodHoldsUpNoOtherRequest) {
  zorv_server::LocalGameServer::Options options;
  // Slower digests widen the gap between the flood and the quick requests, so the final comparison
  // does not depend on a few milliseconds.
  options.passwordIterations = 3 * zorv_server::kDefaultPasswordIterations;
  // The flood and the quick requests carry no secret; with a small burst a 429 could be mistaken
  // for a quick answer.
  options.anonymousBurst = 1000;
  OwnServer own(std::move(options));
  own.SignUp("floodee01", "rightpass1");
  const auto timed = [&](const std::string& path, const std::string& form) {
    const auto start = std::chrono::steady_clock::now();
    const std::string reply = own.Post(path, form);
    return std::pair(std::chrono::steady_clock::now() - start, reply);
  };
  // One wrong password, and one for a name nobody has: both take a full digest.
  const auto [wrong, wrongReply] = timed("/Zorv/servlet/SelectUserIdServlet", LogInForm("floodee01", "wrongpass1"));
  // The name does not exist, so there is no stored digest to compare with; the server has to do
  // the same work anyway, or the shorter time would tell which names are taken.
  const auto [missing, missingReply] = timed("/Zorv/servlet/SelectUserIdServlet", LogInForm("nobody0001", "wrongpass1"));
  EXPECT_NE(engine::testing::BodyOf(wrongReply).find(R"("id":"-1")"), std::string::npos);
  EXPECT_EQ(engine::testing::BodyOf(wrongReply), engine::testing::BodyOf(missingReply));
  // Half the time is a loose bound that allows for a busy machine but not for an answer that
  // skipped the digest.
  EXPECT_GT(missing, wrong / 2) << "a missing name answers in the time of a wrong password";

  std::atomic<int> floodStarted = 0;
  std::atomic<int> floodDone = 0;
  std::vector<std::thread> flood;
  for (int client = 0; client < 8; ++client) {
    // The client number is captured by value because the loop variable changes while the threads
    // run. Each thread uses a name of its own, so no name collects enough failures to be locked.
    flood.emplace_back([&, client] {
      ++floodStarted;
      own.Post("/Zorv/servlet/SelectUserIdServlet", LogInForm("flood" + std::to_string(client) + "name", "wrongpass1"));
      ++floodDone;
    });
  }
  while (floodStarted < 8) std::this_thread::yield();
  // Eleven unrelated requests one after the other, all while the flood has digests queued.
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(engine::testing::StatusOf(own.Post(kGate, "cmd=1&chnid=x")), 200);
  }
  // Read before the threads are joined; after the joins the count would be 8 in any case.
  const int doneMeanwhile = floodDone;
  for (std::thread& thread : flood) thread.join();
  // A count above 0 means that a digest finished while the eleven requests were still being
  // answered, so at least one of them was slow enough to have waited.
  EXPECT_EQ(doneMeanwhile, 0) << "an unrelated request waited for the password digests";
  EXPECT_EQ(floodDone, 8);
}

TEST(LocalGameServerLimitsTest, TenWrongPasswordsLockTheNameForAWhile) {
  zorv_server::LocalGameServer::Options options;
  options.passwordIterations = 1000;
  OwnServer own(std::move(options));
  own.SignUp("lockee001", "rightpass1");
  const auto logIn = [&](const std::string& password) {
    return engine::testing::BodyOf(own.Post("/Zorv/servlet/SelectUserIdServlet", LogInForm("lockee001", password)));
  };
  // Shows that the password is right and the name open before the failures start, so the refusal
  // at the end can be put down to them.
  EXPECT_NE(logIn("rightpass1").find("\"secret\""), std::string::npos);
  // The count comes from the server's own limit, so the test keeps to it when the limit is
  // changed. The default burst for strangers is large enough for these requests, which keeps the
  // rate limit out of the result.
  for (int i = 0; i < zorv_server::ServerState::kMaxFailedLogins; ++i) logIn("wrongpass" + std::to_string(i));
  // Even the right password gets no secret now. If it did, somebody guessing could go on until one
  // guess worked.
  EXPECT_EQ(logIn("rightpass1").find("\"secret\""), std::string::npos) << "the name is locked after ten failures";
}

}  // namespace
