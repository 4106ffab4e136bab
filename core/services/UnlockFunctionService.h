// UnlockFunctionService: the game functions that open as the player progresses, named by codes
// such as "s001" (outfits and weapons in chests) and "s004" (the perfect-kill bonus), and the
// guide-level codes ("K_G_HM", ...). A function opens once and never closes; its first opening
// stores its introduction level map as the preload level, which the level manager plays at the
// next run start until a trigger removes it. The game's implementation is UnlockFunctionImpl
// (rewards/UnlockFunctionServiceImpl.h).
//
// Example:
//   UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
//   functions->SetFunctionOpenStatus("s004");
//   if (functions->GetFunctionIsOpen("s004")) factor = 2;
#pragma once

#include <string>
#include <string_view>

class UnlockFunctionService {
 public:
  virtual ~UnlockFunctionService() = default;
  // IniteData: reads the function table and opens the start-up functions.
  virtual void IniteData() = 0;
  virtual std::string GetFunctionSpriteName(std::string_view functionId) = 0;
  // GetFunctionIsOpen: false for a function never opened; "s009" (level tasks) answers open from
  // the first ask. Asking writes nothing: what uses level tasks opens them (SetFunctionOpenStatus).
  virtual bool GetFunctionIsOpen(std::string_view functionId) = 0;
  virtual void SetFunctionOpenStatus(std::string_view functionId) = 0;
  virtual std::string GetFunctionLockDescription(std::string_view functionId) = 0;
  virtual std::string GetFunctionUnLockDescription(std::string_view functionId) = 0;
  virtual std::string GetFunctionName(std::string_view functionId) = 0;
  // GetNextNeedLoadLevel: the first stored preload level ("" when none); the value stays.
  virtual std::string GetNextNeedLoadLevel() = 0;
  virtual void RemovePreloadLevel(std::string_view functionId) = 0;
  virtual void AddPreloadLevel(std::string_view functionId, bool isTemp) = 0;
  // GetFunctionLevelMapName: the level map that introduces a function ("" when none does); the
  // text lives as long as the configuration tables.
  virtual std::string_view GetFunctionLevelMapName(std::string_view functionId) = 0;
};
