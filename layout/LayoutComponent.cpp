/*
 * Answers the two questions a layout application asks of the running game: the device's class and
 * the current scene.
 */
#include "layout/LayoutComponent.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/SceneLoader.h"

namespace layout {

ResolutionType DeviceClass() { return Factory()->GetGateway()->GetResolutionType(); }

bool AtHome() {
  // Without a scene loader the answer is false.
  SceneLoader* scenes = Factory()->GetSceneLoader();
  return scenes != nullptr && scenes->IsHome();
}

}  // namespace layout
