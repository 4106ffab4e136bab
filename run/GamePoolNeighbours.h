// GamePoolNeighbours: the game's answer to what the object pool does to game components
// (core/PoolNeighbours.h): monster variants, a returned monster's movement, level road textures.
// Installed by the start-up.
//
// Example:
//   IPoolNeighbours::Install(std::make_unique<GamePoolNeighbours>());
//   engine::GameObject* thief = ObjectPool::DefaultObjectPool()->GetObjectFromPool("E_N_TC00");
#pragma once

#include "core/PoolNeighbours.h"

class GamePoolNeighbours : public IPoolNeighbours {
 public:
  // DecorateMonster: thieves ("E_N_T...") take scare distance, speed limit and coin treasure and
  // are coin ("E_N_TC") or diamond ("E_N_TD"); flyers ("E_N_F") take their follow distances;
  // every other monster its advance distance and speed.
  void DecorateMonster(engine::GameObject* obj, std::string_view variant, const MonsterParameter* p) override;
  // EnterPlay: a random thief ("E_N_TR") is coin or diamond as its coin chance draws it.
  void EnterPlay(engine::GameObject* obj, std::string_view variant) override;
  void BeforeSleep(engine::GameObject* obj) override;
  void LevelTemplateMade(engine::GameObject* obj) override;
};
