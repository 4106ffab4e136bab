#include "server/account/XiaoMiSDKManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "server/account/SDKGameCenter.h"
#include "payment/device/SimulatedChannelDevice.h"
#include "testing/EngineTest.h"

namespace {

class ChannelBridgeTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    XiaoMiSDKManager::ResetForTesting();
    previous = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  void TearDown() override {
    engine::PluginBridge::Use(previous);
    XiaoMiSDKManager::ResetForTesting();
  }
  std::shared_ptr<engine::PluginBridge::Plugin> previous;
};

TEST_F(ChannelBridgeTest, ALogInRunsTheEventThatFiredOnceAndKeepsTheOthersHandlers) {
  int successes = 0, failures = 0;
  XiaoMiSDKManager::XiaoMiAccountLogInSuccessEvent.push_back([&successes] { ++successes; });
  XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.push_back([&failures] { ++failures; });
  XiaoMiSDKManager::logIn();
  XiaoMiSDKManager::logIn();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_FALSE(XiaoMiSDKManager::GetuserOpenID().empty());
  EXPECT_EQ(XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.size(), 1u);

  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  XiaoMiSDKManager::logIn();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.empty());

  bool verified = false;
  XiaoMiSDKManager::XiaoMiGetRealNameInfoSuccessEvent.push_back([&verified] { verified = true; });
  XiaoMiSDKManager::xiaomigetRealNameInfo();
  EXPECT_TRUE(verified);
  EXPECT_TRUE(XiaoMiSDKManager::GetisRealNameVerifie());
  EXPECT_TRUE(XiaoMiSDKManager::GetisAdult());
}

TEST_F(ChannelBridgeTest, WithoutAPlugInALogInFails) {
  engine::PluginBridge::Use(nullptr);
  int failures = 0;
  XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.push_back([&failures] { ++failures; });
  XiaoMiSDKManager::logIn();
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(XiaoMiSDKManager::GetuserOpenID().empty());
}

TEST_F(ChannelBridgeTest, TheGameCentreSignInRunsItsCallbackOnceAndTheDeviceIdStays) {
  SDKGameCenter* center = SDKGameCenter::BasicInitInstance("MgrCtrls");
  int runs = 0;
  center->SignIn([&runs] { ++runs; }, true);
  center->SignIn([&runs] { ++runs; });
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(center->m_isThird);
  const std::string id = SDKGameCenter::uuid();
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(SDKGameCenter::uuid(), id);
}

}  // namespace
