#include "rewards/reveal/RevealNeighbours.h"

#include "server/user/ZorvUserInfoServiceImpl.h"

namespace {
std::unique_ptr<RevealNeighbours>& Installed() {
  static std::unique_ptr<RevealNeighbours> installed;
  return installed;
}
}  // namespace

RevealNeighbours& RevealNeighbours::Shared() {
  std::unique_ptr<RevealNeighbours>& installed = Installed();
  if (!installed) installed = std::make_unique<RevealNeighbours>();
  return *installed;
}

std::unique_ptr<RevealNeighbours> RevealNeighbours::Use(std::unique_ptr<RevealNeighbours> neighbours) {
  std::unique_ptr<RevealNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}

bool RevealNeighbours::GetMaxNurse() { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->GetMaxNurse(); }
