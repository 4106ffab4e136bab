// StaminaService: the player's stamina as a play request spends it: what she holds (regenerating
// on the server clock), a run's charge, and the page that sells more. The game's stamina is
// UIStaminaControl (rewards/Stamina.h, "GirlPower" in the save); the run folders reach it only
// here, through the locator (`Factory()->GetStaminaService()`), whose creator the composition
// root installs.
//
// Example:
//   StaminaService* stamina = Factory()->GetStaminaService();
//   if (stamina->GetCurrentCount() < cost) stamina->ShowBuyPage(); else stamina->UseCount(cost);
#pragma once

class StaminaService {
 public:
  virtual ~StaminaService() = default;
  virtual int GetCurrentCount() = 0;
  // UseCount: takes `count` from what she holds.
  virtual void UseCount(int count) = 0;
  // ShowBuyPage: the popup hub's buy-stamina page.
  virtual void ShowBuyPage() = 0;
};
