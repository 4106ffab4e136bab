/*
 * Fetches level bytes and configuration texts: bytes are looked up under the table folder and
 * copied out of the asset, while texts go through the table loader's shared instance.
 */
#include "level/data/LevelDataSource.h"

#include "core/tables/DownLoadServer.h"
#include "engine/resources/Resources.h"

std::optional<engine::Bytes> PackagedLevelDataSource::GetBytes(std::string_view resourceName) {
  auto asset = engine::Resources::LoadBytes(std::string(DownLoadServer::kTableFolder) + std::string(resourceName));
  if (!asset) return std::nullopt;
  return engine::Bytes(asset->bytes().begin(), asset->bytes().end());
}

std::string PackagedLevelDataSource::LoadText(std::string_view txtName) {
  return DownLoadServer::GetInstance()->Load(txtName, true);
}
