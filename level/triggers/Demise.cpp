/*
 * Turns contacts with a deadly obstacle into deaths and injuries. A monster is dealt with as it
 * enters, while the heroine's outcome is settled when she leaves: the exit handler passes a row of
 * guards, stores her in playerScript and then either calls Die at once or starts GrazeTest, which
 * picks Die or Hurt a frame later. Die and Hurt both work on playerScript, so it has to be set
 * before they run.
 */
#include "level/triggers/Demise.h"

#include <cmath>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/templates/Fields.h"
#include "level/triggers/LevelNeighbours.h"
#include "level/triggers/TriggerContact.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "run/RebirthManager.h"

void Demise::Awake() { gameObject()->SetLayer(kLayer); }

void Demise::OnTriggerEnter(engine::Collider* other) {
  Monster* monster = TriggerContact::MonsterOf(other);
  if (monster == nullptr) return;
  const std::string& name = monster->gameObject()->name();
  // Runners of these kinds run through demises unharmed.
  if ((name.starts_with("E_N_T") || name.starts_with("E_N_S")) && monster->isRuning) return;
  KillMonster(monster);
}

void Demise::KillMonster(Monster* monster) {
  // The monster dies first and lastState is read afterwards, so any change MonsterDie makes to it
  // decides whether the combo counts. HurtTrigger kills monsters through this method too.
  monster->MonsterDie();
  if (monster->lastState == static_cast<int>(MonsterState::ATTACKING)) LevelNeighbours::Shared().TriggerCombo();
}

void Demise::OnTriggerExit(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other) || ZorvServiceFactory::SharedZorvServiceFactory()->ZiDongPao) return;
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  playerScript = heroine;
  if (heroine->IsSlopingUp() || heroine->IsSlopingDown() || heroine->inDieAnimation) return;
  // The ray follows the up direction of her parent, when she has one, rather than her own. The
  // mask 1 << 19 lets it hit the roof layer alone.
  const engine::Transform* carrier = heroine->transform()->parent() != nullptr ? heroine->transform()->parent() : heroine->transform();
  if (engine::Physics::Raycast(heroine->transform()->position(), carrier->up(), engine::Mathf::Infinity, 1 << kRoofLayer)) {
    return;
  }
  if (!heroine->isControl || RebirthManager::isRebirthing || LevelNeighbours::Shared().isInFever()) return;

  heroine->fallDie = false;
  if (immediatelyDie) {
    Die();
  } else {
    const RayCastManager* rays = heroine->rayCastManager;
    if (rays != nullptr && rays->CheckHasTarget()) return;
    StartRoutine(GrazeTest());
  }
  // Reached after a death and after the graze test has been started, but not when a crash target
  // has returned early above.
  if (demiseForceMiddle) heroine->setToMiddle();
}

engine::Routine Demise::GrazeTest() {
  co_await nullptr;
  // She is checked again because she may have been destroyed during the frame of waiting.
  if (!playerScript) co_return;
  const engine::Vector3 at = playerScript->transform()->position();
  currentPlayerX = at.x;
  currentPlayerY = at.y;
  const auto* box = GetComponent<engine::BoxCollider>();
  if (box == nullptr) {
    engine::Log::Warning("Demise " + name() + " has no box collider; the exit counts as a graze", this);
    Hurt();
    co_return;
  }
  const engine::Vector3 position = transform()->position();
  const engine::Vector3 centre = box->center();
  const engine::Vector3 size = box->size();
  // With a box 2.9 wide centred on x = 0, half the width is 1.45: leaving at x = 3 is a graze,
  // leaving at x = 1 is not. A distance of exactly half the size still counts as inside, and z
  // plays no part.
  const bool grazed = std::abs(currentPlayerX - (centre.x + position.x)) > size.x / 2.0f ||
                      std::abs(currentPlayerY - (centre.y + position.y)) > size.y / 2.0f;
  if (grazed) {
    Hurt();
  } else {
    Die();
  }
}

void Demise::Die() {
  Player* heroine = playerScript.Get();
  if (heroine == nullptr || heroine->enlargeInvincible) return;
  ZorvAudioService::getAudioService()->PlaytAudio("KnockToDeath", 1.0f);
  LevelNeighbours::Shared().CreateGetHurtParticle(0.32f);
  heroine->Die(gameObject(), rebirthChangeLane);
}

void Demise::Hurt() {
  Player* heroine = playerScript.Get();
  if (heroine == nullptr) return;
  LevelNeighbours& neighbours = LevelNeighbours::Shared();
  // The shield is tested before the enlarged state, so a graze under the shield does not use that
  // state up.
  if (neighbours.inShield() || heroine->iswudiforMonster()) return;
  if (heroine->enlargeInvincible) {
    heroine->SetEnlargeInvincible(false);
    return;
  }
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Hurt", 1.0f);
  neighbours.subBlood(false, -1);
}

void Demise::DescribeFields(engine::Fields<Demise>& fields) {
  fields.Add("rebirthChangeLane", &Demise::rebirthChangeLane)
      .Add("demiseForceMiddle", &Demise::demiseForceMiddle)
      .Add("immediatelyDie", &Demise::immediatelyDie);
}
