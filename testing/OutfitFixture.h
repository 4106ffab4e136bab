// OutfitFixture: the test fixture of the outfit services: a fresh world, an empty save store in
// a temporary folder (so a test can restart from the file), a fixed clock, small tables of
// characters, levels, sets, hairs, skins and mouths, and recording outfit links.
//
// `Write` replaces one table before the services are first asked; `Restart` flushes the store,
// drops the locator and the skin table, and reads the save back from disk, as a new process
// would. `links` records the task measures and analytics; the daily tasks count on the game's own
// service (testing/ProgressTables.h arms it with the test's tasks).
//
// Example:
//   TEST_F(OutfitFixture, ...) {
//     Outfits()->SetEquipmentPartToOwn("e10_0", 0);
//     Restart();
//     EXPECT_TRUE(Outfits()->GetEquipmentPartByCharacter("e10_0", 0)->isOwn);
//   }
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/resources/Resources.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/OutfitServiceNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/TableFolder.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

struct RecordingOutfitServiceNeighbours : OutfitServiceNeighbours {
  void OnKPIChanged(std::string_view targetType, int amount) override {
    measures.push_back(std::string(targetType) + " " + std::to_string(amount));
  }
  std::vector<std::string> measures;
};

class OutfitFixture : public engine::EngineTest {
 protected:
  // One row of "EquipmentDataNeiGou": four parts of `ways` and `prices`.
  static std::string SetRow(const std::string& id, const std::vector<int>& ways, const std::vector<int>& prices,
                            const std::string& multiple, int lastCharacter, int sortIndex, const std::string& buff,
                            int buffCount) {
    std::string row = id + "\tName_" + id;
    for (int slot = 0; slot < 4; ++slot) {
      row += "\t" + id + "_" + std::to_string(slot) + "\tskill\t" + std::to_string(ways[slot]) + "\t" +
             std::to_string(prices[slot]);
    }
    return row + "\t" + multiple + "\t100\t" + std::to_string(lastCharacter) + "\t0\t" + std::to_string(sortIndex) +
           "\t" + buff + "\t" + std::to_string(buffCount) + "\th00_0\t7\n";
  }

  OutfitFixture() {
    using Quillon::PlayerPrefs;
    engine::testing::UseSaveIn(folder);
    engine::DateTime::SetLocalOffset(engine::TimeSpan::zero());
    engine::DateTime::SetClock([this] { return now.ticks(); });
    auto recording = std::make_unique<RecordingOutfitServiceNeighbours>();
    links = recording.get();
    OutfitServiceNeighbours::Use(std::move(recording));
    DBSkinOpt::DoClear();
    LocDBSkin::ResetMouthsForTesting();
    Write("CharacterLevelUpConfiguredDataNeiGou",
          "level\texp\tmul\tgem\tcoin\tunlock\tdiamonds\tbox\tfree\n1\t100\t1.0\t5\t100\t-1\t5\t-1\t10\n"
          "2\t100\t1.1\t5\t100\t-1\t5\t-1\t10\n3\t200\t1.2\t5\t100\ts001\t5\t-1\t10\n"
          "4\t300\t1.3\t5\t100\tb002\t5\t-1\t10\n5\t400\t1.4\t5\t100\tq001\t50\t-1\t10\n");
    Write("CharacterData",
          "h\nc000\tA\t1\tp\tn\ti\tb\tq001\t0\t5\t1.5\t8\t10\t6\t5\ts\n"
          "c001\tB\t1\tp\tn\ti\tb\tq001\t680\t5\t1.6\t9\t10\t6.5\t5\ts\n"
          "c002\tC\t0\tp\tn\ti\tb\tq001\t980\t3\t1.4\t8\t11\t6\t5.5\ts\n");
    Write("UnlockHairData", "h\nc000\t2\th01_0\t-1\nc001\t1\th00_0\t-1\n");
    Write("EquipmentDataNeiGou",
          "h\n" + SetRow("e00", {9, 9, 9, 9}, {0, 0, 0, 0}, "0", 0, 1, "NOTYPE", 0) +
              SetRow("e10", {9, 9, 9, 9}, {3000, 3000, 4000, 5000}, "0.05", 0, 9, "AddFreeCoin", 5) +
              SetRow("e11", {0, 0, 0, 0}, {100, 200, 200, 400}, "0.05", 0, 8, "NOTYPE", 0) +
              SetRow("e12", {7, 7, 17, 13}, {2, 3, 0, 0}, "0.06", 0, 2, "NOTYPE", 0) +
              SetRow("e21", {9, 9, 9, 9}, {1, 1, 1, 1}, "0.1", 2, 4, "XiXue", 2));
    Write("HairDataNeiGou",
          "h\nh00_0\ti\tc00_h00\t0\t0\t0\t-1\tTrue\tNOTYPE\t0\t5\n"
          "h01_0\ti\tc00_h01\t0\t0\t0\t-1\tFalse\tAddFreeCoin\t3\t5\n"
          "h02_0\ti\tc00_h02\t0\t5\t0\t-1\tmaybe\tNOTYPE\t0\t5\n"
          "h03_0\ti\tc00_h03\t4\t9\t2\t-1\tTrue\tNOTYPE\t0\t5\n");
    Write("skincfg",
          "h\nk000\tc000\tbody0\t-1\tq000\t0\tBody_001\teyesball0\nk001\tc000\tbody1\t0\tq000\t500\tBody_002\teyesball1\n"
          "k002\tc000\tbody2\t0\tleijiad\t3\tBody_003\teyesball1\nk100\tc001\tbody100\t-1\tq000\t0\tBody_001\teyesball0\n");
    Write("MouthData_vessra", "h\nk000\tzui_01\t-1\t0\nk000\tzui_02\twatchad\t3\nk001\tzui_01\t-1\t0\nk002\tzui_03\t-1\t0\n"
                              "k100\tzui_01\t-1\t0\n");
    Write("ZorvMarketSaleDataNew", std::string(kSaleHeader) + SaleRow("3TO1", "w002,1") + SaleRow("XUESHENG", "e10_0,1") +
                                       SaleRow("Parts", "e10_0,1;q000,100") + SaleRow("Empty", "-1"));
  }

  ~OutfitFixture() override {
    ZorvServiceFactory::DestoryServiceFactory();
    DBSkinOpt::DoClear();
    LocDBSkin::ResetMouthsForTesting();
    OutfitServiceNeighbours::Use(nullptr);
    engine::DateTime::SetClock({});
    engine::DateTime::SetLocalOffset(std::nullopt);
    Quillon::PlayerPrefs::ResetForTesting();
  }

  static constexpr const char* kSaleHeader =
      "SaleID\tHome\tBanner\tRewards\tI1\tc1\tI2\tc2\tI3\tc3\tI4\tc4\tcost\tprice\treal\tshow\tzhekou\tspecial\tpre\txian"
      "\tpage\tbei\tgo\tinfo\tpush\thome\tloc\n";
  static std::string SaleRow(const std::string& id, const std::string& rewards) {
    return id + "\tH\tB\t" + rewards + "\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\tq002\t30\tp_" + id +
           "\t1\t0.5\tTrue\tS\t0\tsuit\tb_" + id + "\tequipment\te10\t0\tFalse\tL\n";
  }

  void Write(const std::string& table, const std::string& text) { tables.Write(table, text); }

  // UseBuiltAssets: the built resources (templates, atlases, sounds and the tables this fixture
  // does not write) seen through the fixture's own resource root, for tests of the outfit pages.
  void UseBuiltAssets() const {
    const std::filesystem::path root = tables.folder().Path();
    engine::Resources::SetRoot({});
    const std::filesystem::path built = engine::Resources::root();
    engine::Resources::SetRoot(root);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(built)) {
      const std::filesystem::path mine = root / entry.path().filename();
      if (entry.path().filename() != "WWWText") {
        std::filesystem::create_directory_symlink(entry.path(), mine, ignored);
        continue;
      }
      for (const auto& table : std::filesystem::directory_iterator(entry.path())) {
        if (!std::filesystem::exists(mine / table.path().filename())) {
          std::filesystem::create_symlink(table.path(), mine / table.path().filename(), ignored);
        }
      }
    }
  }

  RoleService* Roles() { return Factory()->GetZorvRoleService(); }
  EquipmentService* Outfits() { return Factory()->GetEquipmentService(); }
  HairService* Hairs() { return Factory()->GetHairService(); }
  RoleDetailData& Current() { return *Roles()->GetDefaultCharacter(); }

  // Restart: what a new process finds: the flushed save, read back from its file.
  void Restart() {
    using Quillon::PlayerPrefs;
    (void)PlayerPrefs::Flush();
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
    DBSkinOpt::DoClear();
    Step();
    links->measures.clear();
    ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  }

  engine::testing::TempFolder folder;
  engine::testing::TableFolder tables;
  engine::DateTime now{2024, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc};
  RecordingOutfitServiceNeighbours* links = nullptr;
};
