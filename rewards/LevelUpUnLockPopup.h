// LevelUpUnLockPopup: the pop-up that shows one function (or level reward) opening at a level:
// its name, its icon and a confirm button. A live show (a level just reached) ignores the confirm
// for its first 2 s while the opening plays; a preview (a tapped icon) shows the locked state of
// the next level at once. Confirming hides the panel and hands the record's reward to its callback.
// The panel is the popup's first child, when it has one; `ComfirmClicle` is its confirm button's.
//
// Example:
//   popup->ShowPopup({.unlockFunctionId = "s001", .unlockLevel = 3});
//   popup->ComfirmClicle();   // ignored during the first 2 s of a live show
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/tables/ZorvReward.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

struct UnlockPopupData {
  std::string unlockFunctionId;
  int unlockLevel = 0;
  bool isReward = false;
  bool isClicle = false;
  std::function<void(const std::optional<UnlockReward>&)> comfirmButtonClicle;
  std::optional<UnlockReward> unlockReward;
};

class LevelUpUnLockPopup : public engine::ComponentOf<LevelUpUnLockPopup> {
 public:
  ZORV_COMPONENT(LevelUpUnLockPopup);
  static void Messages(engine::MessageTable& table);
  static constexpr double kLiveShowSeconds = 2.0;

  void ShowPopup(UnlockPopupData data);
  void ComfirmClicle();

  std::optional<UnlockPopupData> nowUnlockPopupData;
  bool isPlayeOver = true;
  bool panelShown = false;
  bool lockedSignShown = false;
  bool unlockedSignShown = false;
  std::string des;
  std::string caption;
  std::string unlockDes;
  std::string unlockIcon;

 private:
  engine::Routine TimeStart();
};
