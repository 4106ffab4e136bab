// ObjectPreloader: the run scene's preloader. From the scene's first frames (once five frames
// have passed since it woke, counted from the scene's load, not from the process's start, so a
// second run in the session starts like the first) it prepares the run in small steps over frames: the road connector's count
// starts again, the heroine's carrier "Momo" is woken child by child (from its template when
// the scene does not hold one) and the heroine initialised, the first road "road-vvv" starts the
// chain (taken from its template when the scene has none), the pool is warmed with the pieces a
// run needs at once; at the end the heroine is set moving at her road follower's normal speed
// and "GameInitComplete" is posted, on which the run's start-up begins the run.
//
// Example (the run scene file):
//   {"name": "RunScene", "components": [{"type": "ObjectPreloader"}, {"type": "InitGameData"}]}
//   ...
//   engine::SceneManager::LoadScene("SC_Game");
//   engine::Loop::Run(600);                     // preloaded, started and running
#pragma once

#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ObjectPreloader : public engine::ComponentOf<ObjectPreloader> {
 public:
  ZORV_COMPONENT(ObjectPreloader);
  static void DescribeFields(engine::Fields<ObjectPreloader>& fields);

  bool started = false;
  // heroineTemplate, firstRoadTemplate: where the carrier and the first road come from when the
  // scene does not hold them.
  std::string heroineTemplate = "Player/Momo";
  std::string firstRoadTemplate = "PrimitiveObjects/road-vvv";

  void Awake() override;
  void Update() override;
  // Preload, MultiplePreload: one, or `count` at once, of a pool name taken and given back, so
  // that the pool holds that many sleeping.
  void Preload(std::string_view objectName) { MultiplePreload(objectName, 1); }
  void MultiplePreload(std::string_view objectName, int count);

 private:
  int awakeFrame_ = 0;
  engine::Routine PreloadSteps();
};
