// IGameModeService: the numeric game mode kept in the platform's settings store, and the mode
// before it. The game's implementation is GameModeService (run/start/GameModeService.h).
//
// Example:
//   IGameModeService* modes = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameModeService();
//   if (modes->GetCurrentGameMode() == IGameModeService::PUSH_MAP_MODE) PlayTheTaskMap();
#pragma once

class IGameModeService {
 public:
  static constexpr int UI_MODE = 1;
  static constexpr int NORMAL_MODE = 2;
  static constexpr int CHALLANGE_MODE = 4;
  static constexpr int EVENT_MODE = 8;
  static constexpr int PUSH_MAP_MODE = 16;

  virtual ~IGameModeService() = default;
  // GetCurrentGameMode, GetLastGameMode: the stored mode; UI_MODE, stored as well, when none is.
  virtual int GetCurrentGameMode() = 0;
  // SetCurrentGameMode: the current mode becomes the last one, then `currentMode` is stored.
  virtual void SetCurrentGameMode(int currentMode) = 0;
  virtual int GetLastGameMode() = 0;
  virtual void SetLastGameMode(int inGameMode) = 0;
  // GetIsLastGameModeNotSave, SetIstOpushMap: a flag held in memory only.
  virtual bool GetIsLastGameModeNotSave() = 0;
  virtual void SetIstOpushMap(bool setvalue) = 0;
};
