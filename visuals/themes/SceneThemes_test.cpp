/*
 * Drives MgrSceneColor through the notification centre and checks what the run would show: theme
 * names, fog, camera colour, textures and the heroine's blood. The fixture puts the manager and
 * SceneThemeLook in one scene and feeds the manager a `run` that each test edits before posting a
 * save point. IntIndex sends theme 0, and later save points move on from whatever index the
 * manager holds. The last test leaves the manager out of the checks and posts theme notifications
 * by hand to the road and monster components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"
#include "visuals/themes/MgrSceneColor.h"
#include "visuals/themes/SceneThemeLook.h"
#include "visuals/themes/ThemedTextures.h"

namespace {

class SceneThemeTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    engine::GameObject* scene = engine::GameObject::Create("RunScene");
    themes = scene->AddComponent<MgrSceneColor>();
    // The lambda returns a copy of `run` on each call, so an edit to `run` counts from the next
    // theme change on without setting runFacts again.
    themes->runFacts = [this] { return run; };
    scene->AddComponent<SceneThemeLook>();
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    // SceneThemeLook finds its camera through Camera::main(), so this one needs the main camera
    // tag for the sky checks to see a change.
    camera->gameObject()->SetTag(engine::Camera::kMainCameraTag);
  }

  // The tests check results directly after this call, so they rely on the observers having run by
  // the time the post returns.
  void SavePoint() { NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::Notify_Change_SceneBegin); }

  MgrSceneColor::ThemeRun run;
  MgrSceneColor* themes = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(SceneThemeTest, SavePointsCycleTheTwelveThemesAndEachSetsFogAndSky) {
  themes->IntIndex();
  EXPECT_EQ(themes->curBgName(), "hong");
  const char* expected[] = {"lv", "tongqu", "feidu", "weilai", "baozang", "senlin", "yongchi", "chuyin", "bai", "dianyin", "hei", "hong"};
  for (int i = 0; i < 12; ++i) {
    SavePoint();
    EXPECT_EQ(themes->curBgName(), expected[i]);
    // IntIndex already showed theme 0, so save point i shows theme i + 1: i = 0 gives "lv" at
    // index 1, and i = 11 gives 12 % 12 = 0, "hong" again. Colours are compared as Color32, so
    // float differences below one 8-bit step do not matter.
    const engine::Color colour = MgrSceneColor::bgColors[static_cast<std::size_t>((i + 1) % 12)];
    EXPECT_EQ(engine::RenderSettings::fogColor().ToColor32(), colour.ToColor32()) << expected[i];
    EXPECT_EQ(camera->backgroundColor().ToColor32(), colour.ToColor32()) << expected[i];
  }
  EXPECT_EQ(themes->m_curIndex, 0);  // 12 wrapped to 0
}

// The run scene's preload warms the themes' textures ahead: what is shown stays as it was, and the
// save points still move through the same themes.
TEST_F(SceneThemeTest, WarmingTheThemesChangesNothingShown) {
  themes->IntIndex();
  SavePoint();
  // Kept as a pointer so that the check after warming is one of identity: an equal-looking texture
  // loaded again would fail it.
  const std::shared_ptr<engine::Texture2D> road = themes->roadTexture();
  const std::string shown = themes->curBgName();
  themes->WarmNextThemes(3);
  EXPECT_EQ(themes->m_curIndex, 1);
  EXPECT_EQ(themes->curBgName(), shown);
  EXPECT_EQ(themes->roadTexture(), road);
  // The shown theme is index 1, so the next three are 2, 3 and 4. Had warming moved the index, the
  // first save point would land past "tongqu".
  const char* expected[] = {"tongqu", "feidu", "weilai"};
  for (const char* name : expected) {
    SavePoint();
    EXPECT_EQ(themes->curBgName(), name);
  }
}

// m_curIndex starts at 0, which is also a valid theme, so the index alone must not count as a sent
// theme.
TEST_F(SceneThemeTest, BeforeAnyThemeWasSentThereAreNoTextures) { EXPECT_EQ(themes->roadTexture(), nullptr); }

TEST_F(SceneThemeTest, SpecialRunsKeepOrChooseTheirThemes) {
  // Before the first guide every save point is the last theme.
  run.guide0Occurred = false;
  // The second save point shows that the last theme is held, since an ordinary step from index 11
  // would wrap to "hong".
  SavePoint();
  SavePoint();
  EXPECT_EQ(themes->curBgName(), "hei");
  EXPECT_EQ(themes->curMonsterBgName(), "last");

  // Event 903: from theme 0 to "bai", later by (difficulty + 1) mod 3.
  run = {};
  // The manager still holds the last theme from the block above; IntIndex brings it back to 0,
  // where the event's first change starts.
  run.eventId = 903;
  themes->IntIndex();
  SavePoint();
  EXPECT_EQ(themes->curBgName(), "bai");
  // Remainders 2, 1 and 0 give "dianyin", "bai" and "hei": difficulty 3 makes (3 + 1) mod 3 = 1.
  // The order 1, 3, 2 matters, because a plain step from "dianyin" would reach "hei" and not go
  // back to "bai".
  for (auto [difficulty, name] : {std::pair{1, "dianyin"}, {3, "bai"}, {2, "hei"}}) {
    run.saveDifficulty = difficulty;
    SavePoint();
    EXPECT_EQ(themes->curBgName(), name) << difficulty;
  }

  // The huge-monster guide level wears "weilai", whatever came before.
  run = {};
  // Both fields get the same literal, which makes the level match the guide name. The view stays
  // valid in every copy of `run` because a literal lives as long as the program.
  run.levelName = run.hugeMonsterGuideLevel = "guideHuge";
  SavePoint();
  EXPECT_EQ(themes->curBgName(), "weilai");

  // Dark mode's boss level stays dark, with its own colour, at every save point.
  run = {};
  run.darkMode = true;
  // Set by hand to put the manager on the boss level; two save points then show that the index is
  // neither stepped nor wrapped.
  themes->m_curIndex = MgrSceneColor::DarkBossLevelIndex;
  SavePoint();
  SavePoint();
  EXPECT_EQ(themes->curBgName(), "dark");
  EXPECT_EQ(engine::RenderSettings::fogColor().ToColor32(), MgrSceneColor::DarkModlBossbgColors.ToColor32());
}

TEST_F(SceneThemeTest, TheAlternativeOrderMovesTwoThemesAndTheNotificationsKeepTheirOrder) {
  std::vector<std::string> posted;
  for (std::string_view name : {ZorVNotificationConstant::Notify_Change_BgColorTexture, ZorVNotificationConstant::Notify_Change_RoadTexture,
                                ZorVNotificationConstant::Notify_Change_ZhangaiTexture, ZorVNotificationConstant::Notify_Change_MonsterTexture,
                                ZorVNotificationConstant::Notify_Change_PostEffectNomal}) {
    // Registered before IntIndex so that the first send is recorded. `name` is captured by value
    // because the loop variable changes, while `posted` is shared by all five observers.
    NotificationCenter::DefaultCenter()->AddObserver(name, std::function<void()>([&posted, name] { posted.emplace_back(name); }));
  }
  run.testLevelColor = true;
  themes->IntIndex();
  EXPECT_EQ(themes->GetIndexFromBGName("baozang"), 5);
  // In the default order "weilai" is index 4; here it comes after "baozang", which is 5 in both
  // orders. An unknown name gives 0, the same answer as the first theme's name.
  EXPECT_EQ(themes->GetIndexFromBGName("weilai"), 6);
  EXPECT_EQ(themes->GetIndexFromBGName("nowhere"), 0);
  // Five names are observed but seven entries expected, as the monster notification is posted once
  // per kind.
  const std::vector<std::string> order = {
      std::string(ZorVNotificationConstant::Notify_Change_BgColorTexture), std::string(ZorVNotificationConstant::Notify_Change_RoadTexture),
      std::string(ZorVNotificationConstant::Notify_Change_ZhangaiTexture), std::string(ZorVNotificationConstant::Notify_Change_MonsterTexture),
      std::string(ZorVNotificationConstant::Notify_Change_MonsterTexture), std::string(ZorVNotificationConstant::Notify_Change_MonsterTexture),
      std::string(ZorVNotificationConstant::Notify_Change_PostEffectNomal)};
  EXPECT_EQ(posted, order);
  // The obstacles wear the road's texture of the same theme, loaded once for the sent theme.
  const auto road = themes->roadTexture();
  // Stops here on null, since two missing textures would compare equal below.
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(themes->zhangaiTexture(), road);
  EXPECT_EQ(themes->roadTexture(), road);
}

TEST_F(SceneThemeTest, SavePointsFillTheBloodInNormalRunsPastTheFirstDifficultyAndBeforeTheGuide) {
  engine::testing::MoverScene scene;
  Player* heroine = scene.MakeHeroine();
  InGameDataManager* state = heroine->ingamedatamanager.Get();
  ASSERT_NE(state, nullptr);
  struct Case {
    const char* what;
    MgrSceneColor::ThemeRun facts;
    bool filled;
  };
  MgrSceneColor::ThemeRun first;
  MgrSceneColor::ThemeRun later;
  // The cases below copy this difficulty, so a run that does not fill is held back by its own fact
  // and not by difficulty 0.
  later.saveDifficulty = 2;
  MgrSceneColor::ThemeRun dark = later;
  dark.darkMode = true;
  MgrSceneColor::ThemeRun guideLevel = later;
  guideLevel.levelName = guideLevel.flyMonsterGuideLevel = "guideFly";
  MgrSceneColor::ThemeRun newPlayer = guideLevel;
  // Still on the guide level, yet expected to fill: not having had the first guide outweighs the
  // guide-level exception.
  newPlayer.guide0Occurred = false;
  for (const Case& c : {Case{"difficulty 0", first, false}, Case{"difficulty 2", later, true}, Case{"dark mode", dark, false},
                        Case{"a guide level", guideLevel, false}, Case{"before the first guide", newPlayer, true}}) {
    run = c.facts;
    // Lowered again for each case, or a fill from the case before would pass for a new one.
    state->blood = 1;
    SavePoint();
    EXPECT_EQ(state->blood == state->maxBlood, c.filled) << c.what;
  }
}

// The game's own facts: the run's save-point tallies give the difficulty and the guide service
// the returning player, so her blood is full again at a save point of a normal run.
TEST_F(SceneThemeTest, ASavePointFillsAReturningPlayersBloodFromTheRunsOwnFacts) {
  // Drops the fixture's lambda, so `run` has no part in this test.
  themes->runFacts = nullptr;
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  engine::testing::MoverScene scene;
  Player* heroine = scene.MakeHeroine();
  InGameDataManager* state = heroine->ingamedatamanager.Get();
  ASSERT_NE(state, nullptr);
  ASSERT_NE(state->temporarySavePointDataManager, nullptr);
  // At difficulty 0 a normal run does not fill the blood, so this names the cause before the final
  // check could fail for it.
  ASSERT_GE(state->temporarySavePointDataManager->GetDifficultLevel(), 1);
  state->blood = 1;
  SavePoint();
  EXPECT_EQ(state->blood, state->maxBlood);
}

// Road pieces share one material; a monster listens only to its own kind.
TEST_F(SceneThemeTest, ThemedPiecesTakeTheirTextureAndIgnoreMissingOnesAndOtherKinds) {
  auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
  auto authored = std::make_shared<engine::Texture2D>(4, 4);
  material->SetTexture("_MainTex", authored);
  std::vector<RoadMainTexture*> pieces;
  for (const char* name : {"LVL_a", "LVL_b"}) {
    engine::GameObject* piece = engine::GameObject::Create(name);
    // Set as the shared material so that `material` is the very object the pieces draw with, and
    // the test can read the result from it.
    piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    pieces.push_back(RoadMainTexture::Get(piece));
  }
  auto monsterMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
  monsterMaterial->SetTexture("_MainTex", authored);
  engine::GameObject* monster = engine::GameObject::Create("Monster");
  monster->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(monsterMaterial);
  auto* skin = monster->AddComponent<MonsterMainTexture>();
  skin->m_emType = MonsterTextureType::M14_t;
  Step();

  NotificationCenter* center = NotificationCenter::DefaultCenter();
  auto themed = std::make_shared<engine::Texture2D>(8, 8);
  // The key is present but its pointer is empty; the pieces must keep the authored texture and not
  // clear it.
  center->PostNotification(nullptr, ZorVNotificationConstant::Notify_Change_RoadTexture,
                           NotificationData{{MgrSceneColor::kRoad, std::shared_ptr<engine::Texture2D>{}}});
  EXPECT_EQ(material->mainTexture(), authored);
  // Called directly with null, which has to return without touching the material or crashing.
  pieces[0]->NotifyChangeRoadTexture(nullptr);
  center->PostNotification(nullptr, ZorVNotificationConstant::Notify_Change_RoadTexture, NotificationData{{MgrSceneColor::kRoad, themed}});
  EXPECT_EQ(material->mainTexture(), themed);

  // M_t does not match the skin's M14_t, so the texture is ignored; the next post differs only in
  // its type and is taken.
  center->PostNotification(nullptr, ZorVNotificationConstant::Notify_Change_MonsterTexture,
                           NotificationData{{MgrSceneColor::kType, MonsterTextureType::M_t}, {MgrSceneColor::kTexture, themed}});
  EXPECT_EQ(monsterMaterial->mainTexture(), authored);
  center->PostNotification(nullptr, ZorVNotificationConstant::Notify_Change_MonsterTexture,
                           NotificationData{{MgrSceneColor::kType, MonsterTextureType::M14_t}, {MgrSceneColor::kTexture, themed}});
  EXPECT_EQ(monsterMaterial->mainTexture(), themed);
}

}  // namespace
