/*
 * Makes the HUD's component types known to the engine's component registry in a single call. The
 * types are passed as template arguments, so the headers above the function have to declare each
 * of them, and some headers supply several. The function keeps no state of its own and takes no
 * input.
 */
#include "hud/HudComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/pretools/VwCells4PreUseBuff.h"
#include "hud/pretools/VwDialogs4ToolActivePage.h"
#include "hud/VwPart4BattleLevelShow.h"
#include "hud/VwPart4DoubleRewardInBattle.h"
#include "hud/VwParts4BattleBuffes.h"
#include "hud/VwParts4BattleTrophy.h"
#include "hud/parts/SmallHudParts.h"
#include "hud/parts/VwCells4GetScore.h"
#include "hud/parts/VwParts4BattleCombo.h"
#include "hud/parts/VwParts4BattleEnegy.h"
#include "hud/parts/VwParts4BattleProgress.h"
#include "hud/parts/VwParts4BattleScore.h"
#include "hud/parts/ZorVBloodController.h"
#include "hud/pause/VwDialogs4BattlePause.h"
#include "hud/pause/VwDialogs4BattleTipSecond.h"
#include "hud/pause/VwDialogs4Competenfo.h"
#include "hud/pause/VwDialogs4ProgressInfo.h"
#include "hud/pause/VwParts4BattlePauseBtn.h"
#include "hud/task/LevelTaskPageControllerNew.h"

void RegisterHudComponents() {
  // The list is fixed when the program is built. A new component needs its header included and its
  // name added here; one that is left out still compiles, and nothing in this function reports it.
  engine::ComponentRegistry::RegisterAll<
    VwCtrls4Battle,
    VwCells4PreUseBuff,
    VwDialogs4ToolActivePage,
    LevelTaskPageControllerNew,
    ZorvGameScencUISwitch,
    VwPart4Rec,
    HideTexiaoOutOfUIScoreView,
    PushMapToolControll,
    CloseToolList,
    BattleHudLoader,
    VwParts4BattleTrophy,
    VwParts4BattleBuffes,
    VwPart4BattleLevelShow,
    VwPart4DoubleRewardInBattle,
    VwCells4PickUpBuff,
    VwCells4Reward,
    VwParts4BattleScore,
    VwParts4BattleScoreMultiple,
    VwParts4BattleClimb,
    UIMonsterKillAdd,
    VwCells4GetScore,
    Efcs4BattleGetScore,
    VwParts4BattleCombo,
    ZorVBloodController,
    VwParts4WeaponAttack,
    VwParts4BattleProgress,
    VwDialogs4ProgressInfo,
    VwDialogs4Competenfo,
    VwFabs4Enegy,
    VwParts4BattleEnegy,
    VwParts4FeverBth,
    VwParts4BattlePauseBtn,
    VwDialogs4BattlePause,
    VwDialogs4BattleTipSecond>();
}
