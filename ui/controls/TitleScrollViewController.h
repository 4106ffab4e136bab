// TitleScrollViewController: on one of the four sections of a scroll page, keeps the title bar
// of the section that reaches the top stuck to a fixed holder while the page scrolls, pushing
// the previous section's title out of the way.
//
// The page: sections "0" to "3" are children 0 to 3 of one parent; each section's child 4 is its
// title; the top holder is child 2 of the section's great-grandparent. Each frame the section's
// world height y picks one band: below 3.33 the title is home (its own section at y 146.4);
// 3.33..3.41 the previous title is pushed in (at 197); 3.41..4.1 the own title sticks to the top
// holder (at 379); above 4.1 it goes home and the section counts as scrolled out. Exactly at a
// band's edge nothing changes. "ResetTitleScrollView" puts everything back home.
//
// Example:
//   section->AddComponent<TitleScrollViewController>();   // on each of "0" .. "3"
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Notification;

class TitleScrollViewController : public engine::ComponentOf<TitleScrollViewController> {
 public:
  ZORV_COMPONENT(TitleScrollViewController);
  static void Messages(engine::MessageTable& table);

  static constexpr float kHomeY = 146.4f;
  static constexpr float kTopY = 379.0f;
  static constexpr float kPushedY = 197.0f;

  void ResetTitleScrollView();

  engine::Ref<engine::GameObject> title;
  engine::Ref<engine::GameObject> anotherTitle;
  bool IsStartStayInTop = false;
  bool IsPushAnotherTitle = false;
  bool topOut = false;
  bool isReturnStayInTop = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Transform* Section(int index) const;
  engine::Transform* TopHolder() const;
  engine::Transform* NextSection() const;
  // Place: parents `what` under `parent` at (0, y, 0); Reshow: off and on again, so its widgets
  // refresh.
  static void Place(engine::GameObject* what, engine::Transform* parent, float y);
  static void Reshow(engine::GameObject* what);
  void Home(bool reshow);
};
