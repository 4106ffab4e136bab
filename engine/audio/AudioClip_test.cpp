/*
 * Builds WAV files in memory, byte by byte, and checks what AudioClip makes of them. A WavLayout
 * describes one file, its defaults being a valid one-second clip, and Wav writes it out, so each
 * case names only the fields that differ. The tests cover the supported formats, damaged input
 * with its error texts and log entries, and loading from disk.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, the order FromWav reads; Put32 builds on it by writing the low half before the
// high half.
void Put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

struct WavLayout {
  unsigned code = 1;  // PCM
  unsigned channels = 1;
  std::uint32_t rate = 8000;
  unsigned bits = 16;
  std::uint32_t dataBytes = 16000;  // one second of 16-bit mono at 8 kHz
  bool extensible = false;
  bool junkBeforeFormat = false;  // an odd-sized chunk, padded to even, before "fmt "
  std::int64_t declaredData = -1; // data size written in the header, when not dataBytes
};

// Writes exactly `dataBytes` bytes of samples even when `declaredData` puts another size in the
// header; that is how a cut-short file is made.
Bytes Wav(const WavLayout& s) {
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, 0);  // readers do not rely on the RIFF size
  PutTag(b, "WAVE");
  // The chunk declares 3 bytes but takes 4 with its padding, so a reader that skips only the
  // declared size misses the format tag.
  if (s.junkBeforeFormat) {
    PutTag(b, "LIST");
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});
  }
  PutTag(b, "fmt ");
  // The extensible body is the 16 common bytes plus 2 + 2 + 4 + 2 + 14 = 24 more, which puts the
  // format code at offset 24.
  Put32(b, s.extensible ? 40 : 16);
  Put16(b, s.extensible ? 0xFFFE : s.code);
  Put16(b, s.channels);
  Put32(b, s.rate);
  Put32(b, s.rate * s.channels * s.bits / 8);
  Put16(b, s.channels * s.bits / 8);
  Put16(b, s.bits);
  if (s.extensible) {
    Put16(b, 22);
    Put16(b, s.bits);
    Put32(b, 0);
    Put16(b, s.code);  // sub-format GUID: the format code, then the fixed tail
    b.insert(b.end(), 14, 0);
  }
  PutTag(b, "data");
  Put32(b, s.declaredData >= 0 ? static_cast<std::uint32_t>(s.declaredData) : s.dataBytes);
  b.insert(b.end(), s.dataBytes, 0x11);
  return b;
}

TEST(AudioClip, ReadsTheFormatsItSupports) {
  struct Case {
    const char* what;
    WavLayout layout;
    AudioSampleFormat format;
    float length;
  };
  // The lengths follow from bytes / frame size / rate: 4000 / 2 / 4000 = 0.5 s, 12000 / 3 / 8000 =
  // 0.5 s and 96000 / 8 / 48000 = 0.25 s.
  const Case cases[] = {
      {"16-bit mono", {}, AudioSampleFormat::Pcm16, 1.0f},
      {"8-bit stereo", {.channels = 2, .rate = 4000, .bits = 8, .dataBytes = 4000}, AudioSampleFormat::Pcm8, 0.5f},
      {"24-bit, padded chunk first", {.bits = 24, .dataBytes = 12000, .junkBeforeFormat = true}, AudioSampleFormat::Pcm24,
       0.5f},
      {"float extensible",
       {.code = 3, .channels = 2, .rate = 48000, .bits = 32, .dataBytes = 96000, .extensible = true},
       AudioSampleFormat::Float32, 0.25f},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::FromWav("SFX_Jump", Wav(c.layout));
    ASSERT_TRUE(clip) << c.what << ": " << clip.error();
    EXPECT_EQ(clip->name(), "SFX_Jump");
    EXPECT_EQ(clip->format(), c.format) << c.what;
    EXPECT_FLOAT_EQ(clip->length(), c.length) << c.what;
    EXPECT_EQ(clip->channels(), static_cast<int>(c.layout.channels));
    EXPECT_EQ(clip->data().size(), c.layout.dataBytes);
  }
}

TEST(AudioClip, DamagedFilesFailWithTheirReason) {
  LogCapture log(true);
  Bytes cutFormat = Wav({});
  // The format body starts at byte 20, so 10 of its declared 16 bytes are left.
  cutFormat.resize(30);
  struct Case {
    Bytes bytes;
    const char* reason;
  };
  // Each case has to get past the checks that come before its own; the one without channels, for
  // instance, keeps a supported format, because that is tested first.
  const Case cases[] = {
      {Bytes{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
      {cutFormat, "damaged format chunk"},
      {Wav({.bits = 12, .dataBytes = 0}), "unsupported sample format"},
      {Wav({.code = 2}), "unsupported sample format"},
      {Wav({.channels = 0}), "no channels"},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::FromWav("bad", c.bytes);
    EXPECT_FALSE(clip);
    EXPECT_NE(clip.error().find(c.reason), std::string::npos) << clip.error();
  }
  Bytes noData = Wav({});
  // 12 header bytes and a 24-byte format chunk: the file ends exactly where the data chunk would
  // begin.
  noData.resize(36);
  EXPECT_NE(AudioClip::FromWav("bad", noData).error().find("no data chunk"), std::string::npos);
  // Five table cases and the one above, each logged once.
  EXPECT_EQ(log.Count(LogLevel::Error), 6u);

  // A data chunk that claims more than the file holds keeps the whole frames present.
  auto cut = AudioClip::FromWav("cut", Wav({.dataBytes = 8001, .declaredData = 16000}));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->samples(), 4000);
  EXPECT_FLOAT_EQ(cut->length(), 0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cut short"));
}

TEST(AudioClip, LoadsAFileNamedAfterItsStem) {
  LogCapture log(true);
  const engine::testing::TempFolder folder;
  const std::filesystem::path& dir = folder.Path();
  const Bytes bytes = Wav({});
  // The stream is a temporary, closed and flushed at the end of this statement, so the file is
  // complete before it is loaded.
  std::ofstream(dir / "BGM_Zorv.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                              static_cast<std::streamsize>(bytes.size()));
  auto clip = AudioClip::LoadWavFile(dir / "BGM_Zorv.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "BGM_Zorv");
  EXPECT_FALSE(AudioClip::LoadWavFile(dir / "missing.wav"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
}

}  // namespace
}  // namespace engine
