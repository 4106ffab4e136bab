// The buff bar and its count-down cells on the battle HUD of the run scene "SC_Game".
#include "hud/VwParts4BattleBuffes.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/scene/Transform.h"
#include "hud/VwCtrls4Battle.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "hud/HudRunSceneTest.h"
#include "testing/EngineTest.h"

namespace {

using Names = ZorVNotificationConstant;

// Fixture that starts a run and takes the bar from its HUD. The bar stays null when there is no
// HUD, so each test asserts it before use.
class BuffBarTest : public HudRunSceneTest {
 protected:
  BuffBarTest() {
    StartRun();
    bar = hud != nullptr ? hud->partBuffes.Get() : nullptr;
    if (bar != nullptr) bar->DoShow();
  }
public:
  // Public because the single-cell test below, which has another fixture, posts through it too.
  // The type goes under "ToolType", the key that NotifiedToolType reads.
  static void PostTool(std::string_view name, ZORV_TOOL_TYPE type) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, name, NotificationData{{"ToolType", type}});
  }
  static float Y(const VwCells4PickUpBuff* cell) { return cell->transform()->localPosition().y; }

  VwParts4BattleBuffes* bar = nullptr;
};

TEST_F(BuffBarTest, BoughtIconsLineUpAndTimedCellsStackBelowTheirRowInTheirOrder) {
  ASSERT_NE(bar, nullptr);
  bar->setBuff(ZORV_TOOL_TYPE::COIN_MULTIPLIER);
  bar->setBuff(ZORV_TOOL_TYPE::ATK_UP);
  EXPECT_FLOAT_EQ(bar->sprCoinUp->transform()->localPosition().x, -15.0f);
  // The second icon has one before it: 31 * 1 - 15 = 16.
  EXPECT_FLOAT_EQ(bar->sprATKUp->transform()->localPosition().x, 16.0f);
  EXPECT_TRUE(bar->gobjBuyed->activeSelf());
  EXPECT_TRUE(bar->kuang->activeSelf());
  // At 60 steps a second this is the 2 s of the flash and one step more, which lets the routine
  // resume and hide the frame.
  Step(2 * 60 + 1);
  EXPECT_FALSE(bar->kuang->activeSelf()) << "the frame flashes for 2 s";

  // The run may have picked a tool up meanwhile: its cell ends first.
  for (VwCells4PickUpBuff* cell : {bar->cellDiandao.Get(), bar->cellHudun.Get(), bar->cellPowerx2.Get()}) {
    if (cell->isVisibled()) cell->executeHideFunc();
  }
  // Through the root, as the tools post it.
  PostTool(Names::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::DOUBLE_ENERGY);
  PostTool(Names::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::SHIELD);
  ASSERT_TRUE(bar->cellHudun->isVisibled());
  ASSERT_TRUE(bar->cellPowerx2->isVisibled());
  EXPECT_FALSE(bar->cellDiandao->isVisibled());
  // The shield was posted second but stands first, since the stack follows arrs4Order. Slot 0
  // belongs to the bought row, so the first cell is at -80.
  EXPECT_FLOAT_EQ(Y(bar->cellHudun.Get()), -80.0f);
  EXPECT_FLOAT_EQ(Y(bar->cellPowerx2.Get()), -160.0f);
  PostTool(Names::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::ELECTRIC_KNIFE);
  // The knife leads the order, so it takes the top cell slot and pushes the other two down by 80
  // each.
  EXPECT_FLOAT_EQ(Y(bar->cellDiandao.Get()), -80.0f);
  EXPECT_FLOAT_EQ(Y(bar->cellHudun.Get()), -160.0f);
  EXPECT_FLOAT_EQ(Y(bar->cellPowerx2.Get()), -240.0f);

  // A kill of another tool leaves a cell running; its own kill ends it and the rest close up.
  PostTool(Names::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::COIN_MULTIPLIER);
  EXPECT_TRUE(bar->cellDiandao->isVisibled());
  PostTool(Names::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::ELECTRIC_KNIFE);
  EXPECT_FALSE(bar->cellDiandao->isVisibled());
  // The completion action of the killed cell has restacked the bar: the shield moves up from -240
  // + 80 = -160 to -80, and double energy from -240 to -160.
  EXPECT_FLOAT_EQ(Y(bar->cellHudun.Get()), -80.0f);
  EXPECT_FLOAT_EQ(Y(bar->cellPowerx2.Get()), -160.0f);
}

// A cell on its own, so that the run's frame step is the test's.
class PickUpCellTest : public engine::EngineTest {
 protected:
  // The children carry the names that the cell's Call4Init looks up, and they get their widgets
  // before the cell is added, so the lookups can find them.
  PickUpCellTest() {
    engine::GameObject* object = engine::GameObject::Create("ZCdaoju_NenglingX2");
    for (const char* child : {"Label", "SpriteBar", "Xiaoshi_shansuo"}) {
      engine::GameObject::Create(child)->transform()->SetParent(object->transform(), false);
    }
    object->transform()->Find("Label")->gameObject()->AddComponent<engine::Label>();
    object->transform()->Find("SpriteBar")->gameObject()->AddComponent<engine::Slider>();
    cell = object->AddComponent<VwCells4PickUpBuff>();
    // A step of 0.5 is exact in binary, so the sums in the test carry no rounding error.
    Player::dt = 0.5f;
  }
  // Player::dt is static and outlives the fixture; without this reset later tests would run with
  // the long step.
  ~PickUpCellTest() override { Player::dt = kFrame; }
  VwCells4PickUpBuff* cell = nullptr;
};

TEST_F(PickUpCellTest, ItCountsDownInTheRunsStepFreezesWhilePausedAndWarnsOnce) {
  engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
  int ended = 0;
  cell->setBuff(ZORV_TOOL_TYPE::DOUBLE_ENERGY, [&ended] { ++ended; });
  ASSERT_TRUE(cell->isVisibled());
  // Set after setBuff, which fills totalTime from the tool service; a fixed 5 s makes the
  // count-down exactly ten steps long.
  cell->totalTime = 5.0f;
  Step(1);
  EXPECT_EQ(cell->labTimer->text(), "4.5");
  EXPECT_FLOAT_EQ(cell->sldTimer->value(), 0.9f);
  // The notification names the shield, yet this double energy cell freezes: the pause handler
  // takes no type and stops whichever cell receives it.
  BuffBarTest::PostTool(Names::ZORV_INGAME_HIDE_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::SHIELD);
  Step(3);
  EXPECT_EQ(cell->labTimer->text(), "4.5") << "frozen with the tools";
  NotificationCenter::Post(nullptr, Names::ZORV_INGAME_SHOW_TOOL_COUNTDOWN);
  // 4.0, 3.5 (warn), 3.0: one warning however many steps fall into the last-but-three second.
  Step(3);
  EXPECT_EQ(played.Count(engine::AudioEventKind::Play, "SFX_IngameTool_CountDown"), 1u);
  EXPECT_TRUE(cell->gobjDaojxs->activeSelf());
  // Six steps of 0.5 s use up the 3.0 s left, so curTime equals totalTime while the cell is still
  // shown.
  Step(6);
  EXPECT_EQ(cell->labTimer->text(), "0.0");
  EXPECT_TRUE(cell->isVisibled()) << "it ends on the frame after its time is up";
  Step(1);
  EXPECT_FALSE(cell->isVisibled());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(played.Count(engine::AudioEventKind::Play, "SFX_IngameTool_Disappear"), 1u);
  EXPECT_FALSE(cell->gobjDaojxs->activeSelf());
  // A type without a count-down leaves the cell hidden.
  cell->setBuff(ZORV_TOOL_TYPE::BOMB, [&ended] { ++ended; });
  // setBuff returns before DoShow for this type, so the cell stays as the ended count-down left
  // it.
  EXPECT_FALSE(cell->isVisibled());
}

TEST_F(BuffBarTest, AToolCountDownWhileTheDisplayIsHiddenForPhotosLeavesTheBarInactive) {
  ASSERT_NE(bar, nullptr);
  // Set before the post, because the case is a tool that arrives while the display is already
  // hidden. The fixture has called DoShow on the bar, so the inactive state below is not just that
  // of a bar never shown.
  Player::sharedPlayer()->ingamedatamanager->IsUIHide = true;
  PostTool(Names::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::SHIELD);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_TRUE(bar->cellHudun->isVisibled()) << "its cell is set and shows with the bar";
}

}  // namespace
