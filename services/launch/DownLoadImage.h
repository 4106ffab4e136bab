// DownLoadImage: keeps pictures named by URL on the device ("ImageData/" under the persistent
// data directory) and in the content cache under their file names without extension.
//
// A picture already on the device is decoded (once per process) instead of fetched. A fetched
// picture of exactly 8 by 8 pixels is the server's placeholder: it counts as done but is
// neither saved nor cached. A file name that would leave the picture folder is refused.
//
// Example:
//   auto* images = owner->AddComponent<DownLoadImage>();
//   images->imagesDownLists = {url};
//   images->downLoadAllAsseteCompeleteEvent = [](bool ok) { /* show the pictures */ };
//   images->SartDownImages();
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class WebRequest;
}

class DownLoadImage : public engine::ComponentOf<DownLoadImage> {
 public:
  std::vector<std::string> imagesDownLists;
  std::function<void(bool)> downLoadAllAsseteCompeleteEvent;
  std::vector<std::string> hasDownLoad;
  float delayTime = 0.0f;

  // ImageFolder: the local picture folder.
  static std::string ImageFolder();
  void SartDownImages();
  void ExcuteCall(bool isOkey);

 private:
  void Next(std::size_t index);
  void Fetched(std::size_t index, const engine::WebRequest& request);
};
