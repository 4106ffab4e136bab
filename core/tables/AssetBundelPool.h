// AssetBundelPool: the process-wide cache of downloaded content (texts and pictures by name).
//
// This is its least form: the content download registers texts and pictures here, and readers
// look here before the packaged resources. Files in the local text folder and asset bundles
// come with the download subsystem; until then a name nothing registered has no text.
//
// Example:
//   AssetBundelPool::Instance().AddTxtFileWithName("LevelSpeed", downloadedText);
//   std::string text = AssetBundelPool::Instance().GetTxtFileWithName("LevelSpeed");
//   if (text.empty()) { /* fall back to the packaged table */ }
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Image.h"

class AssetBundelPool {
 public:
  using Picture = std::shared_ptr<const engine::Image>;

  // Instance: the shared cache, created empty on first use and kept for the process.
  static AssetBundelPool& Instance();

  // AddTxtFileWithName: stores `text` under `name`, replacing an earlier one.
  void AddTxtFileWithName(std::string_view name, std::string text);
  // GetTxtFileWithName: the text stored under `name`; the empty text when there is none.
  std::string GetTxtFileWithName(std::string_view name) const;

  // AddImageWithName: stores `texture` (possibly none) under `name`, replacing an earlier one.
  void AddImageWithName(std::string_view name, Picture texture);
  // GetImageWithName: the picture stored under `name`, or none.
  Picture GetImageWithName(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> textPool_;
  std::map<std::string, Picture, std::less<>> imagePool_;
};
