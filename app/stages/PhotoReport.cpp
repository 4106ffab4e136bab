/*
 * Plays the photo feature from the role page to the result page's share panel and sums it up in
 * one printed line. Calls that open a page or send a share are followed by a fixed number of
 * simulated frames, since their effects are looked for only after the loop has moved on. The
 * device's share counters and the user's ticket count are read before the first step, so the line
 * can show what changed. A missing page, device or photo ends the stage early with its own message
 * and false.
 */
#include "app/stages/PhotoReport.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/PluginBridge.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "outfits/role/RoleUiController.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "photo/ZorvARUI.h"
#include "photo/ZorvPhotoUI.h"
#include "photo/ZorvShareContral.h"
#include "results/result/ResultPage.h"
#include "ui/UiPages.h"

namespace {
// The simulated length of one frame: 6 * 60 frames are six seconds, 90 are a second and a half, 3
// are a twentieth of a second.
constexpr float kFrame = 1.0f / 60.0f;

// Counts the regular files directly in the folder, leaving out subfolders and what they hold. A
// folder that does not exist sets ec instead of throwing and gives 0.
int Pictures(const std::string& folder) {
  std::error_code ec;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) count += entry.is_regular_file() ? 1 : 0;
  return count;
}
}  // namespace

bool ReportPhotoMode() {
  engine::GameObject* host = engine::GameObject::Find("RoleUi");
  RoleUiController* role = host != nullptr ? host->GetComponent<RoleUiController>() : nullptr;
  // The cast gives null both for no plugin and for a plugin of another type; the stage needs the
  // simulated device because it reads that device's share counters.
  auto* device = dynamic_cast<SimulatedChannelDevice*>(engine::PluginBridge::plugin());
  if (role == nullptr || device == nullptr) {
    std::printf("zorv: photo: %s\n", role == nullptr ? "the home scene has no role page" : "no simulated device");
    return false;
  }
  const std::string gallery = engine::Application::persistentDataPath() + "/gallery";
  // Set before the shutter and the save, and to the same folder that Pictures counts for the
  // printed line.
  engine::Application::SetGalleryPath(gallery);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int ticketsBefore = user->GetEventGoldTicksCount();
  const std::size_t sentBefore = device->shareDevice.commands.size();
  const int answeredBefore = device->shareDevice.answered;

  role->ZorvARUIShow();
  engine::Loop::Run(6 * 60, kFrame);
  ZorvARUIManager* page = role->ARui ? role->ARui->GetComponentInChildren<ZorvARUIManager>(true) : nullptr;
  // Finding the manager does not prove that the mode opened: its arUI object must exist and be
  // active too.
  if (page == nullptr || !page->arUI || !page->arUI->activeSelf()) {
    std::printf("zorv: photo: the photo mode did not open\n");
    return false;
  }
  // A negative index means no front camera. This changes the wording of the line, not the result
  // of the stage.
  const bool camera = ZorvARFrontCamera::GetfrontCamerIndex() >= 0;
  if (auto* posing = page->GetComponentInChildren<ZorvARFrontTouchManager>(true)) posing->MoveModel(100);
  page->_ZorvARUIFunction->TakePhotos();
  engine::Loop::Run(90, kFrame);
  auto* display = page->GetComponentInChildren<ZorvPhotoUIFunctionIOS>(true);
  // A reference to the global pointer, not a copy: it keeps no share in the texture and sees the
  // pointer change, so it must not be read after the page has closed.
  const std::shared_ptr<engine::Texture2D>& photo = ZorvARUIFunction::Global_ScreenShot_Tex;
  if (display == nullptr || photo == nullptr || !display->gameObject()->activeInHierarchy()) {
    std::printf("zorv: photo: no photo page after the shutter\n");
    return false;
  }
  // The photo's size is taken now: the page lets the photo go when it closes.
  const int photoWidth = photo->width();
  const int photoHeight = photo->height();
  display->ClickSave();
  display->ShareCurrenScreenShotDouyin();
  engine::Loop::Run(3, kFrame);
  if (auto* photoPage = page->GetComponentInChildren<ZorvPhotoUIManagerIOS>(true)) photoPage->ZorvDisplayPhotoUIHide();
  page->ClickHideAR();
  engine::Loop::Run(10, kFrame);

  // The result page's share panel, as a finished run leaves it, over the home interface.
  engine::GameObject* uiRoot = engine::GameObject::Find("UIRoot_Home");
  // The page is loaded straight under the home interface, with no run played. Without that root,
  // result and share both stay null and the sharing steps are skipped.
  engine::GameObject* result = uiRoot != nullptr ? UiPages::Load(ResultPage::kPage, uiRoot->transform()) : nullptr;
  ZorvShareContral* share = result != nullptr ? result->GetComponentInChildren<ZorvShareContral>(true) : nullptr;
  if (share != nullptr) {
    engine::Loop::Run(2, kFrame);
    share->ShowShareDetail();
    engine::Loop::Run(10, kFrame);
    share->ShareCurrenScreenShotDouyin();
    engine::Loop::Run(3, kFrame);
    share->CloseShareDetail();
  }
  if (result != nullptr) engine::Object::Destroy(result);
  engine::Loop::Run(2, kFrame);
  // The shares are differences: 2 commands before and 4 now print 2. The pictures are a total of
  // the folder, so files already there count as well.
  std::printf("zorv: photo: %s; a %d x %d photo saved; %d picture%s in the gallery; %zu shareImg sent, %d answered; event gold tickets %d -> %d\n",
              camera ? "a front camera" : "no front camera", photoWidth, photoHeight, Pictures(gallery),
              Pictures(gallery) == 1 ? "" : "s", device->shareDevice.commands.size() - sentBefore,
              device->shareDevice.answered - answeredBefore, ticketsBefore, user->GetEventGoldTicksCount());
  engine::Application::SetGalleryPath("");
  // A missing share panel fails the stage only here, after the line has been printed with the
  // photo mode's own figures.
  return share != nullptr;
}
