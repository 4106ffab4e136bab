/*
 * Keeps at most one loaded page in cover_ and switches its touch blocking and visibility together.
 * Show and Hide both end in Set, which does nothing while no page is held.
 */
#include "results/PayCover.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "ui/UiPages.h"

void PayCover::Show(engine::Transform* owner) {
  Build(owner);
  Set(true);
}

void PayCover::Build(engine::Transform* owner) {
  if (!cover_ && owner != nullptr) {
    if (engine::GameObject* page = UiPages::Load(kPage, owner, at_)) {
      page->SetName("payLoading");
      for (engine::Transform* child : page->transform()->children()) {
        const engine::Vector3 p = child->localPosition();
        child->SetLocalPosition({p.x, p.y, 0.0f});
      }
      // cover_ is stored before Set(false), which works through cover_ and would otherwise return
      // early and leave the new page unhidden.
      cover_ = page;
      Set(false);
    }
  }
}

void PayCover::Hide() { Set(false); }

bool PayCover::IsShown() const { return cover_ && cover_->activeSelf(); }

void PayCover::Set(bool shown) {
  engine::GameObject* cover = cover_.Get();
  if (cover == nullptr) return;
  if (auto* collider = cover->GetComponent<engine::BoxCollider>()) collider->SetEnabled(shown);
  cover->SetActive(shown);
}
