/*
 * Runs real views through the widget test harness and checks the order in which their hooks fire.
 * A recording subclass wraps whichever base a test names and appends a word per hook, so
 * expectations compare whole sequences. Tests change state through DoShow, DoHide, DoDestroy or
 * simulated touches, and use Step to let frames pass. The click freeze is static, so it is shared
 * between tests and the fixture clears it.
 */
#include "ui/views/ImplViewBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Widget.h"
#include "testing/WidgetTest.h"
#include "ui/views/ViewBase.h"

namespace {

using Calls = std::vector<std::string>;

// Journal: what a view's hooks were called with, in order.
template <class Base>
class Journal : public engine::ComponentOf<Journal<Base>, Base> {
 public:
  // The base hook runs first and the word is added after it, as in any real subclass.
  void Call4Init() override {
    Base::Call4Init();
    calls.push_back("init");
  }
  void Call4Show() override {
    Base::Call4Show();
    calls.push_back("show");
  }
  void Call4Start() override {
    Base::Call4Start();
    calls.push_back("start");
  }
  void Call4Hide() override {
    Base::Call4Hide();
    calls.push_back("hide");
  }
  void Call4Destroy() override {
    Base::Call4Destroy();
    calls.push_back("destroy");
  }
  // The touch hooks only record; the base versions are not called.
  void Call4OnPress(bool down) override { calls.push_back(down ? "press" : "lift"); }
  void Call4OnClick() override { calls.push_back("click"); }

  // The loop has no exit of its own, so a count that stands still means the routine was stopped
  // from outside.
  engine::Routine CountFrames() {
    for (;;) {
      ++frames;
      co_await nullptr;
    }
  }

  Calls calls;
  int frames = 0;
};

class ViewLifeCycleTest : public engine::WidgetTest {
 protected:
  // The flag outlives the fixture; left on after a failed test, it would silence freezable views
  // in later ones.
  ~ViewLifeCycleTest() override { ImplViewBase::SetIsFreeze4Click(false); }

  // Touchable: a view on a touch area at the middle of the screen.
  template <class View>
  View* Touchable(const std::string& name, engine::Vector2 at) {
    engine::GameObject* object = Child(name);
    auto* area = object->AddComponent<engine::Widget>();
    object->AddComponent<engine::BoxCollider>();
    area->SetAutoResizeBoxCollider(true);
    area->SetDimensions(100, 100);
    // Turns a touch point into an offset from the centre: {200, 568} becomes {-120, 0}, so a touch
    // at `at` lands on this area.
    object->transform()->SetLocalPosition({at.x - 320.0f, at.y - 568.0f, 0.0f});
    return object->AddComponent<View>();
  }
};

TEST_F(ViewLifeCycleTest, AViewCreatedActiveRunsInitShowStartOnceThenHidesAndShowsAgain) {
  auto* view = Child("Page")->AddComponent<Journal<ImplViewBase>>();
  Step();
  view->DoHide();
  EXPECT_FALSE(view->isVisibled());
  view->DoShow();
  view->DoShow();  // already active: no second show
  Step();
  EXPECT_EQ(view->calls, (Calls{"init", "show", "start", "hide", "show"}));
  EXPECT_TRUE(view->isVisibled());

  view->DoDestroy();
  // Destruction waits for the end of the frame, hence the step before the check.
  Step();
  EXPECT_EQ(view->calls.back(), "destroy");
}

TEST_F(ViewLifeCycleTest, AViewThatWasNeverActiveInitsBeforeItsFirstShow) {
  engine::GameObject* object = Child("Dialog");
  // Must come before AddComponent; on an active object the view would init and show at once.
  object->SetActive(false);
  auto* view = object->AddComponent<Journal<ViewBase>>();
  Step();
  EXPECT_TRUE(view->calls.empty());
  view->DoShow();
  Step();
  EXPECT_EQ(view->calls, (Calls{"init", "show", "start"}));
}

TEST_F(ViewLifeCycleTest, AHiddenPageStopsItsRoutinesForGood) {
  auto* view = Child("Page")->AddComponent<Journal<ImplViewBase>>();
  view->StartRoutine(view->CountFrames());
  Step(3);
  const int counted = view->frames;
  view->DoHide();
  // Showing the page again does not revive the routine, so the count must stay put.
  view->DoShow();
  Step(3);
  EXPECT_EQ(view->frames, counted);
}

TEST_F(ViewLifeCycleTest, TheClickFreezeSilencesFreezableViewsOnly) {
  auto* button = Touchable<Journal<ViewBtn>>("Button", {200, 568});
  auto* plain = Touchable<Journal<ViewBase>>("Plain", {440, 568});
  Step();
  // Drops the activation entries so that only touch hooks are compared below.
  button->calls.clear();
  plain->calls.clear();

  ImplViewBase::SetIsFreeze4Click(true);
  Touch({200, 568});
  Touch({440, 568});
  EXPECT_TRUE(button->calls.empty());
  EXPECT_EQ(plain->calls, (Calls{"press", "lift", "click"}));

  ImplViewBase::SetIsFreeze4Click(false);
  Touch({200, 568});
  EXPECT_EQ(button->calls, (Calls{"press", "lift", "click"}));
}

TEST_F(ViewLifeCycleTest, TheManagerObjectIsAdoptedOnceAndKept) {
  engine::GameObject* existing = engine::GameObject::Create(ViewBase::kManagerObjectName);
  EXPECT_EQ(ViewBase::gobjMgr(), existing);
  EXPECT_EQ(ViewBase::gobjMgr(), existing);
}

TEST_F(ViewLifeCycleTest, FindComponentAddsOnlyWhenAsked) {
  auto* view = Child("Page")->AddComponent<ImplViewBase>();
  Child("Title", view->gameObject());
  EXPECT_EQ(view->FindComponent<engine::Widget>("Title", false), nullptr);
  engine::Widget* added = view->FindComponent<engine::Widget>("Title", true);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(view->FindComponent<engine::Widget>("Title", false), added);
  // The flag adds a missing component, never a missing child.
  EXPECT_EQ(view->FindComponent<engine::Widget>("Missing", true), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no child at \"Missing\""));
}

}  // namespace
