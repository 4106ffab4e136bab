// TempFolder: a fresh folder under the system's temporary directory, removed with its content
// when the fixture goes away. Tests write their resource roots and files there.
//
// Example:
//   engine::testing::TempFolder folder;
//   folder.Write("WWWText/LanguageData.txt", "Key\tText\n");
//   engine::Resources::SetRoot(folder.Path());
#pragma once

#include <filesystem>
#include <string_view>

namespace engine::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Write: puts `content` at the relative `file`, creating its folders; returns the full path.
  std::filesystem::path Write(std::string_view file, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
