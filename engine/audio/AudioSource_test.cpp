/*
 * Runs a source against a recording null backend and checks both its state and the events it sent.
 * Step moves the engine on by frames of 1/60 s, so positions and event times can be worked out
 * from frame counts. The cases cover the clip's end and looping, pausing, how the volumes combine,
 * sources that must stay silent, and the bounds of the record.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

// Members are initialised in the order they stand: the fresh backend comes first, so it records
// from the start, and `manager` must exist before `source` is added to it. The clip has 1000
// frames at 1000 Hz, so positions in seconds are also fractions of it.
class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() { source->SetClip(oneSecond); }

  NullAudioBackend& played = AudioSystem::Shared().UseNullBackend();
  std::shared_ptr<const AudioClip> oneSecond = std::make_shared<AudioClip>("SFX_Jump", 1000, 1, 1000);
  GameObject* manager = GameObject::Create("AudioManager");
  AudioSource* source = manager->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysToTheClipEndUnlessLooping) {
  Step(6);  // the clock stands at 0.1 s
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Step(30);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  // 61 frames since Play, one more than the clip needs. The overshoot of about 1/60 s is taken off
  // the clock, so End is stamped 0.1 + 1.0 = 1.1 s.
  Step(31);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0.0f);
  ASSERT_EQ(played.events().size(), 2u);
  EXPECT_EQ(played.events()[0].kind, AudioEventKind::Play);
  EXPECT_NEAR(played.events()[0].time, 0.1, 1e-6);
  EXPECT_EQ(played.events()[1].kind, AudioEventKind::End);
  EXPECT_NEAR(played.events()[1].time, 1.1, 1e-6);  // when it ended, not the frame after
  EXPECT_EQ(played.events()[1].clip, "SFX_Jump");

  source->SetLoop(true);
  source->Play();
  Time::SetTimeScale(0.0f);  // sound runs on real time
  // 90 frames are 1.5 s: one full pass and half of the next. The End count stays at the 1 from the
  // first part, as a loop reports no end.
  Step(90);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  EXPECT_EQ(played.Count(AudioEventKind::End), 1u);
}

TEST_F(AudioSourceTest, PauseAndResumeKeepThePosition) {
  source->Play();
  Step(15);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // A full second of pause, as long as the clip itself, must not move the position from the 0.25 s
  // reached in 15 frames.
  Step(60);
  EXPECT_NEAR(source->time(), 0.25f, 1e-4f);
  source->UnPause();
  Step(15);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
  source->Play();  // starts over, also while playing
  EXPECT_EQ(source->time(), 0.0f);
  source->Stop();
  source->UnPause();  // nothing to resume
  const auto& e = played.events();
  // Play, Pause, Resume, Play, Stop: restarting sends no Stop of its own, and the last UnPause
  // adds nothing.
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[1].kind, AudioEventKind::Pause);
  EXPECT_NEAR(e[1].position, 0.25f, 1e-4f);
  EXPECT_EQ(e[2].kind, AudioEventKind::Resume);
  EXPECT_NEAR(e[2].position, 0.25f, 1e-4f);
  EXPECT_EQ(e[3].kind, AudioEventKind::Play);
  EXPECT_EQ(e[4].kind, AudioEventKind::Stop);
}

TEST_F(AudioSourceTest, VolumePitchMuteAndListenerApply) {
  source->SetVolume(0.5f);
  source->SetPitch(2.0f);
  AudioListener::SetVolume(0.4f);
  source->Play();
  // Source volume 0.5 × listener volume 0.4.
  EXPECT_FLOAT_EQ(played.events().back().volume, 0.2f);
  EXPECT_FLOAT_EQ(played.events().back().pitch, 2.0f);
  Step(31);  // twice as fast: a one-second clip is over after half a second
  EXPECT_FALSE(source->isPlaying());
  source->SetMute(true);
  source->SetVolume(7.0f);
  source->Play();
  // Mute wins over the volume, yet the volume set meanwhile is kept: once unmuted, 7 clamped to 1
  // gives 1 × 0.4.
  EXPECT_EQ(played.events().back().volume, 0.0f);
  source->SetMute(false);
  source->Play();
  EXPECT_FLOAT_EQ(played.events().back().volume, 0.4f);  // volume clamped to 1
  source->SetPitch(-1.0f);
  EXPECT_EQ(source->pitch(), 0.0f);
}

TEST_F(AudioSourceTest, SilentOrSwitchedOffSourcesPlayNothing) {
  auto* empty = manager->AddComponent<AudioSource>();
  empty->Play();
  EXPECT_FALSE(empty->isPlaying());
  EXPECT_TRUE(played.events().empty());

  source->Play();
  source->SetEnabled(false);  // switching off stops it
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "switched off"));
  source->SetEnabled(true);

  source->SetLoop(true);
  source->SetVolume(0.3f);
  source->Play();
  // Copied while the original plays and loops, to show that settings carry over and playback does
  // not.
  GameObject* copy = Object::Instantiate(manager);
  auto* cloned = copy->GetComponent<AudioSource>();
  EXPECT_FALSE(cloned->isPlaying());
  EXPECT_TRUE(cloned->loop());
  EXPECT_FLOAT_EQ(cloned->volume(), 0.3f);
  EXPECT_EQ(cloned->clip(), oneSecond);
  Object::Destroy(manager);
  Step();
  // The copy never played, so this Stop can only come from the original.
  EXPECT_EQ(played.events().back().kind, AudioEventKind::Stop);  // destroyed while playing
}

TEST_F(AudioSourceTest, TheRecordKeepsTheLatestEventsAndCountsThemAll) {
  // A long headless run plays many thousand sounds: the record stays bounded, the tally exact.
  const std::size_t plays = 3 * NullAudioBackend::kKeptEvents + 7;
  for (std::size_t i = 0; i < plays; ++i) source->Play();
  EXPECT_EQ(played.Count(AudioEventKind::Play), plays);
  EXPECT_EQ(played.Count(AudioEventKind::Play, "SFX_Jump"), plays);
  EXPECT_EQ(played.Count(AudioEventKind::Play, "SFX_Other"), 0u);
  EXPECT_EQ(played.Count(AudioEventKind::Stop), 0u);
  EXPECT_LE(played.events().size(), NullAudioBackend::kKeptEvents);
  // A full record drops its older half before it takes the next event, so once filled it never
  // falls below half.
  EXPECT_GE(played.events().size(), NullAudioBackend::kKeptEvents / 2);
  source->Stop();
  EXPECT_EQ(played.events().back().kind, AudioEventKind::Stop);  // the latest is always kept
  played.Clear();
  EXPECT_TRUE(played.events().empty());
  EXPECT_EQ(played.Count(AudioEventKind::Play), 0u);
}

}  // namespace
}  // namespace engine
