/*
 * Builds the dressed character that the themed shops display. The caller owns the reference to the
 * model, so a first call fetches it from the pool and later calls pose and dress the same object
 * again. Each call resets the placement, then sets the animations, the textures and last the
 * parts.
 */
#include "seasonal/SeasonalModel.h"

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvCharacterService.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetRoot.h"
#include "rewards/reveal/RevealPagePaths.h"
#include "shop/HomeUiSpecialSaleWindowController.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace SeasonalModel {

Textures SkinOf(const std::string& skinId) {
  // The result is filled by position, so the ids must keep the order skin, eyes, mouth in which
  // Textures declares them.
  const SkinRecord skin = OutfitNeighbours::Shared().Skin(skinId);
  return {skin.textrueID, skin.EyesTextrueID, skin.MouthTextrueID};
}

bool Show(engine::Ref<engine::GameObject>& held, engine::Transform* parent, const std::vector<std::string>& parts,
          const Textures& textures) {
  const int character = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvPlayerService()->GetDefaultCharacterID();
  if (!held) {
    // The model templates follow the model compounder's naming (one per character number).
    const std::string name = std::string(ZorvModeCompounder::kTemplatePrefix) + std::to_string(character);
    // Character 0 asks the pool for the prefix followed by "0". On failure the reference stays
    // empty, so the next call tries the pool again.
    held = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name);
    if (!held) {
      engine::Log::Warning("themed shop: no model template " + name);
      return false;
    }
  }
  engine::Transform* model = held->transform();
  // Passing false keeps the local values through the change of parent; the three lines after it
  // then set them to neutral.
  if (parent != nullptr) model->SetParent(parent, false);
  model->SetLocalPosition({0, 0, 0});
  model->SetLocalEulerAngles({0, 0, 0});
  model->SetLocalScale({1, 1, 1});
  held->SetActive(true);
  // On the interface's layer with its window; the window's model view (ModelViewWidget) draws it.
  RevealPagePaths::SetLayerRecursively(held.Get(), engine::WidgetRoot::uiLayer());
  if (model->childCount() > 0) {
    engine::Transform* root = model->GetChild(0);
    if (auto* animator = root->gameObject()->GetComponent<engine::Animator>()) {
      animator->SetControllerName(std::string(HomeUiSpecialSaleWindowController::kRolePageController));
    }
    // The chain is found by position as the root's last child, and a root without children gives
    // null instead of index -1.
    engine::Transform* chain = root->childCount() > 0 ? root->GetChild(root->childCount() - 1) : nullptr;
    if (chain != nullptr && chain->childCount() > 0) chain->GetChild(0)->gameObject()->SetActive(true);
  }
  if (!textures.skin.empty()) ModelNodeAttrs::changeCharacterSkin(held.Get(), textures.skin);
  if (!textures.eyes.empty()) ModelNodeAttrs::changeCharacterEyeBrow(held.Get(), textures.eyes);
  if (!textures.mouth.empty()) ModelNodeAttrs::changeCharacterMouth(held.Get(), textures.mouth);
  ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
  // The index is the slot number, so an empty entry must stay in the list: in {"a", "", "b"} the
  // "b" still goes to slot 2.
  for (std::size_t slot = 0; slot < parts.size(); ++slot) {
    if (parts[slot].empty()) continue;
    compounder->ChangeTargetEquiptPart(held.Get(), character, static_cast<int>(slot), parts[slot], true, false);
  }
  return true;
}

}  // namespace SeasonalModel
