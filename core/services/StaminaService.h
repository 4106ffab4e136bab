// StaminaService: the player's stamina as a play request spends it: what she holds (regenerating
// on the server clock), a run's charge, and the page that sells more. The game's stamina is
// UIStaminaControl (rewards/Stamina.h, "GirlPower" in the save); the run folders reach it only
// here, through the service the composition root installs. Without one installed the player
// holds none and a charge or the page logs an error: a start-up path forgot to compose.
//
// Example:
//   StaminaService& stamina = StaminaService::Shared();
//   if (stamina.GetCurrentCount() < cost) stamina.ShowBuyPage(); else stamina.UseCount(cost);
#pragma once

#include <memory>

class StaminaService {
 public:
  virtual ~StaminaService() = default;
  virtual int GetCurrentCount() = 0;
  // UseCount: takes `count` from what she holds.
  virtual void UseCount(int count) = 0;
  // ShowBuyPage: the popup hub's buy-stamina page.
  virtual void ShowBuyPage() = 0;

  // Shared: the installed service; Install puts in another (null: the uncomposed one).
  static StaminaService& Shared();
  // Install returns what was installed before.
  static std::unique_ptr<StaminaService> Install(std::unique_ptr<StaminaService> stamina);
};
