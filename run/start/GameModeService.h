// GameModeService: the game's IGameModeService: the current and the last game mode as ints in
// the platform's settings store (engine::Prefs, not the game's save store) under
// "GAME_MODE_KEY" and "LAST_GAME_MODE_KEY". Nothing in the game sets a mode other than the
// default, so in practice the mode stays UI_MODE. The writes are not saved at once; the settings
// store saves them with its other values.
//
// Example:
//   GameModeService modes;
//   modes.GetCurrentGameMode();                                     // 1, and "GAME_MODE_KEY" = 1
//   modes.SetCurrentGameMode(IGameModeService::PUSH_MAP_MODE);      // "LAST_GAME_MODE_KEY" = 1
#pragma once

#include <string_view>

#include "core/services/IGameModeService.h"

class GameModeService : public IGameModeService {
 public:
  static constexpr std::string_view GAME_MODE_KEY = "GAME_MODE_KEY";
  static constexpr std::string_view LAST_GAME_MODE_KEY = "LAST_GAME_MODE_KEY";

  int GetCurrentGameMode() override;
  void SetCurrentGameMode(int currentMode) override;
  int GetLastGameMode() override;
  void SetLastGameMode(int inGameMode) override;
  bool GetIsLastGameModeNotSave() override { return m_lastGameMode; }
  void SetIstOpushMap(bool setvalue) override { m_lastGameMode = setvalue; }

 private:
  bool m_lastGameMode = false;
};
