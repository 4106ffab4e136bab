#include "visuals/VisualsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "visuals/CameraManager.h"
#include "visuals/RoadMainTexture.h"

void RegisterVisualsComponents() {
  engine::ComponentRegistry::RegisterAll<
    CameraManager,
    RoadMainTexture>();
}
