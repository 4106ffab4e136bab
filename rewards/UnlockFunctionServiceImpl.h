// UnlockFunctionImpl: the game's UnlockFunctionService (core/services/). Made, it reads the
// function table "openFunctionList" (code, lock and unlock descriptions, sprite, name) and opens
// the functions every player has from the start ("s004", "t004", "t005", "t006"). Open flags live
// in the save store under "KF_O_" + code (absent reads as closed; asking writes nothing); the first
// opening of a function stores the level map that introduces it ("FunctionLevelConfigure"; "s000"
// always the fever level) as the preload level "K_BF_LM_L", and flushes the store. Level tasks
// ("s009") answer open from the first ask; what uses them (the level-task draw, a task's
// progress, the level-task guide) opens them, and opening them opens "s000" (fever) first.
//
// Example:
//   UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
//   functions->SetFunctionOpenStatus("s001");
//   std::string level = functions->GetNextNeedLoadLevel();   // the level that introduces "s001"
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/GMKeys.h"
#include "core/services/UnlockFunctionService.h"

// Function: one row of "openFunctionList".
struct Function {
  std::string code;
  std::string lockDescription;
  std::string unlockDescription;
  std::string spriteName;
  std::string name;
};

class UnlockFunctionImpl : public UnlockFunctionService {
 public:
  static constexpr std::string_view kTable = "openFunctionList";
  // The guide-level codes: special levels handled like functions.
  static std::string_view UNLOCK_HUGEMONSTER_GUIDE() { return GMKeys::K_G_HM(); }
  static std::string_view UNLOCK_FLYMONSTER_AND_FYZB_GUIDE() { return GMKeys::K_G_FMFYZB(); }
  static constexpr std::string_view GM_AOE_1 = GMKeys::K_GM_L_AOE;
  static constexpr std::string_view GM_MANYMONSTER_LR = GMKeys::K_GM_L_MM;
  static std::string_view FUNCTION_OPEN_ID() { return GMKeys::KF_O_(); }
  static std::string_view BEFORE_LEVEL_MAP_LEVEL() { return GMKeys::K_BF_LM_L(); }

  void IniteData() override;
  // ReadFunctions: the functions of the table text `text`; a short or blank row is logged and
  // left out.
  void ReadFunctions(std::string_view text);
  const std::map<std::string, Function, std::less<>>& functionDic() const { return functionDic_; }

  std::string GetFunctionSpriteName(std::string_view functionId) override;
  bool GetFunctionIsOpen(std::string_view functionId) override;
  void SetFunctionOpenStatus(std::string_view functionId) override;
  std::string GetFunctionLockDescription(std::string_view functionId) override;
  std::string GetFunctionUnLockDescription(std::string_view functionId) override;
  std::string GetFunctionName(std::string_view functionId) override;
  std::string GetNextNeedLoadLevel() override;
  void RemovePreloadLevel(std::string_view functionId) override;
  void AddPreloadLevel(std::string_view functionId, bool isTemp) override;
  std::string_view GetFunctionLevelMapName(std::string_view functionId) override;

  std::vector<std::string> GetLevelFunctionIDFromlevelMapName(std::string_view levelMapName);
  bool isTheFunctionMap(std::string_view functionId, std::string_view MapName);
  // GetBeforeLevelMapPrefs: the stored preload value, read into a buffer the service keeps (valid
  // until its next read).
  const std::string& GetBeforeLevelMapPrefs();
  void SetBeforeLevelMapPrefs(std::string_view LevelMapname, bool isSaveLongTime);

 private:
  const Function* Find(std::string_view functionId) const;
  std::map<std::string, Function, std::less<>> functionDic_;
  static constexpr std::size_t kPreloadValueRoom = 128;
  // Kept so that reading and trimming the preload value mid-run allocates nothing.
  std::string beforeLevelMap_;
  std::string keptLevelMaps_;
};
