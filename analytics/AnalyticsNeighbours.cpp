#include "analytics/AnalyticsNeighbours.h"

namespace {

std::unique_ptr<AnalyticsNeighbours>& Installed() {
  static std::unique_ptr<AnalyticsNeighbours> installed = std::make_unique<AnalyticsNeighbours>();
  return installed;
}

}  // namespace

AnalyticsNeighbours& AnalyticsNeighbours::Shared() { return *Installed(); }

std::unique_ptr<AnalyticsNeighbours> AnalyticsNeighbours::Use(std::unique_ptr<AnalyticsNeighbours> neighbours) {
  std::unique_ptr<AnalyticsNeighbours> previous = std::move(Installed());
  Installed() = neighbours ? std::move(neighbours) : std::make_unique<AnalyticsNeighbours>();
  return previous;
}
