// The run's monsters and obstacles as their templates carry them take on the scene theme: each
// monster kind's body the theme's monster texture of its kind (its eyes and horns keep their own
// white), each obstacle the theme's obstacle texture on its own material. The monsters' limbs are
// jointed, and the road's glow takes the theme's particle colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "visuals/themes/MgrSceneColor.h"
#include "visuals/themes/ThemedTextures.h"

namespace {

class ThemedTemplatesTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    themes = engine::GameObject::Create("RunScene")->AddComponent<MgrSceneColor>();
    themes->runFacts = [] { return MgrSceneColor::ThemeRun{}; };
  }
  static engine::GameObject* FromTemplate(const std::string& path) {
    auto loaded = engine::Resources::LoadTemplate(path);
    EXPECT_TRUE(loaded) << path << ": " << loaded.error();
    return loaded ? loaded->Instantiate() : nullptr;
  }
  static engine::Renderer* ModelOf(engine::GameObject* monster) {
    for (engine::Renderer* renderer : monster->GetComponentsInChildren<engine::Renderer>(true)) {
      if (renderer->gameObject()->name() == "model") return renderer;
    }
    return nullptr;
  }

  MgrSceneColor* themes = nullptr;
};

TEST_F(ThemedTemplatesTest, EachMonsterKindWearsTheThemesTextureOfItsKind) {
  struct Case {
    const char* path;
    std::shared_ptr<engine::Texture2D> (MgrSceneColor::*texture)();
  };
  const Case cases[] = {
      {"PrimitiveObjects/BaseE_N_N", &MgrSceneColor::monsterm12Texture},
      {"PrimitiveObjects/BaseE_N_F", &MgrSceneColor::monsterm12Texture},
      {"PrimitiveObjects/BaseE_N_TR", &MgrSceneColor::monsterm12Texture},
      {"PrimitiveObjects/BaseE_F_N", &MgrSceneColor::monsterm12Texture},
      {"PrimitiveObjects/BaseE_N_H", &MgrSceneColor::monsterm14Texture},
      {"PrimitiveObjects/BaseE_N_S", &MgrSceneColor::monsterm14armorTexture},
  };
  std::vector<engine::Renderer*> models;
  for (const Case& c : cases) {
    engine::GameObject* monster = FromTemplate(c.path);
    ASSERT_NE(monster, nullptr);
    models.push_back(ModelOf(monster));
    ASSERT_NE(models.back(), nullptr) << c.path;
    ASSERT_EQ(models.back()->sharedMaterials().size(), 2u) << c.path << ": a body and its features";
  }
  Step();
  themes->IntIndex();  // the first theme, sent as a save point sends it
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].path);
    const std::shared_ptr<engine::Texture2D> wanted = (themes->*cases[i].texture)();
    ASSERT_NE(wanted, nullptr);
    EXPECT_EQ(models[i]->sharedMaterials()[0]->mainTexture(), wanted);
    EXPECT_NE(models[i]->sharedMaterials()[1]->mainTexture(), wanted) << "the features keep their own white";
  }
}

TEST_F(ThemedTemplatesTest, AnObstacleWearsTheThemesObstacleTextureOnItsOwnMaterial) {
  engine::GameObject* barrier = FromTemplate("PrimitiveObjects/IO_Ba_a_0");
  ASSERT_NE(barrier, nullptr);
  auto* skin = barrier->GetComponentInChildren<zhangaimainTexture>(true);
  ASSERT_NE(skin, nullptr);
  Step();
  engine::Renderer* renderer = skin->GetComponent<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  themes->IntIndex();
  ASSERT_NE(themes->zhangaiTexture(), nullptr);
  EXPECT_EQ(renderer->material()->mainTexture(), themes->zhangaiTexture());
}

// Each monster kind swings its limbs: its left and right limbs follow the model's "part0" and
// "part1", which sit at the shoulders they are bound at and turn as the monster's strike poses them.
TEST_F(ThemedTemplatesTest, EachMonsterKindsLimbsFollowTheJointsItsClipsSwing) {
  const struct {
    const char* path;
    const char* strike;
  } kinds[] = {{"PrimitiveObjects/BaseE_N_N", "attack"},  {"PrimitiveObjects/BaseE_N_F", "attack"},
               {"PrimitiveObjects/BaseE_N_C", "attack"},  {"PrimitiveObjects/BaseE_N_G", "attack"},
               {"PrimitiveObjects/BaseE_N_S", "attack"},
               {"PrimitiveObjects/BaseE_N_TR", "attack"}, {"PrimitiveObjects/bomb", "attack"}};
  for (const auto& [path, strike] : kinds) {
    SCOPED_TRACE(path);
    engine::GameObject* monster = FromTemplate(path);
    ASSERT_NE(monster, nullptr);
    auto* skin = dynamic_cast<engine::SkinnedMeshRenderer*>(ModelOf(monster));
    ASSERT_NE(skin, nullptr) << "the model is not jointed";
    ASSERT_EQ(skin->bones().size(), 3u);
    ASSERT_TRUE(skin->sharedMesh() != nullptr);
    const engine::Mesh& mesh = *skin->sharedMesh();
    int onJoint[3] = {0, 0, 0};
    for (const engine::BoneWeight& weight : mesh.boneWeights()) {
      if (weight.boneIndex0 >= 0 && weight.boneIndex0 < 3) ++onJoint[weight.boneIndex0];
    }
    EXPECT_GT(onJoint[0], 0);
    EXPECT_GT(onJoint[1], 0) << "no limb follows the left joint";
    EXPECT_GT(onJoint[2], 0) << "no limb follows the right joint";
    ASSERT_GE(mesh.bindposes().size(), 3u);
    for (int joint : {1, 2}) {
      engine::Transform* bone = skin->bones()[static_cast<std::size_t>(joint)].Get();
      ASSERT_NE(bone, nullptr);
      EXPECT_EQ(bone->name(), joint == 1 ? "part0" : "part1");
      const engine::Vector3 rest = mesh.bindposes()[static_cast<std::size_t>(joint)].MultiplyPoint3x4(bone->localPosition());
      EXPECT_LT(rest.magnitude(), 1e-4f) << "joint " << joint << " does not sit where its limb is bound";
    }
    // The strike's clip, posed a third of the way in, turns the left limb's joint.
    const auto* animator = skin->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator != nullptr && animator->runtimeAnimatorController() != nullptr);
    const engine::AnimatorControllerLayer& layer = animator->runtimeAnimatorController()->layers().front();
    const int state = layer.FindState(engine::Animator::StringToHash(strike));
    ASSERT_GE(state, 0) << strike;
    const auto& clip = layer.states[static_cast<std::size_t>(state)].clip;
    ASSERT_NE(clip, nullptr);
    engine::AnimationPose pose;
    pose.BeginLayer();
    pose.Sample(*skin->gameObject(), *clip, clip->length() * 0.35, 1.0f);
    pose.EndLayer(1.0f);
    pose.Apply();
    EXPECT_GT(engine::Quaternion::Angle(skin->bones()[1]->localRotation(), engine::Quaternion::identity()), 5.0f)
        << "the striking monster's limb stays still";
  }
}

// A road's glow bursts in the theme's particle colour once the theme is sent.
TEST_F(ThemedTemplatesTest, TheRoadsGlowTakesTheThemesParticleColour) {
  engine::GameObject* deco = FromTemplate("PrimitiveObjects/Deco_Glow");
  ASSERT_NE(deco, nullptr);
  auto* glow = deco->GetComponentInChildren<engine::ParticleSystem>(true);
  ASSERT_NE(glow, nullptr);
  ASSERT_NE(deco->GetComponent<ChangeParticleColor>(), nullptr);
  Step();
  themes->IntIndex();
  EXPECT_EQ(glow->main.startColor, themes->curParticleColor());
  EXPECT_NE(glow->main.startColor, engine::Color(1.0f, 230.0f / 255.0f, 128.0f / 255.0f, 1.0f)) << "the glow kept its own colour";
}

}  // namespace
