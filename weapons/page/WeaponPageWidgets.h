// The weapon page's small widgets:
//   WeaponBgController        the background: currency banner, collection count, total multiplier
//                             with its count-up after an upgrade, the title tile node, top bar;
//   WeaponUiModleControll     turns the page model by horizontal drags (0.5 degrees a unit), lets
//                             the turn run out (20 % a frame) and, 2 s of real time after the last
//                             drag, turns it back to face front the shorter way;
//   WeaponRotationController  the older detail view's turntable: drag to turn, slow spin at rest;
//   WeaponParticleController  shows a weapon model's effect only where the model may show it.
// The model point's press detector is the outfit page's `threeDtouch` (outfits/equipment).
//
// Example:
//   bg->counttoAnim(bg->gameObject(), 40, 0.35f, [&] { CheckGuide(); }, [] { Unfreeze(); });
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Sequence.h"
#include "outfits/equipment/threeDtouch.h"
#include "ui/views/ModelViewWidgets.h"

namespace engine {
class GameObject;
class Label;
class MessageTable;
class Transform;
}  // namespace engine

class WeaponBgController : public engine::ComponentOf<WeaponBgController> {
 public:
  ZORV_COMPONENT(WeaponBgController);
  engine::Ref<engine::Label> coinLabel, diamondLabel, LabHuanHuaCount, WeaponCollect, totalWeaponMultiple;
  engine::Ref<engine::GameObject> GobjHuanHua, TileNode, TopBg;
  int nStepAddtion = 0;
  float completeEquipmentNowScoreMultiplier = 0.0f;
  std::function<void()> CheckGuideCalBack, SetMyBTHNotFreeZyCallBack;
  engine::Sequence countSequence;

  void Awake() override { FindProprety(); }
  void FindProprety();
  void RefreshAsset();
  void RefreshTotoalMultipler();
  // counttoAnim: counts the total multiplier label up by `count` points in 0.8 / |count| s, then
  // pulses it; with count 0, or while `tweened` has a tween, only the guide callback runs.
  void counttoAnim(const void* tweened, int count, float completeMultiplier, std::function<void()> checkGuide,
                   std::function<void()> setNotFreeze);
  void updateCounttoAnim();
  void CheckGuide();
  void SetMyBTHNotFreeZy();
  void RefreshWeaponCollectStatus();
  engine::Vector3 GetTileNodePos() const;
  void SetTileNodePos(engine::Vector3 position);
  void MoveTileNode(engine::Vector3 position, float time);
  void SetTopBgColor(engine::Color32 color);
  static void SetUILabelText(engine::Label* label, const std::string& text);
  static void SetGameObjectActive(engine::GameObject* object, bool on);
};

// WeaponUiModleControll: the model drag on the model point's touch area; the turned node is
// child 0 of child 0 of its object (the angle node).
class WeaponUiModleControll : public engine::ComponentOf<WeaponUiModleControll, Rotation_ObjectDisplay> {
 public:
  ZORV_COMPONENT(WeaponUiModleControll);
  using FingerStyle = FingerType;
  void Awake() override;
  void Start() override;
  void OnDragStart() { DragStart(gameObject()); }
  void OnDrag(engine::Vector2 delta) { Drag(gameObject(), delta); }
  void OnDragEnd() { DragEnd(gameObject()); }
  void TweenComplete();
  FingerStyle current_FingerStyle() const { return current_FingerType(); }

 protected:
  // A drag turns the target about the up axis from its world rotation.
  void DragTurn(float degrees) override;
};

class WeaponRotationController : public engine::ComponentOf<WeaponRotationController> {
 public:
  ZORV_COMPONENT(WeaponRotationController);
  engine::Ref<engine::Transform> target, mTrans;
  float speed = 1.0f;
  bool canRotate = true;
  void Awake() override;
  void Update() override;
  void OnDrag(engine::Vector2 delta);
  static float ClampAngle(float angle, float min, float max);

 private:
  void Turn(engine::Vector2 delta);
};

class WeaponParticleController : public engine::ComponentOf<WeaponParticleController> {
 public:
  ZORV_COMPONENT(WeaponParticleController);
  static void DescribeFields(engine::Fields<WeaponParticleController>& fields);
  static void Messages(engine::MessageTable& table);
  engine::Ref<engine::GameObject> targetobj;
  float topline = 3.5f;
  float bottonline = 2.25f;
  bool isUsePosition = false;
  bool notifyControlClose = false;
  void Awake() override;
  void Update() override;
  void CloseWeaponParticle() { notifyControlClose = true; }
  void ShowWeaponParticle() { notifyControlClose = false; }
  // ShouldShow: whether the effect shows where the model stands now.
  bool ShouldShow() const;
};
