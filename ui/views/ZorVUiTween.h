// ZorVUiTween, ZorVUiTweenCundangdian: fades that follow the notifications with which fever mode
// dims the run interface ("ZorvUiAlphaHide", duration under "time") and restores it
// ("ZorvUiAlphaShow", duration under "timeShow"). ZorVUiTween fades the panel on its object;
// ZorVUiTweenCundangdian fades the save-point markers through their shared material's
// "_TotalAlpha", so every marker sharing it fades together ("ZorvUiAlphaRefresh" shows them).
#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

class Notification;

namespace engine {
class Material;
class MessageTable;
class Panel;
}  // namespace engine

class ZorVUiTween : public engine::ComponentOf<ZorVUiTween> {
 public:
  ZORV_COMPONENT(ZorVUiTween);
  static void Messages(engine::MessageTable& table);

  void Reset();
  void ZorvUiAlphaHide(Notification* notification);
  void ZorvUiAlphaShow(Notification* notification);

  engine::Ref<engine::Panel> uiPanel;
  bool resetDo = false;

  void Start() override;

 private:
  void FadeTo(float alpha, float seconds);
  engine::Tween fade_;
};

class ZorVUiTweenCundangdian : public engine::ComponentOf<ZorVUiTweenCundangdian> {
 public:
  ZORV_COMPONENT(ZorVUiTweenCundangdian);
  static void Messages(engine::MessageTable& table);
  static constexpr const char* kAlphaProperty = "_TotalAlpha";

  void ZorvUiAlphaRefresh();
  void ZorvUiAlphaHide(Notification* notification);
  void ZorvUiAlphaShow(Notification* notification);
  void SetMarticleTintColor();

  float renderShaderMaterialAlph = 1.0f;
  std::shared_ptr<engine::Material> material;

  void Awake() override;

 private:
  void FadeFrom(float from, float to, float seconds);
  engine::Tween fade_;
};
