// ObjectPool: the scene's store of reusable level objects, monsters, effects and page models.
//
// An object is asked for by its object name. The pool wakes a sleeping object of the name's pool
// key when it has one, else it instantiates the template whose resource path the path strategy
// gives for the key (ObjectPoolStrategies.h). Either way the object comes back active, without a
// parent, named as asked and parked at (-9999, -9999, -9999) for the caller to place. Returned
// objects sleep (inactive, under the object "sleep object") until they are asked for again; the
// pool never destroys anything, the scene does when it ends. In the run scene ("SC_Game") the pool
// also withholds monster variants the player is not ready for, swaps beginner variants in, and
// replaces or drops objects that the challenge modes do without.
//
// Null from GetObjectFromPool means "nothing to place": a withheld variant, a dropped tool or a
// name without a template (reported once per pool key).
//
// Example:
//   ObjectPool* pool = ObjectPool::DefaultObjectPool();
//   engine::GameObject* coin = pool->GetObjectFromPool("COIN", holder, nullptr);
//   if (coin != nullptr) coin->transform()->SetPosition(spot);
//   pool->returnObjectToPool(coin);                       // sleeps under "COIN"
//   pool->returnObjectToPoolWithDelay(effect, 1.5f);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/ObjectPoolStrategies.h"
#include "engine/text/StringMap.h"
#include "engine/routine/Routine.h"
#include "engine/time/Loop.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ObjectPool : public engine::ComponentOf<ObjectPool> {
 public:
  ObjectPool();
  ObjectPool(const ObjectPool& other);
  ~ObjectPool() override;
  void Awake() override;
  void OnDestroy() override;

  // DefaultObjectPool: the current scene's pool, made with its "sleep object" on first use.
  static ObjectPool* DefaultObjectPool();

  // GetObjectFromPool: an active object of the name, or null. Only the z of `bornTransform` is
  // handed to the decorate step (0 when null); `localTransform` is not used.
  engine::GameObject* GetObjectFromPool(std::string_view objectName, engine::Transform* bornTransform = nullptr,
                                        engine::Transform* localTransform = nullptr);
  // TakeToWarm: the same, for a warm-up that gives the object back before the run plays it: what
  // a variant leaves to chance is drawn at its hand-out into play instead, so the number of
  // objects a preload warms never moves the run's random streams.
  engine::GameObject* TakeToWarm(std::string_view objectName, engine::Transform* bornTransform = nullptr);
  // returnObjectToPool: puts the object to sleep under the pool key of its name. Null and
  // "road-Fever-Start" are ignored; an object returned twice sleeps once.
  void returnObjectToPool(engine::GameObject* obj);
  // returnObjectToPoolWithDelay: the same after `delay` seconds of game time (skipped when the
  // object is gone by then), in the frame's phase right after its routines, in the order asked.
  void returnObjectToPoolWithDelay(engine::GameObject* obj, float delay);
  // CreateBackupObj: makes one object of the name straight into the sleeping set.
  void CreateBackupObj(std::string_view objectName);
  // ExpectReturn: the set of `objectName` keeps room for one more object, made outside the pool
  // (the scene's first road), that is returned to it later.
  void ExpectReturn(std::string_view objectName);
  // GetSleepObjectCount: "key :  count" per pool key (handed out plus sleeping), one a line.
  std::string GetSleepObjectCount() const;
  engine::GameObject* GetSleepObject() const { return sleepObject.Get(); }

  // IniteInGame: reads the player's progress and the challenge mode once, in the run scene only.
  void IniteInGame();

  // The sleep and wake methods.
  virtual void SleepByDeactivation(engine::GameObject* obj);
  virtual void SleepByParking(engine::GameObject* obj);
  virtual void WakeInPlace(engine::GameObject* obj);
  virtual void WakeByDetaching(engine::GameObject* obj);

  // instantiateCount: templates instantiated by this pool; steady runs should stop adding to it.
  int instantiateCount() const { return instantiateCount_; }
  // MarkSized: the run's preload has made what a run can have out at once; an object the pool
  // still has to make after it is the fallback, logged once per key.
  void MarkSized() { sized_ = true; }

  struct PoolSets {
    std::vector<engine::Ref<engine::GameObject>> handedOut;  // entry 0
    std::vector<engine::Ref<engine::GameObject>> sleeping;   // entry 1
    // outsiders: objects made outside the pool that are to join this set when first returned.
    std::size_t outsiders = 0;
  };
  PoolNameMap<PoolSets> pools;
  // MakeRoom: both sets of `sets` get room for every object of the key and one more, so handing
  // out and returning never grows them later: only a frame that makes an object allocates.
  static void MakeRoom(PoolSets& sets);

  std::unique_ptr<IObjectDecorateStrategy> myObjectDecorateStrategy;
  std::unique_ptr<IObjectPathStrategy> myObjectPathStrategy;
  std::unique_ptr<IObjectEnableStrategy> myObjectCreateStrategy;

  // Run-scene data, read once per pool by IniteInGame.
  bool isInite = false;
  bool isPataMode = false;
  bool isGoldCityMode = false;
  bool iSBossLevel = false;
  int MaxTrave = 1;
  int MaxWeapon = 1;
  bool NeedShowYinMonsterLow = false;
  bool NeedShowHellModeYinMonster = false;
  // modeLevelCount: the number of levels of the current challenge-mode record.
  int modeLevelCount = 0;

  int offSet = 0;

  static engine::Ref<ObjectPool> sharedObjectPool;
  static engine::Ref<engine::GameObject> sleepObject;

 private:
  // DelayedReturn: an object to go back at `deadline` (game time), kept in a list with room for
  // the pool's objects rather than a routine each: a long run's peak of effects waiting to go back
  // would otherwise ask for one more routine frame now and then.
  struct DelayedReturn {
    engine::Ref<engine::GameObject> obj;
    double deadline = 0.0;
  };
  void ReturnDue();
  // KeepRoomForDelayedReturns: room for every object made, twice over (one may be asked twice).
  void KeepRoomForDelayedReturns();
  engine::GameObject* HandOut(std::string_view objectName, engine::Transform* bornTransform, bool intoPlay);
  // Decorate: the hand-out's decorate step, and what chance makes of it when it goes into play.
  void Decorate(engine::GameObject* obj, const std::string& name, float bornZ, bool intoPlay);
  // Substitute: the name the pool really serves for `objectName`, or false when it withholds it.
  bool Substitute(std::string_view objectName, std::string& served) const;
  engine::GameObject* Instantiate(std::string_view key);
  static void Remove(std::vector<engine::Ref<engine::GameObject>>& set, const engine::GameObject* obj);
  static void AddOnce(std::vector<engine::Ref<engine::GameObject>>& set, engine::GameObject* obj);

  std::string served_;
  std::unordered_set<std::string, engine::StringHash, std::equal_to<>> missingTemplates_;
  std::unordered_set<std::string, engine::StringHash, std::equal_to<>> grownKeys_;
  bool sized_ = false;
  int instantiateCount_ = 0;
  std::vector<DelayedReturn> delayedReturns_;
  engine::HookHandle returnsHook_;
};
