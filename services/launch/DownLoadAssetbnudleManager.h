// DownLoadAssetbnudleManager: the loader of the asset bundles that ship in the app package
// (under "StreamingAssets/" of the application data): first the shader bundle "ShaderDepend",
// then, a frame later, every listed bundle side by side; each one's asset of the bundle's own
// name goes to the content cache (AssetBundelPool) under that name. When the last one is in,
// `downloadCompelete` runs. Nothing in the game starts it.
//
// A bundle that is missing is logged and does not count as done, so the completion does not
// run for a list with a missing bundle.
//
// Example:
//   auto* loader = object->AddComponent<DownLoadAssetbnudleManager>();
//   loader->downPathListInfo = {{"home_props", 3}};
//   loader->downloadCompelete = [] { ShowHome(); };
//   loader->StartDown();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class DownLoadAssetbnudleManager : public engine::ComponentOf<DownLoadAssetbnudleManager> {
 public:
  // DownLoadInfo: a bundle's path (its file name without ".assetbundle") and its cache version,
  // kept with the list: this engine opens a packaged bundle from its file, with no version cache.
  struct DownLoadInfo {
    std::string path;
    int versionInfo = 0;
  };
  static constexpr std::string_view kShaderBundle = "ShaderDepend";
  static constexpr int kShaderVersion = 3;

  // StreamingAssets: the folder of the bundles in the app package.
  static std::string StreamingAssets();

  void StartDown();

  std::vector<DownLoadInfo> downPathListInfo;
  std::function<void()> downloadCompelete;
  std::vector<std::string> downedPathListInfo;

 private:
  engine::Routine LoadAll();
  engine::Routine LoadOne(DownLoadInfo info);
};
