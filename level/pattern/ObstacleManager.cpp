#include "level/pattern/ObstacleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "core/services/LevelMapDataService.h"
#include "level/data/LevelData.h"
#include "level/pattern/PatternSelector.h"
#include "level/road/Path.h"
#include "level/road/PathAwareObject.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "core/services/LevelManager.h"

namespace {

bool IsWallRun(std::string_view name) { return name.starts_with("LM_W_w1") || name.starts_with("IO_Co_a"); }

LevelManager* ObstacleManagerHeroineLevels() {
  Player* player = Player::sharedPlayer();
  return player != nullptr ? player->levelManager : nullptr;
}

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

bool Holds(const ObjectList& list, const engine::GameObject* obj) {
  return std::any_of(list.begin(), list.end(), [obj](const auto& ref) { return ref.Is(obj); });
}

// Every entry: a pooled object handed out again is the same object, so a list that missed its
// return would hold it twice.
void EraseRef(ObjectList& list, const engine::GameObject* obj) {
  std::erase_if(list, [obj](const auto& ref) { return ref.Is(obj); });
}

void AddOnce(ObjectList& list, engine::GameObject* obj) {
  if (!Holds(list, obj)) list.emplace_back(obj);
}

// The rotation whose forward axis is `forward` and whose up axis is as close to `up` as it can be.
engine::Quaternion Along(engine::Vector3 forward, engine::Vector3 up) {
  return engine::Quaternion::LookRotation(forward, up);
}

}  // namespace

// A copy lays its own patterns: it starts without laid objects and scratch objects of its own.
ObstacleManager::ObstacleManager(const ObstacleManager& other)
    : ComponentOf(other),
      patternInterval(other.patternInterval),
      switchAtRoadStartOnly(other.switchAtRoadStartOnly),
      onePathOnly(other.onePathOnly),
      fixedYPosition(other.fixedYPosition) {}

ObstacleManager::~ObstacleManager() = default;

void ObstacleManager::Awake() {
  timestamp = -1;
  selectNextOne = true;
  dummyChild = engine::GameObject::Create("dummy obstacle child");
  dummyPattern = engine::GameObject::Create("dummy patytern");
  patternSelector = GetComponent<PatternSelector>();
  objectPool = ObjectPool::DefaultObjectPool();
  // Room for what one road lays at once (the first level map's stretches hold up to 72 objects, 5
  // relive points, 6 wall runs, 2 path-aware parts on an object) and for a large pattern's node
  // order, made before the run, so that a pattern laid mid-run grows no list.
  childIndices.reserve(512);
  usedObjects.reserve(128);
  usedRealRoadObjects.reserve(4);
  relivePointObjects.reserve(16);
  FeiYanZoubi.reserve(16);
  pathAwareParts_.reserve(4);
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, NotificationConstant::INGAME_ON_PAUSE_OBSTACLE_MANAGER);
  center->AddObserver(this, NotificationConstant::INGAME_ON_RESUME_OBSTACLE_MANAGER);
  center->AddObserver(this, NotificationConstant::INGAME_ON_RESET_OBSTACLE_MANAGER);
  center->AddObserver(this, NotificationConstant::INGAME_ON_SWITCH_TO_NEXT_ROAD);
}

void ObstacleManager::OnDestroy() {
  if (dummyChild) engine::Object::Destroy(dummyChild.Get());
  if (dummyPattern) engine::Object::Destroy(dummyPattern.Get());
}

bool ObstacleManager::IsStarted() const { return currentPath != nullptr && nowPatternNodeData != nullptr; }

const std::string* ObstacleManager::NameOf(int index) const {
  return levelMapDataService != nullptr ? levelMapDataService->GetObjectNameWithIndex(index) : nullptr;
}

namespace {

// PatternLay: a pattern as a spawner lays it over and over while its level lasts: how far each copy
// starts past the one before (from its last laid node on, the spawner's interval), and where in a
// copy each name index stands.
struct PatternLay {
  float period = 0.0f;
  std::map<int, std::vector<float>> at;
};

// AddLaid: the nodes `node` lays (a composite node lays its children only), in laying order.
void AddLaid(const LevelNode& node, PatternLay& lay, float& lastZ) {
  if (node.levelNodeChilds.empty()) {
    lay.at[node.levelNodeName].push_back(node.levelNodePostionZ);
    lastZ = node.levelNodePostionZ;
    return;
  }
  for (const LevelNode& child : node.levelNodeChilds) AddLaid(child, lay, lastZ);
}

PatternLay LayOf(const LevelMapDataService& data, const LevelData& pattern, float interval) {
  PatternLay lay;
  float lastZ = 0.0f;
  const std::string* name = data.GetObjectNameWithIndex(pattern.levelName);
  const std::vector<int>* order = name != nullptr ? data.GetChildIndices(*name) : nullptr;
  const std::vector<LevelNode>& nodes = pattern.levelNodeList;
  if (order != nullptr) {
    for (const int at : *order) {
      if (at >= 0 && at < static_cast<int>(nodes.size())) AddLaid(nodes[static_cast<std::size_t>(at)], lay, lastZ);
    }
  } else {
    for (const LevelNode& node : nodes) AddLaid(node, lay, lastZ);
  }
  // A pattern whose copies would all stand in one place is counted as copies a unit apart.
  lay.period = std::max(lastZ + interval, 1.0f);
  return lay;
}

// MostInReach: the most of one name's nodes a stretch of road `reach` long holds where copies of
// the pattern `behind` (the level passed) are followed by copies of `ahead` (the level laid now);
// each given as where the name stands in one copy and the pattern's period.
int MostInReach(const std::vector<float>& behind, float behindPeriod, const std::vector<float>& ahead,
                float aheadPeriod, float reach) {
  std::vector<float> along;
  const auto copies = [reach](float period) { return static_cast<int>(std::ceil(reach / period)) + 1; };
  for (int copy = 1; copy <= copies(behindPeriod); ++copy) {
    for (const float z : behind) along.push_back(z - static_cast<float>(copy) * behindPeriod);
  }
  for (int copy = 0; copy < copies(aheadPeriod); ++copy) {
    for (const float z : ahead) along.push_back(z + static_cast<float>(copy) * aheadPeriod);
  }
  std::sort(along.begin(), along.end());
  int most = 0;
  std::size_t from = 0;
  for (std::size_t to = 0; to < along.size(); ++to) {
    while (along[to] - along[from] > reach) ++from;
    most = std::max(most, static_cast<int>(to - from + 1));
  }
  return most;
}

}  // namespace

std::map<std::string, int, std::less<>> ObstacleManager::MostStandingAtOnce(const LevelMapDataService& data,
                                                                             float interval) {
  std::vector<PatternLay> lays;
  data.ForEachPattern([&](const LevelData& pattern) { lays.push_back(LayOf(data, pattern, interval)); });
  // Per name index, the patterns that lay it.
  std::map<int, std::vector<const PatternLay*>> layers;
  for (const PatternLay& lay : lays) {
    for (const auto& [index, where] : lay.at) layers[index].push_back(&lay);
  }
  // A laid object stands from its lay, up to the reach ahead and a pattern's interval past it (a
  // lay may overshoot by the gap to the next node), until the spawner takes it back behind her.
  const float reach = kAheadLimit - static_cast<float>(RoadGoSlepDis) + interval;
  std::map<std::string, int, std::less<>> standing;
  for (const auto& [index, patterns] : layers) {
    const std::string* name = data.GetObjectNameWithIndex(index);
    if (name == nullptr) continue;
    int largest = 0, second = 0, onTheRoad = 0;
    for (const PatternLay* ahead : patterns) {
      const int count = static_cast<int>(ahead->at.at(index).size());
      if (count > largest) {
        second = largest;
        largest = count;
      } else if (count > second) {
        second = count;
      }
      for (const PatternLay* behind : patterns) {
        onTheRoad = std::max(onTheRoad, MostInReach(behind->at.at(index), behind->period, ahead->at.at(index),
                                                    ahead->period, reach));
      }
    }
    if (name->starts_with("LVL_")) {
      // A real road piece stays until a newer one replaces it, not when passed: the kept ones and
      // the one laid, on each of the two spawners (the road and a split's second branch).
      standing.emplace(*name, std::max(largest + second, 2 * static_cast<int>(kRealRoadPiecesKept + 1)));
    } else {
      // The road's spawner lays a level's pattern again and again while the level lasts, so its
      // reach holds as many copies as fit, of the level passed and the one laid now; a split's
      // second branch keeps one copy of the level passed out until the next split.
      standing.emplace(*name, onTheRoad + largest);
    }
  }
  return standing;
}

void ObstacleManager::Update() {
  Player* player = Player::sharedPlayer();
  if (paused || (player != nullptr && player->justReturnedToRoad)) return;
  if (player != nullptr && player->PlayerCamerashouldFollowCamera) Recycle();
  if ((timestamp == -1 || timestamp % 500 <= 99) && IsStarted()) Generate();
  timestamp += static_cast<int>(engine::Time::deltaTime() * 1000.0f);
  if (selectNextOne) {
    SelectNext();
    selectNextOne = false;
  }
}

void ObstacleManager::SelectNext() {
  Player* player = Player::sharedPlayer();
  if (previousPath == nullptr && player != nullptr && player->roadFollower != nullptr) {
    previousPath = player->roadFollower->pathScript();
  }
  LevelManager* levels = ObstacleManagerHeroineLevels();
  if (levels != nullptr && levelMapDataService == nullptr) levelMapDataService = levels->GetLevelDataService();
  const LevelData* pattern = nullptr;
  // A split's second branch lays the pattern of the level just passed; a split met before the first
  // level has passed leaves that branch bare.
  const bool noLevelPassed = levels == nullptr || levels->GetLastLevel().empty();
  if (onePathOnly) {
    pattern = noLevelPassed ? nullptr : levels->GetLastLevelData();
  } else if (patternSelector != nullptr) {
    pattern = patternSelector->getNextPatternObjectData();
  }
  nowPatternNodeData = nullptr;
  childIndices.clear();
  current = 0;
  const std::string* name = pattern != nullptr ? NameOf(pattern->levelName) : nullptr;
  const std::vector<int>* order = name != nullptr && levels != nullptr ? levels->GetChildindices(*name) : nullptr;
  if (order == nullptr) {
    // Nothing to lay: the next road handed over asks again, by then perhaps for another level.
    // Before the run has a level (the first frame of the scene) that is expected, not a gap.
    if (levels != nullptr && !levels->GetCurrentLevel().empty() && !(onePathOnly && noLevelPassed)) {
      engine::Log::Warning("========= the pattern spawner has no pattern to lay =========", this);
    }
    return;
  }
  nowPatternNodeData = pattern;
  childIndices.assign(order->begin(), order->end());
}

bool ObstacleManager::Stretches(const LevelNode& node, const Path* road) const {
  if (node.levelNodeChilds.empty()) {
    return node.levelNodePostionZ / road->roadLength + zProportionOfPassedPatterns > 1.0f;
  }
  return std::any_of(node.levelNodeChilds.begin(), node.levelNodeChilds.end(),
                     [this, road](const LevelNode& child) { return Stretches(child, road); });
}

void ObstacleManager::Generate() {
  const int start = current;
  const int count = static_cast<int>(childIndices.size());
  if (current == count || stretchedToNoRoad) return;
  Player* player = Player::sharedPlayer();
  engine::Transform* carrier = player != nullptr ? player->transform()->parent() : nullptr;
  if (start > 0 && carrier != nullptr && carrier->InverseTransformPoint(frontPoint).z > kAheadLimit) return;
  const std::vector<LevelNode>& nodes = nowPatternNodeData->levelNodeList;
  while (current < count) {
    if (current - start > 1) break;
    const int at = childIndices[static_cast<std::size_t>(current)];
    if (at < 0 || at >= static_cast<int>(nodes.size())) {
      engine::Log::Warning("========= pattern node " + std::to_string(at) + " does not exist; skipped =========", this);
      ++current;
      continue;
    }
    const LevelNode& node = nodes[static_cast<std::size_t>(at)];
    if (Stretches(node, currentPath)) {
      if (nextPath == nullptr) {
        stretchedToNoRoad = true;
        // The pattern's origin, counted from the next road. A pattern under way keeps its origin,
        // so its nodes beyond this road land where the pattern puts them once the road comes
        // (measured from the last laid node, every road end would pull the rest of the pattern
        // back onto that node's place).
        const float x = current < 1 ? lastZProportion + patternInterval / currentPath->roadLength
                                    : zProportionOfPassedPatterns;
        zProportionOfPassedPatterns = x - 1.0f;
        break;
      }
      previousPath = currentPath;
      currentPath = nextPath;
      nextPath = nullptr;
      zProportionOfPassedPatterns -= 1.0f;
      lastZProportion = 0.0f;
      if (Stretches(node, currentPath)) {
        const engine::Vector3 at3 = currentPath->roadObject()->transform()->position();
        engine::Log::Error("still stretched!!! (" + std::to_string(at3.x) + ", " + std::to_string(at3.y) + ", " +
                               std::to_string(at3.z) + ")",
                           this);
        stretchedToNoRoad = true;
        break;
      }
      if (shouldSwitchAtNextRoad) {
        engine::Log::Error("should run here!!!", this);
        shouldSwitchAtNextRoad = false;
        selectNextOne = true;
        zProportionOfPassedPatterns = 0.0f;
        lastZProportion = 0.0f;
      }
    }
    frontPoint = Lay(node, currentPath);
    ++current;
    if (player != nullptr && engine::Vector3::Distance(frontPoint, player->transform()->position()) > kAheadLimit) {
      break;
    }
  }
  if (current == count) {
    if (onePathOnly) gameObject()->SetActive(false);
    if (!switchAtRoadStartOnly) {
      zProportionOfPassedPatterns = lastZProportion + patternInterval / currentPath->roadLength;
    } else if (nextPath == nullptr) {
      stretchedToNoRoad = true;
    } else {
      zProportionOfPassedPatterns = 0.0f;
      lastZProportion = 0.0f;
      previousPath = currentPath;
      currentPath = nextPath;
      nextPath = nullptr;
    }
    selectNextOne = true;
  }
}

engine::Vector3 ObstacleManager::Lay(const LevelNode& node, Path* road) {
  if (!node.levelNodeChilds.empty()) {
    engine::Vector3 last;
    for (const LevelNode& child : node.levelNodeChilds) last = Lay(child, road);
    return last;
  }
  float f = node.levelNodePostionZ / road->roadLength + zProportionOfPassedPatterns;
  if (f > 1.0f || f < -1.0f) return engine::Vector3::zero();
  Path* on = road;
  if (f < 0.0f) {
    on = previousPath;
    f += 1.0f;
    if (on == nullptr) return engine::Vector3::zero();
  }
  const int n = on->GetPathLength();
  if (n < 2) return engine::Vector3::zero();
  const float s = f * static_cast<float>(n - 1);
  const int k = static_cast<int>(std::floor(s));
  int i0 = k;
  float t = s - static_cast<float>(k);
  if (k >= n - 1) {
    i0 = n - 2;
    t = 1.0f;
  }
  const int i1 = i0 + 1;
  const engine::Vector3 w0 = on->GetPathElement(i0);
  const engine::Vector3 w1 = on->GetPathElement(i1);
  engine::Quaternion r = Along(w1 - w0, on->GetNormalElement(2 * i1 - 1));
  if (i1 < n - 1) {
    const engine::Quaternion ahead = Along(on->GetPathElement(i1 + 1) - w1, on->GetNormalElement(2 * i1 + 1));
    r = engine::Quaternion::Lerp(r, ahead, t);
  }

  engine::Transform* holder = dummyChild->transform();
  engine::Transform* local = dummyPattern->transform();
  const engine::Vector3 rotation{node.levelNodeRoationX, node.levelNodeRoationY, node.levelNodeRoationZ};
  const engine::Vector3 position{node.levelNodePostionX, node.levelNodePostionY, node.levelNodePostionZ};
  const engine::Vector3 scale{node.levelNodeScaleX, node.levelNodeScaleY, node.levelNodeScaleZ};
  for (engine::Transform* scratch : {holder, local}) {
    scratch->SetEulerAngles(rotation);
    scratch->SetLocalPosition({node.levelNodeLocalPostionX, node.levelNodeLocalPostionY, node.levelNodeLocalPostionZ});
    scratch->SetPosition(position);
    scratch->SetLocalScale(scale);
  }
  const engine::Quaternion q = holder->rotation();
  holder->SetRotation(r);
  engine::Vector3 base = engine::Vector3::LerpUnclamped(w0, w1, t);
  base.y = fixedYPosition;
  const engine::Vector3 right = r * engine::Vector3::right();
  const engine::Vector3 up = r * engine::Vector3::up();
  holder->SetPosition(base + right * position.x + up * position.y -
                      right * (RoadFollower::roadWidth / on->roadWidthFactor));
  holder->SetRotation(r * q);
  if (const std::string* name = NameOf(node.levelNodeName)) Activate(*name, holder, on, f, local);
  lastZProportion = f;
  return holder->position();
}

engine::GameObject* ObstacleManager::Activate(std::string_view name, engine::Transform* holder, Path* road, float f,
                                              engine::Transform* local) {
  engine::GameObject* obj = objectPool->GetObjectFromPool(name, holder, nullptr);
  if (obj == nullptr) {
    holder->gameObject()->SetActive(false);
    return nullptr;
  }
  ++laidCount_;
  if (obj->name().starts_with("LVL_")) {
    if (usedRealRoadObjects.size() >= kRealRoadPiecesKept) {
      engine::GameObject* oldest = usedRealRoadObjects.front().Get();
      usedRealRoadObjects.erase(usedRealRoadObjects.begin());
      ReturnToPool(oldest);
    }
    usedRealRoadObjects.emplace_back(obj);
  } else {
    usedObjects.emplace_back(obj);
  }
  obj->transform()->SetPositionAndRotation(holder->position(), holder->rotation());
  obj->transform()->SetLocalScale(holder->localScale());
  if (obj->name().starts_with("LVL")) {
    const int x = static_cast<int>(obj->transform()->localEulerAngles().x);
    engine::Transform* target = nullptr;
    if (x == 270 || x == -89) {
      target = obj->transform();
    } else if (x == 0 && obj->transform()->childCount() > 0) {
      target = obj->transform()->GetChild(0);
    }
    if (target != nullptr) {
      const engine::Vector3 e = target->localEulerAngles();
      target->SetLocalEulerAngles({-89.99999f, e.y, e.z});
    }
  }
  const bool relive = obj->CompareTag("RelivePoint");
  if (relive || obj->CompareTag("PathAware")) {
    // A checkpoint is both a relive point and a road piece whose recorder counts it: each of its
    // path-aware parts learns where it was laid.
    obj->GetComponents(pathAwareParts_);
    for (PathAwareObject* aware : pathAwareParts_) aware->setBornPosition(road, f, local->localPosition());
    if (relive && !pathAwareParts_.empty()) AddOnce(relivePointObjects, obj);
  }
  if (IsWallRun(obj->name())) AddOnce(FeiYanZoubi, obj);
  return obj;
}

void ObstacleManager::ReturnToPool(engine::GameObject* obj) {
  if (obj == nullptr) return;
  // A pooled object sits at a stale place until it is laid again: no lookup may find it.
  EraseRef(relivePointObjects, obj);
  EraseRef(FeiYanZoubi, obj);
  ++recycledCount_;
  objectPool->returnObjectToPool(obj);
}

void ObstacleManager::OnSwitchToNextRoad(Notification* notification) {
  Path* const* road = notification != nullptr ? notification->Find<Path*>(NEXT_ROAD_KEY) : nullptr;
  if (road != nullptr) OnSwitchToNextRoadWithPath(*road);
}

void ObstacleManager::OnSwitchToNextRoadWithPath(Path* newPath) {
  Path* candidate = nullptr;
  if (currentPath == nullptr) {
    currentPath = newPath;
  } else {
    candidate = newPath;
  }
  nextPath = candidate;
  if (stretchedToNoRoad && candidate != nullptr) {
    previousPath = currentPath;
    currentPath = newPath;
    nextPath = nullptr;
    if (switchAtRoadStartOnly) {
      if (current == 0) zProportionOfPassedPatterns = 0.0f;
    } else {
      // Formatted in place: this line comes with many road hand-overs, which allocate nothing.
      char line[48];
      std::snprintf(line, sizeof line, "zProp + %f", static_cast<double>(zProportionOfPassedPatterns));
      engine::Log::Info(line, this);
    }
    lastZProportion = 0.0f;
  }
  stretchedToNoRoad = false;
  if (nowPatternNodeData == nullptr) selectNextOne = true;
}

void ObstacleManager::Recycle() {
  Player* player = Player::sharedPlayer();
  if (player == nullptr) return;
  const float heroineZ = player->transform()->position().z;
  for (auto it = usedObjects.begin(); it != usedObjects.end(); ++it) {
    engine::GameObject* obj = it->Get();
    if (obj == nullptr) {
      usedObjects.erase(it);
      break;
    }
    if (obj->transform()->position().z - heroineZ < static_cast<float>(RoadGoSlepDis)) {
      usedObjects.erase(it);
      ReturnToPool(obj);
      break;
    }
  }
  for (auto it = usedRealRoadObjects.begin(); it != usedRealRoadObjects.end(); ++it) {
    engine::GameObject* obj = it->Get();
    if (obj != nullptr && obj->transform()->position().z - heroineZ < -2000.0f) {
      usedRealRoadObjects.erase(it);
      ReturnToPool(obj);
      break;
    }
  }
}

void ObstacleManager::Cleanup() {
  for (auto* list : {&usedObjects, &usedRealRoadObjects}) {
    for (const auto& ref : *list) {
      engine::GameObject* obj = ref.Get();
      if (obj != nullptr && !obj->name().starts_with("road-xiang-start")) ReturnToPool(obj);
    }
    list->clear();
  }
  // Both lists name laid objects only; what the reset kept out of the pool is no longer laid
  // either, and recycling would never reach it again.
  relivePointObjects.clear();
  FeiYanZoubi.clear();
  stretchedToNoRoad = false;
  current = 0;
  zProportionOfPassedPatterns = 0.0f;
  selectNextOne = true;
  timestamp = -1;
  lastZProportion = -patternInterval / 116.0f;
  frontPoint = engine::Vector3::zero();
  childIndices.clear();
  currentPath = nullptr;
  nowPatternNodeData = nullptr;
}

// IsLaid: the object is out on the road for this spawner, not asleep in the pool (whoever put it
// there: a parked sleeper stays active at its parking place).
bool ObstacleManager::IsLaid(const engine::GameObject* obj) const {
  return obj->activeInHierarchy() && (Holds(usedObjects, obj) || Holds(usedRealRoadObjects, obj));
}

engine::GameObject* ObstacleManager::GetForwardRebirthPoint() const {
  Player* player = Player::sharedPlayer();
  if (player == nullptr) return nullptr;
  Path* ahead = player->roadFollower != nullptr ? player->roadFollower->pathAhead.Get() : nullptr;
  for (const auto& ref : relivePointObjects) {
    engine::GameObject* point = ref.Get();
    if (point == nullptr) continue;
    const float dz = point->transform()->position().z - player->enterFeverZPosition;
    const auto* aware = point->GetComponent<PathAwareObject>();
    if (dz > 0.0f && dz < 118.0f && (aware == nullptr || aware->getBornPath() != ahead) && IsLaid(point)) return point;
  }
  return nullptr;
}

engine::GameObject* ObstacleManager::GetNearliestRelivePoint(engine::GameObject* gobjSrc) const {
  if (gobjSrc == nullptr) return nullptr;
  const engine::Vector3 from = gobjSrc->transform()->position();
  engine::GameObject* nearest = nullptr;
  float bound = 10000.0f;
  for (const auto& ref : relivePointObjects) {
    engine::GameObject* point = ref.Get();
    if (point == nullptr) continue;
    const engine::Vector3 at = point->transform()->position();
    if (from.z - at.z >= 0.0f) continue;
    const float d = (at - from).sqrMagnitude();
    if (d <= bound && IsLaid(point)) {
      bound = d;
      nearest = point;
    }
  }
  return nearest;
}

bool ObstacleManager::GetFeiYanZoubiLianxu(engine::GameObject* _FeiYanZouBi, float TriggerChangdu) const {
  if (_FeiYanZouBi == nullptr) return false;
  const engine::Vector3 from = _FeiYanZouBi->transform()->position();
  for (const auto& ref : FeiYanZoubi) {
    engine::GameObject* piece = ref.Get();
    if (piece == nullptr || piece == _FeiYanZouBi) continue;
    const engine::Vector3 at = piece->transform()->position();
    if (at.z > from.z && at.z - from.z <= TriggerChangdu + 5.0f && std::fabs(at.x - from.x) < 1.0f &&
        std::fabs(at.y - from.y) < 1.0f && IsLaid(piece)) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> ObstacleManager::GetCurrentLvPrefanbName() const {
  std::vector<std::string> names;
  if (nowPatternNodeData == nullptr) return names;
  const std::vector<LevelNode>& nodes = nowPatternNodeData->levelNodeList;
  for (int at : childIndices) {
    if (at < 0 || at >= static_cast<int>(nodes.size())) continue;
    const std::string* name = NameOf(nodes[static_cast<std::size_t>(at)].levelNodeName);
    if (name != nullptr && name->starts_with("LVL")) names.push_back(*name);
    if (names.size() == 2) break;
  }
  return names;
}

void ObstacleManager::DescribeFields(engine::Fields<ObstacleManager>& fields) {
  fields.Add("patternInterval", &ObstacleManager::patternInterval)
      .Add("switchAtRoadStartOnly", &ObstacleManager::switchAtRoadStartOnly)
      .Add("onePathOnly", &ObstacleManager::onePathOnly)
      .Add("fixedYPosition", &ObstacleManager::fixedYPosition);
}
