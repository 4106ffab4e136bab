// LevelDataSource: where the level data service and the level-map selector get their bytes and
// texts, so tests and tools can hand them in without a resource folder.
//
// `PackagedLevelDataSource` is the game's: level files are the ".bytes" resources under
// "WWWText/", read as raw bytes (they are not enciphered); configuration texts come through the
// table loader (DownLoadServer), deciphered.
//
// Example:
//   auto source = std::make_unique<PackagedLevelDataSource>();
//   std::optional<engine::Bytes> bytes = source->GetBytes("plevel_map");
//   std::string strings = source->LoadText("allStringInGame");   // deciphered
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

class LevelDataSource {
 public:
  virtual ~LevelDataSource() = default;
  // GetBytes: the level file `resourceName` ("plevel_map"); nothing when there is none.
  virtual std::optional<engine::Bytes> GetBytes(std::string_view resourceName) = 0;
  // LoadText: the configuration text `txtName`, deciphered; the empty text when there is none.
  virtual std::string LoadText(std::string_view txtName) = 0;
};

class PackagedLevelDataSource : public LevelDataSource {
 public:
  std::optional<engine::Bytes> GetBytes(std::string_view resourceName) override;
  std::string LoadText(std::string_view txtName) override;
};
