/*
 * Registers the names of layers 8 and 9 with the engine's LayerMask.
 */
#include "core/GameLayers.h"

#include "engine/physics/LayerMask.h"

namespace game_layers {

void NameGameLayers() {
  engine::LayerMask::SetLayerName(kPlayer, "Player");
  engine::LayerMask::SetLayerName(kWeaponClip, "weaponclip");
}

}  // namespace game_layers
