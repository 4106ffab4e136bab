// The run's monsters and obstacles as their templates carry them take on the scene theme: each
// monster kind's body the theme's monster texture of its kind (its eyes and horns keep their own
// white), each obstacle the theme's obstacle texture on its own material.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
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

}  // namespace
