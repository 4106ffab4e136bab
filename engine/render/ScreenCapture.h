// ScreenCapture: pictures of the screen.
//
// A screenshot is written as a PNG at the end of the frame in which it was asked for, once the
// cameras have rendered; a relative file name is put in the persistent data directory. The file
// appears whole or not at all (written aside and renamed), so a caller polling for it never
// reads half a picture. With a drawing backend (engine/render/FrameDrawer.h) the picture is the
// frame it drew last. Headless there is no drawn image: the picture has the screen's size
// (times `superSize`) and the main camera's background colour, opaque (black without a main
// camera), and its file is encoded row by row, never held as a whole picture. A file that cannot
// be written is logged.
//
// Example:
//   engine::ScreenCapture::CaptureScreenshot("shot.png");
//   engine::Loop::Step();
//   bool there = engine::Files::Exists(engine::Application::persistentDataPath() + "/shot.png");
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class ScreenCapture {
 public:
  static void CaptureScreenshot(std::string filename, int superSize = 1);
  // CaptureScreenshotAsTexture: the picture at once, as a texture.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture(int superSize = 1);

  // Engine-internal: the end of the frame writes what was asked for.
  static void WritePending();
  // Engine-internal: the drawing backend's last frame (`superSize` times the screen), null when
  // nothing draws; and the colour a screen nothing draws shows throughout.
  static std::shared_ptr<Texture2D> DrawnScreen(int superSize);
  static Color BlankScreenColour();
};

}  // namespace engine
