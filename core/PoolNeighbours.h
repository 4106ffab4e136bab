// IPoolNeighbours: what the object pool does to the game's own components: it writes a monster
// variant's parameters into the monster components of a handed-out object, draws what a variant
// turns out to be as it is handed out into play, stops a returned monster's movement, and
// prepares a newly made level template's road texture.
//
// The components live in the game folders, so the pool reaches them only through this seam.
// Until the start-up installs the game's answer (GamePoolNeighbours, run/GamePoolNeighbours.h),
// Current() leaves objects as their templates made them, as a game without monsters and roads
// would.
//
// Example:
//   IPoolNeighbours::Current().DecorateMonster(obj, "E_N_TC00", parameters);   // may be null
//   IPoolNeighbours::Install(std::make_unique<GamePoolNeighbours>());          // by the start-up
#pragma once

#include <memory>
#include <string_view>

#include "core/tables/SceneTables.h"

namespace engine {
class GameObject;
}

class IPoolNeighbours {
 public:
  virtual ~IPoolNeighbours() = default;

  // DecorateMonster: makes the monster components of `obj` (and its children) the variant
  // `variant` ("E_N_..." or "E_F_..."): the variant's parameters `p`, when it has any (null:
  // the template's values stay), and the kind flags its name gives.
  virtual void DecorateMonster(engine::GameObject* obj, std::string_view variant, const MonsterParameter* p) = 0;
  // EnterPlay: what `obj`, just handed out as `variant` for the run to play, turns out to be, where
  // its variant leaves that to chance. Not told of a hand-out that only warms the pool, so that
  // how many objects a preload makes draws nothing from the run's streams.
  virtual void EnterPlay(engine::GameObject* obj, std::string_view variant) = 0;
  // BeforeSleep: stops what a returned object still does by itself (a monster's movement).
  virtual void BeforeSleep(engine::GameObject* obj) = 0;
  // LevelTemplateMade: prepares an object just made from a level template ("LVL...").
  virtual void LevelTemplateMade(engine::GameObject* obj) = 0;

  // Current: the installed neighbours, or the answer that leaves objects alone.
  static IPoolNeighbours& Current();
  // Install: the game's neighbours; null restores the answer that leaves objects alone.
  // Returns the neighbours installed before.
  static std::unique_ptr<IPoolNeighbours> Install(std::unique_ptr<IPoolNeighbours> neighbours);
};
