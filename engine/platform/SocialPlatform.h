// SocialPlatform: the device's social game service (a platform sign-in with a local user). This
// platform has none of its own: without one installed, an authentication answers false at once
// and the local user is empty and not authenticated. Tests and ports install one with Use.
//
// Main thread only; a platform may answer inside Authenticate or on a later frame.
//
// Example:
//   engine::SocialPlatform::Authenticate([](bool ok) { if (ok) Greet(engine::SocialPlatform::localUser().userName); });
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class SocialPlatform {
 public:
  struct LocalUser {
    std::string id;
    std::string userName;
    bool underage = false;
    bool authenticated = false;
  };
  class Platform {
   public:
    virtual ~Platform() = default;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual LocalUser localUser() const = 0;
  };

  // Use: installs `platform` (null: none) and returns the one it replaces.
  static std::shared_ptr<Platform> Use(std::shared_ptr<Platform> platform);
  static Platform* active();
  static void Authenticate(std::function<void(bool success)> done);
  static LocalUser localUser();
};

}  // namespace engine
