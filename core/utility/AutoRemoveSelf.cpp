#include "core/utility/AutoRemoveSelf.h"

void AutoRemoveSelf::OnEnable() {
  // Only the first activation counts: switching the object off and on again must not push the
  // removal further out.
  if (asked_) return;
  asked_ = true;
  engine::Object::Destroy(gameObject(), kLifeSeconds);
}
