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

AnalyticsNeighbours::Reply AnalyticsNeighbours::ReplyOf(long status, std::string_view body) {
  // 408, 429 and the 5xx answers say "not now"; no answer at all may be a server gone for a while.
  if (status == 0) return Reply::Unanswered;
  if (status == 408 || status == 429 || status >= 500) return Reply::Again;
  if (status == 200 && body == "1") return Reply::Taken;
  return Reply::Refused;
}
