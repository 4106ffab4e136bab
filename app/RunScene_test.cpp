// The run scene "SC_Game" from its scene file and the heroine's template: preloaded, started and
// run along the road chain of the first level map.
#include <gtest/gtest.h>

#include <cmath>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "level/road/Path.h"
#include "level/road/RoadConnector.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "run/start/RunNeighbours.h"
#include "services/net/GameGate.h"
#include "visuals/ParticleActiveManager.h"
#include "hud/VwCtrls4Battle.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

class RunSceneTest : public engine::EngineTest {
 protected:
  ~RunSceneTest() override { ZorvServiceFactory::SharedZorvServiceFactory()->ZiDongPao = false; }
  // StartAutoRun: the auto-run switch, which stops the level's deadly hazards, until the test ends.
  static void StartAutoRun() { ZorvServiceFactory::SharedZorvServiceFactory()->ZiDongPao = true; }
  // AsAReturningPlayer: the first battle behind her, so the run plays the level map itself.
  static void AsAReturningPlayer() {
    INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
    guides->BanGuideOccurrence(0);
    guides->BanGuideOccurrence(kLevelTaskGuide);
  }
  // LayAhead: an authored template set on her road `ahead` units in front of her, `sideways` to
  // the road's right of its middle.
  static engine::GameObject* LayAhead(const Player* heroine, const char* templatePath, float ahead, float sideways = 0.0f) {
    auto loaded = engine::Resources::LoadTemplate(templatePath);
    EXPECT_TRUE(loaded) << loaded.error();
    if (!loaded) return nullptr;
    engine::GameObject* placed = loaded->Instantiate();
    const engine::Transform* carrier = heroine->transform()->parent();
    placed->transform()->SetPositionAndRotation(carrier->position() + carrier->right() * sideways + carrier->forward() * ahead,
                                                carrier->rotation());
    return placed;
  }
};

// The road chain under her, with the level's hazards switched off (the auto-run switch stops the
// deadly ones, a long invincibility the hurting ones): a heroine without input would die on them.
TEST_F(RunSceneTest, TheHeroineRunsTheFirstLevelMapByHerself) {
  AsAReturningPlayer();
  engine::testing::PlayFirstLevel("lv_start_1");
  engine::SceneFiles::Use();
  StartAutoRun();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(2 * 60);  // the preloading
  // The preload built the revive page, hidden, so that a first death builds nothing.
  const auto* hud = engine::Object::FindObjectOfType<VwCtrls4Battle>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->GobjPauseandRebirth);
  EXPECT_FALSE(hud->GobjPauseandRebirth->activeSelf());
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  heroine->InvincibleStart(3600.0f, false);
  EXPECT_TRUE(heroine->GetInited());
  EXPECT_TRUE(heroine->isStarted);
  Step(4 * 60);  // the start sequence is over after about 4 s
  RoadFollower* follower = heroine->roadFollower.Get();
  ASSERT_NE(follower, nullptr);
  EXPECT_GT(follower->speed, 0.0f);
  EXPECT_TRUE(heroine->basicMovement->GetIsMove());

  const float startZ = heroine->transform()->position().z;
  std::size_t mostPast = 0, mostTriggers = 0;
  // The level's speed gates change her speed on the way: she covers what her speeds add up to.
  float expected = 0.0f;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    expected += follower->speed / 60.0f;
    Step();
    mostPast = std::max(mostPast, follower->pastPathCount());
    mostTriggers = std::max(mostTriggers, follower->pathRoadTriggerCount());
  }
  const float run = heroine->transform()->position().z - startZ;
  EXPECT_NEAR(run, expected, 2.0f * follower->speed) << "she never stalled";
  EXPECT_NEAR(heroine->totalDist, heroine->transform()->position().z, 30.0f);
  EXPECT_GT(RoadConnector::Index, static_cast<int>(run / 116.0f));
  EXPECT_TRUE(heroine->isRealLive());
  EXPECT_FLOAT_EQ(heroine->transform()->localPosition().y, 1.0f);
  // The level's lane triggers may put her on another lane: she stands on a lane's centre.
  const float x = heroine->transform()->localPosition().x;
  EXPECT_NEAR(x, 3.0f * std::round(x / 3.0f), 1e-4f);
  EXPECT_LE(mostPast, 3u);
  EXPECT_LE(mostTriggers, 6u);
  // A magic monster laid ahead of its level's end asks the point table for the level then
  // current, which holds no points, and takes the previous level's, saying so; nothing else is
  // wrong on the way.
  std::size_t errors = 0;
  for (const engine::LogLine& line : log.lines()) {
    errors += line.level == engine::LogLevel::Error && line.text.find("怪的位置和表不对应") == std::string::npos;
  }
  EXPECT_EQ(errors, 0u);
}

// Hazards as the level places them, from their authored templates, set on her road ahead of her.
TEST_F(RunSceneTest, AuthoredHazardsOnHerRoadCostBloodAndADeadlyOneEndsTheRun) {
  engine::testing::PlayFirstLevel("lv_start_1");
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(5 * 60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  InGameDataManager* run = heroine->ingamedatamanager;
  ASSERT_EQ(run->getBlood(), 3);
  LayAhead(heroine, "PrimitiveObjects/Trigger_Hurt", 12.0f);
  for (int frame = 0; frame < 120 && run->getBlood() == 3; ++frame) Step();
  EXPECT_EQ(run->getBlood(), 2) << "the hurting obstacle took one blood";
  EXPECT_TRUE(heroine->isRealLive());

  Step(90);  // past the second of invulnerability after the hit
  LayAhead(heroine, "PrimitiveObjects/IO_Demise_a_0", 12.0f);
  for (int frame = 0; frame < 120 && heroine->alive; ++frame) Step();
  EXPECT_FALSE(heroine->alive) << "running through the deadly obstacle killed her";
  EXPECT_EQ(run->getBlood(), 0);
  // No revive dialog in this game yet: the offer is refused and the run ends at its result.
  Step(4 * 60);
  EXPECT_TRUE(heroine->isInResult);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// While she is invincible the turner on her root node looks ahead and takes her past a deadly
// obstacle in her lane by itself: a roll, a jump or a lane change (this one, 2 high, she jumps).
TEST_F(RunSceneTest, InvincibleSheGetsPastAnObstacleInHerLaneByHerself) {
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(5 * 60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  InGameDataManager* run = heroine->ingamedatamanager;
  const int turnsBefore = run->automaticTurnCount;
  heroine->InvincibleStart(5.0f, false);
  const float lane = heroine->transform()->localPosition().x;
  ASSERT_NE(LayAhead(heroine, "PrimitiveObjects/Obstacle_1", 14.0f, lane), nullptr);
  bool jumped = false, rolled = false;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    jumped |= heroine->basicMovement->isJumping;
    rolled |= heroine->basicMovement->isRoll;
  }
  EXPECT_TRUE(heroine->alive) << "she ran into the deadly obstacle";
  EXPECT_TRUE(jumped || rolled || run->automaticTurnCount > turnsBefore ||
              std::abs(heroine->transform()->localPosition().x - lane) > 1.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// A run whose every revive is taken goes on through its deaths: each landing, also one on the
// next road past its start, keeps the road chain and the patterns on it coming.
TEST_F(RunSceneTest, RevivesKeepTheRoadsAndTheirSavePointsComing) {
  class EveryRevive : public RunNeighbours {
   public:
    void DisplaySavePointUIEffect() override {
      ++savePoints;
      RunNeighbours::DisplaySavePointUIEffect();
    }
    int savePoints = 0;
  };
  auto installed = std::make_unique<EveryRevive>();
  EveryRevive* neighbours = installed.get();
  RunNeighbours::Use(std::move(installed));
  // The player answers every revive dialog with a revive item (the one way offered at any count).
  VwDialogs4BattleRebrith::onOpened = [](VwDialogs4BattleRebrith& dialog) {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->AddRebirthItemCount(1);
    dialog.RebirthItemPayReborn();
  };
  // A returning player: a first run (the battle guide not finished) goes to its result at the
  // first death, with no revive offered.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  heroine->ingamedatamanager->MaxRebirthTimes = 1 << 30;
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  for (int minute = 0; minute < 25; ++minute) {
    const int savePoints = neighbours->savePoints;
    Step(60 * 60);
    EXPECT_GT(neighbours->savePoints, savePoints) << "no save point in minute " << minute;
  }
  EXPECT_GT(statistics->GetRebirthTimeInThisRound(), 10) << "she died and was revived again and again";
  EXPECT_FALSE(heroine->isInResult);
  VwDialogs4BattleRebrith::onOpened = nullptr;
  RunNeighbours::Use(nullptr);
}

// 4 s into her run the start clears the origin of her ground: from then on only the ground path
// each road piece carries holds her up. Every level lays each kind of main-world road in turn (the
// sea start builds its pipe section by itself, pieces of their own): she runs across all of them.
TEST_F(RunSceneTest, AfterTheStartClearsHerGroundOriginEveryKindOfRoadHoldsHerUp) {
  AsAReturningPlayer();
  engine::SceneFiles::Use();
  StartAutoRun();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(2 * 60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  heroine->InvincibleStart(3600.0f, false);
  auto* levels = dynamic_cast<LevelManagerImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager());
  ASSERT_NE(levels, nullptr);
  // Wherever the road selector stands in its level, a split comes before the sea start, whose
  // section runs on to the end of the test.
  const std::vector<std::string> kinds{"road-split", "road-vvv", "road-split", "road-vvv",      "road-split",
                                       "road-vvv",   "road-vvv", "road-vvv",   "road-sea-start", "road-vvv"};
  for (auto& [level, roads] : levels->levelToRoads) roads = kinds;

  for (int frame = 0; frame < 10 * 60 && heroine->basicMovement->GetOriginalCurrentGroundLevel() != -1.0f; ++frame) Step();
  ASSERT_FLOAT_EQ(heroine->basicMovement->GetOriginalCurrentGroundLevel(), -1.0f) << "the start cleared her ground origin";
  RoadFollower* follower = heroine->roadFollower.Get();
  std::set<std::string> ranOn;
  float lowest = heroine->transform()->localPosition().y;
  for (int frame = 0; frame < 80 * 60 && heroine->isRealLive(); ++frame) {
    Step();
    if (const Path* road = follower->pathScript()) ranOn.insert(road->roadObject()->name());
    lowest = std::min(lowest, heroine->transform()->localPosition().y);
  }
  EXPECT_TRUE(heroine->isRealLive());
  EXPECT_GE(lowest, 0.5f) << "she sank below her road";
  // Which branch of a split, or which side of the pipe section, she takes is up to her turner.
  const auto ranOnOneOf = [&ranOn](std::vector<std::string> names) {
    for (const std::string& name : names) {
      if (ranOn.count(name) == 1) return true;
    }
    return false;
  };
  EXPECT_TRUE(ranOnOneOf({"road-vvv"}));
  EXPECT_TRUE(ranOnOneOf({"road-split", "road-split-right"}));
  EXPECT_TRUE(ranOnOneOf({"road-sea-start"}));
  EXPECT_TRUE(ranOnOneOf({"pipestraightleftStart", "pipestraightright"}));
  EXPECT_TRUE(ranOnOneOf({"pipecurveleft", "pipecurveright"}));
  EXPECT_TRUE(ranOnOneOf({"road-seaaaa"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// The run scene's sky camera and hurt cover carry the tall classes' camera offset and particle
// size: a tall phone moves the sky camera off the main camera's middle and shrinks the cover's
// first particles, a phone of the common shape keeps both as laid.
TEST_F(RunSceneTest, TheSkyCameraAndTheHurtCoverFollowTheDeviceClass) {
  AsAReturningPlayer();
  engine::SceneFiles::Use();
  struct Case {
    ResolutionType type;
    engine::Vector3 skyCamera;
    float coverSize;
  };
  GameGate* gate = GameGate::sharedInstance();
  for (const Case& c : {Case{ResolutionType::iphone, {0.0f, 0.0f, 0.0f}, 1.0f}, Case{ResolutionType::iPX, {0.0f, 0.1f, 0.15f}, 0.4f},
                        Case{ResolutionType::SonyXperia1, {0.0f, 0.1f, -0.2f}, 1.0f}}) {
    SCOPED_TRACE(ResolutionTypeName(c.type));
    gate->_CurResolution = c.type;
    gate->isSetFenBianLv = true;
    engine::testing::PlayFirstLevel("lv_start_1");
    ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step(60);
    Player* heroine = Player::sharedPlayer();
    ASSERT_NE(heroine, nullptr);
    const engine::GameObject* camera = engine::GameObject::Find("RunCamera");
    ASSERT_NE(camera, nullptr);
    engine::Transform* skyCamera = camera->transform()->Find("SkyCamera");
    ASSERT_NE(skyCamera, nullptr);
    engine::GameObject* sky = skyCamera->gameObject();
    // Entering the sea shows the sky camera, which lays itself out then.
    sky->SetActive(true);
    Step();
    EXPECT_EQ(sky->transform()->localPosition(), c.skyCamera);
    ParticleActiveManager* effects = heroine->particleActiveManager.Get();
    ASSERT_NE(effects, nullptr);
    effects->CreateHurtCoverParticle(effects->Anchor());
    Step();
    ASSERT_TRUE(effects->HoldsEffect(effects->getHurtCover));
    const engine::Transform* part = effects->getHurtCover->transform()->Find("Part1");
    ASSERT_NE(part, nullptr);
    const auto* particles = part->gameObject()->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->main.startSize, c.coverSize);
  }
  gate->_CurResolution = ResolutionType::iphone;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
