#include "visuals/VisualsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "visuals/CameraManager.h"
#include "visuals/FollowCamera.h"
#include "visuals/ParticleSystemEx.h"
#include "visuals/RoadMainTexture.h"
#include "visuals/model/FacialExpression.h"

void RegisterVisualsComponents() {
  engine::ComponentRegistry::RegisterAll<
    CameraManager,
    FollowCamera,
    FreezeTargetCameraX,
    RoadMainTexture,
    ParticleSystemEx,
    FacialExpression>();
}
