/*
 * Checks the material operations and the facial expressions on small scenes built in code. The
 * material tests give renderers a material with known zero values, run one operation and compare
 * both what should change and what should stay. The expression tests post notifications as the
 * game does, step time past the routines' waits and read the recorded look. They load no expected
 * texture, so they prove the order and timing of looks rather than the picture on the face.
 */
#include "visuals/model/FacialExpression.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "visuals/model/ExRender.h"

namespace {

// A shader that declares every property the material utilities write.
std::shared_ptr<engine::Material> RimMaterial() {
  auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
  // Every value starts at zero, so a non-zero reading later proves that the operation wrote it.
  for (const char* property : {"_RimMin", "_RimMax"}) material->SetFloat(property, 0.0f);
  for (const char* property : {"_RimColor", "_QOffset", "_Color"}) material->SetVector(property, {});
  return material;
}

class MaterialUtilitiesTest : public engine::EngineTest {};

// One model carries a mesh child and a particle child, each with its own material, so a write to
// one can't show up in the other.
TEST_F(MaterialUtilitiesTest, TheOffsetReachesParticleRenderersAndTheRimDoesNot) {
  engine::GameObject* model = engine::GameObject::Create("Model");
  auto* body = engine::GameObject::Create("Body")->AddComponent<engine::MeshRenderer>();
  body->transform()->SetParent(model->transform());
  body->SetSharedMaterial(RimMaterial());
  engine::GameObject* sparks = engine::GameObject::Create("Sparks");
  sparks->transform()->SetParent(model->transform());
  // The system is needed as well as its renderer: ResetQOffset searches for particle systems and
  // only then asks each for its renderer.
  sparks->AddComponent<engine::ParticleSystem>();
  auto* sparkLook = sparks->AddComponent<engine::ParticleSystemRenderer>();
  sparkLook->SetSharedMaterial(RimMaterial());

  ExRender::ResetRIM(model, 0.2f, 0.9f);
  ExRender::ResetQOffset(model, {1, 2, 3, 4});
  EXPECT_FLOAT_EQ(body->sharedMaterial()->GetFloat("_RimMax"), 0.9f);
  // The rim walk visits mesh and skinned renderers only, so the particle material keeps its
  // starting 0.
  EXPECT_FLOAT_EQ(sparkLook->sharedMaterial()->GetFloat("_RimMax"), 0.0f);
  EXPECT_EQ(body->sharedMaterial()->GetVector("_QOffset"), engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(sparkLook->sharedMaterial()->GetVector("_QOffset"), engine::Vector4(1, 2, 3, 4));
}

TEST_F(MaterialUtilitiesTest, ModelColourLeavesInactiveRenderersAndSharedMaterialsAlone) {
  engine::GameObject* model = engine::GameObject::Create("Model");
  const auto shared = RimMaterial();
  auto* shown = engine::GameObject::Create("Shown")->AddComponent<engine::SkinnedMeshRenderer>();
  auto* hidden = engine::GameObject::Create("Hidden")->AddComponent<engine::SkinnedMeshRenderer>();
  for (auto* renderer : {shown, hidden}) {
    renderer->transform()->SetParent(model->transform());
    // Both renderers hold the very same material, which lets the test tell a tint on an own copy
    // from one on the shared material.
    renderer->SetSharedMaterial(shared);
  }
  hidden->gameObject()->SetActive(false);

  ExRender::SetModelColor(model, engine::Color32{255, 0, 0, 255});
  // The visible renderer's slot now holds its own tinted copy, which is why sharedMaterial() reads
  // red here while the material named shared stays at zero below.
  EXPECT_EQ(shown->sharedMaterial()->color(), engine::Color::red());
  EXPECT_EQ(hidden->sharedMaterial()->color(), engine::Color(0, 0, 0, 0));
  EXPECT_EQ(shared->color(), engine::Color(0, 0, 0, 0));
  ExRender::SetModelColor(nullptr, engine::Color32{});  // nothing for no object
}

TEST_F(MaterialUtilitiesTest, GetCurMaterialMakesAnOwnCopyOnlyWhenAsked) {
  auto* renderer = engine::GameObject::Create("Body")->AddComponent<engine::MeshRenderer>();
  const auto shared = RimMaterial();
  renderer->SetSharedMaterial(shared);
  EXPECT_EQ(ExRender::GetCurMaterial(renderer, false), shared);
  EXPECT_FALSE(renderer->ownsMaterial());
  // The call that makes the copy still returns the material found before it; the ownership check
  // and the inequality below show that the slot has moved on to the copy.
  EXPECT_EQ(ExRender::GetCurMaterial(renderer, true), shared);
  EXPECT_TRUE(renderer->ownsMaterial());
  EXPECT_NE(renderer->sharedMaterial(), shared);
}

class FacialExpressionTest : public engine::EngineTest {
 protected:
  // The face sits on its own object with a plain mesh renderer, and expressionIdx stays 0, the
  // first material slot. The heroine is a separate object, needed because the run blink asks her
  // about the death animation.
  FacialExpressionTest() {
    auto* renderer = engine::GameObject::Create("Face")->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Standard")));
    face = renderer->gameObject()->AddComponent<FacialExpression>();
    face->characterId = 3;
    engine::GameObject* body = engine::GameObject::Create("Player");
    body->AddComponent<BasicMovement>();
    heroine = body->AddComponent<Player>();
  }
  void Post(std::string_view name) { NotificationCenter::DefaultCenter()->PostNotification(face, name); }

  FacialExpression* face = nullptr;
  Player* heroine = nullptr;
};

TEST_F(FacialExpressionTest, NotificationsSwapTheLookAndABlinkSmilesThenTurnsNormal) {
  Post(NotificationConstant::INGAME_ON_EXPRESSION_DIE);
  EXPECT_EQ(face->current(), FacialExpression::Look::Crying);
  Post(NotificationConstant::INGAME_ON_EXPRESSION_BLINK);
  // Seven steps carry the scene just past the 0.1 s wait, so the smile has replaced the crying
  // look; the death flag was never set, so the blink goes ahead.
  Step(7);  // 0.1 s
  EXPECT_EQ(face->current(), FacialExpression::Look::Smiling);
  // This look equals the blink's smile, so nothing visible changes; the point is that asking for
  // it doesn't cancel the recovery already waiting.
  Post(NotificationConstant::INGAME_ON_EXPRESSION_HAPPY);
  Step(61);  // the blink's recovery overwrites the happy face
  EXPECT_EQ(face->current(), FacialExpression::Look::Normal);
  EXPECT_EQ(FacialExpression::TexturePath(FacialExpression::Look::Smiling, 3), "expression/biaoqing_xiao_3");
}

TEST_F(FacialExpressionTest, ADeathRightAfterABlinkKeepsTheCryingFace) {
  Post(NotificationConstant::INGAME_ON_EXPRESSION_BLINK);
  Step(2);
  // The message alone only shows the crying look. The flag is what makes the blink give up, so
  // both are set, inside the blink's 0.1 s wait.
  heroine->inDieAnimation = true;
  Post(NotificationConstant::INGAME_ON_EXPRESSION_DIE);
  // Long enough for the smile and the recovery to have happened, had the blink gone on.
  Step(90);
  EXPECT_EQ(face->current(), FacialExpression::Look::Crying);
}

TEST_F(FacialExpressionTest, HidingTheFaceStopsItsBlinks) {
  Post(NotificationConstant::UI_ON_EXPRESSION_BLINK);
  // Hiding runs OnDisable, which stops the waiting blink; showing the face again doesn't bring it
  // back.
  face->gameObject()->SetActive(false);
  face->gameObject()->SetActive(true);
  // Outlasts the slowest interface blink, 2.1 s to the smile and 1 s more to normal.
  Step(200);
  EXPECT_EQ(face->current(), FacialExpression::Look::Normal);
  // The normal look alone would prove little, since a finished blink ends there too. That shown()
  // is still false proves Show never ran.
  EXPECT_FALSE(face->shown());
}

}  // namespace
