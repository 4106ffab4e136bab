// TableFolder: a temporary resource root holding enciphered configuration tables, for tests of
// anything that reads tables through the loader. The root is in use while the fixture lives.
//
// Header-only, as it needs the game's cipher and the engine-only testing library has not got it.
//
// Example:
//   engine::testing::TableFolder tables;
//   tables.Write("LevelSpeed", "Stage\tSpeed\n1\t22\n");
//   std::string text = DownLoadServer::GetInstance()->Load("LevelSpeed", true);
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/cipher/StreamHelper.h"
#include "core/tables/TableKey.h"
#include "engine/resources/Resources.h"
#include "testing/TempFolder.h"

namespace engine::testing {

class TableFolder {
 public:
  TableFolder() { Resources::SetRoot(folder_.Path()); }
  ~TableFolder() { Resources::SetRoot({}); }
  TableFolder(const TableFolder&) = delete;
  TableFolder& operator=(const TableFolder&) = delete;

  const TempFolder& folder() const { return folder_; }

  // Write: `plain` enciphered with the table key (or `key`) as the packaged table `name`.
  void Write(std::string_view name, std::string_view plain, std::string_view key = {}) const {
    const Core::Kernel::Cipher::AESCode::Result sealed =
        Core::Kernel::StreamHelper::Encrypt(plain, key.empty() ? TableKey::Text() : std::string(key));
    if (!sealed) throw std::runtime_error("TableFolder: cannot encipher " + std::string(name));
    WriteRaw(name, sealed.text.value_or(""));
  }
  // WriteRaw: `content` as it stands as the packaged table `name`.
  void WriteRaw(std::string_view name, std::string_view content) const {
    folder_.Write("WWWText/" + std::string(name) + ".txt", content);
  }

 private:
  TempFolder folder_;
};

}  // namespace engine::testing
