#include "home/widgets/HomeWidgetNeighbours.h"

namespace {
std::unique_ptr<HomeWidgetNeighbours>& Installed() {
  static std::unique_ptr<HomeWidgetNeighbours> installed = std::make_unique<HomeWidgetNeighbours>();
  return installed;
}
}  // namespace

HomeWidgetNeighbours& HomeWidgetNeighbours::Shared() { return *Installed(); }
void HomeWidgetNeighbours::Use(std::unique_ptr<HomeWidgetNeighbours> neighbours) {
  Installed() = neighbours ? std::move(neighbours) : std::make_unique<HomeWidgetNeighbours>();
}
