// CoinsAndEnergy: the coins and energy the level lays along the roads, the coin groups that turn
// as a whole, and the spin of the bonus coins monsters drop. All are pooled level objects: the
// layout places them (ResetDatas), they spin until the heroine's body "PlayerNoumenon" touches
// them or they fall 5 units behind her, and then they go back to the pool.
//
// A coin is worth 2, or 4 while double coin is on. An energy pickup adds the run's single energy
// (a big one a fixed 10); once double energy is on and the pickup comes within the tool's range,
// it switches to its doubled model, worth twice as much.
//
// Example (the coin template):
//   {"name": "COIN", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
//                                   {"type": "CoinTrriger"}]}
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/road/PathAwareObject.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
struct Notification;

class CoinTrriger : public engine::ComponentOf<CoinTrriger, PathAwareObject> {
 public:
  ZORV_COMPONENT(CoinTrriger);
  static void DescribeFields(engine::Fields<CoinTrriger>& fields);

  // CoinValue: what a coin adds to the run's tally.
  static int CoinValue(bool inDoubleCoin) { return inDoubleCoin ? 4 : 2; }
  // Collect: one coin picked up by the heroine: the run's tally, the statistics and the sparkle.
  static void Collect();

  void ResetDatas() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

  bool canRoll = false;
  float distenceZ = 0.0f;
};

class CoinManager : public engine::ComponentOf<CoinManager> {
 public:
  ZORV_COMPONENT(CoinManager);
  static void DescribeFields(engine::Fields<CoinManager>& fields);

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void CoinShow(Notification* notification);
  void CoinHide(Notification* notification);
  static void Messages(engine::MessageTable& table);

  float speed = 0.0f;

 private:
  // The coins found at the last showing, kept so that laying a group again allocates nothing.
  std::vector<CoinTrriger*> coins_;
};

class EnergyCollider : public engine::ComponentOf<EnergyCollider, PathAwareObject> {
 public:
  ZORV_COMPONENT(EnergyCollider);
  static void DescribeFields(engine::Fields<EnergyCollider>& fields);

  void Awake() override;
  void ResetDatas() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void TweenShrink();

  engine::Ref<engine::Transform> modelNormal;
  engine::Ref<engine::Transform> modelDouble;
  float offset = 10.0f;
  engine::Vector3 newRotation;
  // lastEnergy: the normal model of the pickup placed last, shared by all pickups.
  inline static engine::Ref<engine::Transform> lastEnergy;
  bool canRoll = false;
  float enlargeTime = 0.2f;
  float shrinkTime = 0.2f;
  float enlargeScale = 1.5f;
  bool isBigEnergy = false;
  float distenceZ = 0.0f;

 private:
  // Tilt: the tilt child of a model (its first child; the model itself without one).
  static engine::Transform* Tilt(engine::Transform* model);
  bool NormalShown() const;
  bool DoubleShown() const;
};

class EnergyParent : public engine::ComponentOf<EnergyParent> {
 public:
  ZORV_COMPONENT(EnergyParent);
  static void DescribeFields(engine::Fields<EnergyParent>& fields);
};

class BonousCoinRoatation : public engine::ComponentOf<BonousCoinRoatation> {
 public:
  ZORV_COMPONENT(BonousCoinRoatation);
  static void DescribeFields(engine::Fields<BonousCoinRoatation>& fields);

  void Update() override;
  void ResetTiltAngle();

  float roatinSpeed = 25.0f;
  float bornAngleLow = 0.0f;
  float bornAngleUp = 180.0f;
};
