/*
 * Simulates device cameras, the permission to use them and the texture they feed, with no real
 * hardware. Pose sets up the cameras and the answer to the permission request, and both lie in one
 * static state that a world reset clears. A texture plays only if its device name is among the
 * posed cameras and permission was requested in an earlier frame and granted.
 */
#include "engine/platform/DeviceCameras.h"

#include <algorithm>
#include <utility>

#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct DeviceCamerasState {
  std::vector<WebCamDevice> cameras;
  bool grant = false;
  int rotation = 0;
  bool mirrored = false;
  int askedAtFrame = -1;
};
// The second static registers the reset listener exactly once, on first use of the state.
DeviceCamerasState& TheDeviceCamerasState() {
  static DeviceCamerasState state;
  static const bool resetWithTheWorld = [] {
    World::AddResetListener([] { TheDeviceCamerasState() = DeviceCamerasState{}; });
    return true;
  }();
  (void)resetWithTheWorld;
  return state;
}
constexpr int kUnplayedSize = 16;
}  // namespace

const std::vector<WebCamDevice>& DeviceCameras::devices() { return TheDeviceCamerasState().cameras; }

void DeviceCameras::Pose(std::vector<WebCamDevice> cameras, bool grant, int rotation, bool mirrored) {
  DeviceCamerasState& state = TheDeviceCamerasState();
  state.cameras = std::move(cameras);
  state.grant = grant;
  state.rotation = rotation;
  state.mirrored = mirrored;
}

void DeviceCameras::RequestUserAuthorization() { TheDeviceCamerasState().askedAtFrame = Time::frameCount(); }

// The answer comes one frame after the request: asked in frame 10, this is false during frame 10
// and true from 11 on. A frame of -1 means nobody has asked.
bool DeviceCameras::AuthorizationAnswered() {
  const DeviceCamerasState& state = TheDeviceCamerasState();
  return state.askedAtFrame >= 0 && Time::frameCount() > state.askedAtFrame;
}

bool DeviceCameras::HasUserAuthorization() { return AuthorizationAnswered() && TheDeviceCamerasState().grant; }
int DeviceCameras::videoRotationAngle() { return TheDeviceCamerasState().rotation; }
bool DeviceCameras::videoVerticallyMirrored() { return TheDeviceCamerasState().mirrored; }
void DeviceCameras::Reset() { TheDeviceCamerasState() = DeviceCamerasState{}; }

WebCamTexture::WebCamTexture() : Texture2D(kUnplayedSize, kUnplayedSize) {}

WebCamTexture::WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight, int requestedFPS)
    : Texture2D(kUnplayedSize, kUnplayedSize),
      deviceName_(std::move(deviceName)),
      requestedWidth_(requestedWidth),
      requestedHeight_(requestedHeight),
      requestedFPS_(requestedFPS) {}

// Does nothing for an unknown camera or without permission, so the texture keeps its 16 by 16 size
// and the caller may try again later. A requested size of zero or less starts playing without
// resizing.
void WebCamTexture::Play() {
  const std::vector<WebCamDevice>& cameras = DeviceCameras::devices();
  const bool known = std::any_of(cameras.begin(), cameras.end(), [this](const WebCamDevice& c) { return c.name == deviceName_; });
  if (!known || !DeviceCameras::HasUserAuthorization()) return;
  if (!playing_ && requestedWidth_ > 0 && requestedHeight_ > 0 && (width() != requestedWidth_ || height() != requestedHeight_)) {
    Reinitialize(requestedWidth_, requestedHeight_);
    // The feed: a soft grey-blue room, the same on every run.
    std::vector<Color32> pixels(static_cast<std::size_t>(requestedWidth_) * requestedHeight_, Color32{96, 112, 136, 255});
    SetPixels32(pixels);
  }
  playing_ = true;
}

}  // namespace engine
