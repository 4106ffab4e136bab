// The weapon page's model view: the selected weapon's model in the heroine's hand, its placement
// and colour, the clip layer of the list's small models, putting layers and colours back, and the
// short catch animation.
#include <string>

#include "core/ObjectPool.h"
#include "core/services/WeaponService.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "ui/views/ModelViewWidgets.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

// Looks up how a weapon's model is placed. An id without a row shares the single fallback record,
// so the caller gets a usable reference in either case, and the log names the id on each such
// lookup.
const WeaponLocate& WeaponUiController::PlacementOf(int weaponId) {
  auto found = weaponLocate.find(weaponId);
  if (found != weaponLocate.end()) return found->second;
  engine::Log::Warning("========= WeaponLocate has no row for weapon " + std::to_string(weaponId) +
                       "; the model takes the default placement =========");
  // Both scales are set to one, since a zero scale would make the model invisible.
  defaultLocate_.ModelScale = engine::Vector3::one();
  defaultLocate_.IconScale = engine::Vector3::one();
  return defaultLocate_;
}

// Swaps the model on the rotation node for that of currentWeaponId: the old models go back to the
// pool, the new one is taken, coloured, attached and placed, and the page's information is
// refreshed last. The selection must therefore be set before the call.
void WeaponUiController::RefreshWeaponModel() {
  if (weaponEulerAngles) weaponEulerAngles->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  if (controlRotation) {
    // Copy first: a returned model may leave the rotation node.
    std::vector<engine::GameObject*> models;
    for (engine::Transform* child : controlRotation->transform()->children()) models.push_back(child->gameObject());
    for (engine::GameObject* model : models) pool->returnObjectToPool(model);
  }
  WeaponModel = pool->GetObjectFromPool("Weapon/W" + ThreeDigits(currentWeaponId));
  engine::GameObject* model = WeaponModel.Get();
  // Runs ahead of the null check below, which is fine because a null model is ignored. The plain
  // utility is used, so no layer is noted for later restoring.
  ChangeLayersRecursivelyUtility(model, kModelLayer);
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(currentWeaponId);
  if (weapon == nullptr || model == nullptr) return;
  changeWeaponBaseColor(weapon, model, false);
  // Attached before it is placed, because the angles, position and scale that follow are relative
  // to the rotation node.
  if (controlRotation) model->transform()->SetParent(controlRotation->transform(), false);
  model->transform()->SetLocalEulerAngles({-90.0f, 180.0f, 0.0f});
  model->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  const WeaponLocate& placement = PlacementOf(currentWeaponId);
  model->transform()->SetLocalScale(placement.ModelScale);
  // The placement is spread over several nodes: scale on the model, offset on weaponEulerAngles,
  // centre on weaponcontrolY and angles on controlRotation. Each node can thus be reset without
  // losing the others' share.
  if (weaponEulerAngles) weaponEulerAngles->transform()->SetLocalPosition(placement.ModelPocation);
  if (weaponcontrolY) weaponcontrolY->transform()->SetLocalPosition(placement.ModelCenter);
  if (controlRotation) controlRotation->transform()->SetLocalEulerAngles(placement.ModelAngles);
  ChangeLayersRecursively(model, kModelLayer);
  // Last, because it colours WeaponModel and redraws the buttons from the state set above.
  RefreshWeaponInformation();
}

// Returns the two nodes moved by the catch animation to their rest pose, the same one WeaponReturn
// finishes in.
void WeaponUiController::InitWeaponModelPos() {
  if (weaponPositionController) weaponPositionController->transform()->SetLocalPosition(kModelRest);
  if (weaponEulerAngles) {
    weaponEulerAngles->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    weaponEulerAngles->transform()->SetLocalScale(engine::Vector3::one());
  }
}

void WeaponUiController::ResetWeaponModeRotation() {
  if (weaponEulerAngles) weaponEulerAngles->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// Colours a model and remembers it, so restoreWeaponProperty can make it white again. Each object
// is noted once however often it is recoloured, which keeps the list from growing with every
// refill of the same cells.
void WeaponUiController::changeWeaponBaseColor(const Weapon* currentWeapon, engine::GameObject* weaponNew, bool bforce) {
  if (weaponNew == nullptr) return;
  bool known = false;
  for (const engine::Ref<engine::GameObject>& kept : weaponcolorchangedlist) known = known || kept.Get() == weaponNew;
  if (!known) weaponcolorchangedlist.emplace_back(weaponNew);
  changeWeaponBaseColorUtility(currentWeapon, weaponNew, bforce);
}

void WeaponUiController::changeWeaponBaseColorUtility(const Weapon* currentWeapon, engine::GameObject* weaponNew, bool bforce) {
  if (weaponNew == nullptr) return;
  // White is for weapons owned or on trial, and for the two restoring cases, no weapon given or
  // bforce set. A weapon neither owned nor on trial, with bforce false, gets the other colouring.
  const bool white = currentWeapon == nullptr || bforce || currentWeapon->isOwned || currentWeapon->isTry;
  model_view::ColourActive(weaponNew, white);
}

void WeaponUiController::ChangeLayersRecursively(engine::GameObject* obj, std::string_view name) {
  if (obj == nullptr) return;
  if (name == kClipLayer) {
    bool known = false;
    for (const auto& [kept, layer] : oldlayerDic) known = known || kept.Get() == obj;
    // Just the first move to the clip layer is noted. Noting a second one would store the clip
    // layer itself as the original, and the object could not be put back.
    if (!known) oldlayerDic.emplace_back(obj, obj->layer());
  }
  ChangeLayersRecursivelyUtility(obj, name);
}

void WeaponUiController::ChangeLayersRecursivelyUtility(engine::GameObject* obj, std::string_view name) {
  const int layer = engine::LayerMask::NameToLayer(name);
  // NameToLayer gives -1 for an unknown name; the object then keeps its layer and a warning is
  // logged.
  if (layer < 0) {
    engine::Log::Warning("weapon page: no layer is named " + std::string(name));
    return;
  }
  ChangeLayersRecursivelyUtility(obj, layer);
}

void WeaponUiController::ChangeLayersRecursivelyUtility(engine::GameObject* obj, int layer) {
  model_view::SetLayerRecursively(obj, layer);
}

// Undoes the layer and colour changes this page noted. A whole model gets back the one layer its
// top object had, as that is the layer noted for it.
void WeaponUiController::restoreWeaponProperty() {
  // A handle whose node is gone is skipped; both lists are emptied, so a node handed back to the
  // pool and taken by another page is never moved or recoloured by this one later.
  for (const auto& [node, layer] : oldlayerDic) {
    // Goes through the utility, which notes nothing, so oldlayerDic does not change while it is
    // being walked.
    if (engine::GameObject* object = node.Get()) ChangeLayersRecursivelyUtility(object, layer);
  }
  oldlayerDic.clear();
  for (const engine::Ref<engine::GameObject>& node : weaponcolorchangedlist) {
    if (engine::GameObject* object = node.Get()) changeWeaponBaseColorUtility(nullptr, object, true);
  }
  weaponcolorchangedlist.clear();
}

// Keeps, in their order, the renderers that no Animator drives. An Animator on the renderer or on
// a parent below root excludes it, while one on root itself does not count. With root/arm/blade
// and an Animator on arm, blade is dropped. The pointers passed in must not be null.
std::vector<engine::GameObject*> WeaponUiController::fliteroutAnimator(engine::Transform* root,
                                                                        const std::vector<engine::GameObject*>& renderers) {
  std::vector<engine::GameObject*> kept;
  for (engine::GameObject* renderer : renderers) {
    bool animated = false;
    for (engine::Transform* at = renderer->transform(); at != nullptr && at != root; at = at->parent()) {
      animated = animated || at->gameObject()->GetComponent<engine::Animator>() != nullptr;
    }
    if (!animated) kept.push_back(renderer);
  }
  return kept;
}

// ---- Catch animation ----

void WeaponUiController::StartDelayCatchWeapon() { StartRoutine("DelayCatchWeapon", DelayCatchWeapon()); }

// Plays the catch in timed steps: the hand moves to its start, the effect appears after 0.09 s,
// and the weapon starts moving 0.1 s later, about 0.19 s in all. The page objects are tested when
// they are used, since they may disappear during the waits.
engine::Routine WeaponUiController::DelayCatchWeapon() {
  auto handX = [this](float x) {
    if (!weaponHandModel) return;
    engine::Vector3 at = weaponHandModel->transform()->localPosition();
    at.x = x;
    weaponHandModel->transform()->SetLocalPosition(at);
  };
  handX(-209.0f);
  co_await engine::WaitForSeconds(0.09f);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  if (engine::GameObject* effect = pool->GetObjectFromPool("particles/GetWeapon")) {
    if (weaponModelPoint) effect->transform()->SetParent(weaponModelPoint->transform(), false);
    effect->transform()->SetLocalPosition({-28.0f, 214.0f, -850.0f});
    effect->transform()->SetLocalScale(engine::Vector3::one());
    // The pool takes the effect back after 2 seconds on its own, so the routine can go on to the
    // catch without waiting for it.
    pool->returnObjectToPoolWithDelay(effect, 2.0f);
  }
  co_await engine::WaitForSeconds(0.1f);
  CatchWeapon();
}

// Moves and turns the weapon towards the hand side by side, both linear and over the same
// MoveTime. The tweens are linked to the page's object, and the callback tests its handle before
// it uses the page.
void WeaponUiController::CatchWeapon() {
  if (!weaponPositionController) return;
  engine::Ref<WeaponUiController> self = this;
  auto after = [self] {
    if (self) self->AfterCatchWeapon();
  };
  engine::Transform* at = weaponPositionController->transform();
  engine::TransformTweens::LocalMove(at, MoveEndPosition, MoveTime).SetEase(engine::Ease::Linear).SetLink(gameObject()).OnComplete(after);
  engine::TransformTweens::LocalRotate(at, MoveEndRotation, MoveTime).SetEase(engine::Ease::Linear).SetLink(gameObject()).OnComplete(after);
}

// Starts the weapon's return and shifts the hand along x to -280; its y and z stay as they are.
void WeaponUiController::AfterCatchWeapon() {
  StartRoutine("WeaponReturn", WeaponReturn());
  if (!weaponHandModel) return;
  engine::Vector3 at = weaponHandModel->transform()->localPosition();
  at.x = -280.0f;
  weaponHandModel->transform()->SetLocalPosition(at);
}

engine::Routine WeaponUiController::WeaponReturn() {
  co_await engine::WaitForSeconds(0.05f);
  // Tested after the wait, because either node may have gone in the meantime.
  if (!weaponEulerAngles || !weaponPositionController) co_return;
  engine::Transform* angles = weaponEulerAngles->transform();
  angles->SetLocalScale(engine::Vector3::one() * returnStartEnlargeScale);
  engine::Sequence bounce = engine::Sequence::Create();
  // From its enlarged start the scale goes to returnEnlargeScale and then down to 1, one tween
  // after the other, so the weapon ends at its normal size.
  bounce.Append(engine::TransformTweens::Scale(angles, returnEnlargeScale, returnEnlargeTime).SetEase(engine::Ease::Linear))
      .Append(engine::TransformTweens::Scale(angles, 1.0f, returnShrinkTime).SetEase(engine::Ease::Linear))
      .SetLink(gameObject());
  // Position and angles jump to rest at once while the scale bounce is still playing.
  weaponPositionController->transform()->SetLocalPosition(kModelRest);
  angles->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  // The handle is kept so the bounce can still be reached after this routine has ended.
  weaponReturen = bounce;
}
