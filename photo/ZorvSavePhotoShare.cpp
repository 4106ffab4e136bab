/*
 * Serves every picture request with one of two actions, a gallery copy or a command sent to the
 * device plug-in, and reports the result through two stored callbacks. The save and share entries
 * store the caller's callbacks and then call SavePhoto, which picks the action from the share type
 * and ends in OnCBSavePhotoState before it returns. One pair of callback slots serves all
 * requests, so the callbacks have to be in place before SavePhoto runs.
 */
#include "photo/ZorvSavePhotoShare.h"

#include <string>
#include <utility>

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/DeviceCommands.h"
#include "core/services/ITaskService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"
#include "photo/IOSHelper.h"
#include "photo/PhotoFiles.h"
#include "photo/PhotoReports.h"

namespace {
constexpr int kShareCommand = 2;
// The measure a share advances in the tasks.
constexpr std::string_view kShareMeasure = "100";
}  // namespace

std::string ZorvSavePhotoShare::ShareCommand(std::string_view nType, std::string_view imgPath) {
  return Factory()->GetDeviceCommands()->CommandText("shareImg", {{"nType", std::string(nType)}, {"filepath", std::string(imgPath)}});
}

// Any type other than 2 takes the save path, not only 0: a call with 1 would copy to the gallery
// and send nothing.
void ZorvSavePhotoShare::SavePhoto(std::string_view _imgPath, int Sharetype) {
  if (Sharetype != kShareCommand) {
    // A save is the gallery copy: "saved" only once the copy is written.
    OnCBSavePhotoState(photo::CopyToGallery(std::string(_imgPath)).has_value());
    return;
  }
  DeviceCommands* device = Factory()->GetDeviceCommands();
  if (!device->IsReady()) {
    // Nothing can carry the command: a success here would tell the player a share went out that
    // never left the game, and count it.
    engine::Log::Warning("ZorvSavePhotoShare: the device bridge is not set up; the share is not handed over");
    OnCBSavePhotoState(false);
    return;
  }
  // The pending mark first: the device may answer on the very next frame.
  IOSHelper::shareInstance()->SavePhoto4Share(_imgPath, Sharetype, nullptr);
  device->Send(ShareCommand("instagram", _imgPath));
  // Success here means that the command was handed to the bridge; the callback does not wait for
  // the plug-in to answer.
  OnCBSavePhotoState(true);
}

void ZorvSavePhotoShare::OnCBSavePhotoState(bool isSuccess) {
  // The slot is emptied before the callback runs, so a handler that starts another request can
  // store a new callback without losing it afterwards. The explicit null is needed because a
  // moved-from std::function has an unspecified value. A failure drops the success callback too.
  Callback success = std::move(SavePhotoCallBack);
  SavePhotoCallBack = nullptr;
  if (isSuccess) {
    if (success) {
      // The handler runs before the count, so one that reads sharesCounted still sees the old
      // value.
      success();
      ++photo::sharesCounted;
      if (ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService()) tasks->OnKPIChanged(kShareMeasure, 1);
    }
  } else if (FailPhotoCallBack) {
    FailPhotoCallBack();
  }
}

void ZorvSavePhotoShare::ShareClickSave(std::string_view _imgPath, Callback _SuccessSavePhoto, Callback _failSavePhoto) {
  SavePhotoCallBack = std::move(_SuccessSavePhoto);
  FailPhotoCallBack = std::move(_failSavePhoto);
  SavePhoto(_imgPath, 0);
}

void ZorvSavePhotoShare::SavePhotoAndShare(std::string_view _imgPath, Callback _successcallback, Callback _failcallback,
                                           int Sharetype) {
  SavePhotoCallBack = std::move(_successcallback);
  FailPhotoCallBack = std::move(_failcallback);
  SavePhoto(_imgPath, Sharetype);
}

void ZorvSavePhotoShare::ShareWechat(std::string_view _imgPath, Callback _NoInstalledcallback, Callback _SuccessSavePhoto,
                                     Callback _failSavePhoto) {
  // The check comes before the slots are written: a refused share calls neither result callback
  // and leaves those of an earlier request as they were.
  if (!IOSHelper::IsInstalledWechat()) {
    if (_NoInstalledcallback) _NoInstalledcallback();
    return;
  }
  SavePhotoAndShare(_imgPath, std::move(_SuccessSavePhoto), std::move(_failSavePhoto), kShareCommand);
}

// There is no install check here, so the bridge test in SavePhoto alone decides between success
// and failure.
void ZorvSavePhotoShare::ShareDouyin(std::string_view _imgPath, Callback /*_NoInstalledcallback*/,
                                     Callback _SuccessSavePhoto, Callback _failSavePhoto) {
  SavePhotoAndShare(_imgPath, std::move(_SuccessSavePhoto), std::move(_failSavePhoto), kShareCommand);
}

void ZorvSavePhotoShare::ShareINS(std::string_view _imgPath, Callback _NoInstalledcallback, Callback _SuccessSavePhoto,
                                  Callback _failSavePhoto) {
  if (!IOSHelper::IsInstalledInstagram()) {
    if (_NoInstalledcallback) _NoInstalledcallback();
    return;
  }
  SavePhotoAndShare(_imgPath, std::move(_SuccessSavePhoto), std::move(_failSavePhoto), kShareCommand);
}

void ZorvSavePhotoShare::ShareFB(std::string_view _imgPath, Callback /*_NoInstalledcallback*/,
                                 Callback /*_SuccessSavePhoto*/, Callback /*_failSavePhoto*/) {
  // The caller's callbacks are ignored. The lambda calls the overload without arguments, and its
  // presence in the success slot is what makes this save count in OnCBSavePhotoState.
  SavePhotoAndShare(_imgPath, [this] { ShareFB(); }, nullptr, 0);
}

void ZorvSavePhotoShare::ShareTwitter(std::string_view _imgPath, Callback /*_NoInstalledcallback*/,
                                      Callback _SuccessSavePhoto, Callback _failSavePhoto) {
  SavePhotoAndShare(_imgPath, std::move(_SuccessSavePhoto), std::move(_failSavePhoto), kShareCommand);
}

void ZorvSavePhotoShare::ShareFBFailcallBack() {
  photo::SpinnerHide(true);
  photo::Toast("AR_FailSave_Tips");
}
