/*
 * Builds heroines through the shared compounder and checks the result, then does the same for the
 * skin combiner. The fixture puts a scripted outfit in place of the shared outfit neighbour before
 * a test and takes it out afterwards. All tests but the weapon bonus one build a model with
 * ChangeCharacter under the fixture's node, then change slots, post notifications or merge
 * renderers. Results are read back from slot renderers, bone names, the weapon holder, the trail
 * nodes and the log. The weapon and guide services are the real shared ones, so a test that
 * changes the equipped weapon puts it back itself.
 */
#include "visuals/model/ZorvModeCompounder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/EngineTest.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/OutfitNeighbours.h"

namespace {

// An outfit where the test says what is owned and on trial (a trial's end is the statistics
// store's: one with no end stored is over).
class TestOutfits : public OutfitNeighbours {
 public:
  // These sets hold exceptions only: an id in none of them is a known, owned part that is not on
  // trial.
  std::set<std::string> notOwned, onTrial, unknownParts;
  // One id per outfit slot, the index being the slot. DefaultPart and SetDefaultPart index it
  // without a range check, so a slot must be 0 to 3.
  std::vector<std::string> parts = {"e21_0", "e21_1", "e21_2", "e21_3"};
  // unknownParts is looked at first, so an id that is also owned or on trial still comes back as
  // no record at all.
  std::optional<PartRecord> Part(std::string_view id) override {
    if (unknownParts.contains(std::string(id))) return std::nullopt;
    return PartRecord{!notOwned.contains(std::string(id)), onTrial.contains(std::string(id))};
  }
  std::vector<std::string> DefaultParts() override { return parts; }
  std::string DefaultPart(int slot) override { return parts[static_cast<std::size_t>(slot)]; }
  // The character id is ignored. The write lands in parts, which lets a test see whether the
  // compounder stored a fallback.
  void SetDefaultPart(int, int slot, std::string_view id) override { parts[static_cast<std::size_t>(slot)] = std::string(id); }
};

class CompounderTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    auto owned = std::make_unique<TestOutfits>();
    // The raw pointer has to be taken before the move, which leaves owned empty. Tests change the
    // outfit through it while OutfitNeighbours holds the object.
    outfits = owned.get();
    OutfitNeighbours::Use(std::move(owned));
    Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);  // the first guide played
    node = engine::GameObject::Create("Mount")->transform();
    compounder = ZorvModeCompounder::sharedModeCompounder();
  }
  void TearDown() override {
    // Takes the scripted outfit out so it does not reach the next test. The outfits pointer must
    // not be used past this call.
    OutfitNeighbours::Use(nullptr);
    engine::EngineTest::TearDown();
  }
  // Goes from the mount to the template to the model root. It is looked up anew on each call, so
  // it follows a rebuild, but it needs a model already built on the node.
  engine::Transform* ModelRoot() const { return node->GetChild(0)->GetChild(0); }
  // Slots 0 to 3 are the outfit and 4 is the hair. The result is null if the child carries no
  // skinned renderer.
  engine::SkinnedMeshRenderer* Slot(int slot) const { return ModelRoot()->GetChild(slot)->GetComponent<engine::SkinnedMeshRenderer>(); }
  // Wears: the part material the slot shows (tinting gives the slot its own copy of it).
  std::string Wears(int slot) const {
    // Cuts the suffix of a tinted copy: "c00_e21_0 (Instance)" becomes "c00_e21_0", and a name
    // without the suffix stays whole. Tests can so compare names whether or not the slot was
    // tinted.
    std::string name = Slot(slot)->sharedMaterial()->name();
    if (const auto cut = name.find(" (Instance)"); cut != std::string::npos) name.resize(cut);
    return name;
  }
  static std::vector<std::string> BoneNames(const engine::SkinnedMeshRenderer* skin) {
    std::vector<std::string> names;
    // A destroyed bone is written as "(gone)" instead of being skipped, so the list keeps its
    // length and a dead reference shows up in a comparison.
    for (const auto& bone : skin->bones()) names.push_back(bone ? bone->gameObject()->name() : "(gone)");
    return names;
  }

  TestOutfits* outfits = nullptr;
  engine::Transform* node = nullptr;
  ZorvModeCompounder* compounder = nullptr;
};

TEST_F(CompounderTest, TheHeroineIsBuiltFromHerPartsOnTheTemplatesOwnBones) {
  compounder->ChangeCharacter(0, node, false);
  ASSERT_EQ(node->childCount(), 1);
  EXPECT_EQ(node->GetChild(0)->gameObject()->name(), "CharacterFramework0");
  const char* names[] = {"e21_0", "e21_1", "e21_2", "e21_3", "h00_4"};
  // Expected bones per slot, the last entry being the hair. Order counts as well as content,
  // because the vertices of a skinned mesh refer to bones by their index in this list.
  const std::vector<std::vector<std::string>> bones = {{"Spine", "Hips", "Hand_R"}, {"Hips"}, {"Leg_L", "Leg_R"}, {"Leg_L", "Leg_R"}, {"Head"}};
  engine::Transform* skeleton = ModelRoot()->GetChild(6);
  for (int slot = 0; slot < 5; ++slot) {
    engine::SkinnedMeshRenderer* skin = Slot(slot);
    ASSERT_NE(skin, nullptr) << slot;
    EXPECT_EQ(skin->gameObject()->name(), names[slot]);
    EXPECT_EQ(BoneNames(skin), bones[static_cast<std::size_t>(slot)]) << slot;
    // Re-bound to the template's skeleton, not to the part source's.
    for (const auto& bone : skin->bones()) EXPECT_TRUE(bone->IsChildOf(skeleton)) << slot;
    EXPECT_EQ(skin->rootBone(), skeleton->GetChild(1));
    EXPECT_NE(skin->sharedMesh(), nullptr);
  }
  EXPECT_EQ(Wears(0), "c00_e21_0");
  EXPECT_TRUE(ModelRoot()->GetChild(5)->gameObject()->activeSelf());  // the hair shows the face
  engine::Transform* holder = ModelRoot()->GetChild(ModelRoot()->childCount() - 1)->GetChild(0)->GetChild(0);
  ASSERT_EQ(holder->childCount(), 1);
  // Before the first guide the weapon service equips its starting weapon.
  char weapon[8];
  // The id is padded to three digits, so 0 gives "W000" and 16 gives "W016". The buffer of 8 holds
  // the letter, up to six digits and the terminator.
  std::snprintf(weapon, sizeof weapon, "W%03d", ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetDefaultWeaponId());
  EXPECT_EQ(holder->GetChild(0)->gameObject()->name(), weapon);

  // A second build on the node replaces the first model.
  compounder->ChangeCharacter(0, node, false);
  // No frame passes between the build and this count, so the first model must have left the node
  // within the call itself.
  EXPECT_EQ(node->childCount(), 1);
}

// The weapon comes from the weapon service: the heroine carries the equipped one, not weapon 0.
TEST_F(CompounderTest, TheHeroineCarriesTheEquippedWeapon) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  // Kept so that the shared service can be given back its equipped weapon at the end of the test.
  const int before = weapons->GetDefaultWeaponId();
  weapons->SetWeaponToOwn(16);
  weapons->SetDefaultWeaponAndIsNotNew(16);
  compounder->ChangeCharacter(0, node, false);
  engine::Transform* holder = ModelRoot()->GetChild(ModelRoot()->childCount() - 1)->GetChild(0)->GetChild(0);
  ASSERT_EQ(holder->childCount(), 1);
  EXPECT_EQ(holder->GetChild(0)->gameObject()->name(), "W016");
  // The old weapon is equipped again before 16 is taken away, so the equipped weapon is at no
  // point one that is not owned.
  weapons->SetDefaultWeaponAndIsNotNew(before);
  weapons->SetWeaponNotToOwn(16);
}

// A fever swaps her blade's trail for the fever's glowing one, and its end swaps them back.
TEST_F(CompounderTest, AFeverLightsTheBladesFeverTrailInPlaceOfItsOwn) {
  compounder->InitData();  // as the run's preloader does
  compounder->ChangeCharacter(0, node, false);
  ModelNodeAttrs* nodes = node->GetComponentInChildren<ModelNodeAttrs>(true);
  ASSERT_TRUE(nodes != nullptr && nodes->trsfRootTuowei);
  engine::Transform* trails = nodes->trsfRootTuowei.Get();
  // Child 0 is the fever trail and child 1 the weapon's own, so both must be there before they are
  // fetched by index.
  ASSERT_GE(trails->childCount(), 2);
  engine::GameObject* fever = trails->GetChild(0)->gameObject();
  engine::GameObject* normal = trails->GetChild(1)->gameObject();
  ASSERT_NE(fever->GetComponent<engine::LineRenderer>(), nullptr) << "the fever trail draws nothing";
  EXPECT_FALSE(fever->activeSelf());
  // The trails are driven by notifications alone; the compounder's show and hide methods are not
  // called from here. The test therefore covers the subscription as well as the swap.
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_FERVER_UI_SHOW);
  // Checked through the hierarchy, since a trail that is active itself but sits under an inactive
  // parent would not be drawn.
  EXPECT_TRUE(fever->activeInHierarchy());
  EXPECT_FALSE(normal->activeSelf());
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_FERVER_UI_HIDE);
  EXPECT_FALSE(fever->activeSelf());
  EXPECT_TRUE(normal->activeSelf());
}

TEST_F(CompounderTest, MissingPartsAndBonesAreLoggedAndTheRestIsBuilt) {
  compounder->ChangeCharacter(0, node, false);
  // Set e77 has no part source: its slot wears the e00 part; a part the outfit does not know is e00 too.
  compounder->ChangeTargetEquiptPart(node->GetChild(0)->gameObject(), 0, 1, "e77_1", false, false);
  // The fallback changes the set and keeps the slot: "e77_1" turns into part 1 of e00, not into
  // part 0.
  EXPECT_EQ(Wears(1), "c00_e00_1");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no part source c00_e77"));
  outfits->unknownParts.insert("e21_2");
  // This set does have a part source, as the first build wore it. Here the missing outfit record
  // alone brings on the fallback.
  compounder->ChangeTargetEquiptPart(node->GetChild(0)->gameObject(), 0, 2, "e21_2", false, false);
  EXPECT_EQ(Wears(2), "c00_e00_2");

  // A bone the model lacks is left out of the part's bones; the other parts keep theirs.
  engine::Object::DestroyImmediate(ModelRoot()->GetChild(6)->Find("Hips/Leg_R")->gameObject());
  // The slot already wears this part. Putting it on again repeats the bone lookup, so the list
  // shrinks from Leg_L and Leg_R to Leg_L.
  compounder->ChangeTargetEquiptPart(node->GetChild(0)->gameObject(), 0, 3, "e21_3", false, false);
  EXPECT_EQ(BoneNames(Slot(3)), std::vector<std::string>{"Leg_L"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Leg_R"));
  EXPECT_EQ(BoneNames(Slot(0)), (std::vector<std::string>{"Spine", "Hips", "Hand_R"}));

  // No template child layout: logged, nothing built.
  compounder->ChangeTargetEquiptPart(engine::GameObject::Create("Bare"), 0, 0, "e21_0", false, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no model root"));
}

TEST_F(CompounderTest, TryOnTintsAndExpiredTrialsFallBackToTheDefaultSet) {
  compounder->ChangeCharacter(0, node, false);
  engine::GameObject* model = node->GetChild(0)->gameObject();
  outfits->notOwned.insert("e05_0");
  compounder->ChangeTargetEquiptPart(model, 0, 0, "e05_0", true, true);  // not owned: grey
  // The tint is read from the slot's own material and compared as 8-bit channels, which avoids
  // comparing floats exactly.
  EXPECT_EQ(Slot(0)->material()->color().ToColor32(), ZorvModeCompounder::kGrey);
  compounder->ChangeTargetEquiptPart(model, 0, 1, "e21_1", true, true);  // owned: white
  EXPECT_EQ(Slot(1)->material()->color().ToColor32(), ZorvModeCompounder::kWhite);
  // The scripted outfit reports e00_2 as owned, so grey here shows that the rule for the default
  // set comes before ownership.
  compounder->ChangeTargetEquiptPart(model, 0, 2, "e00_2", true, true);  // the default set: grey on a try-on
  EXPECT_EQ(Slot(2)->material()->color().ToColor32(), ZorvModeCompounder::kGrey);

  outfits->onTrial.insert("e21_3");  // its trial has no end stored: over
  compounder->ChangeTargetEquiptPart(model, 0, 3, "e21_3", true, false);  // another's outfit: left on
  EXPECT_EQ(Wears(3), "c00_e21_3");
  compounder->ChangeTargetEquiptPart(model, 0, 3, "e21_3", false, false);
  EXPECT_EQ(Wears(3), "c00_e00_3");
  // The fallback is also stored as the default for the slot, not just shown, so later builds start
  // from e00_3.
  EXPECT_EQ(outfits->parts[3], "e00_3");
}

TEST_F(CompounderTest, RemovingAWeaponsBonusNeverGoesBelowZero) {
  WeaponRecord weapon;
  weapon.buffType = WeaponBuffType::AddZhanChangGem;
  weapon.BuffAddCount = 3;
  // With a bonus of 3, holding 5 leaves 2, while holding 2 would give -1 and is held at 0.
  for (auto [held, left] : {std::pair{5, 2}, {2, 0}}) {
    outfits->CurrentRole().AddZhanChangGemBuff = held;
    compounder->RestWeaponGetFunc(weapon);
    EXPECT_EQ(outfits->CurrentRole().AddZhanChangGemBuff, left) << held;
  }
}

// ---- the skin combiner ------------------------------------------------------------------------

std::shared_ptr<engine::Material> Textured(const std::string& name, int size) {
  // The texture is square with a known side, so the width of its atlas rectangle can be worked out
  // from size alone.
  auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
  material->SetName(name);
  material->SetTexture("_MainTex", std::make_shared<engine::Texture2D>(size, size));
  return material;
}

TEST_F(CompounderTest, AnAtlasMergeMakesOneMeshOneMaterialAndPointsEachPartIntoItsRectangle) {
  compounder->ChangeCharacter(0, node, false);
  auto* nodes = node->GetChild(0)->GetComponent<ModelNodeAttrs>();
  std::vector<engine::SkinnedMeshRenderer*> parts;
  for (int slot = 0; slot < 5; ++slot) parts.push_back(Slot(slot));
  const std::vector<int> sizes = {64, 32, 32, 16, 32};
  std::vector<std::vector<engine::Vector2>> sourceUV;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i]->SetSharedMaterial(Textured("part" + std::to_string(i), sizes[i]));
    // A copy of the coordinates from before the merge, needed later to tell that merging did not
    // write into the part's own mesh.
    sourceUV.push_back(parts[i]->sharedMesh()->uv());
  }
  // One more part with two materials stays out of the atlas.
  engine::GameObject* twoMaterials = engine::GameObject::Create("Cape");
  auto* cape = twoMaterials->AddComponent<engine::SkinnedMeshRenderer>();
  cape->SetSharedMesh(parts[0]->sharedMesh());
  cape->SetSharedMaterials({Textured("capeA", 16), Textured("capeB", 16)});
  parts.push_back(cape);

  engine::GameObject* target = engine::GameObject::Create("Merged");
  ASSERT_TRUE(MgrCombineSkin::CombineObject3(target, nodes->trsfRootBone->gameObject(), parts, nodes->materials, true));
  auto* merged = target->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(merged, nullptr);
  ASSERT_EQ(nodes->materials.size(), 1u);
  EXPECT_EQ(merged->sharedMaterials().size(), 1u);
  EXPECT_EQ(merged->sharedMesh()->subMeshCount(), 1);
  const auto atlas = merged->sharedMaterial()->mainTexture();
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->width(), 512);
  const auto& rects = MgrCombineSkin::lastAtlasRects();
  ASSERT_EQ(rects.size(), 5u);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    // Rectangles are fractions of the 512 atlas: a 64 texture takes 0.125 of the width, a 32 one
    // 0.0625 and a 16 one 0.03125.
    EXPECT_NEAR(rects[i].width, sizes[i] / 512.0f, 1e-5f) << i;
    for (std::size_t j = 0; j < i; ++j) {
      // Two rectangles are apart if a gap or a shared edge separates them on at least one axis.
      // With j below i each pair is tested once.
      const bool apart = rects[i].xMin() >= rects[j].xMax() || rects[j].xMin() >= rects[i].xMax() ||
                         rects[i].yMin() >= rects[j].yMax() || rects[j].yMin() >= rects[i].yMax();
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  // The merged coordinates of part 1 lie in its rectangle; its own mesh kept its coordinates.
  const auto& uv = merged->sharedMesh()->uv();
  // Parts are appended in order, so the first vertex of part 1 comes right after all vertices of
  // part 0.
  const std::size_t offset = static_cast<std::size_t>(parts[0]->sharedMesh()->vertexCount());
  const engine::Vector2 first = sourceUV[1].front();
  EXPECT_NEAR(uv[offset].x, rects[1].x + first.x * rects[1].width, 1e-5f);
  EXPECT_NEAR(uv[offset].y, rects[1].y + first.y * rects[1].height, 1e-5f);
  EXPECT_EQ(parts[1]->sharedMesh()->uv(), sourceUV[1]);
  // Bones: every part's bones by name on the model's skeleton, in part order.
  EXPECT_EQ(BoneNames(merged), (std::vector<std::string>{"Spine", "Hips", "Hand_R", "Hips", "Leg_L", "Leg_R", "Leg_L", "Leg_R", "Head"}));
  EXPECT_EQ(merged->sharedMesh()->boneWeights().size(), static_cast<std::size_t>(merged->sharedMesh()->vertexCount()));

  // The two-material part went on its own under "SRM4MultiMats"; a second merge empties it first.
  engine::Transform* multi = target->transform()->Find("SRM4MultiMats");
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->childCount(), 1);
  EXPECT_EQ(multi->GetChild(0)->GetComponent<MatAttr>()->materials.size(), 2u);
  // A separate list, so the second merge does not touch the materials the model holds from the
  // first.
  MaterialList again;
  MgrCombineSkin::CombineObject3(target, nodes->trsfRootBone->gameObject(), parts, again, true);
  EXPECT_EQ(multi->childCount(), 1);
}

TEST_F(CompounderTest, MergingOneRendererWithoutTheAtlasReusesItsMesh) {
  compounder->ChangeCharacter(0, node, false);
  auto* nodes = node->GetChild(0)->GetComponent<ModelNodeAttrs>();
  engine::GameObject* target = engine::GameObject::Create("Merged");
  MaterialList materials;
  MgrCombineSkin::CombineObject(target, nodes->trsfRootBone->gameObject(), {Slot(0)}, materials, false);
  // Compares the mesh objects themselves: a lone renderer's mesh is shared with the target, not
  // rebuilt.
  EXPECT_EQ(target->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh(), Slot(0)->sharedMesh());
  EXPECT_EQ(materials.size(), 1u);
  EXPECT_NE(materials.front(), Slot(0)->sharedMaterial());  // a copy
}

}  // namespace
