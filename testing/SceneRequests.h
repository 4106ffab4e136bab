// SceneRequests: counts the scene loads a test's code asks for, in place of the composed loader for
// its lifetime (the real loader would switch the scene under the test); the locator's creators
// found are put back afterwards. Header-only; only tests include it.
//
// Example:
//   SceneRequests scenes;
//   page->RetryGame();
//   EXPECT_EQ(scenes.runScenes, 1);
#pragma once

#include <optional>

#include "core/ZorvServiceFactory.h"
#include "core/services/SceneLoader.h"

class SceneRequests {
 public:
  SceneRequests() : before_(ZorvServiceFactory::SetServiceCreators(std::nullopt)) {
    ZorvServiceCreators counting = *before_;
    counting.sceneLoader = [this]() -> SceneLoader* { return &loader_; };
    ZorvServiceFactory::SetServiceCreators(counting);
  }
  ~SceneRequests() { ZorvServiceFactory::SetServiceCreators(before_); }
  SceneRequests(const SceneRequests&) = delete;
  SceneRequests& operator=(const SceneRequests&) = delete;

  int runScenes = 0;
  int homeScenes = 0;

 private:
  class Counting : public SceneLoader {
   public:
    explicit Counting(SceneRequests& counts) : counts_(counts) {}
    void GoGameScene() override { ++counts_.runScenes; }
    void GoHomeScene() override { ++counts_.homeScenes; }

   private:
    SceneRequests& counts_;
  };

  Counting loader_{*this};
  std::optional<ZorvServiceCreators> before_;
};
