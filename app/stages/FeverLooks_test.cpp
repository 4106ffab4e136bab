// The fever's looks in the run scene as authored: the heroine's fever animator and the far
// background's fever backdrop while she runs the fever road, and the road's own once she is back.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "pickups/FeverModeManager.h"
#include "pickups/fever/FeverRoadParts.h"
#include "app/stages/FeverRun.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "app/stages/RecordedRun.h"
#include "testing/OwnDataFolderTest.h"
#include "testing/TempFolder.h"
#include "visuals/anim/CharacterAnimators.h"
#include "visuals/camera/CameraHelpers.h"
#include "visuals/SwitchLaneParticles.h"
#include "ui/views/ZorVUiTween.h"
#include "engine/widgets/Panel.h"
#include "player/BasicMovement.h"
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"
#include "visuals/scene/GameBackGround.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFeverGuide = 8;

class FeverLooksTest : public engine::testing::OwnDataFolderTest {
 protected:
  // The run stays as each test leaves it, with the replay's seams in place: the next test in the
  // process meets the game's own.
  void TearDown() override {
    RecordedRun::End();
    OwnDataFolderTest::TearDown();
  }

  // StepUntil: frames until `done` holds, at most a simulated minute and a half; whether it held.
  template <class Done>
  static bool StepUntil(Done done) {
    for (int frame = 0; frame < 90 * 60 && !done(); ++frame) engine::Loop::Step(kFrame);
    return done();
  }

  static std::string ControllerOf(const Player& heroine) {
    const engine::Animator* animator =
        heroine.animationPlayer != nullptr ? heroine.animationPlayer->GetComponent<engine::Animator>() : nullptr;
    return animator != nullptr && animator->runtimeAnimatorController() ? animator->runtimeAnimatorController()->name()
                                                                          : std::string();
  }

  static bool Shown(const engine::Ref<engine::MeshRenderer>& renderer) {
    return renderer != nullptr && renderer->gameObject()->activeSelf();
  }

  static bool SeaDrawn() {
    const engine::GameObject* sea = engine::GameObject::Find("Sea");
    const auto* renderer = sea != nullptr ? sea->GetComponent<engine::MeshRenderer>() : nullptr;
    return renderer != nullptr && renderer->enabled();
  }
};

TEST_F(FeverLooksTest, TheFeverDressesHerAndTheSkyAndTheRoadTakesThemBack) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  const GameBackGround* sky = GameBackGround::Current();
  ASSERT_NE(sky, nullptr) << "the run camera carries the far background";
  EXPECT_NE(heroine->gameObject()->GetComponentInChildren<ShadowController>(), nullptr) << "she casts her blob shadow";
  const std::string road = ControllerOf(*heroine);
  EXPECT_EQ(road, "Animators/Player");
  EXPECT_TRUE(Shown(sky->m_renderMoon));
  EXPECT_FALSE(Shown(sky->m_renderFeversIn));

  FeverRun::TapFullBar(*heroine);
  ASSERT_TRUE(StepUntil([&] { return heroine->isFever && heroine->isControl; }));
  EXPECT_EQ(ControllerOf(*heroine), "Animators/PlayerFever");
  EXPECT_TRUE(Shown(sky->m_renderFeversIn)) << "the fever sky is the only background shown";
  EXPECT_FALSE(Shown(sky->m_renderMoon));
  EXPECT_FALSE(Shown(sky->m_renderNomalHalfSphere));
  EXPECT_FALSE(SeaDrawn()) << "the ground plane of the ordinary road is hidden";

  ASSERT_TRUE(StepUntil([&] { return !heroine->isFever && heroine->isControl && FeverModeManager::isCanNextFever; }));
  EXPECT_EQ(ControllerOf(*heroine), road);
  EXPECT_TRUE(Shown(sky->m_renderMoon));
  EXPECT_TRUE(Shown(sky->m_renderNomalHalfSphere));
  EXPECT_FALSE(Shown(sky->m_renderFeversIn));
  EXPECT_FALSE(Shown(sky->m_renderFeversEnd));
  EXPECT_TRUE(SeaDrawn());
}

}  // namespace

namespace {

// The heroine's animation leads with the hand of each lane change: left after a left swipe,
// right after a right one, whichever hand led before.
TEST_F(FeverLooksTest, EachLaneChangeLeadsWithTheHandOfItsSide) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  SwitchLaneAnimationPlayerNew* hands = heroine->animationPlayer.Get();
  ASSERT_NE(hands, nullptr);
  for (const bool left : {true, false, true}) {
    if (left) {
      hands->ChangeRightHad();
    } else {
      hands->ChangeLeftHad();
    }
    ASSERT_TRUE(StepUntil([&] { return heroine->isControl && !heroine->basicLeftRigthMovement->isTurnning; }));
    heroine->UserInput(left ? 0 : 1);
    EXPECT_EQ(hands->GetIsLeftHand(), left) << (left ? "left" : "right");
  }
}

}  // namespace

namespace {

// The fever road's last pattern lays the end slope's triggers before its end: running up it the
// heroine's clock is pinned to her fever-end rate and the camera takes the slope pose, and the
// out trigger lets her clock go again before the fever ends.
TEST_F(FeverLooksTest, TheFeverRoadsEndSlopePinsHerClockUntilItsOutTrigger) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  FeverRun::TapFullBar(*heroine);
  bool pinned = false;
  bool pinnedAtItsRate = true;
  ASSERT_TRUE(StepUntil([&] {
    if (heroine->slopeUpTimeScale) {
      pinned = true;
      pinnedAtItsRate = pinnedAtItsRate && heroine->clockScale == heroine->feverEndRate;
    }
    return !heroine->isFever && heroine->isControl && FeverModeManager::isCanNextFever;
  }));
  EXPECT_TRUE(pinned) << "the end slope's trigger was never met";
  EXPECT_TRUE(pinnedAtItsRate);
  EXPECT_FALSE(heroine->slopeUpTimeScale) << "the out trigger let her clock go";
}

}  // namespace

namespace {

// The blade in her hand keeps its own animator in step with the run's clock: slowed with her,
// stopped while she is paused.
TEST_F(FeverLooksTest, HerBladesAnimatorKeepsTheRunsClock) {
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  auto* sword = heroine->gameObject()->GetComponentInChildren<SwordAnimationController>();
  ASSERT_NE(sword, nullptr) << "her weapon, as its template lays it, carries its animator's driver";
  const engine::Animator* blade = sword->GetComponent<engine::Animator>();
  ASSERT_NE(blade, nullptr);
  for (const float clock : {0.5f, 0.0f, 1.0f}) {
    heroine->clockScale = clock;
    engine::Loop::Step(kFrame);
    EXPECT_FLOAT_EQ(blade->speed(), sword->speedBackup * clock) << clock;
  }
}

}  // namespace

namespace {

// Her two height followers as her template carries them: the sky-light effect keeps one unit
// below her height, and the area effect under her stays on the ground while she jumps.
TEST_F(FeverLooksTest, TheHeightFollowersKeepBelowHerAndOnTheGroundThroughAJump) {
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  const engine::GameObject* sky = engine::GameObject::Find("Tianguang");
  const engine::GameObject* ground = engine::GameObject::Find("AoeGround");
  ASSERT_NE(sky, nullptr);
  ASSERT_NE(ground, nullptr);
  ASSERT_NE(sky->GetComponent<TianguangHeight>(), nullptr);
  ASSERT_NE(ground->GetComponent<AoeKeepDown>(), nullptr);
  const float groundY = ground->transform()->position().y;
  heroine->UserInput(2);  // a jump
  float highest = 0.0f;
  for (int frame = 0; frame < 20; ++frame) {
    engine::Loop::Step(kFrame);
    const float up = heroine->basicMovement->GetTotalYMove();
    highest = std::max(highest, up);
    EXPECT_NEAR(sky->transform()->localPosition().y, heroine->transform()->localPosition().y - 1.0f, 1e-4f) << frame;
    EXPECT_NEAR(ground->transform()->localPosition().y, -up, 1e-4f) << frame;
  }
  EXPECT_GT(highest, 0.5f) << "she jumped";
  EXPECT_NEAR(ground->transform()->position().y, groundY, 0.3f) << "the area effect stayed down";
}

}  // namespace

namespace {

// The battle HUD as its template lays it out fades out with the fever's entry fog and comes back
// once she runs the fever road.
TEST_F(FeverLooksTest, TheBattleHudFadesWithTheFeversEntryAndComesBack) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  const engine::GameObject* hud = engine::GameObject::Find("BattleHud");
  ASSERT_NE(hud, nullptr);
  const auto* panel = hud->GetComponent<engine::Panel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(hud->GetComponent<ZorVUiTween>(), nullptr);
  EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
  FeverRun::TapFullBar(*heroine);
  float faintest = 1.0f;
  ASSERT_TRUE(StepUntil([&] {
    faintest = std::min(faintest, panel->alpha());
    return heroine->isFever && heroine->isControl;
  }));
  EXPECT_LT(faintest, 0.05f) << "the HUD faded with the entry";
  engine::Loop::Step(kFrame);
  for (int frame = 0; frame < 3 * 60 && panel->alpha() < 0.999f; ++frame) engine::Loop::Step(kFrame);
  EXPECT_NEAR(panel->alpha(), 1.0f, 1e-3f) << "the HUD came back on the fever road";
  // The fever played out, as a player's would be: the fever's shared services end where a fever
  // leaves them.
  ASSERT_TRUE(StepUntil([&] { return !heroine->isFever && heroine->isControl && FeverModeManager::isCanNextFever; }));
  EXPECT_NEAR(panel->alpha(), 1.0f, 1e-3f) << "the HUD is back after the exit";
}

}  // namespace

namespace {

// The lane-switch trail her template carries leans into a lane change, the way she goes, and
// straightens again; its velocity keeper takes the change's full push and lets it fall back, and
// its forcer bends the scene's gravity against the move, so the trail's particles drift, and
// lets it settle.
TEST_F(FeverLooksTest, TheLaneSwitchTrailLeansIntoALaneChangeAndStraightens) {
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  const engine::GameObject* trail = engine::GameObject::Find("SwitchLaneTrail");
  ASSERT_NE(trail, nullptr);
  const auto* turner = trail->GetComponent<SwitchLaneParticleTurner>();
  const auto* velocity = trail->GetComponent<SwitchLaneParticleVelocity>();
  ASSERT_NE(turner, nullptr);
  ASSERT_NE(velocity, nullptr);
  ASSERT_NE(trail->GetComponent<SwitchLaneParticleForcer>(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return heroine->isControl && !heroine->basicLeftRigthMovement->isTurnning; }));
  heroine->UserInput(0);  // to the left
  float leanest = 0.0f;  // the most negative yaw seen, in degrees within -180 .. 180
  float pushed = 0.0f;
  float sideways = 0.0f;  // the largest gravity seen, along her road's right
  for (int frame = 0; frame < 60; ++frame) {
    engine::Loop::Step(kFrame);
    const engine::Transform* road = heroine->transform()->parent();
    const engine::Vector3 right = road != nullptr ? road->right().normalized() : engine::Vector3::right();
    sideways = std::max(sideways, engine::Vector3::Dot(engine::Physics::gravity(), right));
    EXPECT_NEAR(engine::Physics::gravity().y, 0.0f, 1e-4f);
    float yaw = trail->transform()->localEulerAngles().y;
    if (yaw > 180.0f) yaw -= 360.0f;
    leanest = std::min(leanest, yaw);
    pushed = std::max(pushed, velocity->forceX);
  }
  EXPECT_LT(leanest, -turner->maxAngle * 0.5f) << "it leant to the left";
  float yaw = trail->transform()->localEulerAngles().y;
  if (yaw > 180.0f) yaw -= 360.0f;
  EXPECT_NEAR(yaw, 0.0f, 0.5f) << "and straightened";
  EXPECT_GT(pushed, 0.0f);
  EXPECT_NEAR(velocity->forceX, 0.0f, 1e-3f);
  EXPECT_GT(sideways, 1.0f) << "a move to the left pushes the particles right";
  EXPECT_NEAR(engine::Physics::gravity().magnitude(), 0.0f, 1e-3f) << "and the push settles";
}

}  // namespace

namespace {

// The fever patterns lay the side road beside the fever road: its start shows its glow when
// laid, the heroine's passing sets its slab travelling with her, its speed lines keep pace with
// her, and each fever road piece shows its glowing edges when it is laid.
TEST_F(FeverLooksTest, TheFeverPatternsLayASideRoadThatTravelsWithHer) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  FeverRun::TapFullBar(*heroine);
  ASSERT_TRUE(StepUntil([&] { return heroine->isFever && heroine->isControl; }));
  const auto moved = [] {
    for (const FeverAuxiliaryRoadMover* mover : engine::Object::FindObjectsOfType<FeverAuxiliaryRoadMover>()) {
      if (mover->haveMoved && mover->originPostionZ > 0.0f) return true;
    }
    return false;
  };
  ASSERT_TRUE(StepUntil([&] { return moved() || !heroine->isFever; }));
  EXPECT_TRUE(moved()) << "no side road was set travelling by her passing";

  const auto glowing = [](const auto& components, auto shown) {
    return std::any_of(components.begin(), components.end(), shown);
  };
  EXPECT_TRUE(glowing(engine::Object::FindObjectsOfType<FeverRoadPathAware>(), [](const FeverRoadPathAware* start) {
    return start->transform()->GetChild(1)->gameObject()->activeSelf();
  })) << "no side road's start shows its glow";
  EXPECT_TRUE(glowing(engine::Object::FindObjectsOfType<ShowFeverObject>(), [](const ShowFeverObject* piece) {
    return !piece->meshList.empty() && piece->meshList.front() && piece->meshList.front()->activeSelf();
  })) << "no fever road piece shows its edges";

  std::vector<FeverFudaoMiddle*> lines;
  ASSERT_TRUE(StepUntil([&] {
    lines = engine::Object::FindObjectsOfType<FeverFudaoMiddle>();
    return !lines.empty() || !heroine->isFever;
  }));
  ASSERT_FALSE(lines.empty()) << "no speed lines were laid";
  const float lineZ = lines.front()->transform()->position().z;
  const float herZ = heroine->transform()->position().z;
  for (int frame = 0; frame < 30; ++frame) engine::Loop::Step(kFrame);
  if (heroine->isFever && heroine->isControl) {
    EXPECT_NEAR(lines.front()->transform()->position().z - lineZ, heroine->transform()->position().z - herZ, 0.5f)
        << "the speed lines fell behind her";
  }
}

}  // namespace

namespace {

// Her blade carries her weapon's trail, drawn as a tapering line in the trail's colour.
TEST_F(FeverLooksTest, HerBladeCarriesHerWeaponsTrail) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kFeverGuide);
  ASSERT_TRUE(RecordedRun::Begin(RunStart::kFreshWorld));
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  const auto trail = [heroine] {
    std::string material;
    for (const engine::LineRenderer* line : heroine->gameObject()->GetComponentsInChildren<engine::LineRenderer>()) {
      if (!line->gameObject()->name().starts_with("Tuowei") || line->sharedMaterials().empty() || !line->sharedMaterials().front()) continue;
      material = line->sharedMaterials().front()->name();
    }
    return material;
  };
  EXPECT_EQ(trail(), "Trail_FX_Trail_0") << "the first blade's trail";
}

}  // namespace
