// PayCover: the pay cover ("UI/payLoading") of the revive dialog and its diamond offers: a page
// built under its owner on first use, named "payLoading", that swallows every touch while a
// purchase, an advert or a paid revive is under way. Shown, its box collider is enabled and it is
// active; hidden, it is inactive and its collider disabled, so a hidden cover never eats a touch.
//
// Example:
//   cover_.Show(transform());   // built at (0, 0, -900) the first time
//   cover_.Hide();
#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

class PayCover {
 public:
  static constexpr std::string_view kPage = "UI/payLoading";
  explicit PayCover(engine::Vector3 localPosition) : at_(localPosition) {}

  void Show(engine::Transform* owner);
  // Build: the cover built under `owner` and left hidden (a preload, so that the first purchase
  // builds nothing).
  void Build(engine::Transform* owner);
  void Hide();
  bool IsShown() const;

 private:
  void Set(bool shown);
  engine::Ref<engine::GameObject> cover_;
  engine::Vector3 at_;
};
