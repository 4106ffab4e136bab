// SceneryLife: the base of the short-lived things level pieces make in front of the heroine (an
// obstacle, a landscape, water, a sea-road backdrop): a life timer that runs on the engine's
// frame time from her first contact, stops while the game is paused ("PauseGame" to
// "ReturnGame") and calls Expire each time it reaches its limit, starting again from 0.
//
// Example:
//   class LandscapeCreator : public engine::ComponentOf<LandscapeCreator, SceneryLife> {
//     float limit() const override { return 5.4f; }
//     void Expire() override { engine::Object::Destroy(landscape.Get()); }
//   };
#pragma once

#include "core/NotificationCenter.h"
#include "engine/scene/Ref.h"
#include "level/triggers/HeroineTrigger.h"

class SceneryLife : public engine::ComponentOf<SceneryLife, HeroineTrigger> {
 public:
  static void Messages(engine::MessageTable& table);
  void Start() override;
  void Update() override;
  void PauseGame() { paues = true; }
  void ReturnGame() { paues = false; }
  // Expire: the timer reached `limit` seconds (it starts again from 0).
  virtual void Expire() {}
  virtual float limit() const = 0;

  float existLife = 0.0f;
  bool existStart = false;
  bool paues = false;
  engine::Ref<NotificationCenter> pauseCenter;
};

