/*
 * Sets fog and ambient values through the static setters, reads them back, then resets the world
 * and samples three of them for their defaults.
 */
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

class RenderSettingsTest : public EngineTest {};

TEST_F(RenderSettingsTest, FogRoundTripsAndAWorldResetRestoresTheDefaults) {
  // The game stores fog modes by number.
  EXPECT_EQ(static_cast<int>(FogMode::Linear), 1);
  // Renumbering the enum would change the meaning of modes already stored.
  EXPECT_EQ(static_cast<int>(FogMode::Exponential), 2);
  EXPECT_EQ(static_cast<int>(FogMode::ExponentialSquared), 3);

  const Color fever = Color::FromColor32({255, 234, 136, 255});
  RenderSettings::SetFog(true);
  // Every value set here differs from its default, such as 120 against 300 for the end distance,
  // so a setter that did nothing, or a reset that missed the fog, would show.
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor(fever);
  RenderSettings::SetFogDensity(0.035f);
  RenderSettings::SetFogStartDistance(20.0f);
  RenderSettings::SetFogEndDistance(120.0f);
  RenderSettings::SetAmbientLight(Color::red());
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
  EXPECT_EQ(RenderSettings::fogColor(), fever);
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.035f);
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 20.0f);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 120.0f);
  EXPECT_EQ(RenderSettings::ambientLight(), Color::red());

  World::Reset();
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 300.0f);
}

}  // namespace
}  // namespace engine
