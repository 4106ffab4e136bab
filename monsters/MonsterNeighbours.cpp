/*
 * Answers the monsters' questions by going to the services, the tool manager or the heroine on
 * each call and keeping no copy of what it reads. One process-wide instance sits behind Current():
 * Shared hands it out and Use swaps it. Where a lookup is tested for null, a miss becomes a plain
 * answer (null, false, 0 or 1), so a monster gets a usable value even with no run set up around
 * it.
 */
#include "monsters/MonsterNeighbours.h"

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GateConfiguration.h"
#include "core/services/Market_Data.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/ZorvToolService.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"

namespace {

// The static inside the function is built at the first call, so it doesn't depend on the order in
// which other files' statics are set up. The returned reference is to the pointer itself, which
// lets Use replace it.
std::unique_ptr<MonsterNeighbours>& Current() {
  static std::unique_ptr<MonsterNeighbours> current = std::make_unique<MonsterNeighbours>();
  return current;
}

}  // namespace

MonsterNeighbours& MonsterNeighbours::Shared() { return *Current(); }

void MonsterNeighbours::Use(std::unique_ptr<MonsterNeighbours> neighbours) {
  // The assignment destroys the previous instance, so a reference taken earlier from Shared must
  // not be used after this. Null builds a plain MonsterNeighbours, which keeps the dereference in
  // Shared valid.
  Current() = neighbours ? std::move(neighbours) : std::make_unique<MonsterNeighbours>();
}

const MonsterParameter* MonsterNeighbours::MonsterParameterOf(std::string_view name) {
  // The rows are held by reference and the result points into them: the caller doesn't own the
  // row, and the pointer is good only while that row stays in the table.
  const TableMap<MonsterParameter>& rows = Factory()->GetZorvGameDataService()->GetMonsterParameter();
  auto found = rows.find(name);
  return found != rows.end() ? &found->second : nullptr;
}

namespace {

float ToolRange(ZORV_TOOL_TYPE kind) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService()->GetInGameToolRange(kind);
}

const ToolManager* MonsterNeighboursTools() { return ToolManager::existing(); }

}  // namespace

// With no tool manager the left test fails first and the answer is false, so the flag isn't read
// through null. The other two tool flags follow the same pattern.
bool MonsterNeighbours::InShield() { return MonsterNeighboursTools() != nullptr && MonsterNeighboursTools()->inShield; }
float MonsterNeighbours::ShieldRange() { return ToolRange(ZORV_TOOL_TYPE::SHIELD); }
float MonsterNeighbours::BombRange() { return ToolRange(ZORV_TOOL_TYPE::BOMB); }
float MonsterNeighbours::MissileRange() { return ToolRange(ZORV_TOOL_TYPE::FLY_MISSILE); }
bool MonsterNeighbours::InAttackAccure() { return MonsterNeighboursTools() != nullptr && MonsterNeighboursTools()->inAttackAccure; }
bool MonsterNeighbours::InDoubleCoin() { return MonsterNeighboursTools() != nullptr && MonsterNeighboursTools()->inDoubleCoin; }

int MonsterNeighbours::LevelModeMonsterBlood() {
  // A level the table lacks keeps the runners' single blow.
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  // The mode is read on each call and picks which current row supplies the blood: dark mode the
  // first, otherwise the gold-city one.
  const ZorvLevelModeData* level = Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode() ? data->GetCurZorvLevelModeData() : data->GetCurGoldCityZorvLevelModeData();
  return level != nullptr ? level->MonsterBlood : 1;
}

bool MonsterNeighbours::IsPlayInCameraAnimation() {
  const Player* heroine = Player::sharedPlayer();
  // Either a missing heroine or a heroine without a fever manager ends up as null here, and both
  // mean no camera flight.
  const FeverModeManager* fever = heroine != nullptr ? heroine->feverModeManager.Get() : nullptr;
  return fever != nullptr && fever->isPlayInCameraAnimation;
}

bool MonsterNeighbours::ChristmasChestsOpen() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  return market != nullptr && market->IsUnlockShop() && !market->IsCompleteShop() && !market->IsStopGetChestFromMonster();
}

bool MonsterNeighbours::TakeFirstChristmasChest() {
  // The key's presence is the mark, not its value. The call is therefore no plain query: the first
  // one writes the key and returns true, later ones return false, so asking without using the
  // answer spends the chance.
  if (Quillon::PlayerPrefs::HasKey(GMKeys::K_GF_CC)) return false;
  Quillon::PlayerPrefs::SetBool(GMKeys::K_GF_CC, true, true);
  return true;
}

int MonsterNeighbours::ChristmasChestMultiplier() {
  const RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr ? role->ChristmasBoxGailvMultiplier : 0;
}

bool MonsterNeighbours::NurseEventOpen() {
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  return statistics->getISUnlockHushiEvent() && !statistics->getIsCompleteHuShiEvent();
}

bool MonsterNeighbours::NurseChanceUp() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->getIsGailvUp();
}

int MonsterNeighbours::NurseChestBuff() {
  const RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr ? role->AddGetNurseBoxGailvBuff : 0;
}

int MonsterNeighbours::NurseUpGaiLv() {
  const GateConfiguration* gate = ZorvServiceFactory::SharedZorvServiceFactory()->GetGateConfiguration();
  return gate != nullptr ? gate->NurseUpGaiLv() : 0;
}

int MonsterNeighbours::LifeStealChance() {
  const RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr ? role->XiXueOneBloodGailv : 0;
}
