// InGameChests: the chests a run hands the heroine: the road chest she runs into, the chest a
// bomb-tool monster leaves that slides to her by itself, and the small loot that arcs from a
// defeated monster into her. Every taken chest goes once into the run's trophy tally.
//
// Example:
//   auto* chest = laid->GetComponent<InGameChestTrigerManager>();
//   chest->ResetDatas();                 // the chest of the run's level, bobbing on the road
//   chest->OnTriggerEnter(herBody);      // tallied, flies up over her head and into the pool
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "level/road/PathAwareObject.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

class InGameChestTrigerManager : public engine::ComponentOf<InGameChestTrigerManager, PathAwareObject> {
 public:
  ZORV_COMPONENT(InGameChestTrigerManager);
  static void DescribeFields(engine::Fields<InGameChestTrigerManager>& fields);

  static constexpr std::string_view NULL_ID = "NULL_ID";

  // Awake: room for the chest's texts and its model below it, made as the pool makes the road
  // piece, so that the first laying mid-run (ResetDatas) allocates nothing.
  void Awake() override;
  void ResetDatas() override;
  // OnTriggerEnter: her body takes the chest once; the volume stays off until the next reset.
  void OnTriggerEnter(engine::Collider* other) override;

  std::string currentChestId{NULL_ID};
  engine::Ref<engine::GameObject> chestModel;
  float upTiming = 1.0f;
  float upStayTiming = 0.1f;
  float downTiming = 1.0f;
  float upDownTiming = 0.7f;
  engine::Vector3 preStartlocalPosition{0.0f, 0.0f, 0.0f};
  engine::Vector3 preStartScale{0.8f, 0.8f, 0.8f};
  float startScale = 0.7f;
  float targetScale = 1.5f;
  engine::Vector3 targetPosition{0.0f, 2.5f, 0.0f};
  engine::Vector3 targetEulerAngles{0.0f, 640.0f, 0.0f};
  engine::Vector3 endEulerAngles{0.0f, 0.0f, 0.0f};
  engine::Vector3 upPosition;
  engine::Vector3 downPosition;
  engine::Tween unDown;

 private:
  engine::Routine StopChestAnimator();
  engine::Routine FlyDown();

  std::string modelName_;
};

class ChestManager : public engine::ComponentOf<ChestManager> {
 public:
  ZORV_COMPONENT(ChestManager);
  static void DescribeFields(engine::Fields<ChestManager>& fields);

  // SetChestId: the chest this object holds, `chestName` as given.
  void SetChestId(std::string_view chestName) { chestId = std::string(chestName); }
  void StartChestMove(float diatance, float moveToPlayerTime, engine::Vector3 destionation);
  void MoveToPlayer(float time, engine::Vector3 originPostin);
  void OpenBox();
  void GainChestOver();
  void Update() override;

  engine::Ref<engine::GameObject> chestModel;
  std::string chestId;
  float downEndLength = 5.0f;

 private:
  engine::Routine MoveToPlayerLater(float wait, float time);
  bool gained_ = false;
};

class ChestFlyInGame : public engine::ComponentOf<ChestFlyInGame> {
 public:
  ZORV_COMPONENT(ChestFlyInGame);
  static void DescribeFields(engine::Fields<ChestFlyInGame>& fields);

  void FlyToChareter();
  void MoveTreasureFromPlayer();

  float treasureLocalX = 0.0f;
  float treasureLocalY = 0.0f;
  float treasureLocalZ = 0.0f;
  float treasureFlyTime = 0.65f;
  float diamondYOffSet = 2.0f;
  float waitTime = 0.65f;

 private:
  engine::Routine ReturnLater();
};

class TrophyTreasureChestManager : public engine::ComponentOf<TrophyTreasureChestManager> {
 public:
  ZORV_COMPONENT(TrophyTreasureChestManager);
  static void DescribeFields(engine::Fields<TrophyTreasureChestManager>& /*fields*/) {}
};
