#include "layout/LoadingSettingsLayouts.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Panel.h"
#include "server/net/GameGate.h"

void ZorvIpxSettingnew::Start() {
  ApplyLayout();
  // The tallest class keeps the avatar list's top edge and lets it reach further down: the
  // table cannot say "the template's region, moved", so it is written here.
  if (layout::DeviceClass() != ResolutionType::SBSamsun) return;
  engine::GameObject* list = Part(2);
  engine::Panel* panel = list != nullptr ? list->GetComponent<engine::Panel>() : nullptr;
  if (panel == nullptr) return;
  engine::Vector4 region = panel->baseClipRegion();
  region.y -= 170.0f;
  region.w += 340.0f;
  panel->SetBaseClipRegion(region);
}
