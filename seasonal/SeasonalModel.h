// SeasonalModel: the themed shops' display character: the current character's model taken from
// the object pool, placed under a holder, posed with the role page's animations, given a skin's
// textures and dressed part by part through the model compounder (slots 0 to 3 the outfit parts,
// 4 the hair, 6 the weapon; an empty id leaves its slot).
//
// Example:
//   SeasonalModel::Show(roleModel, ModelParent->transform(), {"e35_0", "e35_1", "e35_2", "e35_3", "h58_4", "", "311"},
//                       SeasonalModel::SkinOf("k000"));
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace SeasonalModel {

struct Textures {
  std::string skin, eyes, mouth;
};
// SkinOf: the textures of a skin record (empty ones are left as the model has them).
Textures SkinOf(const std::string& skinId);
// Show: takes the model into `held` when it holds none yet (false, logged, without a template).
bool Show(engine::Ref<engine::GameObject>& held, engine::Transform* parent, const std::vector<std::string>& parts,
          const Textures& textures);

}  // namespace SeasonalModel
