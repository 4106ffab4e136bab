#include "app/zorv-server/SqliteServerStore.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/zorv-server/LocalGameServer.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"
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

}  // namespace
