// The digest file kept beside a save or settings file, read as a start reads it: a good file and
// its previous generation lie beside the input taken as their digest file, and every verdict
// must come back without a crash, whatever the digest file holds.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/CheckedFile.h"
#include "engine/platform/Files.h"
#include "fuzz/targets/FuzzInput.h"

namespace {

// ScratchFiles: the file, its previous generation and its digest, deleted when the run ends.
struct ScratchFiles {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zorv-fuzz-digest-" + std::to_string(::getpid()) + ".prefs");
  ScratchFiles() {
    (void)engine::Files::WriteAllBytes(path, zorv_fuzz::Bytes(reinterpret_cast<const std::uint8_t*>("newest\n"), 7));
    (void)engine::Files::WriteAllBytes(engine::CheckedFile::PreviousPath(path),
                                       zorv_fuzz::Bytes(reinterpret_cast<const std::uint8_t*>("previous\n"), 9));
  }
  ~ScratchFiles() {
    std::error_code ignored;
    for (const std::filesystem::path& each :
         {path, engine::CheckedFile::PreviousPath(path), engine::CheckedFile::DigestPath(path)}) {
      std::filesystem::remove(each, ignored);
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  static const ScratchFiles files;
  if (!engine::Files::WriteAllBytes(engine::CheckedFile::DigestPath(files.path), zorv_fuzz::Bytes(data, size))) return 0;
  for (const engine::CheckedFile::Generation& generation : engine::CheckedFile::Read(files.path)) {
    (void)generation.content.size();
  }
  return 0;
}
