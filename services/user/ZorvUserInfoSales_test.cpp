// The user record's pushed sale, monthly card, face parts and icon ownership.
#include "services/user/ZorvUserInfoServiceImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "services/user/UserInfoNeighbours.h"
#include "testing/ServerClientFixture.h"

namespace {

using Quillon::PlayerPrefs;

// CardOfOne: a monthly card that adds one free chest and one event join a day.
struct CardOfOne : UserInfoNeighbours {
  // The bonus is read from the stored card flag at each call, so the daily maximums rise and fall
  // as soon as the card is switched.
  int YueKaAddTickCount() override { return PlayerPrefs::GetBool("K_UH_YK", false) ? 1 : 0; }
  int YueKaAddFreeChestTimes() override { return PlayerPrefs::GetBool("K_UH_YK", false) ? 1 : 0; }
  // Does nothing, so wallet and card changes in these tests stay in the local store.
  void SaveUserData(bool, bool) override {}
};

// Installs the test card before each test and removes it afterwards. The record itself is the
// shared instance, so the tests reach it the same way as the program does.
class UserRecordTest : public ServerClientFixture {
 protected:
  UserRecordTest() { ZorvUserInfoServiceImpl::SetNeighbours(std::make_unique<CardOfOne>()); }
  // Passing null makes SetNeighbours put a default object back, so later tests do not see this
  // card.
  ~UserRecordTest() override { ZorvUserInfoServiceImpl::SetNeighbours(nullptr); }
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
};

TEST_F(UserRecordTest, ThePushedSaleForgetsTheOldKeysAndItsRefreshKeepsTheLastPushedPack) {
  PlayerPrefs::SetString("K_SALE_ID_O", "7", false);
  EXPECT_EQ(user->GetSalePushID(), "-1");
  EXPECT_FALSE(PlayerPrefs::HasKey("K_SALE_ID_O"));

  user->SetSaleIsShowInHome(true);
  user->SetSalePushID("12");
  EXPECT_EQ(user->GetSalePushID(), "12");
  EXPECT_EQ(user->GetSaleLastPushID(), "12");
  EXPECT_FALSE(user->GetSaleIsShowInHome()) << "a new push is not shown yet";
  // Gives the refresh below a finish time to delete; without it the -1 would prove nothing.
  user->SetSaleFinshTime(99);

  // The time is read before the reset and compared exactly, so the test clock must not move
  // between the two calls.
  const engine::DateTime before = ZorvServerTimeService::Shared()->GetCurSvDateTime();
  user->RestSaleRfreshtime();
  EXPECT_EQ(user->GetSaleRefreshTime(), before.AddSeconds(3.0).ticks());
  EXPECT_EQ(user->GetSaleFinshTime(), -1);
  EXPECT_EQ(user->GetSalePushID(), "-1");
  EXPECT_EQ(user->GetSaleLastPushID(), "12");
  user->DeleteRefreshKEY();
  EXPECT_EQ(user->GetSaleRefreshTime(), -1);
}

TEST_F(UserRecordTest, TheMonthlyCardRunsThroughDayDPlus31AndItsBonusFollowsItsState) {
  // Starts with one chest stored. A missing key would already read as the full maximum of 2 and
  // hide whether the bonus was added.
  PlayerPrefs::SetInt("K_FC_NUM", 1, false);
  // The time of day is cut off because the card's end date is a midnight.
  const engine::DateTime bought = ZorvServerTimeService::Shared()->GetCurSvDateTime().date();
  user->SetMonthlyCardFunctionActive(true);
  EXPECT_TRUE(user->GetUserHaveVipCard());
  EXPECT_EQ(user->GetUserBuyYueKaTimes(), 1);
  EXPECT_EQ(user->GetCanGetFreeChestTimes(), 2) << "today's bonus at once";
  EXPECT_EQ(user->GetYueCarEndDateTime(), bought.AddDays(31));

  // Advance takes seconds, and 86400 make a day, so this lands on the last valid day.
  Advance(31 * 86400.0);
  EXPECT_FALSE(user->GetYueKaTimeEnd()) << "day D + 31";
  Advance(86400.0);
  EXPECT_TRUE(user->GetYueKaTimeEnd()) << "day D + 32";

  // Without the card the bonus is 0 and the maximum falls from 2 to 1, so the 2 stored chests are
  // cut to 1. The purchase count stays at 1.
  user->SetMonthlyCardFunctionActive(false);
  EXPECT_FALSE(user->GetUserHaveVipCard());
  EXPECT_EQ(user->GetCanGetFreeChestTimes(), 1) << "capped by the lowered maximum";
  EXPECT_EQ(user->GetUserBuyYueKaTimes(), 1);
}

TEST_F(UserRecordTest, MouthsAreOwnedByWholeEntriesAndEyesByTheirOwnFlag) {
  EXPECT_TRUE(user->GetMouthIsOwn("zui9", "-1")) << "a free mouth";
  EXPECT_FALSE(user->GetMouthIsOwn("m1", "coin"));
  user->SetMouthIsOwn("m12", true);
  EXPECT_FALSE(user->GetMouthIsOwn("m1", "coin")) << "m1 is not m12";
  // The second "m3" finds its entry and changes nothing, so the list below holds it once.
  for (const char* id : {"m1", "m3", "m5", "m3"}) user->SetMouthIsOwn(id, true);
  EXPECT_EQ(PlayerPrefs::GetString("K_OM_M", ""), "m12,m1,m3,m5,");
  user->SetMouthIsOwn("m3", false);
  // Removing a mouth that is not in the list must leave the text as it is.
  user->SetMouthIsOwn("m4", false);
  EXPECT_EQ(PlayerPrefs::GetString("K_OM_M", ""), "m12,m1,m5,");

  EXPECT_FALSE(user->GetEyesIsOwn("e2", "gem"));
  user->SetEyesIsOwn("e2", true);
  EXPECT_TRUE(user->GetEyesIsOwn("e2", "gem"));
  EXPECT_TRUE(user->GetEyesIsOwn("e3", "-1"));
}

TEST_F(UserRecordTest, DefaultIconsAreOwnedFromTheFirstAskAndOtherIdsAnswerForTheFirstDefault) {
  ASSERT_FALSE(user->GetAllMorenUserIcon().empty());
  // The default list must not be empty, as front() needs an element; the ASSERT above stops the
  // test first.
  const std::string first = user->GetAllMorenUserIcon().front();
  EXPECT_TRUE(user->GetUserIconIsOwn(first));
  EXPECT_TRUE(PlayerPrefs::GetBool("KI_" + first, false)) << "written on the first ask";
  const std::string bought = user->GetAllNeedBuyUserIcon().front();
  EXPECT_FALSE(user->GetUserIconIsOwn(bought));
  // Asking about an icon that is for sale must not write a flag, unlike asking about a default
  // one.
  EXPECT_FALSE(PlayerPrefs::HasKey("KI_" + bought));
  EXPECT_TRUE(user->GetUserIconIsOwn("w012")) << "an id without its 'a' is the first default";

  user->SetUserIconisNew(first, true);
  EXPECT_FALSE(user->GetUserIconisNew(first)) << "a default icon is never new";
  EXPECT_FALSE(user->GetAllUserIconHaveNew());
  user->SetUserIconIsOwn(bought, true, true);
  user->SetUserIconisNew(bought, true);
  EXPECT_TRUE(user->GetAllUserIconHaveNew());
  user->SetAllUserIconNotNew();
  EXPECT_FALSE(user->GetAllUserIconHaveNew());

  for (const std::string& id : user->GetAllNeedBuyUserIcon()) EXPECT_NE(id, "a530");
  // The one added to the default icons is the icon marked as owned above.
  EXPECT_EQ(user->GetUserIconIsOwnCount(), static_cast<int>(user->GetAllMorenUserIcon().size()) + 1);
  EXPECT_FALSE(user->GetEntryChangeUseIcon());
  // The read itself must have left the key behind, although its answer was false.
  EXPECT_TRUE(PlayerPrefs::HasKey("K_UICON_IC")) << "created when missing";
  user->SetEntryChangeUseIcon(true);
  EXPECT_TRUE(user->GetEntryChangeUseIcon());
}

}  // namespace
