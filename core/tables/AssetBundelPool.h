// AssetBundelPool: the process-wide cache of downloaded content by name: texts, byte blocks,
// pictures and objects taken from bundles.
//
// Readers look here before the packaged resources. A text nothing registered is read from the
// local text folder of the downloads (not cached); a byte block nothing registered from the
// packaged resource "WWWText/<name>" (not cached). Nothing is evicted.
//
// Example:
//   AssetBundelPool::Instance().AddTxtFileWithName("LevelSpeed", downloadedText);
//   std::string text = AssetBundelPool::Instance().GetTxtFileWithName("LevelSpeed");
//   if (text.empty()) { /* fall back to the packaged table */ }
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Image.h"

class AssetBundelPool {
 public:
  using Picture = std::shared_ptr<const engine::Image>;

  // Instance: the shared cache, created empty on first use and kept for the process.
  static AssetBundelPool& Instance();

  // AddTxtFileWithName: stores `text` under `name`, replacing an earlier one.
  void AddTxtFileWithName(std::string_view name, std::string text);
  // GetTxtFileWithName: the text stored under `name`, else the file "<name>.txt" of the local
  // text folder; the empty text when neither is there.
  std::string GetTxtFileWithName(std::string_view name) const;

  // AddBytesWithName: stores `bytes` under `name`, replacing an earlier block.
  void AddBytesWithName(std::string_view name, std::vector<std::uint8_t> bytes);
  // GetBytesWithName: the block stored under `name`, else the packaged "WWWText/<name>", else
  // an empty block.
  std::vector<std::uint8_t> GetBytesWithName(std::string_view name) const;
  // GetIsContianData: whether a byte block is stored under `name`.
  bool GetIsContianData(std::string_view name) const;

  // AddAssetBundle: keeps the object taken from a bundle; the first one under a name stays.
  void AddAssetBundle(std::string_view name, std::shared_ptr<const void> temp);
  // GetAssetBundle: the object kept under `name`, or none.
  std::shared_ptr<const void> GetAssetBundle(std::string_view name) const;

  // AddImageWithName: stores `texture` (possibly none) under `name`, replacing an earlier one.
  void AddImageWithName(std::string_view name, Picture texture);
  // GetImageWithName: the picture stored under `name`, or none.
  Picture GetImageWithName(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> textPool_;
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> bytesData_;
  std::map<std::string, Picture, std::less<>> imagePool_;
  std::map<std::string, std::shared_ptr<const void>, std::less<>> assetBundeList_;
};
