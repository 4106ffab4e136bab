/*
 * Turns presses on a button into a message to a target object. Update watches the pointer:
 * BeginTouch marks the button as held, EndTouch releases it and, for a valid click, plays the
 * sound and calls SendMessage. The tutorial strategy, fetched in Awake, can refuse both the press
 * and the release. The freeze flag is shared by all buttons, and the pressed and unpressed
 * pictures follow the held state.
 */
#include "ui/controls/MyButton.h"

#include <string>

#include "core/AnalyticsEvent.h"
#include "core/HeroineState.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/IMyButtonStrategyService.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchRouter.h"
#include "ui/UiNeighbours.h"
#include "ui/controls/MyButtonBackKey.h"
#include "ui/controls/ScrollViewContainer.h"

namespace {
// One flag for every MyButton: while it is set, Update returns at once, so presses are neither
// begun nor ended.
bool freezeAll = false;

// z stays 0, so distances between such points are measured on the screen alone.
engine::Vector3 ScreenPoint(engine::Vector2 at) { return {at.x, at.y, 0.0f}; }
}  // namespace

void MyButton::DescribeFields(engine::Fields<MyButton>& fields) {
  fields.Add("target", &MyButton::target)
      .Add("onClickName", &MyButton::onClickName)
      .Add("pressed", &MyButton::pressed)
      .Add("unPressed", &MyButton::unPressed)
      .Add("NotChangePicture", &MyButton::NotChangePicture)
      .Add("MaxTouchMoveDis", &MyButton::MaxTouchMoveDis)
      .Add("CanShowClickEffect", &MyButton::CanShowClickEffect)
      .Add("param_String", &MyButton::param_String)
      .Add("param_Int", &MyButton::param_Int)
      .Add("param_Float", &MyButton::param_Float)
      .Add("param_Bool", &MyButton::param_Bool)
      .Add("backKey", &MyButton::backKey);
}

bool MyButton::isFreeze() { return freezeAll; }
// The static initialiser adds the reset listener on the first call only, however often the freeze
// is switched.
void MyButton::SetIsFreeze(bool freeze) {
  // The freeze belongs to the world of the buttons: a world's reset lifts it with them.
  static const bool listening = (engine::World::AddResetListener([] { freezeAll = false; }), true);
  (void)listening;
  freezeAll = freeze;
}
bool MyButton::Frozen() const { return freezeAll; }

void MyButton::Awake() {
  // The back key presses buttons, so it listens from the first button of a world on.
  MyButtonBackKey::Listen();
  iMyButtonStrategyService_ = ZorvServiceFactory::SharedZorvServiceFactory()->GetButtonStrategyService();
  // Without a method name a click sends nothing. A button with NotChangePicture set gets no
  // warning for it.
  if (onClickName.empty() && !NotChangePicture) {
    engine::Log::Warning("ThisName = '" + gameObject()->name() + "'  :   My Button OnClick No Method!!!!!", this);
  }
  if (!MyButtonBackKey::KnownMark(backKey)) {
    engine::Log::Warning("MyButton '" + gameObject()->name() + "': the back-key mark \"" + backKey +
                             "\" is none of \"leave\", \"pass\", \"refuse\"; its method decides",
                         this);
  }
}

bool MyButton::IsSelected() const { return engine::TouchRouter::selectedObject() == gameObject(); }

bool MyButton::WithinMoveDistance(engine::Vector3 at) const {
  // A release exactly at the limit still counts. Moving 3 across and 4 up is a distance of 5,
  // which clicks when MaxTouchMoveDis is 5 or more.
  return engine::Vector3::Distance(touchPosition, at) <= MaxTouchMoveDis;
}

void MyButton::Update() {
  if (Frozen()) return;
  // A press that turns into a scroll is let go without a click, so dragging a list by one of its
  // buttons does not trigger the button.
  if (isTouching_ && IsScrollViewDragging()) EndTouch(ScreenPoint(engine::Input::mousePosition()), false);

  if (engine::Input::touchCount() > 0) {
    const engine::Touch& touch = engine::Input::GetTouch(0);
    const engine::Vector3 at = ScreenPoint(touch.position);
    if (touch.phase == engine::TouchPhase::Began) {
      // A new touch only records its position here; the held state is set by BeginTouch in the
      // mouse branch below.
      if (!isTouching_ && IsSelected()) touchPosition = at;
    } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
      if (isTouching_ && WithinMoveDistance(at)) EndTouch(at, true);
    }
  }
  if (engine::Input::GetMouseButtonDown(0) && IsSelected()) {
    touchPosition = ScreenPoint(engine::Input::mousePosition());
    BeginTouch();
  }
  // If the touch branch has already ended the press, this return keeps a mouse release in the same
  // frame from clicking a second time.
  if (!isTouching_) return;
  const engine::Vector3 mouse = ScreenPoint(engine::Input::mousePosition());
  if (engine::Input::GetMouseButtonUp(0) && WithinMoveDistance(mouse)) EndTouch(mouse, true);
  // EndTouch may just have released the button; going on would show the pressed picture again.
  if (!isTouching_) return;
  // While held, the picture follows the selection: it goes up when another object becomes selected
  // and down again when this one is.
  if (IsSelected()) {
    ButtonDown();
  } else {
    ButtonUp();
  }
}

void MyButton::BeginTouch() {
  IMyButtonStrategyService* strategy = iMyButtonStrategyService_;
  // The press is refused only when the special check reports failure and the guide check does not
  // accept this button. Without a strategy nothing is refused.
  if (strategy != nullptr && strategy->GuideSpecialCheckisFail(gameObject()) && !strategy->GuideCheckIsTrue(gameObject())) {
    return;
  }
  if (CanShowClickEffect && strategy != nullptr) strategy->ShowClicleEffect(touchPosition);
  isTouching_ = true;
}

void MyButton::EndTouch(engine::Vector3 /*position*/, bool shouldClick) {
  IMyButtonStrategyService* strategy = iMyButtonStrategyService_;
  if (strategy != nullptr && !strategy->GuideCheckIsTrue(gameObject()) && strategy->GuideSpecialCheckisFail(gameObject())) {
    engine::Log::Error("新手引导不要乱求点", this);
    return;
  }
  // Cleared before the message goes out, so Update sees the press as finished once the receiver's
  // method returns.
  isTouching_ = false;
  ButtonUp();
  // A cancelled press, or one whose button is no longer selected, restores the picture and stops
  // here, with no sound and no message.
  if (!IsSelected() || !shouldClick) return;
  // A failing special check gets this far only if the guide check accepted the button, so the
  // guide moves on one step, before the receiver handles the click.
  if (strategy != nullptr && strategy->GuideSpecialCheckisFail(gameObject())) strategy->PostGotoNextGuidStep();
  if (IHeroineState::Current().SceneRun().has_value() || UiNeighbours::Current().HomePlayerExists()) {
    ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Banner", 1.0f);
  }
  SendMessage();
}

void MyButton::ButtonDown() {
  // Both pictures are required: with just one of them, switching could leave the button with
  // nothing visible.
  if (NotChangePicture || !pressed || !unPressed) return;
  pressed->SetActive(true);
  unPressed->SetActive(false);
}

void MyButton::ButtonUp() {
  if (NotChangePicture || !pressed || !unPressed) return;
  pressed->SetActive(false);
  unPressed->SetActive(true);
}

void MyButton::SendMessage() {
  engine::GameObject* receiver = target.Get();
  // A missing or inactive receiver is passed over without an error line.
  if (receiver == nullptr || !receiver->activeInHierarchy() || onClickName.empty()) return;
  const engine::MessageName name(onClickName);
  bool handled = false;
  // Looks for the first component whose table knows the name; a component may have no table at
  // all. The search only decides whether to report, and the sending is done by the receiver object
  // below.
  for (int i = 0; i < receiver->componentCount() && !handled; ++i) {
    const engine::MessageTable* table = receiver->GetComponentAtIndex(i)->messageTable();
    handled = table != nullptr && table->Find(name) != nullptr;
  }
  // The toolkit sends a name nobody handles in silence; a button's missing receiver is a fault
  // of its template, so it is reported.
  if (!handled) {
    engine::Log::Error("MyButton '" + gameObject()->name() + "': no component of '" + receiver->name() +
                           "' has the method '" + onClickName + "'",
                       this);
    return;
  }
  // The button itself is the argument, so one method can serve several buttons and tell them apart
  // by their param_ fields.
  receiver->SendMessage(name, engine::MessageArg(static_cast<engine::Object*>(this)));
}

bool MyButton::IsScrollViewDragging() {
  // The list is shared, so a drag in any active view listed there counts, even one that does not
  // contain this button. Entries whose view is gone read as null and are skipped.
  for (const engine::Ref<engine::ScrollView>& entry : ScrollViewContainer::scrollViews()) {
    const engine::ScrollView* view = entry.Get();
    if (view != nullptr && view->isDragging() && view->gameObject()->activeInHierarchy()) return true;
  }
  return false;
}

// Sends the index as text, because an analytics event carries a single text parameter.
void MyButton::Record(int index) {
  UiNeighbours::Current().SendAnalyticsEvent(AnalyticsEvent::GUIDE_FINISH_INDEX, "GUIDE_FINISH_INDEX", std::to_string(index));
}
