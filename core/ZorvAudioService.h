// ZorvAudioService: the audio service component on the persistent object "AudioManager".
//
// Example:
//   ZorvAudioService* audio = ZorvAudioService::getAudioService();   // made on first use
#pragma once

#include "core/AudioService.h"
#include "core/SharedObject.h"
#include "engine/scene/Behaviour.h"

class ZorvAudioService : public engine::ComponentOf<ZorvAudioService>, public AudioService {
 public:
  // getAudioService: the service, made when missing or destroyed.
  static ZorvAudioService* getAudioService() {
    static engine::Ref<ZorvAudioService> instance;
    return SharedObject(instance, "AudioManager");
  }
};
