// HudRunSceneTest: a test fixture with the run scene "SC_Game" as authored, for a returning
// player (the battle guide is over, so the run can be paused), stepped through the preload and
// the run's start, with the battle HUD root at hand. Neighbours a test installs go in before
// StartRun.
//
// Example:
//   class MyHudTest : public HudRunSceneTest {
//    protected:
//     MyHudTest() { StartRun(); }
//   };
//   TEST_F(MyHudTest, ...) { hud->ShowSpeedUp(); }
#pragma once

#include <gtest/gtest.h>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "hud/VwCtrls4Battle.h"
#include "testing/EngineTest.h"

class HudRunSceneTest : public engine::EngineTest {
 protected:
  static constexpr int kStartFrames = 6 * 60;

  void StartRun() {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);
    ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
    engine::SceneFiles::Use();
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
    Step(kStartFrames);
    hud = VwCtrls4Battle::instance();
  }

  VwCtrls4Battle* hud = nullptr;
};
