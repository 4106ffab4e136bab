// The game's main job, headless: boot an empty scene, read the start-up configuration tables,
// run 600 frames of 1/60 s and print what was read and one summary line; then run the stand-in
// runner on the first level map for 60 simulated seconds and print what the road made; then run
// the heroine in the run scene on the first level map for 60 simulated seconds (no input yet) and
// print her distance, the roads she passed and the frame rate of the simulation; last, play the
// recorded input of the first level map and print what the heroine made of it (with
// --record-input, first record a new one into the given file).
//
// Before anything runs, the data directory and the resources are checked (exit code 2 when one
// cannot serve), then the tables' key and the first level map (exit code 1); the save is read
// once, where the launch sequence reads it. A stage that cannot run, or a save or settings file
// that cannot be written at the end, makes the exit code 1.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#include "core/PlayerPrefs.h"
#include "core/cipher/StreamHelper.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableKey.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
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

// StartUpAsTheLaunchDoes: the first steps of the launch sequence's initialisation, in its order:
// 60 frames a second, a screen that never sleeps, then the save store's start-up read, once and
// before any service reads a value, so this run starts from what the last one kept. An unreadable
// save is set aside (logged) and the run starts from an empty one.
void StartUpAsTheLaunchDoes() {
  constexpr int kLaunchFrameRate = 60;
  engine::Time::SetTargetFrameRate(kLaunchFrameRate);
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  (void)Quillon::PlayerPrefs::ReloadFromDisk(true);
}

constexpr int kBadSetUp = 2;
constexpr int kStageFailed = 1;

// CheckResources: the resource root holds the built tables; the reason when it does not.
std::optional<std::string> CheckResources(bool fromFlag) {
  namespace fs = std::filesystem;
  const fs::path root = engine::Resources::root();
  const std::string source = fromFlag ? "--resources" : (std::getenv(engine::Resources::kRootSetting) != nullptr
                                                             ? std::string(engine::Resources::kRootSetting)
                                                             : std::string("the default resources"));
  std::error_code ec;
  if (root.empty()) return source + " is empty; name the folder the build filled (build/resources)";
  if (!fs::is_directory(root, ec)) return source + " [" + root.string() + "] is no folder" + (ec ? ": " + ec.message() : "");
  const fs::path tables = root / std::string(DownLoadServer::kTableFolder);
  bool anyTable = false;
  for (const fs::directory_entry& entry : fs::directory_iterator(tables, ec)) {
    if (entry.path().extension() == ".txt") anyTable = true;
  }
  if (!anyTable) {
    return source + " [" + root.string() + "] holds no built tables in " + std::string(DownLoadServer::kTableFolder) +
           "; build the game first (scripts/build.sh)";
  }
  return std::nullopt;
}

// CheckTablesAndLevels: every built table deciphers with the table key and the first level map
// is there; one error line for each that does not (rather than one for every later lookup).
bool CheckTablesAndLevels() {
  namespace fs = std::filesystem;
  const fs::path tables = engine::Resources::root() / std::string(DownLoadServer::kTableFolder);
  std::vector<fs::path> names;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(tables, ec)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path());
  }
  std::sort(names.begin(), names.end());
  bool ok = true;
  const std::string key = TableKey::Text();
  for (const fs::path& table : names) {
    std::string error;
    const std::optional<std::string> text = engine::Files::ReadAllText(table, &error);
    if (!text) {
      engine::Log::Error("zorv: table [" + table.string() + "] cannot be read: " + error);
      ok = false;
      continue;
    }
    const Core::Kernel::Cipher::AESCode::Result plain = Core::Kernel::StreamHelper::Decrypt(*text, key);
    if (!plain) {
      engine::Log::Error("zorv: table [" + table.filename().string() + "] does not decipher with the table key (" +
                         std::string(TableKey::kSetting) + "): " + plain.error);
      ok = false;
    }
  }
  for (const char* level : {"plevel_map.bytes", "pfeverBytesData.bytes"}) {
    if (!engine::Files::Exists(tables / level)) {
      engine::Log::Error("zorv: the first level map's file [" + (tables / level).string() + "] is missing");
      ok = false;
    }
  }
  return ok;
}

bool RunStandInRunner() {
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
  if (road.roadsPlaced > 0) return true;
  engine::Log::Error("zorv: the road run placed no road");
  return false;
}

// RunHeroineWithoutInput: the run scene as authored (preloader, start-up, the heroine's template).
bool RunHeroineWithoutInput() {
  engine::SceneManager::RegisterScene("SC_Game", [] {
    if (auto scene = engine::Resources::LoadTemplate("Scenes/SC_Game")) scene->InstantiateRoots();
  });
  engine::SceneManager::LoadScene("SC_Game");
  engine::Loop::Run(5 * 60, kFrameSeconds);  // preloading and the start sequence
  const Player* heroine = Player::sharedPlayer();
  const RoadFollower* follower = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  if (follower == nullptr) {
    engine::Log::Error("zorv: the run scene holds no heroine on a road");
    return false;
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
  return true;
}

// PlayRecordedRun: the recorded input of the first level map (first recorded anew into
// `recordInput` when one is given); false when it could not be recorded or played.
bool PlayRecordedRun(const std::string& recordInput) {
  const std::filesystem::path recording =
      recordInput.empty() ? engine::Resources::root() / "input/FirstLevel.input" : std::filesystem::path(recordInput);
  if (!recordInput.empty() && !RecordedRun::Record(recording, 120.0f)) return false;
  const std::optional<RecordedRunSummary> played = RecordedRun::Play(recording);
  if (!played) return false;
  std::printf("zorv: %s\n", RecordedRun::Describe(*played).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Zorv: the runner game, headless"};
  engine::Application::AddCommandLineOption(app);
  engine::Resources::AddCommandLineOption(app);
  std::string recordInput;
  app.add_option("--record-input", recordInput, "record a new input file for the first level map first");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help is no error; a command line that does not parse is a bad set-up like a bad folder.
    return app.exit(error) == 0 ? 0 : kBadSetUp;
  }

  std::string dataError;
  if (!engine::Application::CheckPersistentDataPath(&dataError)) {
    std::fprintf(stderr, "zorv: no usable data directory: %s\n", dataError.c_str());
    return kBadSetUp;
  }
  if (const std::optional<std::string> resourcesError = CheckResources(app.count("--resources") > 0)) {
    std::fprintf(stderr, "zorv: no usable resources: %s\n", resourcesError->c_str());
    return kBadSetUp;
  }
  if (!CheckTablesAndLevels()) {
    std::fprintf(stderr, "zorv: the resources cannot be played (see the errors above); nothing was run\n");
    return kStageFailed;
  }
  ComposeGameServices();

  RegisterAllComponents();
  engine::SceneFiles::Use();
  engine::SceneManager::RegisterScene("Empty", [] {});
  engine::SceneManager::LoadScene("Empty");
  StartUpAsTheLaunchDoes();

  ReportStartUpTables();
  RunEmptyScene();
  bool ran = RunStandInRunner();
  ran = RunHeroineWithoutInput() && ran;
  ran = PlayRecordedRun(recordInput) && ran;

  bool kept = Quillon::PlayerPrefs::Flush();
  // The writer thread puts the save on disk; the process must not end before it has.
  kept = Quillon::PlayerPrefs::WaitForPendingWrites() && kept;
  if (!engine::Prefs::Shared().SaveIfChanged()) {
    engine::Log::Error("zorv: the settings could not be saved");
    kept = false;
  }
  if (!kept) std::fprintf(stderr, "zorv: what this run changed was not saved (see the errors above)\n");
  return ran && kept ? 0 : kStageFailed;
}
