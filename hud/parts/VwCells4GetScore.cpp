/*
 * Shows a gain on a pop-up and carries it along a curve by two clocks, one for the wait and one
 * for the flight. StartEffect fixes the curve and sets both clocks, Step advances them, and Land
 * hands the carried values to the callback. A negative clock means that its stage is over or was
 * never started.
 */
#include "hud/parts/VwCells4GetScore.h"

#include <string>
#include <utility>

#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "hud/parts/HudTweens.h"
#include "player/Player.h"
#include "ui/controls/WidgetSetters.h"

namespace {
std::string NumberText(std::optional<int> value) { return value ? std::to_string(*value) : std::string("0"); }
}  // namespace

// ---- the cell ----------------------------------------------------------------------------------

void VwCells4GetScore::Call4Init() {
  ViewBase::Call4Init();
  labGetScore = FindComponent<engine::Label>(Find("Offset/Label"), false);
  labPerfect = FindComponent<engine::Label>(Find("Offset/LabelPerfect"), false);
  // Whether the template has the perfect label also decides which pair of scales the pulse uses.
  isPrefect = labPerfect != nullptr;
}

void VwCells4GetScore::setScore(std::optional<int> value) { WidgetSetters::LabelText(labGetScore.Get(), NumberText(value)); }

void VwCells4GetScore::setPerfect(std::optional<int> value) {
  if (labPerfect) WidgetSetters::LabelText(labPerfect.Get(), NumberText(value));
}

void VwCells4GetScore::hotEffect() {
  hotSeque.Kill();
  const float peak = isPrefect ? scale_3 : scale_1;
  const float end = isPrefect ? scale_33 : scale_11;
  hotSeque.Play(transform(), {.peak = peak, .end = end, .up = duration_1, .down = duration_2});
}

void VwCells4GetScore::resumeVwState() { transform()->SetLocalScale({1.0f, 1.0f, 1.0f}); }

// The pulse is stopped before the scale is reset, or its next step would overwrite the 1.
void VwCells4GetScore::Call4Hide() {
  ViewBase::Call4Hide();
  setScore(0);
  setPerfect(0);
  stopEffect();
  resumeVwState();
}

// ---- the flight --------------------------------------------------------------------------------

void Efcs4BattleGetScore::StartEffect(engine::Vector3 toPosLoc, int combo, int total, int base, Arrived callback) {
  curPosLoc = transform()->localPosition();
  endPosLoc = toPosLoc;
  const engine::Vector3 d = endPosLoc - curPosLoc;
  // The control point's x is a fixed quarter of the screen width, so every flight bows the same way.
  midPosLoc = {HudNeighbours::Current().CameraSuoFang() * 640.0f * 0.25f, d.y, d.z / 2.0f};
  // The limit is a distance of 0.8, squared. A near target starts the clock at 0.4, further along
  // the speed table, and so lands sooner.
  curTime = d.sqrMagnitude() > 0.64f ? 0.1f : 0.4f;
  bezier2 = ExBezier2(curPosLoc, midPosLoc, endPosLoc);
  comboAmount = combo;
  totalScore = total < 0 ? 0 : total;
  baseScore = base;
  callFinishedFunc = std::move(callback);
  isCanMove = false;
  isCanStay = true;
  curStayTime = 0.0f;
}

void Efcs4BattleGetScore::Update() { Step(Player::dt); }

void Efcs4BattleGetScore::Step(float dt) {
  if (isCanStay && curStayTime >= 0.0f) {
    curStayTime += dt;
    if (curStayTime >= stayTime) {
      isCanMove = true;
      // Marks the wait as done, so it cannot end twice; the same step goes on to fly its dt.
      curStayTime = -1.0f;
    }
  }
  if (!isCanMove || curTime < 0.0f) return;
  curTime += dt;
  float lastTime = va_speeds[0][0];
  float speed = va_speeds[0][1];
  // The rows rise in time, so the last one strictly below the clock wins: 0.22 picks the 0.2 row,
  // factor 0.6.
  for (const auto& row : va_speeds) {
    if (row[0] > lastTime && row[0] < curTime) {
      lastTime = row[0];
      speed = row[1];
    }
  }
  // The factor multiplies the whole clock and not just this step: 0.22 gives 0.132 + 0.05 = 0.182.
  vt = v0 + curTime * speed + 0.05f;
  transform()->SetLocalPosition(bezier2.GetPointAtTime(vt));
  if (vt >= 1.0f) Land();
}

void Efcs4BattleGetScore::Land() {
  Stop();
  // vt can pass 1 within a step, so the exact end is set here.
  transform()->SetLocalPosition(endPosLoc);
  // The callback is taken first: it returns the object to the pool, whose hide clears the flight.
  Arrived arrived = std::move(callFinishedFunc);
  callFinishedFunc = nullptr;
  if (arrived) arrived(gameObject(), comboAmount, totalScore, baseScore);
}

void Efcs4BattleGetScore::Stop() {
  isCanMove = false;
  isCanStay = false;
  curTime = -1.0f;
  curStayTime = -1.0f;
}

void Efcs4BattleGetScore::Call4Hide() {
  ViewBase::Call4Hide();
  Stop();
}
