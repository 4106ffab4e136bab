/*
 * Carries a start-up sign-in to its continuation and keeps the device id. SignIn either finishes
 * at once or asks the platform centre, whose result arrives in CBLogin; a failure there arms a
 * wait that Update counts down before signing in again. Update also runs the overall limit, and
 * both outcomes end in Finish. The uuid functions work apart from this, on static state backed by
 * the settings store.
 */
#include "services/account/SDKGameCenter.h"

#include <chrono>
#include <mutex>
#include <utility>

#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "services/account/GameCenter.h"
#include "services/net/ServerSettings.h"

namespace {

float SignInLimitSeconds() {
  return std::chrono::duration<float>(ServerSettings::Get().gameCenterSignInLimit).count();
}

std::string RandomGuid() {
  static constexpr char kHex[] = "0123456789abcdef";
  engine::Random device = engine::Random::FromDevice();
  std::string guid;
  // The 32 digits fall into groups of 8-4-4-4-12. A dash is added before digits 8, 12, 16 and 20,
  // and the fixed digits at 12 and 16 follow their dash.
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) guid += '-';
    // A version 4 GUID: the version nibble 4, the variant's two top bits 10.
    if (i == 12) guid += '4';
    else if (i == 16) guid += kHex[8 + device.NextRange(0, 4)];
    else guid += kHex[device.NextRange(0, 16)];
  }
  return guid;
}

}  // namespace

void SDKGameCenter::SignIn(Callback callBack, bool isGameDefault) {
  std::lock_guard<std::recursive_mutex> guard(_lock);
  m_callBack = std::move(callBack);
  m_isGameDefuat = isGameDefault;
  if (m_isGameDefuat || !m_gCenter) return Finish();
  // The limit runs from the first attempt; the retries keep it.
  if (m_lmt_center_login <= 0) m_lmt_center_login = SignInLimitSeconds();
  engine::Ref<SDKGameCenter> self(this);
  m_gCenter->SignIn([self](bool isSuccess) {
    if (self) self->CBLogin(isSuccess);
  });
}

void SDKGameCenter::Finish() {
  // The state is cleared before the continuation runs, because that may start a new sign-in with
  // its own limit and retry.
  m_isReSignIn = false;
  m_lmt_center_login = -1;
  ExcuteCallBack();
}

void SDKGameCenter::ExcuteCallBack() {
  // Taken out first: the continuation may start the next sign-in, whose own must stay.
  if (Callback run = std::exchange(m_callBack, nullptr)) run();
}

void SDKGameCenter::CBLogin(bool isSuccess) {
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (isSuccess) return Finish();
  // If the platform reports a signed-in user despite the failure, no retry is armed, and the limit
  // in Update ends the sign-in.
  m_isReSignIn = !m_gCenter || !kenel::third::GameCenter::IsSignIn();
  m_limit_sec = kRetrySeconds;
}

void SDKGameCenter::Update() {
  const float frame = engine::Time::deltaTime();
  // The limit is checked before the retry, so on the frame it runs out the default account is
  // taken and no further attempt starts.
  if (m_lmt_center_login > 0) {
    m_lmt_center_login -= frame;
    if (m_lmt_center_login <= 0) {
      engine::Log::Warning("SDKGameCenter: the platform sign-in kept failing; the game's own account is taken");
      std::lock_guard<std::recursive_mutex> guard(_lock);
      // Set before Finish so that the continuation already sees empty platform ids.
      m_isGameDefuat = true;
      return Finish();
    }
  }
  if (!m_isReSignIn) return;
  // With frames of 0.03 s the wait goes 0.1, 0.07, 0.04, 0.01, -0.02, so the retry starts on the
  // fourth frame.
  m_limit_sec -= frame;
  if (m_limit_sec > 0) return;
  // Cleared before SignIn: a platform that answers at once sets it again through CBLogin, and
  // clearing it afterwards would lose that retry.
  m_isReSignIn = false;
  SignIn(std::exchange(m_callBack, nullptr), m_isGameDefuat);
}

void SDKGameCenter::SignOut(Callback callBack) {
  std::lock_guard<std::recursive_mutex> guard(_lock);
  if (m_gCenter) m_gCenter->SignOut();
  m_isReSignIn = false;
  if (callBack) callBack();
}

std::string SDKGameCenter::uniqueID() const {
  if (m_isGameDefuat || !m_gCenter) return {};
  return m_gCenter->m_uid;
}

std::string SDKGameCenter::niceName() const {
  if (m_isGameDefuat || !m_gCenter) return {};
  return m_gCenter->m_uname;
}

bool SDKGameCenter::m_isThird() const { return !m_isGameDefuat && m_gCenter && !uniqueID().empty(); }

std::string SDKGameCenter::NewUuid(std::string_view deviceIdentifier) {
  if (!deviceIdentifier.empty()) return std::string(deviceIdentifier);
  return RandomGuid() + "_" + engine::DateTime::utcNow().ToString("yyyyMMddHHmmss");
}

std::string SDKGameCenter::uuid() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  const std::string store = prefs.filePath().string();
  // The cached id counts only for the settings file it came from; with another store path the
  // lookup starts over.
  if (!_uuid.empty() && _uuidStore == store) return _uuid;
  std::string id = prefs.GetString(_uuid_key);
  if (id.empty()) {
    // An id kept by an earlier version moves once: the servers know this device by it.
    id = prefs.GetString(kEarlierUuidKey);
    if (id.empty()) id = NewUuid(engine::Device::uniqueIdentifier());
    // The id is written under the current key before the earlier one is deleted, and one Save
    // covers both changes.
    prefs.SetString(_uuid_key, id);
    prefs.DeleteKey(kEarlierUuidKey);
    // A failed save is logged by the store; the id is still this device's for this session.
    (void)prefs.Save();
  }
  _uuid = id;
  _uuidStore = store;
  return id;
}

void SDKGameCenter::AssignUuid(std::string& out) {
  // uuid() refreshes the cache as a side effect, so its returned copy is not needed.
  if (_uuid.empty() || _uuidStore != engine::Prefs::Shared().filePath().native()) (void)uuid();
  out.assign(_uuid);
}

void SDKGameCenter::ResetForTesting() {
  _uuid.clear();
  _uuidStore.clear();
}
