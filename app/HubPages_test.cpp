// Every page the home hub opens, one test each on the composed game's home scene: opened as the
// home's button or the page's id opens it, let settle, and looked at as a player looks at it
// (ScreenChecks, the same rules as the scripted player's pictures): no text over another, no
// language key shown as it is, no button past the screen's edge and no picture missing. Then the
// device's back key (Escape) leaves it as its own way out does: home stands as it stood, with
// nothing of the page left (a block of the page closed and the page kept fails too).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/HomeSceneArrival.h"
#include "app/ScreenChecks.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/INewbieGuideService.h"
#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/TouchRouter.h"
#include "home/messages/ZorvMessageBox.h"
#include "home/settings/SettingUiController.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/MyButtonBackKey.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

struct HubPage {
  std::string name;
  std::function<void()> open;
  // opensNow: false for a page a fresh save does not open yet (its function still locked, or the
  // game server's answer awaited): what it shows instead (a toast, say) is still looked at.
  bool opensNow = true;
};
void PrintTo(const HubPage& page, std::ostream* out) { *out << page.name; }

// HomeButton: the click of the home's button at `path` (under UIRoot_Home/HomeUi), shown or
// not: a home tip stands hidden until its reason comes, and its page must read all the same.
HubPage HomeButton(std::string path) {
  return {path, [path] {
            engine::GameObject* home = engine::GameObject::Find("UIRoot_Home/HomeUi");
            engine::Transform* object = home != nullptr ? home->transform()->Find(path) : nullptr;
            MyButton* button = object != nullptr ? object->gameObject()->GetComponent<MyButton>() : nullptr;
            ASSERT_TRUE(button != nullptr && button->target) << path << " is no button of the home page";
            button->SendMessage();
          }};
}

template <class Args>
HubPage PageById(std::string name, const PageId<Args>& id, Args args = {}) {
  return {std::move(name), [&id, args] {
            ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
            ASSERT_NE(hub, nullptr);
            hub->Open(id, args);
          }};
}

std::vector<HubPage> AllHubPages() {
  std::vector<HubPage> all;
  // Home's buttons whose pages a fresh save does not open yet.
  const std::set<std::string> later = {"HomeUIManager/container/RightBtn/Other/YuRen", "HomeUIManager/container/RightBtn/Other/HuShi",
                                       "HomeUIManager/container/RightBtn/Other/SuperBox", "HomeUIManager/container/RightBtn/Market",
                                       "HomeUIManager/container/RightBtn/BattlePassBtn", "HomeUIManager/container/HomeTips/FreeCoin",
                                       "HomeUIManager/container/HomeTips/LevelGift", "HomeUIManager/container/LeftPanel/Panel/RimeShop",
                                       "SidePanel/RankBtn", "TaskBadge"};
  for (const char* path :
       {"HomeUIManager/container/Shop", "HomeUIManager/container/HeadIcon", "HomeUIManager/container/WeaponIcon",
        "HomeUIManager/container/RightBtn/Other/XinShou", "HomeUIManager/container/RightBtn/Other/DailyTask",
        "HomeUIManager/container/RightBtn/Other/YuRen", "HomeUIManager/container/RightBtn/Other/HuShi",
        "HomeUIManager/container/RightBtn/Other/SuperBox", "HomeUIManager/container/RightBtn/Market",
        "HomeUIManager/container/RightBtn/BattlePassBtn", "HomeUIManager/container/HomeTips/Skin",
        "HomeUIManager/container/HomeTips/FreeCoin", "HomeUIManager/container/HomeTips/LevelGift",
        "HomeUIManager/container/HomeTips/FreeChest", "HomeUIManager/container/HomeTips/EventReward",
        "HomeUIManager/container/HomeTips/EquipmentScoreUp", "HomeUIManager/container/HomeTips/XinShou",
        "HomeUIManager/container/HomeTips/LevelMode", "HomeUIManager/container/HomeTips/FixName",
        "HomeUIManager/container/LeftPanel/Panel/RimeShop", "HomeUIManager/container/RealNameEntry", "Role/Entry",
        "Dimond", "CoinsIcon", "WatchADGetItem/WatchADGetItem/Icon", "SidePanel/MailBtn", "SidePanel/SignInBtn", "SidePanel/RankBtn", "TaskBadge", "SettingBtn"}) {
    all.push_back(HomeButton(path));
    all.back().opensNow = later.count(path) == 0;
  }
  all.push_back(PageById("LastFreeCoins", pages::kLastFreeCoins));
  all.push_back(PageById("WeaponFreeCoins", pages::kWeaponFreeCoins, {3}));
  all.push_back(PageById("LevelGift", pages::kLevelGift));
  all.push_back(PageById("BuyStrength", pages::kBuyStrength));
  all.push_back(PageById("MultiplierDetail", pages::kMultiplierDetail));
  all.push_back(PageById("SaleCarousel", pages::kSaleCarousel));
  all.push_back(PageById("QuenbyMarket", pages::kQuenbyMarket));
  all.push_back(PageById("PayPopup", pages::kPayPopup, {100, 500, nullptr, 0}));
  all.push_back(PageById("RichIconForCoin", pages::kRichIconForCoin));
  all.push_back(PageById("Naming", pages::kNaming, {true, false}));
  all.push_back(PageById("Gender", pages::kGender));
  all.push_back(PageById("RateGame", pages::kRateGame));
  all.back().opensNow = false;
  all.push_back(PageById("OrderRepairNotice", pages::kOrderRepairNotice));
  all.push_back(PageById("OwnPlayerDetails", pages::kOwnPlayerDetails));
  all.push_back(PageById("DarkBuyCishu", pages::kDarkBuyCishu, {1, nullptr, nullptr}));
  all.push_back(PageById("BuyEventTickets", pages::kBuyEventTickets));
  all.push_back(PageById("EventGoldBought", pages::kEventGoldBought, {1}));
  all.push_back(PageById("GuideTips", pages::kGuideTips));
  all.push_back(PageById("PartyInvite", pages::kPartyInvite));
  all.push_back(PageById("DailyCoffee", pages::kDailyCoffee));
  all.push_back(PageById("Subscription", pages::kSubscription, {true, nullptr, nullptr, nullptr}));
  all.push_back(PageById("MissionBox", pages::kMissionBox));
  all.push_back(PageById("Museum", pages::kMuseum));
  all.push_back(PageById("BadgeChange", pages::kBadgeChange));
  all.back().opensNow = false;
  all.push_back(PageById("SeasonPass", pages::kSeasonPass));
  // Pages home opens by a notification or from another page.
  all.push_back({"ChooseGame", [] {
                   NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_CHOOSEGAME_BTH);
                 }});
  all.push_back({"Sensitivity", [] {
                   HomeButton("SettingBtn").open();
                   SettingUiController* settings = engine::Object::FindObjectOfType<SettingUiController>();
                   ASSERT_NE(settings, nullptr) << "the settings page did not open";
                   settings->ShowShouGanWindow();
                 }});
  // The unread messages popping up after a load, as home starts them.
  all.push_back({"MessagePopUp", [] {
                   ZorvMessageService* messages = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService();
                   messages->ResetAllMsg(
                       R"({"index":"2","msg0":{"id":71,"show_time":"12/3/2026 8:00:00 AM","close_time":"","prompt_type":0,"title":"t","msg_text":"x","msg_type":71,"rewards":"q000,50","user_id":"0"},)"
                       R"("msg1":{"id":72,"show_time":"12/2/2026 8:00:00 AM","close_time":"","prompt_type":0,"title":"u","msg_text":"y","msg_type":72,"rewards":"","user_id":"0"}})");
                   ZorvMessageBoxUIManager* box = ZorvMessageBoxUIManager::zorvMessageBoxUIManagerInstance();
                   ASSERT_NE(box, nullptr) << "home has no message box";
                   box->AfterLoadingPostMessage(nullptr);
                 }});
  return all;
}

class HubPagesTest : public engine::EngineTest, public ::testing::WithParamInterface<HubPage> {
 protected:
  void SetUp() override {
    // The launch's channel sign-in installs the simulated device before the home opens.
    previousPlugin_ = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
    // A returning player's home, its buttons up: a first visit keeps them behind its guide, and
    // the visit after it behind the story.
    INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
    for (int seen : {0, 30000}) guides->BanGuideOccurrence(seen);
    ASSERT_TRUE(ArriveInTheHomeScene([this](int frames) { Step(frames); }));
  }
  void TearDown() override { engine::PluginBridge::Use(previousPlugin_); }

 private:
  std::shared_ptr<engine::PluginBridge::Plugin> previousPlugin_;
};

// ReachableButtons: the touch buttons a press reaches now, by path.
std::set<std::string> ReachableButtons() {
  std::set<std::string> buttons;
  for (const MyButton* button : engine::Object::FindObjectsOfType<MyButton>()) {
    if (engine::TouchRouter::PressPointOf(*button->gameObject())) buttons.insert(ScreenChecks::PathOf(*button->transform()));
  }
  return buttons;
}

TEST_P(HubPagesTest, ReadsWholeAndStandsOnTheScreen) {
  const std::set<std::string> before = ReachableButtons();
  engine::LogCapture log(true);
  GetParam().open();
  // Pages slide and fade in; a player reads them once they stand still.
  Step(120);
  // A page that opened puts up at least its way out, which home did not show.
  const std::set<std::string> after = ReachableButtons();
  if (GetParam().opensNow) {
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&before](const std::string& button) { return before.count(button) == 0; }))
        << GetParam().name << " put up no button a press reaches: it did not open, or cannot be left";
  }
  std::string wrong;
  for (const std::string& finding : ScreenChecks::Findings(log.lines())) wrong += "\n  " + finding;
  EXPECT_TRUE(wrong.empty()) << GetParam().name << " shows what a player would find wrong:" << wrong;

  // The back key, pressed once for each window the page put up over another (a page, and a
  // popup it opened on its way in), at most three times. A press that takes buttons away, leaves
  // some of the page's and uncovers nothing closed a block inside the page. A page that ignores
  // the key says that it cannot be used now.
  const auto added = [](const std::set<std::string>& now, const std::set<std::string>& then) {
    std::string names;
    for (const std::string& button : now) {
      if (then.count(button) == 0) names += "\n  " + button;
    }
    return names;
  };
  bool refused = false;
  for (int press = 0; press < 3 && !added(ReachableButtons(), before).empty(); ++press) {
    const std::set<std::string> pressed = ReachableButtons();
    MyButtonBackKey::Press();
    Step(2);
    ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
    if (hub != nullptr && hub->GobjAndFanHuiNotUseTips && hub->GobjAndFanHuiNotUseTips->activeInHierarchy()) refused = true;
    Step(88);
    const std::set<std::string> now = ReachableButtons();
    if (now == pressed || refused) break;
    const std::string gone = added(pressed, now);
    EXPECT_FALSE(!added(now, before).empty() && added(now, pressed).empty())
        << GetParam().name << ": the back key closed a block inside the page and kept the page; gone:" << gone;
  }
  const std::set<std::string> left = ReachableButtons();
  const std::string kept = added(left, before);
  EXPECT_TRUE(kept.empty() || refused) << GetParam().name << " stays after the back key, which did not say why; still reachable:" << kept;
  // Home's own buttons come back, unless home itself put one away meanwhile.
  std::string covered;
  for (const MyButton* button : engine::Object::FindObjectsOfType<MyButton>()) {
    const std::string path = ScreenChecks::PathOf(*button->transform());
    if (before.count(path) != 0 && left.count(path) == 0 && !refused) covered += "\n  " + path;
  }
  EXPECT_TRUE(covered.empty()) << GetParam().name << " left home covered after the back key:" << covered;
  std::string errors;
  for (const engine::LogLine& line : log.lines()) {
    if (line.level == engine::LogLevel::Error) errors += "\n  " + line.text;
  }
  EXPECT_TRUE(errors.empty()) << GetParam().name << " logged errors:" << errors;
}

INSTANTIATE_TEST_SUITE_P(EveryPage, HubPagesTest, ::testing::ValuesIn(AllHubPages()),
                         [](const ::testing::TestParamInfo<HubPage>& info) {
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
