#include "ui/controls/MyButtonBackKey.h"

#include <cctype>
#include <climits>
#include <string>

#include "core/HeroineState.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/IMyButtonStrategyService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Widget.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace MyButtonBackKey {
namespace {

bool listening = false;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Height: where a button lies among the windows: its panel's depth, then its widget's.
struct Height {
  int panel = INT_MIN;
  int widget = INT_MIN;
  bool operator>(const Height& o) const { return panel != o.panel ? panel > o.panel : widget > o.widget; }
};

Height HeightOf(const MyButton& button) {
  Height height;
  engine::GameObject* object = button.gameObject();
  if (const engine::Panel* panel = engine::Panel::Find(object->transform())) height.panel = panel->depth();
  for (const engine::Widget* widget : object->GetComponentsInChildren<engine::Widget>()) {
    if (widget->isActiveAndEnabled() && widget->depth() > height.widget) height.widget = widget->depth();
  }
  return height;
}

bool GuideHoldsBack(MyButton& button) {
  IMyButtonStrategyService* strategy = ZorvServiceFactory::SharedZorvServiceFactory()->GetButtonStrategyService();
  return strategy != nullptr && strategy->GuideSpecialCheckisFail(button.gameObject()) &&
         !strategy->GuideCheckIsTrue(button.gameObject());
}

// InScrolledList: a button on a row of a list that scrolls; such a close belongs to a block
// of the page (a sale banner among the shop's goods), never to the page's own way out.
bool InScrolledList(const MyButton& button) {
  const engine::ScrollView* list = button.gameObject()->GetComponentInParent<engine::ScrollView>();
  return list != nullptr && list->isActiveAndEnabled();
}

// Reachable: a press reaches the button now: at its middle, or, for a dim that closes its window
// when tapped outside (the middle covered by the window itself), somewhere near the screen's
// edges.
bool Reachable(const MyButton& button) {
  const engine::GameObject& object = *button.gameObject();
  if (engine::TouchRouter::PressPointOf(object)) return true;
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  for (float x : {0.04f, 0.5f, 0.96f}) {
    for (float y : {0.04f, 0.5f, 0.96f}) {
      const engine::GameObject* hit = engine::TouchRouter::Raycast({x * w, y * h});
      for (const engine::Transform* at = hit != nullptr ? hit->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (at == object.transform()) return true;
      }
    }
  }
  return false;
}

}  // namespace

bool KnownMark(std::string_view mark) { return mark.empty() || mark == kLeave || mark == kPass || mark == kRefuse; }

Role RoleOf(const MyButton& button) {
  Role role = Role::None;
  if (button.backKey == kLeave) role = Role::Leave;
  else if (button.backKey == kRefuse) role = Role::Refuse;
  else if (button.backKey != kPass && Closes(button.onClickName) && !InScrolledList(button)) role = Role::Leave;
  // A way out its page switched off for now (the sign-in page's close while a sign-in is due)
  // cannot be taken by the key either: it says so.
  if (role == Role::Leave && !button.isActiveAndEnabled()) role = Role::Refuse;
  return role;
}

bool Closes(std::string_view onClickName) {
  const std::string name = Lower(onClickName);
  const auto startsWith = [&](std::string_view head) { return name.starts_with(head); };
  return name.find("close") != std::string::npos || name.find("return") != std::string::npos ||
         startsWith("hide") || startsWith("clickhide") || name.ends_with("hide");
}

MyButton* TopClose() {
  MyButton* top = nullptr;
  Height topHeight;
  for (MyButton* button : engine::Object::FindObjectsOfType<MyButton>()) {
    if (!button->gameObject()->activeInHierarchy() || RoleOf(*button) == Role::None) continue;
    if (!Reachable(*button)) continue;
    const Height height = HeightOf(*button);
    if (top == nullptr || height > topHeight) {
      top = button;
      topHeight = height;
    }
  }
  return top;
}

void Press() {
  if (MyButton::isFreeze()) return;
  if (MyButton* close = TopClose()) {
    if (RoleOf(*close) == Role::Refuse) {
      if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowAndroidFanHuiBthContUse();
    } else if (!GuideHoldsBack(*close)) {
      close->SendMessage();
    }
    return;
  }
  if (IHeroineState::Current().SceneRun().has_value()) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_INGAME_GAMEPAUSE_FOR_ANDBACK);
  }
}

void Listen() {
  if (listening) return;
  static const bool resets = (engine::World::AddResetListener([] { listening = false; }), true);
  (void)resets;
  listening = true;
  engine::TouchRouter::AddBackKeyListener([] { Press(); });
}

}  // namespace MyButtonBackKey
