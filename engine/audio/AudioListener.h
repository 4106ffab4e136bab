// AudioListener: the component that hears the scene; its volume is the master factor over
// every source.
//
// Example:
//   camera->AddComponent<engine::AudioListener>();
//   engine::AudioListener::SetVolume(0.0f);             // silence everything, keep it playing
#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioListener : public ComponentOf<AudioListener> {
 public:
  // volume: 0..1, for the whole game (not per listener); SetVolume clamps.
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
