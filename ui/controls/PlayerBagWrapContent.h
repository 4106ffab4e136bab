// PlayerBagWrapContent and PlayerListWrapContent: the game's recycled lists (the toolkit's
// WrapContentList) with an empty item refresh; the bag list can also jump by a number of rows.
// ScrollViewLimitedManager: a holder of a page's scroll bounds, set in its template.
//
// `UiWrapWithLong(rows)` moves the list's panel by rows item sizes (its clip offset back by the
// same) and re-wraps the cells rows / childCount times, one fewer when rows is an exact
// multiple; a list without cells re-wraps nothing.
//
// Example:
//   auto* bag = content->AddComponent<PlayerBagWrapContent>();   // its cells are its children
//   bag->UiWrapWithLong(10);                                     // ten rows further down
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"

namespace engine {
class Panel;
}

class PlayerBagWrapContent : public engine::ComponentOf<PlayerBagWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(PlayerBagWrapContent);
  static void DescribeFields(engine::Fields<PlayerBagWrapContent>& fields);

  // RewrapCount: how many re-wraps a jump of `disindex` rows takes with `childCount` cells.
  static int RewrapCount(int disindex, int childCount);
  void UiWrapWithLong(int disindex);
  void OnRefreshItem(engine::GameObject* /*item*/, int /*wrapIndex*/, int /*realIndex*/) {}

  engine::Panel* myyPanel() const;
  int myChildrenCount = 0;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Panel> myyPanel_;
};

class PlayerListWrapContent : public engine::ComponentOf<PlayerListWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(PlayerListWrapContent);
  static void DescribeFields(engine::Fields<PlayerListWrapContent>& fields);
  void OnRefreshItem(engine::GameObject* /*item*/, int /*wrapIndex*/, int /*realIndex*/) {}

 protected:
  void Start() override;
};

class ScrollViewLimitedManager : public engine::ComponentOf<ScrollViewLimitedManager> {
 public:
  ZORV_COMPONENT(ScrollViewLimitedManager);
  static void DescribeFields(engine::Fields<ScrollViewLimitedManager>& fields);
  float upperBound = 0.0f;
  float lowerBound = 0.0f;
};
