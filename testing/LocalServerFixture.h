// LocalServerFixture: a test with its own local game server, in memory, started before the test
// and stopped after it, and a client that talks to it through the engine's web requests.
//
// Each test gets a fresh seeded store, an untouched clock and no faults. Posts wait for their
// reply (pumping a private engine::WebRequests), so a test reads like the exchange it checks.
// Passwords are hashed with few PBKDF2 rounds here, to keep the tests quick.
//
// Example:
//   TEST_F(LocalServerFixture, NoticeIsEmpty) {
//     EXPECT_EQ(Post("/Zorv/gateSv", {{"cmd", "0"}}).body, "");
//     const Guest guest = NewGuest();
//     EXPECT_EQ(Post("/Zorv/gateSv", {{"cmd", "4"}, {"user_id", guest.id}}, guest.secret).status, 200);
//   }
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/zorv-server/LocalGameServer.h"
#include "app/zorv-server/SqliteServerStore.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/net/ChannelKey.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"

class LocalServerFixture : public ::testing::Test {
 public:
  using FieldList = std::vector<std::pair<std::string, std::string>>;

 protected:
  // kChannelKey: the key this server checks external ids' proofs by.
  static constexpr const char* kChannelKey = "test-channel-key";
  struct Reply {
    long status = 0;
    std::string error;
    std::string body;
  };
  struct Guest {
    std::string id;
    std::string secret;
  };

  void SetUp() override {
    zorv_server::LocalGameServer::Options options;
    options.store = zorv_server::SqliteServerStore::Open(":memory:");
    options.passwordIterations = 1000;
    options.channelKey = kChannelKey;
    server_ = std::make_unique<zorv_server::LocalGameServer>(std::move(options));
    std::string error;
    ASSERT_TRUE(server_->Start(&error)) << error;
  }
  void TearDown() override {
    requests_.AbortAll();
    server_->Stop();
  }

  zorv_server::LocalGameServer& Server() { return *server_; }
  // SignInProof, SessionProof: a fresh proof of `id` as the channel device signs it, at this
  // server's time `offsetMs` from now; each is taken once.
  std::string SignInProof(const std::string& id, std::int64_t offsetMs = 0, const std::string& key = kChannelKey) {
    return engine::SignChannelProof(key, engine::kSignInProofLabel, id, server_->Clock().NowMs() + offsetMs, engine::NewChannelNonce());
  }
  std::string SessionProof(const std::string& id, std::int64_t offsetMs = 0) {
    return engine::SignChannelProof(kChannelKey, engine::kSessionProofLabel, id, server_->Clock().NowMs() + offsetMs, engine::NewChannelNonce());
  }
  std::string Url(const std::string& path) const { return server_->BaseUrl() + path; }

  // Post: the form to `path` with an optional secret and channel proof, waited for.
  Reply Post(const std::string& path, const FieldList& fields, const std::string& secret = {},
             const std::string& proof = {}) {
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    if (!secret.empty()) form.AddHeader("Authorization", "Bearer " + secret);
    if (!proof.empty()) form.AddHeader("X-Zorv-Channel-Proof", proof);
    return Wait(requests_.Post(Url(path), form));
  }
  Reply Get(const std::string& path) { return Wait(requests_.Get(Url(path))); }

  // Login: gateway command 2 with an account record, as the launch sends it.
  Reply Login(const std::string& userId, const std::string& secret, const std::string& uuid = "device-1",
              const std::string& record = R"({"id":null,"third_id":"","third_id_01":""})",
              const std::string& proof = {}) {
    return Post("/Zorv/gateSv",
                {{"cmd", "2"}, {"chnid", "xiaomi_and_English"}, {"isUnlockEvent", "True"},
                 {"user", engine::Base64::Encode(record)}, {"uuid", uuid}, {"country", "US"}, {"user_id", userId},
                 {"language", "English"}},
                secret, proof);
  }
  // NewGuest: a new account, as a first start makes one.
  Guest NewGuest(const std::string& uuid = "device-1") {
    const Reply reply = Login("-1", {}, uuid);
    const engine::JsonParseResult json = engine::ParseJsonObject(reply.body);
    const std::string user = engine::JsonString(json.value, "user").value_or("");
    const std::optional<engine::Bytes> decoded = engine::Base64::Decode(user);
    const engine::JsonParseResult record = engine::ParseJsonObject(decoded ? engine::ToText(*decoded) : user);
    return Guest{engine::JsonString(record.value, "id").value_or(""),
                 engine::JsonString(json.value, "secret").value_or("")};
  }

 private:
  Reply Wait(const std::shared_ptr<engine::WebRequest>& request) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
      requests_.Pump();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(request->IsDone()) << "no reply from " << request->url();
    return Reply{request->status(), request->error(), request->text()};
  }

  std::unique_ptr<zorv_server::LocalGameServer> server_;
  engine::WebRequests requests_;
};
