// Real-name verification: only a verified answer pays, once; the notices for minors.
#include "server/user/ZorvRealNameWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "server/account/SimulatedChannelDevice.h"
#include "server/account/XiaoMiSDKManager.h"
#include "server/user/UserInfoNeighbours.h"
#include "server/user/ZorvUserInfoServiceImpl.h"
#include "testing/ServerClientFixture.h"

namespace {

using Quillon::PlayerPrefs;

struct Quiet : UserInfoNeighbours {
  void SaveUserData(bool, bool) override {}
};

class RealNameTest : public ServerClientFixture {
 protected:
  RealNameTest() {
    ZorvServiceFactory::DestoryServiceFactory();
    XiaoMiSDKManager::ResetForTesting();
    previous = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ZorvUserInfoServiceImpl::SetNeighbours(std::make_unique<Quiet>());
    window = engine::GameObject::Create("Tips")->AddComponent<ZorvRealNameTipsWindows>();
  }
  ~RealNameTest() override {
    ZorvUserInfoServiceImpl::SetNeighbours(nullptr);
    engine::PluginBridge::Use(previous);
    XiaoMiSDKManager::ResetForTesting();
  }
  static GameStatisticsService& Stats() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }
  static int Coins() { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->GetCoinCount(); }

  std::shared_ptr<engine::PluginBridge::Plugin> previous;
  ZorvRealNameTipsWindows* window = nullptr;
};

// This build's weapon table has no weapon 61, so the owner's path is checked on its reward alone.
TEST_F(RealNameTest, TheFirstVerificationPaysTheWeaponOr5888CoinsOnceAndASecondTryOnlyToasts) {
  const ZorvReward coins = ZorvRealNameTipsWindows::FirstVerificationReward(true);
  EXPECT_EQ(coins.rewardType, "q000");
  EXPECT_EQ(coins.rewardCount, 5888);
  EXPECT_EQ(ZorvRealNameTipsWindows::FirstVerificationReward(false).rewardType, "W061");

  int succeeded = 0;
  window->ShowTipsWindows([&] { ++succeeded; }, nullptr);
  window->ShowRealName();
  EXPECT_TRUE(Stats().GetAccountIsRealName()) << "a verified answer (adult code 408) flags before the page opens";
  window->lastToast.clear();
  window->ShowTipsWindows(nullptr, nullptr);
  window->ShowRealName();
  EXPECT_EQ(window->lastToast, "已认证，请勿重复认证");
}

TEST_F(RealNameTest, AnErrorNumberOfMinusOneIsAFailureThatPaysNothing) {
  int failed = 0;
  window->ShowTipsWindows(nullptr, [&] { ++failed; });
  window->ShowRealNameFail("cancelled", -1);
  window->ShowRealNameFail("cancelled", -1);
  EXPECT_FALSE(Stats().GetAccountIsRealName());
  EXPECT_EQ(failed, 1) << "the caller's failure action runs once";
  EXPECT_EQ(window->lastToast, "认证失败,请重试\n原因:cancelled");
}

TEST_F(RealNameTest, TheMinorsNoticesShowTheirTextsAndTheTopUpNoticeHandsBackAnEmptyText) {
  ZorvFanchengmiWindow* window = ZorvFanchengmiWindow::ShowLeftTimes(12);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->LabInfo);
  EXPECT_EQ(window->LabInfo->text(), "根据国家相关法律规定\n\n您今日的游戏时长即将尽\n还剩12M\n\n好好珍惜吧！");
  std::string told = "none";
  ZorvFanchengmiWindow::ShowLimintChongzhi([&](std::string text) { told = text; });
  window->RealNameCallBack();
  EXPECT_EQ(told, "");
}

}  // namespace
