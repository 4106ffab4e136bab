/*
 * Turns a touch of the heroine's body into a running tool and decides which boxes on the road can
 * be seen. Each contact handler filters the collider and ends in TakeRoadTool, which starts the
 * tool through the shared ToolManager, counts it and switches the box off. ResetDatas brings a
 * pooled object back for its next use, and the unlock notification observed in Start updates what
 * is shown in between. Random boxes share one static last kind, so the order in which they are
 * reset affects what each may offer.
 */
#include "pickups/ToolPickups.h"

#include "core/NotificationCenter.h"
#include "core/RandomStreams.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/triggers/LevelNeighbours.h"
#include "level/triggers/TriggerContact.h"
#include "pickups/PickupRunTally.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/RebirthManager.h"
#include "visuals/ParticleActiveManager.h"

namespace {

bool FunctionOpen(std::string_view functionId) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->GetFunctionIsOpen(functionId);
}

// Moves one task measure on by 1. A pickup that counts both as any tool and as its own kind
// therefore calls this twice.
void AdvanceTask(std::string_view measure) { LevelNeighbours::Shared().OnKPIChanged(measure, 1); }

// Indexed by the kind number from GetRandomoolType (0 shield, 1 double energy, 2 knife). kTools
// and the box's children follow the same order, so all of them have to change together.
constexpr std::string_view kToolFunctions[] = {RewardCode::TOOL_SHIELD, RewardCode::TOOL_DOUBLE_ENERGY, RewardCode::TOOL_ELECTRIC_KNIFE};

}  // namespace

void TakeRoadTool(engine::Component& box, RoadTool tool) {
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_IngameTool_Get", 1.0f);
  ToolManager* tools = ToolManager::sharedToolManager();
  switch (tool) {
    case RoadTool::Shield: tools->zorvShield->OnShield(false, 0.0f); break;
    case RoadTool::DoubleEnergy: tools->zorvDoubleEnergy->OnDoubleEnergy(); break;
    case RoadTool::Knife: tools->zorvElectricKnief->OnElectricKnife(); break;
  }
  PickupRunTally::CountTool();
  // The effect is optional: with no heroine or no effect manager the tool has still started and
  // been counted.
  if (Player* heroine = Player::sharedPlayer(); heroine != nullptr && heroine->particleActiveManager) {
    heroine->particleActiveManager->PickUpTool(heroine->particleActiveManager->Anchor());
  }
  // The box is switched off, not destroyed, so a pooled one can be laid again. Being inactive also
  // keeps it from being taken twice.
  box.gameObject()->SetActive(false);
}

// ---- fixed boxes ---------------------------------------------------------------------------------

void ShieldStarter::DescribeFields(engine::Fields<ShieldStarter>& /*fields*/) {}
void DoubleEnergyStarter::DescribeFields(engine::Fields<DoubleEnergyStarter>& /*fields*/) {}
void ElectricSkniefStarter::DescribeFields(engine::Fields<ElectricSkniefStarter>& /*fields*/) {}

// The fixed boxes test only for her body, so unlike the single pickups they are also taken during
// a revive.
void ShieldStarter::OnTriggerEnter(engine::Collider* other) {
  if (TriggerContact::IsHeroineBody(other)) TakeRoadTool(*this, RoadTool::Shield);
}

void DoubleEnergyStarter::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  TakeRoadTool(*this, RoadTool::DoubleEnergy);
  LevelNeighbours::Shared().RemovePreloadLevel(RewardCode::TOOL_DOUBLE_ENERGY);
}

void ElectricSkniefStarter::OnTriggerEnter(engine::Collider* other) {
  if (TriggerContact::IsHeroineBody(other)) TakeRoadTool(*this, RoadTool::Knife);
}

// ---- single pickups ------------------------------------------------------------------------------

void SinglePickup::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SinglePickup, ZorvRefreshSystemUnlock));
}

void SinglePickup::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_REFRESH_SYSTEM_UNLOCK);
}

// The object has to be switched on again first, because TakeRoadTool switched it off. Visibility
// then goes through the same path as an unlock; null is fine there since the handler ignores its
// argument.
void SinglePickup::ResetDatas() {
  isShow = false;
  gameObject()->SetActive(true);
  ZorvRefreshSystemUnlock(nullptr);
}

// Works on the collider and the children and leaves the object's own active state alone. A hidden
// pickup therefore cannot be touched, and one that was already taken stays gone until ResetDatas.
void SinglePickup::ShowAll(bool show) {
  if (auto* volume = GetComponent<engine::Collider>()) volume->SetEnabled(show);
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(show);
  isShow = show;
}

void SinglePickup::ZorvRefreshSystemUnlock(Notification* /*notification*/) {
  const std::string_view function = FunctionId();
  // An empty id skips the service, which is how the single double energy pickup shows without any
  // unlock.
  ShowAll(function.empty() || FunctionOpen(function));
}

bool SinglePickup::Takes(engine::Collider* other) const {
  return TriggerContact::IsHeroineBody(other) && !RebirthManager::isRebirthing;
}

void SingleShieldStarter::DescribeFields(engine::Fields<SingleShieldStarter>& /*fields*/) {}
void SingleDoubleEnergy::DescribeFields(engine::Fields<SingleDoubleEnergy>& /*fields*/) {}
void SigngleElectricSkniefStarter::DescribeFields(engine::Fields<SigngleElectricSkniefStarter>& /*fields*/) {}

void SingleShieldStarter::OnTriggerEnter(engine::Collider* other) {
  if (!Takes(other)) return;
  AdvanceTask(ITaskService::TARGET_TYPE_PICK_TOOL_ANY);
  AdvanceTask(ITaskService::TARGET_TYPE_PICK_SHAIED_TOOL);
  TakeRoadTool(*this, RoadTool::Shield);
}

void SingleDoubleEnergy::OnTriggerEnter(engine::Collider* other) {
  if (Takes(other)) TakeRoadTool(*this, RoadTool::DoubleEnergy);
}

void SigngleElectricSkniefStarter::OnTriggerEnter(engine::Collider* other) {
  if (!Takes(other)) return;
  AdvanceTask(ITaskService::TARGET_TYPE_PICK_TOOL_ANY);
  AdvanceTask(ITaskService::TARGET_TYPE_PICK_FLASH_TOOL);
  TakeRoadTool(*this, RoadTool::Knife);
}

// ---- the random box ------------------------------------------------------------------------------

void InGameToolDataReset::DescribeFields(engine::Fields<InGameToolDataReset>& fields) {
  fields.Add("shieldProbability", &InGameToolDataReset::shieldProbability);
  fields.Add("doubleEnergyProbability", &InGameToolDataReset::doubleEnergyProbability);
  fields.Add("kniefProbability", &InGameToolDataReset::kniefProbability);
}

void InGameToolDataReset::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(InGameToolDataReset, ZorvRefreshSystemUnlock));
}

void InGameToolDataReset::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_REFRESH_SYSTEM_UNLOCK);
}

int InGameToolDataReset::getRandomNum() const {
  // The remainder is 0 to 99, so the result stays within 1 to 100: 250 gives 51 and 99999 gives
  // 100.
  return engine::Random::Range(RandomStreams::kPickups, 0, 100000) % 100 + 1;
}

// With the default 0.3 and 0.4 the limits are 30 and 70: 30 is a shield, 31 and 70 are double
// energy, 71 is a knife. The knife gets whatever the other two leave, so its share grows only when
// theirs shrink.
int InGameToolDataReset::GetRandomoolType(int num) const {
  if (num > 0 && static_cast<float>(num) <= shieldProbability * 100.0f) return 0;
  if (static_cast<float>(num) <= (shieldProbability + doubleEnergyProbability) * 100.0f) return 1;
  return 2;
}

// Runs all 100 possible draws through the real mapping, so rounding is taken into account. A
// shield share of 0.004 gives a limit of 0.4, which not even draw 1 meets, and so the shield does
// not count as possible.
int InGameToolDataReset::PossibleKinds() const {
  bool seen[3] = {false, false, false};
  for (int num = 1; num <= 100; ++num) seen[GetRandomoolType(num)] = true;
  return static_cast<int>(seen[0]) + static_cast<int>(seen[1]) + static_cast<int>(seen[2]);
}

// Redraws until the kind differs from the last one recorded by any random box. This can end only
// if at least two kinds can be drawn, hence the check before the loop; with one kind the body runs
// once. The static starts at -1, so the first box accepts whatever it draws.
void InGameToolDataReset::ResetDatas() {
  const bool canDiffer = PossibleKinds() >= 2;
  do {
    randomNum = getRandomNum();
    nowToolType = GetRandomoolType(randomNum);
  } while (canDiffer && nowToolType == lastToolType);
  if (!canDiffer) engine::Log::Warning("tool random box offers a single kind: it repeats", this);
  SetNowToolStatus(nowToolType);
}

void InGameToolDataReset::SetNowToolStatus(int kind) {
  // Everything is hidden before the kind is checked, so a bad or locked kind leaves the box empty
  // instead of showing its former tool.
  for (int i = 0; i < 3 && i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
  if (kind < 0 || kind > 2) {
    engine::Log::Error("tool random run in error", this);
    return;
  }
  // Recorded before the unlock check: a box whose kind is still locked shows nothing, yet the next
  // box avoids that kind too. In that case toolType also keeps its earlier value.
  lastToolType = kind;
  if (!FunctionOpen(kToolFunctions[kind])) return;
  static constexpr ZORV_TOOL_TYPE kTools[] = {ZORV_TOOL_TYPE::SHIELD, ZORV_TOOL_TYPE::DOUBLE_ENERGY,
                                              ZORV_TOOL_TYPE::ELECTRIC_KNIFE};
  toolType = kTools[kind];
  if (kind < transform()->childCount()) transform()->GetChild(kind)->gameObject()->SetActive(true);
}

// Shows the kind already drawn again without a new draw, so an unlock can reveal the tool this box
// was holding back.
void InGameToolDataReset::ZorvRefreshSystemUnlock(Notification* /*notification*/) { SetNowToolStatus(nowToolType); }
