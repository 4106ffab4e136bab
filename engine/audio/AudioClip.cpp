/*
 * Turns RIFF/WAVE bytes into a shared, read-only clip. LoadWavFile reads a whole file into memory
 * and hands it to FromWav, which walks the chunks, gathers the format fields and a view of the
 * samples, and checks them before it builds the clip and copies the bytes. A failure is logged and
 * returned as the error of a LoadResult, so no half-filled clip gets out. The public constructor
 * takes no part in this: it makes silence of a given size.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Little-endian whatever the host's byte order. Indexing a span is unchecked, so the caller must
// already know that both bytes lie inside `b`.
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
  return std::string_view(reinterpret_cast<const char*>(b.data() + at), 4) == tag;
}

std::optional<AudioSampleFormat> SampleFormat(std::uint16_t code, int bits) {
  if (code == kFormatPcm) {
    switch (bits) {
      case 8: return AudioSampleFormat::Pcm8;
      case 16: return AudioSampleFormat::Pcm16;
      case 24: return AudioSampleFormat::Pcm24;
      case 32: return AudioSampleFormat::Pcm32;
      default: return std::nullopt;
    }
  }
  if (code == kFormatFloat && bits == 32) return AudioSampleFormat::Float32;
  return std::nullopt;
}

}  // namespace

// Negative arguments become 0 before they are used, so the byte count cannot wrap to a huge size.
// `data_` is sized from members declared, and so initialised, before it; the factor 2 is the
// sample size of the default Pcm16: 1000 mono frames take 2000 bytes.
AudioClip::AudioClip(std::string name, int frequency, int channels, int frames)
    : name_(std::move(name)),
      frequency_(frequency > 0 ? frequency : 0),
      channels_(channels > 0 ? channels : 0),
      frames_(frames > 0 ? frames : 0),
      data_(static_cast<std::size_t>(frames_) * channels_ * 2, 0) {}

LoadResult<const AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
  using Result = LoadResult<const AudioClip>;
  auto fail = [&name](std::string_view why) {
    std::string error = "AudioClip \"" + name + "\": " + std::string(why);
    Log::Error(error);
    return Result::Fail(std::move(error));
  };
  // The size test comes first, so both tags are read only when 12 bytes exist.
  if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return fail("not a RIFF/WAVE file");

  bool haveFormat = false;
  std::uint16_t code = 0;
  int channels = 0;
  int frequency = 0;
  int blockAlign = 0;
  int bits = 0;
  std::span<const std::uint8_t> data;
  bool haveData = false;
  bool cutShort = false;

  std::size_t at = 12;
  // Eight bytes must remain for a chunk's tag and size, which also keeps `available` from wrapping
  // below zero. The walk ends at the first data chunk, so the format has to come before it.
  while (at + 8 <= bytes.size() && !haveData) {
    const std::uint32_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = bytes.size() - body;
    if (Tag(bytes, at, "fmt ")) {
      if (size < 16 || size > available) return fail("damaged format chunk");
      code = U16(bytes, body);
      channels = U16(bytes, body + 2);
      // A rate too large for int is capped at the maximum instead of turning negative.
      frequency = static_cast<int>(std::min<std::uint32_t>(U32(bytes, body + 4), std::numeric_limits<int>::max()));
      blockAlign = U16(bytes, body + 12);
      bits = U16(bytes, body + 14);
      // Here the real format code sits 24 bytes into the chunk, so its two bytes need a size of at
      // least 26.
      if (code == kFormatExtensible) {
        if (size < 26) return fail("damaged extensible format chunk");
        code = U16(bytes, body + 24);  // first two bytes of the sub-format GUID
      }
      haveFormat = true;
    } else if (Tag(bytes, at, "data")) {
      if (!haveFormat) return fail("data before the format chunk");
      cutShort = size > available;
      data = bytes.subspan(body, cutShort ? available : size);
      haveData = true;
    }
    // A chunk that overruns the file has nothing after it; for an unknown chunk the checks below
    // then report what is missing.
    if (size > available) break;
    // A chunk at 12 with size 3 has its body at 20, and the next one starts at 24, not 23.
    at = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  if (!haveFormat) return fail("no format chunk");
  if (!haveData) return fail("no data chunk");
  const std::optional<AudioSampleFormat> format = SampleFormat(code, bits);
  if (!format) return fail("unsupported sample format " + std::to_string(code) + "/" + std::to_string(bits) + " bits");
  if (channels <= 0 || frequency <= 0) return fail("no channels or no sample rate");
  // With a supported format and at least one channel, this also proves `blockAlign` is not zero
  // before the division below.
  if (blockAlign != channels * (bits / 8)) return fail("frame size does not match channels and bits");

  const std::size_t frames = data.size() / static_cast<std::size_t>(blockAlign);
  if (frames > static_cast<std::size_t>(std::numeric_limits<int>::max())) return fail("too long");
  if (cutShort) Log::Warning("AudioClip \"" + name + "\": data chunk cut short; keeping " + std::to_string(frames) + " frames");

  // The default constructor is private, so std::make_shared could not call it.
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->frequency_ = frequency;
  clip->channels_ = channels;
  clip->frames_ = static_cast<int>(frames);
  clip->format_ = *format;
  // Copies whole frames only: 8001 bytes of 16-bit mono give 4000 frames and 8000 bytes, and the
  // odd byte is dropped.
  clip->data_.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(frames * blockAlign));
  return Result::Ok(std::move(clip));
}

LoadResult<const AudioClip> AudioClip::LoadWavFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::string error = "AudioClip: cannot read " + path.string();
    Log::Error(error);
    return LoadResult<const AudioClip>::Fail(std::move(error));
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromWav(path.stem().string(), bytes);
}

}  // namespace engine
