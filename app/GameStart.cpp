#include "app/GameStart.h"

#include <cstdlib>

#include "analytics/FlurryStatisticsGame.h"
#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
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
    // The server's key goes with its addresses: the account address keeps the key of the server
    // a setting names only when that server is this one.
    where.gameKey = where.statisticsKey = server.gameKey;
    where.accountKey = where.accountHost == server.host && where.accountPort == server.httpPort ? server.gameKey : "";
    if (server.sntpPort > 0) {
      where.ntpHost = server.host;
      where.ntpPort = server.sntpPort;
    }
    ServerSettings::Use(where);
  }
  return server;
}

bool KeepWhatChanged() {
  // The statistics still kept for sending end with the game: said, not lost in silence.
  (void)FlurryStatisticsGame::Unsent();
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
