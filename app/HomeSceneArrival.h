// HomeSceneArrival: the home scene loaded from its scene file and played until its preloader is
// done, as a headless test of the composed game meets it. Header-only; only tests include it.
//
// Example:
//   ASSERT_TRUE(ArriveInTheHomeScene([this](int frames) { Step(frames); }));
#pragma once

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "services/scenes/ZorvUiPreLoader.h"

// ArriveInTheHomeScene: false when the scene does not load or its preloader is not done within ten
// seconds of frames; `step` plays the given number of frames.
inline bool ArriveInTheHomeScene(const std::function<void(int)>& step) {
  engine::SceneFiles::Use();
  if (!engine::SceneManager::LoadScene("SC_Home")) return false;
  step(1);
  const engine::GameObject* scene = engine::GameObject::Find("HomeScene");
  const ZorvUiPreLoader* preloader = scene != nullptr ? scene->GetComponent<ZorvUiPreLoader>() : nullptr;
  for (int frame = 0; preloader != nullptr && !preloader->done && frame < 600; ++frame) step(1);
  if (preloader == nullptr || !preloader->done) return false;
  step(10);
  return true;
}
