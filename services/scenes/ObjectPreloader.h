// ObjectPreloader: the run scene's preloader. From the scene's first frames (once five frames
// have passed since it woke, counted from the scene's load, not from the process's start, so a
// second run in the session starts like the first) it prepares the run in 45 small steps spread
// over frames, physics steps and 0.01 s to 0.02 s waits, so that the loading cover keeps moving:
// every touch button is frozen, the role-model assembler and the road connector start again, the
// heroine's carrier "Momo" is woken child by child (from its template when the scene does not
// hold one) and the heroine initialised, the first road "road-vvv" starts the chain, and the pool
// is warmed with every object a run takes from it, each in the number a run needs at once (score
// popups, effects, the equipped weapon's blade set, monsters, pickups, obstacles, road pieces,
// the mode's level objects, the guides' triggers), and in a normal run with every object of the
// level map's patterns, as many as they can have standing at once, so a run of any length makes
// none of them (the pool logs one it still has to make); beside the event's trophy weapon it also makes
// what a run meets outside the pool (PreloadNeighbours::WarmRunScene: the revive page, the
// themes' textures; WarmResultPage: the result page, asleep). Each step reports its fixed fraction to the
// loading cover. At the end the heroine is set moving at her road follower's normal speed,
// "GameInitComplete" is posted (the run's start-up then begins the run) and, a frame later, the
// buttons thaw.
//
// A gap in the scene (no carrier, no heroine, no first road) or a pool name without a template is
// logged and passed over: the sequence still reaches its end, so the notification is posted and
// the buttons thaw.
//
// Example (the run scene file):
//   {"name": "RunScene", "components": [{"type": "ObjectPreloader"}, {"type": "InitGameData"}]}
//   ...
//   engine::SceneManager::LoadScene("SC_Game");
//   engine::Loop::Run(600);                     // preloaded, started and running
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}

class ObjectPreloader : public engine::ComponentOf<ObjectPreloader> {
 public:
  ZORV_COMPONENT(ObjectPreloader);
  static void DescribeFields(engine::Fields<ObjectPreloader>& fields);

  bool started = false;
  // voiceState: the sound-effect switch as it was at step 9; switched on again at the end.
  bool voiceState = false;
  std::vector<engine::GameObject*> preloadObjs;
  // heroineTemplate, firstRoadTemplate: where the carrier and the first road come from when the
  // scene does not hold them.
  std::string heroineTemplate = "Player/Momo";
  std::string firstRoadTemplate = "PrimitiveObjects/road-vvv";
  // originalGroundLevel: the heroine's base ground height, where she stands off every road; the
  // scene sets the height its roads lie at.
  float originalGroundLevel = 9.55f;
  // normalLevelChunks: the five fixed level chunks warmed in a normal run, in the groups two,
  // two and one.
  std::vector<std::string> normalLevelChunks{"LVL_bridge_1", "LVL_ramp", "LVL_preLevel_1", "LVL_preLevel_2",
                                             "LVL_preLevel_3"};

  // sceneObjects: the pieces this scene's own roads and levels take from the pool at once, warmed
  // with the fixed chunks of a normal run; a name given n times is warmed n at once.
  std::vector<std::string> sceneObjects;
  // progressReported, warmed: what the routine reported to the cover, and each pool name it
  // warmed with its count, in order (the main job prints them).
  std::vector<float> progressReported;
  std::vector<std::pair<std::string, int>> warmed;
  // standingWarmed: each object name of the level map's patterns with the most of it they can
  // have standing at once, warmed together after the fixed list.
  std::vector<std::pair<std::string, int>> standingWarmed;
  // done: the routine has reached its end.
  bool done = false;

  void Awake() override;
  void Update() override;
  // Preload, MultiplePreload: one, or `count` at once, of a pool name taken and given back, so
  // that the pool holds that many sleeping.
  void Preload(std::string_view objectName) { MultiplePreload(objectName, 1); }
  void MultiplePreload(std::string_view objectName, int count);
  // Take: `count` of a pool name taken into `taken` to warm the pool (`ObjectPool::TakeToWarm`);
  // GiveBack: every one of them returned.
  void Take(std::string_view objectName, int count, std::vector<engine::GameObject*>& taken);
  void GiveBack(std::vector<engine::GameObject*>& taken);
  // PreloadGroup: keeps one pool object for each child of the named scene object (but children
  // tagged "composite"); ReturnPreloadedObjs forgets them. The run's own sequence uses neither.
  void PreloadGroup(std::string_view groupName);
  void ReturnPreloadedObjs() { preloadObjs.clear(); }
  // StartDownAssetBundle, DownCallBack: the starts of a scene that downloads its assets first.
  void StartDownAssetBundle();
  void DownCallBack();

  // BladeEffectBase: the blade-effect name stem of the equipped weapon ("particles/lan/Daoguang_Lan"),
  // or "" when it has none. The attack-effect type is the one noted at the start.
  static std::string BladeEffectBase(std::string_view daoguang, std::string_view huodongDaoGuang,
                                     std::string_view attackEffectType, bool specialEventTime);
  // EventTrophyWeapon: "Weapon/W" and the fourth rank reward's trophy id without its first
  // character; "" when the event has fewer than four rank rewards.
  static std::string EventTrophyWeapon(const std::vector<std::string>& trophyIds);

 private:
  int awakeFrame_ = 0;
  engine::Routine PreloadSteps();
  void Progress(float value);
  void Warm(std::initializer_list<std::pair<std::string_view, int>> names);
  void StartRoutineOnce();
};
