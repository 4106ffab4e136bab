// ZorvAudioService: the audio service component on the persistent object "AudioManager": one
// playback source per sound name, with its clip from the resource folder "sounds/".
//
// The sources are made and their clips loaded when the service starts (the first frame after it
// was made); before that, and for a name that is not one of the 192, a call logs "无此音效文件"
// and does nothing. The player's two switches (music, effects: the save store's "K_B_IO" and
// "K_A_IO", on when never set) are read at every call. Volumes given to the play operations are
// scaled by the master factor `YinLiang` (0.4); SetVolumeByName and the jingle's own volume are
// not. During a run a restarted effect is lowered in pitch, and that pitch stays on its source.
//
// A jingle (PlayAudioDelayResuceBGM) mutes a music track for the jingle's length of game time.
// A second jingle before the first one's end moves the restore to its own end; every track muted
// by either is given its volume back then (none is left silent). A jingle without a clip plays
// nothing and mutes nothing.
//
// What the service asks of the run (the heroine's pause, result and start flags, fever, the
// run's health and the fever count) comes through `runQuery`, which asks the heroine seam
// (core/HeroineState.h) and answers nothing when the scene has no heroine.
//
// Example:
//   ZorvAudioService* audio = ZorvAudioService::getAudioService();   // made on first use
//   audio->PlayAudioDelayResuceBGM("Stinger_F_Intro", 1.0f, "BGM_UIZorv(BPM120)", 0.4f);
//   if (!audio->GetIsPlaying("SFX_Heartbeat")) audio->PlayLoopAudio("SFX_Heartbeat", 0.5f);
//   audio->StopAllAudio();                                          // pauses everything
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/AudioService.h"
#include "core/HeroineState.h"
#include "core/SharedObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/text/StringMap.h"

class ZorvAudioService : public engine::ComponentOf<ZorvAudioService>, public AudioService {
 public:
  static constexpr std::size_t kSoundCount = 194;
  static constexpr std::string_view kFolder = "sounds/";
  static constexpr std::string_view kObjectName = "AudioManager";
  // kSoundNames: every sound of the game, in the order the sources are made.
  static const std::array<std::string_view, kSoundCount> kSoundNames;

  // runQuery: the heroine's run as the service sees it; nothing when the scene has none.
  static std::function<std::optional<AudioRun>()> runQuery;
  // SceneRun: the run of the scene's heroine (IHeroineState::Current()), or nothing; runQuery's default.
  static std::optional<AudioRun> SceneRun();

  // getAudioService: the service, made when missing or destroyed.
  static ZorvAudioService* getAudioService() {
    static engine::Ref<ZorvAudioService> instance;
    return SharedObject(instance, kObjectName);
  }

  ZorvAudioService();

  void Start() override { LoadAudioSources(); }

  // ---- AudioService ----
  // LoadAudioSources: makes the sources and loads their clips; runs once, when the service starts.
  void LoadAudioSources() override;
  // PlaytAudio: plays an effect once unless it is already playing (silent while the run is paused,
  // except on the result screen).
  void PlaytAudio(std::string_view sourceName, float Volume) override;
  engine::AudioSource* GetCanUsedAudioSource() override;
  // PlayBGM: starts a track from the beginning when music is on; isloop only ever switches looping on.
  void PlayBGM(std::string_view sourceBGMName, float Volume, bool canAdd, bool isloop) override;
  void pauseBGM(std::string_view sourceBGMName, bool canRemove) override;
  // continuedBGM: resumes a paused track when music is on.
  void continuedBGM(std::string_view sourceBGMName) override;
  void StopBGM(std::string_view sourceBGMName) override;
  void StopAudio(std::string_view sourceName) override;
  // SetVolumeByName: `value` exactly, without the master factor.
  void SetVolumeByName(std::string_view name, float value) override;
  // GetCurPlayingBgmName: the last track started while music was on.
  std::optional<std::string> GetCurPlayingBgmName() override { return CurBgm; }

  // ---- effects ----
  // PlaytAudioInterrupted: restarts an effect; during a run at 0.8 × calculatePitch(-1).
  void PlaytAudioInterrupted(std::string_view sourceName, float Volume);
  void PlaytAudioInterruptedNoPitch(std::string_view sourceName, float Volume);
  // Play3DAdudio: as PlaytAudio, silent only while a started run is paused.
  void Play3DAdudio(std::string_view sourceName, float Volume);
  void PlayLoopAudio(std::string_view sourceName, float Volume);
  // StopLoopAudio: stops the source; its loop flag stays on.
  void StopLoopAudio(std::string_view sourceName);
  // PlayAudioDelayResuceBGM: plays a jingle at `_playAudioVolume` exactly and mutes the track
  // `YuanLaiSourceName` for the jingle's length, then gives it `_Volume` (see the file comment).
  void PlayAudioDelayResuceBGM(std::string_view sourceName, float _playAudioVolume, std::string_view YuanLaiSourceName,
                               float _Volume);

  // ---- every source ----
  // StopAllAudio, StopAllBGM: pause every playing source.
  void StopAllAudio();
  void StopAllBGM() { StopAllAudio(); }
  void RealyStopALLAudio();
  // ReStartAllBGM: the run's music again (after an advert paused all sound); nothing outside a run.
  void ReStartAllBGM();

  bool GetIsPlaying(std::string_view sourceName);
  // getAudioSourceFromName: the source of `name`, or null with an error line.
  engine::AudioSource* getAudioSourceFromName(std::string_view name);
  // calculatePitch: 1.0194406 to the power `pitch`, a third of a semitone per step.
  static float calculatePitch(int pitch);

  float YinLiang = 0.4f;
  std::vector<std::string> audioName;
  std::optional<std::string> CurBgm;
  std::string ResuceBGMsourceName;
  float ResuceBGMVolume = 0.0f;

 private:
  // PlayOnce: starts the source at YinLiang × Volume unless it is already playing.
  void PlayOnce(std::string_view sourceName, float Volume);
  // Restart: stops and starts the effect at YinLiang × Volume, lowering its pitch when asked.
  void Restart(std::string_view sourceName, float Volume, bool lowerPitch);
  engine::Routine DelayResuceBGM(float length);
  static bool MusicOn();
  static bool EffectsOn();

  engine::StringMap<engine::Ref<engine::AudioSource>> audioSources;
  // earlierDucked: tracks muted by a jingle whose restore a later jingle of another track took over.
  std::vector<std::pair<std::string, float>> earlierDucked;
};
