// Camera: a view into the scene from its object: perspective (vertical field of view) or
// orthographic (half the view height), clip planes, the part of the screen it draws to, and the
// conversions between world, viewport and screen points.
//
// The camera looks along its object's forward axis (+z) with its up axis up. Viewport points are
// fractions of the camera's rectangle, (0, 0) at the lower left; screen points are pixels of the
// screen (engine::Screen), (0, 0) at the lower left. A point's z is its distance in front of the
// camera along the view axis, both ways. The projection follows the settings until one is set
// by hand (SetProjectionMatrix), and again after ResetProjectionMatrix.
//
// Each frame, at the end, every switched-on camera on an active object renders, in order of
// depth: it sends "OnPreCull" to its object (the pre-cull hook), then hands its image through the
// enabled image effects on its object in component order (ImageEffect.h). `main()` is the first
// switched-on camera tagged "MainCamera".
//
// Example:
//   engine::Camera* view = engine::Camera::main();
//   engine::Vector3 onScreen = view->WorldToScreenPoint(monster->transform()->position());
//   engine::Ray tap = view->ScreenPointToRay({touch.x, touch.y, 0.0f});
//   view->SetFarClipPlane(220.0f);
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public ComponentOf<Camera> {
 public:
  ZORV_COMPONENT(Camera);
  static void DescribeFields(Fields<Camera>& fields);

  // kPreCullMessage: the method name the pre-cull hook calls on the camera's object.
  static constexpr const char* kPreCullMessage = "OnPreCull";
  static constexpr const char* kMainCameraTag = "MainCamera";

  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  // main: the first switched-on camera on an active object tagged "MainCamera", or null.
  static Camera* main();
  // allCameras: the switched-on cameras on active objects, in the order they were made.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount();

  float fieldOfView() const { return fieldOfView_; }
  // SetFieldOfView: degrees, kept within 0.00001 .. 179.
  void SetFieldOfView(float degrees);
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }

  // rect: the part of the screen drawn to, in fractions of it, kept within the screen.
  Rect rect() const { return rect_; }
  void SetRect(Rect rect);
  // pixelRect: the rect in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // aspect: width over height of the pixel rect (or of the target texture), unless set by hand.
  float aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }

  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // targetTexture: where it draws instead of the screen (null: the screen).
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
  // subject: when set, the camera draws only the renderers on it and under it (a model shown
  // inside an interface page, whatever else shares its layer and place); gone, it draws nothing.
  Transform* subject() const { return subject_.Get(); }
  bool hasSubject() const { return hasSubject_; }
  void SetSubject(Transform* subject) {
    subject_ = Ref<Transform>(subject);
    hasSubject_ = subject != nullptr;
  }
  // Draws: whether the camera draws an object's renderers: its layer is in the mask and, with a
  // subject, it is on or under the subject. A camera without a subject leaves out what a
  // switched-on camera with one holds: such a model belongs to its own picture only, so a page's
  // model is not drawn a second time wherever its interface place falls in the world.
  bool Draws(const GameObject& object) const;

  Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& matrix);
  void ResetProjectionMatrix() { customProjection_ = false; }
  // worldToCameraMatrix: world to the camera's view space, which looks down its -z.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // ViewportPointToRay, ScreenPointToRay: from the near plane through the point (z is ignored).
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

  void RemapReferences(const CloneMap& map) override { subject_ = map.Remap(subject_); }

  // Render: the camera's frame now (pre-cull hook, image effects), as the end of each frame does.
  void Render();

 private:
  // Unproject: the world point at viewport (x, y) that lies `distance` in front of the camera.
  Vector3 Unproject(float x, float y, float distance) const;

  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
  float aspect_ = 0.0f;  // 0: from the pixel rect
  Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  float depth_ = 0.0f;
  int cullingMask_ = -1;
  std::shared_ptr<RenderTexture> targetTexture_;
  Ref<Transform> subject_;
  bool hasSubject_ = false;
  bool customProjection_ = false;
  Matrix4x4 projection_;
};

}  // namespace engine
