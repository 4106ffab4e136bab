// MgrLoadScene: the scene switcher, a view on the persistent manager object "MgrCtrls", so it
// survives the scene changes it makes. A switch waits 0.05 s, loads the scene asynchronously and
// then calls the one pending callback; a new switch abandons a switch still waiting and replaces
// its callback.
//
// Example:
//   MgrLoadScene::instance()->GoHomeScene([] { OpenCover(); });
//   if (MgrLoadScene::instance()->IsHome()) ...
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "ui/views/ViewBase.h"

class MgrLoadScene : public engine::ComponentOf<MgrLoadScene, ViewBase> {
 public:
  using Callback = std::function<void()>;
  static constexpr float kSwitchDelay = 0.05f;

  static MgrLoadScene* instance();

  // GoLoadScene also marks the launch as not the first of this process.
  void GoLoadScene(Callback callLoadedScene = {});
  void GoHomeScene(Callback callLoadedScene = {});
  void GoGameScene(Callback callLoadedScene = {});
  void GoARScene();
  void ReLoadScene(std::string name, Callback callLoadedScene);
  void LoadScene(std::string name, Callback callLoadedScene);
  bool IsCurScene(std::string_view name) const;
  bool IsHome() const { return IsCurScene(m_nmSceneHome); }
  bool IsGame() const { return IsCurScene(m_nmSceneGame); }
  void ExcuteCallLoadedScene();

  std::string m_nmSceneLoad = "SC_Load";
  std::string m_nmSceneHome = "SC_Home";
  std::string m_nmSceneGame = "SC_Game";
  std::string m_nmSceneAR = "SC_AR";
  Callback m_callLoadedScene;

 private:
  engine::Routine LoadSceneTorByMgr(std::string name);
};
