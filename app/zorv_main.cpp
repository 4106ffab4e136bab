// The game's main job, headless: boot an empty scene, read the start-up configuration tables,
// run 600 frames of 1/60 s and print what was read and one summary line; then run the stand-in
// runner on the first level map for 60 simulated seconds and print what the road made; then run
// the heroine in the run scene on the first level map for 60 simulated seconds (no input yet) and
// print her distance, the roads she passed and the frame rate of the simulation; last, play the
// recorded input of the first level map and print what the heroine made of it (with
// --record-input, first record a new one into the given file), after the fever stage the recorded
// input of the attack level (--record-attack-input records it anew). With --screenshot FILE, only the
// recorded run (or, with --stage fever, the fever stage) is played, and FILE gets a picture of it
// --at seconds into the replay (into the fever). With
// --window the player plays the whole game in a window instead, from the launch scene through
// home and the runs until the window closes (with --record-input FILE as well: only the first
// level map, recorded into FILE, then replayed headless); --headless says the default out loud
// and refuses --window. Information lines go to "zorv.log" in the data
// directory (to the terminal as well with --verbose); warnings and errors show on the terminal.
//
// Before anything runs, the data directory and the resources are checked (exit code 2 when one
// cannot serve), then the tables' key and the first level map (exit code 1); the save is read
// once, where the launch sequence reads it. A stage that cannot run, or a save or settings file
// that cannot be written at the end, makes the exit code 1.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "app/GameStart.h"
#include "app/WindowedGame.h"
#include "app/zorv-server/GameServerChoice.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsWriter.h"
#include "core/RewardCode.h"
#include "core/StageSave.h"
#include "app/stages/BlindBoxReport.h"
#include "app/stages/SeasonalReport.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/INewbieGuideService.h"
#include "guide/NewbieGuideService.h"
#include "core/services/BattlePassService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/cipher/StreamHelper.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableKey.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "app/stages/LadderReport.h"
#include "app/stages/LadderPagesReport.h"
#include "app/stages/EventPagesReport.h"
#include "app/stages/SaveCopy.h"
#include "app/stages/RankingReport.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Loop.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "hud/VwCtrls4Battle.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "monsters/MonsterRunTally.h"
#include "outfits/DBSkinOpt.h"
#include "app/stages/OutfitReport.h"
#include "app/stages/EquipmentPageReport.h"
#include "app/stages/RolePageReport.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "app/stages/FreeCoinsReport.h"
#include "rewards/Stamina.h"
#include "rewards/UnlockFunctionServiceImpl.h"
#include "services/rewards/ZorvRewardServiceImpl.h"
#include "core/services/RevealPage.h"
#include "ui/popups/PageIds.h"
#include "pickups/PickupRunTally.h"
#include "app/stages/EventRunReport.h"
#include "app/stages/FeverRun.h"
#include "app/stages/FirstBattle.h"
#include "app/stages/LayoutReport.h"
#include "app/stages/LevelTaskLog.h"
#include "app/stages/ProgressReport.h"
#include "app/stages/TaskPagesReport.h"
#include "app/stages/RecordedRun.h"
#include "app/stages/StagePictures.h"
#include "app/stages/PhotoReport.h"
#include "app/stages/StandInRunner.h"
#include "run/start/GameStarter.h"
#include "core/services/StaminaService.h"
#include "services/payment/ads/DoZadADManager.h"
#include "services/payment/channels/DeviceInfo.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/net/GameGate.h"
#include "services/net/GameLanguageIP.h"
#include "services/launch/DownAssetManager.h"
#include "core/services/ZorvMessageService.h"
#include "services/scenes/ObjectPreloader.h"
#include "services/scenes/SwitchSceneLoadingCover.h"
#include "services/scenes/ZorvUiPreLoader.h"
#include "home/hub/ZorVHomeUiController.h"
#include "home/messages/MailPageManager.h"
#include "home/messages/ZorvMessageBox.h"
#include "home/messages/ZorvMessageDetailPageManager.h"
#include "engine/widgets/Label.h"
#include "core/services/ZorvMailService.h"
#include "ui/UiPages.h"
#include "app/stages/HomeWidgetsReport.h"
#include "app/stages/SettingsReport.h"
#include "app/zorv-server/LocalGameServer.h"
#include "services/account/AccountCredentials.h"
#include "engine/net/ChannelKey.h"
#include "app/zorv-server/SqliteServerStore.h"
#include "core/ZorvServiceFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/net/WebRequests.h"
#include "services/net/ServerSettings.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "app/stages/PaymentReport.h"
#include "app/stages/ShopReport.h"
#include "app/stages/WeaponGetItReport.h"
#include "app/stages/WeaponPageReport.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"

#ifdef ZORV_HAS_GPU
#include "engine/audio/AudioSystem.h"
#include "engine/gpu/Fonts.h"
#include "engine/gpu/GpuModule.h"
#include "engine/platform/Screen.h"
#include "engine/window/GameWindow.h"
#include "engine/window/SdlAudioBackend.h"
#endif

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMinuteFrames = 60 * 60;
// kCoverFrames: the run starter's cover wait before the run scene loads.
constexpr int kCoverFrames = static_cast<int>(GameStarter::kCoverWait * 60.0f) + 1;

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

// ReportGuides: the guides the guide service loaded from "GuideBaseData" and their steps.
void ReportGuides() {
  const auto* guides = dynamic_cast<const NewbieGuideService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService());
  std::size_t steps = 0;
  if (guides != nullptr) {
    for (const std::vector<NewbieGuideStepData>& guide : guides->guideDatas) steps += guide.size();
  }
  std::printf("zorv: guide: %zu guides, %zu steps\n", guides != nullptr ? guides->guideDatas.size() : 0, steps);
}

// ReportAnalytics: what the statistics facade posted and the endpoint took, and what the device's
// event log and the secondary sinks recorded.
void ReportAnalytics() {
  (void)FlurryStatisticsGame::AwaitAnswers(std::chrono::seconds(10));
  const FlurryStatisticsGame::Tally& tally = FlurryStatisticsGame::tally();
  const std::size_t device = AnalyticsSink::Count(AnalyticsSink::kDeviceLog);
  std::printf("zorv: analytics: %zu statistics events posted, %zu logged by the local statistics endpoint, %zu device "
              "event-log events, %zu secondary-sink calls\n",
              tally.posted, tally.taken, device, AnalyticsSink::Total() - device);
  std::string families;
  std::size_t catalogued = 0;
  for (const auto& [family, count] : FlurryStatisticsGame::sentByFamily()) {
    families += (families.empty() ? "" : ", ") + family + " " + std::to_string(count);
    catalogued += count;
  }
  std::printf("zorv: statistics by family: %s (%zu of the %zu posted; the endpoint logged %zu; %zu named outside the "
              "catalogue)\n",
              families.c_str(), catalogued, tally.posted, tally.taken, FlurryStatisticsGame::freeForm());
  // How many connections and resends a job takes moves a little with timing, so the figure line
  // says only whether the job kept within its connections; the counts go to the log.
  constexpr std::size_t kMostConnections = 20;
  const std::size_t connections = engine::WebRequests::Shared().connectionsMade();
  engine::Log::Info("zorv: web client: " + std::to_string(connections) + " connections opened, " +
                    std::to_string(tally.resent) + " statistics posts sent again");
  if (connections <= kMostConnections) {
    std::printf("zorv: web client: within the %zu connections a job may open, %zu statistics posts refused\n",
                kMostConnections, tally.failed);
  } else {
    std::printf("zorv: web client: %zu connections opened, past the %zu a job may open, %zu statistics posts refused\n",
                connections, kMostConnections, tally.failed);
  }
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

// StartGameServer: the game server the setting names (GameStart::StartGameServer) and a line that
// says which, without its ports (they differ per run).
zorv_server::GameServerChoice StartGameServer() {
  const zorv_server::GameServerChoice server = GameStart::StartGameServer();
  switch (server.mode) {
    case zorv_server::GameServerChoice::Mode::Embedded:
      std::printf("local game server: embedded on loopback\n");
      std::printf("local game server: serves %s\n", zorv_server::ServedEndpointGroups().c_str());
      break;
    case zorv_server::GameServerChoice::Mode::Remote:
      std::printf("game server: %s\n", server.baseUrl.c_str());
      break;
    case zorv_server::GameServerChoice::Mode::Offline: std::printf("game server: none, playing offline\n"); break;
  }
  return server;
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
  if (!run.StillRunning(0.0f, road.seconds)) {
    engine::Log::Error("zorv: the road run's runner died or stalled after " + std::to_string(static_cast<int>(road.travelled)) +
                       " units");
    return false;
  }
  if (road.roadsPlaced > 0) return true;
  engine::Log::Error("zorv: the road run placed no road");
  return false;
}

// RunHeroineWithoutInput: the run scene as authored (preloader, start-up, the heroine's template).
bool RunHeroineWithoutInput() {
  engine::SceneManager::RegisterScene("SC_Game", [] {
    if (auto scene = engine::Resources::LoadTemplate("Scenes/SC_Game")) scene->InstantiateRoots();
  });
  GameStarter::SharedGameStarter()->StartZorvNormalGame();
  engine::Loop::Run(kCoverFrames + 5 * 60, kFrameSeconds);  // the cover, preloading and the start sequence
  const Player* heroine = Player::sharedPlayer();
  const RoadFollower* follower = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  if (follower == nullptr) {
    engine::Log::Error("zorv: the run scene holds no heroine on a road");
    return false;
  }
  const float fromDist = heroine->totalDist;
  const long long fromRoads = follower->passedPathCount();
  const int fromPulses = ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->roadReturnCount;
  const auto runStart = std::chrono::steady_clock::now();
  engine::Loop::Run(kMinuteFrames, kFrameSeconds);
  const std::chrono::duration<double> runWall = std::chrono::steady_clock::now() - runStart;
  std::printf("zorv: the heroine on the first level map, 60 s without input: %.0f units at %.0f units/s, %lld roads "
              "passed, %.0f simulated frames/s\n",
              heroine->totalDist - fromDist, follower->speed, follower->passedPathCount() - fromRoads,
              kMinuteFrames / runWall.count());
  if (const engine::GameObject* runScene = engine::GameObject::Find("RunScene")) {
    if (const ObjectPreloader* preloader = runScene->GetComponent<ObjectPreloader>()) {
      int objects = 0;
      for (const auto& [name, count] : preloader->warmed) objects += count;
      std::printf("zorv: run preload: 45 steps, %zu progress values from %.2f to %.2f, %zu pool names warmed (%d objects)\n",
                  preloader->progressReported.size(),
                  preloader->progressReported.empty() ? 0.0 : static_cast<double>(preloader->progressReported.front()),
                  preloader->progressReported.empty() ? 0.0 : static_cast<double>(preloader->progressReported.back()),
                  preloader->warmed.size(), objects);
    }
  }
  std::printf("zorv: the user record's pulse in that minute: %d road returns posted\n",
              ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->roadReturnCount - fromPulses);
  return true;
}

// ReportUserRecordAtTheEnd: the user record the save keeps for the next start, after the stages that
// pay into it (the recorded run's payout stays; the fresh-player stages play on scratch saves).
void ReportUserRecordAtTheEnd() {
  ZorvUserInfoService* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  std::printf("zorv: user record at the end: %d coins, %d gems, %d stamina\n", user->GetCoinCount(),
              user->GetDiamondCount(), user->GetStrengthCount());
}

// ReportUserRecord: the user record as the save holds it at start, and the device's screen class.
void ReportUserRecord() {
  ZorvUserInfoService* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  std::printf("zorv: user record at start: %d coins, %d gems, %d stamina; screen class %s\n", user->GetCoinCount(),
              user->GetDiamondCount(), user->GetStrengthCount(),
              std::string(ResolutionTypeName(GameGate::sharedInstance()->GetResolutionType())).c_str());
}

// GuidesOfAFreshInstall: while it lives the save store holds no guide state, so the runs of the
// main job play as on a fresh install whatever the player has finished (and a second job in a data
// directory prints what the first printed); at its end the player's own guide state is put back,
// and what the runs marked as done (the recorded run is a returning player's) goes with them. The
// runs play on a copy of the save (SaveCopy): a job killed among them leaves the player's as it was.
class GuidesOfAFreshInstall {
 public:
  GuidesOfAFreshInstall() {
    for (const Quillon::PrefsEntry& entry : Quillon::PlayerPrefs::Entries()) {
      if (NewbieGuideService::IsStoredKey(entry.key)) kept_.push_back(entry);
    }
    NewbieGuideService::ForgetStoredState();
  }
  ~GuidesOfAFreshInstall() {
    NewbieGuideService::ForgetStoredState();
    for (const Quillon::PrefsEntry& entry : kept_) Quillon::PlayerPrefs::SetValue(entry.key, entry.value, false);
    if (!kept_.empty() && !Quillon::PlayerPrefs::Flush()) engine::Log::Error("zorv: the player's guide state could not be put back");
  }
  GuidesOfAFreshInstall(const GuidesOfAFreshInstall&) = delete;
  GuidesOfAFreshInstall& operator=(const GuidesOfAFreshInstall&) = delete;

 private:
  // First made, last gone: the guide state is forgotten and put back in the copy only.
  SaveCopy copy_;
  std::vector<Quillon::PrefsEntry> kept_;
};

// PlayRecordedRun: the recorded input of the first level map (first recorded anew into
// `recordInput` when one is given); false when it could not be recorded or played.
bool PlayRecordedRun(const std::string& recordInput, int* score = nullptr) {
  const std::filesystem::path recording =
      recordInput.empty() ? engine::Resources::root() / "input/FirstLevel.input" : std::filesystem::path(recordInput);
  if (!recordInput.empty() && !RecordedRun::Record(recording, 120.0f)) return false;
  LevelTaskLog levelTasks;
  const std::optional<RecordedRunSummary> played = RecordedRun::Play(recording, [&levelTasks] {
    MonsterRunTally::Clear();
    PickupRunTally::Clear();
    levelTasks.Begin();
  });
  levelTasks.End();
  if (!played) return false;
  if (score != nullptr) *score = played->score;
  std::printf("zorv: %s\n", RecordedRun::Describe(*played).c_str());
  std::printf("zorv: monsters of the recorded run: %s\n", MonsterRunTally::Describe().c_str());
  std::printf("zorv: pickups of the recorded run: %s\n", PickupRunTally::Describe().c_str());
  std::printf("zorv: the battle HUD shows the score %s\n", VwCtrls4Battle::ScoreShown().c_str());
  std::printf("zorv: %s\n", RecordedRun::DescribeResult(*played).c_str());
  std::printf("zorv: %s\n", levelTasks.Describe().c_str());
  return true;
}

// PlayAttackRun: the recorded input of the attack level (first recorded anew into `recordInput`
// when one is given): its jumps at monsters, treads and dives, and the fever of its energy bar;
// false when it could not be recorded or played.
bool PlayAttackRun(const std::string& recordInput) {
  const RecordedLevel level = RecordedLevel::Attacks();
  const std::filesystem::path recording =
      recordInput.empty() ? engine::Resources::root() / "input/AttackLevel.input" : std::filesystem::path(recordInput);
  if (!recordInput.empty() && !RecordedRun::Record(recording, 120.0f, level)) return false;
  const std::optional<RecordedRunSummary> played = RecordedRun::Play(recording, {}, RunStart::kFreshWorld, level);
  if (!played) return false;
  std::printf("zorv: %s\n", RecordedRun::Describe(*played, level).c_str());
  return true;
}

// PlayRecordedRunOnAMidGameSave: the recorded input once more, on a save of its own at a fixed
// moment: a player of role level 6 whose weapon has reached the first daily-mission weapon's
// start level, so the battle pass is open and the daily tasks count; then what the run moved.
bool PlayRecordedRunOnAMidGameSave(const std::string& recordInput) {
  StageSave stage("progress-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc}, [] { DBSkinOpt::DoClear(); });
  bool ran = stage.started();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  RoleService* roles = factory->GetZorvRoleService();
  if (RoleDetailData* role = roles->GetDefaultCharacter()) role->level = 6;
  roles->SaveCharactersData();
  WeaponService* weapons = factory->GetWeaponService();
  weapons->SetWeaponToOwn(0);
  weapons->SetWeaponLevel(0, 5);
  factory->GetBattlePassService()->RefreshBattlePassServiceData();
  const std::filesystem::path recording =
      recordInput.empty() ? engine::Resources::root() / "input/FirstLevel.input" : std::filesystem::path(recordInput);
  ran = RecordedRun::Play(recording).has_value() && ran;
  std::printf("zorv: %s\n", ProgressReport::DescribeAfterRun().c_str());
  for (const std::string& line : TaskPagesReport::BattlePassAndCoffee()) std::printf("zorv: %s\n", line.c_str());
  return stage.Finish() && ran;
}

// PlayFeverRun: a run whose full energy bar starts a fever, played through the fever and its
// settlement; false when no fever ran.
bool PlayFeverRun() {
  const std::optional<FeverRunSummary> fever = FeverRun::Play();
  if (!fever) return false;
  std::printf("zorv: the fever of a full energy bar: %s\n", FeverRun::Describe(*fever).c_str());
  return true;
}

// ReportOutfits: the outfit services on a fresh save at a fixed server moment: the experience a
// run left pending is applied at the home screen's start (three levels, which open the outfit
// multiplier), two sets, a hair and a skin are gained, and the state is printed; then the
// locator is rebuilt from the save file and the state printed again (the two lines match). The
// player's own save is set aside meanwhile and put back as it was.
bool ReportOutfits() {
  using Quillon::PlayerPrefs;
  StageSave stage("outfits-stage", {2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc}, [] { DBSkinOpt::DoClear(); });
  bool ran = stage.started();
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GetFunctionOpenService()->IniteData();
  RoleService* roles = factory->GetZorvRoleService();
  roles->SetNeedAddExp(800);
  roles->ClloctedleftDataLastTurn();
  EquipmentService* outfits = factory->GetEquipmentService();
  outfits->GetDefaultEquipmentParts();
  for (const char* part : {"e10_0", "e10_1", "e10_2", "e10_3", "e21_0", "e21_1", "e21_2", "e21_3", "e15_0"}) {
    outfits->SetEquipmentPartToOwn(part, 0);
  }
  factory->GetHairService()->SetHairIsOwn("h01_0", true);
  DBSkinOpt::instance().recordGetSkin("k002", "");
  const std::string before = DescribeOutfits();
  std::printf("zorv: %s\n", before.c_str());
  ran = PlayerPrefs::Flush() && ran;
  ran = PlayerPrefs::WaitForPendingWrites() && ran;
  ZorvServiceFactory::DestoryServiceFactory();
  DBSkinOpt::DoClear();
  ran = PlayerPrefs::ReloadFromDisk(true) == PlayerPrefs::LoadResult::Loaded && ran;
  const std::string after = DescribeOutfits();
  std::printf("zorv: %s (after a restart from the save file)\n", after.c_str());
  if (after != before) {
    engine::Log::Error("zorv: the outfits read back from the save differ from what was written");
    ran = false;
  }
  return stage.Finish() && ran;
}

// ReportRewardReveal: the reward-reveal page on the stage's save: three chests opened at once with
// their equal draws merged, then a reward list, each reward revealed and granted one per
// Continue; the balances after, and both saved queues at the end.
void ReportRewardReveal() {
  using Quillon::PlayerPrefs;
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  RevealPage* page = ZorvServiceFactory::SharedZorvServiceFactory()->GetRevealPage();
  page->MakeReady();
  engine::Loop::Run(1, kFrameSeconds);
  auto revealAll = [&](const char* what) {
    for (int guard = 0; guard < 20 && page->IsOpen(); ++guard) {
      const ZorvReward revealed = page->LastRevealed();
      const ZorvReward granted = page->LastGranted();
      std::printf("zorv: reveal page, %s: revealed %s x%d, granted %s x%d\n", what, revealed.rewardType.c_str(), revealed.rewardCount,
                  granted.rewardType.c_str(), granted.rewardCount);
      engine::Loop::Run(180, kFrameSeconds);  // the reveal's sequence, to the Continue button
      page->Continue();
      engine::Loop::Run(1, kFrameSeconds);
    }
  };
  pages::OpenChestOpening(pages::ChestOpening::Chests({"b001", "b001", "b001"}, true));
  std::printf("zorv: reveal page: three chests handed over, \"K_C_OL\" = \"%s\"\n",
              PlayerPrefs::GetString(GMKeys::K_C_OL(), "").c_str());
  page->TapChest();
  engine::Loop::Run(78, kFrameSeconds);  // the opening: 1.2 s to the draw
  std::printf("zorv: reveal page: drawn, merged and the first revealed, \"K_C_OL\" = \"%s\", \"K_G_RL\" = \"%s\"\n",
              PlayerPrefs::GetString(GMKeys::K_C_OL(), "").c_str(), PlayerPrefs::GetString(GMKeys::K_G_RL(), "").c_str());
  revealAll("chests");
  const std::vector<ZorvReward> list{{RewardCode::COINS, 300}, {RewardCode::DIAMONDS, 10}, {"W016", 1}};
  pages::OpenChestOpening(pages::ChestOpening::Rewards(list, nullptr, GetRewardWay::Normal));
  revealAll("reward list");
  std::printf("zorv: reveal page done: %d coins, %d gems, %d weapons owned; \"K_C_OL\" = \"%s\", \"K_G_RL\" = \"%s\"\n",
              user->GetCoinCount(), user->GetDiamondCount(), ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->getWeaponCount(),
              PlayerPrefs::GetString(GMKeys::K_C_OL(), "").c_str(), PlayerPrefs::GetString(GMKeys::K_G_RL(), "").c_str());
  page->Remove();
  engine::Loop::Run(1, kFrameSeconds);
}

// ReportWeaponsAndRewards: the weapons and rewards on a fresh save at a fixed server moment: the
// weapons loaded, owned and equipped, one grant of each code family with the balances after it,
// one chest opened four times, the reward-reveal page, the open functions and stamina before and
// after one run's cost.
// The player's own save is set aside meanwhile (nothing is written) and put back as it was.
bool ReportWeaponsAndRewards() {
  using Quillon::PlayerPrefs;
  const std::string kept = PlayerPrefs::GetSerializedOutput();
  const std::filesystem::path aside = std::filesystem::path(engine::Application::persistentDataPath()) / "weapons-and-rewards-stage";
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{aside.string(), (aside.string() + "-secure")});
  const engine::DateTime fixed{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::DateTime::SetClock([fixed] { return fixed.ticks(); });
  bool ran = PlayerPrefs::SetSerializedInput("");
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // The services a fresh game makes do their start-up steps on the fresh save.
  factory->GetFunctionOpenService()->IniteData();
  WeaponService* weapons = factory->GetWeaponService();
  weapons->InitData();
  const Weapon* equipped = weapons->GetDefaultWeapon();
  std::printf("zorv: weapons: %zu loaded, %d owned, weapon %d equipped at level %d, score bonus %.2f\n",
              weapons->GetSortedAllWeapons().size(), weapons->getWeaponCount(), weapons->GetDefaultWeaponId(),
              equipped ? equipped->level : 0, weapons->GetAllWeaponAddition());
  ZorvRewardServiceImpl* rewards = ZorvRewardServiceImpl::SharedZorvRewardService();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  for (const ZorvReward& grant : std::vector<ZorvReward>{{RewardCode::COINS, 500}, {RewardCode::DIAMONDS, 20}, {RewardCode::TOOL_SHIELD, 2}, {"e10_0", 1},
                                                          {"W016", 1}, {"h05_1", 1}, {"a100", 1}, {"k003", 1},
                                                          {"goldticks", 3}, {"CardHuanHua", 2}}) {
    rewards->CollectRewardPure(grant.rewardType, grant.rewardCount);
    std::printf("zorv: granted %s x%d: %d coins, %d gems, %d gold tickets, %d transform cards, %d weapons owned\n",
                grant.rewardType.c_str(), grant.rewardCount, user->GetCoinCount(), user->GetDiamondCount(),
                user->GetEventGoldTicksCount(), user->GetHuanHuaCardCount(), weapons->getWeaponCount());
  }
  for (int opening = 1; opening <= 4; ++opening) {
    const ZorvReward drawn = rewards->OpenTheChest("b001");
    const ZorvReward shown = rewards->GetRealReward(drawn, true, false);
    std::printf("zorv: chest b001 opening %d: group %s drew %s x%d, given as %s x%d\n", opening,
                std::string(rewards->lastChestGroup()).c_str(), drawn.rewardType.c_str(), drawn.rewardCount,
                shown.rewardType.c_str(), shown.rewardCount);
  }
  ReportRewardReveal();
  auto* functions = dynamic_cast<UnlockFunctionImpl*>(factory->GetFunctionOpenService());
  std::string open;
  for (const auto& [code, function] : functions ? functions->functionDic() : decltype(functions->functionDic()){}) {
    if (functions->GetFunctionIsOpen(code)) open += (open.empty() ? "" : " ") + code;
  }
  std::printf("zorv: open functions: %s; next run's introduction level: %s\n", open.c_str(),
              functions ? (functions->GetNextNeedLoadLevel().empty() ? "none" : functions->GetNextNeedLoadLevel().c_str()) : "none");
  std::printf("zorv: stamina before a run: %d/%d\n", UIStaminaControl::GetCurrentCount(), UIStaminaControl::maxStrenthVal());
  if (StaminaService* stamina = Factory()->GetStaminaService()) stamina->UseCount(UIStaminaControl::RunCost());
  std::printf("zorv: stamina after a run: %d/%d, next in %s\n", UIStaminaControl::GetCurrentCount(),
              UIStaminaControl::maxStrenthVal(), UIStaminaControl::CountdownText(UIStaminaControl::GetDuration()).c_str());
  // A stage whose save did not reach the disk did not run as it says.
  ran = PlayerPrefs::WaitForPendingWrites() && ran;
  PlayerPrefs::SetFilePaths(std::nullopt);
  engine::DateTime::SetClock({});
  ran = PlayerPrefs::SetSerializedInput(kept) && ran;
  weapons->InitData();
  (void)engine::CheckedFile::Delete(aside);
  (void)engine::CheckedFile::Delete(aside.string() + "-secure");
  return ran;
}

// KeepInformationInTheLog: every line goes to the data directory's log file, started anew with
// the previous start's kept beside it ("zorv.log.1"); the terminal shows only warnings and errors unless `alsoOnTerminal`.
void KeepInformationInTheLog(bool alsoOnTerminal) {
  const std::filesystem::path logFile = std::filesystem::path(engine::Application::persistentDataPath()) / "zorv.log";
  if (!engine::Log::StartFile(logFile.string())) {
    engine::Log::Warning("zorv: cannot write the log file " + logFile.string() + "; information lines are left out");
  }
  if (!alsoOnTerminal) engine::Log::SetStderrLevel(engine::LogLevel::Warning);
}

#ifdef ZORV_HAS_GPU
// PlayTheGameInWindow: the whole game from the launch scene until the window closes.
bool PlayTheGameInWindow(engine::window::GameWindow& game) {
  if (!WindowedGame::StartAtTheLaunchScene()) return false;
  long long frames = 0;
  while (WindowedGame::PlayFrame(game)) ++frames;
  std::printf("zorv: played the game in the window: %lld frames, closed in scene %s\n", frames,
              engine::SceneManager::GetActiveScene().name().c_str());
  return true;
}

// RecordFirstLevelInWindow: the heroine on the first level map, steered by the player until the
// window closes or the run ends; recorded into `recordInput` and then replayed headless, frame
// for frame, once the window and the sound device are closed.
void RecordFirstLevelInWindow(std::unique_ptr<engine::window::GameWindow> game, const std::string& recordInput) {
  // A replay must see the screen the run was recorded on: swipe lengths are in its pixels.
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  const float dpi = engine::Screen::dpi();
  const std::optional<RecordedRunSummary> played = RecordedRun::Steer([&] { return game->BeginFrame(); },
                                                                      [&] { game->EndFrame(); }, recordInput);
  game.reset();
  engine::AudioSystem::Shared().SetBackend(nullptr);
  if (played) std::printf("zorv: played in the window: %s\n", RecordedRun::Describe(*played).c_str());
  if (played) {
    engine::Screen::SetResolution(width, height);
    engine::Screen::SetDpi(dpi);
    if (const std::optional<RecordedRunSummary> replayed = RecordedRun::Play(recordInput)) {
      std::printf("zorv: replayed headless: %s\n", RecordedRun::Describe(*replayed).c_str());
    }
  }
}
#endif

// PlayInWindow: a window until it closes, with the sounds on the sound device: the whole game
// from the launch scene, or with `recordInput` the first level map recorded into it (see
// RecordFirstLevelInWindow). False when no window could be opened; `ran` says whether the game
// could be played in it.
bool PlayInWindow(const std::string& recordInput, bool& ran) {
#ifdef ZORV_HAS_GPU
  std::unique_ptr<engine::window::GameWindow> game = engine::window::GameWindow::Open(engine::window::WindowSettings{});
  if (game == nullptr) return false;
  // The window passes every letter on for the text fields; only a build with the developer tools
  // takes "f", "z" and "x" in a run as the fever, screenshot and revive keys.
  InputManager::developerKeys = WindowedGame::kDeveloperKeys;
  if (auto device = engine::window::SdlAudioBackend::Open()) engine::AudioSystem::Shared().SetBackend(std::move(device));
  if (!recordInput.empty()) {
    RecordFirstLevelInWindow(std::move(game), recordInput);
    return true;
  }
  ran = PlayTheGameInWindow(*game);
  game.reset();
  engine::AudioSystem::Shared().SetBackend(nullptr);
  return true;
#else
  (void)recordInput;
  (void)ran;
  engine::Log::Warning("zorv: this build has no window module (its packages were missing); playing headless");
  return false;
#endif
}

// PlayStageWithPicture: the recorded run (stage "run", the seconds counted from the replay's
// start) or the fever stage ("fever", counted from the fever's tap), with a picture of the frame
// `atSeconds` in written to `file`. The drawer is installed for that one frame only
// (StagePictures.h): drawing every frame on the software rasteriser would be slow, and the run
// does not depend on being drawn.
bool PlayStageWithPicture(const std::string& stage, const std::filesystem::path& file, float atSeconds) {
  const std::filesystem::path picture = std::filesystem::absolute(file);
  StagePictures pictures({atSeconds}, [] {
#if defined(ZORV_HAS_GPU)
    return engine::gpu::GpuModule::StartOffscreen();
#else
    return false;
#endif
  });
  bool played = false;
  if (stage == "fever") {
    const std::optional<FeverRunSummary> fever = FeverRun::Play([&] { pictures.StartCounting(); });
    if (fever) std::printf("zorv: fever run: %s\n", FeverRun::Describe(*fever).c_str());
    played = fever.has_value();
  } else {
    const std::filesystem::path recording = engine::Resources::root() / "input/FirstLevel.input";
    const std::optional<RecordedRunSummary> run = RecordedRun::Play(recording, [&] { pictures.StartCounting(); });
    if (run) std::printf("zorv: %s\n", RecordedRun::Describe(*run).c_str());
    played = run.has_value();
  }
  pictures.Finish();
  if (!played) return false;
  if (!pictures.complete()) {
    engine::Log::Error("zorv: the " + stage + " stage ended before " + std::to_string(atSeconds) + " s; no picture taken");
    return false;
  }
  const std::vector<std::uint8_t> png = pictures.pictures().front()->EncodeToPNG();
  if (!engine::Files::WriteAtomically(picture, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
    engine::Log::Error("zorv: the picture could not be written to " + picture.string());
    return false;
  }
  std::printf("zorv: picture of the %s stage at %.1f s written to %s\n", stage.c_str(), static_cast<double>(atSeconds),
              picture.string().c_str());
  return true;
}

}  // namespace

// ReportHomeArrival: the home scene's preload up to the hub's routing, then what the cover showed,
// the route the hub took and the entry popup it chose.
void ReportHomeArrival(std::chrono::steady_clock::time_point deadline) {
  const engine::GameObject* scene = engine::GameObject::Find("HomeScene");
  const engine::Ref<ZorvUiPreLoader> preloader(scene != nullptr ? scene->GetComponent<ZorvUiPreLoader>() : nullptr);
  while (preloader && !preloader->done && std::chrono::steady_clock::now() < deadline) engine::Loop::Step(1.0f / 60.0f);
  engine::GameObject* page = engine::GameObject::Find("HomeUi");
  ZorVHomeUiController* hub = page != nullptr ? page->GetComponent<ZorVHomeUiController>() : nullptr;
  if (!preloader || !preloader->done || hub == nullptr) {
    engine::Log::Error("zorv: the home scene did not finish its preload");
    return;
  }
  std::string shown;
  for (float value : preloader->progressReported) shown += (shown.empty() ? "" : " ") + SwitchSceneLoadingCover::PercentText(value);
  std::printf("zorv: home preload: %zu weapon models, the cover showed %s\n", preloader->warmed.size(), shown.c_str());
  std::printf("zorv: home arrival: route %s, entry popup %s\n", hub->routeTaken.c_str(),
              hub->entryPopup.empty() ? "none (no entry checks on this route)" : hub->entryPopup.c_str());
  for (const std::string& line : HomeWidgetsReport::Describe(*hub)) {
    std::printf("zorv: %s\n", line.c_str());
  }
  std::puts(LayoutReport::DescribeHome(LayoutReport::MeasureHome()).c_str());
  std::printf("zorv: %s\n", ProgressReport::DescribeArrival().c_str());
  for (const std::string& line : TaskPagesReport::SignInAndReminders()) std::printf("zorv: %s\n", line.c_str());
}

// ScratchGameServer: a scratch data directory `name` in this process's own temporary folder (so
// main jobs side by side never share one) and a game server of its own with an in-memory store,
// which the addresses name while it lives. Afterwards the data directory, the
// save store, the addresses and the services are back as they were, so later stages run as before.
class ScratchGameServer {
 public:
  explicit ScratchGameServer(const std::string& name)
      : dataDir_(engine::Application::chosenPersistentDataPath()),
        scratch_(std::filesystem::path(engine::Application::temporaryCachePath()) / name) {
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
    std::filesystem::create_directories(scratch_, ignored);
    zorv_server::LocalGameServer::Options options;
    options.store = zorv_server::SqliteServerStore::Open(":memory:");
    options.sntpPort = -1;
    // The simulated device signs with the key of the data directory it is about to use.
    options.channelKey = engine::InstallationChannelKey(scratch_);
    server_ = std::make_unique<zorv_server::LocalGameServer>(std::move(options));
    std::string error;
    started_ = server_->Start(&error);
    if (!started_) {
      std::fprintf(stderr, "zorv: the %s game server did not start: %s\n", name.c_str(), error.c_str());
      return;
    }
    before_ = ServerSettings::Get();
    ServerSettings::Values where = before_;
    where.useCloud = false;
    where.serverHttps = false;
    where.defaultHost = "127.0.0.1";
    where.gatePort = where.gateHttpsPort = where.gameServerPort = server_->Ports().http;
    where.accountHost = "127.0.0.1";
    where.accountPort = server_->Ports().http;
    // The scratch server's key goes to the addresses that name it; the statistics address stays
    // the game's own server, with that server's key.
    where.gameKey = where.accountKey = server_->GameKey();
    ServerSettings::Use(where);
    GameLanguageIP::ResetForTesting();
    EncryptServiceImpl::ResetForTesting();
    // A channel account is signed for one installation's key: the scratch player signs in anew.
    XiaoMiSDKManager::ResetForTesting();
    // The addresses follow the settings just made: the region check goes out before the start-up
    // reads them again.
    std::string defaultHost;
    (void)GameLanguageIP::InitData(defaultHost);
    // The player's own store comes back as it is now, written or not; the fresh player starts
    // from an empty one, whatever reads it before the launch loads the scratch folder's.
    playersStore_ = Quillon::PlayerPrefs::GetSerializedOutput();
    (void)Quillon::PlayerPrefs::WaitForPendingWrites();
    engine::Application::SetPersistentDataPath(scratch_.string());
    if (!Quillon::PlayerPrefs::SetSerializedInput("")) engine::Log::Error("zorv: the fresh player's store could not be emptied");
  }
  ~ScratchGameServer() {
    if (!started_) return;
    (void)FlurryStatisticsGame::AwaitAnswers(std::chrono::seconds(10));
    engine::WebRequests::Shared().AbortAll();
    server_->Stop();
    GameGate::sharedInstance()->isgettime = false;
    (void)Quillon::PlayerPrefs::WaitForPendingWrites();
    engine::Application::SetPersistentDataPath(dataDir_);
    ServerSettings::Use(before_);
    GameLanguageIP::ResetForTesting();
    EncryptServiceImpl::ResetForTesting();
    XiaoMiSDKManager::ResetForTesting();
    GameGate::sharedInstance()->InitData();
    ZorvServiceFactory::DestoryServiceFactory();
    engine::SceneManager::RegisterScene("Empty", [] {});
    engine::SceneManager::LoadScene("Empty");
    if (!Quillon::PlayerPrefs::SetSerializedInput(playersStore_)) engine::Log::Error("zorv: the save store could not be put back");
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
    std::filesystem::remove_all(scratch_.string() + "-keys", ignored);
  }
  ScratchGameServer(const ScratchGameServer&) = delete;
  ScratchGameServer& operator=(const ScratchGameServer&) = delete;
  bool started() const { return started_; }

 private:
  std::string dataDir_;
  std::filesystem::path scratch_;
  std::unique_ptr<zorv_server::LocalGameServer> server_;
  ServerSettings::Values before_;
  std::string playersStore_;
  bool started_ = false;
};

// LaunchToHome: a fresh player's launch scene until "SC_Home" or `deadline`; `steps` gets the
// launch's steps passed.
bool LaunchToHome(std::chrono::steady_clock::time_point deadline, std::vector<std::string>& steps) {
  // A fresh player's services: nothing the stages before learnt (a guide passed, a weapon owned).
  ZorvServiceFactory::DestoryServiceFactory();
  // The launch and home scenes as their scene files hold them.
  engine::SceneFiles::Use();
  engine::SceneManager::LoadScene("SC_Load");
  engine::Ref<DownAssetManager> launch(engine::GameObject::Find("DownAssetManager")->GetComponent<DownAssetManager>());
  while (engine::SceneManager::GetActiveScene().name() != "SC_Home" && std::chrono::steady_clock::now() < deadline) {
    if (launch) steps = launch->steps;
    engine::Loop::Step(1.0f / 60.0f);
  }
  return engine::SceneManager::GetActiveScene().name() == "SC_Home";
}

// ReportLaunchMessages: the titles of the messages the launch's log-in brought, newest first.
void ReportLaunchMessages() {
  ZorvMessageService* messages = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService();
  std::string titles;
  for (const MsgInfo& message : messages->LoadAllMessage()) titles += (titles.empty() ? "" : ", ") + ("\"" + message.title + "\"");
  std::printf("zorv: launch messages, newest first: %s; pop-up %s\n", titles.empty() ? "none" : titles.c_str(),
              messages->GetZorvMessageIsPostPrompt() ? "yes" : "no");
}

// RevealEach: the reveal page, while it is open, reveals and grants one reward per Continue.
void RevealEach() {
  for (int guard = 0; guard < 20; ++guard) {
    RevealPage* page = ZorvServiceFactory::SharedZorvServiceFactory()->GetRevealPage();
    if (page == nullptr || !page->IsOpen()) return;
    engine::Loop::Run(180, kFrameSeconds);  // the reveal's sequence, to the Continue button
    page->Continue();
    engine::Loop::Run(1, kFrameSeconds);
  }
}

// ReportHomeMessagesAndMail: the messages popping up on home one after another, each taken (its
// rewards through the reveal page) or confirmed, with the balances after; then the system mails
// on the mail page and what receive-all paid.
void ReportHomeMessagesAndMail() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  engine::GameObject* root = engine::GameObject::Find("UIRoot_Home");
  ZorvMessageBoxUIManager* box = root != nullptr ? ZorvMessageBoxUIManager::Shared(root->transform()) : nullptr;
  if (box == nullptr) {
    std::printf("zorv: home message pop-ups: no message box\n");
  } else {
    if (!box->detailpanel || !box->detailpanel->activeSelf()) box->AfterLoadingPostMessage(nullptr);
    for (int guard = 0; guard < 20 && box->detailpanel && box->detailpanel->activeSelf(); ++guard) {
      ZorvMessageDetailPageManager* detail = box->detailPage();
      const std::string title = detail != nullptr && detail->lab_title ? detail->lab_title->text() : std::string();
      engine::GameObject* getAll = detail != nullptr ? detail->GetAllButton() : nullptr;
      const bool take = getAll != nullptr && getAll->activeSelf();
      const int topUp = user->GetUserChongzhi();
      if (take) {
        std::string granted;
        if (std::optional<MsgInfo> message = factory->GetZorvMessageService()->LoadMessageById(box->ShownMessageId())) {
          for (const ZorvReward& reward : ZorvMessageService::GetRealRewardList(message->listRwds())) {
            granted += (granted.empty() ? "" : " ") + reward.rewardType + " x" + std::to_string(reward.rewardCount);
          }
        }
        box->GetAllMessageReward();
        std::printf("zorv: home message pop-up \"%s\": took %s, top-up +%d\n", title.c_str(),
                    granted.empty() ? "no rewards" : granted.c_str(), user->GetUserChongzhi() - topUp);
        RevealEach();
      } else {
        std::printf("zorv: home message pop-up \"%s\": confirmed\n", title.c_str());
        box->ComfirmReadMessage();
      }
      engine::Loop::Run(1, kFrameSeconds);
    }
    std::printf("zorv: home messages done: %d coins, %d gems, top-up total %d, \"K_G_RL\" = \"%s\"\n", user->GetCoinCount(),
                user->GetDiamondCount(), user->GetUserChongzhi(), Quillon::PlayerPrefs::GetString(GMKeys::K_G_RL(), "").c_str());
  }
  std::string mails;
  for (const SystemMail& mail : factory->GetZorvMailService()->GetSystemMails()) {
    mails += (mails.empty() ? "" : ", ") + std::to_string(mail.id) + " \"" + mail.name + "\"" +
             (mail.isNotification ? std::string(" notice") : " " + mail.giftType.value_or("no gift") + " x" + std::to_string(mail.giftCount));
  }
  std::printf("zorv: system mails: %s\n", mails.empty() ? "none" : mails.c_str());
  engine::GameObject* page = root != nullptr ? UiPages::Load(MailPageManager::kTemplate, root->transform()) : nullptr;
  if (MailPageManager* mailPage = page != nullptr ? page->GetComponent<MailPageManager>() : nullptr) {
    const int coins = user->GetCoinCount();
    mailPage->MailPanelShow();
    mailPage->ReceiveAllSystemMail();
    RevealEach();
    std::printf("zorv: mail receive-all: %d mails left, coins +%d, \"K_G_RL\" = \"%s\"\n",
                static_cast<int>(factory->GetZorvMailService()->GetSystemMails().size()), user->GetCoinCount() - coins,
                Quillon::PlayerPrefs::GetString(GMKeys::K_G_RL(), "").c_str());
    engine::Object::Destroy(page);
  }
}

// ReportChannelAnswers: what the advert bridge answered the launch (the country, notice and
// configuration the gateway asked for, whether it takes the scene for a run) and the performance
// class of the device the job poses.
void ReportChannelAnswers() {
  const std::optional<std::map<std::string, std::string>> config = GameGate::sharedInstance()->GetSvCfg();
  const std::string notice = DoZadADManager::GetNotice();
  Tavori::DeviceInfo::Init();
  const engine::DeviceFacts& device = engine::Device::facts();
  std::printf("zorv: launch's advert bridge: country %s, notice %s, configuration %s, in a run %s; device class %s "
              "(%d MHz, API level %d, %d MB)\n",
              DoZadADManager::GetIPCountryFormDoZadSDK().c_str(), notice.empty() ? "none" : "given",
              config ? "given" : "none", DoZadADManager::isGameForGM ? "yes" : "no",
              std::string(Tavori::DeviceInfo::LevelName(Tavori::DeviceInfo::current_TotalLevel())).c_str(),
              device.processorFrequency, device.apiLevel, device.systemMemorySize);
}

// RunLaunchAsAFreshPlayer: the launch scene's sequence as a first start would run it, in a scratch
// data directory against a game server of its own, up to the home scene. It prints the steps
// passed, without times.
bool RunLaunchAsAFreshPlayer() {
  ScratchGameServer scratch("zorv-fresh-launch");
  if (!scratch.started()) return false;
  std::vector<std::string> steps;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  const bool home = LaunchToHome(deadline, steps);
  std::string passed;
  for (const std::string& step : steps) passed += (passed.empty() ? "" : ", ") + step;
  std::printf("zorv: launch as a fresh player: %s; %s\n", passed.c_str(), home ? "SC_Home" : "home not reached");
  ReportChannelAnswers();
  if (home) ReportLaunchMessages();
  if (home) ReportHomeArrival(deadline);
  if (home) ReportHomeMessagesAndMail();
  if (home) ReportWeaponPage();
  if (home) ReportRolePage();
  if (home) ReportPhotoMode();
  return home;
}

// RunSmallRewardsAsAFreshPlayer: the free coins, level gifts and gift codes on a fresh save, in a
// scratch data directory against a game server of its own (so the gift code is new to it).
bool RunSmallRewardsAsAFreshPlayer() {
  ScratchGameServer scratch("zorv-small-rewards");
  return scratch.started() && ReportFreeCoinsAndGifts();
}

// AtAFreshHome: a fresh player's launch to home in the scratch data directory `scratchName`
// against a game server of its own, then `report`; `stage` names the stage when home is not
// reached.
bool AtAFreshHome(const std::string& scratchName, const char* stage, const std::function<bool()>& report) {
  ScratchGameServer scratch(scratchName);
  if (!scratch.started()) return false;
  std::vector<std::string> steps;
  if (!LaunchToHome(std::chrono::steady_clock::now() + std::chrono::seconds(20), steps)) {
    std::printf("zorv: %s: home not reached\n", stage);
    return false;
  }
  return report();
}

// RunRealMoneyAsAFreshPlayer: the real-money stage at a fresh home.
bool RunRealMoneyAsAFreshPlayer() { return AtAFreshHome("zorv-real-money", "real money", [] { return PaymentReport::Run(); }); }

// RunRankingsAsAFreshPlayer: the rankings with the score of the recorded run at a fresh home (its
// server's seeded ranking of 150 and its open event).
bool RunRankingsAsAFreshPlayer(int score) {
  return AtAFreshHome("zorv-rankings", "home ranking", [score] {
    const bool ranked = RankingReport::Run(score);
    return EventPagesReport::Run() && ranked;
  });
}

// RunLadderPagesAsAFreshPlayer: the two ladder pages and a dark start at a fresh home.
bool RunLadderPagesAsAFreshPlayer() { return AtAFreshHome("zorv-ladder-pages", "ladder pages", [] { return LadderPagesReport::Run(); }); }

// RunEventOnTheMidGameSave: the recorded input played as an event run on the mid-game save kept in
// the resources, in a scratch data directory against a game server of its own (so its seeded
// ranking and the player's result there are new on every run).
bool RunEventOnTheMidGameSave(const std::string& recordInput) {
  ScratchGameServer scratch("zorv-event-run");
  if (!scratch.started() || !EventRunReport::LoadMidGameSave()) return false;
  const std::filesystem::path recording =
      recordInput.empty() ? engine::Resources::root() / "input/FirstLevel.input" : std::filesystem::path(recordInput);
  return EventRunReport::Run(recording);
}

// RunFirstBattleAsAFreshPlayer: a fresh player's first run, the guided first battle answered step
// by step to its result page, then home's intro story read to its end, in a scratch data directory
// against a game server of its own.
bool RunFirstBattleAsAFreshPlayer() {
  ScratchGameServer scratch("zorv-first-battle");
  if (!scratch.started()) return false;
  // A fresh player has no challenge or event run under way: the earlier stages' dark and event
  // starts left theirs on in this process, and the run scene would lay that mode's roads.
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  modes.SetisDarkMode(false);
  modes.SetisGoldCityMode(false);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService()->SetEventModeStatus(false);
  const std::optional<FirstBattleSummary> battle = FirstBattle::Play();
  if (!battle) return false;
  std::printf("zorv: %s\n", FirstBattle::Describe(*battle).c_str());
  bool storyClosed = false;
  std::printf("zorv: %s\n", FirstBattle::IntroStoryAtHome(storyClosed).c_str());
  return battle->result && battle->firstBattleDone && storyClosed;
}

// RunSettingsAsAFreshPlayer: the settings page of a fresh player at home, in a scratch data
// directory against a game server of its own.
bool RunSettingsAsAFreshPlayer() {
  ScratchGameServer scratch("zorv-settings");
  return scratch.started() && ReportSettingsPage();
}

int main(int argc, char** argv) {
  // The frames allocate nothing and the few threads beside them (the save's writer, the web
  // worker, the local server's) little; glibc's default makes an arena for each thread that meets
  // a locked one, up to eight a core, and each keeps what it freed. How many get made is down to
  // timing, which moved the peak memory by half a megabyte from one run to the next. Two are
  // enough and keep it steady.
  mallopt(M_ARENA_MAX, 2);
  // Past a file size limit (ulimit -f) the kernel would end the game by SIGXFSZ without a word;
  // ignored, the write fails with EFBIG, which the save's writer reports and the exit code shows.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"Zorv: the runner game, headless unless --window"};
  engine::Application::AddCommandLineOption(app);
  engine::Resources::AddCommandLineOption(app);
  std::string recordInput;
  app.add_option("--record-input", recordInput,
                 "record a new input file for the first level map first (with --window: the first level map "
                 "played in the window)");
  std::string recordAttackInput;
  app.add_option("--record-attack-input", recordAttackInput, "record a new input file for the attack level first");
  bool window = false;
  CLI::Option* windowFlag = app.add_flag(
      "--window", window, "play the whole game in a window, from the launch scene until the window closes");
  // The program is headless unless told otherwise; the flag lets ./run.sh, which opens the
  // window where there is a display, be told to run the main job.
  bool headless = false;
  app.add_flag("--headless", headless, "run the headless main job and print its summary (the default here)")
      ->excludes(windowFlag);
  bool verbose = false;
  app.add_flag("--verbose", verbose, "show information lines on the terminal as well as in the log file");
  std::string screenshot;
  float screenshotAt = 10.0f;
  std::string screenshotStage = "run";
  CLI::Option* screenshotFlag =
      app.add_option("--screenshot", screenshot, "play only one stage and write a picture of it to FILE (PNG)");
  app.add_option("--at", screenshotAt,
                 "seconds into the stage for --screenshot: from the recorded run's replay, or from the fever's tap (default 10)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--stage", screenshotStage, "the stage --screenshot plays: run (the recorded run) or fever (default run)")
      ->check(CLI::IsMember({"run", "fever"}))
      ->needs(screenshotFlag);
  std::string screen;
  app.add_option("--screen", screen, "pose a screen of WIDTHxHEIGHT pixels (headless), e.g. 1125x2436")
      ->check(CLI::Validator(
          [](std::string& text) {
            int width = 0, height = 0;
            char tail = 0;
            return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0
                       ? std::string()
                       : std::string("not WIDTHxHEIGHT in pixels");
          },
          "WIDTHxHEIGHT"));
  std::string deviceModel;
  app.add_option("--device-model", deviceModel, "pose the device model the layout classes read (e.g. iPhone10,6)");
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
  // Held until the process ends, from before its first write (the log): a second game on this
  // data directory stops here and writes nothing.
  const engine::DataDirectoryLock dataDirLock(engine::Application::persistentDataPath());
  if (!dataDirLock.Held()) {
    std::fprintf(stderr, "zorv: %s\n", dataDirLock.Why().c_str());
    return kBadSetUp;
  }
  KeepInformationInTheLog(verbose);
  if (const std::optional<std::string> resourcesError = CheckResources(app.count("--resources") > 0)) {
    std::fprintf(stderr, "zorv: no usable resources: %s\n", resourcesError->c_str());
    return kBadSetUp;
  }
  if (!CheckTablesAndLevels()) {
    std::fprintf(stderr, "zorv: the resources cannot be played (see the errors above); nothing was run\n");
    return kStageFailed;
  }
  if (!screen.empty()) {
    int width = 0, height = 0;
    (void)std::sscanf(screen.c_str(), "%dx%d", &width, &height);
    engine::Screen::SetResolution(width, height);
  }
  if (!deviceModel.empty()) {
    engine::DeviceFacts device = engine::Device::facts();
    device.model = deviceModel;
    engine::Device::SetFacts(device);
  }
  ComposeGameServices();
#ifdef ZORV_HAS_GPU
  // Labels measure with the faces they are drawn with, in a window or not.
  (void)engine::gpu::Fonts::Install();
#endif

  RegisterAllComponents();
  engine::SceneFiles::Use();
  engine::SceneManager::RegisterScene("Empty", [] {});
  engine::SceneManager::LoadScene("Empty");
  GameStart::StartUpAsTheLaunchDoes();
  (void)StartGameServer();

  bool ran = true;
  int recordedScore = 0;
  if (window && PlayInWindow(recordInput, ran)) {
    // The window's play was the job; what it changed is kept below as after any other.
  } else if (!screenshot.empty()) {
    {
      const GuidesOfAFreshInstall guides;
      ran = PlayStageWithPicture(screenshotStage, screenshot, screenshotAt);
    }
#if defined(ZORV_HAS_GPU)
    engine::gpu::GpuModule::Stop();
#endif
  } else {
    ReportStartUpTables();
    ReportGuides();
    ReportUserRecord();
    RunEmptyScene();
    {
      const GuidesOfAFreshInstall guides;
      // The road run and the heroine without input play the level map as a returning player
      // does: a fresh player's first run is the guided first battle, which waits for answers
      // (its own stage below plays it).
      StandInRunner::AsAReturningPlayer();
      ran = RunStandInRunner();
      ran = RunHeroineWithoutInput() && ran;
      ran = PlayRecordedRun(recordInput, &recordedScore) && ran;
      ran = PlayFeverRun() && ran;
      ran = PlayAttackRun(recordAttackInput) && ran;
    }
    ran = PlayRecordedRunOnAMidGameSave(recordInput) && ran;
    // The runs are over: what their roads, monsters and pages parsed is not kept for the pages
    // below (a later run parses again what it needs).
    engine::Resources::UnloadUnusedAssets();
    std::puts(LayoutReport::Describe(LayoutReport::Measure()).c_str());
    ran = ReportOutfits() && ran;
    ran = ReportWeaponsAndRewards() && ran;
    ran = ReportShop() && ran;
    ran = ReportBlindBoxShop() && ran;
    ran = ReportSeasonalShops() && ran;
    ran = ReportEquipmentPage() && ran;
    ran = ReportWeaponActions() && ran;
    ran = ReportChallengeLadders() && ran;
    // Last, so its waits in real time move no frame count of the stages above.
    ran = RunLaunchAsAFreshPlayer() && ran;
    ran = RunRealMoneyAsAFreshPlayer() && ran;
    ran = RunSmallRewardsAsAFreshPlayer() && ran;
    ran = RunSettingsAsAFreshPlayer() && ran;
    ran = RunRankingsAsAFreshPlayer(recordedScore) && ran;
    ran = RunLadderPagesAsAFreshPlayer() && ran;
    ran = RunEventOnTheMidGameSave(recordInput) && ran;
    ReportUserRecordAtTheEnd();
    ReportAnalytics();
    // After the analytics: its result page's statistics come with a real-time answer.
    ran = RunFirstBattleAsAFreshPlayer() && ran;
  }

  // A write that failed mid-run stays a failure though a later one put the save on disk: what
  // the player had at that moment was not kept.
  const bool kept = GameStart::KeepWhatChanged() && Quillon::PlayerPrefsWriter::FailedWrites() == 0;
  if (!kept) std::fprintf(stderr, "zorv: what this run changed was not saved (see the errors above)\n");
  if (!engine::Device::identifierKept()) {
    std::fprintf(stderr, "zorv: the device identifier could be kept in neither %s nor %s; the save was not "
                         "enciphered under it, and this run ends with an error\n",
                 std::string(engine::Device::kFileName).c_str(), std::string(engine::Device::kCopyFileName).c_str());
    return kStageFailed;
  }
  return ran && kept ? 0 : kStageFailed;
}
