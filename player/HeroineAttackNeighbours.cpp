#include "player/HeroineAttackNeighbours.h"

#include "player/Player.h"
#include "run/InGameDataManager.h"

namespace {

std::unique_ptr<HeroineAttackNeighbours>& Current() {
  static std::unique_ptr<HeroineAttackNeighbours> current = std::make_unique<HeroineAttackNeighbours>();
  return current;
}

void Shake(ScreeShakeType type) {
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->ingamedatamanager != nullptr) heroine->ingamedatamanager->ScreenShakeEffect(type);
}

}  // namespace

HeroineAttackNeighbours& HeroineAttackNeighbours::Shared() { return *Current(); }

void HeroineAttackNeighbours::Use(std::unique_ptr<HeroineAttackNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<HeroineAttackNeighbours>();
}

void HeroineAttackNeighbours::AttackSpark(Monster& /*monster*/, float /*lifetime*/, bool /*slowsTime*/) {
  Shake(ScreeShakeType::Normal);
}

void HeroineAttackNeighbours::UpAttackParticle() { Shake(ScreeShakeType::UpAttact); }

void HeroineAttackNeighbours::TreadParticle() { Shake(ScreeShakeType::Caitou); }
