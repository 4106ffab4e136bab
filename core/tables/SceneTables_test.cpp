/*
 * Feeds short literal tables to SceneTables and FunctionLevelTable and checks the records they
 * leave. Each fixture test starts with an empty SceneTables and its own log capture. Texts begin
 * with a header line, and the line feed at their end gives one more blank row, which the readers
 * must tolerate.
 */
#include "core/tables/SceneTables.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

class SceneTablesTest : public ::testing::Test {
 protected:
  // Declared before the scene, so it is built first and destroyed last.
  engine::LogCapture log{true};
  SceneTables scene;
};

TEST_F(SceneTablesTest, LevelSpeedNumbersStagesByRowAndIgnoresItsFirstColumn) {
  // The first column says 5, 6 and 7, yet the keys must be 1, 2 and 3.
  scene.ReadLevelSpeed("Stage\tSpeed\n5\t22\n6\t23.5\n7\t25\n");
  EXPECT_EQ(scene.LevelIndexToSpeed, (std::map<int, float>{{1, 22.0f}, {2, 23.5f}, {3, 25.0f}}));
}

TEST_F(SceneTablesTest, GoodsByIdWithLaterRowsReplacing) {
  scene.ReadGoods("id\tname\tmodel\ticon\n");
  EXPECT_EQ(scene.FindGoods("q000"), nullptr);
  // Both rows carry q000; the icon tells which one was kept.
  scene.ReadGoods("id\tname\tmodel\ticon\nq000\tCOINS\tModel_Coin\tIcon_Coin\nq000\tCOINS\tModel_Coin\tIcon_Coin_2\n");
  ASSERT_NE(scene.FindGoods("q000"), nullptr);
  EXPECT_EQ(scene.FindGoods("q000")->model, "Model_Coin");
  EXPECT_EQ(scene.FindGoods("q000")->icon, "Icon_Coin_2");
}

TEST_F(SceneTablesTest, PlacementVectorsAreCommaTriples) {
  // Both rows have all eight cells. Row 1 gives four pieces for its first vector and the fourth is
  // dropped; row 2 gives two, so the whole row is left out.
  scene.ReadWeaponLocate(
      "id\ta\tb\tc\td\te\tf\tg\n"
      "1\t1,2,3,4\t1,1,1\t0,0,-35\t2,2,2\t0,1,0\t0,0.5,0\t0,90,0\n"
      "2\t1,2\t1,1,1\t0,0,0\t1,1,1\t0,0,0\t0,0,0\t0,0,0\n");
  EXPECT_EQ(scene.weaponLocateDic.at(1).IconPocation, (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(scene.weaponLocateDic.at(1).ModelAngles, (engine::Vector3{0, 90, 0}));
  EXPECT_FALSE(scene.weaponLocateDic.contains(2));  // two pieces are a table error
  scene.ReadEquipmentLocate("id\tpos\tangles\tscale\ne10_0\t0,2,0\t0,30,0\t0.8,0.8,0.8\n");
  const EquipmentLocate& part = scene.equipmentLocateDic.at("e10_0");
  EXPECT_EQ(part.IconAngles, (engine::Vector3{0, 30, 0}));
  EXPECT_EQ(part.IconScale, (engine::Vector3{0.8f, 0.8f, 0.8f}));
}

TEST_F(SceneTablesTest, MonsterAndTopographyTablesReadPastBlankRows) {
  // The blank rows are 2 (a lone carriage return) and 3 (empty). Stopping at either would leave
  // one monster instead of two.
  scene.ReadMonsterParameter("name\ta\tv\to\tb\ty\nE_N_N00_n1\t6\t4\t0.5\t1\t0\n\r\n\nE_N_F00_n1\t3.5\t12\t0.5\t2\t2.5\n");
  ASSERT_EQ(scene.monsterNameToParameter.size(), 2u);
  const MonsterParameter& fly = scene.monsterNameToParameter.at("E_N_F00_n1");
  EXPECT_FLOAT_EQ(fly.advanceVelcityZ, 12.0f);
  EXPECT_EQ(fly.monsterBlood, 2);
  EXPECT_FLOAT_EQ(fly.flyMonsterStartFollowY, 2.5f);
  scene.ReadTopographyParameter("name\tr\tp\ti\tb\n\nf_SD_a\t3\t0\t12\t0\n");
  EXPECT_EQ(scene.topographyNameToParameter.at("f_SD_a").intactRoadBrickCount, 12);
}

TEST_F(SceneTablesTest, ARepeatedParticleObjectIsATableError) {
  // The second row is rejected, so the record keeps A from the first.
  const TableReadResult read = scene.ReadPartical("name\tn\tf\ts\nmonsterDieFront\tA\tB\tC\nmonsterDieFront\tD\tE\tF\n");
  EXPECT_EQ(read.skipped, 1);
  EXPECT_EQ(scene.FindPartical("monsterDieFront")->NormalParticaName, "A");
  EXPECT_EQ(scene.FindPartical("nothing"), nullptr);
}

TEST(FunctionLevelTableTest, ReadsTwoCellsAndIgnoresTheRest) {
  engine::LogCapture log{true};
  std::vector<FunctionLevel> list;
  // The first row's third cell is ignored; the second row has one cell where two are required, so
  // it is skipped.
  FunctionLevelTable::Read("id\tmap\ns000\tlv_preLevel_fever_2\textra\ns001\n", list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].levelMap, "lv_preLevel_fever_2");
}

}  // namespace
