// Set-up shared by the benchmarks that run the game: a fresh world with every component class
// registered and the game's services composed, as the game's start-up leaves it, and the log kept
// off the terminal (the spawner's hand-over lines would flood the report).
//
// Example:
//   bench::StartGameWorld();
//   engine::SceneManager::LoadScene("SC_Game");
#pragma once

#include "core/PlayerPrefsWriter.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"

namespace bench {

inline void StartGameWorld() {
  RegisterAllComponents();
  engine::World::Reset();
  ComposeGameServices();
  engine::Log::SetStderrEnabled(false);
}

// FinishSaveWrites: waits until the save writer's thread has put on disk what it was handed. It
// allocates as it writes, and the allocation count is the process's: a write handed over during
// the set-up (the run's start stores the save) would be booked to the counted frames.
inline void FinishSaveWrites() { (void)Quillon::PlayerPrefsWriter::Shared().Wait(); }

}  // namespace bench
