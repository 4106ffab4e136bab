#include "home/widgets/HomeWidgetNeighbours.h"

#include "engine/platform/Application.h"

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

void HomeWidgetNeighbours::OpenURL(std::string_view address) {
  Open("OpenURL " + std::string(address));
  engine::Application::OpenURL(address);
}
