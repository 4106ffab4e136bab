// AudioService: sounds and music by name; what the game plays through the service locator.
//
// The playing operations arrive with the audio subsystem; so far the service only exists, on
// its persistent object, from the locator's start-up on.
//
// Example:
//   AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService();
#pragma once

class AudioService {
 public:
  virtual ~AudioService() = default;
};
