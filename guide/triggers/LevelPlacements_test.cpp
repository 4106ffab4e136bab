// What the levels lay beyond their guide steps, met in the composed run scene: a player past the
// guides, whose run starts on the level, passing its hazards unhurt.
#include <gtest/gtest.h>

#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"

namespace {

ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

class LevelPlacementsTest : public engine::EngineTest {
 protected:
  ~LevelPlacementsTest() override { Factory()->ZiDongPao = false; }

  // Which tools a run that starts on `level` took in its first `seconds`, for a player who has
  // done `guides`.
  struct Took {
    bool doubleEnergy = false, knife = false;
    float ran = 0.0f;
  };
  Took Play(const char* level, std::initializer_list<int> guides, float seconds) {
    for (int guide : guides) Factory()->GetNewbieGuideService()->BanGuideOccurrence(guide);
    Factory()->GetNewbieGuideService()->SetGuideIndex(-1);  // no guide under way
    engine::testing::PlayFirstLevel(level);
    engine::SceneFiles::Use();
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step(2 * 60);  // the preloading
    Took took;
    Player* heroine = Player::sharedPlayer();
    EXPECT_NE(heroine, nullptr);
    if (heroine == nullptr) return took;
    // The auto-run switch stops the deadly hazards, a long invincibility the hurting ones.
    Factory()->ZiDongPao = true;
    heroine->InvincibleStart(3600.0f, false);
    const float start = heroine->transform()->position().z;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      Step();
      const ToolManager* tools = ToolManager::sharedToolManager();
      took.doubleEnergy = took.doubleEnergy || (tools != nullptr && tools->inDoubleEnergy);
      took.knife = took.knife || (tools != nullptr && tools->inElectricKnief);
    }
    took.ran = heroine->transform()->position().z - start;
    return took;
  }
};

// The tread guide's level lays the single electric knife (shown once its tool is open) and the
// single double energy in her lane between the guide's end and the level's save point.
TEST_F(LevelPlacementsTest, TheTreadGuidesLevelLaysTheSingleKnifeAndTheSingleDoubleEnergyPastItsGuide) {
  Factory()->GetFunctionOpenService()->SetFunctionOpenStatus(RewardCode::TOOL_ELECTRIC_KNIFE);
  const Took took = Play("lv_Orvik_07", {0, 1, kLevelTaskGuide, 16, 17, 18}, 12.0f);
  EXPECT_TRUE(took.knife) << "she ran " << took.ran;
  EXPECT_TRUE(took.doubleEnergy) << "she ran " << took.ran;
}

// The tread guide's level opens with the volume that starts guide 1 for a player who has not met
// it yet: it makes guide 1 current and marks it met at once.
TEST_F(LevelPlacementsTest, TheTreadGuidesLevelStartsGuideOneForAPlayerWhoHasNotMetIt) {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  guides->activateGuideOccurrence(1);
  (void)Play("lv_Orvik_07", {0, kLevelTaskGuide, 16, 17, 18}, 6.0f);
  EXPECT_TRUE(guides->IsGuideOccured(1));
  EXPECT_EQ(guides->GetGuideIndex(), 1);
}

}  // namespace
