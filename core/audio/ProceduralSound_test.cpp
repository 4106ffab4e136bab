/*
 * Runs the authored sound table through the whole path: read, rendered to WAV bytes, then loaded
 * back as an engine clip whose length and loudness are checked. The second test feeds ReadRecipes
 * short inline tables, one fault each, and ends with one it must accept. Only the first test needs
 * the content directory on disk.
 */
#include "core/audio/ProceduralSound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "core/ZorvAudioService.h"
#include "engine/audio/AudioClip.h"

namespace {

std::string AuthoredRecipes() {
  const char* source = std::getenv("ZORV_SOURCE_DIR");
  // A file that does not open gives an empty string rather than a failure here, so a wrong
  // directory can only show in the caller's checks.
  std::ifstream in(std::filesystem::path(source != nullptr ? source : ".") / "content/sounds/sounds.txt");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ProceduralSound, TheAuthoredSetGivesEverySoundAClipOfItsLength) {
  std::string error;
  const auto recipes = ProceduralSound::ReadRecipes(AuthoredRecipes(), error);
  ASSERT_TRUE(recipes) << error;
  std::set<std::string> named;
  for (const SoundRecipe& recipe : *recipes) named.insert(recipe.name);
  // Equality of the sets works both ways: a recipe the service does not name fails, and so does a
  // service name without a recipe.
  EXPECT_EQ(named, std::set<std::string>(ZorvAudioService::kSoundNames.begin(), ZorvAudioService::kSoundNames.end()));

  std::set<std::vector<std::uint8_t>> distinct;
  for (const SoundRecipe& recipe : *recipes) {
    const std::vector<std::uint8_t> wav = ProceduralSound::Wav(recipe);
    auto clip = engine::AudioClip::FromWav(recipe.name, wav);
    ASSERT_TRUE(clip) << recipe.name << ": " << clip.error();
    // One sample, 1/8000 s, is allowed because a recipe's length need not be a whole number of
    // samples.
    EXPECT_NEAR(clip->length(), recipe.seconds, 1.0f / ProceduralSound::kFrequency) << recipe.name;
    EXPECT_EQ(ProceduralSound::Wav(recipe), wav) << recipe.name << " is not the same on every run";
    // Not silence: some sample is well away from the 8-bit midpoint.
    bool heard = false;
    // Silence is 128 in unsigned 8-bit PCM, so a sample counts only when it is more than 32 steps
    // away.
    for (std::uint8_t sample : clip->data()) heard = heard || sample < 96 || sample > 160;
    EXPECT_TRUE(heard) << recipe.name;
    distinct.insert(wav);
  }
  EXPECT_EQ(distinct.size(), recipes->size()) << "two names sound exactly alike";
}

TEST(ProceduralSound, BadRecipeLinesAreRefusedWithTheirLine) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"# sounds\nSFX_Jump\tjump\n", "line 2: expected name, family and seconds"},
      {"SFX_Jump\thorn\t0.3\n", "unknown family \"horn\""},
      {"SFX_Jump\tjump\t0\n", "is not a number of seconds"},
      {"SFX_Jump\tjump\t9\n", "is not a number of seconds"},
      {"SFX_Jump\tjump\t0.3s\n", "is not a number of seconds"},
      {"SFX_Jump\tjump\t0.3\nSFX_Jump\thit\t0.2\n", "line 2: \"SFX_Jump\" is named twice"},
      {"../SFX_Jump\tjump\t0.3\n", "is not a plain sound name"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ProceduralSound::ReadRecipes(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  // A carriage return follows 3.2, and trailing characters make a length invalid (0.3s above), so
  // this passes only if the reader drops it first.
  const auto fine = ProceduralSound::ReadRecipes("\n# comment\r\nBGM_Zorv\tmusic\t3.2\r\n", error);
  ASSERT_TRUE(fine) << error;
  ASSERT_EQ(fine->size(), 1u);
  EXPECT_EQ((*fine)[0].family, SoundFamily::Music);
}

}  // namespace
