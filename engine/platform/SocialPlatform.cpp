#include "engine/platform/SocialPlatform.h"

#include <utility>

namespace engine {
namespace {
std::shared_ptr<SocialPlatform::Platform>& SocialPlatformInstalled() {
  static std::shared_ptr<SocialPlatform::Platform> platform;
  return platform;
}
}  // namespace

std::shared_ptr<SocialPlatform::Platform> SocialPlatform::Use(std::shared_ptr<Platform> platform) {
  return std::exchange(SocialPlatformInstalled(), std::move(platform));
}

SocialPlatform::Platform* SocialPlatform::active() { return SocialPlatformInstalled().get(); }

void SocialPlatform::Authenticate(std::function<void(bool success)> done) {
  // The platform may be replaced while it answers; it is kept alive for the call.
  if (std::shared_ptr<Platform> platform = SocialPlatformInstalled()) return platform->Authenticate(std::move(done));
  if (done) done(false);
}

SocialPlatform::LocalUser SocialPlatform::localUser() {
  return SocialPlatformInstalled() ? SocialPlatformInstalled()->localUser() : LocalUser{};
}

}  // namespace engine
