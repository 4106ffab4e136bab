// The run's monsters and obstacles as their templates carry them take on the scene theme: each
// monster kind's body the theme's monster texture of its kind (its eyes and horns keep their own
// white), each obstacle the theme's obstacle texture on its own material. The monsters' limbs are
// jointed, and the road's glow takes the theme's particle colour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
// The walking kinds (the huge one too) have legs at the hips and a body at the waist as well: the
// strike throws the body forward and a leg steps in, the fall topples the body back.
TEST_F(ThemedTemplatesTest, EachMonsterKindsLimbsFollowTheJointsItsClipsSwing) {
  const std::vector<std::string> walker = {"model", "part0", "part1", "legL", "legR", "torso"};
  const std::vector<std::string> other = {"model", "part0", "part1"};
  // The huge monster's strike volume rides part1 at the model's centre; its arms have their own.
  const std::vector<std::string> huge = {"model", "armL", "armR", "legL", "legR", "torso"};
  const struct {
    const char* path;
    const std::vector<std::string>& joints;
  } kinds[] = {{"PrimitiveObjects/BaseE_N_N", walker},  {"PrimitiveObjects/BaseE_N_F", other},
               {"PrimitiveObjects/BaseE_N_C", walker},  {"PrimitiveObjects/BaseE_N_G", walker},
               {"PrimitiveObjects/BaseE_N_S", walker},  {"PrimitiveObjects/BaseE_N_TR", walker},
               {"PrimitiveObjects/BaseE_N_H", huge},  {"PrimitiveObjects/bomb", other}};
  for (const auto& [path, joints] : kinds) {
    SCOPED_TRACE(path);
    engine::GameObject* monster = FromTemplate(path);
    ASSERT_NE(monster, nullptr);
    auto* skin = dynamic_cast<engine::SkinnedMeshRenderer*>(ModelOf(monster));
    ASSERT_NE(skin, nullptr) << "the model is not jointed";
    ASSERT_EQ(skin->bones().size(), joints.size());
    ASSERT_TRUE(skin->sharedMesh() != nullptr);
    const engine::Mesh& mesh = *skin->sharedMesh();
    std::vector<int> onJoint(joints.size(), 0);
    for (const engine::BoneWeight& weight : mesh.boneWeights()) {
      if (weight.boneIndex0 >= 0 && weight.boneIndex0 < static_cast<int>(joints.size())) ++onJoint[static_cast<std::size_t>(weight.boneIndex0)];
    }
    ASSERT_GE(mesh.bindposes().size(), joints.size());
    const engine::Transform* model = skin->transform();
    for (std::size_t joint = 0; joint < joints.size(); ++joint) {
      engine::Transform* bone = skin->bones()[joint].Get();
      ASSERT_NE(bone, nullptr);
      EXPECT_EQ(bone->name(), joints[joint]);
      // On the walking kinds every part has a joint of its own, so nothing is left on the model.
      if (joint == 0) continue;
      EXPECT_GT(onJoint[joint], 0) << "nothing follows " << joints[joint];
      const engine::Vector3 rest = mesh.bindposes()[joint].MultiplyPoint3x4(model->InverseTransformPoint(bone->position()));
      EXPECT_LT(rest.magnitude(), 1e-4f) << joints[joint] << " does not sit where its part is bound";
    }
    const auto* animator = skin->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator != nullptr && animator->runtimeAnimatorController() != nullptr);
    const engine::AnimatorControllerLayer& layer = animator->runtimeAnimatorController()->layers().front();
    // The angle each joint is turned by from its rest, the clip `state` posed at `at` of its
    // length; none when the controller has no such state.
    auto posed = [&](const char* state, double at) {
      const int index = layer.FindState(engine::Animator::StringToHash(state));
      std::vector<float> angles;
      if (index < 0) return angles;
      const auto& clip = layer.states[static_cast<std::size_t>(index)].clip;
      if (clip == nullptr) return angles;
      angles.assign(joints.size(), 0.0f);
      engine::AnimationPose pose;
      pose.BeginLayer();
      pose.Sample(*skin->gameObject(), *clip, clip->length() * at, 1.0f);
      pose.EndLayer(1.0f);
      pose.Apply();
      for (std::size_t joint = 1; joint < joints.size(); ++joint) {
        angles[joint] = engine::Quaternion::Angle(skin->bones()[joint]->localRotation(), engine::Quaternion::identity());
      }
      return angles;
    };
    const bool isHuge = &joints == &huge;
    const std::vector<float> windUp = posed(isHuge ? "LeftAttack" : "attack", 0.35);
    const std::vector<float> lunge = posed(isHuge ? "LeftAttack" : "attack", 0.6);
    ASSERT_FALSE(windUp.empty() || lunge.empty()) << "no strike state";
    EXPECT_GT(windUp[1], 5.0f) << "the striking monster's limb stays still";
    if (&joints != &other) {
      EXPECT_GT(lunge[5], 20.0f) << "the strike does not throw the body forward";
      EXPECT_GT(lunge[3], 20.0f) << "no leg steps into the strike";
      // The shield monster's controller has no fall of its own.
      const std::vector<float> fallen = posed(isHuge ? "leftDie" : "die", 1.0);
      if (!fallen.empty()) {
        EXPECT_GT(fallen[5], 60.0f) << "the fall does not topple the body";
      }
    }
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
