// PageOver200Weapons: the weapon page over the 200-row weapon table for the page benchmarks, its
// get-way rows given by hand (`BenchPageWeapons::ways`; the content's table when none are given).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bench/GameWorld.h"
#include "bench/WeaponTables.h"
#include "core/OwnedService.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Atlas.h"
#include "weapons/WeaponServiceImpl.h"
#include "weapons/page/WeaponUiController.h"

inline constexpr float kPageFrame = 1.0f / 60.0f;

class BenchPageWeapons : public WeaponServiceImpl {
 public:
  static inline std::map<std::string, WeaponGetWay, std::less<>> ways;
  const std::map<std::string, WeaponGetWay, std::less<>>& getWeaponWay() override {
    return ways.empty() ? WeaponServiceImpl::getWeaponWay() : ways;
  }
};

// PageOver200Weapons: the locator's weapon service reads the 200-row table, and a page host
// stands in the world; the creators are put back when it goes.
class PageOver200Weapons {
 public:
  explicit PageOver200Weapons(benchmark::State& state) {
    bench::StartGameWorld();
    Quillon::PlayerPrefs::ResetForTesting();
    Quillon::PlayerPrefs::StopFlush();
    Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);  // a player past the first guide
    if (!engine::Resources::LoadTemplate(WeaponUiController::kPageTemplate)) {
      state.SkipWithError("no weapon page template under the resource root; build the content first");
      return;
    }
    creators_ = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    ZorvServiceCreators mine = *creators_;
    static const std::string weapons = bench::WeaponText("NOTYPE");
    static const std::string upgrades = bench::UpgradeText();
    static const std::string qualities = bench::QualityText();
    mine.weaponService = MakeServiceCreator<BenchPageWeapons, WeaponService>([](BenchPageWeapons& s) {
      s.ReadWeapons(weapons);
      s.ReadUpgrades(upgrades);
      s.ReadQualityUpgrades(qualities);
      s.SetWeaponToOwn(0);
    });
    ZorvServiceFactory::SetServiceCreators(mine);
    ZorvServiceFactory::DestoryServiceFactory();
    page = engine::GameObject::Create("WeaponUi")->AddComponent<WeaponUiController>();
    engine::Loop::Run(2, kPageFrame);
  }
  ~PageOver200Weapons() {
    engine::World::Reset();
    engine::Atlas::UnregisterAll();
    ZorvServiceFactory::SetServiceCreators(creators_);
    BenchPageWeapons::ways.clear();
  }
  PageOver200Weapons(const PageOver200Weapons&) = delete;
  PageOver200Weapons& operator=(const PageOver200Weapons&) = delete;

  WeaponUiController* page = nullptr;

 private:
  std::optional<ZorvServiceCreators> creators_;
};
