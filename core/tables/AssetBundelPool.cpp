/*
 * Holds four independent maps, so one name can stand for a text, a byte block, a picture and a
 * bundle object at once. Texts and bytes fall back to storage on a miss; pictures and bundle
 * objects have no fallback.
 */
#include "core/tables/AssetBundelPool.h"

#include "core/tables/LoadResource.h"

#include "core/ReadWriteSupport.h"
#include "engine/resources/Resources.h"

AssetBundelPool& AssetBundelPool::Instance() {
  static AssetBundelPool pool;
  return pool;
}

void AssetBundelPool::AddTxtFileWithName(std::string_view name, std::string text) {
  textPool_.insert_or_assign(std::string(name), std::move(text));
}

std::string AssetBundelPool::GetTxtFileWithName(std::string_view name) const {
  const auto found = textPool_.find(name);
  // A stored empty text counts as found, so the local file is not read then.
  if (found != textPool_.end()) return found->second;
  return ReadWriteSupport::ReadNativeText(ReadWriteSupport::textLocalPath() + std::string(name) + ".txt");
}

void AssetBundelPool::AddBytesWithName(std::string_view name, std::vector<std::uint8_t> bytes) {
  bytesData_.insert_or_assign(std::string(name), std::move(bytes));
}

std::vector<std::uint8_t> AssetBundelPool::GetBytesWithName(std::string_view name) const {
  const auto found = bytesData_.find(name);
  if (found != bytesData_.end()) return found->second;
  // The miss is not remembered: each call for an unregistered name loads the resource and copies
  // its bytes again.
  const engine::LoadResult<const engine::TextAsset> asset = LoadResource::Resources::Load("WWWText/" + std::string(name));
  if (!asset) return {};
  const std::string& text = asset->text();
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool AssetBundelPool::GetIsContianData(std::string_view name) const { return bytesData_.contains(name); }

void AssetBundelPool::AddAssetBundle(std::string_view name, std::shared_ptr<const void> temp) {
  // try_emplace leaves an existing entry alone, whereas the other Add methods overwrite.
  assetBundeList_.try_emplace(std::string(name), std::move(temp));
}

std::shared_ptr<const void> AssetBundelPool::GetAssetBundle(std::string_view name) const {
  const auto found = assetBundeList_.find(name);
  return found != assetBundeList_.end() ? found->second : nullptr;
}

void AssetBundelPool::AddImageWithName(std::string_view name, Picture texture) {
  imagePool_.insert_or_assign(std::string(name), std::move(texture));
}

AssetBundelPool::Picture AssetBundelPool::GetImageWithName(std::string_view name) const {
  const auto found = imagePool_.find(name);
  // A picture stored as null and a name never stored give the same answer.
  return found != imagePool_.end() ? found->second : nullptr;
}
