#include "app/ScreenChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetCamera.h"
#include "ui/controls/MyButton.h"

namespace ScreenChecks {
namespace {

const engine::WidgetCamera* CameraOf(const engine::GameObject& widget) {
  const engine::Transform* root = widget.transform()->root();
  for (const engine::WidgetCamera* camera : engine::Object::FindObjectsOfType<engine::WidgetCamera>()) {
    if (camera->transform()->root() == root) return camera;
  }
  return nullptr;
}

// kTextSlack: how far, in screen pixels, two texts' boxes may meet before they count as one over
// the other (the glyphs' own margins).
constexpr float kTextSlack = 2.0f;

struct ScreenBox {
  float left, bottom, right, top;
};

// PrintedBox: where on the screen a label's letters are: its printed size placed in its box as the
// drawer places it (by the pivot), seen through its widget camera.
std::optional<ScreenBox> PrintedBox(const engine::Label& label, const engine::WidgetCamera& camera) {
  const engine::Vector2 printed = label.printedSize();
  if (printed.x <= 0.0f || printed.y <= 0.0f) return std::nullopt;
  const std::array<engine::Vector3, 4> box = label.localCorners();  // bottom left, top left, top right, bottom right
  const engine::Vector2 pivot = label.pivotOffset();
  const float width = box[2].x - box[0].x;
  const float height = box[2].y - box[0].y;
  const float left = box[0].x + pivot.x * (width - printed.x);
  const float bottom = box[0].y + pivot.y * (height - printed.y);
  const engine::Vector3 a = camera.WorldToScreenPoint(label.transform()->TransformPoint({left, bottom, 0.0f}));
  const engine::Vector3 b =
      camera.WorldToScreenPoint(label.transform()->TransformPoint({left + printed.x, bottom + printed.y, 0.0f}));
  return ScreenBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// BoxOnScreen: the screen box spanned by world points seen through `camera`.
ScreenBox BoxOnScreen(const engine::WidgetCamera& camera, std::initializer_list<engine::Vector3> points) {
  ScreenBox box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                std::numeric_limits<float>::lowest()};
  for (const engine::Vector3& point : points) {
    const engine::Vector3 at = camera.WorldToScreenPoint(point);
    box = {std::min(box.left, at.x), std::min(box.bottom, at.y), std::max(box.right, at.x), std::max(box.top, at.y)};
  }
  return box;
}

// ClippedByItsPanels: the part of `box` the clipping panels of lists above `object` let through,
// or nothing when they hide all of it. A clip that spans the screen is a page's, which clips
// nothing a player should see: what it cuts off stands off the screen.
std::optional<ScreenBox> ClippedByItsPanels(const engine::GameObject& object, const engine::WidgetCamera& camera, ScreenBox box,
                                            float width, float height) {
  for (const engine::Transform* at = object.transform(); at != nullptr; at = at->parent()) {
    const auto* panel = at->gameObject()->GetComponent<engine::Panel>();
    if (panel == nullptr || panel->clipping() == engine::Clipping::None) continue;
    const std::array<engine::Vector3, 4> corners = panel->worldCorners();
    const ScreenBox clip = BoxOnScreen(camera, {corners[0], corners[2]});
    if (clip.right - clip.left >= width && clip.top - clip.bottom >= height) continue;
    box = {std::max(box.left, clip.left), std::max(box.bottom, clip.bottom), std::min(box.right, clip.right),
           std::min(box.top, clip.top)};
    if (box.left >= box.right || box.bottom >= box.top) return std::nullopt;
  }
  return box;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > kTextSlack &&
         std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kTextSlack;
}

}  // namespace

std::string PathOf(const engine::Transform& object) {
  std::string path = object.gameObject()->name();
  for (const engine::Transform* at = object.parent(); at != nullptr && at->parent() != nullptr; at = at->parent()) {
    path = at->gameObject()->name() + "/" + path;
  }
  return path;
}


std::vector<std::string> TextOverText() {
  struct Shown {
    const engine::Label* label;
    ScreenBox box;
  };
  std::vector<Shown> texts;
  for (const engine::Label* label : engine::Object::FindObjectsOfType<engine::Label>()) {
    if (!label->enabled() || !label->gameObject()->activeInHierarchy() || label->panel() == nullptr) continue;
    if (label->text().empty() || label->finalAlpha() < 0.05f) continue;
    const engine::WidgetCamera* camera = CameraOf(*label->gameObject());
    if (camera == nullptr) continue;
    if (const std::optional<ScreenBox> box = PrintedBox(*label, *camera)) texts.push_back({label, *box});
  }
  std::vector<std::string> overlaps;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Shown& a = texts[i];
      const Shown& b = texts[j];
      if (a.label->panel() != b.label->panel() || a.label->text() == b.label->text()) continue;
      if (!Overlap(a.box, b.box)) continue;
      overlaps.push_back("\"" + a.label->text() + "\" (" + PathOf(*a.label->transform()) + ") over \"" + b.label->text() +
                         "\" (" + PathOf(*b.label->transform()) + ")");
    }
  }
  return overlaps;
}

std::vector<std::string> RawKeys() {
  const auto looksLikeKey = [](std::string_view text) {
    if (text.size() < 3 || text.find('_') == std::string_view::npos || text.front() == '_' || text.back() == '_') return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  };
  std::vector<std::string> keys;
  for (const engine::Label* label : engine::Object::FindObjectsOfType<engine::Label>()) {
    if (!label->enabled() || !label->gameObject()->activeInHierarchy() || label->finalAlpha() < 0.05f) continue;
    if (looksLikeKey(label->text())) keys.push_back("\"" + label->text() + "\" (" + PathOf(*label->transform()) + ")");
  }
  return keys;
}

std::vector<std::string> OffTheScreen() {
  std::vector<std::string> off;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  for (const MyButton* button : engine::Object::FindObjectsOfType<MyButton>()) {
    const engine::GameObject* object = button->gameObject();
    const auto* box = object->GetComponent<engine::BoxCollider>();
    if (!button->isActiveAndEnabled() || box == nullptr || !box->enabled()) continue;
    const engine::WidgetCamera* camera = CameraOf(*object);
    if (camera == nullptr) continue;
    // The box's corners: a button a person can only half reach stands off the screen too. A box
    // as wide or as tall as the screen is a cover that takes a tap anywhere, meant to reach past.
    const engine::Vector3 half = box->size() * 0.5f;
    const ScreenBox whole = BoxOnScreen(*camera, {object->transform()->TransformPoint(box->center() - half),
                                                  object->transform()->TransformPoint(box->center() + half)});
    if (whole.right - whole.left >= width || whole.top - whole.bottom >= height) continue;
    // A list's rows scroll past its edges by design: its panel clips them, and a press reaches
    // only the part inside the clip; a row clipped away whole is not shown at all.
    const std::optional<ScreenBox> shown = ClippedByItsPanels(*object, *camera, whole, width, height);
    if (!shown) continue;
    if (shown->left < -1.0f || shown->right > width + 1.0f || shown->bottom < -1.0f || shown->top > height + 1.0f) {
      // Where the box stands says which edge it crosses and by how much: the page's fix.
      char where[96];
      std::snprintf(where, sizeof where, " (x %.0f..%.0f, y %.0f..%.0f of %.0f x %.0f)", shown->left, shown->right,
                    shown->bottom, shown->top, width, height);
      off.push_back(PathOf(*object->transform()) + where);
    }
  }
  return off;
}

std::vector<std::string> MissingPictures(const std::vector<engine::LogLine>& lines) {
  std::vector<std::string> missing;
  for (const engine::LogLine& line : lines) {
    if (line.level != engine::LogLevel::Warning || line.text.rfind("AtlasSprite '", 0) != 0) continue;
    if (line.text.find("has no sprite") != std::string::npos || line.text.find("no atlas named") != std::string::npos) {
      missing.push_back(line.text);
    }
  }
  return missing;
}

std::vector<std::string> Findings(const std::vector<engine::LogLine>& lines) {
  std::vector<std::string> findings;
  const auto add = [&findings](std::string_view what, const std::vector<std::string>& found) {
    for (const std::string& each : found) findings.push_back(std::string(what) + ": " + each);
  };
  add("text over text", TextOverText());
  add("language key shown", RawKeys());
  add("off the screen", OffTheScreen());
  add("picture missing", MissingPictures(lines));
  return findings;
}

}  // namespace ScreenChecks
