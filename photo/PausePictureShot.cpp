/*
 * Turns a posted notification into a saved picture and a short flash. Awake subscribes the
 * component, Startscreenshot requests the capture and starts Flash, and Flash waits until the
 * frame has been captured before it lights anything.
 */
#include "photo/PausePictureShot.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/platform/Application.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "photo/PhotoFiles.h"
#include "photo/PhotoReports.h"

void PausePictureShot::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(PausePictureShot, Startscreenshot)); }

void PausePictureShot::Awake() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_START_SCREENSHOT);
}

void PausePictureShot::Startscreenshot() {
  // On an inactive panel the shot is dropped and lastPicture_ keeps its earlier path.
  if (!gameObject()->activeInHierarchy()) return;
  const std::string name = photo::TickFileName();
  lastPicture_ = engine::Application::persistentDataPath() + "/" + name;
  engine::ScreenCapture::CaptureScreenshot(name);
  // A second shot within 0.15 s replaces the running flash, whose end would otherwise put out the
  // new one's light early.
  StopRoutine("Flash");
  StartRoutine("Flash", Flash());
}

engine::Routine PausePictureShot::Flash() {
  // The picture is taken at the end of this frame; the flash comes after it, not into it.
  co_await engine::WaitForEndOfFrame();
  engine::Transform* found = transform()->Find("Shine");
  const engine::Ref<engine::GameObject> shine = found != nullptr ? found->gameObject() : nullptr;
  if (shine) shine->SetActive(true);
  photo::Toast("Photo_Tips_Saved");
  co_await engine::WaitForSecondsRealtime(kFlashSeconds);
  if (shine) shine->SetActive(false);
}
