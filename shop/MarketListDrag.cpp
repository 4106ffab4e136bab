/*
 * Prepares each direct child of a grid in two passes: the background widget gets a collider if it
 * has none, then the colliders under the offer get a scroll view item. The order matters, because
 * the second pass must also find the collider that the first has just added.
 */
#include "shop/MarketListDrag.h"

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

namespace {

// Background: the widget an offer is drawn on: its own, else its lowest shown child's.
engine::Widget* Background(engine::GameObject& offer) {
  if (auto* own = offer.GetComponent<engine::Widget>()) return own;
  engine::Widget* lowest = nullptr;
  engine::Transform* root = offer.transform();
  for (int i = 0; i < root->childCount(); ++i) {
    engine::GameObject* child = root->GetChild(i)->gameObject();
    auto* widget = child->GetComponent<engine::Widget>();
    if (widget == nullptr || !child->activeSelf()) continue;
    // The strict comparison keeps the earlier child on a tie: depths 3, 1, 1 pick the second
    // child.
    if (lowest == nullptr || widget->depth() < lowest->depth()) lowest = widget;
  }
  return lowest;
}

}  // namespace

namespace MarketListDrag {

void LetDrag(engine::Transform* grid) {
  if (grid == nullptr) return;
  for (int i = 0; i < grid->childCount(); ++i) {
    engine::GameObject* offer = grid->GetChild(i)->gameObject();
    if (engine::Widget* back = Background(*offer); back != nullptr && back->GetComponent<engine::BoxCollider>() == nullptr) {
      back->gameObject()->AddComponent<engine::BoxCollider>();
      back->ResizeCollider();
    }
    // Both passes look before they add, so calling again creates no duplicates.
    for (engine::BoxCollider* box : offer->GetComponentsInChildren<engine::BoxCollider>(true)) {
      if (box->GetComponent<engine::ScrollViewItem>() == nullptr) box->gameObject()->AddComponent<engine::ScrollViewItem>();
    }
  }
}

}  // namespace MarketListDrag
