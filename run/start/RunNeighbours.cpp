#include "run/start/RunNeighbours.h"

#include "core/PlayerPrefs.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/scene/SceneManager.h"

namespace {

std::unique_ptr<RunNeighbours>& Current() {
  static std::unique_ptr<RunNeighbours> current = std::make_unique<RunNeighbours>();
  return current;
}

}  // namespace

RunNeighbours& RunNeighbours::Shared() { return *Current(); }

void RunNeighbours::Use(std::unique_ptr<RunNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<RunNeighbours>();
}

int RunNeighbours::Sum(std::string_view key, int sum) {
  const int total = Quillon::PlayerPrefs::GetInt(key, 0) + sum;
  Quillon::PlayerPrefs::SetInt(key, total, true);
  return total;
}

int RunNeighbours::GetCurrentCount() { return ZorvGameDataServiceImpl::SharedGameDataService()->GetStrengthData().maxCount; }

void RunNeighbours::GoGameScene() { (void)engine::SceneManager::LoadScene(kRunScene); }

void RunNeighbours::GoHomeScene() { (void)engine::SceneManager::LoadScene(kHomeScene); }
