/*
 * Places caption labels at screen rectangles under one shared root, which is found by name or
 * built on demand. Show does all the setting up, so it can be called every frame with no
 * preparation; each owner's labels sit in its own list, indexed by caption number.
 */
#include "home/devtools/DeveloperOverlay.h"

#include <string>

#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"

namespace {

// OverlayRoot: the one root of every caption, kept across scenes as the debug lines are; the
// screen's height in interface units makes a unit a pixel.
engine::WidgetRoot* OverlayRoot() {
  engine::WidgetRoot* root = nullptr;
  if (engine::GameObject* found = engine::GameObject::Find(DeveloperOverlay::kRootName)) {
    root = found->GetComponent<engine::WidgetRoot>();
  }
  if (root == nullptr) {
    root = engine::WidgetRoot::Create(std::string(DeveloperOverlay::kRootName));
    root->gameObject()->AddComponent<engine::Panel>()->SetDepth(DeveloperOverlay::kPanelDepth);
    engine::Object::DontDestroyOnLoad(root->gameObject());
  }
  // Checked on every Show, so the scale follows a change of the screen's height.
  if (root->manualHeight() != engine::Screen::height()) root->SetManualHeight(engine::Screen::height());
  return root;
}

engine::GameObject* NewLabel(engine::Transform* under) {
  engine::GameObject* object = engine::GameObject::Create("Caption");
  object->SetLayer(engine::WidgetRoot::uiLayer());
  object->transform()->SetParent(under, false);
  auto* label = object->AddComponent<engine::Label>();
  label->SetFontSize(DeveloperOverlay::kFontSize);
  label->SetOverflow(engine::Overflow::ShrinkContent);
  label->SetColor(engine::Color::white());
  return object;
}

}  // namespace

engine::Label* DeveloperOverlay::Show(std::size_t index, engine::Rect pixels, std::string_view text) {
  engine::WidgetRoot* root = OverlayRoot();
  // Skipped numbers leave empty slots, whose labels are built when they are first shown.
  if (labels_.size() <= index) labels_.resize(index + 1);
  if (!labels_[index]) labels_[index] = NewLabel(root->transform());
  engine::GameObject* object = labels_[index].Get();
  object->SetActive(true);
  // The root's origin is the screen's centre with y up; the rectangle counts from the top left.
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // On a 1920 by 1080 screen the rectangle {50, 50, 100, 100} has its centre at (100, 100) from
  // the top left, which becomes x = 100 - 960 = -860 and y = 540 - 100 = 440.
  object->transform()->SetLocalPosition(
      {pixels.x + pixels.width / 2.0f - width / 2.0f, height / 2.0f - (pixels.y + pixels.height / 2.0f), 0.0f});
  auto* label = object->GetComponent<engine::Label>();
  label->SetWidth(static_cast<int>(pixels.width));
  label->SetHeight(static_cast<int>(pixels.height));
  if (label->text() != text) label->SetText(std::string(text));
  return label;
}

// Labels are kept, and the next Show with the same index switches its label on again.
void DeveloperOverlay::Hide() {
  for (engine::Ref<engine::GameObject>& label : labels_) {
    if (label) label->SetActive(false);
  }
}

void DeveloperOverlay::Clear() {
  for (engine::Ref<engine::GameObject>& label : labels_) {
    if (label) engine::Object::Destroy(label.Get());
  }
  // Drops the slots too, so a later Show starts with new labels.
  labels_.clear();
}
