// The account client's and the user record's seams on the composed game: they answer from the
// function unlocks, the role service, the user record and the channel bridge, on the real save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "services/account/AccountNeighbours.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"

using Quillon::PlayerPrefs;

namespace {

// The constructor runs before each test, so every case begins with reset preferences, no
// substitute account neighbour and no service factory kept from an earlier case.
class ComposedServerSeamsTest : public engine::EngineTest {
 protected:
  ComposedServerSeamsTest() {
    PlayerPrefs::ResetForTesting();
    AccountNeighbours::Use(nullptr);
    ZorvServiceFactory::DestoryServiceFactory();
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
};

TEST_F(ComposedServerSeamsTest, TheEventUnlockIsTheEventFunctionsAndTheEventTicketsCountTheRolesBuff) {
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  // Stores 0 under the key prefix joined with "s011", so the first expectation starts from a
  // closed function and the later change can come only from SetFunctionOpenStatus.
  PlayerPrefs::SetInt(std::string(GMKeys::KF_O_()) + "s011", 0, false);
  EXPECT_FALSE(Factory()->GetZorvEventService()->_isUnlockEvent());
  functions->SetFunctionOpenStatus("s011");
  EXPECT_TRUE(Factory()->GetZorvEventService()->_isUnlockEvent()) << "the event function is open, no list is downloading";

  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  user->SetUserHaveVipCard(false);
  // The plain limit is measured rather than written down, so the test checks only the difference:
  // a limit of 5, say, must become 8. The VIP card is switched off beforehand to keep it out of
  // both readings.
  const int plain = user->MaxEventJoinCountOneDay();
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  role->AddMaxEventTicks = 3;
  EXPECT_EQ(user->MaxEventJoinCountOneDay(), plain + 3) << "the character's buff of extra tickets";
  role->AddMaxEventTicks = 0;
}

TEST_F(ComposedServerSeamsTest, TheStatisticsStoreReadsTheChannelAccountsRealNameAndAge) {
  XiaoMiSDKManager::ResetForTesting();
  // Use returns the bridge it replaces; it is kept and put back at the end so that later tests do
  // not talk to the simulated device.
  auto previous = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  StatisticsNeighbours seam;
  EXPECT_FALSE(seam.GetisRealNameVerifie());
  EXPECT_FALSE(seam.GetisAdult());
  // The reply is delivered by hand. Its data field is JSON text held inside a string, hence the
  // escaped quotes. Both answers are false before it and true after it, which shows that the seam
  // reads the account's current state on each call.
  XiaoMiSDKManager::onResultAndQX(
      R"({"code":"success","data":"{\"cmd\":\"xiaomi_realnameInfo\",\"adult\":408,\"age\":20}"})");
  EXPECT_TRUE(seam.GetisRealNameVerifie());
  EXPECT_TRUE(seam.GetisAdult());
  engine::PluginBridge::Use(previous);
  XiaoMiSDKManager::ResetForTesting();
}

}  // namespace
