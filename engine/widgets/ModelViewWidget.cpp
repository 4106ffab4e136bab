#include "engine/widgets/ModelViewWidget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

void ModelViewWidget::DescribeFields(Fields<ModelViewWidget>& fields) {
  fields.Inherit<TextureWidget>().Add("subject", &ModelViewWidget::subject_).Add("region", &ModelViewWidget::region_);
}

Transform* ModelViewWidget::subject() const { return subject_ ? subject_->transform() : transform(); }

void ModelViewWidget::SetSubject(GameObject* subject) {
  subject_ = Ref<GameObject>(subject);
  if (camera_) camera_->SetSubject(this->subject());
}

Panel* ModelViewWidget::region() const { return region_.Get(); }

void ModelViewWidget::SetRegion(Panel* region) {
  region_ = Ref<Panel>(region);
  Place();
}

Camera* ModelViewWidget::camera() const { return isActiveAndEnabled() ? camera_.Get() : nullptr; }

void ModelViewWidget::RemapReferences(const CloneMap& map) {
  subject_ = map.Remap(subject_);
  region_ = map.Remap(region_);
  camera_ = map.Remap(camera_);
  // A copy draws into a texture of its own, not into the original's.
  texture_ = nullptr;
}

void ModelViewWidget::PrepareCamera() {
  if (!camera_) {
    // A copy of an enabled widget brings its camera's object along: that one is taken up again.
    for (Transform* child : transform()->children()) {
      if (child->gameObject()->name() != kCameraName) continue;
      if (auto* found = child->gameObject()->GetComponent<Camera>()) camera_ = Ref<Camera>(found);
    }
  }
  if (!camera_) {
    GameObject* holder = GameObject::Create(kCameraName);
    holder->transform()->SetParent(transform(), false);
    holder->SetLayer(gameObject()->layer());
    auto* made = holder->AddComponent<Camera>();
    made->SetOrthographic(true);
    made->SetClearFlags(CameraClearFlags::SolidColor);
    made->SetBackgroundColor(Color(0, 0, 0, 0));
    // Drawn before the cameras of the screen; its picture is shown with the interface, after them.
    made->SetDepth(-100.0f);
    camera_ = Ref<Camera>(made);
    if (!isActiveAndEnabled()) holder->SetActive(false);
  }
  // The texture too, at the size the widget shows at now, where the interface camera can say it.
  const auto [pixelsWide, pixelsHigh] = ScreenPixels(worldCorners());
  if (pixelsWide > 0 && pixelsHigh > 0) FitTexture(pixelsWide, pixelsHigh);
}

void ModelViewWidget::OnEnable() {
  TextureWidget::OnEnable();
  PrepareCamera();
  camera_->gameObject()->SetActive(true);
  camera_->SetSubject(subject());
  Place();
}

void ModelViewWidget::OnDisable() {
  if (camera_) camera_->gameObject()->SetActive(false);
  TextureWidget::OnDisable();
}

bool ModelViewWidget::CoverRegion() {
  if (!region_) return true;
  if (!region_->isActiveAndEnabled()) return false;
  // Corners: bottom left, top left, top right, bottom right.
  const std::array<Vector3, 4> clip = region_->worldCorners();
  Transform* place = transform();
  const Vector3 scale = place->lossyScale();
  if (scale.x <= 0.0f || scale.y <= 0.0f) return false;
  const Vector2 pivot = pivotOffset();
  place->SetPosition(clip[0] + (clip[3] - clip[0]) * pivot.x + (clip[1] - clip[0]) * pivot.y);
  SetDimensions(static_cast<int>(std::lround((clip[3] - clip[0]).magnitude() / scale.x)),
                static_cast<int>(std::lround((clip[1] - clip[0]).magnitude() / scale.y)));
  return true;
}

// ScreenPixels: the rectangle with these corners (bottom left, top left, top right, bottom right)
// in screen pixels as the interface camera of the widget's layer shows it; 0 by 0 without one.
std::array<int, 2> ModelViewWidget::ScreenPixels(const std::array<Vector3, 4>& corners) const {
  const WidgetCamera* view = WidgetCamera::FindForLayer(gameObject()->layer());
  if (view == nullptr && !WidgetSystem::cameras().empty()) view = WidgetSystem::cameras().front();
  if (view == nullptr) return {0, 0};
  const Vector3 bl = view->WorldToScreenPoint(corners[0]);
  return {static_cast<int>(std::lround((view->WorldToScreenPoint(corners[3]) - bl).magnitude())),
          static_cast<int>(std::lround((view->WorldToScreenPoint(corners[1]) - bl).magnitude()))};
}

void ModelViewWidget::FitTexture(int pixelsWide, int pixelsHigh) {
  if (texture_ != nullptr && texture_->width() == pixelsWide && texture_->height() == pixelsHigh) return;
  texture_ = std::make_shared<RenderTexture>(pixelsWide, pixelsHigh, 24);
}

void ModelViewWidget::Place() {
  if (!camera_) return;
  const bool covered = CoverRegion();
  // Corners: bottom left, top left, top right, bottom right.
  const std::array<Vector3, 4> corners = worldCorners();
  const Vector3 across = corners[3] - corners[0];
  const Vector3 up = corners[1] - corners[0];
  const auto [pixelsWide, pixelsHigh] = ScreenPixels(corners);
  const float worldWide = across.magnitude();
  const float worldHigh = up.magnitude();
  Camera& camera = *camera_;
  const Transform* drawn = subject();
  const bool shown = covered && drawn != nullptr && drawn->gameObject()->activeInHierarchy() && pixelsWide > 0 && pixelsHigh > 0 &&
                     worldWide > 0.0f && worldHigh > 0.0f;
  camera.SetEnabled(shown);
  if (!shown) {
    SetRenderTexture(nullptr);
    return;
  }
  // The widget's plane as the interface camera looks at it: along the rectangle's normal, its
  // up the rectangle's up.
  const Vector3 forward = Vector3::Cross(across, up).normalized();
  const Quaternion rotation = Quaternion::LookRotation(forward, up.normalized());
  const float unit = width() > 0 ? worldWide / static_cast<float>(width()) : worldWide;
  const float reach = kReach * unit;
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  camera.transform()->SetPositionAndRotation(centre - forward * reach, rotation);
  camera.SetOrthographicSize(worldHigh * 0.5f);
  camera.SetAspect(worldWide / worldHigh);
  camera.SetNearClipPlane(unit);
  camera.SetFarClipPlane(reach * 2.0f);
  camera.SetSubject(subject());
  FitTexture(pixelsWide, pixelsHigh);
  if (camera.targetTexture() != texture_) camera.SetTargetTexture(texture_);
  SetRenderTexture(texture_);
}

}  // namespace engine
