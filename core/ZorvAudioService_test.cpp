/*
 * Drives the audio service with short generated clips and a null backend that records play events,
 * so results can be read without sound output. The fixture prepares the clips, gets the service
 * and steps once; the tests then call the service and check its sources, the recorded events or
 * the log. The service learns about the current run through the static runQuery, which a test
 * replaces or feeds through an installed heroine. Thirty steps move playback by 0.5 s, so 60 steps
 * are one second below.
 */
#include "core/ZorvAudioService.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/HeroineState.h"
#include "core/PlayerPrefs.h"
#include "core/audio/ProceduralSound.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace {

class ZorvAudioServiceTest : public engine::EngineTest {
 protected:
  // The order matters: the clips must be written before the resource root points at them and the
  // service starts, because the start-up also reports which sounds have no clip.
  ZorvAudioServiceTest() {
    Quillon::PlayerPrefs::ResetForTesting();
    // A few clips of known length; every other sound has none and stays silent.
    const std::pair<const char*, float> clips[] = {{"BGM_Zorv", 3.0f},           {"BGM_UIZorv(BPM120)", 3.0f},
                                                   {"BGM_ZorVFeever2", 3.0f},    {"BGM_Shopping", 3.0f},
                                                   {"Stinger_F_Intro", 2.5f},    {"Stinger_F_Outro", 1.0f},
                                                   {"SFX_Jump", 1.0f},           {"SFX_Heartbeat", 1.0f}};
    for (const auto& [name, seconds] : clips) {
      const auto wav = ProceduralSound::Wav({name, SoundFamily::Effect, seconds});
      folder.Write(std::string("sounds/") + name + ".wav", std::string(wav.begin(), wav.end()));
    }
    engine::Resources::SetRoot(folder.Path());
    audio = ZorvAudioService::getAudioService();
    Step();  // the sources are made when the service starts
  }
  // runQuery and the resource root are static and outlive the fixture; without this a run set by
  // InRun would reach the next test.
  ~ZorvAudioServiceTest() override {
    ZorvAudioService::runQuery = &ZorvAudioService::SceneRun;
    engine::Resources::SetRoot({});
    Quillon::PlayerPrefs::ResetForTesting();
  }

  // The run is captured by value, so changing the AudioRun afterwards has no effect; a test calls
  // InRun again for each new state.
  void InRun(AudioRun run) {
    ZorvAudioService::runQuery = [run] { return std::optional<AudioRun>(run); };
  }
  engine::AudioSource* Source(std::string_view name) { return audio->getAudioSourceFromName(name); }

  // These are initialised before the constructor body, so the null backend is in use before the
  // service is fetched.
  engine::testing::TempFolder folder;
  engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
  ZorvAudioService* audio = nullptr;
};

TEST_F(ZorvAudioServiceTest, EveryNamedSoundHasASourceOnTheAudioManager) {
  EXPECT_EQ(audio->gameObject()->name(), "AudioManager");
  EXPECT_EQ(audio->gameObject()->GetComponents<engine::AudioSource>().size(), ZorvAudioService::kSoundCount);
  // The fixture gives 8 of the 194 sounds a clip, which leaves 186; adding a clip there changes
  // this text.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "186 of 194 sounds have no clip"));
  EXPECT_EQ(ZorvAudioService::getAudioService(), audio);

  EXPECT_FALSE(audio->GetIsPlaying("SFX_Nothing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无此音效文件SFX_Nothing"));
  audio->PlaytAudio("SFX_Hurt", 1.0f);  // a source without a clip: silent, no error
  EXPECT_EQ(played.events().size(), 0u);
  // Asking for the switches does not write them into the save.
  EXPECT_FALSE(Quillon::PlayerPrefs::HasKey(GMKeys::K_A_IO()));
}

TEST_F(ZorvAudioServiceTest, MasterFactorAndTheTwoSwitches) {
  // The requested 1.0 is scaled by a master factor of 0.4. SetVolumeByName below writes its value
  // unscaled, so it gives 1.0.
  audio->PlayBGM("BGM_Zorv", 1.0f, false, true);
  EXPECT_FLOAT_EQ(Source("BGM_Zorv")->volume(), 0.4f);
  EXPECT_TRUE(Source("BGM_Zorv")->loop());
  EXPECT_EQ(audio->GetCurPlayingBgmName(), "BGM_Zorv");
  audio->PlayBGM("BGM_Zorv", 1.0f, false, false);  // a false isloop never switches looping off
  EXPECT_TRUE(Source("BGM_Zorv")->loop());
  audio->SetVolumeByName("BGM_Zorv", 1.0f);
  EXPECT_FLOAT_EQ(Source("BGM_Zorv")->volume(), 1.0f);

  Quillon::PlayerPrefs::SetBool(GMKeys::K_B_IO(), false, false);
  audio->StopAllAudio();
  // With the music switch off the call is refused as a whole: nothing plays and the current name
  // stays on the earlier track.
  audio->PlayBGM("BGM_Shopping", 1.0f, false, true);
  EXPECT_FALSE(audio->GetIsPlaying("BGM_Shopping"));
  EXPECT_EQ(audio->GetCurPlayingBgmName(), "BGM_Zorv");
  audio->continuedBGM("BGM_Zorv");
  EXPECT_FALSE(audio->GetIsPlaying("BGM_Zorv"));
  audio->PlaytAudio("SFX_Jump", 1.0f);  // effects are a switch of their own
  EXPECT_TRUE(audio->GetIsPlaying("SFX_Jump"));

  Quillon::PlayerPrefs::SetBool(GMKeys::K_B_IO(), true, false);
  Quillon::PlayerPrefs::SetBool(GMKeys::K_A_IO(), false, false);
  audio->RealyStopALLAudio();
  audio->PlaytAudio("SFX_Jump", 1.0f);
  audio->PlayLoopAudio("SFX_Heartbeat", 1.0f);
  audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, false, true);
  audio->PlayAudioDelayResuceBGM("Stinger_F_Intro", 1.0f, "BGM_UIZorv(BPM120)", 0.4f);
  EXPECT_FALSE(audio->GetIsPlaying("SFX_Jump"));
  EXPECT_FALSE(audio->GetIsPlaying("SFX_Heartbeat"));
  EXPECT_FALSE(audio->GetIsPlaying("Stinger_F_Intro"));
  EXPECT_TRUE(audio->GetIsPlaying("BGM_UIZorv(BPM120)"));
  EXPECT_FLOAT_EQ(Source("BGM_UIZorv(BPM120)")->volume(), 0.4f);  // not muted either
}

TEST_F(ZorvAudioServiceTest, EffectsPlayOnceRestartOnDemandAndKeepTheRunPitch) {
  audio->PlaytAudio("SFX_Jump", 1.0f);
  // Half of the 1 s clip has played, so the next PlaytAudio finds it still running and adds no
  // event.
  Step(30);
  audio->PlaytAudio("SFX_Jump", 1.0f);  // still playing: nothing
  EXPECT_EQ(played.Count(engine::AudioEventKind::Play, "SFX_Jump"), 1u);
  EXPECT_FLOAT_EQ(Source("SFX_Jump")->pitch(), 1.0f);
  audio->PlaytAudioInterrupted("SFX_Jump", 0.5f);  // no run: restarted at its pitch
  EXPECT_EQ(played.Count(engine::AudioEventKind::Play, "SFX_Jump"), 2u);
  EXPECT_FLOAT_EQ(Source("SFX_Jump")->volume(), 0.2f);
  EXPECT_FLOAT_EQ(Source("SFX_Jump")->pitch(), 1.0f);

  InRun({});
  audio->PlaytAudioInterrupted("SFX_Jump", 1.0f);
  EXPECT_NEAR(Source("SFX_Jump")->pitch(), 0.78474f, 1e-5f);
  audio->PlaytAudioInterruptedNoPitch("SFX_Jump", 1.0f);
  EXPECT_NEAR(Source("SFX_Jump")->pitch(), 0.78474f, 1e-5f);  // the lowered pitch stays
  // One PlaytAudio and three interrupted starts make 4; the PlaytAudio refused while the clip was
  // running is not counted.
  EXPECT_EQ(played.Count(engine::AudioEventKind::Play, "SFX_Jump"), 4u);
  EXPECT_NEAR(ZorvAudioService::calculatePitch(36), 2.0f, 1e-4f);

  // Stopped first, because a sound still running would hide whether the paused run blocks a new
  // start.
  audio->RealyStopALLAudio();
  InRun({.isPause = true, .isStarted = true});
  audio->PlaytAudio("SFX_Jump", 1.0f);
  audio->Play3DAdudio("SFX_Jump", 1.0f);
  EXPECT_FALSE(audio->GetIsPlaying("SFX_Jump"));
  InRun({.isPause = true, .isInResult = true, .isStarted = true});
  audio->PlaytAudio("SFX_Jump", 1.0f);  // the result screen counts as paused, yet plays
  EXPECT_TRUE(audio->GetIsPlaying("SFX_Jump"));
  audio->StopAudio("SFX_Jump");
  InRun({.isPause = true, .isStarted = false});
  audio->Play3DAdudio("SFX_Jump", 1.0f);  // a run not yet started is not held by its pause
  EXPECT_TRUE(audio->GetIsPlaying("SFX_Jump"));
}

TEST_F(ZorvAudioServiceTest, StopAllPausesAndMusicGoesOnWhereItStopped) {
  audio->PlayBGM("BGM_Zorv", 1.0f, false, true);
  audio->PlayLoopAudio("SFX_Heartbeat", 1.0f);
  Step(30);
  audio->StopAllBGM();
  EXPECT_FALSE(audio->GetIsPlaying("BGM_Zorv"));
  EXPECT_FALSE(audio->GetIsPlaying("SFX_Heartbeat"));
  // A full second passes while paused, yet the position must still be the 0.5 s reached by the
  // first 30 steps.
  Step(60);
  audio->continuedBGM("BGM_Zorv");
  EXPECT_TRUE(audio->GetIsPlaying("BGM_Zorv"));
  EXPECT_NEAR(Source("BGM_Zorv")->time(), 0.5f, 1e-3f);

  audio->StopLoopAudio("SFX_Heartbeat");
  EXPECT_TRUE(Source("SFX_Heartbeat")->loop());
  audio->pauseBGM("BGM_Zorv", true);
  audio->StopBGM("BGM_Zorv");
  audio->continuedBGM("BGM_Zorv");  // stopped, not paused: nothing to resume
  EXPECT_FALSE(audio->GetIsPlaying("BGM_Zorv"));
}

TEST_F(ZorvAudioServiceTest, RestartingTheRunMusic) {
  audio->ReStartAllBGM();  // outside a run: nothing
  EXPECT_EQ(played.events().size(), 0u);

  InRun({.blood = 3});
  audio->ReStartAllBGM();
  EXPECT_TRUE(audio->GetIsPlaying("BGM_Zorv"));
  EXPECT_FLOAT_EQ(Source("BGM_Zorv")->volume(), 0.4f);
  EXPECT_FALSE(audio->GetIsPlaying("SFX_Heartbeat"));

  // At blood 1 the music drops to 0.04, a tenth of its level at blood 3, and the heartbeat starts
  // at 0.2.
  InRun({.blood = 1});
  audio->ReStartAllBGM();
  EXPECT_FLOAT_EQ(Source("BGM_Zorv")->volume(), 0.04f);
  EXPECT_TRUE(audio->GetIsPlaying("SFX_Heartbeat"));
  EXPECT_FLOAT_EQ(Source("SFX_Heartbeat")->volume(), 0.2f);

  InRun({.isFever = true, .feverCount = 7});
  audio->ReStartAllBGM();
  EXPECT_TRUE(audio->GetIsPlaying("BGM_ZorVFeever2"));
  EXPECT_FALSE(Source("BGM_ZorVFeever2")->loop());
  EXPECT_EQ(audio->GetCurPlayingBgmName(), "BGM_ZorVFeever2");
}

TEST_F(ZorvAudioServiceTest, AJingleMutesTheMusicForItsLengthOfGameTime) {
  audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, false, true);
  // The stinger lasts 2.5 s, so the restore is due after 150 steps of game time. The first 60
  // count, the 120 at time scale 0 do not, and 85 more make 145: still muted. The last 10 pass 150
  // and set 0.4, the volume as passed, not scaled again.
  audio->PlayAudioDelayResuceBGM("Stinger_F_Intro", 0.7f, "BGM_UIZorv(BPM120)", 0.4f);
  EXPECT_TRUE(audio->GetIsPlaying("Stinger_F_Intro"));
  EXPECT_FLOAT_EQ(Source("Stinger_F_Intro")->volume(), 0.7f);  // no master factor
  EXPECT_FLOAT_EQ(Source("BGM_UIZorv(BPM120)")->volume(), 0.0f);

  Step(60);
  engine::Time::SetTimeScale(0.0f);  // a stopped game clock holds the restore back
  Step(120);
  EXPECT_FLOAT_EQ(Source("BGM_UIZorv(BPM120)")->volume(), 0.0f);
  engine::Time::SetTimeScale(1.0f);
  Step(85);
  EXPECT_FLOAT_EQ(Source("BGM_UIZorv(BPM120)")->volume(), 0.0f);
  Step(10);
  EXPECT_FLOAT_EQ(Source("BGM_UIZorv(BPM120)")->volume(), 0.4f);
}

// Counted from the first jingle, its own end is step 60, but the second starts at step 30 and
// lasts 150 steps, until step 180. At step 90 the first track is still muted; at step 185 each
// track has the volume given in its own call, 0.4 and 0.3.
TEST_F(ZorvAudioServiceTest, ASecondJingleMovesTheRestoreAndNoTrackStaysMuted) {
  audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, false, true);
  audio->PlayBGM("BGM_Shopping", 1.0f, false, true);
  audio->PlayAudioDelayResuceBGM("Stinger_F_Outro", 1.0f, "BGM_UIZorv(BPM120)", 0.4f);  // 1 s
  Step(30);
  audio->PlayAudioDelayResuceBGM("Stinger_F_Intro", 1.0f, "BGM_Shopping", 0.3f);  // 2.5 s
  EXPECT_FLOAT_EQ(Source("BGM_Shopping")->volume(), 0.0f);
  Step(60);  // past the first jingle's end: its restore was taken over
  EXPECT_FLOAT_EQ(Source("BGM_UIZorv(BPM120)")->volume(), 0.0f);
  Step(95);
  EXPECT_FLOAT_EQ(Source("BGM_UIZorv(BPM120)")->volume(), 0.4f);
  EXPECT_FLOAT_EQ(Source("BGM_Shopping")->volume(), 0.3f);

  // Without a clip there is no length to time a restore by, so the music keeps its 0.3 instead of
  // being muted or set to 0.4.
  audio->PlayAudioDelayResuceBGM("SFX_Hurt", 1.0f, "BGM_Shopping", 0.4f);  // no clip: music untouched
  EXPECT_FLOAT_EQ(Source("BGM_Shopping")->volume(), 0.3f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "SFX_Hurt has no clip"));
}

// A heroine as the seam hands her over; the game's own mapping is tested beside it (player/).
class FakeHeroine : public IHeroineState {
 public:
  // Keeps a reference, so a test can change the run after the heroine is installed; the AudioRun
  // must outlive her.
  explicit FakeHeroine(AudioRun& run) : run_(run) {}
  std::optional<AudioRun> SceneRun() const override { return run_; }
  std::optional<int> DifficultLevel() const override { return std::nullopt; }
  int CurSmallLevelModeNumb() const override { return 0; }

 private:
  AudioRun& run_;
};

TEST_F(ZorvAudioServiceTest, TheSceneHeroineIsTheRun) {
  // Install hands back the previous heroine. The last line puts her back, which also removes the
  // fake before the local run it refers to is gone.
  std::unique_ptr<IHeroineState> composed = IHeroineState::Install(nullptr);
  EXPECT_FALSE(ZorvAudioService::SceneRun());
  AudioRun heroine;
  IHeroineState::Install(std::make_unique<FakeHeroine>(heroine));
  heroine.isPause = true;
  heroine.isStarted = true;
  audio->PlaytAudio("SFX_Jump", 1.0f);
  EXPECT_FALSE(audio->GetIsPlaying("SFX_Jump"));
  heroine.isInResult = true;
  audio->PlaytAudio("SFX_Jump", 1.0f);
  EXPECT_TRUE(audio->GetIsPlaying("SFX_Jump"));
  IHeroineState::Install(std::move(composed));
}

// No Step follows the reset, so the new service has no sources yet: a lookup by name logs an error
// and answers false, while GetCanUsedAudioSource throws. `audio` was fetched before the reset, so
// the test uses `fresh`.
TEST_F(ZorvAudioServiceTest, NoSourceBeforeTheServiceStarts) {
  engine::World::Reset();
  ZorvAudioService* fresh = ZorvAudioService::getAudioService();
  EXPECT_FALSE(fresh->GetIsPlaying("SFX_Jump"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "无此音效文件SFX_Jump"));
  EXPECT_THROW(fresh->GetCanUsedAudioSource(), std::logic_error);
}

}  // namespace
