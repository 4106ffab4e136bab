/*
 * Animates a loading page in two independent ways: Start launches an endless tween on the icon,
 * and Update cycles the label's text by frame count.
 */
#include "ui/controls/LoadingLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Label.h"

void LoadingLabel::DescribeFields(engine::Fields<LoadingLabel>& fields) { fields.Add("rotate", &LoadingLabel::rotate); }

void LoadingLabel::Start() {
  label = gameObject()->GetComponent<engine::Label>();
  engine::Transform* parent = transform()->parent();
  engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
  // The label is already found by now, so the text still animates.
  if (grandparent == nullptr || grandparent->childCount() < 2) return;  // a page without the icon
  moveObj = grandparent->GetChild(1)->gameObject();
  // With Yoyo, each one-second turn is followed by its reverse, and -1 repeats it without end.
  engine::TransformTweens::LocalRotate(moveObj->transform(), rotate, 1.0f, engine::RotateMode::Shortest)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutBack);
}

void LoadingLabel::Update() {
  if (engine::Time::frameCount() % 2 != 0) return;
  static constexpr const char* kTexts[] = {"Loading.", "Loading..", "Loading..."};
  if (label) label->SetText(kTexts[count]);
  // Keeps count within 0 to 2, the valid indexes of kTexts; a full cycle takes six frames.
  count = (count + 1) % 3;
}
