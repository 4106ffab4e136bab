/*
 * Carries the outfit pages' requests to the rest of the game: popups, footer, statistics,
 * particles, the animator and the task tree. Callers go through one shared object, which Use can
 * replace. Each request that causes an effect first appends a line to `calls` and is then
 * forwarded, so the list shows the order of requests even when the receiver is absent. The task
 * level lookup only reads and leaves no line.
 */
#include "outfits/equipment/EquipmentPageNeighbours.h"

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/TaskTreeService.h"
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/widgets/ZorvFooterPageManager.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/UiParticleActiveManager.h"
#include "visuals/anim/CharacterAnimators.h"
#include "core/services/SummerService.h"

namespace {

// Built on first use, so it does not depend on the initialisation order of other statics.
// Returning the pointer by reference lets Use swap the object in place.
std::unique_ptr<EquipmentPageNeighbours>& EquipmentPageNeighboursCurrent() {
  static std::unique_ptr<EquipmentPageNeighbours> current = std::make_unique<EquipmentPageNeighbours>();
  return current;
}

// Lets a null transform be recorded as "none" instead of being dereferenced.
std::string NameOf(const engine::Transform* at) { return at != nullptr ? at->gameObject()->name() : std::string("none"); }

}  // namespace

EquipmentPageNeighbours& EquipmentPageNeighbours::Shared() { return *EquipmentPageNeighboursCurrent(); }

// Null restores a fresh default object, so Shared has something to dereference. The previous
// object is destroyed here together with its `calls`, so a reference obtained from Shared must not
// be kept across this call.
void EquipmentPageNeighbours::Use(std::unique_ptr<EquipmentPageNeighbours> links) {
  EquipmentPageNeighboursCurrent() = links ? std::move(links) : std::make_unique<EquipmentPageNeighbours>();
}

// Values 3, 10 and source 2 are recorded as "ShowPayPopup 3 10 2".
void EquipmentPageNeighbours::ShowPayPopup(int nowNum, int needNum, std::function<void(bool)> done, int sourceIndexCode) {
  calls.push_back("ShowPayPopup " + std::to_string(nowNum) + " " + std::to_string(needNum) + " " +
                  std::to_string(sourceIndexCode));
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kPayPopup, {nowNum, needNum, std::move(done), sourceIndexCode});
  } else if (done) {
    // Without a popup hub the answer is an immediate refusal, so the caller must be ready for done
    // to run before this method returns.
    done(false);
  }
}

// Without a popup hub neither callback runs, unlike in ShowPayPopup, so callers cannot count on
// hearing back.
void EquipmentPageNeighbours::ShowQuenbyMarketWindow(std::function<void()> closed, std::function<void()> bought) {
  calls.push_back("ShowQuenbyMarketWindow");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kQuenbyMarket, {std::move(closed), std::move(bought)});
}

void EquipmentPageNeighbours::ShowDouYinEventWindow() {
  calls.push_back("ShowDouYinEventWindow");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowDouYinEventWindow();
}

void EquipmentPageNeighbours::SetDeafaultBtn(int btnIndexId) {
  calls.push_back("SetDeafaultBtn " + std::to_string(btnIndexId));
  ZorvFooterPageManager::SetDeafaultBtn(btnIndexId);
}

void EquipmentPageNeighbours::Report(StatisticsEvent name, std::string_view value) {
  calls.push_back(std::string(name.name()) + " " + std::string(value));
  Analytics::LogDetail(name, value, ' ');
}

// The name only serves the record; the transform itself is passed on unchanged, null included.
void EquipmentPageNeighbours::CreateBuyEquipmentPart(engine::Transform* at) {
  calls.push_back("CreateBuyEquipmentPart " + NameOf(at));
  UiParticleActiveManager::SharedUiParticleActiveManager()->CreateBuyEquipmentPart(at);
}

void EquipmentPageNeighbours::CreateCompleteEquipmentPart(engine::Transform* at) {
  calls.push_back("CreateCompleteEquipmentPart " + NameOf(at));
  UiParticleActiveManager::SharedUiParticleActiveManager()->CreateCompleteEquipmentPart(at);
}

void EquipmentPageNeighbours::CreateEquipGetit(engine::Transform* at) {
  calls.push_back("CreateEquipGetit " + NameOf(at));
  UiParticleActiveManager::SharedUiParticleActiveManager()->CreateEquipGetit(at);
}

// BuildRoleModel passes the model root here, not the pooled object. A null model or one without
// the animator component is recorded and otherwise ignored.
void EquipmentPageNeighbours::SetAnimationControllerToSuitPage(engine::GameObject* model) {
  calls.push_back("SetAnimationControllerToSuitPage");
  if (auto* animator = model != nullptr ? model->GetComponent<SwitchAnimationPlayerInUI>() : nullptr) {
    animator->SetAnimationControllerToSuitPage();
  }
}

// An empty result means the task tree has no entry for the level; callers must test for it before
// passing the badge to SetTaskBadge.
std::optional<TaskTreeBadge> EquipmentPageNeighbours::GetNewTaskLevelInfo(int level) {
  const NewTaskLevelInfo* info = ZorvServiceFactory::SharedZorvServiceFactory()->GetTaskTreeService()->GetNewTaskLevelInfo(level);
  if (info == nullptr) return std::nullopt;
  return TaskTreeBadge{info->HuiZhangInfo.SpriteName, info->HuiZhangInfo.Index};
}

