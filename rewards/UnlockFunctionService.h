// UnlockFunctionImpl: the game's UnlockFunctionService (core/services/): the game functions that
// open as the player goes up in level, named by codes such as "s001" and "s004" (the perfect-kill
// bonus). So far it only knows which functions are open, in memory; keeping them in the save store,
// the levels they queue and the unlock table arrive with the rewards subsystem.
//
// Example:
//   UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
//   functions->SetFunctionOpenStatus("s004");
//   if (functions->GetFunctionIsOpen("s004")) factor = 2;
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/services/UnlockFunctionService.h"

class UnlockFunctionImpl : public UnlockFunctionService {
 public:
  bool GetFunctionIsOpen(std::string_view functionId) override { return open_.count(std::string(functionId)) != 0; }
  void SetFunctionOpenStatus(std::string_view functionId) override { open_.insert(std::string(functionId)); }

 private:
  std::set<std::string, std::less<>> open_;
};
