/*
 * Finds a text resource either in a downloaded bundle or among the packaged resources. Load asks
 * the bundle map about the last piece of the name; without an entry it reads the packaged
 * resource, otherwise it opens the named bundle and its dependencies, takes the first asset and
 * closes them again. The map comes from the configuration-data service, which itself loads through
 * this code, so BundleMap has to cope with being entered again.
 */
#include "core/tables/LoadResource.h"

#include <memory>
#include <vector>

#include "core/ReadWriteSupport.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/ResourcePath.h"

namespace LoadResource {
namespace {

constexpr std::string_view kBundleMapName = "dynamicUpdataData";

// "WWWText/TipsData" gives "TipsData", and a name without a slash is returned whole. The result is
// a view into the caller's text and must not outlive it.
std::string_view LastPiece(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// BundleMap returns a reference, so the empty answer needs an object that lasts beyond the call.
const SmallTables::ByName<std::string>& NoMap() {
  static const SmallTables::ByName<std::string> none;
  return none;
}

// BundleMap: the configuration-data service's map, which it reads from the downloaded
// "dynamicUpdataData" text. Without that text the map is empty, and the service is not asked:
// the service reads its own start-up tables through this loader, so asking it then (or while it
// is being asked) would build it again from inside its own construction.
const SmallTables::ByName<std::string>& BundleMap() {
  static bool asking = false;
  if (asking || AssetBundelPool::Instance().GetTxtFileWithName(kBundleMapName).empty()) return NoMap();
  asking = true;
  const SmallTables::ByName<std::string>& map =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAssetBundleInfoList();
  // Without this reset later lookups would see the empty map and read packaged resources only.
  asking = false;
  return map;
}

// Used for names from the map and from dependency lists. A name that Join turns down becomes an
// ordinary failed result, and no file is opened for it.
engine::LoadResult<engine::AssetBundle> OpenBundle(std::string_view bundleName) {
  const std::optional<std::filesystem::path> path = engine::ResourcePath::Join(Resources::Cdn(), bundleName, "bundle");
  if (!path) return engine::LoadResult<engine::AssetBundle>::Fail("refused bundle name " + std::string(bundleName));
  return engine::AssetBundle::LoadFromFile(*path);
}

}  // namespace

std::string Resources::Cdn() { return ReadWriteSupport::asseBundleLocalPath() + "bundle/"; }

bool Resources::GetIsLoadFromResource(std::string_view name) {
  // Folders play no part in the lookup: two resources in different folders with the same last
  // piece share one map entry.
  const auto& map = BundleMap();
  return map.empty() || map.find(std::string(LastPiece(name))) == map.end();
}

std::string Resources::GetLoadPath(std::string_view name) {
  const auto& map = BundleMap();
  const auto found = map.find(std::string(LastPiece(name)));
  return found == map.end() ? std::string() : found->second;
}

// Takes the path as given, without the map, the bundle folder or any dependencies.
engine::LoadResult<const engine::TextAsset> Resources::LoadBundle(const std::string& path) {
  engine::LoadResult<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromFile(path);
  if (!bundle) return engine::LoadResult<const engine::TextAsset>::Fail(bundle.error());
  // front() on an empty list is undefined, so a bundle without assets must be turned away first.
  if (bundle->allAssetNames().empty()) return engine::LoadResult<const engine::TextAsset>::Fail(path + " holds no asset");
  engine::LoadResult<const engine::TextAsset> asset = bundle->LoadText(bundle->allAssetNames().front());
  bundle->Unload();
  return asset;
}

// Once the map names a bundle there is no way back to the packaged resource: if that bundle or a
// dependency cannot be opened, the load fails.
engine::LoadResult<const engine::TextAsset> Resources::Load(std::string_view name) {
  if (GetIsLoadFromResource(name)) return engine::Resources::LoadText(name);
  const std::string bundleName = GetLoadPath(name);
  // The bundles this one depends on stay open until its asset is taken.
  std::vector<std::shared_ptr<engine::AssetBundle>> dependencies;
  engine::LoadResult<engine::AssetBundle> bundle = OpenBundle(bundleName);
  if (!bundle) {
    // The error goes back to the caller in any case; the log line appears only while isDebug is
    // set.
    DebugError(bundle.error());
    return engine::LoadResult<const engine::TextAsset>::Fail(bundle.error());
  }
  for (const std::string& dependency : bundle->dependencies()) {
    engine::LoadResult<engine::AssetBundle> opened = OpenBundle(dependency);
    if (!opened) return engine::LoadResult<const engine::TextAsset>::Fail(opened.error());
    dependencies.push_back(opened.shared());
  }
  if (bundle->allAssetNames().empty()) {
    return engine::LoadResult<const engine::TextAsset>::Fail("bundle " + bundleName + " holds no asset");
  }
  engine::LoadResult<const engine::TextAsset> asset = bundle->LoadText(bundle->allAssetNames().front());
  // The asset has been taken by now, so the bundle is closed first and the ones it depends on
  // after it.
  bundle->Unload();
  for (const auto& dependency : dependencies) dependency->Unload();
  return asset;
}

void Resources::DebugError(std::string_view obj) {
  if (isDebug) engine::Log::Error("= LoadResource = " + std::string(obj));
}

}  // namespace LoadResource
