/*
 * Turns a tab-separated list of sound recipes into synthesized mono clips and packs them as 8-bit
 * WAV bytes. ReadRecipes checks the text and yields the recipes, Samples renders one recipe to
 * floats, and Wav calls Samples and encodes the result. Samples seeds a generator from the
 * recipe's name and passes it with a silent buffer to the function for the recipe's family, which
 * adds its tones into that buffer. Because the random draws come from the name alone, the order
 * and number of draws in a family function are part of how its sounds come out.
 */
#include "core/audio/ProceduralSound.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <utility>

#include "engine/text/WhiteSpace.h"

namespace {

// Spellings accepted in the second column of a recipe line. The match is exact, so "Music" with a
// capital is refused.
constexpr std::array<std::pair<std::string_view, SoundFamily>, 9> kProceduralSoundFamilies{{
    {"music", SoundFamily::Music},
    {"jingle", SoundFamily::Jingle},
    {"voice", SoundFamily::Voice},
    {"chime", SoundFamily::Chime},
    {"coin", SoundFamily::Coin},
    {"jump", SoundFamily::Jump},
    {"hit", SoundFamily::Hit},
    {"ui", SoundFamily::Ui},
    {"effect", SoundFamily::Effect},
}};

constexpr double kTau = 2.0 * std::numbers::pi;
// Held as a double so that dividing a sample index by it gives fractional seconds instead of an
// integer quotient.
constexpr double kRate = ProceduralSound::kFrequency;

// Seeded: a small generator seeded from the sound's name, so a name always sounds the same.
class Seeded {
 public:
  explicit Seeded(std::string_view name) {
    state_ = 1469598103934665603ull;
    // Folds in each byte by xor and then multiply, so names with the same letters in a different
    // order still get different seeds as a rule. Unsigned overflow wraps, which is well defined.
    for (unsigned char c : name) state_ = (state_ ^ c) * 1099511628211ull;
  }
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // Keeps the top 31 bits, since the low bits of this kind of generator repeat in short cycles.
    // The result is below 2147483648, which is why Unit divides by that number and stays under 1.
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Range: an integer in [0, count).
  int Range(int count) { return static_cast<int>(Next() % static_cast<std::uint32_t>(count)); }
  // Unit: a real in [0, 1).
  double Unit() { return Next() / 2147483648.0; }
  double Noise() { return Unit() * 2.0 - 1.0; }

 private:
  std::uint64_t state_;
};

// Semitone: the frequency `steps` semitones above `base`.
double Semitone(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

// Note: adds a plucked tone of `seconds` at `start` (seconds) with a few harmonics.
void Note(std::vector<float>& out, double start, double seconds, double frequency, double volume, double brightness) {
  const auto first = static_cast<std::size_t>(start * kRate);
  const auto count = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = i / kRate;
    // The 5 ms rise and 10 ms fall bring the tone from and to silence without a click; between
    // them the exponential drops to about 0.018 of full level by the end of the note.
    const double attack = std::min(1.0, t / 0.005);
    const double release = std::min(1.0, (seconds - t) / 0.01);
    const double envelope = attack * release * std::exp(-4.0 * t / seconds);
    const double phase = kTau * frequency * t;
    const double tone = std::sin(phase) + brightness * 0.5 * std::sin(2.0 * phase) + brightness * 0.25 * std::sin(3.0 * phase);
    out[first + i] += static_cast<float>(volume * envelope * tone);
  }
}

// Sweep: a tone gliding from `from` to `to` Hz over the whole buffer, fading out.
void Sweep(std::vector<float>& out, double from, double to, double tremolo) {
  double phase = 0.0;
  const double total = out.size() / kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double k = t / total;
    // The phase is summed sample by sample because the frequency keeps changing; multiplying the
    // current frequency by the time would make the pitch overshoot the glide.
    phase += kTau * (from + (to - from) * k) / kRate;
    // With tremolo the level swings between 0.5 and 1.0; zero switches it off.
    const double wobble = tremolo > 0.0 ? 0.75 + 0.25 * std::sin(kTau * tremolo * t) : 1.0;
    out[i] += static_cast<float>(0.7 * wobble * std::min(1.0, t / 0.005) * (1.0 - k) * std::sin(phase));
  }
}

// Semitone offsets of a major pentatonic scale, in which any two notes sound agreeable together,
// so random picks still make a tune.
constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};

void Music(std::vector<float>& out, Seeded& seed) {
  // Eight steps of melody over a bass on every fourth step; each note ends before the next
  // begins, so the clip loops without a click.
  const double base = Semitone(220.0, seed.Range(12));
  const double step = out.size() / kRate / 8.0;
  for (int i = 0; i < 8; ++i) {
    // Picks a scale note and perhaps lifts it an octave: offset 7 with the lift gives 19 semitones
    // above the base.
    const int degree = kPentatonic[static_cast<std::size_t>(seed.Range(5))] + 12 * seed.Range(2);
    Note(out, i * step, step * 0.95, Semitone(base, degree), 0.35, 0.6);
    // The bass sounds an octave below the base at steps 0 and 4 and lasts 3.8 steps, so it ends
    // before the next bass note or the end of the clip.
    if (i % 4 == 0) Note(out, i * step, step * 3.8, base / 2.0, 0.3, 0.2);
  }
}

void Jingle(std::vector<float>& out, Seeded& seed) {
  const double base = Semitone(330.0, seed.Range(7));
  const double total = out.size() / kRate;
  // Six equal steps: four for the rising chord and two for the held top note. A clip of 3 seconds
  // has steps of 0.5, and the last note starts at 2.0 and lasts 1.0.
  const double step = total / 6.0;
  const int rising[] = {0, 4, 7, 12};
  for (int i = 0; i < 4; ++i) Note(out, i * step, step, Semitone(base, rising[i]), 0.45, 0.5);
  Note(out, 4 * step, total - 4 * step, Semitone(base, 12), 0.5, 0.5);
}

void Voice(std::vector<float>& out, Seeded& seed) {
  // Syllables of a sung tone with vibrato, falling in pitch like a spoken phrase.
  const int syllables = 2 + seed.Range(3);
  const double total = out.size() / kRate;
  const double length = total / syllables;
  double pitch = 260.0 + 120.0 * seed.Unit();
  for (int s = 0; s < syllables; ++s) {
    const auto first = static_cast<std::size_t>(s * length * kRate);
    // A syllable fills 85% of its slot, leaving a short gap before the next.
    const auto count = static_cast<std::size_t>(length * 0.85 * kRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
      const double t = i / kRate;
      const double k = t / (length * 0.85);
      phase += kTau * pitch * (1.0 + 0.02 * std::sin(kTau * 6.0 * t)) / kRate;
      // A half sine, zero at both ends, so restarting the phase at zero for every syllable causes
      // no click.
      const double envelope = std::sin(std::numbers::pi * k);
      const double tone = std::sin(phase) + 0.6 * std::sin(2.0 * phase) + 0.3 * std::sin(3.0 * phase);
      out[first + i] += static_cast<float>(0.4 * envelope * tone);
    }
    // The factor lies in [0.88, 0.98), so each syllable is lower than the one before.
    pitch *= 0.88 + 0.1 * seed.Unit();
  }
}

void Chime(std::vector<float>& out, Seeded& seed) {
  const double base = 440.0 + 440.0 * seed.Unit();
  const double total = out.size() / kRate;
  // A braced list is evaluated left to right, so the two draws have a fixed order. The second
  // strike lands 3 to 5 semitones up and the third 7 to 12.
  const int steps[] = {0, 3 + seed.Range(3), 7 + seed.Range(6)};
  for (int i = 0; i < 3; ++i) {
    const double start = i * total / 6.0;
    // Strikes begin at 0, 1/6 and 2/6 of the clip and all ring to its end, so they overlap.
    Note(out, start, total - start, Semitone(base, steps[i]), 0.35, 0.1);
    Note(out, start, (total - start) * 0.5, Semitone(base, steps[i]) * 2.76, 0.1, 0.0);  // the bell's overtone
  }
}

void Coin(std::vector<float>& out, Seeded& seed) {
  // Two quick square-wave blips, the second a fourth higher.
  const double base = 880.0 + 440.0 * seed.Unit();
  // The first blip takes a third of the samples and the second the rest: with 900 samples the
  // pitch changes at sample 300.
  const std::size_t half = out.size() / 3;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double frequency = i < half ? base : base * 4.0 / 3.0;
    // Time since the current blip began, so the decay starts afresh and the second blip is as loud
    // as the first.
    const double local = i < half ? t : t - half / kRate;
    const double square = std::sin(kTau * frequency * t) >= 0.0 ? 1.0 : -1.0;
    out[i] += static_cast<float>(0.35 * square * std::exp(-9.0 * local / (out.size() / kRate)));
  }
}

void Jump(std::vector<float>& out, Seeded& seed, std::string_view name) {
  const double from = 200.0 + 150.0 * seed.Unit();
  // The name also sets the direction: one containing Land, Fall or Dead glides down, any other
  // glides up. The search is case-sensitive.
  const bool downward = name.find("Land") != std::string_view::npos || name.find("Fall") != std::string_view::npos ||
                        name.find("Dead") != std::string_view::npos;
  if (downward) {
    Sweep(out, from * 2.5, from * 0.8, 0.0);
  } else {
    Sweep(out, from, from * 2.5, 0.0);
  }
}

void Hit(std::vector<float>& out, Seeded& seed) {
  // A low thump under a burst of smoothed noise.
  const double thump = 70.0 + 50.0 * seed.Unit();
  const double total = out.size() / kRate;
  double smooth = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    // A one-pole low-pass filter: each sample moves 35% of the way to a new random value, which
    // dulls the hiss.
    smooth += 0.35 * (seed.Noise() - smooth);
    const double decay = std::exp(-10.0 * t / total);
    out[i] += static_cast<float>(decay * (0.6 * smooth + 0.5 * std::sin(kTau * thump * t)));
  }
}

void Ui(std::vector<float>& out, Seeded& seed) {
  const double frequency = 900.0 + 900.0 * seed.Unit();
  // The tick lasts at most 0.04 seconds; a longer clip is silent after it, and a shorter one uses
  // its whole length.
  const double length = std::min(0.04, out.size() / kRate);
  Note(out, 0.0, length, frequency, 0.5, 0.3);
  // A burst of noise on the first 24 samples gives the tick a hard edge.
  for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), 24); ++i) out[i] += static_cast<float>(0.3 * seed.Noise());
}

void Effect(std::vector<float>& out, Seeded& seed) {
  const double from = 300.0 + 300.0 * seed.Unit();
  // The end pitch is 0.5 to 1.5 times the start, so the glide may go either way.
  Sweep(out, from, from * (0.5 + seed.Unit()), 8.0);
}

// Low byte first, as WAV requires: 0x1234 is written as 34 12.
void Put16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& bytes, std::string_view tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

bool IsPlainName(std::string_view name) {
  // Taking unsigned char matters: std::isalnum is undefined for negative values, which a plain
  // char above 127 may be. Blanks, dots and slashes are refused.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '(' || c == ')';
  });
}

}  // namespace

// Stops at the first bad line, sets error and returns nullopt, dropping the recipes read so far.
// On success error is left untouched, and empty text gives an empty list.
std::optional<std::vector<SoundRecipe>> ProceduralSound::ReadRecipes(std::string_view text, std::string& error) {
  std::vector<SoundRecipe> recipes;
  std::set<std::string, std::less<>> seen;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = engine::WhiteSpace::Trim(text.substr(start, end - start));
    start = end + 1;
    // Counted before blank and comment lines are skipped, so the number in a message matches the
    // line in the text.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    std::vector<std::string_view> cells;
    // The bound is <= so that an empty cell after a final tab is still counted. Without a final
    // tab, the position ends one past the size and the loop stops.
    for (std::size_t at = 0; at <= line.size();) {
      std::size_t tab = line.find('\t', at);
      if (tab == std::string_view::npos) tab = line.size();
      cells.push_back(engine::WhiteSpace::Trim(line.substr(at, tab - at)));
      at = tab + 1;
    }
    if (cells.size() != 3) {
      error = where + "expected name, family and seconds separated by tabs";
      return std::nullopt;
    }
    SoundRecipe recipe;
    recipe.name = std::string(cells[0]);
    if (!IsPlainName(recipe.name)) {
      error = where + "\"" + recipe.name + "\" is not a plain sound name";
      return std::nullopt;
    }
    if (!seen.insert(recipe.name).second) {
      error = where + "\"" + recipe.name + "\" is named twice";
      return std::nullopt;
    }
    const auto family = std::find_if(kProceduralSoundFamilies.begin(), kProceduralSoundFamilies.end(), [&](const auto& f) { return f.first == cells[1]; });
    if (family == kProceduralSoundFamilies.end()) {
      error = where + "unknown family \"" + std::string(cells[1]) + "\"";
      return std::nullopt;
    }
    recipe.family = family->second;
    char* parsedEnd = nullptr;
    // strtof needs a terminated string, which a view into the middle of the text is not.
    const std::string seconds(cells[2]);
    recipe.seconds = std::strtof(seconds.c_str(), &parsedEnd);
    // Refuses an empty cell, trailing characters as in "1.5s", and out-of-range lengths. Writing
    // !(x > 0) rather than x <= 0 also catches NaN, which fails every comparison.
    if (parsedEnd == seconds.c_str() || *parsedEnd != '\0' || !(recipe.seconds > 0.0f) || recipe.seconds > kMaxSeconds) {
      error = where + "the length \"" + seconds + "\" is not a number of seconds in (0, 8]";
      return std::nullopt;
    }
    recipes.push_back(std::move(recipe));
  }
  return recipes;
}

std::vector<float> ProceduralSound::Samples(const SoundRecipe& recipe) {
  // Starts as silence because the family functions add to it. A family without a case in the
  // switch would leave it silent.
  std::vector<float> out(static_cast<std::size_t>(std::lround(recipe.seconds * kFrequency)), 0.0f);
  Seeded seed(recipe.name);
  switch (recipe.family) {
    case SoundFamily::Music: Music(out, seed); break;
    case SoundFamily::Jingle: Jingle(out, seed); break;
    case SoundFamily::Voice: Voice(out, seed); break;
    case SoundFamily::Chime: Chime(out, seed); break;
    case SoundFamily::Coin: Coin(out, seed); break;
    case SoundFamily::Jump: Jump(out, seed, recipe.name); break;
    case SoundFamily::Hit: Hit(out, seed); break;
    case SoundFamily::Ui: Ui(out, seed); break;
    case SoundFamily::Effect: Effect(out, seed); break;
  }
  // Summed tones can exceed full scale; Hit alone can approach 1.1. Wav relies on this limit: a
  // sample of 1.2 would become 280 and wrap to 24 in a byte, a loud click.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
  return out;
}

std::vector<std::uint8_t> ProceduralSound::Wav(const SoundRecipe& recipe) {
  const std::vector<float> samples = Samples(recipe);
  // One byte per sample, so the sample count is also the size of the data.
  const auto dataBytes = static_cast<std::uint32_t>(samples.size());
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + samples.size() + 1);
  PutTag(bytes, "RIFF");
  // Counts everything after these first eight bytes, padding included, while the data chunk's own
  // size leaves the padding out. With 5 samples this is 42, the data size is 5 and the whole
  // result is 50 bytes.
  Put32(bytes, 36 + dataBytes + (dataBytes & 1));
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);
  Put16(bytes, 1);  // PCM
  Put16(bytes, 1);  // mono
  Put32(bytes, kFrequency);
  // Equals the sample rate only because a frame is one byte; wider samples or more channels would
  // change this field, the frame size and the data size together.
  Put32(bytes, kFrequency);  // bytes a second
  Put16(bytes, 1);           // bytes a frame
  Put16(bytes, 8);
  PutTag(bytes, "data");
  Put32(bytes, dataBytes);
  // Eight-bit WAV samples are unsigned with silence at 128, so -1 maps to 1 and +1 to 255.
  for (float sample : samples) bytes.push_back(static_cast<std::uint8_t>(std::lround(128.0f + 127.0f * sample)));
  if (dataBytes & 1) bytes.push_back(0);  // chunks are padded to an even size
  return bytes;
}
