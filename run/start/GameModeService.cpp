#include "run/start/GameModeService.h"

#include "engine/prefs/Prefs.h"

namespace {

// ReadMode: the mode under `key`; a missing entry reads as UI_MODE and is stored so.
int ReadMode(std::string_view key) {
  engine::Prefs& prefs = engine::Prefs::Shared();
  if (!prefs.HasKey(key)) prefs.SetInt(key, IGameModeService::UI_MODE);
  return prefs.GetInt(key, IGameModeService::UI_MODE);
}

}  // namespace

int GameModeService::GetCurrentGameMode() { return ReadMode(GAME_MODE_KEY); }

void GameModeService::SetCurrentGameMode(int currentMode) {
  SetLastGameMode(GetCurrentGameMode());
  engine::Prefs::Shared().SetInt(GAME_MODE_KEY, currentMode);
}

int GameModeService::GetLastGameMode() { return ReadMode(LAST_GAME_MODE_KEY); }

void GameModeService::SetLastGameMode(int inGameMode) { engine::Prefs::Shared().SetInt(LAST_GAME_MODE_KEY, inGameMode); }
