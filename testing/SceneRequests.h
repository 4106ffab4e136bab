// SceneRequests: counts the scene loads a test's code asks for, in front of the composed loader for
// its lifetime (the real loader would switch the scene under the test); the loader found is put
// back afterwards. Header-only; only tests include it.
//
// Example:
//   SceneRequests scenes;
//   page->RetryGame();
//   EXPECT_EQ(scenes.runScenes, 1);
#pragma once

#include <memory>
#include <utility>

#include "core/services/SceneLoader.h"

class SceneRequests {
 public:
  SceneRequests() : before_(SceneLoader::Install(std::make_unique<Counting>(*this))) {}
  ~SceneRequests() { SceneLoader::Install(std::move(before_)); }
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

  std::unique_ptr<SceneLoader> before_;
};
