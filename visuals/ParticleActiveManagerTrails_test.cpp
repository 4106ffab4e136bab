/*
 * Checks which trail effect path the manager picks, and how its jump burst is shown and goes back
 * to the pool. The first test runs a static function over a table of cases and needs no scene; the
 * second loads the run scene and drives the heroine's own manager, first out of fever and then in
 * it.
 */
#include "visuals/ParticleActiveManager.h"

#include <gtest/gtest.h>

#include "core/services/INewbieGuideService.h"
#include "core/ZorvServiceFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "player/Player.h"
#include "testing/EngineTest.h"

namespace {

TEST(WeaponTrailSetTest, FeverThenTheEventThenTheWeaponsOwnSetThenItsQualityColour) {
  // The first two rows set several sources at once to prove their order: with fever and event both
  // true, the fever path wins. An own set of "0" falls through to the quality digit, and quality
  // "7" has no colour, so no path comes back. The own set "lan" and quality "2" give paths that
  // differ only in the case of one letter.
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

class RunEffectsTest : public engine::EngineTest {};

// The jump onto the last monster shows its own burst at her, the fever's in fever, each back in
// the pool after its 1.5 s; both come from their templates in the run scene.
TEST_F(RunEffectsTest, TheJumpOntoTheLastMonsterShowsItsBurstAndTheFeversInFever) {
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  // Both guides are banned before the scene loads, so that neither can occur during the steps
  // below.
  guides->BanGuideOccurrence(0);
  guides->BanGuideOccurrence(kLevelTaskGuide);
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(2 * 60);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  ParticleActiveManager* effects = heroine->particleActiveManager.Get();
  ASSERT_NE(effects, nullptr);
  for (const bool fever : {false, true}) {
    SCOPED_TRACE(fever ? "in fever" : "on the road");
    heroine->isFever = fever;
    effects->JumpLastMonster();
    ASSERT_TRUE(effects->HoldsEffect(effects->feverJumpLast));
    engine::GameObject* burst = effects->feverJumpLast.Get();
    EXPECT_EQ(burst->name(), fever ? "particles/fever_JumpLast" : "particles/normal_JumpLast");
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_EQ(burst->transform()->parent(), effects->Anchor()) << "shown at her";
    // At 60 steps a second this is about 1.67 s, just past the 90 steps that 1.5 s take. The burst
    // is read again afterwards, so the pool has to deactivate it and not destroy it.
    Step(100);
    EXPECT_FALSE(burst->activeSelf()) << "back in the pool after 1.5 s";
  }
  heroine->isFever = false;
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
