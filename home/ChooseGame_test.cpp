#include "home/ChooseGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <algorithm>

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "home/devtools/DeveloperCameraTools.h"
#include "home/widgets/HomeModeButtons.h"
#include "run/start/RunNeighbours.h"
#include "ui/controls/MyButton.h"
#include "testing/EngineTest.h"
#include "ui/UiPages.h"

namespace {

// Takes the place of the run neighbours the page calls. The dark-mode answer is a plain flag a
// test can flip between two steps, and the two actions are written to one list, so their order can
// be checked as well as their arguments.
class HomeButtons : public RunNeighbours {
 public:
  bool NeedShowDarkModeGuide() override { return darkModeGuide; }
  void ShowPartyInvitePage(int guideType) override { calls.push_back("invite " + std::to_string(guideType)); }
  void StartUnlcokItem() override { calls.push_back("unlock bars"); }

  bool darkModeGuide = false;
  std::vector<std::string> calls;
};

// The page as its template lays it out: the new-event marker at child 1 / 1 / 0, each button with
// its collider.
class ChooseGameTest : public engine::EngineTest {
 protected:
  // The order of creation matters, because the new-event marker is reached by child index and not
  // by name. Panel takes index 0, so Events is child 1; EventsTitle takes index 0 inside it, so
  // EventButton is child 1; NewEvent is then its child 0. Creating another child before Events or
  // EventButton would move the marker off the path 1 / 1 / 0.
  void SetUp() override {
    engine::EngineTest::SetUp();
    auto buttons = std::make_unique<HomeButtons>();
    home = buttons.get();
    RunNeighbours::Use(std::move(buttons));
    // Made inactive, so the view initialises once its template's objects are in place.
    engine::GameObject* root = engine::GameObject::Create("ChooseGame");
    root->SetActive(false);
    page = root->AddComponent<ChooseGame>();
    page->gobjChooseGame = Child(root, "Panel");
    engine::GameObject* group = Child(root, "Events");
    Child(group, "EventsTitle");
    newEvent = Child(Child(group, "EventButton"), "NewEvent");
    auto button = [&](std::string_view name) {
      engine::GameObject* object = Child(root, name);
      object->AddComponent<engine::BoxCollider>();
      return object;
    };
    // The normal button needs its collider before the root is activated, since the page's
    // initialisation takes NormalButtonBoxCollider from it.
    page->wrapNormalButton = button("WrapNormal")->transform();
    page->GobjEvent = button("Event");
    page->GobjDarkMode = button("DarkMode");
    page->ChooseGameHidePanelMybutton = Child(root, "Close")->AddComponent<MyButton>();
    page->LEIJI = Child(root, "Leiji");
    // The bar starts hidden, so finding it active after an opening shows that the page switched it
    // on.
    Child(page->LEIJI.Get(), "Bar")->SetActive(false);
    // Each field gets an object of its own. They share a name but no state, so a check on one
    // marker can't be met by a change to another.
    for (auto* field : {&page->GobjShine, &page->GobjGuideStartNormalMode, &page->GobjGuideStartGoldMode,
                        &page->GobjDarkModeGuide, &page->GobjGuideEvent, &page->GuideHomeHidepanel,
                        &page->GobjSpecialMode, &page->GobjMapChangeTips}) {
      *field = Child(root, "Marker");
    }
    page->gobjChooseGame->SetActive(false);
    root->SetActive(true);
  }
  void TearDown() override {
    RunNeighbours::Use(nullptr);
    engine::EngineTest::TearDown();
  }

  static engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
    engine::GameObject* child = engine::GameObject::Create(std::string(name));
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }
  // Reads the collider's enabled state, not the object's active state, because a button blocked
  // during a guide stays in view. The object must have a BoxCollider, which SetUp gives to the
  // event and dark-mode buttons.
  static bool Touchable(const engine::Ref<engine::GameObject>& object) {
    return object->GetComponent<engine::BoxCollider>()->enabled();
  }
  static INewbieGuideService* Guides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }
  static GameStatisticsService* Statistics() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  }
  static UnlockFunctionService* Functions() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService(); }
  // NewEventMarked: the marker shows what the event service says of new events.
  bool NewEventMarked() const {
    return newEvent->activeSelf() == ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->CheckHaveNewEvent();
  }
  // Brings about a due monster guide: guide 10200 (kGuideFreeCoin) is banned, the best travel is
  // set to 6 and one such death is counted. Used alone it makes an opening lead to the story; the
  // dark-mode test uses it to show which of two claims wins.
  static void HugeMonsterGuideDue() {
    Guides()->BanGuideOccurrence(10200);
    Statistics()->SetMaxTravel(6);
    Statistics()->addPlayerDieByHMTimes(1);
  }

  HomeButtons* home = nullptr;
  ChooseGame* page = nullptr;
  engine::GameObject* newEvent = nullptr;
};

// The first opening records kGuideEndlessShine as occurred, so a second opening with None leaves
// the highlight off. The way Traval brings it back although the guide has already occurred, so the
// highlight depends on either the guide or the way.
TEST_F(ChooseGameTest, TheEndlessHighlightShowsAtTheFirstOpeningOnly) {
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_CHOOSEGAME_BTH);
  EXPECT_TRUE(page->gobjChooseGame->activeSelf());
  EXPECT_TRUE(page->GobjShine->activeSelf());
  EXPECT_TRUE(Guides()->IsGuideOccured(ChooseGame::kGuideEndlessShine));
  EXPECT_TRUE(NewEventMarked());
  EXPECT_TRUE(page->LEIJI->transform()->GetChild(0)->gameObject()->activeSelf());
  page->ClickCloseView();
  EXPECT_FALSE(page->gobjChooseGame->activeSelf());
  page->RealShowChooseGamePage(StarGameWay::None);
  EXPECT_FALSE(page->GobjShine->activeSelf());
  page->RealShowChooseGamePage(StarGameWay::Traval);
  EXPECT_TRUE(page->GobjShine->activeSelf()) << "opened for the endless run";
}

// With the monster guide due, the panel stays shut and the two neighbour calls come in a fixed
// order, the invitation with guide type 0 and then the unlock bars. The monster level is queued,
// its function is open afterwards, and one stamina refresh is posted.
TEST_F(ChooseGameTest, ADueMonsterGuideOpensTheStoryInsteadOfThePage) {
  HugeMonsterGuideDue();
  int staminaRefreshes = 0;
  NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::UI_REFRESH_STAMINA_COUNT, [&] { ++staminaRefreshes; });
  const std::string monsterLevel(Functions()->GetFunctionLevelMapName("K_G_HM"));
  // Guards the comparisons below: with an empty level name they could pass without any level being
  // queued.
  ASSERT_FALSE(monsterLevel.empty());
  page->RealShowChooseGamePage(StarGameWay::None);
  EXPECT_FALSE(page->gobjChooseGame->activeSelf());
  EXPECT_EQ(home->calls, (std::vector<std::string>{"invite 0", "unlock bars"}));
  EXPECT_EQ(Functions()->GetNextNeedLoadLevel(), monsterLevel) << "the story's level is queued";
  EXPECT_EQ(staminaRefreshes, 1);
  EXPECT_TRUE(NewEventMarked());
  EXPECT_TRUE(Functions()->GetFunctionIsOpen("K_G_HM"));
  // The function is open by now, so the next opening takes the already-open case. The level is
  // removed first, so that the last check can't be met by the entry the first opening queued.
  Functions()->RemovePreloadLevel("K_G_HM");
  page->RealShowChooseGamePage(StarGameWay::None);
  EXPECT_EQ(Functions()->GetNextNeedLoadLevel(), monsterLevel) << "an open function queues its level again";
}

// The monster guide is due here too, yet the panel opens, so the dark-mode guide goes before the
// story. While it runs, touch is taken from the normal, close and event buttons.
TEST_F(ChooseGameTest, TheDarkModeGuideOpensThePageWithOnlyItsButtonTouchable) {
  HugeMonsterGuideDue();
  home->darkModeGuide = true;
  page->RealShowChooseGamePage(StarGameWay::None);
  EXPECT_TRUE(page->gobjChooseGame->activeSelf());
  EXPECT_TRUE(Touchable(page->GobjDarkMode));
  EXPECT_FALSE(Touchable(page->GobjEvent));
  EXPECT_FALSE(page->NormalButtonBoxCollider->enabled());
  EXPECT_FALSE(page->ChooseGameHidePanelMybutton->enabled());
  // The flag must drop before the notification is posted, since the page looks at the guide's
  // state again when the notification arrives and gives touch back only if the guide is over.
  home->darkModeGuide = false;
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::CHECK_EVENT_GUIDE_HAVECOMPLETE);
  EXPECT_TRUE(Touchable(page->GobjEvent));
  EXPECT_TRUE(page->NormalButtonBoxCollider->enabled());
  EXPECT_TRUE(page->ChooseGameHidePanelMybutton->enabled());
}

// The page is never opened here, so the hint depends on the statistics flag and not on the panel
// having been up. The first close counts 1 hint; after the flag is set, the second close leaves
// the count at 1.
TEST_F(ChooseGameTest, ClosingAsksForTheTapToPlayHintOnlyBeforeTheSecondStart) {
  int hints = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_HOME_CHECK_GUIDE_TAPTOPLAY, [&] { ++hints; });
  page->ClickCloseView();
  EXPECT_EQ(hints, 1);
  Statistics()->SetISSecondTimeStartGame(true);
  page->ClickCloseView();
  EXPECT_EQ(hints, 1);
}

// The page as the home scene builds it from its template, with its three mode buttons.
class ChooseGamePageTest : public engine::EngineTest {
 protected:
  // The services are dropped before the template is loaded, so the page and its buttons start from
  // a fresh player and not from progress made by an earlier test.
  void SetUp() override {
    engine::EngineTest::SetUp();
    ZorvServiceFactory::DestoryServiceFactory();
    root = UiPages::Load("UI/ChooseGame", nullptr);
    ASSERT_NE(root, nullptr);
    page = root->GetComponent<ChooseGame>();
  }
  // A test that opens the dark mode leaves it open on the services only: the next test's are new.
  void TearDown() override { ZorvServiceFactory::DestoryServiceFactory(); }
  // Posts the way as a plain int under the key the page reads. The tests use the StarGameWay
  // values 2 for Event, 3 for Dark and 4 for Light.
  static void OpenFor(int way) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::TASKPAGE_SHOWCHOOSEGAMEPAGE,
                                                          NotificationData{{"StarGameWay", way}});
  }
  // Asks for visibility through all parents, so a label inside a closed panel counts as hidden
  // even if it is active itself. An empty reference also counts as hidden, so a false result alone
  // doesn't prove that the object exists.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::Label>& label) { return label && label->gameObject()->activeInHierarchy(); }

  engine::GameObject* root = nullptr;
  ChooseGame* page = nullptr;
};

// The first opening makes the buttons draw as the panel comes up; the later ones find it already
// up and need the page's explicit redraw. Way 3 lights the dark-mode button, way 4 the gold-city
// button and way 2 the event button. Between the first two the weapon reaches the unlock level, so
// the dark button must swap LabUnlock for LabGO without the panel being closed.
TEST_F(ChooseGamePageTest, OpeningDrawsTheModeButtonsAndATasksWayMakesItsButtonShine) {
  ASSERT_NE(page->EventButton(), nullptr);
  ASSERT_NE(page->DarkModeButton(), nullptr);
  ASSERT_NE(page->GoldCityButton(), nullptr);
  EXPECT_FALSE(page->gobjChooseGame->activeSelf());
  OpenFor(3);
  HomePageQianChong* dark = page->DarkModeButton();
  EXPECT_TRUE(Shown(dark->LabUnlock)) << "locked for a fresh player";
  EXPECT_FALSE(Shown(dark->LabGO));
  EXPECT_TRUE(Shown(page->EventButton()->labunlcok));
  EXPECT_TRUE(Shown(dark->Guide));
  EXPECT_TRUE(Shown(dark->shine));
  EXPECT_FALSE(Shown(page->GoldCityButton()->Guide));

  // Opened again while up: the buttons are drawn again, and only the new way's button shines.
  // A weapon at the dark mode's level opens it, as the level-mode progress reads it.
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  weapons->SetWeaponToOwn(weapons->GetDefaultWeaponId());
  weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), GameLevelModeStatisticsService::kUnlockDarkModeATK);
  OpenFor(4);
  EXPECT_TRUE(Shown(dark->LabGO));
  EXPECT_FALSE(Shown(dark->LabUnlock));
  EXPECT_TRUE(Shown(page->GoldCityButton()->Guide));
  OpenFor(2);
  EXPECT_TRUE(Shown(page->EventButton()->Guide));
}

// One notification must end in exactly one DarkPage under ModePages. The last check holds that
// guide 10500 is not marked as occurred by this route.
TEST_F(ChooseGamePageTest, TheDarkModeNotificationOpensTheDarkPageThroughItsButton) {
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_HOME_TO_LEVELMODE);
  const engine::Transform* pages = root->transform()->Find("ModePages");
  ASSERT_NE(pages, nullptr);
  // The count is asserted before child 0 is read, so a page that didn't open ends the test here.
  ASSERT_EQ(pages->childCount(), 1);
  EXPECT_EQ(pages->GetChild(0)->gameObject()->name(), "DarkPage");
  EXPECT_FALSE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(10500));
}

// Two presses must share one chooser. The search includes inactive objects, so a second chooser
// created hidden would be counted too.
TEST_F(ChooseGamePageTest, TheDeveloperButtonOpensTheTestLevelChooserOnce) {
  ASSERT_TRUE(page->GobjDeveloperButton);
  EXPECT_TRUE(page->GobjDeveloperButton->activeSelf()) << "the tests build the developer tools";
  auto* button = page->GobjDeveloperButton->GetComponent<MyButton>();
  ASSERT_NE(button, nullptr);
  button->SendMessage();
  button->SendMessage();
  std::vector<ZorvGMGoSpecialLevel*> choosers = root->GetComponentsInChildren<ZorvGMGoSpecialLevel>(true);
  ASSERT_EQ(choosers.size(), 1u);
  EXPECT_TRUE(choosers[0]->GobjWindows->activeSelf());
  choosers[0]->HideChooseLevelWindows();
  EXPECT_FALSE(choosers[0]->GobjWindows->activeSelf());
}

}  // namespace
