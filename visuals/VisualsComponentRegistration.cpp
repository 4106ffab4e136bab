#include "visuals/VisualsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "visuals/FollowCamera.h"
#include "visuals/ParticleSystemEx.h"
#include "visuals/SwitchLaneParticles.h"
#include "visuals/camera/CameraHelpers.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/model/FacialExpression.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/ZorvModeCompounder.h"
#include "visuals/themes/MgrSceneColor.h"
#include "visuals/themes/SceneThemeLook.h"
#include "visuals/themes/ThemedTextures.h"
#include "visuals/themes/WaterBloomTrail.h"

void RegisterVisualsComponents() {
  engine::ComponentRegistry::RegisterAll<
    CameraManager,
    FollowCamera,
    FreezeTargetCameraX,
    CameraChangeIndicator,
    CameraRoationManager,
    CameraFacer,
    ChangeMainCamera,
    TunnelSideGameManager,
    TianguangHeight,
    AoeKeepDown,
    RoadMainTexture,
    zhangaimainTexture,
    MonsterMainTexture,
    ChangeParticleColor,
    TVRILightController,
    MgrSceneColor,
    SceneThemeLook,
    WaterSim,
    Bloom2,
    tuowei,
    GameObjectLayerController,
    ParticleSystemEx,
    SizeChangeController,
    SwitchLaneParticleForcer,
    SwitchLaneParticleTurner,
    SwitchLaneParticleVelocity,
    FacialExpression,
    MatAttr,
    ModelNodeAttrs,
    MaterialColorModifier,
    ZorvModeCompounder>();
}
