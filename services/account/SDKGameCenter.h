// SDKGameCenter: the last step of every start-up sign-in and the keeper of the device uuid, a
// component on the persistent manager object "MgrCtrls".
//
// SignIn keeps the continuation and either finishes at once with the game's own account (the
// default-account flag, the launch's way) or signs in to the attached platform game centre
// (kenel::third::GameCenter; none is attached in this channel build). A failed platform sign-in
// is tried again 0.1 s later, for at most the setting gameCenterSignInLimit; then the game's own
// account is taken. Either way the continuation runs exactly once, unless a later sign-in
// replaces it first. Sign-in and sign-out hold the singleton's re-entrant lock, so a
// continuation may sign in or out again.
//
// `uuid` is the device id the servers and the statistics know this device by: kept in the
// platform's settings store under "gcener_uuid" (an id an earlier version kept under
// "K_SDK_UUID" is carried over once), else the device's identifier, saved at once.
//
// Example:
//   SDKGameCenter::BasicInitInstance("MgrCtrls")->SignIn([] { EnterGame(); }, true);
//   const std::string id = SDKGameCenter::uuid();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/BasicManager.h"

namespace kenel::third {
class GameCenter;
}

class SDKGameCenter : public BasicManager<SDKGameCenter> {
 public:
  using Callback = std::function<void()>;
  static constexpr std::string_view _uuid_key = "gcener_uuid";
  // kEarlierUuidKey: where an earlier version kept the device id.
  static constexpr std::string_view kEarlierUuidKey = "K_SDK_UUID";
  // kRetrySeconds: the wait before a failed platform sign-in is tried again.
  static constexpr float kRetrySeconds = 0.1f;

  // SignIn: with the default-account flag of the last sign-in.
  void SignIn(Callback callBack) { SignIn(std::move(callBack), m_isGameDefuat); }
  void SignIn(Callback callBack, bool isGameDefault);
  void SignOut(Callback callBack = nullptr);
  // CBLogin: the platform sign-in's result.
  void CBLogin(bool isSuccess);
  // ExcuteCallBack: runs the pending continuation once and forgets it.
  void ExcuteCallBack();
  void OnInitInstance() override {}

  std::string uniqueID() const;
  std::string niceName() const;
  bool m_isLogined() const { return !uniqueID().empty(); }
  bool m_isThird() const;

  static std::string uuid();
  // AssignUuid: uuid() into `out`, reusing its buffer (each statistics event carries it).
  static void AssignUuid(std::string& out);
  // NewUuid: the device's identifier, or without one a random GUID followed by "_" and the UTC
  // time as "yyyyMMddHHmmss".
  static std::string NewUuid(std::string_view deviceIdentifier);
  // ResetForTesting: forgets the kept uuid (the settings store keeps its copy).
  static void ResetForTesting();

  std::shared_ptr<kenel::third::GameCenter> m_gCenter;
  bool m_isGameDefuat = false;
  Callback m_callBack;
  bool m_isReSignIn = false;
  float m_limit_sec = 0.2f;
  // m_lmt_center_login: seconds a platform sign-in may still keep failing; -1 when none runs.
  float m_lmt_center_login = -1;

  // Update: counts the retry wait and the sign-in limit down by the frame's time.
  void Update() override;

 private:
  void Finish();
  static inline std::string _uuid;
  // _uuidStore: the settings file `_uuid` was read from; another store reads again.
  static inline std::string _uuidStore;
};
