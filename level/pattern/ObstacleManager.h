// ObstacleManager: the pattern spawner. Lays the nodes of the current pattern along the roads
// ahead of the heroine, takes each object from the pool by name, and returns passed objects.
//
// A pattern node's z becomes a road fraction (z / roadLength + where the pattern starts on the
// road); its base point and facing come from the road's waypoints there, and pattern x is
// measured from a line roadWidth left of the waypoint line. The work is spread over frames: nodes
// are laid only in the first 100 ms of every 500 ms of frame time, at most two a call, and none
// while the front-most laid node is more than 240 units ahead. Roads arrive by the next-road
// notification; a node beyond the last known road waits for the next one.
//
// Example:
//   auto* spawner = spawnerObject->AddComponent<ObstacleManager>();   // beside a PatternSelector
//   spawner->patternInterval = 20.0f;
//   spawner->OnSwitchToNextRoadWithPath(firstRoad);
//   bool laying = spawner->IsStarted();
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Notification.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

struct LevelData;
struct LevelNode;
class LevelMapDataService;
class ObjectPool;
class PathAwareObject;
class Path;
class PatternSelector;

class ObstacleManager : public engine::ComponentOf<ObstacleManager> {
 public:
  ZORV_COMPONENT(ObstacleManager);
  static void DescribeFields(engine::Fields<ObstacleManager>& fields);
  static void Messages(engine::MessageTable& table) {
    table.Add(ZORV_MESSAGE(ObstacleManager, OnPauseObstacleManager));
    table.Add(ZORV_MESSAGE(ObstacleManager, OnResumeObstacleManager));
    table.Add(ZORV_MESSAGE(ObstacleManager, OnResetObstacleManager));
    table.Add(ZORV_MESSAGE(ObstacleManager, OnSwitchToNextRoad));
  }

  static constexpr std::string_view NEXT_ROAD_KEY = "nextRoad";
  // kRealRoadPiecesKept: the real road pieces ("LVL_") a spawner keeps laid behind the newest.
  static constexpr std::size_t kRealRoadPiecesKept = 3;

  // MostStandingAtOnce: per object name, the most of it the patterns of `data` can have standing
  // at once, on spawners laying a pattern every `interval` units: the road's spawner lays the
  // current level's pattern over and over, so between her last and its furthest lay stand the
  // copies of the level passed and of the one laid now that fit there; a split's second branch
  // keeps a copy of the level passed; a real road piece stands with its kept ones. The run's
  // preload makes that many of each.
  static std::map<std::string, int, std::less<>> MostStandingAtOnce(const LevelMapDataService& data,
                                                                    float interval = kPatternInterval);
  // kPatternInterval: the units a spawner leaves between one pattern's last node and the next
  // pattern, unless its scene says otherwise.
  static constexpr float kPatternInterval = 20.0f;
  static constexpr int GoSlepDis = -5;
  static constexpr int MonsterSlepDis = -10;
  static constexpr int RoadGoSlepDis = -60;
  // kAheadLimit: how far ahead of the heroine laid content may reach.
  static constexpr float kAheadLimit = 240.0f;

  ObstacleManager() = default;
  ObstacleManager(const ObstacleManager& other);
  ~ObstacleManager() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnSwitchToNextRoad(Notification* notification);
  void OnSwitchToNextRoadWithPath(Path* newPath);
  void OnResetObstacleManager() { Cleanup(); }
  void Cleanup();
  void OnPauseObstacleManager() { paused = true; }
  void OnResumeObstacleManager() { paused = false; }
  void SkipToNextPattern() { shouldSwitchAtNextRoad = true; }

  bool IsStarted() const;
  engine::GameObject* GetForwardRebirthPoint() const;
  engine::GameObject* GetNearliestRelivePoint(engine::GameObject* gobjSrc) const;
  bool GetFeiYanZoubiLianxu(engine::GameObject* _FeiYanZouBi, float TriggerChangdu) const;
  // GetCurrentLvPrefanbName: the first two level-block names ("LVL...") of the current pattern,
  // in laying order; empty while no pattern is loaded.
  std::vector<std::string> GetCurrentLvPrefanbName() const;

  // Counters for summaries: objects laid and objects given back to the pool by this spawner.
  long long laidCount() const { return laidCount_; }
  long long recycledCount() const { return recycledCount_; }

  std::vector<int> childIndices;
  int current = 0;
  float zProportionOfPassedPatterns = 0.0f;
  float lastZProportion = 0.0f;
  engine::Vector3 frontPoint;
  bool stretchedToNoRoad = false;
  int timestamp = -1;
  bool selectNextOne = false;
  engine::Ref<Path> nextPath;
  engine::Ref<Path> currentPath;
  engine::Ref<Path> previousPath;
  engine::Ref<PatternSelector> patternSelector;
  float patternInterval = kPatternInterval;
  engine::Ref<ObjectPool> objectPool;
  std::vector<engine::Ref<engine::GameObject>> usedObjects;
  std::vector<engine::Ref<engine::GameObject>> usedRealRoadObjects;
  engine::Ref<engine::GameObject> dummyChild;
  engine::Ref<engine::GameObject> dummyPattern;
  bool switchAtRoadStartOnly = false;
  bool shouldSwitchAtNextRoad = false;
  bool paused = false;
  bool onePathOnly = false;
  std::vector<engine::Ref<engine::GameObject>> relivePointObjects;
  std::vector<engine::Ref<engine::GameObject>> FeiYanZoubi;
  // nowPatternNodeData, levelMapDataService: not scene objects; the service lives as long as the
  // service factory, and what it hands out stays valid for its life.
  const LevelData* nowPatternNodeData = nullptr;
  LevelMapDataService* levelMapDataService = nullptr;
  float fixedYPosition = 0.0f;

 private:
  void SelectNext();
  void Generate();
  void Recycle();
  bool Stretches(const LevelNode& node, const Path* road) const;
  engine::Vector3 Lay(const LevelNode& node, Path* road);
  engine::GameObject* Activate(std::string_view name, engine::Transform* holder, Path* road, float f,
                               engine::Transform* local);
  const std::string* NameOf(int index) const;
  void ReturnToPool(engine::GameObject* obj);
  bool IsLaid(const engine::GameObject* obj) const;

  long long laidCount_ = 0;
  long long recycledCount_ = 0;
  // pathAwareParts_: the path-aware parts of the object being laid, a list kept between lays.
  std::vector<PathAwareObject*> pathAwareParts_;
};
