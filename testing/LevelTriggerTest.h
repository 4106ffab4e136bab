// LevelTriggerTest: a fixture for the level components' tests: a fresh world with the heroine of
// MoverScene (her body "PlayerNoumenon" given a small box, control on), a recording seam in place
// of the subsystems the triggers call, a recording audio backend, and helpers that walk her carrier
// or a monster through trigger volumes step by step. Header-only; only tests include it.
//
// Example:
//   TEST_F(LevelTriggerTest, Spikes) {
//     Trigger(spikes, {2.0f, 2.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
//     Walk({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 12.0f});
//     EXPECT_EQ(neighbours->bloodTaken, 1);
//   }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "level/triggers/LevelNeighbours.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "run/RebirthManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

// RecordingNeighbours: what the triggers asked of the subsystems around them.
class RecordingNeighbours : public LevelNeighbours {
 public:
  void subBlood(bool /*isMonsterAttack*/, int addCount) override { bloodTaken -= addCount; }
  void TriggerCombo() override { ++combos; }
  void UpdateStats(std::string_view targetType, float delta) override {
    stats.push_back(std::string(targetType) + " " + std::to_string(static_cast<int>(delta)));
  }
  void OnKPIChanged(std::string_view targetType, int amount) override {
    kpis.push_back(std::string(targetType) + " " + std::to_string(amount));
  }
  bool inShield() override { return shield; }
  bool isInFever() override { return fever; }
  bool startRay() override { return ray; }
  void StopFeverRay() override { ray = false; }
  void SetFollowCameraTarget(engine::GameObject* target) override { cameraTarget = target; }
  void CameraIndicatorUpStart(engine::GameObject* indicator) override { calls.push_back("up " + indicator->name()); }
  void CameraIndicatorUpEnd(engine::GameObject* indicator) override { calls.push_back("down " + indicator->name()); }
  void StartTunnelSideGame() override { calls.push_back("tunnel on"); }
  void EndTunnelSideGame() override { calls.push_back("tunnel off"); }
  void CreateGetHurtParticle(float seconds) override { calls.push_back("hurt effect " + std::to_string(seconds)); }
  void CreateGetTongguoGuoTVRI(float seconds) override { calls.push_back("gate effect " + std::to_string(seconds)); }
  void ResetSceneColor() override { calls.push_back("colour reset"); }
  std::string GetFunctionLevelMapName(std::string_view functionId) override {
    return functionId == "K_G_FMFYZB" ? "lv_guide_fly" : "";
  }
  void RemovePreloadLevel(std::string_view functionId) override { calls.push_back("unload " + std::string(functionId)); }
  bool GetisDarkMode() override { return darkMode; }
  bool IsGuideOccured(int guideIndex) override { return guideIndex == occurredGuide; }
  void SetComleteFlyMonsterAndFYZBPlayOneTimes(bool complete) override { calls.push_back(complete ? "fly guide done" : ""); }
  void TransferToXiang() override { calls.push_back("to the alley"); }
  void MissleBomb(engine::GameObject* missile) override { calls.push_back("bomb " + missile->name()); }

  int bloodTaken = 0;
  int combos = 0;
  bool shield = false;
  bool fever = false;
  bool ray = true;
  bool darkMode = false;
  int occurredGuide = -1;
  // cameraTarget: a record of what the camera was last told to follow; only compared.
  engine::GameObject* cameraTarget = nullptr;
  std::vector<std::string> stats, kpis, calls;
};

// RecordingMonster: a monster that counts what the triggers made it do.
class RecordingMonster : public engine::ComponentOf<RecordingMonster, Monster> {
 public:
  void MonsterDie() override { ++deaths; }
  // Update: the triggers move it and set its state; its own step would carry it on.
  void Update() override {}
  void moveBackLeftRight(engine::GameObject* /*sideWall*/, engine::GameObject* /*monster*/) override { ++pushes; }
  void SetBackAttactTimeForMonster() override { ++backAttackTimes; }
  void GoInToSpecialRoad(SpecialRoadPath* /*road*/) override { ++specialRoadsEntered; }
  void ExitSpecialRoad(SpecialRoadPath* /*road*/) override { ++specialRoadsLeft; }

  int deaths = 0, pushes = 0, backAttackTimes = 0, specialRoadsEntered = 0, specialRoadsLeft = 0;
};

class LevelTriggerTest : public engine::EngineTest {
 protected:
  LevelTriggerTest() {
    auto recorder = std::make_unique<RecordingNeighbours>();
    neighbours = recorder.get();
    LevelNeighbours::Use(std::move(recorder));
    heroine = scene.MakeHeroine();
    heroine->isControl = true;
    body = heroine->transform()->GetChild(0)->gameObject();
    body->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.0f, 0.5f});
    Step();
  }
  ~LevelTriggerTest() override {
    LevelNeighbours::Use(nullptr);
    RebirthManager::isRebirthing = false;
  }

  // Trigger: a trigger box on `object`.
  static engine::BoxCollider* Trigger(engine::GameObject* object, engine::Vector3 size, engine::Vector3 centre) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    box->SetCenter(centre);
    return box;
  }
  // Walk: moves the heroine's carrier from `from` to `to` in steps of at most 0.25 units a frame.
  void Walk(engine::Vector3 from, engine::Vector3 to) { Move(carrier(), from, to); }
  // MakeMonster: a monster root `name` at `at` with its side volume at root/body/sideWallTrriger.
  RecordingMonster* MakeMonster(const std::string& name, engine::Vector3 at) {
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform()->SetPosition(at);
    engine::GameObject* bodyNode = engine::GameObject::Create("body");
    bodyNode->transform()->SetParent(root->transform(), false);
    engine::GameObject* side = engine::GameObject::Create("sideWallTrriger");
    side->transform()->SetParent(bodyNode->transform(), false);
    Trigger(side, {0.5f, 1.0f, 0.5f}, {0.0f, 0.5f, 0.0f});
    return root->AddComponent<RecordingMonster>();
  }
  void MoveMonster(RecordingMonster* monster, engine::Vector3 to) {
    Move(monster->transform(), monster->transform()->position(), to);
  }
  // Revive: the heroine alive and in control again after a test's death.
  void Revive() {
    heroine->crashDie = false;
    heroine->alive = true;
    heroine->isControl = true;
    heroine->enlargeInvincible = false;
    neighbours->bloodTaken = 0;
    carrier()->SetPosition({0.0f, 0.0f, 0.0f});
    Step(2);
  }
  engine::Transform* carrier() const { return heroine->transform()->parent(); }

  engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
  engine::testing::MoverScene scene;
  // neighbours, heroine, body: made by this fixture for one test; they go only with its world.
  RecordingNeighbours* neighbours = nullptr;
  Player* heroine = nullptr;
  engine::GameObject* body = nullptr;

 private:
  void Move(engine::Transform* mover, engine::Vector3 from, engine::Vector3 to) {
    const int steps = std::max(1, static_cast<int>(engine::Vector3::Distance(from, to) / 0.25f));
    for (int i = 0; i <= steps; ++i) {
      mover->SetPosition(engine::Vector3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
  }
};
