/*
 * Shows a long list with few cells by moving each cell a whole span at a time. Start finds the
 * panel and scroll view, then a sort fills items_ and ResetChildPositions lines the cells up and
 * runs the first wrap. After that, Update wraps again when the panel's clip offset differs from
 * the one the last wrap stored. A cell's real index is not kept anywhere but worked out from its
 * local position, so a cell must be placed before UpdateItem runs for it.
 */
#include "engine/widgets/WrapContentList.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

void WrapContentList::Find() {
  Panel* panel = Panel::Find(transform());
  panel_.value = panel;
  scrollView_.value = GetComponentInParent<ScrollView>();
  auto* view = static_cast<ScrollView*>(scrollView_.value.Get());
  if (view == nullptr || panel == nullptr) return;
  // The callback holds a Ref and tests it on each call instead of capturing this; a null list or
  // panel gives no bounds.
  Ref<WrapContentList> self(this);
  // The scroll view is kept to the list's whole range, not to the few cells there are.
  view->contentBounds = [self]() -> std::optional<ContentBounds> {
    const WrapContentList* list = self.Get();
    const auto* p = list != nullptr ? static_cast<const Panel*>(list->panel_.value.Get()) : nullptr;
    if (p == nullptr || list->minIndex == list->maxIndex) return std::nullopt;
    // Positions are cell centres, so half a cell is added at both ends: size 100 with indices -9
    // to 0 covers -950 to 50.
    const float half = static_cast<float>(list->itemSize) * 0.5f;
    const float low = static_cast<float>(list->minIndex * list->itemSize) - half;
    const float high = static_cast<float>(list->maxIndex * list->itemSize) + half;
    const Vector3 a = list->horizontal() ? Vector3{low, -half, 0} : Vector3{-half, low, 0};
    const Vector3 b = list->horizontal() ? Vector3{high, half, 0} : Vector3{half, high, 0};
    const Vector3 pa = p->transform()->InverseTransformPoint(list->transform()->TransformPoint(a));
    const Vector3 pb = p->transform()->InverseTransformPoint(list->transform()->TransformPoint(b));
    // Corners are ordered again per axis, because the change from list to panel space may turn or
    // mirror them.
    return ContentBounds{{std::min(pa.x, pb.x), std::min(pa.y, pb.y)}, {std::max(pa.x, pb.x), std::max(pa.y, pb.y)}};
  };
}

bool WrapContentList::horizontal() const {
  const auto* view = static_cast<const ScrollView*>(scrollView_.value.Get());
  return view == nullptr || view->movement != ScrollMovement::Vertical;
}

int WrapContentList::RealIndexOf(const Transform* item) const {
  const Vector3 p = item->localPosition();
  // The max keeps an item size of 0 from dividing by zero. In a vertical list of size 120, a cell
  // at y = -240 has real index -2.
  return Mathf::RoundToInt((horizontal() ? p.x : p.y) / static_cast<float>(std::max(itemSize, 1)));
}

void WrapContentList::Start() {
  Find();
  SortBasedOnScrollMovement();
}

void WrapContentList::SortBasedOnScrollMovement() {
  if (!panel_.value) Find();
  auto& items = items_.value;
  items.assign(transform()->children().begin(), transform()->children().end());
  const bool across = horizontal();
  std::stable_sort(items.begin(), items.end(), [across](const Transform* a, const Transform* b) {
    // Down a vertical list y falls, so the greater y sorts first and the top cell gets index 0.
    // Cells at equal positions keep their child order.
    return across ? a->localPosition().x < b->localPosition().x : a->localPosition().y > b->localPosition().y;
  });
  ResetChildPositions();
}

void WrapContentList::SortAlphabetically() {
  if (!panel_.value) Find();
  auto& items = items_.value;
  items.assign(transform()->children().begin(), transform()->children().end());
  std::stable_sort(items.begin(), items.end(), [](const Transform* a, const Transform* b) { return a->name() < b->name(); });
  ResetChildPositions();
}

void WrapContentList::ResetChildPositions() {
  const auto& items = items_.value;
  const float step = static_cast<float>(itemSize);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const float at = static_cast<float>(i) * step;
    const float z = items[i]->localPosition().z;
    items[i]->SetLocalPosition(horizontal() ? Vector3{at, 0, z} : Vector3{0, -at, z});
    UpdateItem(items[i], static_cast<int>(i));
  }
  wrapped_.value = false;
  WrapContent();
}

void WrapContentList::WrapContent() {
  const auto* panel = static_cast<const Panel*>(panel_.value.Get());
  auto& items = items_.value;
  if (panel == nullptr || items.empty()) return;
  const bool across = horizontal();
  const float span = static_cast<float>(itemSize) * static_cast<float>(items.size());
  const float extents = span * 0.5f;
  const Vector4 region = panel->finalClipRegion();
  // The region's centre is brought into the list's own space, where the cells' local positions can
  // be measured against it.
  const Vector3 center = transform()->InverseTransformPoint(panel->transform()->TransformPoint({region.x, region.y, 0}));
  lastClipOffset_.value = panel->clipOffset();
  // A long jump (a spring, a code move) may carry a cell round several times.
  for (std::size_t pass = 0; pass <= items.size() * 64; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      Transform* item = items[i];
      Vector3 p = item->localPosition();
      const float distance = across ? p.x - center.x : p.y - center.y;
      // Four cells of 100 give a span of 400 and a limit of 200: a cell 250 past the centre lands
      // at -150. One at exactly 200 stays, or it would swap ends on every pass.
      if (std::fabs(distance) <= extents) continue;
      const float shift = distance < 0.0f ? span : -span;
      (across ? p.x : p.y) += shift;
      // The new place is tested on the copy p, so a refused cell stays where it was and does not
      // count as moved, which lets the passes end.
      if (!InRange(Mathf::RoundToInt((across ? p.x : p.y) / static_cast<float>(std::max(itemSize, 1))))) continue;
      item->SetLocalPosition(p);
      UpdateItem(item, static_cast<int>(i));
      moved = true;
    }
    if (!moved) break;
  }
  wrapped_.value = true;
}

void WrapContentList::UpdateItem(Transform* item, int wrapIndex) {
  if (onInitializeItem) onInitializeItem(item->gameObject(), wrapIndex, RealIndexOf(item));
}

void WrapContentList::Update() {
  const auto* panel = static_cast<const Panel*>(panel_.value.Get());
  if (panel == nullptr) return;
  if (!wrapped_.value || !(panel->clipOffset() == lastClipOffset_.value)) WrapContent();
}

void WrapContentList::DescribeFields(Fields<WrapContentList>& fields) {
  fields.Add("itemSize", &WrapContentList::itemSize)
      .Add("minIndex", &WrapContentList::minIndex)
      .Add("maxIndex", &WrapContentList::maxIndex);
}

}  // namespace engine
