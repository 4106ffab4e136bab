// The game's own named layers, named once at start-up (with the components): "Player", the layer
// of the heroine's model and of the weapon shown on the weapon page, and "weaponclip", the layer of
// models drawn only by the interface's clip cameras inside a list's region.
#pragma once

namespace game_layers {

constexpr int kPlayer = 8;
constexpr int kWeaponClip = 9;

// NameGameLayers: names the layers above; naming them again changes nothing.
void NameGameLayers();

}  // namespace game_layers
