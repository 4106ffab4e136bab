/*
 * Drives the popup hub through its openers, then reads the built widgets and presses their buttons
 * by calling SendMessage on them. Some openings go through methods of the hub, others through Open
 * with a page id, which finds its opener in the PageOpeners registry. That registry outlives a
 * single test, so an opener registered by one must be forgotten before it ends. Building or
 * removing a page is followed by a Step before the result is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/ZorvEventService.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "testing/PopupHubTest.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/WindowBase.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/popups/ZorvEventLimitTipsWindow.h"

namespace {

// Gives these tests a suite name of their own for filtering, while setup and teardown stay with
// the hub fixture.
class PopupOpenerTest : public PopupHubTest {};

TEST_F(PopupOpenerTest, TheGotCurrencyPanelShowsTheCountAndItsConfirmRunsTheCallbackOnce) {
  ASSERT_NE(hub, nullptr);
  int confirmed = 0;
  hub->ShowGetCurrencyPopUp("q000", 50, [&] { ++confirmed; });
  engine::Transform* window = hub->getCoinPanel->transform()->Find("Window");
  ASSERT_NE(window, nullptr);
  // An opened window needs its parents active as well, so this reads the hierarchy; the check
  // after Confirm reads just the window's own flag.
  EXPECT_TRUE(window->gameObject()->activeInHierarchy());
  EXPECT_EQ(window->Find("Count")->gameObject()->GetComponent<engine::Label>()->text(), "50");
  window->Find("Confirm")->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(window->gameObject()->activeSelf());
}

TEST_F(PopupOpenerTest, TheEventCapsWarningShowsBothCapsAndItsConfirmStartsTheRunOfThatEvent) {
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->EventTipsWindows);
  engine::GameObject* holder = hub->EventTipsWindows->transform()->parent()->gameObject();
  EXPECT_FALSE(holder->activeSelf()) << "prepared hidden when the hub starts";
  auto* window = hub->EventTipsWindows->GetComponent<ZorvEventLimitTipsWindow>();
  ASSERT_NE(window, nullptr);
  ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
  struct Case {
    std::string rankType;
    std::string infoSprite;
    bool percentShown;
  };
  // The two rank types differ: "0" has a fixed sprite and shows SprBaifenHao, while "105" takes
  // its icon from the task service and hides it. One window serves both passes, so the second also
  // proves that the first one's sprite and mark are replaced.
  for (const Case& c : {Case{"0", "Player_Icon_Jiacheng_big", true},
                        Case{"105", tasks != nullptr ? tasks->GetTaskIconByType("105") : "", false}}) {
    SCOPED_TRACE(c.rankType);
    ZorvEventInfo event;
    event.id = 903;
    event.rank_type = c.rankType;
    event.limit_addscroe = 150;
    event.limit_atk = 12;
    int started = -1;
    int backs = 0;
    hub->showtEventLimitTips(event, [&](int id) { started = id; }, [&] { ++backs; });
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());
    EXPECT_EQ(window->LabInfo->text(), "150");
    EXPECT_EQ(window->LabInfo2->text(), "12");
    EXPECT_EQ(window->SprInfo->spriteName(), c.infoSprite);
    EXPECT_EQ(window->SprInfo2Icon->spriteName(), "Player_wuqi_pinjie_Bai");
    EXPECT_EQ(window->SprBaifenHao->gameObject()->activeSelf(), c.percentShown);
    window->transform()->Find("Confirm")->gameObject()->GetComponent<MyButton>()->SendMessage();
    EXPECT_EQ(started, 903);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // Confirm closes the window too, but that must not count as going back: of the two callbacks
    // just the first may run.
    EXPECT_EQ(backs, 0);
  }
}

// A page id of the tests' own, opened with a number and a closing callback.
struct Probe {
  int number = 0;
  pages::Action closed;
};
// Joins the name an opener is registered under with the function that reaches Probe's closed
// callback, so that an opening without an opener can still answer its caller.
constexpr PageId<Probe> kProbe{"ShowProbePage", &pages::Closes<Probe, &Probe::closed>};

TEST_F(PopupOpenerTest, ARegisteredOpenerOpensItsPageWithTheCallersArguments) {
  ASSERT_NE(hub, nullptr);
  ZorvCommonPopup* openedOn = nullptr;
  int number = 0;
  // The opener holds references to this test's locals, so it must leave the registry before they
  // go out of scope. The checks before Forget are EXPECTs, which do not return early, so a failed
  // one does not skip it.
  PageOpeners::Register(kProbe, PageOpeners::Opener<Probe>([&](ZorvCommonPopup& on, Probe& args) {
                          openedOn = &on;
                          number = args.number;
                        }));
  int closed = 0;
  hub->Open(kProbe, {7, [&] { ++closed; }});
  EXPECT_EQ(openedOn, hub);
  EXPECT_EQ(number, 7);
  EXPECT_EQ(closed, 0) << "the page closes when the player closes it, not at its opening";
  PageOpeners::Forget(kProbe.opener);
  EXPECT_FALSE(PageOpeners::Registered(kProbe.opener));
}

TEST_F(PopupOpenerTest, AnIdNobodyRegisteredAnswersAsClosedAtOnceWithOneLogLine) {
  ASSERT_NE(hub, nullptr);
  int closed = 0;
  // Relies on the test above having forgotten its opener. Open then runs closed itself, so a
  // caller waiting for the page to close is not left hanging.
  hub->Open(kProbe, {3, [&] { ++closed; }});
  hub->Open(kProbe, {4, [&] { ++closed; }});
  EXPECT_EQ(closed, 2) << "each opening answers at once";
  EXPECT_EQ(Lines(engine::LogLevel::Warning, "ShowProbePage"), 1);
}

// The notices built from templates of no page: each opener shows its page in the player's
// language, and the page's own button closes it.
struct NoticeCase {
  const char* name;                               // the page's template name
  std::function<void(ZorvCommonPopup&)> open;     // its opener
  const char* closeButton;                        // the button that closes it
  bool removed;                                   // closing removes the page (else hides it)
};

TEST_F(PopupOpenerTest, EachNoticeShowsInThePlayersLanguageAndItsButtonClosesIt) {
  ASSERT_NE(hub, nullptr);
  const std::vector<NoticeCase> cases = {
      {"HuaWeiBuDan", [](ZorvCommonPopup& h) { h.Open(pages::kOrderRepairNotice); }, "Close", false},
      {"PushNotifiPopups", [](ZorvCommonPopup& h) { h.ShowNotificationPop(); }, "Close", true},
      {"GradePopups", [](ZorvCommonPopup& h) { h.ShowGradePop(); }, "Close", true},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(*hub);
    Step();
    engine::GameObject* page = nullptr;
    // The search starts at the root, as a page need not sit under the hub. Names are matched as
    // prefixes, so a page with something appended to its name is still found.
    for (engine::Transform* each : hub->transform()->root()->GetComponentsInChildren<engine::Transform>(true)) {
      if (each->name().rfind(c.name, 0) == 0) page = each->gameObject();
    }
    ASSERT_NE(page, nullptr) << "the opener built its page";
    EXPECT_TRUE(page->activeInHierarchy());
    EXPECT_EQ(RawKeys(page), std::vector<std::string>{}) << "every label reads in the player's language";
    // The Ref tells whether the object still exists, which the raw page pointer cannot do once the
    // page is destroyed. It is therefore taken before the button is pressed.
    engine::Ref<engine::GameObject> held(page);
    page->transform()->Find(c.closeButton)->gameObject()->GetComponent<MyButton>()->SendMessage();
    Step();
    if (c.removed) {
      EXPECT_FALSE(held) << "closing removed the page";
    } else {
      ASSERT_TRUE(held);
      EXPECT_FALSE(held->activeSelf()) << "closing hid the page";
    }
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "opens a page"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// The follow-us panel is the push-notification page's first child; its button removes the page.
TEST_F(PopupOpenerTest, TheFollowUsPanelReplacesTheNotificationsOfferAndItsButtonRemovesThePage) {
  ASSERT_NE(hub, nullptr);
  hub->ShowNotificationPop();
  Step();
  engine::Ref<engine::GameObject> page(hub->Held("NotificationPopups"));
  ASSERT_TRUE(page);
  engine::Transform* follow = page->transform()->GetChild(0);
  EXPECT_FALSE(follow->gameObject()->activeSelf()) << "hidden until asked for";
  hub->ShowFBPop();
  Step();
  // This panel was taken from the page already up, so its turning active proves that ShowFBPop
  // reused that page.
  EXPECT_TRUE(follow->gameObject()->activeSelf());
  EXPECT_EQ(RawKeys(page.Get()), std::vector<std::string>{});
  // Starts at 1 because child 0 is the follow-us panel itself.
  for (int i = 1; i < page->transform()->childCount(); ++i) EXPECT_FALSE(page->transform()->GetChild(i)->gameObject()->activeSelf());
  follow->Find("Close")->gameObject()->GetComponent<MyButton>()->SendMessage();
  Step();
  EXPECT_FALSE(page) << "the follow-us button removed the page";
  // A rating page after it is built anew.
  hub->ShowGradePop();
  // The rating page answers to the key the removed page had, so this fails if the key still leads
  // to the removed object.
  EXPECT_TRUE(hub->Held("NotificationPopups"));
}

}  // namespace
