#include "server/account/SDKGameCenter.h"

#include <mutex>
#include <utility>

#include "engine/platform/Device.h"
#include "engine/prefs/Prefs.h"

void SDKGameCenter::SignIn(Callback callback, bool isGMDefault) {
  std::lock_guard<std::recursive_mutex> guard(_lock);
  isGMDefault_ = isGMDefault;
  Callback run = std::move(callback);
  if (run) run();
}

std::string SDKGameCenter::uuid() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  std::string id = prefs.GetString(kUuidKey);
  if (!id.empty()) return id;
  id = engine::Device::uniqueIdentifier();
  prefs.SetString(kUuidKey, id);
  if (!prefs.Save()) return id;  // logged by the store; the id is still this device's
  return id;
}
