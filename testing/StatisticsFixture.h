// StatisticsFixture: the test fixture of the statistics store: a fresh world, an empty save store
// in a temporary folder, a hand-stepped server clock and fake neighbouring services.
//
// `now` is the server time (the device clock at UTC+0); `Advance` steps it. `writes` counts the
// save-store flushes that wrote the file, so a test can tell a flushed write from an unflushed
// one. `neighbours` answers what the test sets and records every report as one line of text; the
// weapons, outfits, hair, roles and events are the game's own services' (`HoldWeaponAt`,
// `OwnOutfitSet`, `OwnHair`, `LevelDefaultCharacterTo`, `events`).
//
// Example:
//   TEST_F(StatisticsFixture, ...) {
//     events.Enter(TestEvents::kAddingEvent, 50);
//     stats->RefreshHistoryMaxScore(700);
//     EXPECT_EQ(neighbours.reports, (Lines{"kpi 86 700"}));     // the task service's measure
//   }
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "engine/date/DateTime.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "testing/TestEvents.h"

using Lines = std::vector<std::string>;

struct FakeNeighbours : StatisticsNeighbours {
  std::map<int, float> levelMultipliers;
  std::optional<int> scorePartPrice;
  std::set<int> guides;
  std::map<int, ItemState> weapons;
  std::map<std::string, ItemState> parts;
  std::map<std::string, std::string> hairModels;
  std::map<std::string, bool> skins;
  int characterLevel = 1;
  std::optional<std::vector<std::string>> tryIds;
  std::map<std::string, GoodsInfo> goods;
  std::optional<DarkJoinAllowance> darkJoins;
  std::optional<int> homeSaleItems;
  std::map<std::string, int> saleSeconds;
  std::optional<engine::DateTime> nurseStart;
  std::optional<engine::DateTime> nurseEnd;
  // lastDates: the time service's last dates, taken from the (stepped) clock when recorded.
  std::map<std::string, engine::DateTime> lastDates;
  Lines reports;

  void OnKPIChanged(std::string_view targetType, int amount) override {
    reports.push_back("kpi " + std::string(targetType) + " " + std::to_string(amount));
  }
  std::optional<float> CharacterLevelScoreMultiper(int level) override {
    auto found = levelMultipliers.find(level);
    return found == levelMultipliers.end() ? std::nullopt : std::optional<float>(found->second);
  }
  std::optional<int> MostPriceScorePartPrice() override { return scorePartPrice; }
  bool IsGuideOccured(int guideIndex) override { return guides.count(guideIndex) != 0; }
  ItemState GetWeaponByWeaponId(int weaponId) override { return weapons[weaponId]; }
  std::optional<ItemState> GetEquipmentPartByCharacter(std::string_view partId, int characterIndex) override {
    auto found = parts.find(std::string(partId));
    if (characterIndex != 0 || found == parts.end()) return std::nullopt;
    return found->second;
  }
  std::string HairModelName(std::string_view hairId) override { return hairModels[std::string(hairId)]; }
  std::optional<bool> SkinIsGet(std::string_view skinId) override {
    auto found = skins.find(std::string(skinId));
    return found == skins.end() ? std::nullopt : std::optional<bool>(found->second);
  }
  int DefaultCharacterLevel() override { return characterLevel; }
  std::optional<std::vector<std::string>> TryEquipIDs() override { return tryIds; }
  std::optional<GoodsInfo> GetGoodsInfo(std::string_view goodsId) override {
    auto found = goods.find(std::string(goodsId));
    return found == goods.end() ? std::nullopt : std::optional<GoodsInfo>(found->second);
  }
  std::optional<DarkJoinAllowance> GetDarkJoinTimeData() override { return darkJoins; }
  void MarkMarketDuiHuanOwned(std::string_view duiHuanId) override {
    reports.push_back("exchange owned " + std::string(duiHuanId));
  }
  std::optional<int> HomeSaleItemCount() override { return homeSaleItems; }
  std::optional<int> MarketSaleXianshiMiao(std::string_view saleId) override {
    auto found = saleSeconds.find(std::string(saleId));
    return found == saleSeconds.end() ? std::nullopt : std::optional<int>(found->second);
  }
  std::optional<engine::DateTime> StartNurseGailvUpTime() override { return nurseStart; }
  std::optional<engine::DateTime> endNurseGailvUpTime() override { return nurseEnd; }
  void SetLastDateTime(std::string_view key) override {
    lastDates[std::string(key)] = engine::DateTime::now();
    reports.push_back("lastdate " + std::string(key));
  }
  std::optional<engine::DateTime> GetLastDateTime(std::string_view key) override {
    auto found = lastDates.find(std::string(key));
    return found == lastDates.end() ? std::nullopt : std::optional<engine::DateTime>(found->second);
  }
  int GetCountDownAmountByMaxCount(std::string_view key, int maxCount, int coolDown) override {
    reports.push_back("count " + std::string(key) + " " + std::to_string(maxCount) + " " + std::to_string(coolDown));
    return maxCount;
  }
  void UseAbsoluteCount(std::string_view key, int maxCount, int coolDown, int useCount) override {
    reports.push_back("use " + std::string(key) + " " + std::to_string(maxCount) + " " + std::to_string(coolDown) +
                      " " + std::to_string(useCount));
  }
  void LogAdjustEvent(std::string_view token) override { reports.push_back("adjust " + std::string(token)); }
  void LogStatisticsEvent(std::string_view name, int value) override {
    reports.push_back("event " + std::string(name) + " " + std::to_string(value));
  }
};

class StatisticsFixture : public engine::EngineTest {
 protected:
  StatisticsFixture() {
    using Quillon::PlayerPrefs;
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(folder.Path() / "PlayerPrefs1005-1").string(),
                                                     (folder.Path() / "AdvancedPlayerPrefs1005-1").string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    PlayerPrefs::SetFlushInterruptForTesting([this](PlayerPrefs::FlushStep step) {
      if (step == PlayerPrefs::FlushStep::Serialized) ++writes;  // handed to the writer
      return true;
    });
    engine::DateTime::SetLocalOffset(engine::TimeSpan::zero());
    engine::DateTime::SetClock([this] { return now.ticks(); });
    GameStatisticsServiceImpl::SetNeighbours(std::move(installing));
    GameStatisticsServiceImpl::dataStatisticsGameMode = DataStatisticsGameMode::UIMode;
    stats = GameStatisticsServiceImpl::SharedGameStatisticsService();
  }

  ~StatisticsFixture() override {
    GameStatisticsServiceImpl::SetNeighbours(nullptr);
    engine::DateTime::SetClock({});
    engine::DateTime::SetLocalOffset(std::nullopt);
    Quillon::PlayerPrefs::ResetForTesting();
  }

  void Advance(double seconds) { now = now.AddSeconds(seconds); }
  // HoldWeaponAt: weapon 0, the one weapon a fresh player owns, at `level` on the game's weapon
  // service, so that it is the owned weapons' best level; returns the weapons' score addition then.
  static float HoldWeaponAt(int level) {
    WeaponService* weapons = Factory()->GetWeaponService();
    weapons->SetWeaponLevel(0, level);
    return weapons->GetAllWeaponAddition();
  }

  // OwnOutfitSet: the four parts of outfit set `setId` ("e10") owned by character 0 on the game's
  // equipment service; returns the complete sets' score multiplier then (0 while the outfits'
  // score function "s001" is closed).
  static float OwnOutfitSet(std::string_view setId) {
    EquipmentService* outfits = Factory()->GetEquipmentService();
    for (int slot = 0; slot < 4; ++slot) {
      outfits->SetEquipmentPartToOwn(std::string(setId) + "_" + std::to_string(slot), 0);
    }
    return outfits->GetAllEquipmentMultiple();
  }
  static void OpenOutfitScores() { Factory()->GetFunctionOpenService()->SetFunctionOpenStatus("s001"); }
  static void OwnHair(std::string_view hairId) { Factory()->GetHairService()->SetHairIsOwn(hairId, true); }
  // LevelDefaultCharacterTo: the default character at `level` on the game's role service; returns
  // every character's level score multiplier then.
  static float LevelDefaultCharacterTo(int level) {
    RoleService* roles = Factory()->GetZorvRoleService();
    roles->GetDefaultCharacter()->level = level;
    return roles->GetAllRoleScoreMuliter();
  }

  engine::testing::TempFolder folder;
  engine::DateTime now{2024, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc};
  int writes = 0;
  // installing: handed to the store in the constructor; `neighbours` stays valid after.
  std::unique_ptr<FakeNeighbours> installing = std::make_unique<FakeNeighbours>();
  FakeNeighbours& neighbours = *installing;
  GameStatisticsServiceImpl* stats = nullptr;
  TestEvents events;
};
