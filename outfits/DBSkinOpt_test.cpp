/*
 * Checks the skin table's service through its public calls, with PlayerPrefs and the current
 * player record as the places where results show. Tests set up table text or stored values first
 * and then use DBSkinOpt::instance(), since the lookups answer from what was there when the table
 * was loaded. DoClear() drops the cached state where a test needs a fresh start within its own
 * run.
 */
#include "outfits/DBSkinOpt.h"

#include <gtest/gtest.h>

#include "core/tables/ZorvGameDataService.h"
#include "testing/OutfitFixture.h"

using Quillon::PlayerPrefs;

namespace {

using SkinTest = OutfitFixture;

TEST_F(SkinTest, RowsReadOnceByIdAndEachSkinHasItsDefaultAndMouth) {
  // The first line "h" stands for the header. The rows then give a repeated id, a cost of "many",
  // a row cut off after four cells, a blank line and a good row.
  Write("skincfg", "h\nk000\tc000\tbody0\t-1\tq000\t0\tB\teyesball0\nk000\tc000\tbodyX\t0\tq000\t1\tB\teyesball1\n"
                   "k001\tc000\tbody1\t0\tq000\tmany\tB\teyesball1\nk002\tc000\tbody2\t0\n\nk003\tc000\tbody3\t0\tq001\t9\tB\te\n");
  DBSkinOpt& skins = DBSkinOpt::instance();
  EXPECT_EQ(skins.getLocDBSkinByKey("k000")->textrueID, "body0") << "the first row of an id wins";
  EXPECT_EQ(skins.getLocDBSkinByKey("k001"), nullptr) << "a cost that does not parse";
  EXPECT_EQ(skins.getLocDBSkinByKey("k002"), nullptr) << "a short row";
  ASSERT_NE(skins.getLocDBSkinByKey("k003"), nullptr) << "blank rows are passed over";
  EXPECT_EQ(skins.getLocDBSkinByKey("k003")->MouthTextrueID, "zui01") << "no mouth rows";
  EXPECT_FALSE(PlayerPrefs::HasKey("K_CK_Mk003"));
  EXPECT_EQ(skins.getLocDBSkinBySkinTexcureID("body0")->id, "k000");
  EXPECT_EQ(PlayerPrefs::GetString("K_CK_Mk000", ""), "zui_01");
}

TEST_F(SkinTest, AStoredMouthNotOfTheSkinGivesWayToItsFirstMouth) {
  PlayerPrefs::SetString("K_CK_Mk000", "zui_02", false);
  PlayerPrefs::SetString("K_CK_Mk001", "zui_99", false);
  DBSkinOpt& skins = DBSkinOpt::instance();
  EXPECT_EQ(skins.getLocDBSkinByKey("k000")->MouthTextrueID, "zui_02");
  EXPECT_EQ(skins.getLocDBSkinByKey("k001")->MouthTextrueID, "zui_01");
  EXPECT_EQ(PlayerPrefs::GetString("K_CK_Mk001", ""), "zui_01");
}

TEST_F(SkinTest, OwnershipComparesWholeIdsAndARecordedSkinIsWrittenOnce) {
  DBSkinOpt& skins = DBSkinOpt::instance();
  EXPECT_EQ(skins.getDefSkin("")->id, "k000");
  EXPECT_EQ(Current().curSkinId, "0") << "left in memory, not saved";
  Current().skinIds = "";
  skins.recordGetSkin("k001", "");
  EXPECT_EQ(Current().skinIds, "k001");
  // "k0" is the start of the listed "k001", so a plain substring search would wrongly find it and
  // add nothing.
  skins.recordGetSkin("k0", "");
  EXPECT_EQ(Current().skinIds, "k001;k0");
  const std::string saved = PlayerPrefs::GetString("K_C_DATA", "");
  // The marker replaces the saved data, so a write by the next call would show as a changed value.
  // The real data is put back afterwards.
  PlayerPrefs::SetString("K_C_DATA", "marker", false);
  skins.recordGetSkin("k001", "");
  EXPECT_EQ(PlayerPrefs::GetString("K_C_DATA", ""), "marker") << "a listed skin writes nothing";
  PlayerPrefs::SetString("K_C_DATA", saved, false);
  Current().skinIds = "k0010;k00";
  EXPECT_FALSE(skins.isGetInRecord("k001", "")) << "k001 is not k0010";
  EXPECT_TRUE(skins.isGetInRecord("k00", ""));
  EXPECT_TRUE(DBSkinOpt::HasSkinId("k1;k10", "k10"));
  EXPECT_FALSE(DBSkinOpt::HasSkinId("k10", "k1"));
}

TEST_F(SkinTest, CountsTakeTheFirstCharacterAndAClearStartsTheCachedFlagsAnew) {
  DBSkinOpt& skins = DBSkinOpt::instance();
  skins.recordGetSkin("k002", "");
  int owned = 0, total = 0;
  skins.getSkinCount(owned, total);
  EXPECT_EQ(owned, 2);
  EXPECT_EQ(total, 3);
  skins.clear();
  skins.getSkinCount(owned, total);
  EXPECT_EQ(owned, 2) << "an owned flag once seen stays for the table's life";
  // The instance is fetched again from here on; the reference taken before the clear is no longer
  // used.
  DBSkinOpt::DoClear();
  DBSkinOpt::instance().getSkinCount(owned, total);
  EXPECT_EQ(owned, 1) << "after a clear only the default skin";
  DBSkinOpt::instance().recordDefSkin("k001", "");
  EXPECT_EQ(DBSkinOpt::instance().getDefSkin("")->id, "k001");
}

TEST_F(SkinTest, ALoginDaySkinLightsTheRedPointWhenTheDaysReachItsCost) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  for (int days : {2, 3}) {
    // Both the skins and the services are rebuilt in each pass, so a red point from one day count
    // cannot carry over into the next. For the same reason `data` is fetched again from the new
    // factory.
    DBSkinOpt::DoClear();
    ZorvServiceFactory::DestoryServiceFactory();
    Step();
    data = Factory()->GetZorvGameDataService();
    // The day count is stored before instance() is called, because that call alone has to light
    // the red point: 2 days leave it dark, 3 light it.
    PlayerPrefs::SetInt("K_LI_TOT_D", days, false);
    DBSkinOpt::instance();
    EXPECT_EQ(data->GetRedPoint(RED_POINT::SKIN), days >= 3) << days;
  }
}

}  // namespace
