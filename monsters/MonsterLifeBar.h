// MonsterLifeBar: a monster's remaining blood in a small bar that floats over it while the
// heroine is near (within the monster's `showLifeBarDistance`, 45 by default).
//
// It sits on the monster's life point (root child 2 / 0 / 2). The bar itself is the pooled
// object "LifeBarPanel", taken on the first reset and kept for the monster's life: child 0 the
// bar form (a Slider; its child 0 holds the number label and the frame, child 1 the coloured
// fill), child 1 the disc form (child 0 its label, child 1 its frame). It is put under child 0 of
// the 3D interface root (`QuickGet3DUiRoot`, a world widget root of the run scene, so the bar is
// drawn in the scene over the monster), turned to face along the main camera's line of sight and
// placed at the life point each frame. A bar is shown once per life, when the heroine first
// comes within reach.
//
// Colour: green at full blood, orange above 1, red at 1 or less; the slider fills as blood is
// lost. The "perfect" pulse (the monster is in the heroine's perfect range) grows the bar to
// `enlargeScale` and shrinks it back with the perfect frame, as timed linear changes.
//
// Example:
//   bar->Reset();
//   bar->InitMonsterBlood(3.0f);
//   bar->SubtractLifeBar(1.0f);          // "2", orange, slider at 1/3
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Monster;
class Player;

namespace engine {
class MessageTable;
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine

class MonsterLifeBar : public engine::ComponentOf<MonsterLifeBar> {
 public:
  ZORV_COMPONENT(MonsterLifeBar);
  static void DescribeFields(engine::Fields<MonsterLifeBar>& fields);

  static constexpr std::string_view kPoolName = "LifeBarPanel";

  engine::Ref<engine::GameObject> lifeBarContainer;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::GameObject> mainCamera;
  engine::Ref<engine::GameObject> lifePoint;
  engine::Ref<engine::GameObject> lifeBar;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::AtlasSprite> lifeSprite;
  engine::Ref<engine::Label> lifeCount;
  engine::Ref<engine::GameObject> yuanpan;
  engine::Ref<engine::Label> lifeCount1;
  float monsterBlood = 0.0f;
  float monsterMaxBlood = 0.0f;
  bool isShowing = false;
  engine::Ref<engine::GameObject> monster;
  engine::Ref<Monster> monsterScript;
  engine::Ref<Player> playerScript;
  float enlargeTime = 0.04f;
  float enlargeScale = 1.5f;
  float shrinkTime = 0.04f;
  float shrinkScale = 1.0f;
  int weapenLevel = 0;

  void Update() override { AfterUpdate(); }

  virtual void InitMonsterBlood(float blood);
  virtual void SubtractLifeBar(float blood);
  virtual void AfterReset() {}
  virtual void AfterUpdate();
  virtual bool WhichBarShow();

  void Reset();
  void SetGreenLifeBar();
  void ShowLifeBar();
  void ShowYuanPan();
  void HideLifeBar();
  void HideYuanpan();
  void HideAllBlood();
  void ReturnLifeBar();
  void PreChangeToPerfectBar();
  void ChangeToPerfectBar();
  void ChangeToNormalBar();
  // FillSprite: the fill's sprite name now ("" without a bar).
  std::string_view FillSprite() const;

 private:
  void RefreshColour();
  void SetFill(std::string_view sprite);
  void SetFrames(std::string_view sprite);
  void SetPulseScale(float scale);
  void StepPulse(float dt);
  engine::Transform* Part(std::initializer_list<int> path) const;

  // The pulse: a timed linear change of the bar's scale; elapsed -1 is stopped.
  float pulseFrom_ = 1.0f;
  float pulseTo_ = 1.0f;
  float pulseElapsed_ = -1.0f;
  float pulseTotal_ = 0.0f;
  bool pulseThenPerfect_ = false;
};

// The kinds' bars, each changing one step: the flying monster's keeps no starting blood (both
// numbers show what it is given), the shield and magic monsters' fill is blue, the bomb's never
// shows nor follows.
class FlyMonsterLifeBar : public engine::ComponentOf<FlyMonsterLifeBar, MonsterLifeBar> {
 public:
  ZORV_COMPONENT(FlyMonsterLifeBar);
  void InitMonsterBlood(float blood) override;
};

class ShieldMonsterLifeBar : public engine::ComponentOf<ShieldMonsterLifeBar, MonsterLifeBar> {
 public:
  ZORV_COMPONENT(ShieldMonsterLifeBar);
  void AfterReset() override;
};

class MagicLifeBar : public engine::ComponentOf<MagicLifeBar, MonsterLifeBar> {
 public:
  ZORV_COMPONENT(MagicLifeBar);
  void AfterReset() override;
};

class BombToolLifeBar : public engine::ComponentOf<BombToolLifeBar, MonsterLifeBar> {
 public:
  ZORV_COMPONENT(BombToolLifeBar);
  void AfterUpdate() override {}
};

// DestroyMonsterLifeBar: a marker of the scene with the heroine and a monster; no behaviour.
class DestroyMonsterLifeBar : public engine::ComponentOf<DestroyMonsterLifeBar> {
 public:
  ZORV_COMPONENT(DestroyMonsterLifeBar);
  engine::Ref<Player> playerScript;
  engine::Ref<engine::GameObject> monster;
};

// ZorvLifeBarUIController: shows and hides the heroine's own life-bar display (its first child,
// `root`) on "ZorvLifeBarUIShow" and "ZorvLifeBarUIHide".
class ZorvLifeBarUIController : public engine::ComponentOf<ZorvLifeBarUIController> {
 public:
  ZORV_COMPONENT(ZorvLifeBarUIController);
  static void Messages(engine::MessageTable& table);
  engine::Ref<engine::GameObject> root;
  void Awake() override;
  void ZorvLifeBarUIShow();
  void ZorvLifeBarUIHide();
};
