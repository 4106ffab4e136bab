/*
 * Hands out reusable scene objects by name and takes them back, keeping for each pool key one list
 * of objects in use and one of sleeping ones. A request passes through Substitute, which may
 * refuse or replace the name, then through the decorate strategy, which turns it into a key, and
 * ends with a woken object or a new instance. On return the object is renamed to its key, put to
 * sleep and moved between the lists. That name is the only link back to its lists, so renaming an
 * object while it is out changes where it is filed. Delayed returns wait in a list that a loop
 * hook works through each frame.
 */
#include "core/ObjectPool.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/HeroineState.h"
#include "core/PoolNeighbours.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

engine::Ref<ObjectPool> ObjectPool::sharedObjectPool;
engine::Ref<engine::GameObject> ObjectPool::sleepObject;

namespace {

// Every hand-out ends here, after decorating, so a position set by the decorate step does not last
// and the caller has to place the object.
constexpr engine::Vector3 kParked{-9999.0f, -9999.0f, -9999.0f};

bool StartsWithAny(std::string_view text, std::initializer_list<std::string_view> prefixes) {
  return std::any_of(prefixes.begin(), prefixes.end(), [text](std::string_view p) { return text.starts_with(p); });
}

// The comparison spares building a std::string when the name is already right.
void ObjectPoolRename(engine::GameObject* obj, std::string_view name) {
  if (obj->name() != name) obj->SetName(std::string(name));
}

}  // namespace

// The strategy in myObjectCreateStrategy does not create anything: its answer picks which pair of
// sleep and wake methods an object gets.
ObjectPool::ObjectPool()
    : myObjectDecorateStrategy(std::make_unique<ObjectDecorateStrategy>()),
      myObjectPathStrategy(std::make_unique<ObjectPathStrategy>()),
      myObjectCreateStrategy(std::make_unique<ObjectEnableStrategy>()) {}

// A copy is a new, empty pool with fresh strategies: pooled objects belong to one pool.
ObjectPool::ObjectPool(const ObjectPool& other)
    : ComponentOf(other),
      myObjectDecorateStrategy(std::make_unique<ObjectDecorateStrategy>()),
      myObjectPathStrategy(std::make_unique<ObjectPathStrategy>()),
      myObjectCreateStrategy(std::make_unique<ObjectEnableStrategy>()) {}

ObjectPool::~ObjectPool() = default;

ObjectPool* ObjectPool::DefaultObjectPool() {
  // The ref tests false once the pool's object has been destroyed, so the next call makes a new
  // pool together with a new sleep object.
  if (!sharedObjectPool) {
    sharedObjectPool = engine::GameObject::Create("Default Object Pool")->AddComponent<ObjectPool>();
    engine::GameObject* sleep = engine::GameObject::Create("sleep object");
    // Being inactive, this parent keeps its children inactive in the hierarchy as well.
    sleep->SetActive(false);
    sleepObject = sleep;
  }
  return sharedObjectPool.Get();
}

// Runs at the start of each hand-out and returns at once until the run scene is active. After the
// first pass there the figures stay fixed for this pool, so progress made later does not change
// what it serves.
void ObjectPool::IniteInGame() {
  if (isInite || engine::SceneManager::GetActiveScene().name() != "SC_Game") return;
  // The challenge modes and the best owned weapon come with the level-mode and weapon services;
  // until they answer, the run is a normal one and the best weapon keeps its start value.
  GameStatisticsService* stats = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  if (stats != nullptr) {
    MaxTrave = stats->GetMaxTravel();
    NeedShowYinMonsterLow = stats->NeedShowYinMonster();
    NeedShowHellModeYinMonster = stats->NeedShowHellModeYinMonster();
  }
  isInite = true;
}

// Works in order: withhold, swap beginner variants, then apply the challenge modes. On false the
// caller must not read `served`, which may still hold the text of an earlier request.
bool ObjectPool::Substitute(std::string_view objectName, std::string& served) const {
  // One low figure is enough: MaxTrave 8 with MaxWeapon 5 still counts as low.
  const bool lowTravel = MaxTrave <= 6 || MaxWeapon <= 6;
  const bool highTravel = MaxTrave <= 9 || MaxWeapon <= 9;
  if (StartsWithAny(objectName, {"E_N_N30_n2", "E_N_N20_n2", "E_N_N10_n2", "E_N_N00_n2"}) && highTravel &&
      !NeedShowHellModeYinMonster) {
    return false;
  }
  if (StartsWithAny(objectName, {"E_N_N30_n1", "E_N_N20_n1", "E_N_N10_n1", "E_N_N00_n1"}) && lowTravel &&
      !NeedShowYinMonsterLow) {
    return false;
  }
  served.assign(objectName);
  if (served.starts_with("E_N_G") && MaxTrave <= 6) {
    // Outside a run there is no difficulty to be easy for, so the name stays as asked.
    const std::optional<int> difficulty = IHeroineState::Current().DifficultLevel();
    // Replaces every G in the name, not just the one in the prefix: "E_N_G10_n1" becomes
    // "E_N_N10_n1". The withholding checks above have already run on the name as asked.
    if (difficulty && *difficulty <= 6) std::replace(served.begin(), served.end(), 'G', 'N');
  }
  if (isPataMode || isGoldCityMode) {
    if (served.starts_with("Energy")) {
      served = "COIN";
    } else if (served.starts_with("CheckPoint")) {
      const int small = IHeroineState::Current().CurSmallLevelModeNumb();
      // The level number counts from 0: with modeLevelCount 5, level 4 is the last one.
      const bool last = small >= modeLevelCount - 1;
      if (isPataMode) {
        served = last ? "CheckPoint_true" : "CheckPoint_false";
      } else {
        served = last ? "CheckPoint_GoldCityTrue" : "CheckPoint_GoldCityFalse";
      }
    } else if (served == "knief" || served == "shield" || served == "doubleEnergy" || served == "inGameTool") {
      return false;
    } else if (served.starts_with("IO_SlD_w3_h1_TVRI") && iSBossLevel) {
      served = "IO_SlD_TVRI_XP_Dark";
    }
  }
  return true;
}

engine::GameObject* ObjectPool::GetObjectFromPool(std::string_view objectName, engine::Transform* bornTransform,
                                                  engine::Transform* /*localTransform*/) {
  return HandOut(objectName, bornTransform, true);
}

engine::GameObject* ObjectPool::TakeToWarm(std::string_view objectName, engine::Transform* bornTransform) {
  return HandOut(objectName, bornTransform, false);
}

void ObjectPool::Decorate(engine::GameObject* obj, const std::string& name, float bornZ, bool intoPlay) {
  myObjectDecorateStrategy->DecorateObject(obj, name, bornZ);
  if (intoPlay) IPoolNeighbours::Current().EnterPlay(obj, name);
}

// Common path of GetObjectFromPool and TakeToWarm, which differ only in `intoPlay`.
engine::GameObject* ObjectPool::HandOut(std::string_view objectName, engine::Transform* bornTransform, bool intoPlay) {
  IniteInGame();
  if (!Substitute(objectName, served_)) return nullptr;
  // served_ is a member so that its buffer is reused from call to call. `name` refers to it and
  // `key` may point into it, so both hold only until the next hand-out.
  const std::string& name = served_;
  const float bornZ = bornTransform != nullptr ? bornTransform->position().z : 0.0f;
  const std::string_view key = myObjectDecorateStrategy->GetDecorateName(name);
  auto entry = pools.find(key);
  if (entry == pools.end()) entry = pools.emplace(std::string(key), PoolSets{}).first;
  PoolSets& sets = entry->second;

  // Takes the object that fell asleep last. The loop goes round again only to drop refs whose
  // object is gone; when none is left, a new object is made below.
  while (!sets.sleeping.empty()) {
    engine::GameObject* obj = sets.sleeping.back().Get();
    sets.sleeping.pop_back();
    if (obj == nullptr) continue;  // destroyed by someone else while asleep
    // The sleeping object still bears its key as its name, the same name its return asked about,
    // so the wake method matches the way it was put to sleep.
    if (myObjectCreateStrategy->GetIsNeedEnable(obj->name())) {
      WakeByDetaching(obj);
    } else {
      WakeInPlace(obj);
    }
    sets.handedOut.emplace_back(obj);
    Decorate(obj, name, bornZ, intoPlay);
    obj->transform()->SetPosition(kParked);
    // Changes the key back to the name asked for, for example "Enemy" to "Enemy12".
    ObjectPoolRename(obj, name);
    return obj;
  }

  engine::GameObject* obj = Instantiate(entry->first);
  if (obj == nullptr) return nullptr;
  // Before the new object joins a list, so that both lists can take it without growing. With 3
  // objects out, none asleep and no outsiders, each gets room for 4.
  MakeRoom(sets);
  Decorate(obj, name, bornZ, intoPlay);
  if (!obj->name().starts_with("LM_") && !obj->name().starts_with("f_SD_")) ObjectPoolRename(obj, name);
  sets.handedOut.emplace_back(obj);
  obj->transform()->SetPosition(kParked);
  return obj;
}

engine::GameObject* ObjectPool::Instantiate(std::string_view key) {
  // Tested before the path is asked for, since choosing a path may draw a random variant; a key
  // known to be missing draws nothing.
  if (missingTemplates_.contains(key)) return nullptr;
  const std::string path = myObjectPathStrategy->GetObjectPath(key);
  auto loaded = engine::Resources::LoadTemplate(path);
  if (!loaded) {
    // Reported once per key: a pattern names the object again on every pass.
    missingTemplates_.emplace(key);
    engine::Log::Warning("========= no template for " + std::string(key) + " at " + path +
                             "; the object is skipped =========",
                         this);
    return nullptr;
  }
  engine::GameObject* obj = loaded->Instantiate();
  ++instantiateCount_;
  KeepRoomForDelayedReturns();
  // Only after MarkSized, and emplace() reports true just once per key, so a key that keeps
  // growing logs a single line.
  if (sized_ && grownKeys_.emplace(key).second) {
    engine::Log::Info("ObjectPool: made another \"" + std::string(key) +
                      "\" after the preload sized the pool; the run had more of it out at once than the preload made");
  }
  if (path.starts_with("LVL")) IPoolNeighbours::Current().LevelTemplateMade(obj);
  return obj;
}

void ObjectPool::returnObjectToPool(engine::GameObject* obj) {
  if (obj == nullptr || obj->name() == "road-Fever-Start") return;
  // Has to come before the rename, so that the neighbours still see the name the object was played
  // under.
  IPoolNeighbours::Current().BeforeSleep(obj);
  myObjectDecorateStrategy->SetDecorateObjectName(obj);
  const std::string& name = obj->name();
  if (myObjectCreateStrategy->GetIsNeedEnable(name)) {
    SleepByDeactivation(obj);
  } else {
    SleepByParking(obj);
  }
  auto entry = pools.find(std::string_view(name));
  if (entry == pools.end()) return;  // asleep outside every set: never handed out again
  // Finds nothing for an object made outside the pool or returned a second time. That is harmless,
  // and AddOnce then keeps the sleeping list free of duplicates.
  Remove(entry->second.handedOut, obj);
  myObjectDecorateStrategy->SetDecorateObjectName(obj);
  AddOnce(entry->second.sleeping, obj);
}

void ObjectPool::Awake() {
  // Right after the routines, where the routine a delayed return once was gave the object back.
  returnsHook_ = engine::Loop::AddHook(engine::LoopPhase::AfterUpdate, [pool = engine::Ref<ObjectPool>(this)] {
    if (pool) pool->ReturnDue();
  });
}

void ObjectPool::OnDestroy() { (void)engine::Loop::RemoveHook(returnsHook_); }

void ObjectPool::returnObjectToPoolWithDelay(engine::GameObject* obj, float delay) {
  // The deadline is absolute: a return asked for at 10.0 with a delay of 1.5 is due at 11.5. A
  // null object is accepted here and skipped when its time comes.
  delayedReturns_.push_back({engine::Ref<engine::GameObject>(obj), engine::Time::timeAsDouble() + static_cast<double>(delay)});
}

// Closes the gaps in place while it walks the list: with A due, B waiting and C due, B moves to
// slot 0, `kept` ends at 1 and the rest is erased. Waiting entries keep their order.
void ObjectPool::ReturnDue() {
  if (delayedReturns_.empty()) return;
  // Due as a routine's wait for seconds is (the same tolerance); a return that asks for another
  // appends it, and it is looked at in its turn.
  constexpr double kTolerance = 1e-9;
  const double now = engine::Time::timeAsDouble();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < delayedReturns_.size(); ++i) {
    if (now + kTolerance < delayedReturns_[i].deadline) {
      if (kept != i) delayedReturns_[kept] = delayedReturns_[i];
      ++kept;
      continue;
    }
    // Copied out of the list, because the return may append another entry and so move the list's
    // storage.
    const engine::Ref<engine::GameObject> obj = delayedReturns_[i].obj;
    if (obj) returnObjectToPool(obj.Get());
  }
  delayedReturns_.erase(delayedReturns_.begin() + static_cast<std::ptrdiff_t>(kept), delayedReturns_.end());
}

// Reserving four times the count but testing for twice spaces out the growth: at 10 objects it
// reserves at least 40, which lasts up to 20 objects.
void ObjectPool::KeepRoomForDelayedReturns() {
  const auto made = static_cast<std::size_t>(instantiateCount_);
  if (delayedReturns_.capacity() < 2 * made) delayedReturns_.reserve(4 * made);
}

void ObjectPool::CreateBackupObj(std::string_view objectName) {
  const std::string key(myObjectDecorateStrategy->GetDecorateName(objectName));
  const std::string path = myObjectPathStrategy->GetObjectPath(key);
  auto loaded = engine::Resources::LoadTemplate(path);
  if (!loaded) {
    engine::Log::Error("objectName " + key + " cannot be instantiated!!!!", this);
    return;
  }
  engine::GameObject* obj = loaded->Instantiate();
  ++instantiateCount_;
  KeepRoomForDelayedReturns();
  myObjectDecorateStrategy->DecorateObject(obj, objectName, 0.0f);
  auto entry = pools.find(std::string_view(key));
  if (entry == pools.end()) entry = pools.emplace(key, PoolSets{}).first;
  MakeRoom(entry->second);
  // Entered as handed out and then returned the usual way, so BeforeSleep, the renaming and the
  // sleep step run just as for an object that was in play.
  entry->second.handedOut.emplace_back(obj);
  obj->transform()->SetPosition(kParked);
  returnObjectToPool(obj);
}

void ObjectPool::ExpectReturn(std::string_view objectName) {
  const std::string_view key = myObjectDecorateStrategy->GetDecorateName(objectName);
  auto entry = pools.find(key);
  if (entry == pools.end()) entry = pools.emplace(std::string(key), PoolSets{}).first;
  ++entry->second.outsiders;
  MakeRoom(entry->second);
}

void ObjectPool::MakeRoom(PoolSets& sets) {
  const std::size_t all = sets.handedOut.size() + sets.sleeping.size() + sets.outsiders + 1;
  sets.handedOut.reserve(all);
  sets.sleeping.reserve(all);
}

std::string ObjectPool::GetSleepObjectCount() const {
  std::string text;
  for (const auto& [key, sets] : pools) {
    text += key + " :  " + std::to_string(sets.handedOut.size() + sets.sleeping.size()) + "\n";
  }
  return text;
}

void ObjectPool::SleepByDeactivation(engine::GameObject* obj) {
  if (sleepObject) obj->transform()->SetParent(sleepObject->transform());
  obj->SetActive(false);
}

// The object stays active but is shrunk to nothing. Each one gets its own spot, 5 units beyond the
// last: z is -205 for the first and -210 for the next.
void ObjectPool::SleepByParking(engine::GameObject* obj) {
  offSet += 5;
  obj->transform()->SetLocalScale(engine::Vector3::zero());
  obj->transform()->SetLocalPosition({0.0f, 1.0f, -static_cast<float>(offSet + 200)});
}

void ObjectPool::WakeInPlace(engine::GameObject* obj) {
  if (!obj->activeSelf()) obj->SetActive(true);
}

void ObjectPool::WakeByDetaching(engine::GameObject* obj) {
  obj->transform()->SetParent(nullptr);
  obj->SetActive(true);
}

// Fills the gap with the last entry instead of shifting the rest, so the order of the list is not
// kept.
void ObjectPool::Remove(std::vector<engine::Ref<engine::GameObject>>& set, const engine::GameObject* obj) {
  auto found = std::find_if(set.begin(), set.end(), [obj](const auto& ref) { return ref.Is(obj); });
  if (found == set.end()) return;
  *found = set.back();
  set.pop_back();
}

void ObjectPool::AddOnce(std::vector<engine::Ref<engine::GameObject>>& set, engine::GameObject* obj) {
  if (std::none_of(set.begin(), set.end(), [obj](const auto& ref) { return ref.Is(obj); })) set.emplace_back(obj);
}
