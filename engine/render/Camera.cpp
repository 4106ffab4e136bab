/*
 * Keeps cameras in the render system's list from construction to destruction, and answers main(),
 * allCameras() and Draws() by walking that list. The geometry builds up in steps: the pixel
 * rectangle gives the aspect, the aspect the projection, and the projection with the view matrix
 * converts points; the way back goes through the inverse projection. Render() sends the pre-cull
 * message, then draws straight to the target or passes the image through temporary textures, one
 * image effect at a time.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"

namespace engine {

// The field of view goes through its setter so that a described value is clamped too. The other
// setters only assign, so writing those members directly skips nothing.
void Camera::DescribeFields(Fields<Camera>& fields) {
  fields.Add("fieldOfView", &Camera::SetFieldOfView)
      .Add("orthographic", &Camera::orthographic_)
      .Add("orthographicSize", &Camera::orthographicSize_)
      .Add("nearClipPlane", &Camera::near_)
      .Add("farClipPlane", &Camera::far_)
      .Add("depth", &Camera::depth_)
      .Add("cullingMask", &Camera::cullingMask_)
      .Add("backgroundColor", &Camera::backgroundColor_)
      .Add("clearFlags", &Camera::clearFlags_,
           {{"Skybox", CameraClearFlags::Skybox}, {"SolidColor", CameraClearFlags::SolidColor},
            {"Depth", CameraClearFlags::Depth}, {"Nothing", CameraClearFlags::Nothing}});
}

Camera::Camera() { RenderSystem::Shared().cameras().Add(this); }

// Written out because the copy must register itself. A member added to the class has to be added
// here as well, or copies silently keep its default. The target texture is shared with the
// original, and the subject stays the original's until RemapReferences runs.
Camera::Camera(const Camera& other) : ComponentOf<Camera>(other) {
  fieldOfView_ = other.fieldOfView_;
  orthographic_ = other.orthographic_;
  orthographicSize_ = other.orthographicSize_;
  near_ = other.near_;
  far_ = other.far_;
  rect_ = other.rect_;
  aspect_ = other.aspect_;
  backgroundColor_ = other.backgroundColor_;
  clearFlags_ = other.clearFlags_;
  depth_ = other.depth_;
  cullingMask_ = other.cullingMask_;
  targetTexture_ = other.targetTexture_;
  subject_ = other.subject_;
  hasSubject_ = other.hasSubject_;
  customProjection_ = other.customProjection_;
  projection_ = other.projection_;
  RenderSystem::Shared().cameras().Add(this);
}

// The list holds plain pointers, so a camera that stayed in it would be left dangling.
Camera::~Camera() { RenderSystem::Shared().cameras().Remove(this); }

Camera* Camera::main() {
  return RenderSystem::Shared().cameras().FindIf(
      [](const Camera& camera) { return camera.isActiveAndEnabled() && camera.CompareTag(kMainCameraTag); });
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> found;
  for (Camera* camera : RenderSystem::Shared().cameras().items()) {
    if (camera != nullptr && camera->isActiveAndEnabled()) found.push_back(camera);
  }
  return found;
}

// Builds the whole list just to count it; a caller that needs both should take allCameras() once.
int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

bool Camera::Draws(const GameObject& object) const {
  // The mask has one bit per layer, and & 31 keeps the shift within 0 to 31. With mask 32, layer 5
  // gives 32 >> 5 = 1 and is drawn; the default mask -1 has all bits set.
  if (((cullingMask_ >> (object.layer() & 31)) & 1) == 0) return false;
  const Transform* place = object.transform();
  // hasSubject_ stays true after the subject is destroyed, so such a camera draws nothing instead
  // of turning into one that draws the whole scene.
  if (hasSubject_) return subject_ && place->IsChildOf(subject_.Get());
  for (const Camera* other : RenderSystem::Shared().cameras().items()) {
    // Only a switched-on camera with a living subject claims its objects; once it is switched off,
    // other cameras draw them again. Its culling mask plays no part in the claim.
    if (other == nullptr || other == this || !other->hasSubject_ || !other->subject_ || !other->isActiveAndEnabled()) continue;
    if (place->IsChildOf(other->subject_.Get())) return false;
  }
  return true;
}

void Camera::SetFieldOfView(float degrees) {
  // NaN and infinity leave the old angle in place. The limits keep the half angle away from 0 and
  // 90 degrees, where its tangent is zero or unbounded; 200 becomes 179.
  if (std::isfinite(degrees)) fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f);
}

void Camera::SetRect(Rect rect) {
  const float left = Mathf::Clamp01(rect.x);
  const float bottom = Mathf::Clamp01(rect.y);
  const float right = Mathf::Clamp01(rect.x + rect.width);
  const float top = Mathf::Clamp01(rect.y + rect.height);
  rect_ = Rect{left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

Rect Camera::pixelRect() const {
  const float width = targetTexture_ ? static_cast<float>(targetTexture_->width()) : static_cast<float>(Screen::width());
  const float height = targetTexture_ ? static_cast<float>(targetTexture_->height()) : static_cast<float>(Screen::height());
  return Rect{rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height};
}

// Rounds because fractions seldom give whole pixels: 0.3333 of 1080 is 359.96, which truncation
// would make 359.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  // Zero or a negative value counts as not set. An empty rectangle gives 1 below, which avoids a
  // division by zero.
  if (aspect_ > 0.0f) return aspect_;
  const Rect pixels = pixelRect();
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (customProjection_) return projection_;
  const float a = aspect();
  if (orthographic_) {
    // The size is half the view height: size 5 with aspect 2 spans -10 to 10 across and -5 to 5
    // up.
    return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_, near_, far_);
  }
  return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

void Camera::SetProjectionMatrix(const Matrix4x4& matrix) {
  projection_ = matrix;
  customProjection_ = true;
}

// The inverse applies first, then the z flip. With an unrotated camera at z 10, a point at z 15 is
// at 5 in front of it and gets view z -5. The scale is fixed at one, so scaling the object does
// not change the picture.
Matrix4x4 Camera::worldToCameraMatrix() const {
  // The view space of the projection looks down -z; the object looks along +z.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
         Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  const float w = clip.w != 0.0f ? clip.w : 1e-7f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = pixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = pixelRect();
  return {pixels.width != 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f,
          pixels.height != 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return Unproject(viewport.x, viewport.y, viewport.z); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

namespace {

// The view-space points where the line of sight through (ndcX, ndcY) meets the near and far planes.
void ClipLine(const Matrix4x4& inverseProjection, float ndcX, float ndcY, Vector3& nearPoint, Vector3& farPoint) {
  // Depth -1 is the near plane and 1 the far plane in normalized coordinates. Dividing by w below
  // undoes the perspective.
  const Vector4 n = inverseProjection * Vector4{ndcX, ndcY, -1.0f, 1.0f};
  const Vector4 f = inverseProjection * Vector4{ndcX, ndcY, 1.0f, 1.0f};
  nearPoint = n.w != 0.0f ? Vector3{n.x / n.w, n.y / n.w, n.z / n.w} : Vector3{n.x, n.y, n.z};
  farPoint = f.w != 0.0f ? Vector3{f.x / f.w, f.y / f.w, f.z / f.w} : Vector3{f.x, f.y, f.z};
}

}  // namespace

Vector3 Camera::Unproject(float x, float y, float distance) const {
  Vector3 nearPoint;
  Vector3 farPoint;
  ClipLine(projectionMatrix().inverse(), x * 2.0f - 1.0f, y * 2.0f - 1.0f, nearPoint, farPoint);
  const float dz = farPoint.z - nearPoint.z;
  // View z is the negated distance. With planes at 1 and 101 and distance 51, t is (-51 + 1) /
  // -100 = 0.5. A distance outside the planes puts t outside 0 to 1, hence the unclamped lerp.
  const float t = dz != 0.0f ? (-distance - nearPoint.z) / dz : 0.0f;
  return cameraToWorldMatrix().MultiplyPoint3x4(Vector3::LerpUnclamped(nearPoint, farPoint, t));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  Vector3 nearPoint;
  Vector3 farPoint;
  ClipLine(projectionMatrix().inverse(), viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, nearPoint, farPoint);
  const Matrix4x4 toWorld = cameraToWorldMatrix();
  // Both points are moved to world space before subtracting, so the camera's position cancels out
  // of the direction.
  const Vector3 origin = toWorld.MultiplyPoint3x4(nearPoint);
  return Ray(origin, toWorld.MultiplyPoint3x4(farPoint) - origin);
}

void Camera::Render() {
  // Message handlers and effects run foreign code that may destroy this camera; self turns false
  // then, and no member may be touched afterwards.
  const Ref<Camera> self(this);
  gameObject()->SendMessage(kPreCullMessage);
  if (!self || !isActiveAndEnabled()) return;
  auto effectAt = [this](int index) -> ImageEffect* {
    auto* effect = ComponentAs<ImageEffect>(gameObject()->GetComponentAtIndex(index));
    return effect != nullptr && effect->isActiveAndEnabled() ? effect : nullptr;
  };
  int remaining = 0;
  // Effects are counted beforehand so that the loop can recognize the last one, which writes to
  // the real target.
  for (int i = 0; i < gameObject()->componentCount(); ++i) remaining += effectAt(i) != nullptr ? 1 : 0;
  FrameDrawer* drawer = FrameDrawer::Current();
  if (remaining == 0) {
    if (drawer != nullptr) drawer->DrawCamera(*this, targetTexture_.get());
    return;
  }
  const int width = std::max(pixelWidth(), 1);
  const int height = std::max(pixelHeight(), 1);
  std::shared_ptr<RenderTexture> source = RenderTexture::GetTemporary(width, height, 24);
  if (drawer != nullptr) drawer->DrawCamera(*this, source.get());
  for (int i = 0; i < gameObject()->componentCount() && remaining > 0; ++i) {
    ImageEffect* effect = effectAt(i);
    if (effect == nullptr) continue;
    const bool last = --remaining == 0;
    std::shared_ptr<RenderTexture> destination = last ? targetTexture_ : RenderTexture::GetTemporary(width, height, 24);
    // A null destination means the screen, which happens for the last effect when no target
    // texture is set.
    effect->OnRenderImage(*source, destination.get());
    RenderTexture::ReleaseTemporary(source);
    if (!self) {
      // Only an intermediate destination is temporary; the last one is the camera's own target and
      // must not be released.
      if (!last) RenderTexture::ReleaseTemporary(destination);
      return;
    }
    if (last) return;
    source = std::move(destination);
  }
  // Reached when effects were removed or switched off during the loop, so that fewer ran than were
  // counted; the texture still held is given back.
  RenderTexture::ReleaseTemporary(source);
}

}  // namespace engine
