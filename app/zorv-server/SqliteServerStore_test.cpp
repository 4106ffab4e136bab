#include "app/zorv-server/SqliteServerStore.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <set>
#include <thread>
#include <sstream>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/LocalGameServer.h"
#include "app/zorv-server/ServerState.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/ChannelKey.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"
#include "testing/RawHttp.h"
#include "testing/TempFolder.h"

namespace {

using zorv_server::LocalGameServer;
using zorv_server::SqliteServerStore;

// NowMsText: the `time_ms` of an upload to a server that follows the machine's clock.
std::string NowMsText() { return std::to_string(zorv_server::ServerClock().NowMs()); }

// StoreServer: a server on a store file, posting through the engine's web requests.
struct StoreServer {
  explicit StoreServer(const std::filesystem::path& file) {
    LocalGameServer::Options options;
    options.store = SqliteServerStore::Open(file);
    options.passwordIterations = 1000;
    server = std::make_unique<LocalGameServer>(std::move(options));
    EXPECT_TRUE(server->Start());
  }
  std::string Post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
                   const std::string& secret = {}) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    if (!secret.empty()) form.AddHeader("Authorization", "Bearer " + secret);
    const auto request = requests.Post(server->BaseUrl() + path, form);
    while (!request->IsDone()) requests.Pump();
    return request->text();
  }
  std::unique_ptr<LocalGameServer> server;
  engine::WebRequests requests;
};

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(SqliteServerStoreTest, AnAccountOutlivesARestartAndNoSecretIsKeptInTheClear) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  std::string id;
  std::string secret;
  {
    StoreServer first(file);
    const engine::Json login = engine::ParseJson(first.Post("/Zorv/gateSv", {{"cmd", "2"}, {"user_id", "-1"}, {"uuid", "d1"}})).value;
    secret = engine::JsonString(login, "secret").value_or("");
    const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(login, "user").value_or(""));
    id = engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("");
    const std::string account = engine::Base64::Encode(R"({"id":")" + id + R"(","userName":"keeper01","passWord":"hidden7pass"})");
    ASSERT_EQ(first.Post("/Zorv/servlet/UpdateUserInfoServlet", {{"user", account}}, secret), "1");
    const std::string save = engine::Base64::Encode(R"({"userId":")" + id + R"(","userData":"coins=42"})");
    ASSERT_EQ(first.Post("/Zorv/servlet/UpdateUserDataServlet",
                         {{"userId", id}, {"uuid", "d1"}, {"time_ms", NowMsText()}, {"userData", save}}, secret),
              "1");
    ASSERT_EQ(first.Post("/Zorv/gateSv", {{"cmd", "12"}, {"user_id", id}, {"cdkey_no", "ZORVSTART"}}, secret),
              R"({"status":"1","payload":{"cdkey_content":"q000,100;t001,2"}})");
  }
  for (const char* suffix : {"", "-wal"}) {
    const std::string bytes = FileBytes(file.string() + suffix);
    EXPECT_EQ(bytes.find("hidden7pass"), std::string::npos) << suffix;
    EXPECT_EQ(bytes.find(secret), std::string::npos) << suffix;
  }
  StoreServer second(file);
  EXPECT_NE(second.Post("/Zorv/gateSv", {{"cmd", "4"}, {"user_id", id}}, secret).find("coins=42"), std::string::npos);
  const std::string byPassword = second.Post(
      "/Zorv/servlet/SelectUserIdServlet", {{"user", engine::Base64::Encode(R"({"userName":"keeper01","passWord":"hidden7pass"})")}});
  EXPECT_NE(byPassword.find("\"id\":\"" + id + "\""), std::string::npos);
  EXPECT_EQ(second.Post("/Zorv/gateSv", {{"cmd", "12"}, {"user_id", id}, {"cdkey_no", "ZORVSTART"}}, secret),
            R"({"status":"4"})");
  EXPECT_NE(second.Post("/Zorv/gateSv", {{"cmd", "2"}, {"user_id", "-1"}}).find("\"secret\""), std::string::npos)
      << "the id counter went on";
}

TEST(SqliteServerStoreTest, SeedsOnceAndRefusesAStoreOfANewerSchema) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  {
    std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(file);
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->IsEmpty());
    zorv_server::ServerClock clock;
    std::string error;
    ASSERT_TRUE(zorv_server::SeedStore(*store, LocalGameServer::DefaultSeedDir(), clock, &error)) << error;
    EXPECT_FALSE(store->IsEmpty());
    EXPECT_EQ(store->Events().size(), 8u);
    const std::vector<zorv_server::ServerEventResult> ranking = store->EventRanking(1001, 1000);
    EXPECT_EQ(ranking.size(), 152u) << "150 players and two watch dogs";
    EXPECT_EQ(std::count_if(ranking.begin(), ranking.end(), [](const zorv_server::ServerEventResult& row) { return row.picString == "watchdog01"; }), 2);
    EXPECT_EQ(store->FindGiftCode("RUNNER2026"), "q001,50");
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "UPDATE schema_version SET version = 99", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::string error;
  EXPECT_FALSE(SqliteServerStore::Open(file, &error));
  EXPECT_NE(error.find("newer"), std::string::npos) << error;
  EXPECT_FALSE(SqliteServerStore::Open(folder.Path() / "no-such-folder" / "x.sqlite", &error));
}

// A store kept before copies took the server's time may hold a stamp from a clock far ahead;
// opening it brings that stamp back to now, so the account's next real upload is taken.
TEST(SqliteServerStoreTest, AnOlderStoresFarAheadCopyTimeBlocksNoLaterUpload) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  std::string id;
  std::string secret;
  const auto upload = [&](StoreServer& server, const std::string& data) {
    const std::string save = engine::Base64::Encode(R"({"userId":")" + id + R"(","userData":")" + data + R"("})");
    return server.Post("/Zorv/servlet/UpdateUserDataServlet",
                       {{"userId", id}, {"uuid", "d1"}, {"time_ms", NowMsText()}, {"userData", save}}, secret);
  };
  {
    StoreServer first(file);
    const engine::Json login = engine::ParseJson(first.Post("/Zorv/gateSv", {{"cmd", "2"}, {"user_id", "-1"}, {"uuid", "d1"}})).value;
    secret = engine::JsonString(login, "secret").value_or("");
    const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(login, "user").value_or(""));
    id = engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("");
    ASSERT_EQ(upload(first, "coins=1"), "1");
  }
  // The store as an older version kept it: no device stamp, the copy's time a year ahead, no row
  // checksums (the step that adds them must give the kept rows theirs, or the account is refused).
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  const std::string yearAhead = std::to_string(zorv_server::ServerClock().NowMs() + 365LL * 24 * 3600 * 1000);
  const std::vector<std::string> olderForm = {"ALTER TABLE accounts DROP COLUMN checksum",
                                              "ALTER TABLE secrets DROP COLUMN checksum",
                                              "ALTER TABLE passwords DROP COLUMN checksum",
                                              "ALTER TABLE accounts DROP COLUMN data_client_ms",
                                              "UPDATE accounts SET data_time_ms = " + yearAhead,
                                              "UPDATE device_sync SET time_ms = " + yearAhead,
                                              "DROP INDEX event_results_by_user",
                                              "UPDATE schema_version SET version = 2"};
  for (const std::string& sql : olderForm) {
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);
  StoreServer second(file);
  std::optional<zorv_server::ServerAccount> kept;
  second.server->WithStore([&](zorv_server::ServerStore& store) { kept = store.FindAccount(id); });
  ASSERT_TRUE(kept);
  EXPECT_LE(kept->dataTimeMs, zorv_server::ServerClock().NowMs());
  EXPECT_EQ(kept->dataClientMs, kept->dataTimeMs);
  EXPECT_EQ(upload(second, "coins=2"), "1");
  EXPECT_NE(second.Post("/Zorv/gateSv", {{"cmd", "4"}, {"user_id", id}}, secret).find("coins=2"), std::string::npos);
}

TEST(SqliteServerStoreTest, TextsFromRequestsNeverChangeTheSql) {
  std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(":memory:");
  zorv_server::ServerAccount account;
  account.userName = "x'); DROP TABLE accounts; --";
  const std::string id = store->CreateAccount(account).value_or(zorv_server::ServerAccount{}).id;
  EXPECT_EQ(store->FindAccountByUserName("x'); DROP TABLE accounts; --")->id, id);
  EXPECT_FALSE(store->FindAccountByUserName("' OR '1'='1"));
  EXPECT_TRUE(store->FindAccount(id));
}

// A new account comes back as the store kept it, so a sign-up answers without reading it again:
// the name asked for when it is free, else the guest name of its id.
TEST(SqliteServerStoreTest, ANewAccountComesBackAsKept) {
  std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(":memory:");
  struct Case {
    const char* asked;
    bool keepsName;
  };
  for (const Case& c : {Case{"runner01", true}, Case{"runner01", false}, Case{"", false}}) {
    zorv_server::ServerAccount asked;
    asked.id = "7";  // the store gives the id
    asked.userName = c.asked;
    asked.nickName = "Nick";
    asked.thirdId = "ext";
    asked.userData = "coins=3";
    const std::optional<zorv_server::ServerAccount> made = store->CreateAccount(asked);
    ASSERT_TRUE(made) << c.asked;
    EXPECT_NE(made->id, "7");
    EXPECT_EQ(made->userName, c.keepsName ? std::string(c.asked) : "Guest" + made->id) << c.asked;
    EXPECT_EQ(store->FindAccount(made->id), made) << c.asked;
  }
}

// A store file's log is copied into the file by the store's own thread, not by the request
// that filled it: writes past the mark, then the file itself grows while nobody writes.
TEST(SqliteServerStoreTest, TheLogIsCopiedIntoTheFileOffTheRequests) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  const std::filesystem::path log = folder.Path() / "server.sqlite-wal";
  std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(file);
  ASSERT_TRUE(store);
  const std::uintmax_t before = std::filesystem::file_size(file);
  // A log page takes its 4 kB and a 24-byte header.
  const auto logPages = [&] { return std::filesystem::file_size(log) / (4096 + 24); };
  while (logPages() <= static_cast<std::uintmax_t>(SqliteServerStore::kCheckpointFrames)) {
    ASSERT_TRUE(store->CreateAccount({}));
  }
  ASSERT_LT(logPages(), static_cast<std::uintmax_t>(SqliteServerStore::kInlineCheckpointFrames));
  for (int waited = 0; waited < 1000 && std::filesystem::file_size(file) == before; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(std::filesystem::file_size(file), before) << "nothing was copied from the log";
}

// Two servers on one store file, as two zorv-server processes or two games on one data
// directory: every sign-up gets an account of its own and reads only its own cloud save.
TEST(SqliteServerStoreTest, TwoServersOnOneStoreGiveEveryParallelSignUpItsOwnAccount) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  std::vector<std::unique_ptr<LocalGameServer>> servers;
  for (int i = 0; i < 2; ++i) {
    LocalGameServer::Options options;
    options.store = SqliteServerStore::Open(file);
    ASSERT_TRUE(options.store);
    options.sntpPort = -1;
    options.passwordIterations = 1000;
    options.anonymousBurst = 1000;
    options.signUpBurst = 1000;
    servers.push_back(std::make_unique<LocalGameServer>(std::move(options)));
    ASSERT_TRUE(servers.back()->Start());
  }
  constexpr int kThreads = 32;
  constexpr int kSignUpsEach = 10;
  std::mutex mutex;
  std::set<std::string> ids;
  std::vector<std::string> failures;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int n = 0; n < kSignUpsEach; ++n) {
        const int mine = (t + n) % 2;
        const int mark = t * kSignUpsEach + n;
        const int port = servers[mine]->Ports().http;
        const int otherPort = servers[1 - mine]->Ports().http;
        const std::string login = engine::testing::BodyOf(
            engine::testing::PostForm(port, "/Zorv/gateSv", "cmd=2&user_id=-1&uuid=d" + std::to_string(mark)));
        const engine::Json reply = engine::ParseJson(login).value;
        const std::string secret = engine::JsonString(reply, "secret").value_or("");
        const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(reply, "user").value_or(""));
        const std::string id = user ? engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("") : "";
        const std::string bearer = "Authorization: Bearer " + secret + "\r\n";
        const std::string save = engine::Base64::Encode(R"({"userId":")" + id + R"(","userData":"mark=)" + std::to_string(mark) + R"("})");
        const std::string stored = engine::testing::BodyOf(engine::testing::PostForm(
            port, "/Zorv/servlet/UpdateUserDataServlet",
            "userId=" + id + "&uuid=d" + std::to_string(mark) + "&time_ms=" + NowMsText() + "&userData=" + engine::WebForm::UrlEncode(save), bearer));
        const std::string read =
            engine::testing::BodyOf(engine::testing::PostForm(otherPort, "/Zorv/gateSv", "cmd=4&user_id=" + id, bearer));
        const std::string data = engine::JsonString(engine::ParseJson(read).value, "user_data").value_or("");
        std::lock_guard lock(mutex);
        if (id.empty() || secret.empty() || stored != "1" || data != "mark=" + std::to_string(mark)) {
          failures.push_back("sign-up " + std::to_string(mark) + ": id [" + id + "] stored [" + stored + "] read [" + data + "]");
        }
        ids.insert(id);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(failures.empty()) << failures.size() << " failed, the first: " << failures.front();
  EXPECT_EQ(ids.size(), static_cast<std::size_t>(kThreads * kSignUpsEach));
}

// The first sign-in of an external id makes its account: sixteen at once, through two servers on
// one store, make one.
TEST(SqliteServerStoreTest, FirstSignInsOfOneExternalIdAtOnceMakeOneAccount) {
  engine::testing::TempFolder folder;
  constexpr const char* kKey = "a-channel-key-of-this-test";
  std::vector<std::unique_ptr<LocalGameServer>> servers;
  for (int i = 0; i < 2; ++i) {
    LocalGameServer::Options options;
    options.store = SqliteServerStore::Open(folder.Path() / "server.sqlite");
    ASSERT_TRUE(options.store);
    options.sntpPort = -1;
    options.passwordIterations = 1000;
    options.channelKey = kKey;
    servers.push_back(std::make_unique<LocalGameServer>(std::move(options)));
    ASSERT_TRUE(servers.back()->Start());
  }
  const std::string form = "cmd=2&user_id=-1&uuid=d1&user=" + engine::WebForm::UrlEncode(engine::Base64::Encode(R"({"third_id":"chn_9"})"));
  const auto proof = [&] {
    return "X-Zorv-Channel-Proof: " + engine::SignChannelProof(kKey, engine::kSignInProofLabel, "chn_9", servers[0]->Clock().NowMs(), engine::NewChannelNonce()) +
           "\r\n";
  };
  std::mutex mutex;
  std::multiset<std::string> ids;
  std::vector<std::thread> signIns;
  for (int i = 0; i < 16; ++i) {
    signIns.emplace_back([&, i] {
      const engine::Json login =
          engine::ParseJson(engine::testing::BodyOf(engine::testing::PostForm(servers[i % 2]->Ports().http, "/Zorv/gateSv", form, proof()))).value;
      const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(login, "user").value_or(""));
      const std::string id = user ? engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("") : "";
      std::lock_guard lock(mutex);
      ids.insert(id);
    });
  }
  for (std::thread& signIn : signIns) signIn.join();
  EXPECT_EQ(ids.size(), 16u);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 1u) << "one external id, " << ids.size() << " sign-ins";
  EXPECT_EQ(ids.count(""), 0u);
}

// Several processes opening one fresh data directory at once all get a store that serves.
TEST(SqliteServerStoreTest, StoresOpenedAtOnceOnAFreshFileAllServe) {
  engine::testing::TempFolder folder;
  for (int round = 0; round < 6; ++round) {
    const std::filesystem::path file = folder.Path() / ("fresh" + std::to_string(round) + ".sqlite");
    std::atomic<int> opened = 0;
    std::vector<std::thread> openers;
    for (int i = 0; i < 8; ++i) {
      openers.emplace_back([&] {
        std::string error;
        std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(file, &error);
        if (store && store->CreateAccount(zorv_server::ServerAccount{})) ++opened;
        else ADD_FAILURE() << error;
      });
    }
    for (std::thread& opener : openers) opener.join();
    EXPECT_EQ(opened, 8) << "round " << round;
  }
}

// An account whose row could not be written is never handed out: the old counter gave the id of
// a row another store had taken.
TEST(SqliteServerStoreTest, AnAccountTheStoreCouldNotWriteIsNeverHandedOut) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  {
    std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(file);
    ASSERT_TRUE(store);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "INSERT INTO accounts (id, user_data) VALUES ('100001', 'someone else')", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(file);
  EXPECT_FALSE(store->CreateAccount(zorv_server::ServerAccount{}));
  StoreServer server(file);
  const std::string reply = server.Post("/Zorv/gateSv", {{"cmd", "2"}, {"user_id", "-1"}});
  EXPECT_EQ(reply.find("someone else"), std::string::npos) << reply;
  EXPECT_EQ(reply.find("secret"), std::string::npos) << reply;
}

// A read and the write that depends on it are one step even across two servers: every one of
// forty event results sent at once through both is counted, and the best is kept.
TEST(SqliteServerStoreTest, ResultsSentThroughTwoServersAtOnceAreAllCounted) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  StoreServer first(file);
  StoreServer second(file);
  const engine::Json login = engine::ParseJson(first.Post("/Zorv/gateSv", {{"cmd", "2"}, {"user_id", "-1"}})).value;
  const std::string secret = engine::JsonString(login, "secret").value_or("");
  const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(login, "user").value_or(""));
  const std::string id = engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("");
  constexpr int kResults = 40;
  std::atomic<int> saved = 0;
  std::vector<std::thread> senders;
  for (int i = 1; i <= kResults; ++i) {
    senders.emplace_back([&, i] {
      const std::string result = R"({"id":0,"event_id":1001,"user_id":")" + id + R"(","group_id":0,"result":)" +
                                 std::to_string(i * 10) + R"(,"progress":1,"progress_rwded":0,"exts":"False;3;1;h;0;e;e;e;e;5;120;30;1000;n;a1;False;MALE;e;m","pic_string":"a1","nick_name":"n"})";
      const int port = (i % 2 == 0 ? first : second).server->Ports().http;
      const std::string reply = engine::testing::BodyOf(engine::testing::PostForm(
          port, "/Zorv/EventServlet/SaveEventResultServlet",
          "userData=&checkpoint=1&EventResult=" + engine::WebForm::UrlEncode(result), "Authorization: Bearer " + secret + "\r\n"));
      if (reply == R"({"isSucesse":"true"})") ++saved;
    });
  }
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(saved, kResults);
  std::optional<zorv_server::ServerEventResult> kept;
  first.server->WithStore([&](zorv_server::ServerStore& store) { kept = store.FindEventResult(1001, id); });
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->result, kResults * 10);
  EXPECT_EQ(kept->upscoreTimes, kResults) << "a result read before another was written was counted over";
}

}  // namespace

namespace {

// Statistics rows come from any holder of a secret, as many as it likes: the store keeps the
// newest and drops the oldest, so the file cannot grow without end.
TEST(SqliteServerStoreTest, StatisticsKeepOnlyTheNewestRows) {
  std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(":memory:");
  ASSERT_TRUE(store);
  for (std::int64_t i = 0; i < SqliteServerStore::kKeptStatistics + 5; ++i) {
    ASSERT_TRUE(store->AddStatistic("log", "", "n", std::to_string(i)));
  }
  EXPECT_EQ(store->StatisticCount("log"), SqliteServerStore::kKeptStatistics);
}

// A disk down to the room the game's save needs takes no new account, cloud save or kept line
// (503: nothing is reported kept), a player with a secret still logs in, and once there is room
// again the same upload is kept.
TEST(SqliteServerStoreTest, ADiskDownToTheSavesReserveTakesNothingThatGrowsTheStore) {
  engine::testing::TempFolder folder;
  std::unique_ptr<SqliteServerStore> opened = SqliteServerStore::Open(folder.Path() / "server.sqlite");
  ASSERT_TRUE(opened);
  SqliteServerStore& store = *opened;
  LocalGameServer::Options options;
  options.store = std::move(opened);
  options.sntpPort = -1;
  options.passwordIterations = 1000;
  LocalGameServer server(std::move(options));
  ASSERT_TRUE(server.Start());
  const int port = server.Ports().http;
  using engine::testing::BodyOf;
  using engine::testing::PostForm;
  using engine::testing::StatusOf;
  const engine::Json login = engine::ParseJson(BodyOf(PostForm(port, "/Zorv/gateSv", "cmd=2&user_id=-1&uuid=d1"))).value;
  const std::string bearer = "Authorization: Bearer " + engine::JsonString(login, "secret").value_or("") + "\r\n";
  const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(login, "user").value_or(""));
  ASSERT_TRUE(user);
  const std::string id = engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("");
  const std::string upload = "userId=" + id + "&uuid=d1&time_ms=" + NowMsText() + "&userData=" +
                             engine::WebForm::UrlEncode(engine::Base64::Encode(R"({"userId":")" + id + R"(","userData":"coins=5"})"));

  store.SetDiskReserve(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(StatusOf(PostForm(port, "/Zorv/gateSv", "cmd=2&user_id=-1&uuid=d2")), 503);
  EXPECT_EQ(StatusOf(PostForm(port, "/statistics", "cmd=log&name=n&val=1", bearer)), 503);
  EXPECT_EQ(StatusOf(PostForm(port, "/Zorv/servlet/UpdateUserDataServlet", upload, bearer)), 503);
  EXPECT_EQ(StatusOf(PostForm(port, "/Zorv/gateSv", "cmd=2&user_id=" + id + "&uuid=d1", bearer)), 200);
  store.SetDiskReserve(0);
  EXPECT_EQ(BodyOf(PostForm(port, "/Zorv/servlet/UpdateUserDataServlet", upload, bearer)), "1");
  EXPECT_NE(BodyOf(PostForm(port, "/Zorv/gateSv", "cmd=4&user_id=" + id, bearer)).find("coins=5"), std::string::npos);
  // With a copy kept, a log-in records its device: a device the account has rewrites its own row,
  // a new one would add a row.
  store.SetDiskReserve(std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(StatusOf(PostForm(port, "/Zorv/gateSv", "cmd=2&user_id=" + id + "&uuid=d1", bearer)), 200);
  EXPECT_EQ(StatusOf(PostForm(port, "/Zorv/gateSv", "cmd=2&user_id=" + id + "&uuid=d9", bearer)), 503);
  EXPECT_EQ(StatusOf(PostForm(port, "/Zorv/gateSv", "cmd=12&user_id=" + id + "&cdkey_no=ZORVSTART", bearer)), 503);
  store.SetDiskReserve(0);
  EXPECT_EQ(StatusOf(PostForm(port, "/Zorv/gateSv", "cmd=2&user_id=" + id + "&uuid=d9", bearer)), 200);
  EXPECT_EQ(BodyOf(PostForm(port, "/Zorv/gateSv", "cmd=12&user_id=" + id + "&cdkey_no=ZORVSTART", bearer)),
            R"({"status":"1","payload":{"cdkey_content":"q000,100;t001,2"}})");
}

}  // namespace

namespace store_check {

// PlayedStore: a store file with accounts that hold cloud copies, secrets and passwords, closed
// so that everything is in the file itself (no log beside it).
struct PlayedStore {
  struct Kept {
    zorv_server::ServerAccount account;
    std::string secretHash;
    zorv_server::PasswordHash password;
  };
  explicit PlayedStore(const std::filesystem::path& file) {
    std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(file);
    for (int n = 0; n < 3; ++n) {
      zorv_server::ServerAccount asked;
      asked.userName = "player0" + std::to_string(n);
      asked.nickName = "Nick" + std::to_string(n);
      Kept kept;
      kept.account = store->CreateAccount(asked).value();
      kept.account.userData = "coins=" + std::to_string(1000 + n) + ";" + std::string(200, static_cast<char>('a' + n));
      kept.account.dataTimeMs = 1700000000000LL + n;
      kept.account.dataUuid = "device-" + std::to_string(n);
      kept.account.dataClientMs = kept.account.dataTimeMs;
      EXPECT_TRUE(store->UpdateAccount(kept.account));
      kept.secretHash = zorv_server::HashSecret("secret" + std::to_string(n));
      EXPECT_TRUE(store->AddSecretHash(kept.account.id, kept.secretHash));
      kept.password = zorv_server::HashPassword("password" + std::to_string(n), 10);
      EXPECT_TRUE(store->SetPasswordHash(kept.account.id, kept.password));
      kept_.push_back(kept);
    }
    store.reset();
    // Rewritten rows leave their old bytes in free space, where a flip changes nothing kept.
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::vector<Kept> kept_;
};

// RowOffsets: every byte offset of the file that lies in a row of accounts, secrets or passwords:
// from just before the row's first value (its record header) to the end of its checksum.
std::vector<std::size_t> RowOffsets(const std::string& bytes, const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  // first values (enough of them that no index holds them so), checksum
  std::vector<std::pair<std::string, std::string>> rows;
  const char* queries[] = {"SELECT id || user_name, checksum FROM accounts", "SELECT account_id || secret_hash || checksum, checksum FROM secrets",
                           "SELECT account_id || salt, checksum FROM passwords"};
  for (const char* sql : queries) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  std::vector<std::size_t> offsets;
  for (const auto& [head, checksum] : rows) {
    const std::size_t start = bytes.find(head);
    const std::size_t end = bytes.find(checksum, start);
    EXPECT_NE(start, std::string::npos) << head;
    EXPECT_NE(end, std::string::npos) << checksum;
    if (start == std::string::npos || end == std::string::npos) continue;
    // A record opens with its header's length (which counts that byte): the first byte before the
    // values that gives its own distance from them.
    std::size_t header = 2;
    while (header < 32 && static_cast<unsigned char>(bytes[start - header]) != header) ++header;
    EXPECT_LT(header, 32u) << head;
    for (std::size_t at = start - header; at < end + checksum.size(); ++at) offsets.push_back(at);
  }
  return offsets;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace store_check

TEST(SqliteServerStoreTest, EveryChangedByteOfAnAccountSecretOrCopyRowIsRefusedNeverServed) {
  engine::testing::TempFolder folder;
  const std::filesystem::path played = folder.Path() / "played.sqlite";
  const store_check::PlayedStore store(played);
  const std::string original = FileBytes(played);
  const std::string key = FileBytes(played.string() + ".key");
  const std::vector<std::size_t> offsets = store_check::RowOffsets(original, played);
  ASSERT_GT(offsets.size(), 1000u);
  engine::LogCapture quiet(true);
  int refusedAtOpen = 0;
  int refusedAtRead = 0;
  int servedChanged = 0;
  constexpr int kFlips = 400;
  for (int flip = 0; flip < kFlips; ++flip) {
    const std::size_t at = offsets[(static_cast<std::size_t>(flip) * 7919) % offsets.size()];
    std::string bytes = original;
    bytes[at] = static_cast<char>(bytes[at] ^ (1 << (flip % 8)));
    const std::filesystem::path file = folder.Path() / ("flip" + std::to_string(flip) + ".sqlite");
    store_check::WriteBytes(file, bytes);
    store_check::WriteBytes(file.string() + ".key", key);
    std::unique_ptr<SqliteServerStore> flipped = SqliteServerStore::Open(file);
    if (!flipped) {
      ++refusedAtOpen;
      continue;
    }
    bool refused = false;
    for (const store_check::PlayedStore::Kept& kept : store.kept_) {
      const std::optional<zorv_server::ServerAccount> byId = flipped->FindAccount(kept.account.id);
      const std::optional<zorv_server::ServerAccount> byName = flipped->FindAccountByUserName(kept.account.userName);
      const std::optional<zorv_server::PasswordHash> password = flipped->FindPasswordHash(kept.account.id);
      refused |= !byId || !byName || !password || !flipped->HasSecretHash(kept.account.id, kept.secretHash) ||
                 flipped->SecretHolder(kept.secretHash) != kept.account.id;
      servedChanged += (byId && *byId != kept.account) + (byName && *byName != kept.account);
      servedChanged += password && (password->saltHex != kept.password.saltHex || password->hashHex != kept.password.hashHex ||
                                    password->iterations != kept.password.iterations);
    }
    refusedAtRead += refused;
    flipped.reset();
    std::filesystem::remove(file);
  }
  EXPECT_EQ(servedChanged, 0);
  EXPECT_EQ(refusedAtOpen + refusedAtRead, kFlips)
      << refusedAtOpen << " refused at open, " << refusedAtRead << " at read, of " << kFlips;
  EXPECT_GT(refusedAtRead, 0);
  EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "fails its checksum; refused"));
}

TEST(SqliteServerStoreTest, ADamagedStoreIsKeptAsideUnderAFreeNameAndAFreshOneServes) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  { const store_check::PlayedStore played(file); }
  std::string damaged = FileBytes(file);
  std::fill(damaged.begin() + 100, damaged.begin() + 4096, '\x5a');  // the schema page's cells
  for (int round = 1; round <= 2; ++round) {
    store_check::WriteBytes(file, damaged + std::to_string(round));
    std::string error;
    bool setAside = false;
    EXPECT_EQ(SqliteServerStore::Open(file, &error, &setAside), nullptr);
    EXPECT_TRUE(setAside);
    const std::filesystem::path aside = file.string() + ".damaged-" + std::to_string(round);
    EXPECT_NE(error.find("kept aside as [" + aside.string() + "]"), std::string::npos) << error;
    // Never written over: each damaged file keeps its own bytes under its own name.
    EXPECT_EQ(FileBytes(aside), damaged + std::to_string(round));
    EXPECT_FALSE(std::filesystem::exists(file));
  }
  std::unique_ptr<SqliteServerStore> fresh = SqliteServerStore::Open(file);
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->IsEmpty());
}

namespace {

// StoreSize: the store's size as its next reader sees it (its log's pages counted), in bytes.
std::int64_t StoreSize(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  std::int64_t size = 0;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()", -1, &statement, nullptr);
  if (sqlite3_step(statement) == SQLITE_ROW) size = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return size;
}

// Asked: the one number `sql` gives on the store file.
std::int64_t Asked(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  const std::int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// A holder of an account's secret logging in over and over, each time as a new device with the
// longest id taken, adds no device row past the account's last kKeptDevices: the store stops
// growing. The last devices still hold the copy; one pushed out is told to take it again.
TEST(SqliteServerStoreTest, AFloodOfNewDeviceIdsKeepsTheAccountsLastDevicesOnly) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  StoreServer server(file);
  const engine::Json login = engine::ParseJson(server.Post("/Zorv/gateSv", {{"cmd", "2"}, {"user_id", "-1"}, {"uuid", "d1"}})).value;
  const std::string secret = engine::JsonString(login, "secret").value_or("");
  const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(login, "user").value_or(""));
  ASSERT_TRUE(user);
  const std::string id = engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("");
  const std::string save = engine::Base64::Encode(R"({"userId":")" + id + R"(","userData":"coins=42"})");
  ASSERT_EQ(server.Post("/Zorv/servlet/UpdateUserDataServlet", {{"userId", id}, {"uuid", "d1"}, {"time_ms", NowMsText()}, {"userData", save}},
                        secret),
            "1");
  const auto device = [](int n) {
    const std::string number = std::to_string(n);
    return std::string(zorv_server::kMaxNameBytes - number.size(), 'u') + number;
  };
  const auto logIn = [&](int n) {
    return engine::ParseJson(server.Post("/Zorv/gateSv", {{"cmd", "2"}, {"user_id", id}, {"uuid", device(n)}}, secret)).value;
  };
  constexpr int kFirst = 50;
  constexpr int kAll = 400;
  for (int n = 0; n < kFirst; ++n) ASSERT_TRUE(engine::JsonBool(logIn(n), "isSync").value_or(false)) << n;
  const std::int64_t sizeAfterFirst = StoreSize(file);
  for (int n = kFirst; n < kAll; ++n) ASSERT_TRUE(engine::JsonBool(logIn(n), "isSync").value_or(false)) << n;
  EXPECT_EQ(Asked(file, "SELECT COUNT(*) FROM device_sync WHERE account_id = '" + id + "'"), SqliteServerStore::kKeptDevices);
  // Each device row takes about 600 bytes with its index entry: the 350 later ones would be 200 kB.
  EXPECT_LT(StoreSize(file) - sizeAfterFirst, 32 * 1024);
  EXPECT_FALSE(engine::JsonBool(logIn(kAll - 1), "isSync").value_or(true)) << "a kept device";
  EXPECT_TRUE(engine::JsonBool(logIn(0), "isSync").value_or(false)) << "a device pushed out";
  // A new copy leaves the other devices' rows behind: they no longer hold the account's copy.
  ASSERT_EQ(server.Post("/Zorv/servlet/UpdateUserDataServlet", {{"userId", id}, {"uuid", "d1"}, {"time_ms", NowMsText()}, {"userData", save}},
                        secret),
            "1");
  EXPECT_EQ(Asked(file, "SELECT COUNT(*) FROM device_sync WHERE account_id = '" + id + "'"), 1);
}

// IndexPage: the bytes of the first page of `index` in the store file.
std::pair<std::size_t, std::size_t> IndexPage(const std::filesystem::path& file, const std::string& index) {
  const std::int64_t pageSize = Asked(file, "PRAGMA page_size");
  const std::int64_t root = Asked(file, "SELECT rootpage FROM sqlite_master WHERE name = '" + index + "'");
  return {static_cast<std::size_t>((root - 1) * pageSize), static_cast<std::size_t>(pageSize)};
}

// An index that no longer matches its table (a byte of the secrets' or the accounts' key index
// changed) finds no row for the right key, so the right secret would be refused without a word:
// the store is kept aside at open, saying so in one line, as any damaged file is.
TEST(SqliteServerStoreTest, AChangedByteOfAKeyIndexIsFoundAtOpen) {
  engine::testing::TempFolder folder;
  const std::filesystem::path played = folder.Path() / "played.sqlite";
  const store_check::PlayedStore store(played);
  const std::string original = FileBytes(played);
  const struct {
    const char* index;
    std::string keyText;
  } cases[] = {
      {"sqlite_autoindex_secrets_1", store.kept_[1].secretHash},
      {"sqlite_autoindex_accounts_1", store.kept_[1].account.id},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const auto [pageAt, pageSize] = IndexPage(played, c.index);
    std::string bytes = original;
    const std::size_t at = bytes.substr(pageAt, pageSize).find(c.keyText);
    ASSERT_NE(at, std::string::npos);
    char& changed = bytes[pageAt + at + c.keyText.size() - 1];
    changed = changed == '0' ? '1' : '0';
    const std::filesystem::path file = folder.Path() / (std::string(c.index) + ".sqlite");
    store_check::WriteBytes(file, bytes);
    store_check::WriteBytes(file.string() + ".key", FileBytes(played.string() + ".key"));
    std::string error;
    bool setAside = false;
    EXPECT_EQ(SqliteServerStore::Open(file, &error, &setAside), nullptr);
    EXPECT_TRUE(setAside);
    EXPECT_NE(error.find("is damaged ("), std::string::npos) << error;
    EXPECT_NE(error.find(c.index), std::string::npos) << error;
    EXPECT_NE(error.find("kept aside as [" + file.string() + ".damaged-1]"), std::string::npos) << error;
  }
}

// A store whose rows are signed is served only under its own key: with its key file gone, or
// another store's in its place, it is refused at open with a line naming the file, and no key is
// made over it; once its own key is back every account opens. A store signed before it kept its
// key's fingerprint is told its key the same way, by its rows.
TEST(SqliteServerStoreTest, ASignedStoreIsServedOnlyUnderItsOwnKey) {
  engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "server.sqlite";
  const std::filesystem::path keyFile = file.string() + ".key";
  const store_check::PlayedStore played(file);
  const std::string ownKey = FileBytes(keyFile);
  { const store_check::PlayedStore other(folder.Path() / "other.sqlite"); }
  const std::string otherKey = FileBytes(folder.Path() / "other.sqlite.key");
  ASSERT_NE(ownKey, otherKey);
  const auto servesEveryAccount = [&] {
    std::string error;
    std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(file, &error);
    if (!store) return ::testing::AssertionFailure() << error;
    for (const store_check::PlayedStore::Kept& kept : played.kept_) {
      if (store->FindAccount(kept.account.id) != kept.account || !store->HasSecretHash(kept.account.id, kept.secretHash)) {
        return ::testing::AssertionFailure() << kept.account.id << " refused";
      }
    }
    return ::testing::AssertionSuccess();
  };
  const auto refused = [&](const std::string& said) {
    std::string error;
    bool setAside = false;
    if (SqliteServerStore::Open(file, &error, &setAside)) return ::testing::AssertionFailure() << "served";
    if (setAside || !std::filesystem::exists(file)) return ::testing::AssertionFailure() << "set aside";
    if (error.find("[" + keyFile.string() + "]") == std::string::npos || error.find(said) == std::string::npos) {
      return ::testing::AssertionFailure() << error;
    }
    return ::testing::AssertionSuccess();
  };
  for (const bool withFingerprint : {true, false}) {
    SCOPED_TRACE(withFingerprint ? "a store with its key's fingerprint" : "a store signed before fingerprints");
    if (!withFingerprint) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, "DELETE FROM meta WHERE name = 'key_fingerprint'", nullptr, nullptr, nullptr), SQLITE_OK);
      EXPECT_EQ(sqlite3_changes(db), 1);
      sqlite3_close(db);
    }
    std::filesystem::remove(keyFile);
    EXPECT_TRUE(refused("which is missing"));
    EXPECT_FALSE(std::filesystem::exists(keyFile)) << "a key was made over the signed rows";
    store_check::WriteBytes(keyFile, otherKey);
    EXPECT_TRUE(refused("is not the key the store"));
    store_check::WriteBytes(keyFile, ownKey);
    EXPECT_TRUE(servesEveryAccount());
  }
  EXPECT_EQ(Asked(file, "SELECT COUNT(*) FROM meta WHERE name = 'key_fingerprint'"), 1) << "kept again at the open it was missing";
}

}  // namespace
