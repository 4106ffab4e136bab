#include "services/payment/channels/MsdkService.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "services/payment/device/SimulatedChannelSdks.h"
#include "ui/controls/MyButton.h"

namespace {

template <class T>
T* Persistent(engine::Ref<T>& shared, std::string_view name) {
  if (shared) return shared.Get();
  engine::GameObject* object = engine::GameObject::Create(std::string(name));
  shared = object->AddComponent<T>();
  engine::Object::DontDestroyOnLoad(object);
  return shared.Get();
}

engine::Ref<MsdkService>& SharedMsdk() {
  static engine::Ref<MsdkService> shared;
  return shared;
}
engine::Ref<UnicomPaySdk>& SharedUnicom() {
  static engine::Ref<UnicomPaySdk> shared;
  return shared;
}

std::string ShotName(int index) { return "Screenshot" + std::to_string(index) + ".png"; }
bool ShotExists(int index) { return engine::Files::Exists(engine::Application::persistentDataPath() + "/" + ShotName(index)); }

}  // namespace

MsdkService* MsdkService::SharedMsdkService() { return Persistent(SharedMsdk(), NM_Gobj); }

void MsdkService::OnDestroy() {
  if (SharedMsdk().Get() == this) SharedMsdk() = {};
}

void MsdkService::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(MsdkService, UnipayCallBack));
  table.Add(ZORV_MESSAGE(MsdkService, PlatformCallBack));
  table.Add(ZORV_MESSAGE(MsdkService, OnFeedbackNotify));
}

void MsdkService::LaunchPay(int number) { SimulatedCarrierPay::MyLaunchPay(std::to_string(number)); }

void MsdkService::UnipayCallBack(const std::string& payIndex) {
  engine::Log::Warning("payIndex=" + payIndex);
  if (payIndex == "0") {
    engine::Log::Info("购买成功");
    return NotificationCenter::Post(this, NotificationConstant::UI_SDK_PAY_SUCCESS);
  }
  if (payIndex == "1" || payIndex == "-1") {
    engine::Log::Info(payIndex == "1" ? "用户取消" : "支付状态");
    return NotificationCenter::Post(this, NotificationConstant::UI_SDK_PAY_CANCLE);
  }
  engine::Log::Info("支付出错");
  NotificationCenter::Post(this, NotificationConstant::UI_SDK_PAY_FAIL);
}

void MsdkService::PlatformCallBack(const std::string& platformIndex) {
  if (platformIndex == "0" || platformIndex == "1" || platformIndex == "2") {
    engine::Log::Warning("PlatformCallBack=" + platformIndex);
  }
}

void MsdkService::OnFeedbackNotify(const std::string& text) {
  engine::Log::Info("OnFeedbackNotify=" + text);
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) return;
  int flag = 0;
  try {
    std::size_t used = 0;
    flag = std::stoi(text.substr(0, bar), &used);
    if (used != bar) return;
  } catch (const std::exception&) {
    return;
  }
  const std::size_t second = text.find('|', bar + 1);
  message = "flag=" + std::to_string(flag) + " desc=" + text.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1);
}

int MsdkService::GetImageIndex() {
  if (!Quillon::PlayerPrefs::HasKey(kImageIndex)) {
    Quillon::PlayerPrefs::SetInt(kImageIndex, 0, false);
    return 0;
  }
  return Quillon::PlayerPrefs::GetInt(kImageIndex);
}

void MsdkService::SetImageIndex(int index) { Quillon::PlayerPrefs::SetInt(kImageIndex, index, false); }

void MsdkService::Share() {
  MyButton::SetIsFreeze(true);
  const int index = GetImageIndex();
  for (int k = index; k >= index - 2; --k) {
    if (!ShotExists(k)) continue;
    if (engine::Files::Delete(engine::Application::persistentDataPath() + "/" + ShotName(k))) {
      engine::Log::Info("delete====================" + std::to_string(k));
    }
  }
  engine::ScreenCapture::CaptureScreenshot(ShotName(index + 1));
  StartRoutine(WaitForShot(index + 1));
}

engine::Routine MsdkService::WaitForShot(int index) {
  co_await engine::WaitForSeconds(1.0);
  float waited = 1.0f;
  while (true) {
    NotificationCenter::Post(this, NotificationConstant::UI_LOADING_JUHUA_PANEL_SHOW);
    if (ShotExists(index)) {
      RealShare();
      co_return;
    }
    if (waited >= shareLimitSeconds) {
      engine::Log::Warning("MsdkService: the screenshot did not appear in time; the share is given up");
      NotificationCenter::Post(this, NotificationConstant::UI_LOADING_JUHUA_PANEL_HIDE);
      MyButton::SetIsFreeze(false);
      co_return;
    }
    co_await engine::WaitForSeconds(1.0);
    waited += 1.0f;
  }
}

void MsdkService::RealShare() {
  SetImageIndex(GetImageIndex() + 1);
  NotificationCenter::Post(this, NotificationConstant::UI_LOADING_JUHUA_PANEL_HIDE);
  MyButton::SetIsFreeze(false);
  engine::Time::SetTimeScale(1.0f);
}

std::string MsdkService::LoadFile(const std::string& name) {
  if (name.empty() || name == "." || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos) {
    engine::Log::Warning("MsdkService: LoadFile takes a plain file name only; the name is refused");
    return {};
  }
  const std::optional<std::string> text = engine::Files::ReadAllText(engine::Resources::root() / name);
  if (!text) engine::Log::Warning("MsdkService: the resource file " + name + " cannot be read");
  return text.value_or("");
}

engine::Routine MsdkService::GotoLoadScene() {
  co_await engine::WaitForSeconds(3.0);
  if (!engine::SceneManager::HasScene(kSceneName)) {
    engine::Log::Warning("MsdkService: the content has no scene " + std::string(kSceneName) + "; nothing is loaded");
    co_return;
  }
  bool loaded = false;
  engine::SceneManager::LoadSceneAsync(kSceneName, [&loaded] { loaded = true; });
  co_await engine::WaitUntil([&loaded] { return loaded; });
}

UnicomPaySdk* UnicomPaySdk::SharedCMCCSDK() { return Persistent(SharedUnicom(), NM_Gobj); }

void UnicomPaySdk::OnDestroy() {
  if (SharedUnicom().Get() == this) SharedUnicom() = {};
}

void UnicomPaySdk::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(UnicomPaySdk, CallBackMessgae)); }

void UnicomPaySdk::CallBackMessgae(const std::string& status) {
  const std::string_view name = status == "success" ? NotificationConstant::UI_SDK_PAY_SUCCESS
                                : status == "fail"  ? NotificationConstant::UI_SDK_PAY_FAIL
                                : status == "cancel" ? NotificationConstant::UI_SDK_PAY_CANCLE
                                                     : std::string_view();
  if (name.empty()) {
    engine::Log::Info("defult");
    return;
  }
  engine::Log::Info(status);
  NotificationCenter::Post(this, name);
}
