// ModelViewWidget: a texture widget that shows a 3D model inside an interface page at the
// widget's depth. The interface is drawn over the cameras up to its own camera's depth, so a
// model placed among a page's widgets would lie under the page's backdrop; this widget draws it
// into a texture of its own and shows that among the page's widgets instead.
//
// When enabled it keeps a camera on a child object ("ModelViewCamera") that looks at the widget's
// rectangle as the interface camera sees it (orthographic, along +z), draws only the renderers
// under its subject (the model's holder; the widget's own object when none is given), and draws
// them into a render texture the size of the rectangle's screen pixels, cleared transparent
// (while it draws, the other cameras leave the subject out: the model shows only here). So
// the model appears where the interface camera would show it, cut to the widget's rectangle, in
// front of the widgets below this one and behind those above: a window of a higher panel covers
// it. Disabled (its page closed or its tab hidden), or with its subject switched off, the camera
// stops and nothing is drawn. Given a region (a clipping panel, a list's), the widget covers that
// panel's clip region each frame, wherever the panel is moved, and shows only while the panel is
// on: a list's models drawn over its cells and cut at its edges. Like every widget its picture
// takes the alpha of the widgets above it in the tree: under a faint frame the model is as faint,
// so it goes beside such a frame, not inside it.
//
// Example (a page template's component):
//   {"type": "ModelViewWidget",
//    "fields": {"subject": {"ref": "MODEL/modelpoint"}, "width": 560, "height": 640, "depth": 2}}
//   {"type": "ModelViewWidget",
//    "fields": {"subject": {"ref": "List/grid"}, "region": {"ref": "List"}}}
#pragma once

#include <array>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/TextureWidget.h"

namespace engine {

class Camera;
class GameObject;
class Panel;
class Transform;

class ModelViewWidget : public ComponentOf<ModelViewWidget, TextureWidget> {
 public:
  ZORV_COMPONENT(ModelViewWidget);
  static void DescribeFields(Fields<ModelViewWidget>& fields);
  static constexpr const char* kCameraName = "ModelViewCamera";
  // kReach: how far, in interface units, the camera sees in front of and behind the widget.
  static constexpr float kReach = 2000.0f;

  // subject: what the camera draws (the object and everything under it).
  Transform* subject() const;
  void SetSubject(GameObject* subject);
  // region: the clipping panel whose clip region the widget covers, or null (its own rectangle).
  Panel* region() const;
  void SetRegion(Panel* region);
  // camera: the widget's camera while it is enabled, else null.
  Camera* camera() const;
  // PrepareCamera: the camera's object and its texture made now (stopped while the widget is
  // disabled), so that a page first shown mid-run makes neither; enabling the widget does it
  // otherwise. The texture is made at the rectangle's present size when an interface camera shows
  // the widget's layer; shown at another size, the widget makes one of that size.
  void PrepareCamera();
  // Place: the widget over its region, then the camera and the texture fitted to the widget's
  // rectangle now (each frame does it after every LateUpdate).
  void Place();

  void RemapReferences(const CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override { Place(); }

 private:
  // CoverRegion: the widget's place and size made the region's clip region's; false when the
  // region is switched off.
  bool CoverRegion();
  std::array<int, 2> ScreenPixels(const std::array<Vector3, 4>& corners) const;
  // FitTexture: texture_ made the given size, kept when it is.
  void FitTexture(int pixelsWide, int pixelsHigh);

  // texture_: what the camera draws into, kept while the widget is hidden so that showing it
  // again at the same size makes none.
  std::shared_ptr<RenderTexture> texture_;
  Ref<GameObject> subject_;
  Ref<Panel> region_;
  Ref<Camera> camera_;
};

}  // namespace engine
