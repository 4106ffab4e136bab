// The 3D models that stand for goods in a panel's icon holder: a weapon ("Weapon/W" + id, placed
// by the weapon placement table, in front at z -100), an equipment part ("InGameCharacters/c00_"
// + code + "_UI", by the equipment placement table) and a closed chest ("InGameChest_" + code +
// "_UI", the road's chest grown to the panels' scales of 11 to 16.9, turned to face the player, its
// idle clip playing). Each comes from the object pool and goes
// back to it with ReturnToPool, so a list redrawn on every opening builds no new model.
//
// Example:
//   goods_models::ReturnToPool(holder);
//   goods_models::Weapon(holder, "w016", 1.0f, "mystery shop");
#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace goods_models {
// ReturnToPool: every child of `holder` back to the pool, from the last to the first.
void ReturnToPool(engine::Transform* holder);
// Weapon, Equipment, Chest: the goods' model, shown in `holder` and scaled by `scale`; null
// (logged under `who`) when the pool has no such model. A weapon or part without a placement
// row stands at the holder's centre.
engine::GameObject* Weapon(engine::Transform* holder, std::string_view code, float scale, std::string_view who);
engine::GameObject* Equipment(engine::Transform* holder, const std::string& code, float scale, std::string_view who);
engine::GameObject* Chest(engine::Transform* holder, const std::string& code, float scale, std::string_view who);
// IconAtlas: the atlas that holds the icon of a reward code ("Outfits" for hair, "HeadIcons" for
// avatars, "Shop" for the revive tool and the transformation card, else "Goods").
std::string_view IconAtlas(std::string_view code);
}  // namespace goods_models
