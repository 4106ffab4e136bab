#include "layout/LayoutComponent.h"

#include "services/net/GameGate.h"
#include "services/scenes/MgrLoadScene.h"

namespace layout {

ResolutionType DeviceClass() { return GameGate::sharedInstance()->GetResolutionType(); }

bool AtHome() {
  MgrLoadScene* scenes = MgrLoadScene::instance();
  return scenes != nullptr && scenes->IsHome();
}

}  // namespace layout
