// The small components of fever that the levels and the fever road carry:
//   EnterInFeverModeTrigger    posts "StartFever" when the heroine's body enters, once a placement
//   FeverModeEnd               posts "EndFeverMode" at the end of the fever road, on every contact
//   CheckPointLimitEntryFever  marks a checkpoint zone, in which fever cannot start
//   FeverRoadSelector          the fever road is an unbroken chain of "road-vvv-fever" pieces
//   FeverPatternSelector       each piece is laid out with the fever level service's next pattern
//   FverAuxiliaryTrigger, FeverAuxiliaryRoadMover, FeverFudaoMiddle, FeverFudaoEnd,
//   FeverRoadPathAware         the fever's side road, parts of which travel with the heroine
//   ShowFeverObject            the road piece's fever meshes
//   FeverSlopeUpTrigger, FeverSlopeUpOutTrigger   camera pose and pace on an end slope
//   ChangeFeverColor           tints its items with the current fever colour when enabled
//   FeverParticleUIManager     the "bravo", "frenzy" and "shutdown" banners with their voices
//   FeverChestInistalParament  the in-run chest model's pose after its opening
// Every contact here reacts only to the heroine's body "PlayerNoumenon".
//
// Example (an authored fever road piece):
//   {"name": "FeverEnd", "components": [{"type": "BoxCollider", ...}, {"type": "FeverModeEnd"}]}
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/pattern/PatternSelector.h"
#include "level/road/PathAwareObject.h"
#include "level/road/RoadSelector.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class MessageTable;
class Transform;
}  // namespace engine

class EnterInFeverModeTrigger : public engine::ComponentOf<EnterInFeverModeTrigger, PathAwareObject> {
 public:
  ZORV_COMPONENT(EnterInFeverModeTrigger);
  void ResetDatas() override;
  void OnTriggerEnter(engine::Collider* other) override;
};

class FeverModeEnd : public engine::ComponentOf<FeverModeEnd> {
 public:
  ZORV_COMPONENT(FeverModeEnd);
  void OnTriggerEnter(engine::Collider* other) override;
};

class CheckPointLimitEntryFever : public engine::ComponentOf<CheckPointLimitEntryFever> {
 public:
  ZORV_COMPONENT(CheckPointLimitEntryFever);
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

class FeverRoadSelector : public engine::ComponentOf<FeverRoadSelector, RoadSelector> {
 public:
  ZORV_COMPONENT(FeverRoadSelector);
  static constexpr std::string_view kFeverRoad = "road-vvv-fever";
  RoadSelectResults GetNextRoads() override;
};

class FeverPatternSelector : public engine::ComponentOf<FeverPatternSelector, PatternSelector> {
 public:
  ZORV_COMPONENT(FeverPatternSelector);
  // GetNormalPattern: the fever level service's next pattern (it moves the fever's sequence on).
  std::string_view GetNormalPattern() override;
  const LevelData* getNextPatternObjectData() override;

 private:
  std::string pattern_;
};

class FverAuxiliaryTrigger : public engine::ComponentOf<FverAuxiliaryTrigger> {
 public:
  ZORV_COMPONENT(FverAuxiliaryTrigger);
  void OnTriggerEnter(engine::Collider* other) override;
};

class FeverAuxiliaryRoadMover : public engine::ComponentOf<FeverAuxiliaryRoadMover, PathAwareObject> {
 public:
  ZORV_COMPONENT(FeverAuxiliaryRoadMover);
  static void DescribeFields(engine::Fields<FeverAuxiliaryRoadMover>& fields);

  float originPostionZ = 0.0f;
  bool isMoving = false;
  float movingSpeed = 0.0f;
  float moveLengh = 100.0f;
  bool haveMoved = false;

  // Move: starts the move at `speed` once a placement; later calls change nothing.
  void Move(float speed);
  void ResetDatas() override;
  void Update() override;
};

class FeverFudaoMiddle : public engine::ComponentOf<FeverFudaoMiddle> {
 public:
  ZORV_COMPONENT(FeverFudaoMiddle);
  static void DescribeFields(engine::Fields<FeverFudaoMiddle>& fields);

  float tweenColorTime = 2.0f;
  float colorAlpha = 255.0f;
  std::shared_ptr<engine::Material> material;

  void Awake() override;
  void Update() override;
  void StartMove();
  void EndMove();

 private:
  void TakeMaterial();
  void SetAlpha(float alpha);
};

class FeverFudaoEnd : public engine::ComponentOf<FeverFudaoEnd> {
 public:
  ZORV_COMPONENT(FeverFudaoEnd);
};

class FeverRoadPathAware : public engine::ComponentOf<FeverRoadPathAware, PathAwareObject> {
 public:
  ZORV_COMPONENT(FeverRoadPathAware);
  void ResetDatas() override;
};

class ShowFeverObject : public engine::ComponentOf<ShowFeverObject> {
 public:
  ZORV_COMPONENT(ShowFeverObject);
  static void DescribeFields(engine::Fields<ShowFeverObject>& fields);
  std::vector<engine::Ref<engine::GameObject>> meshList;
  void ShowMesh();
};

class FeverSlopeUpTrigger : public engine::ComponentOf<FeverSlopeUpTrigger> {
 public:
  ZORV_COMPONENT(FeverSlopeUpTrigger);
  static void DescribeFields(engine::Fields<FeverSlopeUpTrigger>& fields);
  bool isFever = true;
  void OnTriggerEnter(engine::Collider* other) override;
};

class FeverSlopeUpOutTrigger : public engine::ComponentOf<FeverSlopeUpOutTrigger> {
 public:
  ZORV_COMPONENT(FeverSlopeUpOutTrigger);
  static void DescribeFields(engine::Fields<FeverSlopeUpOutTrigger>& fields);
  bool isFever = true;
  void OnTriggerEnter(engine::Collider* other) override;
};

class ChangeFeverColor : public engine::ComponentOf<ChangeFeverColor> {
 public:
  ZORV_COMPONENT(ChangeFeverColor);
  static void DescribeFields(engine::Fields<ChangeFeverColor>& fields);

  engine::Ref<engine::GameObject> item1, item2, item3, item4, item5, item6, itemSP, itemBgColor;

  void OnEnable() override;
  // SetColor: the first of sprite, label, particle system or renderer on the object takes the
  // fever colour; an object with none is left alone.
  static void SetColor(engine::GameObject* NeedChangeGobj);
  void SetColorSP();
  void SetColorBGSP();
  static void SetTextureColor(const std::shared_ptr<engine::Material>& mat, engine::Color curColor);
};

class FeverParticleUIManager : public engine::ComponentOf<FeverParticleUIManager> {
 public:
  ZORV_COMPONENT(FeverParticleUIManager);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> bravo, frenzy, shutDown;

  void Awake() override;
  void ZorvFerverUiShowBravo();
  void ZorvFerverUiShowFrenzy();
  void ZorvFerverUiShowShutDown();

 private:
  static void Restart(engine::GameObject* banner);
};

class FeverChestInistalParament : public engine::ComponentOf<FeverChestInistalParament> {
 public:
  ZORV_COMPONENT(FeverChestInistalParament);
  static void DescribeFields(engine::Fields<FeverChestInistalParament>& fields);

  engine::Vector3 localPosition;
  engine::Vector3 localEulerAngles;
  engine::Ref<engine::Transform> m_trsfOne, m_trsfTwo;

  void ResetFeverChestParament();
};
