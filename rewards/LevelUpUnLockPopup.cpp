/*
 * Fills the popup's texts and icon from one record, shows its panel and passes the record's reward
 * on when the player confirms. ShowPopup keeps the record for ComfirmClicle and, for a live show,
 * starts the timer routine whose flag holds the confirm back.
 */
#include "rewards/LevelUpUnLockPopup.h"

#include "core/ZorvServiceFactory.h"
#include "core/AudioService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
void ShowPanel(LevelUpUnLockPopup& popup, bool shown) {
  engine::Transform* at = popup.transform();
  // A popup without children has no panel to switch; only its `panelShown` flag changes then.
  if (at->childCount() > 0) at->GetChild(0)->gameObject()->SetActive(shown);
}
}  // namespace

void LevelUpUnLockPopup::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(LevelUpUnLockPopup, ComfirmClicle)); }

void LevelUpUnLockPopup::ShowPopup(UnlockPopupData data) {
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  if (data.isClicle) {
    des = data.isReward ? "REWARD AT\nNEXT LEVEL" : "UNLOCK AT\nNEXT LEVEL";
    unlockedSignShown = false;
    lockedSignShown = true;
  } else {
    des.clear();
    unlockedSignShown = true;
    lockedSignShown = false;
    // Restarts the wait, so an earlier show's timer cannot release the confirm of this one too
    // soon.
    StopRoutine("TimeStart");
    StartRoutine("TimeStart", TimeStart());
  }
  unlockDes = functions->GetFunctionName(data.unlockFunctionId);
  caption = data.isReward ? "REWARD" : "UNLOCK";
  // Only a reward of exactly two b900 gets the double chest; a single one keeps the function's own
  // sprite.
  const bool doubleChest = data.unlockReward && data.unlockReward->rewardType == "b900" && data.unlockReward->rewardNum == 2;
  unlockIcon = doubleChest ? "doubleChest" : functions->GetFunctionSpriteName(data.unlockFunctionId);
  // The move comes last because the lines above still read `data`.
  nowUnlockPopupData = std::move(data);
  panelShown = true;
  ShowPanel(*this, true);
}

engine::Routine LevelUpUnLockPopup::TimeStart() {
  isPlayeOver = false;
  co_await engine::WaitForSeconds(kLiveShowSeconds);
  isPlayeOver = true;
}

void LevelUpUnLockPopup::ComfirmClicle() {
  if (!isPlayeOver) return;
  panelShown = false;
  ShowPanel(*this, false);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()->StopAudio("SFX_UnlockFunction");
  if (nowUnlockPopupData && nowUnlockPopupData->comfirmButtonClicle) {
    nowUnlockPopupData->comfirmButtonClicle(nowUnlockPopupData->unlockReward);
  }
}
