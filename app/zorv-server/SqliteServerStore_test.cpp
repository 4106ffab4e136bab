#include "app/zorv-server/SqliteServerStore.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <sstream>

#include "app/zorv-server/LocalGameServer.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"
#include "testing/RawHttp.h"
#include "testing/TempFolder.h"

namespace {

using zorv_server::LocalGameServer;
using zorv_server::SqliteServerStore;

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
                         {{"userId", id}, {"uuid", "d1"}, {"time_ms", "5"}, {"userData", save}}, secret),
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
    EXPECT_EQ(store->Events().size(), 5u);
    EXPECT_EQ(store->EventRanking(1001, 1000).size(), 150u);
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

TEST(SqliteServerStoreTest, TextsFromRequestsNeverChangeTheSql) {
  std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(":memory:");
  zorv_server::ServerAccount account;
  account.userName = "x'); DROP TABLE accounts; --";
  const std::string id = store->CreateAccount(account);
  EXPECT_EQ(store->FindAccountByUserName("x'); DROP TABLE accounts; --")->id, id);
  EXPECT_FALSE(store->FindAccountByUserName("' OR '1'='1"));
  EXPECT_TRUE(store->FindAccount(id));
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
            "userId=" + id + "&uuid=d" + std::to_string(mark) + "&time_ms=5&userData=" + engine::WebForm::UrlEncode(save), bearer));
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
        if (store && !store->CreateAccount(zorv_server::ServerAccount{}).empty()) ++opened;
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
  EXPECT_EQ(store->CreateAccount(zorv_server::ServerAccount{}), "");
  StoreServer server(file);
  const std::string reply = server.Post("/Zorv/gateSv", {{"cmd", "2"}, {"user_id", "-1"}});
  EXPECT_EQ(reply.find("someone else"), std::string::npos) << reply;
  EXPECT_EQ(reply.find("secret"), std::string::npos) << reply;
}

}  // namespace
