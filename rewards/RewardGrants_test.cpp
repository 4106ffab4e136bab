// The reward grant on the composed game: the tool stock, the statistics store and the icon table
// answer through the reward seam's own base, on the real save.
#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/ZorvToolService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/Stamina.h"
#include "testing/EngineTest.h"

using Quillon::PlayerPrefs;

namespace {

class ComposedGrantTest : public engine::EngineTest {
 protected:
  ComposedGrantTest() {
    PlayerPrefs::ResetForTesting();
    RewardNeighbours::Use(nullptr);
    ZorvServiceFactory::DestoryServiceFactory();
  }

  ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  void Grant(std::string_view code, int count) { Factory()->GetZorvRewardService()->CollectRewardPure(code, count); }
};

TEST_F(ComposedGrantTest, AToolRewardRaisesTheStockInTheSave) {
  ZorvToolService* tools = Factory()->GetToolService();
  for (std::string_view tool : {"t001", "t004"}) {
    const int before = tools->GetPregameToolCountFormId(tool);
    Grant(tool, 5);
    EXPECT_EQ(tools->GetPregameToolCountFormId(tool), before + 5) << tool << ": a pack of five tools";
  }
  // A new process reads the stock back from the save.
  ZorvServiceFactory::DestoryServiceFactory();
  Step();
  EXPECT_GE(Factory()->GetToolService()->GetPregameToolCountFormId("t001"), 5);
}

TEST_F(ComposedGrantTest, TheGenderCardAndTheChanceRewardReachTheStatisticsStore) {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  stats->SetIsChangeGender(true);
  Grant("GenderCard", 1);
  EXPECT_FALSE(stats->GetIsChangeGender()) << "a gender change is allowed again";

  const int chance = stats->GetLanMaWeiGaiLv();
  Grant("gailv", 7);
  EXPECT_EQ(stats->GetLanMaWeiGaiLv(), chance + 7);
}

TEST_F(ComposedGrantTest, TheStaminaWindowCountsTheDaysLoggedIn) {
  Factory()->GetGameStatisticsService()->GMfuncAddLogInTotalDays(4);
  const int days = Factory()->GetGameStatisticsService()->GetLogInTotalDays();
  ASSERT_GE(days, 4);
  auto* window = engine::GameObject::Create("stamina window")->AddComponent<UiBuyStrengthWindowManager>();
  window->RefreshCishu();
  EXPECT_EQ(window->LabLogInTimes, std::to_string(days));
}

}  // namespace
