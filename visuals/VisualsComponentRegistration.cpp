#include "visuals/VisualsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "visuals/CameraManager.h"
#include "visuals/FollowCamera.h"
#include "visuals/RoadMainTexture.h"

void RegisterVisualsComponents() {
  engine::ComponentRegistry::RegisterAll<
    CameraManager,
    FollowCamera,
    FreezeTargetCameraX,
    RoadMainTexture>();
}
