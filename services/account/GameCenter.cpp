/*
 * Runs a platform sign-in and passes its result to one stored callback. SignIn prepares the
 * platform object on first use, stores the callback and asks the platform; the answer comes back
 * through HandleAuthenticated, which records the user before calling on.
 */
#include "services/account/GameCenter.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/SocialPlatform.h"

namespace kenel::third {

void GameCenter::SignIn(LoginCallback callLogin) {
  if (!_isInit) {
    OnInit();
    _isInit = true;
  }
  // Stored before the request, because a platform may answer inside Authenticate. A later SignIn
  // replaces it.
  m_callLogin = std::move(callLogin);
  // The platform may answer after this object is gone.
  std::weak_ptr<GameCenter> self = weak_from_this();
  engine::SocialPlatform::Authenticate([self](bool success) {
    if (std::shared_ptr<GameCenter> center = self.lock()) center->HandleAuthenticated(success);
  });
}

void GameCenter::HandleAuthenticated(bool success) {
  if (success) {
    const engine::SocialPlatform::LocalUser user = engine::SocialPlatform::localUser();
    m_uid = user.id;
    m_uname = user.userName;
    // The player's name and id stay out of the log.
    if (isDebug) engine::Log::Info(std::string("== GameCenter ==signed in, under age: ") + (user.underage ? "true" : "false"));
  } else {
    engine::Log::Error("==  Authenticate 登录失败 ==");
  }
  if (m_callLogin) m_callLogin(success);
}

bool GameCenter::IsSignIn() { return engine::SocialPlatform::localUser().authenticated; }

void GameCenter::SignOut() {
  // Without an earlier SignIn on this object there is nothing to undo, even if the platform has a
  // signed-in user.
  if (_isInit && IsSignIn()) OnSignOut();
}

}  // namespace kenel::third
