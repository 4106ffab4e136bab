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

namespace engine::testing {

inline void PlayFirstLevel(std::string_view level) { Quillon::PlayerPrefs::SetString(GMKeys::K_BF_LM_L(), level, false); }

}  // namespace engine::testing
