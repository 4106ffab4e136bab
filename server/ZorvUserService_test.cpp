#include "server/ZorvUserService.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "testing/EngineTest.h"
#include "testing/game/StreamDraws.h"

namespace {

class ZorvUserServiceTest : public engine::EngineTest {};

TEST_F(ZorvUserServiceTest, ANewSuffixIsDrawnOnceWithinItsBoundsAndMovesNoRandomOfTheRun) {
  engine::Random::InitState(9);
  const std::vector<std::uint32_t> plain = DrawFromEveryStream();
  engine::Random::InitState(9);
  ZorvUserService users;
  const std::string suffix = users.GetUserPlayerprefsOpenKey();
  EXPECT_EQ(DrawFromEveryStream(), plain);
  const long long value = std::stoll(suffix);
  EXPECT_LE(value, 0);
  EXPECT_GT(value, static_cast<long long>(INT_MIN));
  EXPECT_EQ(users.GetUserPlayerprefsOpenKey(), suffix);
}

TEST_F(ZorvUserServiceTest, AnOlderOpenIdBecomesTheSuffix) {
  engine::Prefs::Shared().SetString("ZORV_USER_OPEN_ID", "-42");
  EXPECT_EQ(ZorvUserService().GetUserPlayerprefsOpenKey(), "-42");
}

}  // namespace
