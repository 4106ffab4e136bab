/*
 * Checks how a reward code turns into a model name, a placement, panel texts and badges. Fixed
 * rules are covered by tables of codes with literal expectations. Results that come from game data
 * are compared with values read from the same rows, so retuning a row does not break them. Two
 * sweeps then run through the outfit and hair lists and check that no piece is shown under its
 * code. The tests share no variables and can run in any order.
 */
#include "rewards/reveal/RewardPresentation.h"

#include <gtest/gtest.h>

#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Atlas.h"
#include "rewards/reveal/RevealWidgets.h"
#include "testing/EngineTest.h"

namespace {

class PresentationTest : public engine::EngineTest {};

TEST_F(PresentationTest, ModelNamesAndSpinByCode) {
  struct Case {
    std::string_view code, name;
    float spin;
  };
  // The pairs pin two rules. A trial code resolves to the same model as its plain code ("et10_0"
  // and "e10_0"), and a lower-case weapon letter is raised in the name ("w016" gives
  // "Weapon/W016"). The three rows with spin 0 are the ones whose names resolve to a sprite atlas
  // below, so a flat icon does not turn.
  const Case cases[] = {
      {"t004", "InUITool_t004", 0.2f},          {"q000", "UiMod_Qiandai", 0.2f},
      {"q002", "InGameTestCube", 0.2f},         {"q100", "RimeModel", 0.2f},
      {"e10_0", "InGameCharacters/c00_e10_0_UI", 0.2f},
      {"et10_0", "InGameCharacters/c00_e10_0_UI", 0.2f},
      {"w016", "Weapon/W016", 0.2f},            {"wt016", "Weapon/W016", 0.2f},
      {"goldticks", "golden_ticket", 0.0f},     {"CardHuanHua", "In_ui_tool_HuanHua", 0.2f},
      {"MonthCard", "YueKa", 0.0f},             {"q001", "UiMod_Diamond", 0.2f},
      {"GameCoin", "Model_GameCoin", 0.2f},     {"checknameticks", "changing_name", 0.0f},
  };
  for (const Case& c : cases) {
    const RewardModelChoice choice = RewardPresentation::GetModelNameByReward({std::string(c.code), 1});
    EXPECT_EQ(choice.name, c.name) << c.code;
    EXPECT_FLOAT_EQ(choice.spin, c.spin) << c.code;
  }
  // What the chest page then builds exists: a sprite of the shop atlas or a template.
  EXPECT_EQ(RewardPresentation::SpriteAtlasOf("changing_name"), RewardSpriteAtlas::Shop);
  // An ASSERT, because the next line dereferences the atlas; a missing one ends the test here
  // instead of crashing it.
  ASSERT_NE(engine::Atlas::Find("Shop"), nullptr);
  EXPECT_NE(engine::Atlas::Find("Shop")->GetSprite("changing_name"), nullptr);
  for (std::string_view model : {"Model_GameCoin", "UiMod_Qiandai", "InUITool_t004", "InGameCharacters/c00_e10_0_UI"}) {
    EXPECT_TRUE(engine::Resources::LoadTemplate("PrimitiveObjects/" + std::string(model))) << model;
  }
  // SpriteAtlasOf takes the model name that GetModelNameByReward returned, not the reward code:
  // "goldticks" has to become "golden_ticket" before it finds the Shop atlas.
  EXPECT_EQ(RewardPresentation::SpriteAtlasOf("a100_icon"), RewardSpriteAtlas::HeadIcons);
  EXPECT_EQ(RewardPresentation::SpriteAtlasOf("golden_ticket"), RewardSpriteAtlas::Shop);
  EXPECT_EQ(RewardPresentation::SpriteAtlasOf("YueKa"), RewardSpriteAtlas::Goods);
  EXPECT_EQ(RewardPresentation::SpriteAtlasOf("BodyRed"), RewardSpriteAtlas::CharacterIcons);
  EXPECT_EQ(RewardPresentation::SpriteAtlasOf("UiMod_Qiandai"), RewardSpriteAtlas::None);
}

TEST_F(PresentationTest, PlacementByCode) {
  struct Case {
    std::string_view code;
    float scale;
    engine::Vector3 angles, position;
  };
  // "eNoRow" is an outfit code without an icon row, so it shows the fixed fallback placement,
  // while "something" matches no rule and keeps the defaults of RewardPlacement: scale 1, no turn,
  // no offset.
  const Case cases[] = {
      {"q000", 17, {0, 0, 0}, {0, 37.6f, 0}},     {"q001", 30, {0, 0, -30}, {-20, 5, 0}},
      {"yurenbi", 30, {0, 180, 0}, {0, 30, 0}},   {"nurse1", 70, {0, 0, -40}, {0, 40, 0}},
      {"eNoRow", 188.4f, {-90, 180, 0}, {0, 37, 0}}, {"h05_1", 1.8f, {0, 0, 0}, {0, 37, 0}},
      {"something", 1, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const RewardPlacement placed = RewardPresentation::PlacementOf({std::string(c.code), 1});
    // Only x is compared, as each case gives its scale as a single number.
    EXPECT_FLOAT_EQ(placed.scale.x, c.scale) << c.code;
    EXPECT_EQ(placed.angles, c.angles) << c.code;
    EXPECT_EQ(placed.position, c.position) << c.code;
  }
  EXPECT_TRUE(RewardPresentation::PlacementOf({"gailv", 3}).countLabels);
}

// Weapons and outfit parts take their icon rows' turn and a share of their scale; a weapon's row
// lifts it from the holder's base height, a part always stands at the holder's height.
TEST_F(PresentationTest, WeaponsAndPartsArePlacedFromTheirIconRows) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const auto& weapons = factory->GetZorvGameDataService()->GetWeaponLocate();
  const auto& parts = factory->GetZorvGameDataService()->GetEquipmentLocate();
  const Weapon* frost = factory->GetWeaponService()->GetWeaponByWeaponId(16);
  ASSERT_NE(frost, nullptr);
  // Checked first because `at` throws on a missing key. The weapon table is keyed by the weapon's
  // `locUniqueId`, not by the 16 in its code.
  ASSERT_TRUE(weapons.contains(frost->locUniqueId) && weapons.contains(0) && parts.contains("e10_0"));
  struct Case {
    std::string_view code;
    engine::Vector3 scale, angles, position;
  };
  const WeaponLocate& frostRow = weapons.at(frost->locUniqueId);
  const WeaponLocate& firstRow = weapons.at(0);  // the weapon an unknown id falls back to
  const EquipmentLocate& partRow = parts.at("e10_0");
  // A weapon takes 0.8 of its row's scale and stands at x -18, 40 above the row's own y: a row
  // with y 5 would give 45. A part takes 0.7, and its row's position is not used.
  const Case cases[] = {
      {"w016", frostRow.IconScale * 0.8f, frostRow.IconAngles, {-18, frostRow.IconPocation.y + 40, 0}},
      {"wt016", frostRow.IconScale * 0.8f, frostRow.IconAngles, {-18, frostRow.IconPocation.y + 40, 0}},
      {"w999", firstRow.IconScale * 0.8f, firstRow.IconAngles, {-18, firstRow.IconPocation.y + 40, 0}},
      {"e10_0", partRow.IconScale * 0.7f, partRow.IconAngles, {0, 37, 0}},
      {"et10_0", partRow.IconScale * 0.7f, partRow.IconAngles, {0, 37, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const RewardPlacement placed = RewardPresentation::PlacementOf({std::string(c.code), 1});
    // Scale and position come out of float arithmetic, hence the tolerance; the angles are copied
    // from the row unchanged and can be compared exactly.
    EXPECT_NEAR(placed.scale.x, c.scale.x, 1e-3f);
    EXPECT_NEAR(placed.scale.y, c.scale.y, 1e-3f);
    EXPECT_EQ(placed.angles, c.angles);
    EXPECT_NEAR(placed.position.x, c.position.x, 1e-3f);
    EXPECT_NEAR(placed.position.y, c.position.y, 1e-3f);
    EXPECT_EQ(placed.position.z, 0.0f);
  }
}

TEST_F(PresentationTest, InformationTexts) {
  const RewardInfo coins = RewardPresentation::InfoOf({"q000", 500});
  EXPECT_EQ(coins.amount, "+500");
  EXPECT_FALSE(coins.collectible);
  EXPECT_FALSE(coins.hideDescription);
  // Two different outcomes for a missing text: "q002" leaves the label as it was, "b001" hides it.
  EXPECT_TRUE(RewardPresentation::InfoOf({"q002", 1}).keepDescription) << "other q codes keep the label as it was";
  EXPECT_TRUE(RewardPresentation::InfoOf({"b001", 1}).hideDescription);
  const RewardInfo trial = RewardPresentation::InfoOf({"et10_0", 1});
  EXPECT_FALSE(trial.collectible);
  EXPECT_TRUE(trial.trialNote);
  const RewardInfo weapon = RewardPresentation::InfoOf({"W016", 1});
  EXPECT_TRUE(weapon.collectible);
  EXPECT_TRUE(weapon.weaponPart);
  // A weapon is named by its goods row whichever case its code or the row spells the letter in.
  const std::string frostBlade = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("GOODS_W016");
  for (std::string_view code : {"w016", "W016"}) EXPECT_EQ(RewardPresentation::InfoOf({std::string(code), 1}).name, frostBlade) << code;
  EXPECT_NE(RewardPresentation::InfoOf({"W001", 1}).name, "w001");
  // With no goods row the code itself becomes the name, its capitals kept.
  EXPECT_EQ(RewardPresentation::InfoOf({"NoRowAtAll", 2}).name, "NoRowAtAll");
  // Every outfit piece a chest or an unlock can give is shown by its name, never by its code.
  const auto& pieces = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetEquipmentLocate();
  ASSERT_FALSE(pieces.empty());
  for (const auto& [piece, placement] : pieces) {
    const std::string name = RewardPresentation::InfoOf({piece, 1}).name;
    // Two ways a name can be missing: the bare code comes back, or the language key with its
    // "GOODS_" prefix does.
    EXPECT_TRUE(name != piece && !name.starts_with("GOODS_")) << piece << " is shown as \"" << name << "\"";
  }
  // And every hair, whether the goods table names it or not ("h17_0" read as a code before).
  std::vector<Hair*>& hairs = ZorvServiceFactory::SharedZorvServiceFactory()->GetHairService()->GetAllHair();
  ASSERT_FALSE(hairs.empty());
  for (const Hair* hair : hairs) {
    const std::string name = RewardPresentation::InfoOf({hair->hairId, 1}).name;
    // Stricter than the outfit check: the id may not appear anywhere in the name, so a code
    // wrapped in other text fails too.
    EXPECT_TRUE(name.find(hair->hairId) == std::string::npos) << hair->hairId << " is shown as \"" << name << "\"";
  }
  // 12.5 and 13.5 both lie halfway and go to the even neighbour, 12 and 14; rounding halves up
  // would give 13 for the first.
  EXPECT_EQ(RewardPresentation::ScoreText(0.125f), "12");
  EXPECT_EQ(RewardPresentation::ScoreText(0.135f), "14");
}

TEST_F(PresentationTest, BadgesCountsAndUnlockValues) {
  for (std::string_view code : {"q000", "t004", "gailv", "goldticks", "yurenbi", "rebirthtool"}) {
    EXPECT_FALSE(RewardPresentation::ShowsNewBadge(code)) << code;
  }
  EXPECT_TRUE(RewardPresentation::ShowsNewBadge("W016"));
  EXPECT_EQ(RewardPresentation::UnlockValueText(0), "");
  EXPECT_EQ(RewardPresentation::UnlockValueText(10), "10");
  // 10 and 11 sit on either side of the switch from plain to grouped text; a comma first appears
  // from 1,000 on.
  EXPECT_EQ(RewardPresentation::UnlockValueText(11), "11");
  EXPECT_EQ(RewardPresentation::UnlockValueText(12000), "12,000");
  EXPECT_EQ(RewardPresentation::UnlockValueText(1234567), "1,234,567");
  // The badge of an outfit code follows the number after the underscore: 3 has a badge, 7 has none
  // and gives an empty string.
  EXPECT_EQ(UiRewardItem::TypeBadge("e10_3"), "a1-xiezi");
  EXPECT_EQ(UiRewardItem::TypeBadge("e10_7"), "");
  EXPECT_EQ(UiRewardItem::TypeBadge("W016"), "a1-wuqi");
  EXPECT_EQ(UiRewardItem::GetRewardModelName({"w016", 1}), "Weapon/W016");
  EXPECT_EQ(UiRewardItem::GetRewardModelName({"YR002", 1}), "InGameChest_YurenChest");
}

}  // namespace
