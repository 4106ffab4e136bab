/*
 * Exercises the hair service through the outfit fixture, checking its answers against three other
 * records: the stored preferences, the current role and the daily-task count. Several tests write
 * preference keys by hand before the first lookup, since a lookup is what brings a hair's stored
 * state up to date. Restart() stands between a change and the checks that the change was kept. The
 * expected values rest on a table of four hairs, h00_0 to h03_0, with h00_0 as the default and the
 * fallback.
 */
#include "outfits/HairServiceImpl.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/services/MissionType.h"
#include "core/services/ZorvDailyTaskService.h"
#include "testing/OutfitFixture.h"
#include "testing/ProgressTables.h"

using Quillon::PlayerPrefs;

namespace {

using HairTest = OutfitFixture;

TEST_F(HairTest, AFreshStoreOwnsTheDefaultHairOnceAndASecondStartCountsNothing) {
  const std::vector<ProgressTables::Measure> collected{{MissionType::GetHair, ZorvDailyTaskType::CollectHair}};
  // Held in an optional so that the counter can be torn down before Restart() and built anew after
  // it with the same measures.
  std::optional<ProgressTables> progress(std::in_place, collected);
  EXPECT_TRUE(Hairs()->GetHairIsOwn("h00_0"));
  EXPECT_TRUE(PlayerPrefs::GetBool("KH_h00_0"));
  // The default hair is owned from the start but carries no new mark, so it lights no red point.
  EXPECT_FALSE(PlayerPrefs::HasKey("KH_IN_h00_0"));
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::CollectHair), 1) << "the default hair is collected once";
  Hairs()->SetHairIsOwn("h01_0", true);
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::CollectHair), 2);
  EXPECT_EQ(Current().AddFreeCoinBuff, 3);
  progress.reset();
  Restart();
  progress.emplace(collected);
  // The count is read before the hair is looked up again, so the later comparison catches a second
  // collection whatever number the new counter starts from.
  const int before = progress->Daily(ZorvDailyTaskType::CollectHair);
  EXPECT_TRUE(Hairs()->GetHairIsOwn("h00_0"));
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::CollectHair), before) << "no second collected hair";
  EXPECT_EQ(Current().AddFreeCoinBuff, 3) << "the owned hair's buff once";
}

TEST_F(HairTest, StoredTrialsLoadByTheirTime) {
  for (const char* hair : {"h02_0", "h03_0"}) {
    PlayerPrefs::SetBool(std::string("KH_") + hair, true, false);
    PlayerPrefs::SetBool(std::string("KH_IST_") + hair, true, false);
  }
  // One tick in the past counts as ended, while 60 seconds ahead counts as running. Both hairs are
  // stored as owned and tried, so only the time tells them apart.
  PlayerPrefs::SetLong("K_T_TRY_C_h02_0", now.ticks() - 1, false);
  PlayerPrefs::SetLong("K_T_TRY_C_h03_0", now.AddSeconds(60).ticks(), false);
  const Hair* ended = Hairs()->GetHair("h02_0");
  EXPECT_FALSE(ended->isOwn);
  EXPECT_FALSE(ended->isTry);
  // Looking up an ended trial also clears its stored owned and trial flags, so it can't come back
  // at the next load.
  EXPECT_FALSE(PlayerPrefs::GetBool("KH_h02_0"));
  EXPECT_FALSE(PlayerPrefs::GetBool("KH_IST_h02_0"));
  const Hair* running = Hairs()->GetHair("h03_0");
  EXPECT_FALSE(running->isOwn);
  EXPECT_TRUE(running->isTry);
  // Granted while tried, it stays owned after a restart.
  Hairs()->SetHairIsOwn("h03_0", true);
  Restart();
  EXPECT_TRUE(Hairs()->GetHair("h03_0")->isOwn);
  EXPECT_FALSE(Hairs()->GetHair("h03_0")->isTry);
}

TEST_F(HairTest, TheWornHairIsTheFirstUnlockOnceTheLevelReachesIt) {
  EXPECT_EQ(Hairs()->GetCharaterHair("c000")->hairId, "h00_0");
  EXPECT_FALSE(PlayerPrefs::HasKey("KH_D_c000")) << "level 1 is below the first unlock at 2";
  // Level 2 meets the first unlock exactly, so the bound is inclusive. The same lookup now also
  // stores the choice, where at level 1 it left the key absent.
  Current().level = 2;
  EXPECT_EQ(Hairs()->GetCharaterHair("c000")->hairId, "h01_0");
  EXPECT_EQ(PlayerPrefs::GetString("KH_D_c000", ""), "h01_0");
  EXPECT_EQ(Hairs()->GetCharaterHair("c009")->hairId, "h00_0") << "no record";
  Hairs()->SetCharaterHair("c000", "h03_0");
  EXPECT_EQ(PlayerPrefs::GetString("KH_D_c000", ""), "h03_0");
}

TEST_F(HairTest, TheNextAndLastLevelHairsFollowTheListOrder) {
  // Unlock levels in list order: 0, 0, 5, 9.
  EXPECT_EQ(Hairs()->getNextLevelHair(0)->hairId, "h02_0");
  EXPECT_EQ(Hairs()->getlastLevelHair(0)->hairId, "h01_0");
  // Below all unlock levels both calls give the first hair, and at 20, above the highest level of
  // 9, both give the last. Neither end yields null.
  EXPECT_EQ(Hairs()->getNextLevelHair(-1)->hairId, "h00_0");
  EXPECT_EQ(Hairs()->getlastLevelHair(-1)->hairId, "h00_0");
  EXPECT_EQ(Hairs()->getNextLevelHair(20)->hairId, "h03_0");
  EXPECT_EQ(Hairs()->getlastLevelHair(20)->hairId, "h03_0");
}

TEST_F(HairTest, NewMarksFlagsAndTableReadings) {
  PlayerPrefs::SetBool("KH_IN_h02_0", true, false);
  EXPECT_FALSE(Hairs()->GetHairIsNew("h02_0")) << "marked new but not owned";
  EXPECT_FALSE(PlayerPrefs::GetBool("KH_IN_h02_0"));
  auto& impl = *dynamic_cast<HairServiceImpl*>(Hairs());
  impl.SetHairIsTryInPlayerPrefs("h02_0", false);
  // Clearing a trial flag that was never stored must not create the key.
  EXPECT_FALSE(PlayerPrefs::HasKey("KH_IST_h02_0"));
  Hairs()->SetHairIsOwn("h02_0", true);
  EXPECT_TRUE(Hairs()->GetHairIsNew("h02_0"));
  EXPECT_TRUE(impl.AnyNewHair());
  EXPECT_TRUE(Hairs()->GetHair("h00_0")->isShowFace);
  EXPECT_FALSE(Hairs()->GetHair("h01_0")->isShowFace);
  EXPECT_TRUE(Hairs()->GetHair("h02_0")->isShowFace) << "a text that is no boolean shows the face";
  EXPECT_EQ(Hairs()->GetHair("h03_0")->GetWay, HairUnlockWay::Dark);
  EXPECT_EQ(HairServiceImpl::GetHairUnlockType(21), HairUnlockWay::BattlePass);
  // Numbers without a way of their own, negative ones included, fall back to PlayerLevel.
  EXPECT_EQ(HairServiceImpl::GetHairUnlockType(22), HairUnlockWay::PlayerLevel);
  EXPECT_EQ(HairServiceImpl::GetHairUnlockType(-3), HairUnlockWay::PlayerLevel);
  EXPECT_EQ(Hairs()->GetHairFromModelName("c00_h03")->hairId, "h03_0");
  EXPECT_EQ(Hairs()->GetHair("h77_1")->hairId, "h00_0");
  EXPECT_FALSE(Hairs()->GetHairIsOwn("h77_1")) << "an unknown hair is not owned";
  int owned = 0, total = 0;
  Hairs()->getHairCount(owned, total);
  // The two owned hairs are the default h00_0 and h02_0, granted above. The lookups of the unknown
  // h77_1 add nothing to either count.
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(total, 4);
}

}  // namespace
