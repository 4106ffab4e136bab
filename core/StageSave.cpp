/*
 * Swaps the global store, clock and services for a stage's own and swaps them back, in an order
 * that keeps the player's data out of the stage's files and the stage's out of the player's.
 */
#include "core/StageSave.h"

#include <utility>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"

using Quillon::PlayerPrefs;

StageSave::StageSave(std::string_view name, engine::DateTime at, std::function<void()> dropCaches)
    : clock(at), dropCaches_(std::move(dropCaches)) {
  // Taken before the paths and contents change; this copy is what Finish restores.
  kept_ = PlayerPrefs::GetSerializedOutput();
  aside_ = std::filesystem::path(engine::Application::persistentDataPath()) / std::string(name);
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{aside_.string(), aside_.string() + "-secure"});
  // The callback holds `this`, so Finish has to remove it before the object goes.
  engine::DateTime::SetClock([this] { return clock.ticks(); });
  started_ = PlayerPrefs::SetSerializedInput("");
  FreshServices();
}

StageSave::~StageSave() { (void)Finish(); }

void StageSave::FreshServices() const {
  ZorvServiceFactory::DestoryServiceFactory();
  if (dropCaches_) dropCaches_();
}

bool StageSave::Finish() {
  // Only the first call can report a failure; later ones return true.
  if (finished_) return true;
  finished_ = true;
  bool ok = PlayerPrefs::Flush();
  // A stage whose save did not reach the disk did not run as it says.
  ok = PlayerPrefs::WaitForPendingWrites() && ok;
  PlayerPrefs::SetFilePaths(std::nullopt);
  engine::DateTime::SetClock({});
  ok = PlayerPrefs::SetSerializedInput(kept_) && ok;
  FreshServices();
  (void)engine::CheckedFile::Delete(aside_);
  (void)engine::CheckedFile::Delete(aside_.string() + "-secure");
  return ok;
}
