#include "level/data/LevelDataSource.h"

#include "engine/resources/Resources.h"

std::optional<engine::Bytes> PackagedLevelDataSource::GetBytes(std::string_view resourceName) {
  auto asset = engine::Resources::LoadBytes(std::string(kFolder) + std::string(resourceName));
  if (!asset) return std::nullopt;
  return engine::Bytes(asset->bytes().begin(), asset->bytes().end());
}

std::string PackagedLevelDataSource::LoadText(std::string_view txtName) {
  auto asset = engine::Resources::LoadText(std::string(kFolder) + std::string(txtName));
  return asset ? asset->text() : std::string();
}
