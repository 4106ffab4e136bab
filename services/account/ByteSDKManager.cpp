#include "services/account/ByteSDKManager.h"

#include <cstdlib>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "services/account/ChannelBridge.h"

namespace {
engine::Ref<engine::GameObject>& ByteObject() {
  static engine::Ref<engine::GameObject> object;
  return object;
}
}  // namespace

engine::GameObject* ByteSDKManager::gobjByte() {
  engine::Ref<engine::GameObject>& cached = ByteObject();
  if (cached) return cached.Get();
  engine::GameObject* object = engine::GameObject::Find(kObjectName);
  if (object == nullptr) object = engine::GameObject::Create(std::string(kObjectName));
  engine::Object::DontDestroyOnLoad(object);
  cached = engine::Ref<engine::GameObject>(object);
  return object;
}

ByteSDKManager* ByteSDKManager::shareInstance() {
  engine::GameObject* object = gobjByte();
  if (ByteSDKManager* found = object->GetComponent<ByteSDKManager>()) return found;
  return object->AddComponent<ByteSDKManager>();
}

const std::string& ByteSDKManager::appID() {
  static const std::string id = [] {
    const char* value = std::getenv("ZORV_BYTEDANCE_APP_ID");
    return std::string(value != nullptr ? value : "");
  }();
  return id;
}

ByteSDKAccountManager* ByteSDKAccountManager::SharedByteSDKAccountManager() {
  engine::GameObject* object = ByteSDKManager::gobjByte();
  if (ByteSDKAccountManager* found = object->GetComponent<ByteSDKAccountManager>()) return found;
  return object->AddComponent<ByteSDKAccountManager>();
}

ChannelAccountBridge& ByteSDKAccountManager::Device() {
  static ChannelAccountBridge bridge("bytedance");
  return bridge;
}

void ByteSDKAccountManager::Ask(std::string_view what, void (ByteSDKAccountManager::*success)(),
                                void (ByteSDKAccountManager::*fail)(std::string)) {
  ChannelAccountBridge& device = Device();
  bool signedIn = false;
  device.LogInSuccessEvent.clear();
  device.LogInFailEvent.clear();
  device.SwitchSuccessEvent.clear();
  device.SwitchFailEvent.clear();
  device.BindSuccessEvent.clear();
  device.BindFailEvent.clear();
  ChannelAccountBridge::Handlers& done = what == "switch" ? device.SwitchSuccessEvent
                                         : what == "bind" ? device.BindSuccessEvent
                                                          : device.LogInSuccessEvent;
  done.push_back([&signedIn] { signedIn = true; });
  if (what == "switch") device.switchAccount();
  else if (what == "bind") device.bindAccount();
  else device.logIn();
  if (!signedIn) return (this->*fail)(device.lastMessage());
  userOpenID = device.openId();
  userLoginType = device.loginType();
  (this->*success)();
}

void ByteSDKAccountManager::NormalLogin() {
  Ask("login", &ByteSDKAccountManager::BytesLogInSuccess, &ByteSDKAccountManager::BytesLogInFail);
}
void ByteSDKAccountManager::SwitchAccount() {
  Ask("switch", &ByteSDKAccountManager::BytesSwichAccountSuccess, &ByteSDKAccountManager::BytesSwichAccountFail);
}
void ByteSDKAccountManager::VisitorAccountBind() {
  Ask("bind", &ByteSDKAccountManager::BytesAccountBindSuccess, &ByteSDKAccountManager::BytesAccountBindFail);
}

template <class... Args>
engine::Routine ByteSDKAccountManager::RaiseNextFrame(OneShotEvent<Args...>& event, Args... args) {
  co_await engine::NextFrame();
  event.Fire(args...);
}

void ByteSDKAccountManager::BytesLogInSuccess() { StartRoutine(RaiseNextFrame(BytesLogInSuccessEvent)); }
void ByteSDKAccountManager::BytesLogInFail(std::string reason) {
  StartRoutine(RaiseNextFrame(BytesLogInFailEvent, std::move(reason)));
}
void ByteSDKAccountManager::BytesSwichAccountSuccess() { StartRoutine(RaiseNextFrame(BytesSwichAccountSuccessEvent)); }
void ByteSDKAccountManager::BytesSwichAccountFail(std::string reason) {
  StartRoutine(RaiseNextFrame(BytesSwichAccountFailEvent, std::move(reason)));
}
void ByteSDKAccountManager::BytesAccountBindSuccess() { StartRoutine(RaiseNextFrame(BytesAccountBindSuccessEvent)); }
void ByteSDKAccountManager::BytesAccountBindFail(std::string reason) {
  StartRoutine(RaiseNextFrame(BytesAccountBindFailEvent, std::move(reason)));
}
void ByteSDKAccountManager::BytesRealNameVerifiedSuccess() {
  StartRoutine(RaiseNextFrame(BytesRealNameVerifiedSuccessEvent));
}
void ByteSDKAccountManager::BytesRealNameVerifiedFail(std::string reason, int erronumber) {
  StartRoutine(RaiseNextFrame(BytesRealNameVerifiedFailEvent, std::move(reason), erronumber));
}
void ByteSDKAccountManager::BytesDeviceRealNameVerifiedSuccess() {
  StartRoutine(RaiseNextFrame(BytesDeviceRealNameVerifiedSuccessEvent));
}
void ByteSDKAccountManager::BytesDeviceRealNameVerifiedFail(std::string reason) {
  StartRoutine(RaiseNextFrame(BytesDeviceRealNameVerifiedFailEvent, std::move(reason)));
}

void ByteSDKAccountManager::ResetForTesting() {
  userOpenID.clear();
  userLoginType.clear();
  AccountisAdult = AccountisRealNameVerified = DeviceisRealNameVerified = DeviceisAdult = false;
  ByteSDKManager::isNeedFangChenMi = false;
  Device().ResetForTesting();
  if (!ByteObject()) return;
  if (ByteSDKAccountManager* account = ByteObject()->GetComponent<ByteSDKAccountManager>()) {
    for (OneShotEvent<>* event : {&account->BytesLogInSuccessEvent, &account->BytesSwichAccountSuccessEvent,
                                  &account->BytesAccountBindSuccessEvent, &account->BytesRealNameVerifiedSuccessEvent,
                                  &account->BytesDeviceRealNameVerifiedSuccessEvent}) {
      event->Clear();
    }
    for (OneShotEvent<std::string>* event : {&account->BytesLogInFailEvent, &account->BytesSwichAccountFailEvent,
                                             &account->BytesAccountBindFailEvent,
                                             &account->BytesDeviceRealNameVerifiedFailEvent}) {
      event->Clear();
    }
    account->BytesRealNameVerifiedFailEvent.Clear();
  }
}
