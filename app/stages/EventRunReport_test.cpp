#include "app/stages/EventRunReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "events/ZorvEventServiceImpl.h"
#include "services/account/ZorvUser.h"
#include "services/net/GameGate.h"
#include "testing/AccountServerFixture.h"

namespace {

// The mid-game save is another player's: the event list and finished download of the player
// before must not come with it. Kept, the stage took that old list for its own, started the run
// while its log-in was still on its way, and the run's fresh world dropped the answer: the
// result page then read the player id "-1" and logged in a second time.
TEST_F(AccountServerFixture, TheMidGameSavesEventRunWaitsForItsOwnLogInAndList) {
  ZorvEventServiceImpl* before = ZorvEventServiceImpl::SharedZorvEventService();
  ZorvEventInfo stale;
  stale.id = 1001;
  before->SetZorvEventInfoList({stale});
  before->SetDownLoadingEventListSuccessStatus(true);
  ASSERT_TRUE(EventRunReport::LoadMidGameSave());

  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  EXPECT_FALSE(events->GetDownLoadingEventListSuccessStatus()) << "the last player's download counts as this one's";
  EXPECT_EQ(events->LoadLocalAllEvents(), nullptr);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  ASSERT_FALSE(ZorvUser::IsKnownId(user->GetZorvUserId())) << "the kept save names no player yet";

  // The stage's own download logs in first, so the id is known once the list has come.
  bool noticed = false;
  GameGate::sharedInstance()->Entrance([&noticed] { noticed = true; }, [] {}, [](const std::string&) {});
  ASSERT_TRUE(StepUntil([&noticed] { return noticed; }));
  events->GetAllEventList();
  ASSERT_TRUE(StepUntil([events] { return events->GetDownLoadingEventListSuccessStatus(); }));
  EXPECT_TRUE(ZorvUser::IsKnownId(user->GetZorvUserId()));
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 1) << "one log-in";
  // The kept save's services go with it.
  ZorvEventServiceImpl::ClearsharedInstance();
  ZorvServiceFactory::DestoryServiceFactory();
}

}  // namespace
