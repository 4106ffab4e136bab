// The weapon page's test fixture: the game's weapon service over rows a test gives, quiet
// neighbours that record what the page asks of them, a store that lets the player pay only when a
// test allows it, and a page made on its host node.
#pragma once

#include <gtest/gtest.h>

#include "weapons/page/WeaponUiController.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "core/OwnedService.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/GameLayers.h"
#include "core/services/Gateway.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvReward.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "services/rewards/RewardNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"
#include "weapons/WeaponServiceImpl.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponListWrapContent.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageLayout.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponSelfController.h"

namespace weapon_page_test {

using Quillon::PlayerPrefs;

// A weapon row: id, quality, start and top levels, buff, blade effect.
inline std::string PageRow(int id, int quality, int start, int top, std::string_view buff = "NOTYPE", std::string_view blade = "0",
                int sortIndex = 0) {
  char localId[8];
  std::snprintf(localId, sizeof localId, "w%03d", id);
  return std::string(localId) + "\t" + std::to_string(id) + "\tWeapon_Name\t" + std::to_string(start) + "\t" + std::to_string(top) +
         "\t0.3\t0.8\t0\t100\t" + std::to_string(quality) + "\t" + std::to_string(sortIndex) + "\t" + std::string(blade) +
         "\t0\ttrail\thit\t0\t0.8\t" + std::string(buff) + "\t3\tskill\tintro\tnormal\t7\n";
}

// Upgrades: level l costs 100 l coins and adds 1 %.
inline std::string PageUpgrades() {
  std::string text = "header\n";
  for (int l = 1; l <= 20; ++l) text += std::to_string(l) + "\tq000\t" + std::to_string(100 * l) + "\tq001\t5\t0\t0.01\n";
  return text;
}

// PageWeapons: the game's weapon service over the rows a test gives, with its get-ways by hand.
class PageWeapons : public WeaponServiceImpl {
 public:
  static inline std::string rows;
  static inline std::map<std::string, WeaponGetWay, std::less<>> ways;
  // qualityUpgrades: the rows by quality and level, read when set.
  static inline std::string qualityUpgrades;
  const std::map<std::string, WeaponGetWay, std::less<>>& getWeaponWay() override { return ways; }
};

inline WeaponGetWay WayRow(std::string way, std::string getway, std::string costtype, int price) {
  WeaponGetWay w;
  w.way = std::move(way);
  w.getway = std::move(getway);
  w.costtype = std::move(costtype);
  w.price = price;
  return w;
}

class QuietPageNeighbours : public WeaponPageNeighbours {
 public:
  ResolutionType GetResolutionType() override { return ResolutionType::iphone; }
  void OpenOffer(WeaponUiController&, std::string_view offer, int) override { offers.emplace_back(offer); }
  void LogEvent(StatisticsEvent name, std::vector<std::string> values) override {
    std::string line(name.name());
    for (const std::string& value : values) line += " " + value;
    events.push_back(line);
  }
  void OnKPIChanged(std::string_view measure, int amount) override { kpi.push_back(std::string(measure) + " " + std::to_string(amount)); }
  void ShowPayPopup(int have, int need, std::function<void(bool)> done, int where) override {
    opened.push_back("PayPopup " + std::to_string(have) + " " + std::to_string(need) + " " + std::to_string(where));
    payDone = std::move(done);
  }
  void PurchaseDiamondShort(int cost, std::function<void(const std::string&)> success, std::function<void(const std::string&)>,
                            int where) override {
    opened.push_back("DiamondShort " + std::to_string(cost) + " " + std::to_string(where));
    gemSuccess = std::move(success);
  }
  void ShowRewardPage(const ZorvReward& reward, std::function<void()> closed) override {
    rewards.push_back(reward);
    rewardClosed = std::move(closed);
  }
  int YueKaAddHuanHuaCount() override { return monthCardBonus; }
  bool HasEvent(std::string_view line) const { return std::find(events.begin(), events.end(), line) != events.end(); }
  std::vector<std::string> offers, events, kpi, opened;
  std::function<void(bool)> payDone;
  std::vector<ZorvReward> rewards;
  std::function<void()> rewardClosed;
  int monthCardBonus = 0;
  std::function<void(const std::string&)> gemSuccess;
};

class WeaponPageTest : public engine::EngineTest {
 protected:
  WeaponPageTest() {
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder.Path() / "prefs").string(), (folder.Path() / "prefs-secure").string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    MyButton::SetIsFreeze(false);
    game_layers::NameGameLayers();
    auto made = std::make_unique<QuietPageNeighbours>();
    neighbours = made.get();
    before = WeaponPageNeighbours::Use(std::move(made));
    AllowPaying(false);
  }
  ~WeaponPageTest() override {
    MyButton::SetIsFreeze(false);
    AllowPaying(payingBefore);
    WeaponPageNeighbours::Use(std::move(before));
    (void)PlayerPrefs::WaitForPendingWrites();
    if (creators) {
      ZorvServiceFactory::SetServiceCreators(*creators);
      // The services made over this test's rows must not serve the next test.
      ZorvServiceFactory::DestoryServiceFactory();
    }
    PageWeapons::ways.clear();
    PageWeapons::qualityUpgrades.clear();
  }

  // UseWeapons: the locator's weapon service reads `rows` (weapon 0 is always owned).
  void UseWeapons(std::string rows) {
    PageWeapons::rows = "header\n" + std::move(rows);
    // A second call keeps the composition found first, so the end of the test restores that one.
    std::optional<ZorvServiceCreators> found = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    if (!creators) creators = found;
    ZorvServiceCreators mine = **creators;
    mine.weaponService = MakeServiceCreator<PageWeapons, WeaponService>([](PageWeapons& s) {
      s.ReadWeapons(PageWeapons::rows);
      s.SetWeaponToOwn(0);
      s.RefreshWeaponsList();
      s.ReadUpgrades(PageUpgrades());
      if (!PageWeapons::qualityUpgrades.empty()) s.ReadQualityUpgrades(PageWeapons::qualityUpgrades);
    });
    ZorvServiceFactory::SetServiceCreators(mine);
    ZorvServiceFactory::DestoryServiceFactory();
  }
  static std::string Weapons(int count) {
    std::string text;
    for (int id = 0; id < count; ++id) text += PageRow(id, id % 5, 1, 12);
    return text;
  }
  WeaponService* weapons() { return weapon_page::Weapons(); }
  // AllowPaying: whether the game's store lets the player pay real money (the answer of the
  // simulated store device the test game pays on).
  static void AllowPaying(bool allowed) { RewardNeighbours::Device().canPay = allowed; }

  WeaponUiController* MakePage() {
    auto* page = engine::GameObject::Create("WeaponUi")->AddComponent<WeaponUiController>();
    Step();
    return page;
  }
  static int ShownCells(engine::GameObject* row) {
    int shown = 0;
    for (engine::Transform* cell : row->transform()->children()) shown += cell->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
  static WeaponSelfController* Cell(engine::GameObject* row, int j) {
    return row->transform()->GetChild(j)->gameObject()->GetComponent<WeaponSelfController>();
  }

  engine::testing::TempFolder folder;
  QuietPageNeighbours* neighbours = nullptr;
  std::unique_ptr<WeaponPageNeighbours> before;
  const bool payingBefore = RewardNeighbours::Device().canPay;
  std::optional<std::optional<ZorvServiceCreators>> creators;
};

}  // namespace weapon_page_test
