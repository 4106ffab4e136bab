#include "app/stages/SaveCopy.h"

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"

using Quillon::PlayerPrefs;

namespace {

PlayerPrefs::FilePaths CopyPaths(const std::filesystem::path& copy) { return {copy.string(), copy.string() + "-secure"}; }

}  // namespace

SaveCopy::SaveCopy() : copy_(std::filesystem::path(engine::Application::temporaryCachePath()) / "players-save-copy") {
  // What is still on its way to the player's files lands there first.
  if (!PlayerPrefs::WaitForPendingWrites()) engine::Log::Error("zorv: the player's save was not written before the stages");
  PlayerPrefs::SetFilePaths(CopyPaths(copy_));
}

SaveCopy::~SaveCopy() {
  (void)PlayerPrefs::WaitForPendingWrites();
  PlayerPrefs::SetFilePaths(std::nullopt);
  // The whole store, changed or not since the last write: the copy may hold writes the player's
  // save never had.
  if (!PlayerPrefs::SetSerializedInput(PlayerPrefs::GetSerializedOutput()) || !PlayerPrefs::WaitForPendingWrites()) {
    engine::Log::Error("zorv: the player's save could not be written after the stages");
  }
  const PlayerPrefs::FilePaths copy = CopyPaths(copy_);
  (void)engine::CheckedFile::Delete(copy.plain);
  (void)engine::CheckedFile::Delete(copy.secure);
}
