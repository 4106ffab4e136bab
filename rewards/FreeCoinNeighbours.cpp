#include "rewards/FreeCoinNeighbours.h"

namespace {

std::unique_ptr<FreeCoinNeighbours>& Current() {
  static std::unique_ptr<FreeCoinNeighbours> current = std::make_unique<FreeCoinNeighbours>();
  return current;
}

}  // namespace

FreeCoinNeighbours& FreeCoinNeighbours::Shared() { return *Current(); }

void FreeCoinNeighbours::Use(std::unique_ptr<FreeCoinNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<FreeCoinNeighbours>();
}
