/*
 * Puts a character model on a model node, either the default one at start or a chosen role taken
 * from the object pool. Both Start methods go through ShowDefaultOn, which hands the node and the
 * default character's number to the shared show step. SelectRole works apart from that: it gives
 * the playing role back, takes the new one, seats it under the heroine and switches its parts on.
 * The index it records last is where GetNextMemberModel counts from.
 */
#include "visuals/model/CharacterPlacement.h"

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvCharacterService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"
#include "visuals/anim/SwitchLaneAnimation.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/model/ZorvSingleModel.h"
#include "visuals/scene/GameBackGround.h"

namespace {

// ShowDefaultOn: the default character on `owner`'s model node, through the model compounder.
void ShowDefaultOn(const engine::Component& owner) {
  ZorvSingleModel::ShowCharacterModel(ZorvSingleModel::NodeAt(owner.transform(), {3, 0}), Factory()->GetZorvPlayerService()->GetDefaultCharacterID(),
                                      false, false);
}

}  // namespace

void SelectCharacter::DescribeFields(engine::Fields<SelectCharacter>& fields) {
  fields.Add("characterCount", &SelectCharacter::characterCount).Add("characterChange", &SelectCharacter::characterChange);
}

void SelectCharacter::Start() {
  characterNumber = 0;
  if (!playerScript) playerScript = Player::sharedPlayer();
  ShowDefaultOn(*this);
}

void SelectCharacter::SelectRole(int index) {
  // A bad index leaves the playing role and characterNumber as they are.
  if (index < 0 || index >= static_cast<int>(characterChange.size())) return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // The old role goes back before the new one is requested, so when the pool yields nothing the
  // heroine has no playing role, while characterNumber still names the earlier one.
  if (playingRole) pool->returnObjectToPool(playingRole.Get());
  playingRole = pool->GetObjectFromPool(characterChange[static_cast<std::size_t>(index)]);
  engine::GameObject* role = playingRole.Get();
  Player* heroine = playerScript ? playerScript.Get() : Player::sharedPlayer();
  if (role == nullptr) return;
  engine::Transform* placed = role->transform();
  placed->SetParent(ZorvSingleModel::NodeAt(heroine != nullptr ? heroine->transform() : nullptr, {3, 0}), false);
  // SetParent was told not to keep the world pose, and these three writes clear whatever local
  // pose the role carries, so it sits exactly on the node.
  placed->SetLocalPosition(engine::Vector3::zero());
  placed->SetLocalRotation(engine::Quaternion::identity());
  placed->SetLocalScale(engine::Vector3::one());
  if (engine::Transform* shadowed = ZorvSingleModel::NodeAt(placed, {0})) {
    if (auto* shadow = shadowed->gameObject()->GetComponent<ShadowController>()) shadow->SetEnabled(true);
  }
  if (index == 25) SetCharactorLayer(role);
  if (engine::Transform* animated = ZorvSingleModel::NodeAt(placed, {1, 0, 0})) {
    if (auto* older = animated->gameObject()->GetComponent<SwitchLaneAnimation>()) older->SetEnabled(true);
  }
  if (engine::Transform* shown = ZorvSingleModel::NodeAt(placed, {2})) shown->gameObject()->SetActive(true);
  if (heroine != nullptr) {
    if (auto* tail = heroine->gameObject()->GetComponent<TailPositionFix>()) tail->SetupTailPosition();
  }
  characterNumber = index;
}

std::string SelectCharacter::GetNextMemberModel() const {
  if (characterCount <= 0 || characterChange.empty()) return {};
  // The wrap uses characterCount, not the list's size. With a count of 3 and role 2 playing, (2 +
  // 1) % 3 gives 0, the first name. With a count of 5 but three names, the result is 3, past the
  // list, and the answer is empty.
  const std::size_t next = static_cast<std::size_t>((characterNumber + 1) % characterCount);
  return next < characterChange.size() ? characterChange[next] : std::string();
}

void SelectCharacter::SetCharactorLayer(engine::GameObject* role) {
  // The two paths differ only in their fifth step, 3 and then 2; a node that is missing is passed
  // over.
  for (int k : {3, 2}) {
    if (engine::Transform* node = ZorvSingleModel::NodeAt(role->transform(), {1, 0, 0, 0, k, 0, 1, 0})) node->gameObject()->SetLayer(0);
  }
}

void SelectUiCharacter::Start() { ShowDefaultOn(*this); }
