/*
 * Moves section titles between their own section, a holder at the top and the next section as the
 * list scrolls. Start finds the titles; Update then compares the section's world height with four
 * bands, and the flags keep the three upper bands from repeating a move every frame. A reset
 * clears the flags and brings the title home.
 */
#include "ui/controls/TitleScrollViewController.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
engine::GameObject* TitleOf(engine::Transform* section) {
  engine::Transform* title = section != nullptr ? section->GetChild(4) : nullptr;
  return title != nullptr ? title->gameObject() : nullptr;
}
}  // namespace

void TitleScrollViewController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(TitleScrollViewController, ResetTitleScrollView));
}

engine::Transform* TitleScrollViewController::Section(int index) const {
  engine::Transform* parent = transform()->parent();
  return parent != nullptr ? parent->GetChild(index) : nullptr;
}

engine::Transform* TitleScrollViewController::TopHolder() const {
  engine::Transform* at = transform()->parent();
  // Climbs two levels above the parent and stops at null when the hierarchy is shallower.
  for (int up = 0; up < 2 && at != nullptr; ++up) at = at->parent();
  return at != nullptr ? at->GetChild(2) : nullptr;
}

engine::Transform* TitleScrollViewController::NextSection() const {
  const std::string& name = gameObject()->name();
  // Names stand for sibling positions ("0" leads to child 1, "1" to child 2, others to child 3),
  // so the two must agree.
  return Section(name == "0" ? 1 : name == "1" ? 2 : 3);
}

void TitleScrollViewController::Start() {
  IsStartStayInTop = IsPushAnotherTitle = topOut = isReturnStayInTop = false;
  // Looked up once, while the title is still child 4; later moves put it under other parents.
  title = TitleOf(transform());
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::RESET_TITLE_SCROLL_VIEW);
  const std::string& name = gameObject()->name();
  if (name == "0") {
    anotherTitle = nullptr;
  } else {
    anotherTitle = TitleOf(Section(name == "1" ? 0 : name == "2" ? 1 : 2));
  }
}

void TitleScrollViewController::Place(engine::GameObject* what, engine::Transform* parent, float y) {
  if (what == nullptr) return;
  // The parent is set first because the local position that follows is relative to it.
  what->transform()->SetParent(parent, false);
  what->transform()->SetLocalPosition({0.0f, y, 0.0f});
}

void TitleScrollViewController::Reshow(engine::GameObject* what) {
  if (what == nullptr) return;
  what->SetActive(false);
  what->SetActive(true);
}

// Update passes false below the bands, where this runs every frame and a Reshow would switch the
// title off and on each time.
void TitleScrollViewController::Home(bool reshow) {
  Place(title.Get(), transform(), kHomeY);
  if (reshow) {
    Reshow(title.Get());
  } else if (title) {
    title->SetActive(true);
  }
}

void TitleScrollViewController::ResetTitleScrollView() {
  IsStartStayInTop = IsPushAnotherTitle = topOut = isReturnStayInTop = false;
  Home(true);
}

void TitleScrollViewController::Update() {
  const float y = transform()->position().y;
  if (y > 3.33f && y < 3.41f) {
    if (!IsPushAnotherTitle) {
      engine::Transform* holder = TopHolder();
      if (holder != nullptr && holder->childCount() > 0 && anotherTitle) {
        Place(anotherTitle.Get(), transform(), kPushedY);
        Reshow(anotherTitle.Get());
      }
      // Set even when nothing was pushed, so the holder is not tested again until the flag is
      // cleared.
      IsPushAnotherTitle = true;
    }
    if (IsStartStayInTop) {
      Home(true);
      IsStartStayInTop = false;
    }
  } else if (y > 3.41f && y < 4.1f) {
    if (!IsStartStayInTop) {
      Place(title.Get(), TopHolder(), kTopY);
      Reshow(title.Get());
      IsStartStayInTop = true;
    }
    if (topOut) {
      Place(title.Get(), NextSection(), kPushedY);
      Reshow(title.Get());
      topOut = false;
    }
    if (isReturnStayInTop) {
      // Coming back from 4.2, a height of 4.05 puts the title into the next section, and it
      // returns to the top holder only below 4.0, say at 3.9.
      if (y >= 4.0f) return;
      Place(title.Get(), TopHolder(), kTopY);
      Reshow(title.Get());
      isReturnStayInTop = false;
    }
    if (y > 4.0f) isReturnStayInTop = true;
  } else if (y > 4.1f) {
    if (IsStartStayInTop && !topOut) {
      Home(true);
      IsPushAnotherTitle = false;
      topOut = true;
    }
  } else if (y < 3.33f) {
    IsPushAnotherTitle = false;
    Home(false);
  }
}
