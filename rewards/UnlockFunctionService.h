// UnlockFunctionImpl: the game's UnlockFunctionService (core/services/): the game functions that
// open as the player goes up in level, named by codes such as "s001" and "s004" (the perfect-kill
// bonus). Made, it reads the function table "openFunctionList" (code, lock and unlock descriptions,
// sprite, name) and opens the functions every player has from the start ("s004", "t004", "t005",
// "t006"). So far it keeps which functions are open in memory; keeping them in the save store and
// the introduction levels they queue arrive with the rewards subsystem.
//
// Example:
//   UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
//   functions->SetFunctionOpenStatus("s004");
//   if (functions->GetFunctionIsOpen("s004")) factor = 2;
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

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

  // IniteData: the locator's set-up step: reads the function table, then opens the start-up functions.
  void IniteData();
  // ReadFunctions: the functions of the table text `text`; a row of fewer than five cells is
  // logged and left out.
  void ReadFunctions(std::string_view text);
  const std::map<std::string, Function, std::less<>>& functionDic() const { return functionDic_; }

  bool GetFunctionIsOpen(std::string_view functionId) override { return open_.count(std::string(functionId)) != 0; }
  void SetFunctionOpenStatus(std::string_view functionId) override { open_.insert(std::string(functionId)); }

 private:
  std::set<std::string, std::less<>> open_;
  std::map<std::string, Function, std::less<>> functionDic_;
};
