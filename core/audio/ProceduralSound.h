// ProceduralSound: the game's sound set made from a short recipe per name, so every named sound
// has a clip of its own without recorded material.
//
// The recipes are the lines of content/sounds/sounds.txt: name, family, length in seconds,
// separated by tabs; "#" lines and blank lines are skipped. A family gives the character of the
// sound (music loops, jingles, voice lines as tone syllables, chimes, coins, jumps, hits, UI
// clicks, other effects); the name seeds its pitch and rhythm, so two sounds of one family still
// differ. Output is 8-bit mono PCM at 8 kHz in a RIFF/WAVE file, the same bytes on every run.
//
// Example:
//   std::string error;
//   auto recipes = ProceduralSound::ReadRecipes(tableText, error);
//   if (!recipes) { std::fprintf(stderr, "%s\n", error.c_str()); return 1; }
//   for (const SoundRecipe& r : *recipes) Write("sounds/" + r.name + ".wav", ProceduralSound::Wav(r));
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// SoundFamily: what a sound is for, which decides how it is made.
enum class SoundFamily { Music, Jingle, Voice, Chime, Coin, Jump, Hit, Ui, Effect };

struct SoundRecipe {
  std::string name;
  SoundFamily family = SoundFamily::Effect;
  float seconds = 0.3f;
};

class ProceduralSound {
 public:
  static constexpr int kFrequency = 8000;
  // kMaxSeconds: the longest recipe accepted; the set is meant to stay small.
  static constexpr float kMaxSeconds = 8.0f;

  // ReadRecipes: the recipes of `text`, or nothing with `error` naming the first bad line (an
  // unknown family, a length outside (0, kMaxSeconds], a name used twice or not a plain name).
  static std::optional<std::vector<SoundRecipe>> ReadRecipes(std::string_view text, std::string& error);
  // Samples: the recipe's sound, kFrequency samples a second, each -1..1.
  static std::vector<float> Samples(const SoundRecipe& recipe);
  // Wav: the recipe's sound as the bytes of a WAV file.
  static std::vector<std::uint8_t> Wav(const SoundRecipe& recipe);
};
