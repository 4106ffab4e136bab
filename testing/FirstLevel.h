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
// the level map lays the tread guide's level once that is due. Its four roads pass a save point
// each, so the step comes at the run's third save-point level.
inline void PlayBeforeBigGroupFour(LevelManagerImpl& levels) {
  levels.firstLevelLoad = true;
  levels.bigGroupIdx = 3;
  levels.currentLevelGroupRandomIdx = 1;
  levels.levelGroupIdx = 0;
  PlayFirstLevel("lv_city_3");
}

}  // namespace engine::testing
