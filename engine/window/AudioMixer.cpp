/*
 * Keeps one voice per playing or paused source and sums them into a buffer on request. OnEvent and
 * OnChange edit voices_, while Mix reads it and moves each position on. Nothing here locks, so a
 * caller that mixes on another thread must keep these calls apart, as SdlAudioBackend does with
 * the device lock. A voice that runs out is only marked finished; Stop or End removes it.
 */
#include "engine/window/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine::window {

namespace {

// A position set on the source this far from the mixer's is a jump (SetTime), not drift between
// the engine's frame clock and the device's.
constexpr double kResyncSeconds = 0.1;

int BytesPerSample(AudioSampleFormat format) {
  switch (format) {
    case AudioSampleFormat::Pcm8: return 1;
    case AudioSampleFormat::Pcm16: return 2;
    case AudioSampleFormat::Pcm24: return 3;
    case AudioSampleFormat::Pcm32:
    case AudioSampleFormat::Float32: return 4;
  }
  return 2;
}

}  // namespace

// Both values serve as divisors, the rate in Mix and the channel count in the device callback, so
// neither may be 0.
AudioMixer::AudioMixer(int frequency, int channels) : frequency_(std::max(frequency, 1)), channels_(std::max(channels, 1)) {}

AudioMixer::Voice* AudioMixer::Find(std::uint32_t source) {
  const auto found = std::find_if(voices_.begin(), voices_.end(), [source](const Voice& v) { return v.source == source; });
  return found != voices_.end() ? &*found : nullptr;
}

void AudioMixer::Start(const AudioVoice& voice) {
  // Mix relies on this check: it follows clip without a null test and takes a remainder by the
  // clip's length.
  if (voice.clip == nullptr || voice.clip->samples() <= 0) return;
  Voice* v = Find(voice.source);
  if (v == nullptr) v = &voices_.emplace_back();
  *v = Voice{voice.source, voice.clip, static_cast<double>(voice.time) * voice.clip->frequency(), voice.volume,
             voice.pitch, voice.loop, false, false};
}

void AudioMixer::OnEvent(AudioEventKind kind, const AudioVoice& voice) {
  switch (kind) {
    case AudioEventKind::Play:
    case AudioEventKind::Resume:
      Start(voice);
      return;
    case AudioEventKind::Pause:
      if (Voice* v = Find(voice.source)) v->paused = true;
      return;
    case AudioEventKind::Stop:
    case AudioEventKind::End:
      std::erase_if(voices_, [&](const Voice& v) { return v.source == voice.source; });
      return;
  }
}

void AudioMixer::OnChange(const AudioVoice& voice) {
  Voice* v = Find(voice.source);
  if (v == nullptr) return;
  v->volume = voice.volume;
  v->pitch = voice.pitch;
  v->loop = voice.loop;
  const double at = static_cast<double>(voice.time) * v->clip->frequency();
  // The limit is in clip frames, 4800 for a 48000 Hz clip. Smaller gaps are left alone, since
  // following them would skip or repeat frames. Clearing finished lets a voice that ran out sound
  // again after a jump back.
  if (std::abs(at - v->position) > kResyncSeconds * v->clip->frequency()) {
    v->position = at;
    v->finished = false;
  }
}

float AudioMixer::Sample(const AudioClip& clip, int frame, int channel) const {
  const AudioSampleFormat format = clip.format();
  const int bytes = BytesPerSample(format);
  // Samples are interleaved: in a 16-bit stereo clip, frame 10, channel 1 starts at byte (10 * 2 +
  // 1) * 2 = 42.
  const std::size_t at = (static_cast<std::size_t>(frame) * static_cast<std::size_t>(clip.channels()) +
                          static_cast<std::size_t>(channel)) * static_cast<std::size_t>(bytes);
  const std::vector<std::uint8_t>& data = clip.data();
  if (at + static_cast<std::size_t>(bytes) > data.size()) return 0.0f;  // a clip of silence holds no bytes
  const std::uint8_t* p = data.data() + at;
  switch (format) {
    // 8-bit samples are unsigned with silence at 128, so 0 gives -1 and 255 gives about 0.992.
    case AudioSampleFormat::Pcm8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case AudioSampleFormat::Pcm16: return static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
    case AudioSampleFormat::Pcm24: {
      // The three bytes fill the top of the word, so the sign lands in bit 31 and the 32-bit
      // divisor fits: bytes 00 00 40 (hex) give 0.5.
      const std::int32_t value = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 8 |
                                                           static_cast<std::uint32_t>(p[1]) << 16 |
                                                           static_cast<std::uint32_t>(p[2]) << 24);
      return static_cast<float>(value) / 2147483648.0f;
    }
    case AudioSampleFormat::Pcm32: {
      std::int32_t value;
      std::memcpy(&value, p, 4);
      return static_cast<float>(value) / 2147483648.0f;
    }
    case AudioSampleFormat::Float32: {
      float value;
      std::memcpy(&value, p, 4);
      // A NaN must stop here, since the clamp at the end of Mix would let it through.
      return std::isfinite(value) ? value : 0.0f;
    }
  }
  return 0.0f;
}

void AudioMixer::Mix(float* out, int frames) {
  const std::size_t count = static_cast<std::size_t>(std::max(frames, 0)) * static_cast<std::size_t>(channels_);
  std::fill(out, out + count, 0.0f);
  for (Voice& v : voices_) {
    // A skipped voice does not advance, so a paused one keeps its place.
    if (v.paused || v.finished || v.volume <= 0.0f) continue;
    const AudioClip& clip = *v.clip;
    const int length = clip.samples();
    const int clipChannels = std::max(clip.channels(), 1);
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz mixer moves 0.91875
    // each time.
    const double step = static_cast<double>(clip.frequency()) * v.pitch / frequency_;
    if (step <= 0.0) continue;
    for (int f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!v.loop) {
          v.finished = true;
          break;
        }
        // The remainder keeps the overshoot, so a loop stays in time: 101.5 in a clip of 100
        // frames becomes 1.5.
        v.position = std::fmod(v.position, static_cast<double>(length));
      }
      const int i0 = static_cast<int>(v.position);
      // At the last frame a loop blends towards frame 0, for a smooth seam; otherwise the last
      // frame is blended with itself.
      const int i1 = i0 + 1 < length ? i0 + 1 : (v.loop ? 0 : i0);
      const float t = static_cast<float>(v.position - i0);
      for (int c = 0; c < channels_; ++c) {
        const int from = clipChannels == 1 ? 0 : c;
        if (from >= clipChannels) continue;
        const float s = Sample(clip, i0, from) * (1.0f - t) + Sample(clip, i1, from) * t;
        out[static_cast<std::size_t>(f) * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] +=
            s * v.volume;
      }
      v.position += step;
    }
  }
  // Clamping waits until all voices are summed, so that loud voices of opposite sign can still
  // cancel.
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine::window
