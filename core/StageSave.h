// StageSave: the save a stage of the main job plays on, apart from the player's. On creation the
// player's store is kept in memory, the store is pointed at files of the stage's own under the
// data directory and emptied, the clock is held at a fixed moment and the services are made
// afresh (with the caches `dropCaches` empties). Finish writes the stage's store out, then puts
// the player's store, the clock and fresh services back and removes the stage's files; it runs
// at destruction when not called.
//
// Example:
//   StageSave stage("shop-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc});
//   stage.clock = stage.clock.AddSeconds(900);   // the stage's clock moves on
//   bool ran = stage.started();
//   ...
//   ran = stage.Finish() && ran;
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/date/DateTime.h"

class StageSave {
 public:
  StageSave(std::string_view name, engine::DateTime at, std::function<void()> dropCaches = {});
  ~StageSave();
  StageSave(const StageSave&) = delete;
  StageSave& operator=(const StageSave&) = delete;

  // started: the stage's empty store was taken up.
  bool started() const { return started_; }
  // Finish: false when the stage's store could not be written or the player's not put back.
  bool Finish();

  // clock: the moment the game's clock reads while the stage runs.
  engine::DateTime clock;

 private:
  void FreshServices() const;

  std::string kept_;
  std::filesystem::path aside_;
  std::function<void()> dropCaches_;
  bool started_ = false;
  bool finished_ = false;
};
