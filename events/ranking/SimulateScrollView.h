// SimulateScrollView: a guide step on the event detail page: once the player swipes up (a rise
// of 30 screen units or more) or presses, the page's list scrolls by itself, 426 units in 1.3 s,
// and the guide goes on to its next step (the moving finger, the component's neighbours shown,
// the component itself hidden).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine

class SimulateScrollView : public engine::ComponentOf<SimulateScrollView> {
 public:
  ZORV_COMPONENT(SimulateScrollView);
  static void DescribeFields(engine::Fields<SimulateScrollView>& fields);
  static constexpr float targetTime = 1.3f;
  static constexpr float kDistance = 426.0f;
  static constexpr float kRise = 30.0f;

  void ToNextMission();

  engine::Vector2 fingerStartPos;
  bool isOver = false;
  engine::Ref<engine::ScrollView> scrollView;
  engine::Ref<engine::GameObject> eventDetail;
  bool isTween = false;
  float tweenTime = 0.0f;
  float duration = 0.0f;

  void Update() override;

 protected:
  void Awake() override;
};
