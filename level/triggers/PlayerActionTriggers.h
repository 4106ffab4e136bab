// Player-action and section triggers: while the heroine's body is inside their volume (or as it
// enters or leaves) they change what she may do or how she moves: flight, wall climbs, lane
// changes, diving, her vertical pull, the jump onto higher ground while invincible, the end of a
// wall run, the alley road, the tunnel side view, and the counts of jumps and slides for tasks.
//
// Example (pattern-object template components, each with a trigger collider):
//   {"type": "LeftRightFreezer"}   ...   {"type": "LeftRightDefreezer"}
//   {"type": "XiangTrigger", "fields": {"xiangLevelName": "lv_alley_1"}}
//   {"type": "InGameActionTrigger", "fields": {"througthbosSpecies": "SLIDEOVER"}}
#pragma once

#include <string>

#include "level/triggers/HeroineTrigger.h"

// FlyTrigger: flight allowed from here on.
class FlyTrigger : public engine::ComponentOf<FlyTrigger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(FlyTrigger);
  void OnHeroineEnter(Player& heroine) override;
};

// ClimbWallTrigger: leaving it lets a new wall climb start and puts her upright with normal gravity.
class ClimbWallTrigger : public engine::ComponentOf<ClimbWallTrigger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(ClimbWallTrigger);
  void OnHeroineExit(Player& heroine) override;
};

class LeftRightFreezer : public engine::ComponentOf<LeftRightFreezer, HeroineTrigger> {
 public:
  ZORV_COMPONENT(LeftRightFreezer);
  void OnHeroineEnter(Player& heroine) override;
};

class LeftRightDefreezer : public engine::ComponentOf<LeftRightDefreezer, HeroineTrigger> {
 public:
  ZORV_COMPONENT(LeftRightDefreezer);
  void OnHeroineEnter(Player& heroine) override;
};

class SwimDownForbidder : public engine::ComponentOf<SwimDownForbidder, HeroineTrigger> {
 public:
  ZORV_COMPONENT(SwimDownForbidder);
  void OnHeroineEnter(Player& heroine) override;
  void OnHeroineExit(Player& heroine) override;
};

// PlayerUpEnd, PlayerDownEnd: her rise (fall) stops and she is pulled down (pushed up) at 14.
class PlayerUpEnd : public engine::ComponentOf<PlayerUpEnd, HeroineTrigger> {
 public:
  ZORV_COMPONENT(PlayerUpEnd);
  void OnHeroineEnter(Player& heroine) override;
};

class PlayerDownEnd : public engine::ComponentOf<PlayerDownEnd, HeroineTrigger> {
 public:
  ZORV_COMPONENT(PlayerDownEnd);
  void OnHeroineEnter(Player& heroine) override;
};

// InvincibleAutoJump: an invincible heroine jumps by herself onto the higher ground ahead, whose
// height is the nearest LocalYRecorder's plus the trigger parent's local y.
class InvincibleAutoJump : public engine::ComponentOf<InvincibleAutoJump, HeroineTrigger> {
 public:
  ZORV_COMPONENT(InvincibleAutoJump);
  static void DescribeFields(engine::Fields<InvincibleAutoJump>& fields);
  void OnHeroineEnter(Player& heroine) override;

  bool noResponseToEnlarge = false;
};

// FeiYanZouBiEndTrigger: the end of one wall-run piece; without a next piece the wall run ends.
class FeiYanZouBiEndTrigger : public engine::ComponentOf<FeiYanZouBiEndTrigger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(FeiYanZouBiEndTrigger);
  void OnHeroineExit(Player& heroine) override;
};

// XiangTrigger: gives her the alley level and the alley road (the first child of its parent).
class XiangTrigger : public engine::ComponentOf<XiangTrigger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(XiangTrigger);
  static void DescribeFields(engine::Fields<XiangTrigger>& fields);
  void OnHeroineEnter(Player& heroine) override;
  void OnHeroineExit(Player& heroine) override;

  std::string xiangLevelName;
};

class TransferToXiang : public engine::ComponentOf<TransferToXiang, HeroineTrigger> {
 public:
  ZORV_COMPONENT(TransferToXiang);
  void OnHeroineEnter(Player& heroine) override;
};

class XiangEnd : public engine::ComponentOf<XiangEnd, HeroineTrigger> {
 public:
  ZORV_COMPONENT(XiangEnd);
  void OnHeroineEnter(Player& heroine) override;
};

class TunnelSideGameStarter : public engine::ComponentOf<TunnelSideGameStarter, HeroineTrigger> {
 public:
  ZORV_COMPONENT(TunnelSideGameStarter);
  void OnHeroineEnter(Player& heroine) override;
};

class TunnelSideGameEnd : public engine::ComponentOf<TunnelSideGameEnd, HeroineTrigger> {
 public:
  ZORV_COMPONENT(TunnelSideGameEnd);
  void OnHeroineEnter(Player& heroine) override;
};

class JumpCliffControll : public engine::ComponentOf<JumpCliffControll, HeroineTrigger> {
 public:
  ZORV_COMPONENT(JumpCliffControll);
  void OnHeroineEnter(Player& heroine) override;
};

enum class JumpOrSlideObstacles { JUMPOVER = 0, SLIDEOVER = 1 };

// InGameActionTrigger: counts a jumped or slid obstacle (and a jumped shrimp or shark).
class InGameActionTrigger : public engine::ComponentOf<InGameActionTrigger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(InGameActionTrigger);
  static void DescribeFields(engine::Fields<InGameActionTrigger>& fields);
  void OnHeroineEnter(Player& heroine) override;

  JumpOrSlideObstacles througthbosSpecies = JumpOrSlideObstacles::JUMPOVER;
};

// BossModeManager: a flag others read and write.
class BossModeManager : public engine::ComponentOf<BossModeManager> {
 public:
  ZORV_COMPONENT(BossModeManager);
  static void DescribeFields(engine::Fields<BossModeManager>& fields);
  bool isBossMode = false;
};

// WhaleTrigger: removes its own object when she arrives.
class WhaleTrigger : public engine::ComponentOf<WhaleTrigger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(WhaleTrigger);
  static void DescribeFields(engine::Fields<WhaleTrigger>& fields);
  void OnHeroineEnter(Player& heroine) override;

  engine::Ref<engine::GameObject> whale;
};

// Markers: placed in patterns, no behaviour of their own.
class AutoJumper : public engine::ComponentOf<AutoJumper, HeroineTrigger> {
 public:
  ZORV_COMPONENT(AutoJumper);
};
class BossModeEnter : public engine::ComponentOf<BossModeEnter, HeroineTrigger> {
 public:
  ZORV_COMPONENT(BossModeEnter);
};
class PlayerDodgeControll : public engine::ComponentOf<PlayerDodgeControll, HeroineTrigger> {
 public:
  ZORV_COMPONENT(PlayerDodgeControll);
};
class playerDodForSwimDown : public engine::ComponentOf<playerDodForSwimDown, HeroineTrigger> {
 public:
  ZORV_COMPONENT(playerDodForSwimDown);
};
class PlayerUpStart : public engine::ComponentOf<PlayerUpStart, HeroineTrigger> {
 public:
  ZORV_COMPONENT(PlayerUpStart);
};
class PlayerDownStart : public engine::ComponentOf<PlayerDownStart, HeroineTrigger> {
 public:
  ZORV_COMPONENT(PlayerDownStart);
};
class playerDodgeControllOther : public engine::ComponentOf<playerDodgeControllOther, HeroineTrigger> {
 public:
  ZORV_COMPONENT(playerDodgeControllOther);
};
class playerDodgeEndControll : public engine::ComponentOf<playerDodgeEndControll, HeroineTrigger> {
 public:
  ZORV_COMPONENT(playerDodgeEndControll);
};
class TopKeeperSaver : public engine::ComponentOf<TopKeeperSaver, HeroineTrigger> {
 public:
  ZORV_COMPONENT(TopKeeperSaver);
};
