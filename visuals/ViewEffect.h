// ViewEffect: the view of a particle effect that shows itself and, when asked, hides itself
// after a time-out (its own, or its longest particle duration).
//
// ResetAndStart(t) shows the effect and counts: t above 0 hides it in the first frame whose
// counted time (before that frame's time is added) is at least t; t = 0 (or any other value
// but -1) hides it after the longest particle duration; -1 never. ResetAndShow(t) shows it
// without counting. A paused effect (isPause) keeps its count. Hiding always clears the timer.
//
// Example:
//   ViewEffect::Get(levelUpEffect)->ResetAndStart(2.0f);   // on for two seconds
#pragma once

#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

class ParticleSystemEx;

class ViewEffect : public engine::ComponentOf<ViewEffect, ViewBase> {
 public:
  ZORV_COMPONENT(ViewEffect);
  static void DescribeFields(engine::Fields<ViewEffect>& fields);

  static ViewEffect* Get(engine::GameObject* object);
  void Call4Init() override;
  void Call4Hide() override;
  void Reset(float newTimeOut);
  void ResetAndShow(float newTimeOut);
  void ResetAndStart(float newTimeOut);
  // AddUiRender: the effect's render order among the interface's, and its particle system, both
  // made now (a page's preparation) rather than at its first show.
  void AddUiRender();
  void SetAlpha(float alpha);
  ParticleSystemEx* psEx();

  bool isRunning() const { return isRunning_; }
  void SetIsRunning(bool running) { isRunning_ = running; }
  bool isOverEnd() const { return isOverEnd_; }

  float curLocScale = 0.0f;
  float psMaxTime = 0.0f;
  float timeOut = -1.0f;
  float effectTime = 0.0f;

 protected:
  void Update() override;

 private:
  bool isRunning_ = false;
  bool isOverEnd_ = false;
};
