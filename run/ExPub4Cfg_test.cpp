/*
 * Checks GetIcon against literal key texts, so a changed RewardCode value or sprite name shows up
 * here as a failure.
 */
#include "run/ExPub4Cfg.h"

#include <gtest/gtest.h>

#include "testing/EngineTest.h"

namespace {

class ExPub4CfgTest : public engine::EngineTest {};

TEST_F(ExPub4CfgTest, CurrenciesAndAttackOffersHaveTheirOwnIconsAndAnUnknownKeyNone) {
  const struct {
    const char* key;
    const char* icon;
  } cases[] = {{"q000", "Player_Icon_Coins_Big"}, {"q001", "Player_Icon_Gems_Big"}, {"q002", "Player_Icon_meiyuan_Big"},
               {"q003", "stive_icon"},            {"ATK", "Player_Icon_ARMS_Big"},  {"ATKWatchADLOGDAY", "Player_Icon_ARMS_Big"}};
  for (const auto& c : cases) EXPECT_EQ(ExPub4Cfg::GetIcon(c.key), c.icon) << c.key;
  // This key matches no fixed name, so it reaches the goods lookup and must also leave a warning
  // naming it.
  EXPECT_EQ(ExPub4Cfg::GetIcon("no such goods"), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no such goods"));
}

}  // namespace
