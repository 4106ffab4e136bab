/*
 * Carries out scene switches as one chain: a Go method sets the flags it needs, ReLoadScene stops
 * the running routines, LoadScene stores the callback and starts the routine that waits, loads and
 * reports back. GoARScene alone leaves the ad manager's game flag as it was.
 */
#include "services/scenes/MgrLoadScene.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "services/payment/ads/DoZadADManager.h"
#include "services/net/GameGate.h"

MgrLoadScene* MgrLoadScene::instance() {
  static engine::Ref<MgrLoadScene> shared;
  if (!shared) {
    engine::GameObject* manager = ViewBase::gobjMgr();
    MgrLoadScene* existing = manager->GetComponent<MgrLoadScene>();
    shared = existing != nullptr ? existing : manager->AddComponent<MgrLoadScene>();
  }
  return shared.Get();
}

void MgrLoadScene::GoLoadScene(Callback callLoadedScene) {
  DoZadADManager::SetisGame(false);
  GameGate::_NOTFistLanch = true;
  ReLoadScene(m_nmSceneLoad, std::move(callLoadedScene));
}
void MgrLoadScene::GoHomeScene(Callback callLoadedScene) {
  DoZadADManager::SetisGame(false);
  ReLoadScene(m_nmSceneHome, std::move(callLoadedScene));
}
void MgrLoadScene::GoGameScene(Callback callLoadedScene) {
  DoZadADManager::SetisGame(true);
  ReLoadScene(m_nmSceneGame, std::move(callLoadedScene));
}
void MgrLoadScene::GoARScene() { ReLoadScene(m_nmSceneAR, {}); }

void MgrLoadScene::ReLoadScene(std::string name, Callback callLoadedScene) {
  // Stopped before the new callback is stored, so an abandoned switch cannot wake up and use it.
  StopAllRoutines();
  LoadScene(std::move(name), std::move(callLoadedScene));
}

void MgrLoadScene::LoadScene(std::string name, Callback callLoadedScene) {
  m_callLoadedScene = std::move(callLoadedScene);
  StartRoutine(LoadSceneTorByMgr(std::move(name)));
}

// The name is taken by value because the routine runs on after its caller has returned.
engine::Routine MgrLoadScene::LoadSceneTorByMgr(std::string name) {
  co_await engine::WaitForSeconds(kSwitchDelay);
  const engine::SceneLoad load = engine::SceneManager::LoadSceneAsync(name);
  co_await engine::WaitUntil([&load] { return load.isDone(); });
  // A failed load is only logged; the callback still runs.
  if (load.failed()) engine::Log::Error("MgrLoadScene: the scene " + name + " could not be loaded");
  ExcuteCallLoadedScene();
}

bool MgrLoadScene::IsCurScene(std::string_view name) const {
  return !name.empty() && engine::SceneManager::GetActiveScene().name() == name;
}

void MgrLoadScene::ExcuteCallLoadedScene() {
  // Emptied before the call, so a callback that starts another switch does not have its new
  // callback wiped.
  Callback call = std::move(m_callLoadedScene);
  m_callLoadedScene = nullptr;
  if (call) call();
}
