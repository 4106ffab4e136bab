#include "layout/LayoutComponent.h"

#include "server/net/GameGate.h"
#include "server/scenes/MgrLoadScene.h"

namespace layout {

ResolutionType DeviceClass() { return GameGate::sharedInstance()->GetResolutionType(); }

bool AtHome() {
  MgrLoadScene* scenes = MgrLoadScene::instance();
  return scenes != nullptr && scenes->IsHome();
}

}  // namespace layout
