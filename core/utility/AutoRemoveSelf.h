// AutoRemoveSelf: removes its object ten seconds (scaled time) after it first becomes active.
//
// Put on short-lived effect templates so that every copy cleans itself up.
//
// Example:
//   engine::GameObject* spark = engine::Object::Instantiate(sparkTemplate);
//   spark->AddComponent<AutoRemoveSelf>();   // gone 10 s later
#pragma once

#include "engine/scene/Behaviour.h"

class AutoRemoveSelf : public engine::ComponentOf<AutoRemoveSelf> {
 public:
  static constexpr float kLifeSeconds = 10.0f;

  void OnEnable() override;

 private:
  bool asked_ = false;
};
