// LoadingLabel: the animated "Loading" text: its dots grow every second frame, and the spinning
// icon (child 1 of the label's grandparent, placed so by the loading page) swings to `rotate`
// and back for ever.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Label;
}  // namespace engine

class LoadingLabel : public engine::ComponentOf<LoadingLabel> {
 public:
  ZORV_COMPONENT(LoadingLabel);
  static void DescribeFields(engine::Fields<LoadingLabel>& fields);

  int count = 0;
  engine::Ref<engine::Label> label;
  engine::Ref<engine::GameObject> moveObj;
  engine::Vector3 rotate;

  void Start() override;
  void Update() override;
};
