// RandomStreams: the names of the game's random streams, all in one place.
//
// Every gameplay draw names the stream of the subsystem that makes it; each stream follows the
// run's seed on its own (engine/math/Random.h), so a draw added to one subsystem leaves what
// every other one draws as it was. A new subsystem that draws gets a constant here and joins
// `kAll`; the check below keeps the names' hashes apart.
//
// Example:
//   const int r = engine::Random::Range(RandomStreams::kSpawner, 1, 5);  // 1 to 4
#pragma once

#include <array>
#include <cstddef>

#include "engine/math/Random.h"

class RandomStreams {
 public:
  // kSpawner: the patterns the spawners lay (the sea coin patterns).
  static constexpr engine::RandomStreamName kSpawner{"spawner"};
  // kLevels: the level map's groups and levels the road chain walks.
  static constexpr engine::RandomStreamName kLevels{"levels"};
  // kTopography: which variant of a topography piece the pool hands out.
  static constexpr engine::RandomStreamName kTopography{"topography"};
  // kMonsters: what a monster turns out to be (a random thief: coin or diamond).
  static constexpr engine::RandomStreamName kMonsters{"monsters"};
  // kSummons: which of its call-up variants a summoner calls at each waiting place. Apart from
  // kMonsters, which every kind draws from for its poses, sounds and blows, so that what the other
  // monsters do on the way (a strike that lands or not) leaves the summoner's calls as they were.
  static constexpr engine::RandomStreamName kSummons{"summons"};
  // kDecor: where decorations are placed.
  static constexpr engine::RandomStreamName kDecor{"decor"};
  // kFlyaway: the obstacle a fly-away trigger throws.
  static constexpr engine::RandomStreamName kFlyaway{"flyaway"};
  // kVoice: which of the heroine's voice lines plays.
  static constexpr engine::RandomStreamName kVoice{"voice"};
  // kFaces: when a model's face blinks in the interface.
  static constexpr engine::RandomStreamName kFaces{"faces"};
  // kWeapons: the level gain of a weapon boost-up.
  static constexpr engine::RandomStreamName kWeapons{"weapons"};
  // kChests: the reward a chest gives.
  static constexpr engine::RandomStreamName kChests{"chests"};
  // kPickups: what the road's pickups offer and how they sit (random tool boxes, energy tilts,
  // the missile's coin road).
  static constexpr engine::RandomStreamName kPickups{"pickups"};
  // kHud: where the battle HUD's score pop-ups rest and which cheer-up line plays.
  static constexpr engine::RandomStreamName kHud{"hud"};

  // kCheckpoints: the chests and random buffs a checkpoint offers.
  static constexpr engine::RandomStreamName kCheckpoints{"checkpoints"};
  // kResults: the revive dialog's voice line in the level modes and the result page's draws.
  static constexpr engine::RandomStreamName kResults{"results"};

  // kHome: the home screen's draws (the pause before the next pushed sale, an advert's coins).
  static constexpr engine::RandomStreamName kHome{"home"};

  // kFever: which pattern of a fever group the fever road lays out next.
  static constexpr engine::RandomStreamName kFever{"fever"};

  // kOutfitPage: the outfit page's draws (which of the set voices speaks).
  static constexpr engine::RandomStreamName kOutfitPage{"outfit page"};

  // kRunState: the run state's draws (the shield a hurt character may get).
  static constexpr engine::RandomStreamName kRunState{"run state"};
  // kKillChests: whether a killed monster yields an event chest.
  static constexpr engine::RandomStreamName kKillChests{"kill chests"};
  // kTasks: the task service's draws (a checkpoint's level task, the daily selection).
  static constexpr engine::RandomStreamName kTasks{"tasks"};
  // kGuide: which closing voice line a guided challenge level's end plays.
  static constexpr engine::RandomStreamName kGuide{"guide"};
  // kBlindBox: the blind-box shop's draws (box grades, exchange offers, an advert's coin).
  static constexpr engine::RandomStreamName kBlindBox{"blind box"};
  // kMysteryShop: the goods the mystery shop offers.
  static constexpr engine::RandomStreamName kMysteryShop{"mystery shop"};

  static constexpr std::array kAll{kSpawner, kLevels,  kTopography, kMonsters,    kDecor,   kFlyaway, kVoice,
                                   kFaces,   kWeapons, kChests,     kCheckpoints, kPickups, kHud,
                                   kResults, kHome,    kFever,      kOutfitPage, kRunState, kKillChests, kTasks, kGuide, kBlindBox, kMysteryShop,
                                   kSummons};
};

static_assert(
    [] {
      for (std::size_t i = 0; i < RandomStreams::kAll.size(); ++i) {
        for (std::size_t j = i + 1; j < RandomStreams::kAll.size(); ++j) {
          if (RandomStreams::kAll[i].hash() == RandomStreams::kAll[j].hash()) return false;
        }
      }
      return true;
    }(),
    "two stream names hash alike; rename one");
