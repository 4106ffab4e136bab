// A sound file: RIFF/WAVE.
#include "engine/audio/AudioClip.h"
#include "fuzz/targets/FuzzInput.h"

// The clip is dropped, so an input fails only through a fault inside FromWav.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  (void)engine::AudioClip::FromWav("fuzz", zorv_fuzz::Bytes(data, size));
  return 0;
}
