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

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
  superSize = std::max(superSize, 1);
  if (FrameDrawer* drawer = FrameDrawer::Current()) {
    if (std::shared_ptr<Texture2D> drawn = drawer->ReadScreen(superSize)) {
      drawn->SetName("Screenshot");
      return drawn;
    }
  }
  auto picture = std::make_shared<Texture2D>(Screen::width() * superSize, Screen::height() * superSize,
                                             TextureFormat::RGBA32, false);
  Color fill = Color::black();
  if (const Camera* camera = Camera::main()) {
    fill = camera->backgroundColor();
    fill.a = 1.0f;
  }
  // Filled in place: a full-screen list of pixels beside the texture would hold the frame twice.
  for (int y = 0; y < picture->height(); ++y) {
    for (int x = 0; x < picture->width(); ++x) picture->SetPixel(x, y, fill);
  }
  picture->SetName("Screenshot");
  return picture;
}

void ScreenCapture::WritePending() {
  std::vector<Request> requests = std::move(WorldScopedState<Pending>().requests);
  WorldScopedState<Pending>().requests.clear();
  for (const Request& request : requests) {
    std::filesystem::path path(request.filename);
    if (path.is_relative()) path = std::filesystem::path(Application::persistentDataPath()) / path;
    const std::vector<std::uint8_t> png = CaptureScreenshotAsTexture(request.superSize)->EncodeToPNG();
    std::string error;
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (png.empty() || !Files::WriteAtomically(path, bytes, &error)) {
      Log::Error("ScreenCapture: the screenshot \"" + path.string() + "\" could not be written: " + error);
    }
  }
}

}  // namespace engine
