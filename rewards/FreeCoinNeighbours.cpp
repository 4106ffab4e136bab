#include "rewards/FreeCoinNeighbours.h"

#include "engine/scene/GameObject.h"
#include "rewards/FreeCoinPopups.h"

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

void FreeCoinNeighbours::ShowLastFCPop() {
  ++lastCoinPops;
  auto* pop = engine::Object::FindObjectOfType<ZorvGetLastFCoinPop>(true);
  if (pop == nullptr) pop = engine::GameObject::Create("ZorvGetLastFCoinPop")->AddComponent<ZorvGetLastFCoinPop>();
  pop->ShowGetLastFCoinPop();
}
