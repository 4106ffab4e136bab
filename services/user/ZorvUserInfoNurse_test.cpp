// The user record's nurse chests, pills and daily claims.
#include "services/user/ZorvUserInfoServiceImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "services/user/UserInfoNeighbours.h"
#include "testing/ProgressTables.h"
#include "testing/ServerClientFixture.h"

namespace {

using Quillon::PlayerPrefs;

// Keeps balance changes in these tests from starting a cloud upload; the other answers stay those
// of the base class.
struct NoUpload : UserInfoNeighbours {
  void SaveUserData(bool, bool) override {}
};

class RefreshCounter : public engine::ComponentOf<RefreshCounter> {
 public:
  // AddObserver below is given no method, so the one that answers the notification has to be
  // listed here.
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(RefreshCounter, RefreshHuShiChestCount)); }
  void RefreshHuShiChestCount() { ++refreshes; }
  int refreshes = 0;
};

class NurseCountersTest : public ServerClientFixture {
 protected:
  NurseCountersTest() {
    ZorvUserInfoServiceImpl::SetNeighbours(std::make_unique<NoUpload>());
    counter = engine::GameObject::Create("home")->AddComponent<RefreshCounter>();
    NotificationCenter::DefaultCenter()->AddObserver(counter, NotificationConstant::HOME_PAGE_REFRESH_HUSHI_CHESTCOUNT);
  }
  // The fake is installed on the class, not on one object, so it would outlast the fixture if it
  // were not taken out.
  ~NurseCountersTest() override { ZorvUserInfoServiceImpl::SetNeighbours(nullptr); }
  RefreshCounter* counter = nullptr;
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
};

TEST_F(NurseCountersTest, ChestsAdvanceProgressOnlyWhenGainedAndAlwaysTellTheHomePage) {
  ProgressTables progress({{MissionType::GetHushiBox, ZorvDailyTaskType::CollectHushiBox}});
  user->AddNurseChestCount(3);
  user->AddNurseChestCount(-1);
  user->AddNurseSaleChestCount(2);
  EXPECT_EQ(user->GetNurseChestCount(), 2);
  EXPECT_EQ(user->GetNurseSaleChestCount(), 2);
  // Progress adds the gains of both kinds of chest, 3 + 2 = 5, while the loss lowers only the held
  // count, 3 - 1 = 2.
  EXPECT_EQ(progress.Daily(ZorvDailyTaskType::CollectHushiBox), 5);
  EXPECT_EQ(progress.Tree(MissionType::GetHushiBox), 5);
  EXPECT_EQ(progress.Pass(MissionType::GetHushiBox), 5);
  EXPECT_EQ(counter->refreshes, 3) << "a loss posts the refresh too";
}

TEST_F(NurseCountersTest, GoldPillsCountTowardTodayOnlyWhenGainedAndTodayResetsOnANewServerDay) {
  user->AddNurseJinYaoCount(5);
  EXPECT_FALSE(user->GetMaxNurse()) << "exactly five is not above five";
  user->AddNurseJinYaoCount(-2);
  EXPECT_EQ(user->GetNurseJinYaoCount(), 3);
  EXPECT_EQ(user->GetToadayJinYaoCount(), 5);
  // Takes today's tally from 5 to 6, over the limit, although only 4 pills are held.
  user->AddNurseJinYaoCount(1);
  EXPECT_TRUE(user->GetMaxNurse());
  // One day in seconds. The next read clears the tally, while the balance belongs to no day and
  // stays 4.
  Advance(86400.0);
  EXPECT_EQ(user->GetToadayJinYaoCount(), 0);
  EXPECT_EQ(user->GetNurseJinYaoCount(), 4);
}

TEST_F(NurseCountersTest, TheFreeChestIsRefilledOncePerServerDayAndCountsTheJoinedDays) {
  // This read is what refills the chest and counts the day, so it has to come before the checks of
  // the key and of the joined days.
  EXPECT_EQ(user->GetFreeNurseChestCount(), 1);
  // The default of -1 tells a stored 1 from a missing key, and the literal pins the key name that
  // existing saves hold.
  EXPECT_EQ(PlayerPrefs::GetInt("K_NC_FD", -1), 1);
  EXPECT_EQ(user->GetJoinNurseEventDay(), 1);
  EXPECT_EQ(user->GetFreeNurseChestCount(), 1);
  EXPECT_EQ(user->GetJoinNurseEventDay(), 1) << "a second read the same day changes nothing";
  user->SetFreeNurseChestCount(0);
  EXPECT_EQ(user->GetFreeNurseChestCount(), 0);
  user->SetWatchADGetJinYaoCount(5);
  EXPECT_EQ(user->GetWatchADGetJinYaoCount(), 1) << "capped at one";
  // Both claims stand at 0 before the day changes, so the 1s read afterwards can only come from
  // the refill.
  user->SetWatchADGetJinYaoCount(0);
  Advance(86400.0);
  EXPECT_EQ(user->GetFreeNurseChestCount(), 1);
  EXPECT_EQ(user->GetWatchADGetJinYaoCount(), 1);
  EXPECT_EQ(user->GetJoinNurseEventDay(), 2);
}

}  // namespace
