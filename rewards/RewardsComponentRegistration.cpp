#include "rewards/RewardsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "rewards/LevelUpUnLockPopup.h"
#include "rewards/Stamina.h"
#include "rewards/ZorvRewardService.h"
#include "rewards/reveal/RevealComponentRegistration.h"

void RegisterRewardsComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvRewardServiceImpl, UIStaminaControl, UiBuyStrengthWindowManager, StrengthController,
                                         LevelUpUnLockPopup>();
  RegisterRevealComponents();
}
