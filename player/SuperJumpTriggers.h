// The springboard's level pieces:
// - SuperJumpTrriger: the trigger that starts a super jump for the heroine's body, or for a thief
//   or magic monster whose side-wall trigger ("sideWallTrriger") touches it; it holds the jump's
//   height and length and its take-off point.
// - SuperJumpPathAware: the path-aware object whose first child carries the trigger; when the
//   level lays it, it gives the trigger its take-off point (its own place).
// - Superjump: the springboard's look and side effects: its effect, the heroine's trail, the
//   task measure and the coin magnet ("SuperjumpMagnetTrigger").
//
// Example (pattern-object template "Trigger_SuperJump"):
//   {"type": "SuperJumpPathAware"}  with a first child holding
//   {"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "SuperJumpTrriger",
//    "fields": {"superJumpHeight": 15, "superJumpZLength": 60}}
#pragma once

#include "core/services/TaskTargetTypes.h"
#include "engine/scene/Ref.h"
#include "level/road/PathAwareObject.h"
#include "level/triggers/HeroineTrigger.h"

class Monster;

class SuperJumpTrriger : public engine::ComponentOf<SuperJumpTrriger, HeroineTrigger> {
 public:
  ZORV_COMPONENT(SuperJumpTrriger);
  static void DescribeFields(engine::Fields<SuperJumpTrriger>& fields);

  void SetInitialData(float zPosition, float zPorposion, float heigth);
  void OnHeroineEnter(Player& heroine) override;
  void OnHeroineExit(Player& heroine) override;
  void OnOtherEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  float superJumpHeight = 15.0f;
  float superJumpZLength = 60.0f;
  float superJumpZporposion = 0.0f;
  float superJumpZposition = 0.0f;
  float superJumpOriginHeigth = 0.0f;

 private:
  // JumperOf: the thief or magic monster whose side-wall trigger this is, or none.
  static Monster* JumperOf(const engine::Collider* other);
};

class SuperJumpPathAware : public engine::ComponentOf<SuperJumpPathAware, PathAwareObject> {
 public:
  ZORV_COMPONENT(SuperJumpPathAware);
  void ResetDatas() override;
};

class Superjump : public engine::ComponentOf<Superjump, HeroineTrigger> {
 public:
  ZORV_COMPONENT(Superjump);
  static void DescribeFields(engine::Fields<Superjump>& fields);
  static constexpr std::string_view kEffect = "particles/Tanbantexiao";
  static constexpr std::string_view kTrail = "particles/tanban_juesetuowei";
  static constexpr std::string_view kMagnet = "SuperjumpMagnetTrigger";
  static constexpr std::string_view kSuperJumpMeasure = TaskTargetTypes::TARGET_TYPE_SUPER_JUMP_EFFECTION;

  void Awake() override;
  void OnHeroineEnter(Player& heroine) override;

  float jumpHeight = 10.0f;
  float jumpHalfTime = 1.0f;
  engine::Ref<PathAwareObject> pathAwareOjbect;
  engine::Ref<engine::GameObject> superJumpMagnetTrigger;

 private:
  bool magnetLooked_ = false;
};
