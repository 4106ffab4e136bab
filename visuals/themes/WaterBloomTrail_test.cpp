/*
 * Checks the effects by what they leave behind: recorded blits, active children, paused particle
 * systems and material values. The fixture puts back the weapon source and the blit recording,
 * which outlive a single test, so a test may change either one. The trail is tested twice, once
 * with made-up weapons and once through the real weapon service.
 */
#include "visuals/themes/WaterBloomTrail.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "testing/EngineTest.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"

namespace {

class LooksTest : public engine::EngineTest {
 protected:
  void TearDown() override {
    // The source is one static for the whole process. Without this reset, a lambda set by one test
    // would still answer in the next, where the weapon service is expected.
    tuowei::equippedWeapon() = &tuowei::FromWeaponService;
    engine::Graphics::SetRecording(false);
    engine::EngineTest::TearDown();
  }
};

TEST_F(LooksTest, BloomWorksOnDownSampledTexturesWithOneBlurPairPerRound) {
  auto* bloom = engine::GameObject::Create("Camera")->AddComponent<Bloom2>();
  auto source = engine::RenderTexture::GetTemporary(1280, 720);
  engine::Graphics::SetRecording(true);
  // Recording is already on, so the empty list shows that this call drew nothing, and the blits of
  // the next call start at index 0.
  bloom->OnRenderImage(*source, nullptr);
  EXPECT_TRUE(engine::Graphics::blits().empty());  // no material: nothing drawn

  bloom->material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
  bloom->OnRenderImage(*source, nullptr);
  std::vector<int> passes;
  for (const auto& blit : engine::Graphics::blits()) passes.push_back(blit.pass);
  // The default of two iterations puts two pairs of passes 1 and 2 between the bright pass and the
  // final one.
  EXPECT_EQ(passes, (std::vector<int>{0, 1, 2, 1, 2, 3}));
  // The default downSample of 2 halves 1280 × 720.
  EXPECT_EQ(engine::Graphics::blits()[0].destinationWidth, 640);
  EXPECT_EQ(engine::Graphics::blits()[0].destinationHeight, 360);
  EXPECT_FLOAT_EQ(bloom->material->GetFloat("_BlurSize"), 5.0f);  // the second round: 2 × 2 + 1

  // Clears the six blits of the call before, so that the count below covers the next call alone.
  engine::Graphics::ClearBlits();
  bloom->iterations = 0;
  bloom->OnRenderImage(*source, nullptr);
  // Without blur rounds only pass 0 and pass 3 remain.
  ASSERT_EQ(engine::Graphics::blits().size(), 2u);
  EXPECT_EQ(engine::Graphics::blits()[1].pass, 3);
  engine::RenderTexture::ReleaseTemporary(source);
}

TEST_F(LooksTest, TheTrailOfTheWeaponsQualityShowsAndOnlyItPausesForAPhoto) {
  engine::GameObject* holder = engine::GameObject::Create("Trail");
  // The holder stays inactive while it is built, so that OnEnable chooses a trail only after the
  // children and the weapon source are in place.
  holder->SetActive(false);
  std::vector<engine::ParticleSystem*> systems;
  for (const char* name : {"white", "green", "blue", "purple", "gold", "YR"}) {
    engine::GameObject* trail = engine::GameObject::Create(name);
    // The order of parenting sets the child index, which has to equal the quality: "purple"
    // becomes child 3.
    trail->transform()->SetParent(holder->transform(), false);
    // PlayTrail looks under a trail's first child, so the particle system goes on this extra level
    // and not on the trail itself.
    engine::GameObject* effects = engine::GameObject::Create("effects");
    effects->transform()->SetParent(trail->transform(), false);
    systems.push_back(effects->AddComponent<engine::ParticleSystem>());
  }
  auto* trail = holder->AddComponent<tuowei>();
  tuowei::equippedWeapon() = [] { return tuowei::EquippedWeapon{3, "blade"}; };
  holder->SetActive(true);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(holder->transform()->GetChild(i)->gameObject()->activeSelf(), i == 3) << i;
  // All six systems start out playing, those under hidden trails too, so the pause checks compare
  // like with like.
  for (auto* system : systems) system->Play();

  // Posting the notification covers the whole path, from the observer added in Awake through the
  // message table to PlayTrail.
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_TUOWEI_STOP_TUOWEIPARTICAL);
  EXPECT_TRUE(systems[3]->isPaused());
  EXPECT_FALSE(systems[4]->isPaused());
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_TUOWEI_RESTART_TUOWEIPARTICAL);
  EXPECT_FALSE(systems[3]->isPaused());

  // A "YR" blade flash wears the YR trail whatever its quality.
  tuowei::equippedWeapon() = [] { return tuowei::EquippedWeapon{1, "YR"}; };
  // Called directly because the holder is already enabled, and a new source alone does not choose
  // again. Quality 1 would show child 1, but "YR" gives index 5.
  trail->ChooseTuoWei(tuowei::quality());
  EXPECT_TRUE(holder->transform()->GetChild(5)->gameObject()->activeSelf());
  EXPECT_FALSE(holder->transform()->GetChild(1)->gameObject()->activeSelf());
}

// Unless a test puts another source in, the trail reads the weapon the player has equipped (a
// player past the first guide: before it she carries the guide's own weapon).
TEST_F(LooksTest, TheTrailFollowsTheWeaponThePlayerEquips) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  // Kept so that the equipped weapon can be put back at the end; the service is shared.
  const int before = weapons->GetDefaultWeaponId();
  const Weapon* equipped = weapons->GetDefaultWeapon();
  ASSERT_NE(equipped, nullptr);
  const Weapon* other = nullptr;
  int otherId = -1;
  // Ids may have gaps, so null answers are skipped, and the search stops at the first match.
  for (int id = 0; id < 1000 && other == nullptr; ++id) {
    const Weapon* weapon = weapons->GetWeaponByWeaponId(id);
    // A "YR" weapon is passed over because it would read 5 whatever its own quality. The quality
    // must differ from the equipped weapon's, so that the switch is a real change.
    if (weapon != nullptr && weapon->Daoguang != "YR" && weapon->quality != equipped->quality) other = weapon, otherId = id;
  }
  ASSERT_NE(other, nullptr) << "the weapon table has weapons of more than one quality";
  weapons->SetDefaultWeaponAndIsNotNew(otherId);
  EXPECT_EQ(tuowei::quality(), other->quality);
  weapons->SetDefaultWeaponAndIsNotNew(before);
  // The weapon equipped at the start may itself be a "YR" one, so the expected value follows the
  // same rule as quality().
  EXPECT_EQ(tuowei::quality(), weapons->GetDefaultWeapon()->Daoguang == "YR" ? 5 : weapons->GetDefaultWeapon()->quality);
}

TEST_F(LooksTest, TheWaterOffsetsWrapIntoOneAndRepeat) {
  engine::GameObject* sea = engine::GameObject::Create("Sea");
  auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
  // With the scale of 0.1 the products are 1, 0.5, -0.8 and -0.4, so both directions of scrolling
  // are covered.
  material->SetVector("WaveSpeed", {10.0f, 5.0f, -8.0f, -4.0f});
  material->SetFloat("_WaveScale", 0.1f);
  sea->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  sea->AddComponent<WaterSim>();
  // 20 / (speed × scale) seconds repeat the first component: 20 s; after 3 s it reads 0.15.
  Step(180, 1.0f / 60.0f);
  const engine::Vector4 offset = material->GetVector("_WaveOffset");
  for (float v : {offset.x, offset.y, offset.z, offset.w}) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LT(v, 1.0f);
  }
  // The tolerance of 0.01 equals about 12 frames of movement, as one frame adds 1/60 / 20, or
  // about 0.0008, to x.
  EXPECT_NEAR(offset.x, 0.15f, 0.01f);
  // At 3 s t is 0.15, and -0.8 × 0.15 = -0.12 wraps to 0.88.
  EXPECT_NEAR(offset.z, 1.0f - 0.12f, 0.01f);
}

}  // namespace
