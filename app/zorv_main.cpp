// The game's main job, headless: boot an empty scene, read the start-up configuration tables,
// run 600 frames of 1/60 s and print what was read and one summary line.
#include <chrono>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"

int main(int argc, char** argv) {
  CLI::App app{"Zorv: the runner game, headless"};
  engine::Application::AddCommandLineOption(app);
  engine::Resources::AddCommandLineOption(app);
  CLI11_PARSE(app, argc, argv);

  engine::SceneFiles::Use();

  constexpr int kFrames = 600;
  constexpr float kFrameSeconds = 1.0f / 60.0f;
  engine::SceneManager::RegisterScene("Empty", [] {});
  engine::SceneManager::LoadScene("Empty");

  int tableRows = 0;
  int skippedRows = 0;
  const auto& tables = ZorvGameDataServiceImpl::SharedGameDataService()->LoadedTables();
  for (const ZorvGameDataServiceImpl::TableLoad& table : tables) {
    tableRows += table.read.rows;
    skippedRows += table.read.skipped;
  }
  std::printf("zorv: %zu configuration tables read at start-up, %d rows (%d bad rows left out)\n", tables.size(),
              tableRows, skippedRows);

  const auto start = std::chrono::steady_clock::now();
  engine::Loop::Run(kFrames, kFrameSeconds);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;

  std::printf("zorv: scene '%s', %d frames of 1/60 s headless (%.2f s game time) in %.3f ms wall time\n",
              engine::SceneManager::GetActiveScene().name().c_str(), engine::Time::frameCount(),
              engine::Time::timeAsDouble(), wall.count());

  if (!engine::Prefs::Shared().SaveIfChanged()) engine::Log::Error("zorv: the settings could not be saved");
  return 0;
}
