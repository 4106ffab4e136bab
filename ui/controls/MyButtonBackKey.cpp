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
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Widget.h"
#include "ui/controls/MyButton.h"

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

}  // namespace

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
    if (!button->isActiveAndEnabled() || !Closes(button->onClickName)) continue;
    if (!engine::TouchRouter::PressPointOf(*button->gameObject())) continue;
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
    if (!GuideHoldsBack(*close)) close->SendMessage();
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
