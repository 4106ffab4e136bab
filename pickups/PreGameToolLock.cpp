/*
 * Asks once, at Start, whether the function is open and shows one of the two children; with fewer
 * than two, nothing is changed.
 */
#include "pickups/PreGameToolLock.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void PreGameToolLock::Start() {
  engine::Transform* at = transform();
  if (at->childCount() < 2) return;
  const bool open = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->GetFunctionIsOpen(kFunction);
  at->GetChild(0)->gameObject()->SetActive(open);
  at->GetChild(1)->gameObject()->SetActive(!open);
}
