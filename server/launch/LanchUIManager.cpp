/*
 * Shows a launch window for a fixed time and then runs the caller's action. ShowloadingPage lays
 * the window out for the device, stores the action in LanchDownDO and starts the routine that
 * later hides the window and takes the action out again. Scene references may be unassigned; each
 * is checked before use.
 */
#include "server/launch/LanchUIManager.h"

#include <optional>
#include <utility>

#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"

void LanchUIManager::DescribeFields(engine::Fields<LanchUIManager>& fields) {
  fields.Add("LanchWin", &LanchUIManager::LanchWin)
      .Add("fangchenmi", &LanchUIManager::fangchenmi)
      .Add("Dozad", &LanchUIManager::Dozad)
      .Add("Vaziv", &LanchUIManager::Vaziv);
}

void LanchUIManager::ShowloadingPage(std::function<void()> obj) {
  if (LanchWin) LanchWin->SetActive(true);
  IpxFangchenmi();
  Slectlogo();
  // A call during the wait starts the 3 s over and replaces the pending action, which then never
  // runs. Without this stop the earlier routine would fire the new action too soon.
  StopRoutine("ChangeToloadingPage");
  LanchDownDO = std::move(obj);
  gameObject()->SetActive(true);
  StartRoutine("ChangeToloadingPage", ChangeToloadingPage());
}

engine::Routine LanchUIManager::ChangeToloadingPage() {
  co_await engine::WaitForSeconds(kWindowSeconds);
  if (LanchWin) LanchWin->SetActive(false);
  // The field is emptied before the action runs, so an action that stores a new one does not have
  // it wiped afterwards.
  std::function<void()> done = std::exchange(LanchDownDO, nullptr);
  if (done) done();
}

void LanchUIManager::IpxFangchenmi() { IpxFangchenmi(Factory()->GetGateway()->GetResolutionType()); }

void LanchUIManager::IpxFangchenmi(ResolutionType screen) {
  struct Layout {
    float scale;
    std::optional<float> noticeY;
  };
  std::optional<Layout> layout;
  switch (screen) {
    case ResolutionType::Samsun: layout = Layout{0.87f, -430.0f}; break;
    case ResolutionType::iPX: layout = Layout{0.82f, -470.0f}; break;
    case ResolutionType::SonyXperia1: layout = Layout{0.76f, -520.0f}; break;
    case ResolutionType::HuaWei: layout = Layout{0.89f, -430.0f}; break;
    case ResolutionType::iPadPro: layout = Layout{0.94f, std::nullopt}; break;
    // Other screen classes keep whatever scale and notice position are already set.
    default: return;
  }
  if (LanchWin) LanchWin->transform()->SetLocalScale(engine::Vector3(layout->scale, layout->scale, layout->scale));
  if (fangchenmi && layout->noticeY) {
    engine::Vector3 at = fangchenmi->transform()->localPosition();
    at.y = *layout->noticeY;
    fangchenmi->transform()->SetLocalPosition(at);
  }
}

void LanchUIManager::Slectlogo() {
  if (Dozad) Dozad->SetActive(false);
  if (Vaziv) Vaziv->SetActive(false);
}
