// Widget: the base of everything the interface draws: a rectangle with a size, a pivot, a depth
// and a colour, placed by its object's transform inside the nearest panel above it.
//
// Sizes are whole interface units. The pivot is the point of the rectangle that sits on the
// object's position, so a label with a left pivot grows to the right. Alpha multiplies down the
// tree: a widget's final alpha is its own times that of the nearest widget above it in the same
// panel, or of its panel (which in turn takes its parent panel's). Depth orders widgets within a
// panel; panels order among themselves by their own depth. A plain Widget draws nothing and
// serves as a sized container (a touch area, a layout cell); sprites, labels and textures derive
// from it. A widget finds its panel when it is enabled; one re-parented while active calls
// ParentHasChanged (re-activating it does the same).
//
// Example:
//   auto* icon = object->AddComponent<engine::AtlasSprite>();
//   icon->SetDimensions(80, 80);
//   icon->SetDepth(5);
//   icon->SetAlpha(0.5f);
//   float shown = icon->finalAlpha();            // 0.5 times the panel's alpha
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

class Panel;
struct DrawCall;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// AddPivotField: a template field holding a pivot (or a side named like one), by name.
template <class T, class C>
void AddPivotField(Fields<T>& fields, std::string name, Pivot C::*member) {
  fields.Add(std::move(name), member,
             {{"TopLeft", Pivot::TopLeft}, {"Top", Pivot::Top}, {"TopRight", Pivot::TopRight}, {"Left", Pivot::Left},
              {"Center", Pivot::Center}, {"Right", Pivot::Right}, {"BottomLeft", Pivot::BottomLeft},
              {"Bottom", Pivot::Bottom}, {"BottomRight", Pivot::BottomRight}});
}

class Widget : public ComponentOf<Widget> {
 public:
  ZORV_COMPONENT(Widget);
  static void DescribeFields(Fields<Widget>& fields);
  // width, height: whole units, never below 0. Labels that size themselves lay out their text
  // first, so the size read right after SetText is the new one.
  int width() const;
  int height() const;
  virtual void SetWidth(int width);
  virtual void SetHeight(int height);
  void SetDimensions(int width, int height);
  Vector2 localSize() const { return {static_cast<float>(width()), static_cast<float>(height())}; }

  int depth() const { return depth_; }
  void SetDepth(int depth);

  Color color() const { return color_; }
  void SetColor(Color color);
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha);
  // finalAlpha: own alpha times the parent widget's (or the panel's) final alpha.
  float finalAlpha() const;
  // drawColor: the colour the widget is drawn in, with its final alpha.
  Color drawColor() const;

  Pivot pivot() const { return pivot_; }
  void SetPivot(Pivot pivot);
  // pivotOffset: the pivot as a fraction of the size, (0, 0) bottom left to (1, 1) top right.
  Vector2 pivotOffset() const;
  static Vector2 PivotOffset(Pivot pivot);

  // localCorners: bottom left, top left, top right, bottom right, in the object's local space.
  std::array<Vector3, 4> localCorners() const;
  Vector3 localCenter() const;
  std::array<Vector3, 4> worldCorners() const;

  // MarkAsChanged: the widget's look changed in a way its setters did not see (a label's font
  // size changed by code, for one); it is laid out and drawn again.
  virtual void MarkAsChanged() {}
  // panel: the panel the widget draws in, or null.
  Panel* panel() const;
  // ParentHasChanged: looks the panel and the parent widget up again.
  void ParentHasChanged();

  // autoResizeBoxCollider: keep the object's box collider the size of the widget (turning it on
  // fits the collider at once).
  bool autoResizeBoxCollider() const { return autoResizeBoxCollider_; }
  void SetAutoResizeBoxCollider(bool on);
  // ResizeCollider: fits the object's box collider to the widget now (its depth is kept).
  void ResizeCollider();

  // materialName: what the widget draws with (an atlas, texture or font); empty draws nothing.
  virtual std::string_view materialName() const { return {}; }
  // drawCall: the draw call the widget is batched into, or null when it draws nothing.
  const DrawCall* drawCall() const;

  // Engine-internal: the panel's bookkeeping.
  void AttachTo(Panel* panel);
  int drawCallIndex = -1;
  std::uint64_t panelOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // OnResized: after the size changed, by a setter or a label's own layout.
  virtual void OnResized() {}
  // ProcessLayout: brings a self-sizing widget's size up to date (labels).
  virtual void ProcessLayout() const {}
  // StoreSize: how a self-sizing widget changes its size from inside ProcessLayout.
  void StoreSize(int width, int height) const;
  // storedWidth, storedHeight: the size as it stands, without laying out first.
  int storedWidth() const { return width_; }
  int storedHeight() const { return height_; }
  // MaterialChanged: what materialName returns changed; the draw calls are rebuilt.
  void MaterialChanged();

 private:
  void SizeChanged() const;

  mutable int width_ = 100;
  mutable int height_ = 100;
  int depth_ = 0;
  Color color_ = Color::white();
  Pivot pivot_ = Pivot::Center;
  bool autoResizeBoxCollider_ = false;
  // Behaviour handles: Ref needs a complete type, and Panel includes this header.
  detail::Uncopied<Ref<Behaviour>> panel_;
  detail::Uncopied<Ref<Behaviour>> parentWidget_;
};

}  // namespace engine
