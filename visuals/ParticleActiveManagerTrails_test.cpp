#include "visuals/ParticleActiveManager.h"

#include <gtest/gtest.h>

namespace {

TEST(WeaponTrailSetTest, FeverThenTheEventThenTheWeaponsOwnSetThenItsQualityColour) {
  const struct {
    bool fever, event;
    const char *huodong, *own, *quality;
    std::optional<std::string> base;
  } cases[] = {
      {true, true, "xmas", "lan", "4", "particles/fever/Daoguang_Fever"},
      {false, true, "xmas", "lan", "4", "particles/xmas/Daoguang_xmas"},
      {false, false, "xmas", "lan", "4", "particles/lan/Daoguang_lan"},
      {false, false, "", "0", "0", "particles/bai/Daoguang_Bai"},
      {false, false, "", "0", "1", "particles/lv/Daoguang_Lv"},
      {false, false, "", "0", "2", "particles/lan/Daoguang_Lan"},
      {false, false, "", "0", "3", "particles/zi/Daoguang_Zi"},
      {false, false, "", "0", "4", "particles/jin/Daoguang_Jin"},
      {false, false, "", "0", "7", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParticleActiveManager::DaoGuangBasePath(c.fever, c.event, c.huodong, c.own, c.quality), c.base)
        << c.own << "/" << c.quality;
  }
}

}  // namespace
