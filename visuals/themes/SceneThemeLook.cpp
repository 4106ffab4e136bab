/*
 * Carries a theme's background colour from the notification centre to the fog settings and then to
 * the main camera, if there is one.
 */
#include "visuals/themes/SceneThemeLook.h"

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/render/Camera.h"
#include "visuals/themes/MgrRenderSettings.h"
#include "visuals/themes/MgrSceneColor.h"

void SceneThemeLook::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SceneThemeLook, NotifyChangeBgColorTexture));
}

void SceneThemeLook::Awake() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::Notify_Change_BgColorTexture);
}

void SceneThemeLook::NotifyChangeBgColorTexture(Notification* notification) {
  // A null notification, or one with no engine::Color under kColor, leaves both fog and camera
  // unchanged.
  const auto* color = notification != nullptr ? notification->Find<engine::Color>(MgrSceneColor::kColor) : nullptr;
  if (color == nullptr) return;
  MgrRenderSettings::instance().SetFog(*color);
  if (engine::Camera* camera = engine::Camera::main()) camera->SetBackgroundColor(*color);
}
