/*
 * Queues screenshot requests and turns them into PNG files when WritePending() runs, or returns
 * the picture at once as a texture. Both ways ask DrawnScreen() first and fall back to a fill of
 * BlankScreenColour() when it gives null. The file path encodes that fill row by row, while the
 * texture path has to hold every pixel.
 */
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/PngRows.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldScopedState.h"

namespace engine {
namespace {

struct Request {
  std::string filename;
  int superSize = 1;
};

struct Pending {
  std::vector<Request> requests;
};

}  // namespace

void ScreenCapture::CaptureScreenshot(std::string filename, int superSize) {
  RenderSystem::Shared();  // the end of the frame must be hooked up to write it
  WorldScopedState<Pending>().requests.push_back(Request{std::move(filename), std::max(superSize, 1)});
}

// Null can mean that there is no drawer or that the drawer had no picture to give; callers treat
// both alike.
std::shared_ptr<Texture2D> ScreenCapture::DrawnScreen(int superSize) {
  FrameDrawer* drawer = FrameDrawer::Current();
  std::shared_ptr<Texture2D> drawn = drawer != nullptr ? drawer->ReadScreen(std::max(superSize, 1)) : nullptr;
  if (drawn) drawn->SetName("Screenshot");
  return drawn;
}

Color ScreenCapture::BlankScreenColour() {
  Color fill = Color::black();
  if (const Camera* camera = Camera::main()) {
    fill = camera->backgroundColor();
    // A background may be see-through, but a screen is not: (1, 0, 0, 0) becomes opaque red.
    fill.a = 1.0f;
  }
  return fill;
}

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
  // Clamped here because the fallback size uses it too: a 64 x 114 screen at 2 gives 128 x 228.
  superSize = std::max(superSize, 1);
  if (std::shared_ptr<Texture2D> drawn = DrawnScreen(superSize)) return drawn;
  auto picture = std::make_shared<Texture2D>(Screen::width() * superSize, Screen::height() * superSize,
                                             TextureFormat::RGBA32, false);
  const Color fill = BlankScreenColour();
  // Filled in place: a full-screen list of pixels beside the texture would hold the frame twice.
  for (int y = 0; y < picture->height(); ++y) {
    for (int x = 0; x < picture->width(); ++x) picture->SetPixel(x, y, fill);
  }
  picture->SetName("Screenshot");
  return picture;
}

namespace {

// ScreenPng: the screen as a PNG. Nothing drawn means one colour, encoded row by row without a
// picture of the whole screen in memory.
std::vector<std::uint8_t> ScreenPng(int superSize) {
  if (const std::shared_ptr<Texture2D> drawn = ScreenCapture::DrawnScreen(superSize)) return drawn->EncodeToPNG();
  const int width = std::max(Screen::width() * superSize, 1);
  const Color32 fill = ScreenCapture::BlankScreenColour().ToColor32();
  // The row number is ignored since all rows are the same colour.
  return EncodePngRows(width, Screen::height() * superSize, [&](int, std::uint8_t* rgba) {
    for (int x = 0; x < width; ++x, rgba += 4) {
      rgba[0] = fill.r;
      rgba[1] = fill.g;
      rgba[2] = fill.b;
      rgba[3] = fill.a;
    }
  });
}

}  // namespace

void ScreenCapture::WritePending() {
  std::vector<Request> requests = std::move(WorldScopedState<Pending>().requests);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly; otherwise a
  // request might be written again next time.
  WorldScopedState<Pending>().requests.clear();
  for (const Request& request : requests) {
    std::filesystem::path path(request.filename);
    // Other paths are used as given, outside the persistent data directory if they say so.
    if (path.is_relative()) path = std::filesystem::path(Application::persistentDataPath()) / path;
    const std::vector<std::uint8_t> png = ScreenPng(request.superSize);
    std::string error;
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    // An empty encoding counts as a failure before any file is touched. A failed request is logged
    // and the loop goes on to the next.
    if (png.empty() || !Files::WriteAtomically(path, bytes, &error)) {
      Log::Error("ScreenCapture: the screenshot \"" + path.string() + "\" could not be written: " + error);
    }
  }
}

}  // namespace engine
