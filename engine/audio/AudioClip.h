// AudioClip: a sound's name, format and samples, loaded from WAV (RIFF) bytes or a file.
//
// Clips are shared (`std::shared_ptr<const AudioClip>`): the resource cache and every source
// that plays one hold the same object. The samples are kept as stored (PCM bytes) for the device
// backend; headless runs only need the length.
//
// Example:
//   auto clip = engine::AudioClip::LoadWavFile("content/sounds/SFX_Jump.wav");
//   if (!clip) return;                        // the reason is in clip.error() and the log
//   source.SetClip(clip.shared());
//   float seconds = clip->length();
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/LoadResult.h"

namespace engine {

enum class AudioSampleFormat {
  Pcm8,   // unsigned
  Pcm16,  // signed, little-endian
  Pcm24,
  Pcm32,
  Float32,
};

class AudioClip {
 public:
  // A clip of `frames` sample frames of silence (for tests and generated sounds).
  AudioClip(std::string name, int frequency, int channels, int frames);

  // FromWav: parses a RIFF/WAVE file held in `bytes`: PCM of 8, 16, 24 or 32 bits or 32-bit
  // float, also in the extensible header. A data chunk cut short keeps the whole frames that are
  // there (with a warning); anything else malformed fails with the reason, which is also logged.
  static LoadResult<const AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
  // LoadWavFile: FromWav of a file's content, named after the file without its extension.
  static LoadResult<const AudioClip> LoadWavFile(const std::filesystem::path& path);

  const std::string& name() const { return name_; }
  // length: seconds of sound (frames / frequency).
  float length() const { return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // samples: sample frames per channel.
  int samples() const { return frames_; }
  AudioSampleFormat format() const { return format_; }
  // data: the interleaved samples as stored in the file.
  const std::vector<std::uint8_t>& data() const { return data_; }

 private:
  AudioClip() = default;

  std::string name_;
  int frequency_ = 0;
  int channels_ = 0;
  int frames_ = 0;
  AudioSampleFormat format_ = AudioSampleFormat::Pcm16;
  std::vector<std::uint8_t> data_;
};

}  // namespace engine
