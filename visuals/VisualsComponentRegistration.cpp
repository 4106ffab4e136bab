/*
 * Hands the component classes of this directory to the engine's registry in one call, then
 * registers the animator state behaviour, which goes through a separate registry. Everything
 * happens inside a single function, so nothing is registered until that function runs.
 */
#include "visuals/VisualsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "visuals/FollowCamera.h"
#include "visuals/ParticleSystemEx.h"
#include "visuals/ViewEffect.h"
#include "visuals/SwitchLaneParticles.h"
#include "visuals/UiParticleActiveManager.h"
#include "visuals/anim/AnimationEventHandler.h"
#include "visuals/anim/CharacterAnimators.h"
#include "visuals/anim/SwitchLaneAnimation.h"
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"
#include "visuals/camera/CameraHelpers.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/model/CharacterPlacement.h"
#include "visuals/model/FacialExpression.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/UiPlayer.h"
#include "visuals/model/ZorvModeCompounder.h"
#include "visuals/model/ZorvSingleModel.h"
#include "visuals/post/PostEffectFever.h"
#include "visuals/post/PostEffectNormal.h"
#include "visuals/scene/GameBackGround.h"
#include "visuals/themes/MgrSceneColor.h"
#include "visuals/themes/SceneThemeLook.h"
#include "visuals/themes/ThemedTextures.h"
#include "visuals/themes/WaterBloomTrail.h"

// Has to run before a template or scene file that names one of these classes is loaded, since the
// registry is filled here and not by the classes themselves.
void RegisterVisualsComponents() {
  // The classes are template arguments, so each must be declared by one of the headers above and
  // the last takes no comma after it. A class inside a namespace is written with its full
  // qualification, as Animation_EventHandler is.
  engine::ComponentRegistry::RegisterAll<
    ViewEffect,
    CameraManager,
    UiPlayer,
    GameBackGround,
    GamePlaneColor,
    PostEffectFever,
    BleachBypassEffect,
    ChromaticAberrationEffect,
    ContralPostEffect,
    Convolution3x3Effect,
    GrayscaleEffect,
    HueFocusEffect,
    HueSaturationValueEffect,
    InverseMVP,
    PhotoFilterEffect,
    PostEffectNormal,
    ScreenPostEffectBase,
    VintageFastEffect,
    ShadowController,
    SkyboxController,
    SwitchLaneAnimationPlayerNew,
    SwitchLaneAnimation,
    SwitchAnimationPlayerInUI,
    SwitchLanAnimationPlayerNewHome,
    SwordAnimationController,
    Tavori::Animation::Animation_EventHandler,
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
    UiParticleActiveManager,
    FacialExpression,
    MatAttr,
    ModelNodeAttrs,
    MaterialColorModifier,
    ZorvModeCompounder,
    ZorvSingleModel,
    SelectCharacter,
    SelectUiCharacter,
    TailPositionFix>();
  // Dust derives from StateMachineBehaviour and is not a component, so it cannot join the list
  // above. The call checks for an existing registration first, which keeps a second run from
  // registering it twice.
  RegisterCharacterAnimatorStateHooks();
}
