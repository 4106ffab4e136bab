/*
 * Both lists run the toolkit's Start and then point its item callback at their own refresh; the
 * bag list also stores its panel and cell count there, and a jump by rows relies on both. Called
 * before Start, a jump finds neither, so it moves nothing and only logs a warning.
 */
#include "ui/controls/PlayerBagWrapContent.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"

void PlayerBagWrapContent::DescribeFields(engine::Fields<PlayerBagWrapContent>& fields) {
  fields.Inherit<engine::WrapContentList>();
}

void PlayerBagWrapContent::Start() {
  engine::WrapContentList::Start();
  onInitializeItem = [this](engine::GameObject* item, int wrapIndex, int realIndex) {
    OnRefreshItem(item, wrapIndex, realIndex);
  };
  myyPanel_ = GetComponentInParent<engine::Panel>();
  // Counted once, so cells added later do not enter the re-wrap count.
  myChildrenCount = transform()->childCount();
}

engine::Panel* PlayerBagWrapContent::myyPanel() const { return myyPanel_.Get(); }

int PlayerBagWrapContent::RewrapCount(int disindex, int childCount) {
  // A list with no cells has nothing to re-wrap (and the row count divides by the cells).
  if (childCount <= 0) return 0;
  // With 4 cells, 10 rows give 10 / 4 = 2 and 8 rows give 8 / 4 - 1 = 1. Zero rows give -1, which
  // runs the caller's loop no times.
  return disindex / childCount - (disindex % childCount == 0 ? 1 : 0);
}

void PlayerBagWrapContent::UiWrapWithLong(int disindex) {
  const float shift = static_cast<float>(disindex * itemSize);
  if (engine::Panel* panel = myyPanel()) {
    engine::Transform* moved = panel->transform();
    engine::Vector3 at = moved->localPosition();
    moved->SetLocalPosition({at.x, at.y + shift, at.z});
    const engine::Vector2 clip = panel->clipOffset();
    panel->SetClipOffset({clip.x, clip.y - shift});
  }
  // The panel has already moved at this point, even for an empty list; only the re-wrapping is
  // left out.
  if (myChildrenCount <= 0) {
    engine::Log::Warning(gameObject()->name() + ": a list without cells is moved by " + std::to_string(disindex) +
                             " rows without re-wrapping",
                         this);
    return;
  }
  const int rewraps = RewrapCount(disindex, myChildrenCount);
  for (int i = 0; i < rewraps; ++i) WrapContent();
}

void PlayerListWrapContent::DescribeFields(engine::Fields<PlayerListWrapContent>& fields) {
  fields.Inherit<engine::WrapContentList>();
}

void PlayerListWrapContent::Start() {
  engine::WrapContentList::Start();
  onInitializeItem = [this](engine::GameObject* item, int wrapIndex, int realIndex) {
    OnRefreshItem(item, wrapIndex, realIndex);
  };
}

void ScrollViewLimitedManager::DescribeFields(engine::Fields<ScrollViewLimitedManager>& fields) {
  fields.Add("upperBound", &ScrollViewLimitedManager::upperBound).Add("lowerBound", &ScrollViewLimitedManager::lowerBound);
}
