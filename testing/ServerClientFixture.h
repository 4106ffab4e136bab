// ServerClientFixture: the fixture of the game's server clients: a fresh world, an empty save
// store in a temporary folder, a hand-set device clock and zone, a device whose clock plug-in
// reports an offset, addresses back at their placeholders, a short request time-out, and a
// scripted loopback HTTP server.
//
// `now` is the device's UTC time; `Advance` steps it. `PointGameServerAtLoopback` makes the game
// server "known" at the loopback server. `StepUntil` runs frames until a condition holds or a
// wall-clock limit passes (replies arrive from a real socket).
//
// Example:
//   TEST_F(ServerClientFixture, ...) {
//     PointGameServerAtLoopback();
//     server.Script("/Zorv/servlet/GetNowTimeServlet", Reply::Text("1709294400000"));
//     ...
//     ASSERT_TRUE(StepUntil([&] { return done; }));
//   }
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/PlayerPrefs.h"
#include "engine/date/DateTime.h"
#include "engine/platform/Application.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/ServerSettings.h"
#include "services/time/Tarnclock.h"
#include "testing/EngineTest.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/TempFolder.h"

class ServerClientFixture : public engine::EngineTest {
 protected:
  using Reply = engine::testing::LoopbackHttpServer::Reply;

  // PosingPlugin: the device's clock plug-in, reporting `offset` seconds.
  struct PosingPlugin : Tarnclock::DevicePlugin {
    std::int64_t offset = 0;
    int starts = 0;
    void vtcOnSessionStart() override { ++starts; }
    void vtcOnSessionEnd() override {}
    std::int64_t vtcTimestampOffset() override { return offset; }
  };

  ServerClientFixture() {
    using Quillon::PlayerPrefs;
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder.Path() / "PlayerPrefs1005-1").string(),
                                                     (folder.Path() / "AdvancedPlayerPrefs1005-1").string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    engine::DateTime::SetLocalOffset(engine::TimeSpan::zero());
    engine::DateTime::SetClock([this] { return now.ticks(); });
    Tarnclock::SetDevicePlugin(plugin);
    settingsBefore = ServerSettings::Get();
    ServerSettings::Values quick = settingsBefore;
    quick.requestTimeout = std::chrono::milliseconds(400);
    ServerSettings::Use(quick);
    GameLanguageIP::ResetForTesting();
    EncryptServiceImpl::ResetForTesting();
    // A channel account signed in by an earlier test would sign this one's log-ins in its place.
    XiaoMiSDKManager::ResetForTesting();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  ~ServerClientFixture() override {
    ServerSettings::Use(settingsBefore);
    GameLanguageIP::ResetForTesting();
    EncryptServiceImpl::ResetForTesting();
    XiaoMiSDKManager::ResetForTesting();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Tarnclock::SetDevicePlugin(nullptr);
    engine::DateTime::SetClock({});
    engine::DateTime::SetLocalOffset(std::nullopt);
    Quillon::PlayerPrefs::ResetForTesting();
  }

  void Advance(double seconds) { now = now.AddSeconds(seconds); }

  void PointGameServerAtLoopback() {
    EncryptServiceImpl::mHttpHead = "http://";
    EncryptServiceImpl::mGameServer = "127.0.0.1";
    EncryptServiceImpl::mPort = std::to_string(server.Port());
  }

  // StepUntil: frames of 1/60 s until `done` holds; false after `limit` of wall time.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  engine::testing::TempFolder folder;
  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  std::shared_ptr<PosingPlugin> plugin = std::make_shared<PosingPlugin>();
  engine::testing::LoopbackHttpServer server;
  ServerSettings::Values settingsBefore;
};
