/*
 * Registers the reward components with the engine's component registry, then runs the chest-reveal
 * registration and the page openers, so start-up needs a single call for the whole reward folder.
 */
#include "rewards/RewardsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "rewards/FreeCoinPopups.h"
#include "rewards/FreeCoins.h"
#include "rewards/GiftCodes.h"
#include "rewards/LevelGift.h"
#include "rewards/UnlockProgress.h"
#include "rewards/LevelUpUnLockPopup.h"
#include "rewards/RewardPageOpeners.h"
#include "rewards/Stamina.h"
#include "rewards/WatchAdGifts.h"
#include "rewards/reveal/RevealComponentRegistration.h"

void RegisterRewardsComponents() {
  engine::ComponentRegistry::RegisterAll<UIStaminaControl, UiBuyStrengthWindowManager, StrengthController,
                                         LevelUpUnLockPopup, VwParts4FreeCoins, ZorvGetLastFCoinPop,
                                         ZorvWeaponFreeCoinWindowsController, ZorvFreecoinTaskItem, ZorvFreecoinTaskTab,
                                         VwPart4WatchADGetItem, WatchADBthBase, ZorvWatchADGetYRCoin, ZorvCheckCDKEY,
                                         ZorvLevelGiftWindow, VwParts4LvlGive, ZorvUnlockItem, ZorvUnlockEquipUiManager,
                                         ZorvUnlockEquip>();
  RegisterRevealComponents();
  // This call also registers the opener of the reveal page, so that one needs no call of its own
  // here.
  RegisterRewardPageOpeners();
}
