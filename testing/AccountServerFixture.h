// AccountServerFixture: the server-client fixture with a local game server of its own, in
// memory, that the gateway's, the game server's and the channel account server's addresses
// name; and the two scenes a log-in moves between, empty.
//
// Example:
//   TEST_F(AccountServerFixture, ...) {
//     GameGate::sharedInstance()->StartRequ();
//     ASSERT_TRUE(StepUntil([] { return GameGate::sharedInstance()->isgettime; }));
//     EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 1);
//   }
#pragma once

#include <memory>
#include <string>

#include "app/zorv-server/LocalGameServer.h"
#include "engine/net/ChannelKey.h"
#include "engine/platform/Application.h"
#include "app/zorv-server/SqliteServerStore.h"
#include "engine/net/WebRequests.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "testing/ServerClientFixture.h"

class AccountServerFixture : public ServerClientFixture {
 protected:
  AccountServerFixture() {
    zorv_server::LocalGameServer::Options options;
    options.store = zorv_server::SqliteServerStore::Open(":memory:");
    options.passwordIterations = 1000;
    options.sntpPort = -1;
    // The simulated device signs with the installation's key; the server takes the same one.
    options.channelKey = engine::InstallationChannelKey(engine::Application::persistentDataPath());
    local = std::make_unique<zorv_server::LocalGameServer>(std::move(options));
    std::string error;
    EXPECT_TRUE(local->Start(&error)) << error;
    ServerSettings::Values where = ServerSettings::Get();
    where.useCloud = false;
    where.defaultHost = "127.0.0.1";
    where.gatePort = where.gateHttpsPort = where.gameServerPort = local->Ports().http;
    where.accountHost = "127.0.0.1";
    where.accountPort = local->Ports().http;
    where.requestTimeout = std::chrono::milliseconds(5000);
    ServerSettings::Use(where);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    for (const char* scene : {"SC_Load", "SC_Home"}) engine::SceneManager::RegisterScene(scene, [] {});
  }
  ~AccountServerFixture() override {
    engine::WebRequests::Shared().AbortAll();
    local->Stop();
  }

  int CountRequests(const std::string& path, const std::string& cmd = {}) const {
    int count = 0;
    for (const zorv_server::JournalEntry& entry : local->Journal()) {
      if (entry.path == path && (cmd.empty() || entry.cmd == cmd)) ++count;
    }
    return count;
  }

  std::unique_ptr<zorv_server::LocalGameServer> local;
};
