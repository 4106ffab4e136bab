/*
 * Drives the launch screen through its real template and checks what a player would see: labels,
 * active windows and the method name each button carries. The main fixture loads the page and
 * steps one frame; the tests then call the screen's methods or press its buttons and let time pass
 * with Step, where 60 steps make one second. Network reachability, the local time offset and the
 * environment are process-wide, so the tests set them explicitly. Further tests cover the timed
 * launch window, the refusal popup and the store link.
 */
#include "server/launch/DownLoadAssetUiManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "home/HomeLinks.h"
#include "engine/scene/SceneManager.h"
#include "services/launch/DownAssetManager.h"
#include "server/launch/LanchUIManager.h"
#include "server/launch/LinkToDownPackagePage.h"
#include "services/net/GameGate.h"
#include "services/net/ZorvHttpPost.h"
#include "testing/EngineTest.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

// Expected texts come from the game's own language table, so a test pins the key that is used and
// not the wording behind it.
std::string Language(std::string_view key) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
}

// Counts the launch's "GameEntrance" notifications, as the launch sequence would receive them.
class EntranceCounter : public engine::ComponentOf<EntranceCounter> {
 public:
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(EntranceCounter, GameEntrance)); }
  void GameEntrance() { ++entrances; }
  int entrances = 0;
};

// Gives each test a freshly loaded page with Start already run. `instance` is compared before the
// first Step, so it has to be set by the load itself and not by Start.
class DownLoadAssetUiManagerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    // Set for each test because reachability is static and the prompt test switches it to offline.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    page = UiPages::Load(DownLoadAssetUiManager::kTemplate, nullptr);
    ASSERT_NE(page, nullptr) << "build the content first";
    screen = page->GetComponent<DownLoadAssetUiManager>();
    ASSERT_EQ(DownLoadAssetUiManager::instance, screen);
    Step();  // Start
  }
  // Destroyed at once, so the old page is gone before the next SetUp loads another and compares
  // `instance` with it.
  void TearDown() override { engine::Object::DestroyImmediate(page); }
  engine::GameObject* Child(const char* path) { return page->transform()->Find(path)->gameObject(); }
  engine::Label* LabelAt(const char* path) { return Child(path)->GetComponent<engine::Label>(); }

  engine::GameObject* page = nullptr;
  DownLoadAssetUiManager* screen = nullptr;
};

TEST_F(DownLoadAssetUiManagerTest, StartsWithTheChannelCodeOnTheVersionOneLogoATipAndEveryWindowShut) {
  // The label is the version followed directly by the channel code: "V1.19" and "XM".
  EXPECT_EQ(screen->LabBanBen->text(), "V1.19XM");
  EXPECT_TRUE(Child("Logos/Logo_CN_new")->activeSelf());
  for (const char* logo : {"Logos/Logo_EN", "Logos/Logo_CN", "Logos/Logo_JP"}) EXPECT_FALSE(Child(logo)->activeSelf()) << logo;
  for (const char* window : {"WeiHu", "SimplePop", "AreaLimit", "Login", "PromptWindow", "NewPackagePage"}) {
    EXPECT_FALSE(Child(window)->activeSelf()) << window;
  }
  ASSERT_FALSE(screen->tips().empty());
  EXPECT_EQ(screen->tips().front(), Language("DownTips_001"));
  // The tip on show is not fixed, so the test asks only that it is one of the loaded tips.
  const std::set<std::string> tips(screen->tips().begin(), screen->tips().end());
  EXPECT_TRUE(tips.contains(screen->tipLabel->text()));

  EXPECT_EQ(DownLoadAssetUiManager::ChannelCode(APPChannel::OPPO), "OP");
  EXPECT_EQ(DownLoadAssetUiManager::ChannelCode(APPChannel::HYKB), "HYKB");
  EXPECT_EQ(DownLoadAssetUiManager::ChannelCode(APPChannel::MT), "MT");
  // A channel without a code gives an empty string, not a placeholder.
  EXPECT_EQ(DownLoadAssetUiManager::ChannelCode(APPChannel::DOZAD_AND), "");
}

TEST_F(DownLoadAssetUiManagerTest, ProgressShowsWholePercentsAndTheStatusDotsTurnEveryTwentyFifthFrame) {
  // 0.999 is 99.9 percent, which truncates to "99%"; rounding would show "100%" before the
  // download is done. The slider still gets the exact fraction.
  screen->SetPercentage(0.999f);
  EXPECT_EQ(screen->percent->text(), "99%");
  EXPECT_FLOAT_EQ(screen->loadingSlider->value(), 0.999f);
  screen->SetPercentage(1.0f);
  EXPECT_EQ(screen->percent->text(), "100%");

  screen->SetDownUI();
  EXPECT_EQ(screen->percent->text(), "0%");
  EXPECT_EQ(screen->loadingText->text(), "DOWNLOADING...");
  // The frame count may already be partway to its next turn here, so the first change can come
  // after fewer than 25 steps. The bound of 30 ends the loop if the text never changes. From that
  // first change on the period is exact: 24 steps keep the text and the 25th turns it.
  int frames = 0;
  while (screen->loadingText->text() == "DOWNLOADING..." && frames < 30) {
    Step();
    ++frames;
  }
  EXPECT_LE(frames, 25);
  EXPECT_EQ(screen->loadingText->text(), "DOWNLOADING.");
  Step(24);
  EXPECT_EQ(screen->loadingText->text(), "DOWNLOADING.");
  Step(1);
  EXPECT_EQ(screen->loadingText->text(), "DOWNLOADING..");
  // A text without trailing dots comes back unchanged.
  EXPECT_EQ(DownLoadAssetUiManager::UpdateText("Loading"), "Loading");
}

TEST_F(DownLoadAssetUiManagerTest, TheSameTipNeverShowsTwiceInARowAndTipsTurnEveryEightSeconds) {
  // With a single tip there would be no different one to change to, so the checks below need at
  // least two.
  ASSERT_GE(screen->tips().size(), 2u);
  std::string last = screen->tipLabel->text();
  for (int i = 0; i < 50; ++i) {
    screen->ChangeTips();
    EXPECT_NE(screen->tipLabel->text(), last);
    last = screen->tipLabel->text();
  }
  // 482 steps are just over 8 s, enough for one turn of the routine but not two. A second turn
  // could bring back the same tip and hide the first. The direct ChangeTips calls above take no
  // game time.
  Step(60 * 8 + 2);
  EXPECT_NE(screen->tipLabel->text(), last) << "the routine changed it after 8 s";
}

TEST_F(DownLoadAssetUiManagerTest, AMaintenanceNoticeShowsItsEndTimeAndANewPackageNoticeItsTextAndDownloadLink) {
  // A fixed offset of eight hours makes the expected 08:00 independent of the machine's time zone;
  // the last line of the test clears it again.
  engine::DateTime::SetLocalOffset(engine::TimeSpan::FromHours(8.0));
  screen->ShowWeiHu("2021-01-01 08:00:00");
  EXPECT_TRUE(screen->ObjWeiHu->activeSelf());
  EXPECT_TRUE(screen->GobjEndTimeTittle->activeSelf());
  EXPECT_EQ(screen->LabWeiHuEndTime->text(), engine::DateTime(2021, 1, 1, 8, 0, 0).ToString("d") + "  08:00");
  EXPECT_FALSE(screen->LabNewVersonInfo->gameObject()->activeSelf());
  EXPECT_EQ(screen->MyBthWeihu->onClickName, "TryGetLoading");
  EXPECT_TRUE(screen->ObjWeiHuConfirmBth->activeSelf());
  EXPECT_FALSE(screen->ObjWeiHuTryLoading->activeSelf());

  // A text that starts with 9999 is treated as a new-package notice and not as an end time. The
  // prefix stays in the label, while the two characters backslash and n become a real line break.
  screen->ShowWeiHu("9999 Version 1.20\\nis out");
  EXPECT_EQ(screen->LabNewVersonInfo->text(), "9999 Version 1.20\nis out");
  EXPECT_TRUE(screen->LabNewVersonInfo->gameObject()->activeSelf());
  EXPECT_FALSE(screen->GobjEndTimeTittle->activeSelf());
  EXPECT_FALSE(screen->LabWeiHuEndTime->gameObject()->activeSelf());
  EXPECT_EQ(screen->MyBthWeihu->onClickName, "DownNewPackageForGuoNei");
  EXPECT_EQ(screen->LabWeiHuPopTitle->text(), Language("forbid_IP_Tips_Title"));
  EXPECT_EQ(screen->LabWeiHuPopTitle->gameObject()->GetComponent<ZorvLocalizationUIShow>()->KEY, "forbid_IP_Tips_Title");
  EXPECT_EQ(screen->LabWeiHuPopButton->text(), Language("forbid_IP_Tips_info"));

  engine::LogCapture log(true);
  // The press goes by the name in onClickName, so this also proves that DownNewPackageForGuoNei
  // can be reached as a message. The capture has to exist before the press to see the opened
  // address.
  screen->MyBthWeihu->SendMessage();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, std::string(DownLoadAssetUiManager::kNewPackageUrl)));
  screen->CloseWeihu();
  EXPECT_FALSE(screen->ObjWeiHu->activeSelf());
  engine::DateTime::SetLocalOffset(std::nullopt);
}

TEST_F(DownLoadAssetUiManagerTest, TheShortPopupGrowsHoldsAndFadesAndASecondOneStartsOver) {
  engine::GameObject* popup = Child("SimplePop");
  screen->ShowSimplePop("first");
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(screen->LabSimplePopInfo->text(), "first");
  EXPECT_FLOAT_EQ(screen->LabSimplePopInfo->transform()->localScale().x, 0.8f);
  Step(15);
  EXPECT_NEAR(screen->LabSimplePopInfo->transform()->localScale().x, 1.0f, 1e-4);
  // 15 + 120 steps put the popup 2.25 s in, where its alpha is already falling. The second call
  // must therefore restore both alphas and the starting scale of 0.8, and must not inherit the
  // first popup's remaining time.
  Step(60 * 2);  // into the fade
  EXPECT_LT(screen->LabSimplePopInfo->alpha(), 1.0f);
  screen->ShowSimplePop("second");
  EXPECT_FLOAT_EQ(screen->LabSimplePopInfo->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(screen->SprSimplePopBG->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(screen->LabSimplePopInfo->transform()->localScale().x, 0.8f);
  Step(60 * 2);
  EXPECT_TRUE(popup->activeSelf()) << "its own 2 s hold";
  Step(40);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(DownLoadAssetUiManagerTest, ThePromptsRetryAsksForTheNoticeAgainOrReopensWhileOffline) {
  auto* counter = page->AddComponent<EntranceCounter>();
  NotificationCenter::DefaultCenter()->AddObserver(counter, ZorVNotificationConstant::ZORV_GM_ENTRANCE);
  screen->showTryGetIPWindws();
  EXPECT_TRUE(screen->tishiwindows->activeSelf());
  EXPECT_EQ(screen->tishiwindowsMybutton->onClickName, "TryGetIP");

  // While offline the retry leaves the prompt open and posts nothing, so the count stays 0; the
  // same button pressed online closes it and posts once.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  screen->tishiwindowsMybutton->SendMessage();
  EXPECT_TRUE(screen->tishiwindows->activeSelf());
  EXPECT_EQ(counter->entrances, 0);

  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  screen->tishiwindowsMybutton->SendMessage();
  EXPECT_FALSE(screen->tishiwindows->activeSelf());
  EXPECT_EQ(counter->entrances, 1);

  screen->ShowNetworkPage();
  EXPECT_EQ(screen->tishiwindowsMybutton->onClickName, "ReStart");
  screen->ShowDownNewPackage();
  EXPECT_TRUE(screen->dowloadPage->activeSelf());
  EXPECT_FALSE(screen->tishiwindows->activeSelf());
  // The counter sits on the page that TearDown destroys, so it is taken off the notification
  // centre first.
  NotificationCenter::DefaultCenter()->RemoveObserver(counter, ZorVNotificationConstant::ZORV_GM_ENTRANCE);
}

TEST_F(DownLoadAssetUiManagerTest, TheLaunchWindowScalesByScreenClassAndRunsItsActionOnceAfterThreeSeconds) {
  auto* lanch = page->AddComponent<LanchUIManager>();
  engine::GameObject* window = engine::GameObject::Create("LanchWin");
  engine::GameObject* notice = engine::GameObject::Create("fangchenmi");
  window->transform()->SetParent(page->transform(), false);
  notice->transform()->SetParent(window->transform(), false);
  notice->transform()->SetLocalPosition({12, 5, 3});
  lanch->LanchWin = window;
  lanch->fangchenmi = notice;

  // iPadPro has a scale but no notice height, so y keeps its 5. SonyXperia1 then moves only y,
  // from (12, 5, 3) to (12, -520, 3).
  lanch->IpxFangchenmi(ResolutionType::iPadPro);
  EXPECT_FLOAT_EQ(window->transform()->localScale().x, 0.94f);
  EXPECT_FLOAT_EQ(notice->transform()->localPosition().y, 5.0f);
  lanch->IpxFangchenmi(ResolutionType::SonyXperia1);
  EXPECT_FLOAT_EQ(window->transform()->localScale().z, 0.76f);
  EXPECT_EQ(notice->transform()->localPosition(), engine::Vector3(12, -520, 3));

  int ran = 0;
  lanch->ShowloadingPage([&ran] { ++ran; });
  EXPECT_TRUE(window->activeSelf());
  // 182 steps are the 3 s window plus two frames of margin; the further second shows that the
  // action does not run again.
  Step(60 * 3 + 2);
  EXPECT_FALSE(window->activeSelf());
  Step(60);
  EXPECT_EQ(ran, 1);
}

}  // namespace

namespace {

class RefusalPopupTest : public engine::EngineTest {};

TEST_F(RefusalPopupTest, InTheLaunchSceneTheRefusalGoesThroughTheLaunchScreensOwnPopup) {
  // The scene's builder is empty, so this fixture has no page to look at. The check reads
  // LaunchScreen's record of calls instead, where an entry is the call's name, a space and its
  // argument.
  engine::SceneManager::RegisterScene("SC_Load", [] {});
  engine::SceneManager::LoadScene("SC_Load");
  Step();
  ZorvHttpPost::ShowYouCHEATme();
  const std::vector<std::string>& shown = LaunchScreen::Get().shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "ShowSimplePop " + Language("DONT_CHEAT_ME"));
}

}  // namespace

namespace {

// The new-package page's store link is the one store setting the settings page opens too.
TEST_F(DownLoadAssetUiManagerTest, TheNewPackagePageOpensTheStoreSetting) {
  // The press has to come between setenv and unsetenv, because the address is asked for when the
  // button acts. Unsetting it keeps the test address away from later tests.
  ASSERT_EQ(setenv("ZORV_STORE_PAGE", "https://store.test/zorv", 1), 0);
  engine::GameObject::Create("NewPackage")->AddComponent<LinkToDownPackagePage>()->DownNewPackage();
  unsetenv("ZORV_STORE_PAGE");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Open URL: https://store.test/zorv"));
}

}  // namespace
