/*
 * Checks mixed sample values in a plain buffer, with no sound device. ConstantClip builds a WAV in
 * memory, VoiceOf describes a source playing it, and the tests pass that to a mixer and read what
 * Mix wrote. Clips and mixers both run at 1000 Hz, so at pitch 1 one clip frame makes one output
 * frame. Each test holds its clip's shared pointer throughout, because voices keep only a plain
 * pointer.
 */
#include "engine/window/AudioMixer.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"

namespace engine::window {
namespace {

// A mono 16-bit clip of `frames` frames holding `value` (in -1..1), built as a WAV file is.
std::shared_ptr<const AudioClip> ConstantClip(int frequency, int frames, float value, int channels = 1) {
  std::vector<std::uint8_t> wav;
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { wav.push_back(static_cast<std::uint8_t>(v)); wav.push_back(static_cast<std::uint8_t>(v >> 8)); };
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for the
  // data header make 36, plus the samples.
  u32(36 + dataBytes);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  // The 16 bytes of format: PCM code, channels, frame rate, bytes per second, bytes per frame,
  // bits per sample.
  u32(16);
  u16(1);
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(frequency));
  u32(static_cast<std::uint32_t>(frequency * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  u32(dataBytes);
  for (int i = 0; i < frames * channels; ++i) {
    // Odd channels hold the negated value, so swapped or blended channels show in the result.
    const float channelValue = (i % channels == 0) ? value : -value;
    // Scaling by 32767 keeps a value of 1 within 16 bits. 0.5 gives 16383.5, rounded to 16384,
    // which the mixer reads back as 0.5.
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(channelValue * 32767.0f))));
  }
  auto clip = AudioClip::FromWav("Test", wav);
  return clip ? clip.shared() : nullptr;
}

AudioVoice VoiceOf(const AudioClip* clip, std::uint32_t source, float volume = 1.0f, float pitch = 1.0f,
                   bool loop = false, float time = 0.0f) {
  AudioVoice voice;
  voice.source = source;
  voice.clip = clip;
  voice.volume = volume;
  voice.pitch = pitch;
  voice.loop = loop;
  voice.time = time;
  return voice;
}

TEST(AudioMixer, MixesVoicesWithTheirVolumesIntoEveryChannelAndClipsTheSum) {
  const auto half = ConstantClip(1000, 100, 0.5f);
  ASSERT_TRUE(half);
  AudioMixer mixer(1000, 2);
  mixer.OnEvent(AudioEventKind::Play, VoiceOf(half.get(), 1, 0.5f));
  // The 9s would show if Mix added to the buffer or left samples unwritten.
  std::vector<float> out(2 * 10, 9.0f);
  mixer.Mix(out.data(), 10);
  for (float s : out) EXPECT_NEAR(s, 0.25f, 1e-3f);

  mixer.OnEvent(AudioEventKind::Play, VoiceOf(half.get(), 2, 1.0f));
  mixer.OnEvent(AudioEventKind::Play, VoiceOf(half.get(), 3, 1.0f));
  mixer.Mix(out.data(), 10);
  for (float s : out) EXPECT_FLOAT_EQ(s, 1.0f);  // 0.25 + 0.5 + 0.5, clipped
}

TEST(AudioMixer, StereoClipsKeepTheirChannels) {
  const auto stereo = ConstantClip(1000, 50, 0.5f, 2);
  ASSERT_TRUE(stereo);
  AudioMixer mixer(1000, 2);
  mixer.OnEvent(AudioEventKind::Play, VoiceOf(stereo.get(), 1));
  std::vector<float> out(2 * 4);
  mixer.Mix(out.data(), 4);
  EXPECT_NEAR(out[0], 0.5f, 1e-3f);
  EXPECT_NEAR(out[1], -0.5f, 1e-3f);
}

TEST(AudioMixer, EndsOrWrapsAtTheClipsEndAndPitchSpeedsItUp) {
  const auto clip = ConstantClip(1000, 100, 0.5f);
  ASSERT_TRUE(clip);
  std::vector<float> out(200);
  struct Case {
    float pitch;
    bool loop;
    int soundingFrames;
  };
  // A clip of 100 frames lasts 100 / pitch output frames: 50 at pitch 2, and all 200 at pitch 0.5.
  // The loop fills the buffer.
  for (const Case c : {Case{1.0f, false, 100}, Case{2.0f, false, 50}, Case{1.0f, true, 200}, Case{0.5f, false, 200}}) {
    AudioMixer mixer(1000, 1);
    mixer.OnEvent(AudioEventKind::Play, VoiceOf(clip.get(), 1, 1.0f, c.pitch, c.loop));
    mixer.Mix(out.data(), 200);
    int sounding = 0;
    for (float s : out) sounding += s > 0.1f ? 1 : 0;
    EXPECT_EQ(sounding, c.soundingFrames) << "pitch " << c.pitch << " loop " << c.loop;
  }
}

TEST(AudioMixer, PauseHoldsThePlaceResumeGoesOnStopSilences) {
  const auto clip = ConstantClip(1000, 100, 0.5f);
  ASSERT_TRUE(clip);
  AudioMixer mixer(1000, 1);
  std::vector<float> out(10);
  mixer.OnEvent(AudioEventKind::Play, VoiceOf(clip.get(), 7));
  mixer.OnEvent(AudioEventKind::Pause, VoiceOf(clip.get(), 7));
  mixer.Mix(out.data(), 10);
  for (float s : out) EXPECT_EQ(s, 0.0f);
  // A paused voice is silent but still counted.
  EXPECT_EQ(mixer.voiceCount(), 1u);

  // The voice starts at frame 95.5 and sounds at 95.5 to 99.5; the next step, 100.5, is past the
  // end. The half frame keeps float rounding away from that edge.
  mixer.OnEvent(AudioEventKind::Resume, VoiceOf(clip.get(), 7, 1.0f, 1.0f, false, 0.0955f));  // 5 frames left
  mixer.Mix(out.data(), 10);
  EXPECT_NEAR(out[4], 0.5f, 1e-3f);
  EXPECT_EQ(out[5], 0.0f);

  // Play finds the finished voice of source 7 and restarts it in place, so one Stop leaves none.
  mixer.OnEvent(AudioEventKind::Play, VoiceOf(clip.get(), 7));
  mixer.OnChange(VoiceOf(clip.get(), 7, 0.0f));  // muted
  mixer.Mix(out.data(), 10);
  for (float s : out) EXPECT_EQ(s, 0.0f);
  mixer.OnEvent(AudioEventKind::Stop, VoiceOf(clip.get(), 7));
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

}  // namespace
}  // namespace engine::window
