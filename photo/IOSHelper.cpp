#include "photo/IOSHelper.h"

#include <string>
#include <utility>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/NotificationCenter.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "photo/PhotoReports.h"

namespace {
engine::Ref<IOSHelper>& TheHelper() {
  static engine::Ref<IOSHelper> shared;
  return shared;
}
}  // namespace

void IOSHelper::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(IOSHelper, ShareDouyinSuccessCallBack));
  table.Add(ZORV_MESSAGE(IOSHelper, ShareDouyinFailcallBack));
  table.Add(ZORV_MESSAGE(IOSHelper, SaveImgSuccess));
  table.Add(ZORV_MESSAGE(IOSHelper, OnCBSavePhotoState));
  table.Add(ZORV_MESSAGE(IOSHelper, OnCallShareWX));
  table.Add(ZORV_MESSAGE(IOSHelper, ShareFBFailcallBack));
  table.Add(ZORV_MESSAGE(IOSHelper, DouYinAutoEditorFailCallBack));
  table.Add(ZORV_MESSAGE(IOSHelper, DouYinRecSuccessCallBack));
  table.Add(ZORV_MESSAGE(IOSHelper, DouYinRecFailCallBack));
  table.Add(ZORV_MESSAGE(IOSHelper, DouYinRecSucessCallBack));
  table.Add(ZORV_MESSAGE(IOSHelper, DouYinStopAutoRECCallBack));
}

IOSHelper* IOSHelper::shareInstance() {
  engine::Ref<IOSHelper>& shared = TheHelper();
  if (shared) return shared.Get();
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  if (object == nullptr) object = engine::GameObject::Create(std::string(kObjectName));
  IOSHelper* found = object->GetComponent<IOSHelper>();
  shared = found != nullptr ? found : object->AddComponent<IOSHelper>();
  engine::Object::DontDestroyOnLoad(object);
  static const bool listening = [] {
    engine::SceneManager::AddActiveSceneChangedListener([](engine::Scene, engine::Scene) {
      if (TheHelper()) TheHelper()->Init();
    });
    return true;
  }();
  (void)listening;
  return shared.Get();
}

void IOSHelper::Init() {
  if (isInit) return;
  isInit = true;
  _ReParms();
}

void IOSHelper::_ReParms() {
  isRunPreview = false;
  isRecing = false;
  isCanPreview = false;
}

void IOSHelper::RecStart() {
  isRunPreview = false;
  if (!_isRecodrding) {
    isRecing = true;
    isCanPreview = false;
  }
}

void IOSHelper::RecStop() {
  isRunPreview = false;
  if (_isRecodrding) {
    isRecing = false;
    isCanPreview = true;
  }
}

void IOSHelper::ReplayKitRec(bool isStart) {
  if (_isRecodrding && !isStart) {
    isRecing = false;
    isCanPreview = true;
  } else if (!_isRecodrding && isStart) {
    isRecing = true;
    isCanPreview = false;
  }
}

void IOSHelper::SavePhoto4Share(std::string_view /*imgPath*/, int shareType, SaveCallback cbFun) {
  _cbFuncSaveImg = std::move(cbFun);
  NowShareType = shareType;
}

void IOSHelper::ForgetPending() {
  NowShareType = -1;
  _cbFuncSaveImg = nullptr;
}

void IOSHelper::GrantShareReward() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  {
    // The ticket and the day it was earned for reach the save together or not at all.
    Quillon::PlayerPrefs::OneWrite together;
    user->SetEventGoldTicksCount(user->GetEventGoldTicksCount() + 1);
    factory->GetTimeService()->SetLastDateTime(GMKeys::K_T_SHAR());
  }
  photo::Toast("SHARE_GET_TITCKS");
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::REFRESH_EVENT_FOOTER_PAGE_ASSET);
  photo::Click("Share_Get_GoldTicks");
}

void IOSHelper::ShareSuccessCallBack(bool _isSuccess) {
  // Only a result of something handed over counts, and only once: the pending mark goes first,
  // so a callback that shares again marks its own.
  if (NowShareType < 0) return;
  const bool share = NowShareType > 0;
  SaveCallback callback = std::move(_cbFuncSaveImg);
  _cbFuncSaveImg = nullptr;
  NowShareType = -1;
  if (share && _isSuccess && ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()->IsAfterLastTime(GMKeys::K_T_SHAR())) {
    GrantShareReward();
  }
  if (callback) callback(_isSuccess);
}

void IOSHelper::ShareDouyinSuccessCallBack() {
  // A report with no share pending is not taken for a Douyin share: it would earn the day's
  // ticket for something the game never handed over.
  if (NowShareType < 0) return;
  NowShareType = 5;
  ShareSuccessCallBack(true);
}

void IOSHelper::ShareDouyinFailcallBack() {
  // As for a success: no ticket for a share the game never handed over.
  if (NowShareType < 0) return;
  NowShareType = 5;
  ShareSuccessCallBack(false);
}

void IOSHelper::SaveImgSuccess() {
  // A save never earns the ticket, so it may stand for the pending result whether or not one waits.
  NowShareType = 0;
  ShareSuccessCallBack(true);
}

void IOSHelper::OnCBSavePhotoState(std::string_view json) {
  const engine::JsonParseResult parsed = engine::ParseJsonObject(json);
  const bool success = parsed && engine::JsonString(parsed.value, "code").value_or("") == "success";
  if (!parsed) engine::Log::Warning("IOSHelper: a save-result reply that is no JSON object");
  ShareSuccessCallBack(success);
}

void IOSHelper::OnCallShareWX(std::string_view json) { (void)engine::ParseJsonObject(json); }

void IOSHelper::ShareFBFailcallBack() {
  photo::SpinnerHide(true);
  photo::Toast("AR_FailSave_Tips");
}

void IOSHelper::DouYinAutoEditorFailCallBack() {
  photo::Toast("AUTOEDITOR_NOVIDEO_TIP");
  photo::SpinnerHide(false);
}

void IOSHelper::DouYinRecSuccessCallBack() {
  photo::Toast("AUTOEDITOR_NOVIDEO_TIP");
  photo::SpinnerHide(false);
}

void IOSHelper::DouYinRecFailCallBack() { photo::Toast("NO_SUPPORT_REC"); }
