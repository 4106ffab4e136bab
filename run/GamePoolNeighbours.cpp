/*
 * Sets up pooled monsters by the prefix of their variant name. DecorateMonster copies table
 * parameters onto the component it finds, while EnterPlay draws the kind of a random thief, which
 * decoration leaves open.
 */
#include "run/GamePoolNeighbours.h"

#include "core/RandomStreams.h"
#include "engine/scene/GameObject.h"
#include "monsters/FlyMonster.h"
#include "monsters/Monster.h"
#include "player/BasicMovement.h"
#include "monsters/ThiefMonster.h"
#include "visuals/themes/ThemedTextures.h"

void GamePoolNeighbours::DecorateMonster(engine::GameObject* obj, std::string_view variant, const MonsterParameter* p) {
  if (variant.starts_with("E_N_T")) {
    if (auto* thief = obj->GetComponentInChildren<ThiefMonster>(true)) {
      // Without parameters the component keeps the values it has, but the coin or diamond kind is
      // still set from the name.
      if (p != nullptr) {
        // The same parameter fields feed different members per family: advanceDistance is a scare
        // distance here and a follow height for flyers.
        thief->scareDistance = p->advanceDistance;
        thief->monsterSpeedLimitingDistance = p->advanceVelcityZ;
        thief->everyCoinTreasure = static_cast<int>(p->flyMonsterStartFollowY);
      }
      // "E_N_TR" matches neither branch; its kind is drawn in EnterPlay.
      if (variant.starts_with("E_N_TC")) {
        thief->isDiamondMonster = false;
      } else if (variant.starts_with("E_N_TD")) {
        thief->isDiamondMonster = true;
      }
    }
  } else if (variant.starts_with("E_N_F")) {
    if (auto* flyer = obj->GetComponentInChildren<FlyMonster>(true); flyer != nullptr && p != nullptr) {
      flyer->followPlayerDistance = p->advanceVelcityZ;
      flyer->followPlayerHight = p->advanceDistance;
      flyer->canfollowPlayerHight = p->flyMonsterStartFollowY;
    }
  } else if (auto* monster = obj->GetComponentInChildren<Monster>(true); monster != nullptr && p != nullptr) {
    monster->advanceDistance = p->advanceDistance;
    monster->advanceVelcityZ = p->advanceVelcityZ;
  }
}

void GamePoolNeighbours::EnterPlay(engine::GameObject* obj, std::string_view variant) {
  if (!variant.starts_with("E_N_TR")) return;
  auto* thief = obj->GetComponentInChildren<ThiefMonster>(true);
  if (thief == nullptr) return;
  const auto* random = obj->GetComponentInChildren<RandomTheifMonster>(true);
  const float coinChance = random != nullptr ? random->coinMonsterRadom : 0.0f;
  // A chance of 0.25 makes draws up to 25000 coin thieves and those above diamond. With no
  // RandomTheifMonster the chance is 0, so any draw above 0 gives a diamond thief.
  thief->isDiamondMonster = engine::Random::Range(RandomStreams::kMonsters, 0.0f, 100000.0f) > 100000.0f * coinChance;
}

void GamePoolNeighbours::BeforeSleep(engine::GameObject* obj) {
  // Looks on the object itself, not its children as the decoration does.
  if (auto* monster = obj->GetComponent<Monster>(); monster != nullptr && monster->basicMovement) {
    monster->basicMovement->SetEnabled(false);
  }
}

void GamePoolNeighbours::LevelTemplateMade(engine::GameObject* obj) { RoadMainTexture::Get(obj); }
