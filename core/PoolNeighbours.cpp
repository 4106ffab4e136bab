/*
 * Holds the one process-wide neighbours object behind a function-local static, which starts as a
 * do-nothing implementation built on first use.
 */
#include "core/PoolNeighbours.h"

#include <utility>

namespace {

class LeaveAlone : public IPoolNeighbours {
 public:
  void DecorateMonster(engine::GameObject*, std::string_view, const MonsterParameter*) override {}
  void EnterPlay(engine::GameObject*, std::string_view) override {}
  void BeforeSleep(engine::GameObject*) override {}
  void LevelTemplateMade(engine::GameObject*) override {}
};

std::unique_ptr<IPoolNeighbours>& PoolNeighboursSlot() {
  static std::unique_ptr<IPoolNeighbours> neighbours = std::make_unique<LeaveAlone>();
  return neighbours;
}

}  // namespace

IPoolNeighbours& IPoolNeighbours::Current() { return *PoolNeighboursSlot(); }

std::unique_ptr<IPoolNeighbours> IPoolNeighbours::Install(std::unique_ptr<IPoolNeighbours> neighbours) {
  // Null is swapped for a fresh LeaveAlone, so the slot is never empty and Current() can
  // dereference it unchecked.
  return std::exchange(PoolNeighboursSlot(), neighbours ? std::move(neighbours) : std::make_unique<LeaveAlone>());
}
