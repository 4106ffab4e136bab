// Set-up shared by the benchmarks that run the game: a fresh world with every component class
// registered and the game's services composed, as the game's start-up leaves it, and the log kept
// off the terminal (the spawner's hand-over lines would flood the report).
//
// Example:
//   bench::StartGameWorld();
//   engine::SceneManager::LoadScene("SC_Game");
#pragma once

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

}  // namespace bench
