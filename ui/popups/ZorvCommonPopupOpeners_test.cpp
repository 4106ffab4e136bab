#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/NotConnected.h"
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

class PopupOpenerTest : public PopupHubTest {};

TEST_F(PopupOpenerTest, TheGotCurrencyPanelShowsTheCountAndItsConfirmRunsTheCallbackOnce) {
  ASSERT_NE(hub, nullptr);
  int confirmed = 0;
  hub->ShowGetCurrencyPopUp("q000", 50, [&] { ++confirmed; });
  engine::Transform* window = hub->getCoinPanel->transform()->Find("Window");
  ASSERT_NE(window, nullptr);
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
    EXPECT_EQ(backs, 0);
  }
}

// A page id of the tests' own, opened with a number and a closing callback.
struct Probe {
  int number = 0;
  pages::Action closed;
};
constexpr PageId<Probe> kProbe{"ShowProbePage", {}, &pages::Closes<Probe, &Probe::closed>};
constexpr PageId<Probe> kAwaitedProbe{"ShowAwaitedProbePage", Awaited::Payments, &pages::Closes<Probe, &Probe::closed>};

TEST_F(PopupOpenerTest, ARegisteredOpenerOpensItsPageWithTheCallersArguments) {
  ASSERT_NE(hub, nullptr);
  ZorvCommonPopup* openedOn = nullptr;
  int number = 0;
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
  ResetNotConnectedAnswers();
  int closed = 0;
  hub->Open(kAwaitedProbe, {1, [&] { ++closed; }});
  hub->Open(kAwaitedProbe, {2, [&] { ++closed; }});
  EXPECT_EQ(closed, 2) << "each opening answers at once";
  const std::vector<NotConnectedAnswer> answers = NotConnectedAnswers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].seam, "ZorvCommonPopup");
  EXPECT_EQ(answers[0].method, "ShowAwaitedProbePage");
  EXPECT_EQ(answers[0].waitsFor, Awaited::Payments);
  EXPECT_EQ(answers[0].calls, 2u);
  EXPECT_EQ(Lines(engine::LogLevel::Info, "ZorvCommonPopup::ShowAwaitedProbePage"), 1);

  // A page that exists but that no folder registered is a mistake: one warning, then closed.
  hub->Open(kProbe, {3, [&] { ++closed; }});
  hub->Open(kProbe, {4, [&] { ++closed; }});
  EXPECT_EQ(closed, 4);
  EXPECT_EQ(Lines(engine::LogLevel::Warning, "ShowProbePage"), 1);
  ResetNotConnectedAnswers();
}

// Every page of the hub is built; a notice whose template this build lacks answers as closed and
// builds nothing.
TEST_F(PopupOpenerTest, NoticesWithoutTheirTemplateBuildNothing) {
  ASSERT_NE(hub, nullptr);
  const int childrenBefore = hub->transform()->childCount();
  hub->ShowNotificationPop();
  hub->HideNotificationPop();
  hub->ShowFBPop();
  EXPECT_EQ(hub->transform()->childCount(), childrenBefore);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

}  // namespace
