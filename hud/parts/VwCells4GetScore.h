// VwCells4GetScore and Efcs4BattleGetScore: the score pop-up of a kill, a climb or energy turned
// into score, and its flight to the run-score label. Both sit on one pooled pop-up object
// ("killMonsterScore", "killMonsterPerfectScore", "killMonsterPerfectScore_fever").
//
// The cell shows the gain (and the perfect factor where its template has that label) and pulses;
// the flight waits 0.6 s of the run's frame step where it was earned, then follows a quadratic
// curve to the score label and calls back with the object, the combo and the totals it carried,
// whereupon the score part commits the gain and returns the object to the pool. While the run is
// paused (frame step 0) a pop-up neither waits nor moves; one hidden before it lands never calls.
//
// Example:
//   cell->setScore(120); cell->setPerfect(2); cell->hotEffect();
//   flight->StartEffect(scoreEnd, combo, total + gain, total, [this](auto* obj, int c, int t, int b) { Land(obj, c, t, b); });
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/utility/ExBezier2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "hud/parts/HudTweens.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Label;
}

class VwCells4GetScore : public engine::ComponentOf<VwCells4GetScore, ViewBase> {
 public:
  ZORV_COMPONENT(VwCells4GetScore);

  void setScore(std::optional<int> value);
  // setPerfect: nothing on a template without the perfect label.
  void setPerfect(std::optional<int> value);
  // hotEffect: the pulse (to 2 and back to 1), replacing a running one.
  void hotEffect();
  void stopEffect() { hotSeque.Kill(); }
  void resumeVwState();

  engine::Ref<engine::Label> labGetScore;
  engine::Ref<engine::Label> labPerfect;
  bool isPrefect = false;
  HudPulse hotSeque;
  float duration_1 = 0.05f;
  float duration_2 = 0.05f;
  float scale_1 = 2.0f;
  float scale_11 = 1.0f;
  float scale_3 = 2.0f;
  float scale_33 = 1.0f;

  void Call4Init() override;
  void Call4Hide() override;
};

class Efcs4BattleGetScore : public engine::ComponentOf<Efcs4BattleGetScore, ViewBase> {
 public:
  ZORV_COMPONENT(Efcs4BattleGetScore);
  using Arrived = std::function<void(engine::GameObject*, int comboAmount, int totalScore, int baseScore)>;

  // StartEffect: a new flight from the object's local position to `toPosLoc` (same parent);
  // a negative total is carried as 0.
  void StartEffect(engine::Vector3 toPosLoc, int comboAmount, int totalScore, int baseScore, Arrived callback);
  // Step: one frame of `dt` seconds of the run (Update passes the run's frame step).
  void Step(float dt);
  bool isFlying() const { return (isCanStay && curStayTime >= 0.0f) || (isCanMove && curTime >= 0.0f); }
  // Land: the flight ends now, as on arrival (a pop-up whose display is hidden lands at once).
  void Land();

  Arrived callFinishedFunc;
  int comboAmount = 0;
  int totalScore = 0;
  int baseScore = 0;
  engine::Vector3 curPosLoc, midPosLoc, endPosLoc;
  bool isCanStay = false;
  float curStayTime = -1.0f;
  float stayTime = 0.6f;
  bool isCanMove = false;
  float curTime = -1.0f;
  float v0 = 0.0f;
  float vt = 0.0f;
  // va_speeds: (time, speed factor) rows; the speed is that of the latest row passed.
  static constexpr std::array<std::array<float, 2>, 12> va_speeds{{{0.0f, 0.4f},
                                                                    {0.1f, 0.5f},
                                                                    {0.15f, 0.55f},
                                                                    {0.2f, 0.6f},
                                                                    {0.25f, 0.65f},
                                                                    {0.3f, 0.7f},
                                                                    {0.35f, 0.75f},
                                                                    {0.4f, 0.8f},
                                                                    {0.45f, 0.85f},
                                                                    {0.5f, 0.9f},
                                                                    {0.55f, 0.95f},
                                                                    {0.6f, 1.0f}}};
  ExBezier2 bezier2{{}, {}, {}};

  void Call4Hide() override;

 protected:
  void Update() override;

 private:
  void Stop();
};
