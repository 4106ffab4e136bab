// The HUD's seam on the composed game: the run's loot, the save point's cheer-up line, the guide
// levels' names and the equipped weapon's quality come from the run and the services.
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "player/Player.h"
#include "run/SavePointTrigger.h"
#include "run/TemporarySavePointDataManager.h"
#include "visuals/ParticleActiveManager.h"
#include "testing/EngineTest.h"

namespace {

class ComposedHudTest : public engine::EngineTest {
 protected:
  ComposedHudTest() {
    Quillon::PlayerPrefs::ResetForTesting();
    HudNeighbours::Use(nullptr);
    ZorvServiceFactory::DestoryServiceFactory();
    Step();
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
};

TEST_F(ComposedHudTest, TheSeamAnswersFromTheServicesAndTheRunsTallies) {
  HudNeighbours& hud = HudNeighbours::Current();
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  for (const char* key : {"K_G_HM", "K_G_FMFYZB"}) {
    EXPECT_EQ(hud.GuideLevelName(key), functions->GetFunctionLevelMapName(key)) << key;
  }
  EXPECT_FALSE(hud.GuideLevelName("K_G_HM").empty()) << "the huge-monster guide has its level";
  WeaponService* weapons = Factory()->GetWeaponService();
  ASSERT_NE(weapons->GetDefaultWeapon(), nullptr);
  EXPECT_EQ(hud.WeaponQualitySprite(), weapons->GetWeaponQualitySpringName(*weapons->GetDefaultWeapon()));
  EXPECT_FALSE(hud.WeaponQualitySprite().empty());
  SavePointTrigger::thirdAudioRandoNumber = 3;
  EXPECT_EQ(hud.SavePointLine(), 3);
  SavePointTrigger::thirdAudioRandoNumber = 0;

  Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(300);
  TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  ASSERT_NE(tallies, nullptr);
  tallies->finalTrophyData.coinCount = 12;
  tallies->finalTrophyData.diamondCount = 4;
  tallies->finalTrophyData.trophyTreasureChest = {"b001", "b002"};
  tallies->finalTrophyData.HushiChestCount = 1;
  HudLoot loot;
  ASSERT_TRUE(hud.Loot(false, loot));
  EXPECT_EQ(loot.coins, 12);
  EXPECT_EQ(loot.gems, 4) << "the run's diamonds reach the HUD";
  EXPECT_EQ(loot.chests, 2);
  EXPECT_EQ(loot.nurseChests, 1);

  // A hit shows the hurt cover under the HUD, a shield hit the shield's effect.
  Player* heroine = Player::sharedPlayer();
  auto* root = engine::Object::FindObjectOfType<VwCtrls4Battle>();
  ASSERT_NE(heroine, nullptr);
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(heroine->particleActiveManager);
  hud.ShowHurtCover(false);
  ASSERT_TRUE(heroine->particleActiveManager->getHurtCover);
  EXPECT_EQ(heroine->particleActiveManager->getHurtCover->transform()->parent(), root->transform());
  hud.ShowHurtCover(true);
  ASSERT_TRUE(heroine->particleActiveManager->SheildHurt);
  EXPECT_EQ(heroine->particleActiveManager->SheildHurt->transform()->parent(), root->transform());
}

}  // namespace
