/*
 * Drives the account manager end to end through a simulated channel device in place of the real
 * plug-in. Requests go out through the plug-in bridge, and their results are checked only after
 * Step, because handlers run on a later frame. The fixture resets the account state around each
 * test and puts the earlier plug-in back, so neither carries over.
 */
#include "services/account/ByteSDKManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "testing/EngineTest.h"

namespace {

class ByteAccountTest : public engine::EngineTest {
 protected:
  ByteAccountTest() {
    ByteSDKAccountManager::ResetForTesting();
    // Use hands back the plug-in it displaces; it is kept so that the destructor can reinstate it.
    previous = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  ~ByteAccountTest() override {
    engine::PluginBridge::Use(previous);
    ByteSDKAccountManager::ResetForTesting();
  }
  std::shared_ptr<engine::PluginBridge::Plugin> previous;
};

TEST_F(ByteAccountTest, AnAnswerIsRaisedAFrameLaterOnceAndThenForgotten) {
  ByteSDKAccountManager* account = ByteSDKAccountManager::SharedByteSDKAccountManager();
  EXPECT_EQ(account->gameObject(), ByteSDKManager::gobjByte());
  EXPECT_EQ(ByteSDKManager::gobjByte()->name(), "ByteSDKManager");
  int failures = 0;
  std::string reason;
  int number = 0;
  account->BytesRealNameVerifiedFailEvent.Add([&](const std::string& why, int erronumber) {
    ++failures;
    reason = why;
    number = erronumber;
  });
  account->BytesRealNameVerifiedFail("refused", 61001);
  // Both answers are raised before a frame has passed. The first uses up the single subscription,
  // so the second finds no handler and 61001 stays the number seen.
  account->BytesRealNameVerifiedFail("again", 1);
  EXPECT_EQ(failures, 0);
  Step();
  EXPECT_EQ(failures, 1) << "one subscription, one call";
  EXPECT_EQ(reason, "refused");
  EXPECT_EQ(number, 61001);
  // Further frames show that neither answer is delivered again.
  Step(3);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(ByteSDKAccountManager::ByteIsVisitor());
  EXPECT_FALSE(ByteSDKAccountManager::GetisAdult());
  EXPECT_FALSE(ByteSDKAccountManager::GetisRealNameVerifie());
}

TEST_F(ByteAccountTest, TheLogInGoesToTheDeviceAndKeepsTheAccountBeforeItsSuccessIsRaised) {
  ByteSDKAccountManager* account = ByteSDKAccountManager::SharedByteSDKAccountManager();
  std::string seen = "none";
  // The open id is read inside the handler, so the check fails if success were raised before the
  // account is stored.
  account->BytesLogInSuccessEvent.Add([&seen] { seen = ByteSDKAccountManager::userOpenID; });
  account->BytesLogInFailEvent.Add([&seen](const std::string& why) { seen = "failed: " + why; });
  account->NormalLogin();
  Step();
  EXPECT_FALSE(seen.empty());
  EXPECT_NE(seen, "none");
  // rfind with position 0 matches only at the start, making this a prefix test; a "failed: ..."
  // text does not pass it.
  EXPECT_EQ(seen.rfind("by", 0), 0u) << seen;
  EXPECT_EQ(ByteSDKAccountManager::userLoginType, "LOGIN_TYPE_PHONE");

  // Cutting the network after the log-in makes the bind fail with a known reason, which overwrites
  // the open id left in `seen`.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  account->BytesAccountBindFailEvent.Add([&seen](const std::string& why) { seen = "failed: " + why; });
  account->VisitorAccountBind();
  Step();
  EXPECT_EQ(seen, "failed: no network");
}

}  // namespace
