// PlayFirstLevel: the next run's first level is `level`, as when an unlocked function queues the
// level that introduces it (the save's "K_BF_LM_L"). A fresh player's first run is otherwise the
// guided first battle, whose talks and arrows stop the world until someone answers them: run tests
// about other things start on a plain level with it, and the level map follows from there.
// Header-only; only tests include it.
//
// Example:
//   engine::testing::PlayFirstLevel("lv_start_1");
//   ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
#pragma once

#include <string_view>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "run/LevelManagerImpl.h"

namespace engine::testing {

inline void PlayFirstLevel(std::string_view level) { Quillon::PlayerPrefs::SetString(GMKeys::K_BF_LM_L(), level, false); }

// PlayBeforeBigGroupFour: `levels` stands where an earlier run left it, in big group 3's small
// group of one group ("g_city_b"), and the next run's first level is "lv_city_3" of that group (a
// queued level goes on from the manager's position): the step after it enters big group 4, where
// the level map lays the tread guide's level once that is due. The step comes as she reaches the
// level's fourth road piece, past two save points (on its first road and on its split's first
// branch), so at the run's third save-point level. The split's second branch lays the level passed
// before, which a later run of a session finds still held from the run before (its save point
// there would lift her a level more before the step); no level has been passed before here, as in
// a session's first run, so that branch stays bare.
inline void PlayBeforeBigGroupFour(LevelManagerImpl& levels) {
  levels.firstLevelLoad = true;
  levels.bigGroupIdx = 3;
  levels.currentLevelGroupRandomIdx = 1;
  levels.levelGroupIdx = 0;
  levels.lastLevel.clear();
  PlayFirstLevel("lv_city_3");
}

}  // namespace engine::testing
