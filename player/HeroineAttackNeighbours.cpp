#include "player/HeroineAttackNeighbours.h"

namespace {

std::unique_ptr<HeroineAttackNeighbours>& Current() {
  static std::unique_ptr<HeroineAttackNeighbours> current = std::make_unique<HeroineAttackNeighbours>();
  return current;
}

}  // namespace

HeroineAttackNeighbours& HeroineAttackNeighbours::Shared() { return *Current(); }

void HeroineAttackNeighbours::Use(std::unique_ptr<HeroineAttackNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<HeroineAttackNeighbours>();
}
