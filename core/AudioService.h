// AudioService: sounds and music by name; what the game plays through the service locator.
//
// Every sound has a fixed name ("SFX_Jump", "BGM_Zorv"); music and effects differ only in the
// operation a caller uses. The one implementation is ZorvAudioService on "AudioManager".
//
// Example:
//   AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService();
//   audio->PlayBGM("BGM_Zorv", 1.0f, false, true);     // heard at 0.4
//   audio->PlaytAudio("SFX_Jump", 1.0f);
//   audio->StopBGM("BGM_Zorv");
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
}

class AudioService {
 public:
  virtual ~AudioService() = default;

  virtual void LoadAudioSources() = 0;
  virtual void PlaytAudio(std::string_view sourceName, float Volume) = 0;
  // GetCanUsedAudioSource: has no behaviour; calling it is a programming error.
  virtual engine::AudioSource* GetCanUsedAudioSource() = 0;
  virtual void PlayBGM(std::string_view sourceBGMName, float Volume, bool canAdd, bool isloop) = 0;
  virtual void pauseBGM(std::string_view sourceBGMName, bool canRemove) = 0;
  virtual void continuedBGM(std::string_view sourceBGMName) = 0;
  virtual void StopBGM(std::string_view sourceBGMName) = 0;
  virtual void StopAudio(std::string_view sourceName) = 0;
  virtual void SetVolumeByName(std::string_view name, float value) = 0;
  virtual std::optional<std::string> GetCurPlayingBgmName() = 0;
};
