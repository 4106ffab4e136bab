// A fresh directory under the system's temporary directory, removed with everything in it
// when the object goes away. Tests put settings stores, recordings and data directories there.
//
// Example:
//   zorv::testing::TemporaryDirectory dir;
//   engine::Application::SetPersistentDataPath(dir.Path().string());
//   engine::Prefs prefs(dir.Path() / "settings.prefs");
#pragma once

#include <filesystem>

namespace zorv::testing {

class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zorv::testing
