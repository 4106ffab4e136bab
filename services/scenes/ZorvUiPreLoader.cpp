/*
 * Warms up the home scene in one long routine that gives way between its steps, so that the load
 * is spread over many frames. Start waits and calls InvokeFunc, which starts UiPreloadObjects
 * once; the started flag guards both ways in. The public lists record what was done, and done is
 * set after the closing notification.
 */
#include "services/scenes/ZorvUiPreLoader.h"

#include <cstdio>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "core/services/WeaponService.h"
#include "core/tables/AssetBundelPool.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "services/account/ZorvHttpClien.h"
#include "services/scenes/PreloadNeighbours.h"
#include "services/scenes/SwitchSceneLoadingCover.h"
#include "visuals/model/ZorvModeCompounder.h"

// Stopping the named routine first leaves one pending delay at most if Start runs again before it
// is over.
void ZorvUiPreLoader::Start() {
  if (started) return;
  StopRoutine("InvokeFunc");
  StartRoutine("InvokeFunc", DelayedInvoke());
}

engine::Routine ZorvUiPreLoader::DelayedInvoke() {
  co_await engine::WaitForSeconds(kStartDelay);
  InvokeFunc();
}

void ZorvUiPreLoader::InvokeFunc() {
  if (started) return;
  StartRoutine("UiPreloadObjects", UiPreloadObjects());
  started = true;
}

// The instance goes straight back, so the pool holds a ready one for the next taker. A null result
// returns nothing, but the name is recorded all the same.
void ZorvUiPreLoader::Preload(std::string_view objectName) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  if (engine::GameObject* object = pool->TakeToWarm(objectName, transform())) pool->returnObjectToPool(object);
  warmed.emplace_back(objectName);
}

std::string ZorvUiPreLoader::WeaponModelName(int locUniqueId) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", locUniqueId);
  return std::string("Weapon/W") + digits;
}

// Index i counts from 0, so the first weapon reports 0.25 again and the last stays below 0.9: for
// i = 3 of n = 4, 65 / 4 * 3 / 100 + 0.25 = 0.7375. The caller's loop never gets here with n = 0.
float ZorvUiPreLoader::WeaponProgress(int i, int n) {
  return 65.0f / static_cast<float>(n) * static_cast<float>(i) / 100.0f + 0.25f;
}

// Looks the cover up at each report, so a scene without one still runs through and fills the list.
void ZorvUiPreLoader::Progress(float value) {
  progressReported.push_back(value);
  if (SwitchSceneLoadingCover* cover = SwitchSceneLoadingCover::switchSceneLoadingCover.Get()) cover->SetLoadingValue(value);
}

engine::Routine ZorvUiPreLoader::UiPreloadObjects() {
  engine::Resources::UnloadUnusedAssets();
  co_await engine::WaitForFixedUpdate();
  ZorvHttpClien::SharedZorvHttpClien();
  co_await engine::WaitForFixedUpdate();

  Progress(0.25f);
  // These bare pointers are read again after each wait, so the weapons must stay where they are
  // until the loop ends. A null entry warms nothing but still takes its step and its share of the
  // progress.
  const std::vector<const Weapon*> weapons = PreloadNeighbours::Shared().SortedAllWeapons();
  const int n = static_cast<int>(weapons.size());
  for (int i = 0; i < n; ++i) {
    if (weapons[static_cast<std::size_t>(i)] != nullptr) Preload(WeaponModelName(weapons[static_cast<std::size_t>(i)]->locUniqueId));
    co_await engine::WaitForFixedUpdate();
    Progress(WeaponProgress(i, n));
  }

  AssetBundelPool& cache = AssetBundelPool::Instance();
  for (std::string_view name : {kFeverBytes, kLevelMapBytes}) {
    if (cache.GetIsContianData(name)) continue;
    cache.AddBytesWithName(name, cache.GetBytesWithName(name));
    bytesRead.emplace_back(name);
  }
  co_await engine::WaitForSeconds(0.01f);

  Progress(0.99f);
  co_await nullptr;
  Progress(1.0f);
  ZorvModeCompounder::sharedModeCompounder()->InitData();
  co_await nullptr;

  engine::GameObject* carrier = engine::GameObject::Find("Momo");
  if (carrier == nullptr) {
    engine::Log::Warning("==== the home scene holds no \"Momo\"; nothing to wake ====");
  } else {
    // Walks a copy, because the carrier's own list may change while the routine waits between two
    // children.
    for (engine::Transform* child : std::vector<engine::Transform*>(carrier->transform()->children())) {
      child->gameObject()->SetActive(true);
      co_await nullptr;
    }
    co_await nullptr;
  }
  NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_GAME_INIT_COMPLETE);
  done = true;
}

void ZorvUiPreLoader::DescribeFields(engine::Fields<ZorvUiPreLoader>& /*fields*/) {}
