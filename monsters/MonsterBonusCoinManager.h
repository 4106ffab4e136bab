// MonsterBonusCoinManager: a bonus coin bursting from a kill ("coinFromMonster", pooled). The
// coin is credited when its burst starts; it then flies out to one side (and up), or out along
// one of four offsets for the coins of a double-coin kill, waits, and is drawn into the point it
// is parented to (local zero), shrinking, and goes back to the pool. A coin handed back early
// still counts.
//
// Three per-axis linear moves (x, y, z) run on the heroine's frame step; an elapsed time of -1
// means idle, and a move ends exactly on its destination in its last frame only because the
// burst's delayed snap puts it there (a frame may overshoot).
//
// Example:
//   GameObject* coin = pool->GetObjectFromPool("coinFromMonster", nullptr, nullptr);
//   coin->transform()->SetParent(collectionPoint, false);
//   coin->GetComponent<MonsterBonusCoinManager>()->LeftMove();   // +1 coin now, home in ~1.6 s
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class MonsterBonusCoinManager : public engine::ComponentOf<MonsterBonusCoinManager> {
 public:
  ZORV_COMPONENT(MonsterBonusCoinManager);
  static void DescribeFields(engine::Fields<MonsterBonusCoinManager>& fields);

  // kTemplate: the pooled kill coin.
  static constexpr std::string_view kTemplate = "coinFromMonster";
  // BurstFromKill: up to `count` coins from the pool at world point `from`, under the heroine's
  // collection point (her child 4), each starting its burst and so crediting itself: one coin a
  // side burst away from her, two the double-coin bursts left and right. Returns how many
  // burst; the caller credits the rest (no heroine or no template).
  static int BurstFromKill(engine::Vector3 from, int count);

  // Awake: the coin, which also serves as a thief's dropped coin, is readied for that now, as the
  // pool makes it (ThiefTween::ReadyOn).
  void Awake() override;
  void Update() override;

  // Side bursts.
  void LeftMove();
  void RigthMove();
  // Double-coin bursts: coins 1 (left), 2 (right), 3 (up), 4 (down).
  void StartDoubleCoinLeftMove();
  void StartDoubleCoinRigthMove();
  void StartDoubleCoinUpMove();
  void StartDoubleCoinDownMove();
  void DoubleCoinMoveComplete();

  // Axis moves: from the current local position to `destination` over `time`.
  void StartLeftRigthMove(engine::Vector3 destination, float time);
  void StartHeigthYMove(engine::Vector3 destination, float time);
  void StartLenghZMove(engine::Vector3 destination, float time);

  float leftRigthMoveTime = 0.4f;
  float leftRigthMoveHeigthY = 3.0f;
  float leftRigthMoveWidthX = 3.0f;
  float moveToPlayerTime = 0.7f;
  float waitMoveToPlater = 0.5f;
  float bornScaleRatio = 0.8f;
  float endScaleRation = 0.6f;
  float doubleBonusCion1XOffset = -2.0f, doubleBonusCion1YOffset = 0.0f;
  float doubleBonusCion2XOffset = 2.0f, doubleBonusCion2YOffset = 0.0f;
  float doubleBonusCion3XOffset = 0.0f, doubleBonusCion3YOffset = 2.0f;
  float doubleBonusCion4XOffset = 0.0f, doubleBonusCion4YOffset = -2.0f;

  float leftRigthMoveTotalTime = 0.0f, lelfRigthMoveDuringTime = -1.0f;
  engine::Vector3 lelfRigthMoveDestination, lelfRigthMoveStart;
  float widthYMoveTotalTime = 0.0f, widthYMoveDuringTime = -1.0f;
  engine::Vector3 widthYMoveDestination, widthYMoveStart;
  float lenghZMoveTotalTime = 0.0f, lenghZMoveDuringTime = -1.0f;
  engine::Vector3 lenghZMoveDestination, lenghZMoveMoveStart;
  float dt = 0.0f;

 private:
  void SideBurst(float sideSign);
  void DoubleBurst(float xOffset, float yOffset);
  void BeginBurst();
  void StartMoveToPlayer();
  engine::Routine DelayStartMoveToPlayer();
  engine::Routine MoveToPlayer();
};
