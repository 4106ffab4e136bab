#include "services/launch/DownLoadAssetbnudleManager.h"

#include <filesystem>
#include <memory>

#include "core/tables/AssetBundelPool.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/TextAsset.h"

namespace {

// Take: the asset `name` of the bundle file `file`, the bundle unloaded after; none (logged)
// when the file or the asset is missing.
std::shared_ptr<const engine::TextAsset> Take(const std::string& file, std::string_view name) {
  engine::LoadResult<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(file);
  if (!bundle) {
    engine::Log::Error("DownLoadAssetbnudleManager: " + bundle.error());
    return nullptr;
  }
  engine::LoadResult<const engine::TextAsset> asset = bundle->LoadText(name);
  bundle->Unload();
  if (!asset) {
    engine::Log::Error("DownLoadAssetbnudleManager: " + file + " holds no " + std::string(name) + ": " + asset.error());
    return nullptr;
  }
  return asset.shared();
}

}  // namespace

std::string DownLoadAssetbnudleManager::StreamingAssets() { return engine::Application::dataPath() + "/StreamingAssets/"; }

void DownLoadAssetbnudleManager::StartDown() {
  downedPathListInfo.clear();
  StartRoutine(LoadAll());
}

engine::Routine DownLoadAssetbnudleManager::LoadAll() {
  // The shader bundle is taken once; this engine compiles its shaders itself, so its asset is
  // only kept in the cache.
  const std::string shaderName(kShaderBundle);
  if (auto shaders = Take(StreamingAssets() + shaderName + ".assetbundle", shaderName)) {
    AssetBundelPool::Instance().AddAssetBundle(shaderName, shaders);
  }
  co_await nullptr;
  for (const DownLoadInfo& info : downPathListInfo) StartRoutine(LoadOne(info));
}

engine::Routine DownLoadAssetbnudleManager::LoadOne(DownLoadInfo info) {
  co_await nullptr;  // side by side: every loader takes its bundle on the same later frame
  std::shared_ptr<const engine::TextAsset> asset = Take(StreamingAssets() + info.path + ".assetbundle", info.path);
  if (!asset) co_return;
  AssetBundelPool::Instance().AddAssetBundle(info.path, asset);
  downedPathListInfo.push_back(info.path);
  if (downedPathListInfo.size() == downPathListInfo.size() && downloadCompelete) downloadCompelete();
}
