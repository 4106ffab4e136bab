// ZorvEventGuideWindows: the detail page's guide bubble over the ranking (step 10), the bonus
// items (11) and the milestones (12), with the ring of the part explained; its button runs the
// base window's action, then the step action with the next step. EventTryClothes: the notice a
// watched advert's loan shows, played again when shown again.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/popups/WindowBase.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class ZorvEventGuideWindows : public engine::ComponentOf<ZorvEventGuideWindows, WindowBase> {
 public:
  ZORV_COMPONENT(ZorvEventGuideWindows);
  static void DescribeFields(engine::Fields<ZorvEventGuideWindows>& fields);
  static void Messages(engine::MessageTable& table);
  // GuideIntroKey: the language key of a step's text; empty for any other step.
  static std::string_view GuideIntroKey(int step);

  void SetGuangquanShow(int step);
  void SetGuideInfoText(int step);
  void SetGuideInfoIcon(const std::string& sprite);
  void SetGuideButtonFunc(int value, std::function<void(int)> action);
  void ClickButton() override;

  engine::Ref<engine::GameObject> RankGuide;
  engine::Ref<engine::GameObject> addItemsGuide;
  engine::Ref<engine::GameObject> ProcessGuide;
  int GuideIndex = 0;
  std::function<void(int)> callfun;
};

class EventTryClothes : public engine::ComponentOf<EventTryClothes> {
 public:
  ZORV_COMPONENT(EventTryClothes);
  static void DescribeFields(engine::Fields<EventTryClothes>& fields);
  static void Messages(engine::MessageTable& table);

  void ShowEventTryWindow();
  void CONFIRM();

  engine::Ref<engine::GameObject> gobjWin;
  // gobjButton, labTime: the notice's button and time label, as its template draws them.
  engine::Ref<engine::GameObject> gobjButton;
  engine::Ref<engine::Label> labTime;
};
