// DeviceCameras: the device's cameras, their permission and their live pictures. This platform
// has none; the simulated device poses a camera list, whether permission is granted, and the
// rotation and mirroring its pictures report (Pose). A permission request is answered on the
// next frame, never in the frame it was asked.
//
// A WebCamTexture is one camera's live picture at a requested size and rate: Play, Pause, Stop;
// while it plays on a posed camera its pixels are a plain picture of the requested size (a
// camera feed of our own making), and its size is the requested one; without a camera, or
// unplayed, it keeps a 16 x 16 picture and never plays.
//
// Example:
//   engine::DeviceCameras::Pose({{"front", true}}, true);
//   engine::DeviceCameras::RequestUserAuthorization();
//   engine::Loop::Step();                                    // answered now
//   auto picture = std::make_shared<engine::WebCamTexture>("front", 1280, 720, 60);
//   picture->Play();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

struct WebCamDevice {
  std::string name;
  bool isFrontFacing = false;
};

class DeviceCameras {
 public:
  static const std::vector<WebCamDevice>& devices();
  // Pose: the simulated device's cameras, its permission answer and its pictures' orientation.
  static void Pose(std::vector<WebCamDevice> cameras, bool grant, int rotation = 0, bool mirrored = false);
  // RequestUserAuthorization: asks for camera permission; answered from the next frame on.
  static void RequestUserAuthorization();
  static bool AuthorizationAnswered();
  static bool HasUserAuthorization();
  static int videoRotationAngle();
  static bool videoVerticallyMirrored();
  // Reset: no cameras, nothing asked (a world reset does this).
  static void Reset();
};

class WebCamTexture : public Texture2D {
 public:
  WebCamTexture();
  WebCamTexture(std::string deviceName, int requestedWidth, int requestedHeight, int requestedFPS);

  const std::string& deviceName() const { return deviceName_; }
  void SetDeviceName(std::string name) { deviceName_ = std::move(name); }
  int requestedWidth() const { return requestedWidth_; }
  int requestedHeight() const { return requestedHeight_; }
  int requestedFPS() const { return requestedFPS_; }
  bool isPlaying() const { return playing_; }
  void Play();
  void Pause() { playing_ = false; }
  void Stop() { playing_ = false; }
  int videoRotationAngle() const { return DeviceCameras::videoRotationAngle(); }
  bool videoVerticallyMirrored() const { return DeviceCameras::videoVerticallyMirrored(); }

 private:
  std::string deviceName_;
  int requestedWidth_ = 0;
  int requestedHeight_ = 0;
  int requestedFPS_ = 0;
  bool playing_ = false;
};

}  // namespace engine
