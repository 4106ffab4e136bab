// Real-name verification: only a verified answer pays, once; the notices for minors.
#include "server/user/ZorvRealNameWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "services/account/ByteSDKManager.h"
#include "services/payment/channels/SDKOppoAccountManager.h"
#include "services/payment/channels/SDKvivoAccountManager.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/user/UserInfoNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "engine/scene/Transform.h"
#include "testing/ServerClientFixture.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using Quillon::PlayerPrefs;

// Replaces the cloud upload that ends every wallet change with nothing, so coins can be paid here
// without an upload; whatever else UserInfoNeighbours answers stays at its base answer.
struct Quiet : UserInfoNeighbours {
  void SaveUserData(bool, bool) override {}
};

// Gives each test a window on a bare object, a simulated channel device and a scripted account
// server. The managers and the device are process-wide, so what the constructor sets up the
// destructor resets or puts back.
class RealNameTest : public ServerClientFixture {
 protected:
  RealNameTest() {
    ZorvServiceFactory::DestoryServiceFactory();
    XiaoMiSDKManager::ResetForTesting();
    ByteSDKAccountManager::ResetForTesting();
    // Use hands back the plug-in it replaces. Tests install others over this one, so the
    // destructor restores the kept pointer, not whatever is current by then.
    previous = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
    // The Xiaomi query goes to the channel account server, here the scripted one: a verified adult.
    ServerSettings::Values where = ServerSettings::Get();
    where.accountHost = "127.0.0.1";
    where.accountPort = server.Port();
    // The settings are replaced as a whole, which is why the current values are copied first and
    // only the host and port are changed.
    ServerSettings::Use(where);
    server.Script(std::string(XiaoMiSDKManager::kAuthServlet), Reply::Text(R"({"errcode":0,"adult":408,"age":20})"));
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ZorvUserInfoServiceImpl::SetNeighbours(std::make_unique<Quiet>());
    // This window comes without a template, so its pictures and coin label are unset until
    // Pictures fills them; tests that skip Pictures run the window without them.
    window = engine::GameObject::Create("Tips")->AddComponent<ZorvRealNameTipsWindows>();
  }
  ~RealNameTest() override {
    // Passing nullptr brings back the base answers, so Quiet does not outlast the test.
    ZorvUserInfoServiceImpl::SetNeighbours(nullptr);
    engine::PluginBridge::Use(previous);
    XiaoMiSDKManager::ResetForTesting();
    ByteSDKAccountManager::ResetForTesting();
  }
  static ByteSDKAccountManager* Account() { return ByteSDKAccountManager::SharedByteSDKAccountManager(); }
  static GameStatisticsService& Stats() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }
  static int Coins() { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->GetCoinCount(); }

  // Pictures: the window's two reward pictures and its coin label, as its template holds them.
  static void Pictures(ZorvRealNameTipsWindows* window) {
    // A window is filled once. The two passes of the first test share one window, and the second
    // pass keeps the objects made in the first.
    if (window->GobjRewardCoin) return;
    window->GobjRealNameWindows = engine::GameObject::Create("Window");
    window->GobjRewardWeapon = engine::GameObject::Create("Weapon");
    window->GobjRewardCoin = engine::GameObject::Create("Coin");
    window->LabRewardCoinCount = engine::GameObject::Create("Count")->AddComponent<engine::Label>();
  }

  // Shared ownership keeps the earlier plug-in alive while the simulated device stands in its
  // place.
  std::shared_ptr<engine::PluginBridge::Plugin> previous;
  ZorvRealNameTipsWindows* window = nullptr;
};

// The first verification pays weapon 61, or 5888 coins to a player who already holds it; the
// window shows which before the player asks.
TEST_F(RealNameTest, TheFirstVerificationPaysTheWeaponOr5888CoinsOnceAndASecondTryOnlyToasts) {
  WeaponService& weapons = *ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  // An ASSERT, since the loop below dereferences the same lookup to read isOwned.
  ASSERT_NE(weapons.GetWeaponByWeaponId(ZorvRealNameTipsWindows::RewardWeaponID), nullptr) << "weapon 61 is in the table";
  // The unowned pass goes first, so no owned pass has written to the coin label by the time its
  // text is checked for a player without the weapon.
  for (const bool owned : {false, true}) {
    SCOPED_TRACE(owned ? "weapon 61 owned" : "weapon 61 not owned");
    // The pass before leaves the flag set, and a verified player only gets a toast; without
    // clearing it the second pass would pay nothing.
    Stats().SetAccountIsRealName(false);
    if (owned) weapons.SetWeaponToOwn(ZorvRealNameTipsWindows::RewardWeaponID);
    else weapons.SetWeaponNotToOwn(ZorvRealNameTipsWindows::RewardWeaponID);
    Pictures(window);
    const int coinsBefore = Coins();
    window->ShowTipsWindows(nullptr, nullptr);
    EXPECT_EQ(window->GobjRewardCoin->activeSelf(), owned);
    EXPECT_EQ(window->GobjRewardWeapon->activeSelf(), !owned);
    EXPECT_EQ(window->LabRewardCoinCount->text(), owned ? "5888" : "");
    window->ShowRealName();
    // The answer travels through the scripted server, so the frame it lands on is not fixed. The
    // payment is checked right after the wait and must be complete on the frame where the flag is
    // seen.
    ASSERT_TRUE(StepUntil([] { return Stats().GetAccountIsRealName(); })) << "a verified answer (adult code 408) flags";
    // Unowned, the balance moves by 0 and the weapon becomes owned; owned, the balance grows by
    // 5888 and the weapon stays owned.
    EXPECT_EQ(Coins() - coinsBefore, owned ? 5888 : 0);
    EXPECT_TRUE(weapons.GetWeaponByWeaponId(ZorvRealNameTipsWindows::RewardWeaponID)->isOwned);
  }
  // The flag is left set from the owned pass, so this is the repeated try. Clearing the old toast
  // first keeps the wait below from ending on an earlier message.
  window->lastToast.clear();
  const int coinsBefore = Coins();
  window->ShowTipsWindows(nullptr, nullptr);
  window->ShowRealName();
  ASSERT_TRUE(StepUntil([this] { return !window->lastToast.empty(); }));
  EXPECT_EQ(window->lastToast, "You are verified already");
  EXPECT_EQ(Coins(), coinsBefore);
}

// The popup hub's template holds the window: it shows the coins to an owner of weapon 61, and its
// button asks the channel and pays.
TEST_F(RealNameTest, TheHubsWindowShowsTheRewardAndItsButtonVerifiesAndPays) {
  engine::GameObject* ui = engine::GameObject::Create("UIRoot");
  ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, ui->transform()), nullptr);
  Step();
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(hub->gameObject()->GetComponentInChildren<ZorvRealNameTipsWindows>(true), nullptr) << "bound in the hub's template";
  // Ownership has to be settled before the window is shown, because showing it is what picks
  // between the coin and weapon pictures.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->SetWeaponToOwn(ZorvRealNameTipsWindows::RewardWeaponID);
  int succeeded = 0;
  ZorvRealNameTipsWindows* shown = ZorvRealNameTipsWindows::ShowRealNameindows([&] { ++succeeded; }, nullptr);
  // The call must hand back the window the hub already holds, not a second one built beside it.
  ASSERT_EQ(shown, hub->gameObject()->GetComponentInChildren<ZorvRealNameTipsWindows>(true));
  EXPECT_TRUE(shown->GobjRealNameWindows->activeSelf());
  EXPECT_TRUE(shown->GobjRewardCoin->activeSelf());
  EXPECT_FALSE(shown->GobjRewardWeapon->activeSelf());
  EXPECT_EQ(shown->LabRewardCoinCount->text(), "5888");
  const int coinsBefore = Coins();
  // The button is found by its child name, so renaming "Button" in the template breaks this line.
  // No frame passes before the next check: the window has to close within the press itself.
  shown->GobjRealNameWindows->transform()->Find("Button")->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_FALSE(shown->GobjRealNameWindows->activeSelf()) << "the window closes before the channel is asked";
  ASSERT_TRUE(StepUntil([] { return Stats().GetAccountIsRealName(); }));
  EXPECT_EQ(Coins() - coinsBefore, 5888);
}

// The publisher's account verification waits for the channel: its success pays, its failure
// hands the channel's message and error number on; the minors' notice sets the flag first.
TEST_F(RealNameTest, ThePublishersAccountAnswersRunTheActionsRegisteredBeforeTheRequest) {
  int failed = 0;
  window->ShowTipsWindows(nullptr, [&] { ++failed; });
  // Registers the window's actions with the account manager and sends the request. The test then
  // plays the channel by calling the manager's success and fail methods itself.
  window->AccountRealNameCallBack();
  Step(3);
  EXPECT_EQ(failed, 0) << "the request does not answer by itself";
  Account()->BytesRealNameVerifiedFail("refused", 7);
  EXPECT_EQ(failed, 0) << "the answer is raised a frame later";
  Step();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(window->lastToast, "The verification failed, please try again\nReason: refused");
  // A second attempt registers its actions anew, as the refusal above used up the first set.
  window->AccountRealNameCallBack();
  Account()->BytesRealNameVerifiedSuccess();
  // A doubled success lands before the first has been raised; the checks below want the flag set
  // and no action left waiting.
  Account()->BytesRealNameVerifiedSuccess();
  Step(2);
  EXPECT_TRUE(Stats().GetAccountIsRealName()) << "a verified account is paid";
  // A success must clear the failure action too. If it stayed registered, the late refusal below
  // would still reach the window.
  EXPECT_TRUE(Account()->BytesRealNameVerifiedFailEvent.empty()) << "each attempt's actions are forgotten once answered";
  Account()->BytesRealNameVerifiedFail("late", 1);
  Step();
  EXPECT_EQ(failed, 1) << "an answer with nobody waiting is dropped";

  // Cleared so that the flag seen at the end can only come from the notice's own verification.
  Stats().SetAccountIsRealName(false);
  // Starts with a text other than the expected one, so a callback that never runs fails the last
  // check.
  std::string told = "none";
  ZorvFanchengmiWindow* notice = ZorvFanchengmiWindow::ShowLimintChongzhi([&](std::string text) { told = text; });
  ASSERT_NE(notice, nullptr);
  notice->ShowRealName();
  Account()->BytesRealNameVerifiedSuccess();
  Step();
  EXPECT_TRUE(Stats().GetAccountIsRealName());
  EXPECT_EQ(told, "");
}

// The Oppo and vivo queries reach the simulated device on a later frame; unsigned, the channel
// refuses them.
TEST_F(RealNameTest, TheOppoAndVivoAnswersPayOnceTheChannelIsSignedIn) {
  // One row per channel, so both go through the same refusal, sign-in and success. The first two
  // functions are static, while ask is a pointer to member and needs the window to be called on.
  struct Channel {
    const char* name;
    void (*logIn)();
    void (*reset)();
    void (ZorvRealNameTipsWindows::*ask)();
    const char* refusal;
  };
  for (const Channel& channel : {Channel{"oppo", &SDKOppoAccountManager::oppoNormalLogin, &SDKOppoAccountManager::ResetForTesting,
                                         &ZorvRealNameTipsWindows::OppoRealName, "not signed in"},
                                 Channel{"vivo", &SDKvivoAccountManager::vivoLogin, &SDKvivoAccountManager::ResetForTesting,
                                         &ZorvRealNameTipsWindows::VivoRealName, "Erro"}}) {
    SCOPED_TRACE(channel.name);
    // A fresh device for each channel, so a sign-in made during the pass before cannot carry over.
    engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
    Stats().SetAccountIsRealName(false);
    channel.reset();
    int failed = 0;
    window->ShowTipsWindows(nullptr, [&] { ++failed; });
    (window->*channel.ask)();
    // The query reaches the device on a later frame, so the refusal is looked for only after two.
    Step(2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(window->lastToast, std::string("The verification failed, please try again\nReason: ") + channel.refusal);
    EXPECT_FALSE(Stats().GetAccountIsRealName());
    // The same window asks again after the sign-in; only the channel's state has changed since the
    // refusal.
    channel.logIn();
    Step(2);
    int succeeded = 0;
    window->ShowTipsWindows([&] { ++succeeded; }, nullptr);
    (window->*channel.ask)();
    Step(2);
    EXPECT_TRUE(Stats().GetAccountIsRealName());
    // The fixture's destructor does not reset these two managers, so a signed-in one would
    // otherwise reach the next test.
    channel.reset();
  }
}

// Calls the failure handler directly, with no channel or frame involved. A negative number has to
// count as a failure just as the 7 of the publisher's refusal does.
TEST_F(RealNameTest, AnErrorNumberOfMinusOneIsAFailureThatPaysNothing) {
  int failed = 0;
  window->ShowTipsWindows(nullptr, [&] { ++failed; });
  window->ShowRealNameFail("cancelled", -1);
  // The first call uses up the caller's action, so this one must leave the count at 1.
  window->ShowRealNameFail("cancelled", -1);
  EXPECT_FALSE(Stats().GetAccountIsRealName());
  EXPECT_EQ(failed, 1) << "the caller's failure action runs once";
  EXPECT_EQ(window->lastToast, "The verification failed, please try again\nReason: cancelled");
}

TEST_F(RealNameTest, TheMinorsNoticesShowTheirTextsAndTheTopUpNoticeHandsBackAnEmptyText) {
  // This local hides the fixture's window of the same name; the rest of the test works on the
  // notice.
  ZorvFanchengmiWindow* window = ZorvFanchengmiWindow::ShowLeftTimes(12);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->LabInfo);
  EXPECT_EQ(window->LabInfo->text(), "By law, your play time for today\nis almost up:\n12 min left.\n\nMake the most of it!");
  std::string told = "none";
  ZorvFanchengmiWindow::ShowLimintChongzhi([&](std::string text) { told = text; });
  // The callback went to the second notice, yet it is run through the pointer from the first: the
  // check holds only if that pointer also answers for the later notice.
  window->RealNameCallBack();
  EXPECT_EQ(told, "");
}

TEST_F(RealNameTest, WithAHubTheMinorsNoticesShareOnePageItHoldsUntilItClosesItself) {
  engine::GameObject* ui = engine::GameObject::Create("UIRoot");
  ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, ui->transform()), nullptr);
  Step();
  ZorvFanchengmiWindow* page = ZorvFanchengmiWindow::ShowLimitTime();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->gameObject()->activeSelf());
  EXPECT_TRUE(page->transform()->IsChildOf(ZorvCommonPopup::zorvCommonPopupInstance()->transform())) << "held by the hub";
  // Another kind of notice must reuse the page that is already open, hence the same pointer.
  EXPECT_EQ(ZorvFanchengmiWindow::ShowTimesUp(), page);
  page->CloseWindows();
  Step();
  ZorvFanchengmiWindow* next = ZorvFanchengmiWindow::ShowLeftTimes(5);
  // The new pointer is not compared with the old one, whose object may be gone and its address
  // reused; being active and showing the new minutes is what counts.
  ASSERT_NE(next, nullptr) << "a closed notice is built again, not a dangling one reused";
  EXPECT_TRUE(next->gameObject()->activeSelf());
  EXPECT_NE(next->LabInfo->text().find("5 min left"), std::string::npos);
}

// The entry asks the Xiaomi channel on each showing. With no device plug-in there is no channel:
// no toast and the marker waits hidden; a channel's failure toasts once per showing, however
// often the entry was shown and answered before.
TEST_F(RealNameTest, TheEntryTellsOfAFailedQueryOnlyWhenAChannelAnsweredOne) {
  enum class Showing { NoPlugIn, Verified, Failing };
  const auto simulated = std::make_shared<SimulatedChannelDevice>();
  struct Case {
    const char* name;
    std::vector<Showing> showings;
    // The total over all showings of the case, while marker is the state after the last one.
    int toasts;
    bool marker;
  };
  // The last case catches handlers that pile up: if each of its four showings left one registered,
  // the final failure would toast 4 times instead of 1.
  const Case cases[] = {
      {"no plug-in", {Showing::NoPlugIn, Showing::NoPlugIn, Showing::NoPlugIn}, 0, false},
      {"a verified answer", {Showing::Verified}, 0, true},
      {"a failed answer", {Showing::Failing}, 1, true},
      {"answers, then a failure", {Showing::Verified, Showing::Verified, Showing::Verified, Showing::Failing}, 1, true},
  };
  engine::LogCapture log(true);
  for (const Case& c : cases) {
    // The manager outlives each case, so actions left by an earlier entry are dropped before the
    // next one is made.
    XiaoMiSDKManager::ResetForTesting();
    // Its own enabling and start (showings of their own) pass before the plug-in is there.
    engine::PluginBridge::Use(nullptr);
    auto* entry = engine::GameObject::Create("RealNameEntry")->AddComponent<ZorvRealNameWindows>();
    entry->GobjRealNameTips = engine::GameObject::Create("Marker");
    // Hidden by hand, so a marker seen later was shown by the entry.
    entry->GobjRealNameTips->SetActive(false);
    Step();
    for (const Showing showing : c.showings) {
      engine::PluginBridge::Use(showing == Showing::NoPlugIn ? nullptr : simulated);
      // Scripted anew before each showing, because a case may mix answers; "busy" is not JSON, so
      // reading it fails.
      server.Script(std::string(XiaoMiSDKManager::kAuthServlet),
                    Reply::Text(showing == Showing::Failing ? "busy" : R"({"errcode":0,"adult":408,"age":20})"));
      entry->Call4Show();
      if (showing == Showing::NoPlugIn) {
        // With no answer to wait for, a fixed run of frames gives a wrong toast or marker time to
        // appear.
        Step(5);
      } else {
        // The marker appears after a success and a failure alike, so it ends the wait for both.
        EXPECT_TRUE(StepUntil([entry] { return entry->GobjRealNameTips->activeSelf(); })) << c.name;
      }
    }
    EXPECT_EQ(entry->toasts, c.toasts) << c.name;
    if (c.toasts > 0) {
      EXPECT_EQ(entry->lastToast, "The verification could not be read, please try again\nReason: ") << c.name << ": a reply that is not JSON fails";
    }
    EXPECT_EQ(entry->GobjRealNameTips->activeSelf(), c.marker) << c.name;
  }

  // Two showings before the first answer ask once, and a failure toasts once.
  engine::PluginBridge::Use(nullptr);
  auto* entry = engine::GameObject::Create("RealNameEntry")->AddComponent<ZorvRealNameWindows>();
  entry->GobjRealNameTips = engine::GameObject::Create("Marker");
  Step();
  // The baseline is taken after the entry's own start, so only the two showings below are counted.
  const int toastsBefore = entry->toasts;
  engine::PluginBridge::Use(simulated);
  // No new reply is scripted: the last one was "busy", so this query fails.
  entry->Call4Show();
  entry->Call4Show();
  EXPECT_TRUE(StepUntil([entry] { return entry->GobjRealNameTips->activeSelf(); }));
  // The extra frames leave room for a second query's answer, which would bring the count to 2
  // above the baseline.
  Step(10);
  EXPECT_EQ(entry->toasts, toastsBefore + 1);
}

}  // namespace
