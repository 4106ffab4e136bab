// UnlockFunctionService: the game functions that open as the player goes up in level, named by
// codes such as "s001" and "s004" (the perfect-kill bonus). The game's implementation is
// UnlockFunctionImpl (rewards/UnlockFunctionService.h).
//
// Example:
//   UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
//   functions->SetFunctionOpenStatus("s004");
//   if (functions->GetFunctionIsOpen("s004")) factor = 2;
#pragma once

#include <string_view>

class UnlockFunctionService {
 public:
  virtual ~UnlockFunctionService() = default;
  // GetFunctionIsOpen: false for a function never opened.
  virtual bool GetFunctionIsOpen(std::string_view functionId) = 0;
  virtual void SetFunctionOpenStatus(std::string_view functionId) = 0;
};
