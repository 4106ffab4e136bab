// The game's main job, headless: boot an empty scene, read the start-up configuration tables,
// run 600 frames of 1/60 s and print what was read and one summary line; then run the stand-in
// runner on the first level map for 60 simulated seconds and print what the road made; then run
// the heroine in the run scene on the first level map for 60 simulated seconds (no input yet) and
// print her distance, the roads she passed and the frame rate of the simulation; last, play the
// recorded input of the first level map and print what the heroine made of it (with
// --record-input, first record a new one into the given file).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "core/PlayerPrefs.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/RecordedRun.h"
#include "run/StandInRunner.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMinuteFrames = 60 * 60;

void ReportStartUpTables() {
  int tableRows = 0;
  int skippedRows = 0;
  const auto& tables = ZorvGameDataServiceImpl::SharedGameDataService()->LoadedTables();
  for (const ZorvGameDataServiceImpl::TableLoad& table : tables) {
    tableRows += table.read.rows;
    skippedRows += table.read.skipped;
  }
  std::printf("zorv: %zu configuration tables read at start-up, %d rows (%d bad rows left out)\n", tables.size(),
              tableRows, skippedRows);
}

void RunEmptyScene() {
  constexpr int kFrames = 600;
  const auto start = std::chrono::steady_clock::now();
  engine::Loop::Run(kFrames, kFrameSeconds);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  std::printf("zorv: scene '%s', %d frames of 1/60 s headless (%.2f s game time) in %.3f ms wall time\n",
              engine::SceneManager::GetActiveScene().name().c_str(), engine::Time::frameCount(),
              engine::Time::timeAsDouble(), wall.count());
}

void RunStandInRunner() {
  engine::SceneManager::RegisterScene("SC_Game", [] {});
  engine::SceneManager::LoadScene("SC_Game");
  StandInRunner run = StandInRunner::Build(StandInRunner::LoadLevels(), 30.0f);
  run.Start();
  engine::Loop::Run(kMinuteFrames, kFrameSeconds);
  const RoadRunSummary road = run.Summary();
  std::printf("zorv: road run on the first level map, %.0f s at 30 units/s, %.0f units: %d roads placed (%d made), "
              "%lld recycled\n",
              road.seconds, road.distance, road.roadsPlaced, road.roadTemplates, road.roadsRecycled);
  std::printf("zorv: %lld pattern objects laid (%d made), %lld back in the pool\n", road.objectsLaid,
              road.objectTemplates, road.objectsPooled);
}

// RunHeroineWithoutInput: the run scene as authored (preloader, start-up, the heroine's template).
void RunHeroineWithoutInput() {
  engine::SceneManager::RegisterScene("SC_Game", [] {
    if (auto scene = engine::Resources::LoadTemplate("Scenes/SC_Game")) scene->InstantiateRoots();
  });
  engine::SceneManager::LoadScene("SC_Game");
  engine::Loop::Run(5 * 60, kFrameSeconds);  // preloading and the start sequence
  const Player* heroine = Player::sharedPlayer();
  const RoadFollower* follower = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  if (follower == nullptr) {
    engine::Log::Error("zorv: the run scene holds no heroine on a road");
    return;
  }
  const float fromDist = heroine->totalDist;
  const long long fromRoads = follower->passedPathCount();
  const auto runStart = std::chrono::steady_clock::now();
  engine::Loop::Run(kMinuteFrames, kFrameSeconds);
  const std::chrono::duration<double> runWall = std::chrono::steady_clock::now() - runStart;
  std::printf("zorv: the heroine on the first level map, 60 s without input: %.0f units at %.0f units/s, %lld roads "
              "passed, %.0f simulated frames/s\n",
              heroine->totalDist - fromDist, follower->speed, follower->passedPathCount() - fromRoads,
              kMinuteFrames / runWall.count());
}

// PlayRecordedRun: the recorded input of the first level map (first recorded anew into
// `recordInput` when one is given); false when the recording could not be made.
bool PlayRecordedRun(const std::string& recordInput) {
  const std::filesystem::path recording =
      recordInput.empty() ? engine::Resources::Root() / "input/FirstLevel.input" : std::filesystem::path(recordInput);
  if (!recordInput.empty() && !RecordedRun::Record(recording, 120.0f)) return false;
  if (const std::optional<RecordedRunSummary> played = RecordedRun::Play(recording)) {
    std::printf("zorv: %s\n", RecordedRun::Describe(*played).c_str());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Zorv: the runner game, headless"};
  engine::Application::AddCommandLineOption(app);
  engine::Resources::AddCommandLineOption(app);
  std::string recordInput;
  app.add_option("--record-input", recordInput, "record a new input file for the first level map first");
  CLI11_PARSE(app, argc, argv);
  ComposeGameServices();

  RegisterAllComponents();
  engine::SceneFiles::Use();
  engine::SceneManager::RegisterScene("Empty", [] {});
  engine::SceneManager::LoadScene("Empty");

  ReportStartUpTables();
  RunEmptyScene();
  RunStandInRunner();
  RunHeroineWithoutInput();
  const bool played = PlayRecordedRun(recordInput);

  if (!engine::Prefs::Shared().SaveIfChanged()) engine::Log::Error("zorv: the settings could not be saved");
  if (!Quillon::PlayerPrefs::WaitForPendingWrites()) engine::Log::Error("zorv: the last save could not be written");
  return played ? 0 : 1;
}
