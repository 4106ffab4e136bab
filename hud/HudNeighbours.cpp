#include "hud/HudNeighbours.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"

namespace {
std::unique_ptr<HudNeighbours>& Installed() {
  static std::unique_ptr<HudNeighbours> installed;
  return installed;
}
}  // namespace

HudNeighbours& HudNeighbours::Current() {
  static HudNeighbours base;
  return Installed() ? *Installed() : base;
}

std::unique_ptr<HudNeighbours> HudNeighbours::Use(std::unique_ptr<HudNeighbours> neighbours) {
  std::unique_ptr<HudNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}

TemporarySavePointDataManager* HudNeighbours::Tallies() {
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  return run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
}

void HudNeighbours::GoToResultPage() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  engine::Log::Info("HUD: the run goes to its result page");
  heroine->isInResult = true;
}

void HudNeighbours::OpenReviveDialog() {
  // No revive dialog to offer a revive: the run ends as a declined offer would end it.
  engine::Log::Info("HUD: no revive dialog; the run goes to its result page");
  GoToResultPage();
}

bool HudNeighbours::Loot(bool fever, HudLoot& loot) {
  const TemporarySavePointDataManager* tallies = Tallies();
  if (tallies == nullptr) return false;
  // The tallies keep one record of coins and event coins so far; a fever's loot is kept apart
  // only once they hold fever records.
  loot = {};
  if (!fever) {
    loot.coins = tallies->coin;
    loot.eventCoins = tallies->yuRenBi;
  }
  return true;
}

void HudNeighbours::LiftDifficultLevel() {
  if (TemporarySavePointDataManager* tallies = Tallies()) ++tallies->difficultLevel;
}

bool HudNeighbours::IsGoingToResultPage() {
  const TemporarySavePointDataManager* tallies = Tallies();
  return tallies != nullptr && tallies->isGoToResultPage;
}

int HudNeighbours::DifficultLevelForShow() {
  const TemporarySavePointDataManager* tallies = Tallies();
  return tallies != nullptr ? tallies->GetDifficultLevel() : 1;
}

int HudNeighbours::AttackValue() {
  const TemporarySavePointDataManager* tallies = Tallies();
  return tallies != nullptr ? tallies->jiaosegongji : 0;
}

void HudNeighbours::ShowPreRunToolPage() {
  if (Player* heroine = Player::sharedPlayer()) heroine->isInPreGameToolPage = false;
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_PLAYING_UI_SHOW);
}

void HudNeighbours::ResumeGame() { NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_PAUSE_SHOW_WAITTIMEUI); }
