#include "app/GameStart.h"

#include <cstdlib>

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "services/account/AccountCredentials.h"
#include "services/net/ServerSettings.h"

namespace GameStart {

void StartUpAsTheLaunchDoes() {
  constexpr int kLaunchFrameRate = 60;
  engine::Time::SetTargetFrameRate(kLaunchFrameRate);
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  (void)Quillon::PlayerPrefs::ReloadFromDisk(true);
}

zorv_server::GameServerChoice StartGameServer() {
  const zorv_server::GameServerChoice server =
      zorv_server::StartGameServerForGame(engine::Application::persistentDataPath());
  if (server.mode != zorv_server::GameServerChoice::Mode::Offline) {
    ServerSettings::Values where = ServerSettings::Get();
    where.useCloud = false;
    where.serverHttps = server.https;
    where.defaultHost = server.host;
    where.statisticsHost = server.host;
    // The channel account server is the game server's own unless a setting names another.
    if (std::getenv("ZORV_ACCOUNT_HOST") == nullptr) {
      where.accountHost = server.host;
      where.accountPort = server.httpPort;
    }
    where.gatePort = where.gateHttpsPort = where.gameServerPort = where.statisticsPort = server.httpPort;
    if (server.sntpPort > 0) {
      where.ntpHost = server.host;
      where.ntpPort = server.sntpPort;
    }
    ServerSettings::Use(where);
  }
  AccountCredentials::UseGameKey(server.gameKey);
  return server;
}

bool KeepWhatChanged() {
  zorv_server::StopGameServerForGame();
  bool kept = Quillon::PlayerPrefs::Flush();
  // The writer thread puts the save on disk; the process must not end before it has.
  kept = Quillon::PlayerPrefs::WaitForPendingWrites() && kept;
  if (!engine::Prefs::Shared().SaveIfChanged()) {
    engine::Log::Error("zorv: the settings could not be saved");
    kept = false;
  }
  return kept;
}

}  // namespace GameStart
