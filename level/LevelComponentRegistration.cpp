/*
 * Hands one fixed list of component types to engine::ComponentRegistry as template arguments, so
 * the list is settled when the program is built. The code reads and keeps no state of its own.
 * Several of the included headers supply more than one listed type, so the includes do not show
 * how many types are registered.
 */
#include "level/LevelComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "level/LittleObstacleSide.h"
#include "level/SpecialRoadPath.h"
#include "level/authoring/ObstacleSorter.h"
#include "level/authoring/PatternCleaner.h"
#include "level/decor/DecorativeObjects.h"
#include "level/moving/MovingRoadPieces.h"
#include "level/obstacles/ObstacleFlyaway.h"
#include "level/pattern/ObstacleManager.h"
#include "level/pattern/ObstacleManagerResumer.h"
#include "level/pattern/PatternManager.h"
#include "level/pattern/PatternSelector.h"
#include "level/pipe/RoadCretor.h"
#include "level/road/FirstRoadBootstrap.h"
#include "level/road/Path.h"
#include "level/road/PathAwareObject.h"
#include "level/road/ReachFirstRoadTrigger.h"
#include "level/road/RoadAutoReturn.h"
#include "level/road/RoadCreateManager.h"
#include "level/road/RoadFollowerCreateRoadTrigger.h"
#include "level/road/RoadManager.h"
#include "level/road/RoadSelector.h"
#include "level/road/RoadStart.h"
#include "level/road/RoadStripMesh.h"
#include "level/slope/LocalYRecorder.h"
#include "level/slope/SideWallRoadIndex.h"
#include "level/slope/Slope.h"
#include "level/special/SpecialRoadYRecorder.h"
#include "level/triggers/Demise.h"
#include "level/triggers/HazardTriggers.h"
#include "level/triggers/PlayerActionTriggers.h"
#include "level/triggers/ViewTriggers.h"

// Returns nothing, so a caller cannot learn of a failure from it. A listed name that is misspelt
// or lacks its include stops the build instead of showing up at run time.
void RegisterLevelComponents() {
  // A template argument list allows no trailing comma, so a type added after SmallSceneSwitcher
  // needs a comma put behind that name first. Case matters and is mixed in this list:
  // PlayerDodgeControll starts with a capital, playerDodgeControllOther does not. Renaming a
  // component class means changing its entry here as well.
  engine::ComponentRegistry::RegisterAll<
    LittleObstacleSide,
    SpecialRoadPath,
    ObstacleSorter,
    PatternCleaner,
    UpAndDown,
    ComingFishRotate,
    OnComingFish,
    QianZiAnimationController,
    RandomLocationPlacer,
    EffectEnabler,
    MyPlayAnimatorWithTrigger,
    AnimationPlayerController,
    RockFall,
    RoadFallDown,
    RoadShakeDown,
    DominoRoad,
    LandscapeCreator,
    WaterCreator,
    SeaRoadCreator,
    Zroad,
    ObstacleFlyaway,
    ObstacleFlyawayTrigger,
    ObstacleCreator,
    ObstacleManager,
    ObstacleManagerResumer,
    PatternManager,
    RoadBlockSelector,
    SeaCoinSelector,
    SeaFudaoSelector,
    WaveSelector,
    SideviewSelector,
    RoadCretor,
    FirstRoadBootstrap,
    Path,
    PathAwareObject,
    PathAwareObjectChildForMonster,
    ReachFirstRoadTrigger,
    RoadAutoReturn,
    RoadCreateManager,
    RoadFollowerCreateRoadTrigger,
    RoadManager,
    RoadSelector,
    SeaRoadSelector,
    RoadStart,
    RoadStripMesh,
    LocalYRecorder,
    SlopeResetter,
    SideWallRoadIndex,
    Slope,
    SlopeDown,
    SlopeDownEndTrigger,
    SpecialRoadYRecorder,
    SpecialRoadTrigger,
    Demise,
    HurtTrigger,
    LittleWallSide,
    FallDemise,
    DemiseTurnLimite,
    ReduceBloodForwardBumpBox,
    FlyTrigger,
    ClimbWallTrigger,
    LeftRightFreezer,
    LeftRightDefreezer,
    SwimDownForbidder,
    PlayerUpEnd,
    PlayerDownEnd,
    InvincibleAutoJump,
    FeiYanZouBiEndTrigger,
    XiangTrigger,
    TransferToXiang,
    XiangEnd,
    TunnelSideGameStarter,
    TunnelSideGameEnd,
    JumpCliffControll,
    InGameActionTrigger,
    BossModeManager,
    WhaleTrigger,
    AutoJumper,
    BossModeEnter,
    PlayerDodgeControll,
    playerDodForSwimDown,
    PlayerUpStart,
    PlayerDownStart,
    playerDodgeControllOther,
    playerDodgeEndControll,
    TopKeeperSaver,
    CameraSwitchOff,
    CameraSwitchOn,
    CameraUpStart,
    CameraUpEnd,
    CameraGroundChangeDown,
    ChangeSceneColorTrigger,
    HideGameobject,
    HideGroundMonster,
    FogRecover,
    SmallSceneSwitcher>();
}
