#include "visuals/VisualsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "visuals/camera/CameraHelpers.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/ParticleSystemEx.h"
#include "visuals/RoadMainTexture.h"
#include "visuals/model/FacialExpression.h"

void RegisterVisualsComponents() {
  engine::ComponentRegistry::RegisterAll<
    CameraManager,
    CameraChangeIndicator,
    CameraRoationManager,
    CameraFacer,
    ChangeMainCamera,
    TunnelSideGameManager,
    TianguangHeight,
    AoeKeepDown,
    RoadMainTexture,
    ParticleSystemEx,
    FacialExpression>();
}
