// RegisterAllComponents: registers the component classes of the engine and of every game folder,
// so that templates and scene files may name them. The game's start-up, the tools, the game's test
// programs (testing/game/GameTestSetup.h) and the benchmarks call it before they load anything;
// calling it again is harmless. It lives above every game folder so that no folder has to know
// the others' components.
//
// Example:
//   int main() {
//     RegisterAllComponents();
//     engine::SceneFiles::Use();
//     engine::SceneManager::LoadScene("SC_Game");
//   }
#pragma once

void RegisterAllComponents();
