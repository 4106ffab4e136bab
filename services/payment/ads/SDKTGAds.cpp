/*
 * Takes a rewarded request from the stored actions to a single result. ShowAd stores the two
 * actions and goes straight to _CBackMsg, while OnCallBack reaches the same method with a decoded
 * JSON answer. Both paths share the two action fields, which are emptied before either action
 * runs.
 */
#include "services/payment/ads/SDKTGAds.h"

#include <utility>

#include "core/ZorvAudioService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace {
constexpr std::string_view kTGAdsInitRoutine = "InitAbsCallback";
constexpr std::string_view kTGAdsHomeMusic = "BGM_UIZorv(BPM120)";
}  // namespace

// Looks the object up by name on each call and keeps no pointer; a missing object or a missing
// component is added on the way.
SDKTGAds* SDKTGAds::instance() {
  engine::GameObject* object = engine::GameObject::Find(NM_Gobj);
  if (object == nullptr) object = engine::GameObject::Create(std::string(NM_Gobj));
  if (SDKTGAds* found = object->GetComponent<SDKTGAds>()) return found;
  return object->AddComponent<SDKTGAds>();
}

void SDKTGAds::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void SDKTGAds::Init(float second) {
  // The flag is set before the delay is looked at, so Init(0) uses up the one call and a later
  // Init(5) schedules nothing.
  if (isInited) return;
  isInited = true;
  if (second <= 0.001f) return;
  StopRoutine(kTGAdsInitRoutine);
  StartRoutine(kTGAdsInitRoutine, InitAfter(second));
}

engine::Routine SDKTGAds::InitAfter(float second) {
  co_await engine::WaitForSeconds(second);
  InitAbsCallback();
}

// The command name decides which arguments are written; for an unlisted name the text holds "cmd"
// alone.
std::string SDKTGAds::JsonStr(std::string_view cmd, std::string_view arg1, std::string_view arg2) {
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(cmd);
  if (cmd == "SetDebug") {
    command["isDebug"] = std::string(arg1);
  } else if (cmd == "ShowAd") {
    command["sceneID"] = std::string(arg1);
    command["isTest"] = std::string(arg2);
  } else if (cmd == "ReportAdRejected") {
    command["sceneID"] = std::string(arg1);
  }
  return engine::WriteJsonAscii(command);
}

void SDKTGAds::ShowAd(std::function<void()> callFuncSuccess, std::function<void(const std::string&)> callFuncFail) {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->StopAllBGM();
  // Stored before _CBackMsg, which takes its actions from these fields.
  m_callFuncSuccess = std::move(callFuncSuccess);
  m_callFuncFail = std::move(callFuncFail);
  _CBackMsg(true, "");
}

void SDKTGAds::_CBackMsg(bool isSuccess, const std::string& msg) {
  // Taken out first: an action may ask for the next advert, whose actions must stay.
  std::function<void()> success = std::exchange(m_callFuncSuccess, nullptr);
  std::function<void(const std::string&)> fail = std::exchange(m_callFuncFail, nullptr);
  if (isSuccess) {
    if (success) success();
  } else if (fail) {
    fail(msg);
  }
  // Runs even when no action was stored. The scene is read after the action, so a scene change
  // made there can decide which music resumes.
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) {
    if (engine::SceneManager::GetActiveScene().name() == "SC_Home") audio->continuedBGM(kTGAdsHomeMusic);
    else audio->ReStartAllBGM();
  }
}

void SDKTGAds::OnCallBack(std::string_view json) {
  const engine::JsonParseResult reply = engine::ParseJsonObject(json);
  if (!reply) engine::Log::Warning("SDKTGAds: an ad answer that is not a JSON object counts as a failure");
  // Only the exact text "success" counts. An answer such as {"code":"fail"} runs the failure
  // action with an empty message.
  const bool success = reply && engine::JsonString(reply.value, "code").value_or("") == "success";
  _CBackMsg(success, reply ? engine::JsonString(reply.value, "msg").value_or("") : std::string());
}
