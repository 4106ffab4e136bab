// DownLoadServer: the loader of configuration tables, returning the newest text of a table.
//
// A table's text is the one the content download registered under its name when there is one
// (AssetBundelPool), else the packaged resource "WWWText/" + name; it is deciphered with the
// table key (TableKey) when asked. The loader keeps nothing: every call reads again, and the
// parsers keep what they read. Failures are logged and give what was held at that moment: the
// empty text when no table was found, the undeciphered text when only deciphering failed.
//
// The component lives on the scene object "downLoad", made on first use; it does not survive a
// scene change, and the next call makes it again.
//
// Example:
//   std::string text = DownLoadServer::GetInstance()->Load("LevelSpeed", true);
//   TableReader::Read("LevelSpeed", text, {}, parseRow);
//   std::shared_ptr<const engine::Image> icon = DownLoadServer::GetInstance()->LoadImages("icon_coin");
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Image.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class DownLoadServer : public engine::ComponentOf<DownLoadServer> {
 public:
  static constexpr std::string_view kObjectName = "downLoad";
  static constexpr std::string_view kTableFolder = "WWWText/";

  // GetInstance: the live loader, made on the object "downLoad" when there is none.
  static DownLoadServer* GetInstance();

  // Load: the text of table `txtName`, deciphered when `isDecode`.
  std::string Load(std::string_view txtName, bool isDecode) const;
  // Load: the text of an asset the caller holds, deciphered when `isDecode`; no asset gives
  // nothing (logged).
  std::optional<std::string> Load(const engine::TextAsset* textAsset, bool isDecode) const;
  // LoadImages: the picture `name` from the download cache, else the packaged picture `name`
  // (then cached, also when there is none).
  std::shared_ptr<const engine::Image> LoadImages(std::string_view name) const;

 private:
  static engine::Ref<DownLoadServer> Instance;
};
