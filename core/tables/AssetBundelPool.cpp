#include "core/tables/AssetBundelPool.h"

AssetBundelPool& AssetBundelPool::Instance() {
  static AssetBundelPool pool;
  return pool;
}

void AssetBundelPool::AddTxtFileWithName(std::string_view name, std::string text) {
  textPool_.insert_or_assign(std::string(name), std::move(text));
}

std::string AssetBundelPool::GetTxtFileWithName(std::string_view name) const {
  const auto found = textPool_.find(name);
  return found != textPool_.end() ? found->second : std::string();
}

void AssetBundelPool::AddImageWithName(std::string_view name, Picture texture) {
  imagePool_.insert_or_assign(std::string(name), std::move(texture));
}

AssetBundelPool::Picture AssetBundelPool::GetImageWithName(std::string_view name) const {
  const auto found = imagePool_.find(name);
  return found != imagePool_.end() ? found->second : nullptr;
}
