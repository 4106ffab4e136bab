// kenel::third::GameCenter: a platform game-centre sign-in over the engine's social platform
// (engine/platform/SocialPlatform.h). SignIn initialises the platform object once, asks the
// platform's local user to authenticate and hands the result to the callback; a success keeps
// the local user's id and name. GGCenter and IOSCenter are the two platforms' objects, with
// nothing of their own to initialise or sign out. Nothing attaches one in this channel build.
//
// Example:
//   auto center = std::make_shared<kenel::third::GGCenter>();
//   center->SignIn([](bool ok) { if (ok) Welcome(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kenel::third {

class GameCenter : public std::enable_shared_from_this<GameCenter> {
 public:
  using LoginCallback = std::function<void(bool success)>;
  virtual ~GameCenter() = default;

  void SignIn(LoginCallback callLogin);
  void HandleAuthenticated(bool success);
  static bool IsSignIn();
  void SignOut();

  std::string m_uid;
  std::string m_uname;
  bool _isInit = false;
  // isDebug: log lines with the prefix "== GameCenter ==".
  bool isDebug = false;
  LoginCallback m_callLogin;

 protected:
  virtual void OnInit() = 0;
  virtual void OnSignOut() = 0;
};

class GGCenter : public GameCenter {
 protected:
  void OnInit() override {}
  void OnSignOut() override {}
};

class IOSCenter : public GameCenter {
 protected:
  void OnInit() override {}
  void OnSignOut() override {}
};

}  // namespace kenel::third
