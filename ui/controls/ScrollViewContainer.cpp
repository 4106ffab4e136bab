/*
 * Keeps one shared list of scroll view references, created on first use, to which each container
 * adds its own view in Start.
 */
#include "ui/controls/ScrollViewContainer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/widgets/ScrollView.h"

std::vector<engine::Ref<engine::ScrollView>>& ScrollViewContainer::scrollViews() {
  static std::vector<engine::Ref<engine::ScrollView>> views;
  return views;
}

void ScrollViewContainer::Start() {
  auto* view = GetComponent<engine::ScrollView>();
  // An object without a scroll view registers nothing.
  if (view == nullptr) return;
  auto& views = scrollViews();
  // A set: the same scroll view is listed once.
  if (std::none_of(views.begin(), views.end(), [view](const auto& entry) { return entry.Get() == view; })) {
    views.emplace_back(view);
  }
}
