/*
 * Checks how opening functions fills the save store's open flags and the preload level, and how
 * that level is read and removed again; a second fixture covers the unlock popup's confirm button.
 * The function tests act through the service but read the raw keys from the store, so they also
 * pin the key names and show when nothing was written. The level rows belong to a shared service,
 * so the fixture swaps in its own and restores the old ones afterwards.
 */
#include "rewards/UnlockFunctionServiceImpl.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "rewards/LevelUpUnLockPopup.h"
#include "services/rewards/RewardNeighbours.h"
#include "tasks/TaskService.h"
#include "testing/EngineTest.h"

using Quillon::PlayerPrefs;

namespace {

// UnlockFunctionTest: a fresh save store and a function-level table of the test's own rows.
class UnlockFunctionTest : public engine::EngineTest {
 protected:
  UnlockFunctionTest() {
    PlayerPrefs::ResetForTesting();
    RewardNeighbours::Use(nullptr);
    // The copy must be taken before the next line overwrites the shared rows.
    saved = Rows();
    // "s001" appears twice to show which row wins, and "s000" has a row whose level must be
    // ignored. "s004" and "t004" have none, so opening them stores no level.
    Rows() = {{"s000", "lv_fever_row"}, {"s009", "lv_tasks"}, {"t005", "lv_energy"}, {"t006", "lv_knife"},
              {"s001", "lv_chest_old"}, {"s001", "lv_chest"}, {"K_G_HM", "lv_huge"}};
  }
  ~UnlockFunctionTest() override {
    Rows() = saved;
    RewardNeighbours::Use(nullptr);
  }
  // Returns the service's own table by reference, so assigning to it changes what the service
  // looks up.
  static std::vector<FunctionLevel>& Rows() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetFunctionLevelDic();
  }
  std::string Preload() { return PlayerPrefs::GetString("K_BF_LM_L").value_or(""); }

  std::vector<FunctionLevel> saved;
  // Making the service opens nothing; only a call to IniteData opens the start-up functions.
  UnlockFunctionImpl functions;
};

TEST_F(UnlockFunctionTest, AFreshSaveOpensTheStartUpFunctionsAndKeepsTheLastOnesLevel) {
  functions.ReadFunctions("code\tlock\tunlock\tsprite\tname\ns001\tLocked\\n_now\tOpen\ticon_chest\tChest_Rewards\n\nbad\trow\n");
  functions.IniteData();
  for (std::string_view code : {"s004", "t004", "t005", "t006"}) EXPECT_EQ(PlayerPrefs::GetInt(std::string("KF_O_") + std::string(code)), 1) << code;
  // Each first opening replaces the preload level: "t005" stores "lv_energy", then "t006"
  // overwrites it with "lv_knife".
  EXPECT_EQ(Preload(), "lv_knife");
  EXPECT_FALSE(functions.GetFunctionIsOpen("s777"));
  EXPECT_FALSE(PlayerPrefs::HasKey("KF_O_s777")) << "a question writes nothing";
  EXPECT_EQ(functions.GetFunctionName("s777"), "");
}

TEST_F(UnlockFunctionTest, LevelTasksAnswerOpenAndTheirFirstUseOpensFeverFirstThenNothingMore) {
  EXPECT_TRUE(functions.GetFunctionIsOpen("s009"));
  EXPECT_FALSE(functions.GetFunctionIsOpen("s000")) << "asking opened nothing";
  EXPECT_FALSE(PlayerPrefs::HasKey("KF_O_s009") || PlayerPrefs::HasKey("K_BF_LM_L")) << "asking wrote nothing";
  functions.SetFunctionOpenStatus("s009");
  EXPECT_TRUE(functions.GetFunctionIsOpen("s000"));
  // Fever's level was stored first and then replaced, because "s000" is opened before "s009"
  // stores its own.
  EXPECT_EQ(Preload(), "lv_tasks");
  // A marker no row contains, so any later store by an opening would show.
  functions.SetBeforeLevelMapPrefs("lv_other", true);
  EXPECT_TRUE(functions.GetFunctionIsOpen("s009"));
  functions.SetFunctionOpenStatus("s009");
  functions.SetFunctionOpenStatus("s000");
  EXPECT_EQ(Preload(), "lv_other") << "an open code stores no level again";
  // The name comes from the service factory, not from the "lv_fever_row" row.
  EXPECT_EQ(functions.GetFunctionLevelMapName("s000"), "lv_preLevel_fever_2") << "fever maps to the fever level";
  EXPECT_EQ(functions.GetFunctionLevelMapName("s001"), "lv_chest") << "the last row of a code wins";
}

TEST_F(UnlockFunctionTest, ThePreloadLevelIsTheFirstPieceUntilItsFunctionRemovesIt) {
  functions.SetBeforeLevelMapPrefs("lv_huge/lv_chest", true);
  EXPECT_EQ(functions.GetNextNeedLoadLevel(), "lv_huge");
  // Asking for the next level does not use it up; only RemovePreloadLevel takes a piece out.
  EXPECT_EQ(Preload(), "lv_huge/lv_chest");
  // The fever flag is judged on the whole stored value, which here neither equals the fever level
  // nor starts with "lv_preLevel".
  EXPECT_FALSE(TaskService::SharedTaskService()->IsFeverLevel());
  functions.RemovePreloadLevel("K_G_HM");
  EXPECT_EQ(Preload(), "lv_chest");
  // Removing the last piece stores an empty value, which then reads as no level to load.
  functions.RemovePreloadLevel("s001");
  EXPECT_EQ(Preload(), "");
  EXPECT_EQ(functions.GetNextNeedLoadLevel(), "");
  functions.SetBeforeLevelMapPrefs("lv_preLevel_fever_2", true);
  EXPECT_EQ(functions.GetNextNeedLoadLevel(), "lv_preLevel_fever_2");
  EXPECT_TRUE(TaskService::SharedTaskService()->IsFeverLevel());
  // "s000" matches through the fever level's name, although its row names another map.
  functions.RemovePreloadLevel("s000");
  EXPECT_EQ(Preload(), "");
}

}  // namespace

namespace {

class UnlockPopupTest : public engine::EngineTest {};

TEST_F(UnlockPopupTest, ALiveShowIgnoresTheConfirmForTwoSecondsAndAPreviewClosesAtOnce) {
  auto* popup = engine::GameObject::Create("Unlock")->AddComponent<LevelUpUnLockPopup>();
  int confirmed = 0;
  popup->ShowPopup({.unlockFunctionId = "s001",
                    .unlockLevel = 3,
                    .comfirmButtonClicle = [&](const std::optional<UnlockReward>&) { ++confirmed; },
                    .unlockReward = UnlockReward{"b900", 2}});
  EXPECT_EQ(popup->unlockIcon, "doubleChest");
  // Pressed at once, inside the two-second wait, so the popup stays up and the callback is not
  // run.
  popup->ComfirmClicle();
  EXPECT_TRUE(popup->panelShown);
  Step(150);  // 2.5 s
  popup->ComfirmClicle();
  EXPECT_FALSE(popup->panelShown);
  // Exactly one call: the early press was dropped, not kept for later.
  EXPECT_EQ(confirmed, 1);
  UnlockPopupData preview;
  preview.unlockFunctionId = "s001";
  preview.isReward = true;
  // With this flag the confirm works without any wait, so no frames are stepped before it.
  preview.isClicle = true;
  popup->ShowPopup(std::move(preview));
  EXPECT_EQ(popup->des, "REWARD AT\nNEXT LEVEL");
  popup->ComfirmClicle();
  EXPECT_FALSE(popup->panelShown);
}

}  // namespace
