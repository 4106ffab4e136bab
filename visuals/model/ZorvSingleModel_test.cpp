/*
 * Exercises the character builder with the outfit lookups replaced by a stub, so each case decides
 * which parts count as owned and which weapon is the default. The fixture installs the stub and
 * marks the first guide as played before it fetches the builder; the cases then build a model and
 * read the builder's public state, chiefly the part list and the weapon name. That list holds the
 * hair first and then slots 0 to 3, so slot n sits at entry n + 1.
 */
#include "visuals/model/ZorvSingleModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/EngineTest.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/OutfitNeighbours.h"

namespace {

// The player's outfit as the test sets it: parts owned unless listed, one default weapon.
class SingleModelOutfits : public OutfitNeighbours {
 public:
  // Parts are listed without the character prefix ("e21_1") and hair by its full model name
  // ("c00_h00"), because Part and HairByModelName look the id up exactly as it is passed.
  std::set<std::string> notOwned;
  std::vector<std::string> parts = {"e00_0", "e21_1", "e00_2", "e00_3"};
  int weapon = 0;
  // Gives a record for any id, so a part that is not owned still has one, with its first flag
  // false.
  std::optional<PartRecord> Part(std::string_view id) override { return PartRecord{!notOwned.contains(std::string(id)), false}; }
  std::vector<std::string> DefaultParts() override { return parts; }
  std::string HairModelNameOfRole(std::string_view) override { return "c00_h00"; }
  std::optional<HairRecord> HairByModelName(std::string_view name) override {
    return HairRecord{std::string(name), true, !notOwned.contains(std::string(name)), false};
  }
  std::optional<WeaponRecord> DefaultWeapon() override {
    WeaponRecord record;
    record.id = weapon;
    return record;
  }
  SkinRecord WornSkin() override { return {}; }
};

class SingleModelTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    auto owned = std::make_unique<SingleModelOutfits>();
    // The raw pointer has to be taken before the move, which leaves `owned` null. The cases use it
    // to change the stub after it has been handed over.
    outfits = owned.get();
    OutfitNeighbours::Use(std::move(owned));
    // Without this the builds would wear the e10 outfit instead of the stub's parts, as the end of
    // the first test shows.
    Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);  // the first guide played
    node = engine::GameObject::Create("Mount")->transform();
    single = ZorvSingleModel::sharedInstance();
  }
  void TearDown() override {
    OutfitNeighbours::Use(nullptr);
    engine::EngineTest::TearDown();
  }

  SingleModelOutfits* outfits = nullptr;
  engine::Transform* node = nullptr;
  ZorvSingleModel* single = nullptr;
};

TEST_F(SingleModelTest, ThePlayersHairAndOwnedPartsAreWornAndOnlyAfterTheFirstGuide) {
  outfits->notOwned = {"e21_1"};
  single->ShowModel(node, 0, true);
  ASSERT_TRUE(single->HasModel());
  EXPECT_EQ(single->m_list, (std::vector<std::string>{"c00_h00", "c00_e00_0", "c00_e00_1", "c00_e00_2", "c00_e00_3"}))
      << "a part not owned falls back to the slot's e00";
  EXPECT_EQ(single->m_monModel->gameObject()->transform()->parent(), node);
  EXPECT_FLOAT_EQ(single->m_monModel->gameObject()->transform()->localScale().x, ZorvSingleModel::kUiScale);
  EXPECT_EQ(single->m_strWeapoen, "W000");
  const auto* merged = single->m_monModel->trsfRootSMR->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(merged, nullptr) << "the parts' meshes are merged onto the model";
  EXPECT_FALSE(MgrCombineSkin::IsEmptySMR(merged));
  EXPECT_TRUE(single->m_gobjLoads.empty()) << "the part objects are gone once merged";

  // With the guide's record gone, all four slots switch to e10 although the stub still lists its
  // own parts; the hair does not change.
  Factory()->GetNewbieGuideService()->DeletGuidePrefsKey(0);
  single->ShowModel(node, 0, false);
  EXPECT_EQ(single->m_list, (std::vector<std::string>{"c00_h00", "c00_e10_0", "c00_e10_1", "c00_e10_2", "c00_e10_3"}));
}

TEST_F(SingleModelTest, APartOverrideOfThreePiecesTakesItsSlotAndOtherwiseTheHair) {
  struct Case {
    const char* part;
    std::size_t entry;
  } cases[] = {{"c00_e21_3", 4}, {"c00_e21_0", 1}, {"c00_h00", 0}};
  // Each ChangePart starts again from the stub's parts, so overrides do not add up: after the
  // loop, slots 0 and 3 are back at e00 in the final list.
  for (const Case& c : cases) {
    single->ChangePart(0, c.part);
    EXPECT_EQ(single->m_list[c.entry], c.part);
  }
  single->ChangePart(0, "c00_e21_x");
  EXPECT_EQ(single->m_list, (std::vector<std::string>{"c00_h00", "c00_e00_0", "c00_e21_1", "c00_e00_2", "c00_e00_3"}))
      << "a third piece that is no number changes nothing";
}

TEST_F(SingleModelTest, TheSameCharacterKeepsItsFrameworkAndWeaponAndAnotherWeaponReloadsIt) {
  single->ShowModel(node, 0, false);
  ModelNodeAttrs* first = single->m_monModel.Get();
  ASSERT_NE(first, nullptr);
  single->ShowModel(node, 0, false);
  // The same pointer shows that the framework was kept and not merely replaced by an equal one.
  EXPECT_EQ(single->m_monModel.Get(), first);
  EXPECT_EQ(single->m_strWeapoen, "W000");
  // Weapon id 2 becomes the three-digit name "W002". Only the weapon differs here, so the
  // framework pointer has to survive the reload.
  outfits->weapon = 2;
  single->ShowModel(node, 0, false);
  EXPECT_EQ(single->m_monModel.Get(), first);
  EXPECT_EQ(single->m_strWeapoen, "W002");
  single->HidePlayerModel();
  EXPECT_FALSE(single->HasModel());
  EXPECT_TRUE(single->m_strWeapoen.empty());
}

TEST_F(SingleModelTest, AMissingFrameworkStopsTheBuildWithItsErrorLine) {
  single->ShowModel(node, 9, false);
  EXPECT_FALSE(single->HasModel());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(ZorvSingleModel::kLoadError)));
  single->ZorvFerverUiShow();  // no model: nothing to act on
  single->RefreshBlood();
}

TEST_F(SingleModelTest, TheResultPageShowsTheModelFacingTheCameraWithoutShadowOrTrail) {
  single->ShowModel(node, 0, false);
  ASSERT_TRUE(single->HasModel());
  engine::Transform* wrap = engine::GameObject::Create("ResultWrap")->transform();
  single->VwInResultPage(wrap, {1.0f, 2.0f, 3.0f}, {0.5f, 0.5f, 0.5f});
  const ModelNodeAttrs* model = single->m_monModel.Get();
  EXPECT_EQ(model->gameObject()->transform()->parent(), wrap);
  EXPECT_EQ(model->gameObject()->transform()->localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_FALSE(model->trsfRootShadow->gameObject()->activeSelf());
  EXPECT_FALSE(model->trsfRootTuowei->gameObject()->activeSelf());
  // Child 1 is the face mesh named in the call and child 0 is not, so the two checks cover both
  // outcomes.
  single->_HideFace({"EyeR"});
  EXPECT_TRUE(model->trsfRootFace->GetChild(1)->gameObject()->activeSelf());
  EXPECT_FALSE(model->trsfRootFace->GetChild(0)->gameObject()->activeSelf());
}

}  // namespace
