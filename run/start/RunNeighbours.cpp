#include "run/start/RunNeighbours.h"

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "engine/scene/SceneManager.h"
#include "rewards/Stamina.h"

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

int RunNeighbours::GetCurrentCount() { return UIStaminaControl::GetCurrentCount(); }

void RunNeighbours::UseCurrentCount(int count) { UIStaminaControl::UseCount(count); }

std::string RunNeighbours::GetNextNeedLoadLevel() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->GetNextNeedLoadLevel();
}

void RunNeighbours::AddPreloadLevel(std::string_view functionId, bool isTemp) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->AddPreloadLevel(functionId, isTemp);
}

int RunNeighbours::DefaultWeaponLevel() {
  const Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetDefaultWeapon();
  return weapon ? weapon->level : 1;
}

void RunNeighbours::GoGameScene() { (void)engine::SceneManager::LoadScene(kRunScene); }

void RunNeighbours::GoHomeScene() { (void)engine::SceneManager::LoadScene(kHomeScene); }
