#include "events/ladder/LadderCells.h"

#include "core/GameLayers.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/Adverts.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "rewards/AdSequence.h"
#include "rewards/reveal/chestPlayingUIManager.h"

namespace {

void PutOnClipLayer(engine::GameObject* object) {
  if (object == nullptr) return;
  std::vector<engine::Transform*> open{object->transform()};
  while (!open.empty()) {
    engine::Transform* node = open.back();
    open.pop_back();
    node->gameObject()->SetLayer(game_layers::kWeaponClip);
    for (int i = 0; i < node->childCount(); ++i) open.push_back(node->GetChild(i));
  }
}

void PostStart(engine::Component* sender, const LadderMode& mode, int level) {
  NotificationCenter::DefaultCenter()->PostNotification(sender, mode.StartName(), LadderMode::StartData(level));
}

// Skip: opens the next level at once when its travel is reached, else tells the travel it needs.
bool SkipAllowed(const LadderMode& mode, int level) {
  if (mode.TravelReached(level + 1)) return true;
  LadderToast(mode.UnlockTravel(level + 1));
  return false;
}

// SkipDone: the index moved on, the skip button hidden, every row laid out again, reported.
template <class Cell>
void SkipDone(Cell& cell, const LadderMode& mode, int level) {
  mode.SetUnlockIndex(level + 1);
  cell.SetWatchADUnlockTravelCanShow(mode.CanSkip(level));
  NotificationCenter::Post(&cell, mode.SkipRefreshName());
  mode.ReportSkip(level);
}

}  // namespace

bool LadderClaim(const LadderMode& mode, int level, const ZorvReward& reward, bool bigCell, std::function<void()> closed) {
  if (mode.State(level) != TiaoZhanZhuangTai::COMPLETED) return false;
  // Stored before the reveal opens: the reveal grants what it shows, and a second tap finds the
  // level claimed.
  mode.SetRewardGot(level);
  mode.ReportClaim(reward, level, bigCell);
  chestPlayingUIManager::Shared()->ChestRwdShowNEW(reward, std::move(closed), GetRewardWay::Normal);
  return true;
}

// ---- the normal cell ----

template <class Self>
void LadderNormalCell<Self>::DescribeFields(engine::Fields<Self>& fields) {
  fields.template Inherit<ZorvTiaoZhanNormalItem>().Add("GobjDarkModeEye", &LadderNormalCell::GobjDarkModeEye);
}

template <class Self>
void LadderNormalCell<Self>::Messages(engine::MessageTable& table) {
  ZorvTiaoZhanNormalItem::Messages(table);
  table.Add(ZORV_MESSAGE(LadderNormalCell, WatchADUnlockLevel));
}

template <class Self>
void LadderNormalCell<Self>::Refresh(const ZorvLevelModeRewardData& record) {
  const LadderMode& mode = Mode();
  CurLevelModeRewardData = record;
  LevelIndex = record.LevelIndex;
  const TiaoZhanZhuangTai state = mode.State(LevelIndex);
  const bool canSkip = mode.CanSkip(LevelIndex);
  PutOnClipLayer(GobjDarkModeEye.Get());
  int next = mode.UnlockIndex();
  const TiaoZhanZhuangTai nextState = mode.State(next);
  if (nextState == TiaoZhanZhuangTai::COMPLETED || nextState == TiaoZhanZhuangTai::PASS) {
    next = next + 1;
    mode.SetUnlockIndex(next);
  }
  const ZorvLevelModeRewardData* own = mode.Record(LevelIndex);
  this->RefreshNomalItem(record, state, canSkip, next, own != nullptr ? own->UnlockTravel : record.UnlockTravel);
}

template <class Self>
void LadderNormalCell<Self>::GetReward() {
  const ZorvLevelModeRewardData* own = Mode().Record(LevelIndex);
  if (own == nullptr) return;
  engine::Ref<Self> self(static_cast<Self*>(this));
  LadderClaim(Mode(), LevelIndex, own->levelRewards, false, [self] {
    if (self) self->GetRewardCallBack();
  });
}

template <class Self>
void LadderNormalCell<Self>::GetRewardCallBack() {
  SetArenAllComplete();
  Refresh(CurLevelModeRewardData);
}

template <class Self>
void LadderNormalCell<Self>::SetArenAllComplete() {
  LadderRowAllClaimed(Mode(), this->gameObject(), LevelIndex);
}

template <class Self>
void LadderNormalCell<Self>::StartLevelModeChange() {
  PostStart(this, Mode(), LevelIndex);
}

template <class Self>
void LadderNormalCell<Self>::ShowSpecialLevelUnlockTips(int m_Level) {
  LadderToast(Mode().UnlockTravel(m_Level));
  // The gold city's page shows its hint to leave and upgrade the weapon.
  if (!Mode().dark) NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_GOLDCITY_SHOW_CLICK_OUTGUIDE);
}

template <class Self>
void LadderNormalCell<Self>::ClickWatchADUnlockLevel() {
  if (SkipAllowed(Mode(), LevelIndex)) WatchADUnlockLevelSuccess();
}

template <class Self>
void LadderNormalCell<Self>::WatchADUnlockLevel() {
  engine::Ref<Self> self(static_cast<Self*>(this));
  this->StopRoutine("WatchADUnlockLevel");
  this->StartRoutine("WatchADUnlockLevel", WatchAdSequence(Adverts::Shared().ADwaitTime(), nullptr, [self] {
    if (self) self->WatchADUnlockLevelSuccess();
  }, nullptr));
}

template <class Self>
void LadderNormalCell<Self>::WatchADUnlockLevelSuccess() {
  SkipDone(*this, Mode(), LevelIndex);
}

// ---- the big cell ----

template <class Self>
void LadderBigCell<Self>::DescribeFields(engine::Fields<Self>& fields) {
  fields.template Inherit<ZorvTiaoZhanBigRewardItem>().Add("GobjDarkModeEye", &LadderBigCell::GobjDarkModeEye);
}

template <class Self>
void LadderBigCell<Self>::Messages(engine::MessageTable& table) {
  ZorvTiaoZhanBigRewardItem::Messages(table);
  table.Add(ZORV_MESSAGE(LadderBigCell, WatchADGetReward));
  table.Add(ZORV_MESSAGE(LadderBigCell, WatchADUnlockLevel));
}

template <class Self>
void LadderBigCell<Self>::Refresh(const ZorvLevelModeRewardData& record) {
  CurLevelModeRewardData = record;
  LevelNum = record.LevelIndex;
  const bool canSkip = Mode().CanSkip(LevelNum);
  PutOnClipLayer(GobjDarkModeEye.Get());
  this->RefreshBigRewardItem(record, Mode().State(LevelNum), canSkip);
}

template <class Self>
void LadderBigCell<Self>::WatchADGetReward() {
  engine::Ref<Self> self(static_cast<Self*>(this));
  this->StopRoutine("WatchADGetReward");
  this->StartRoutine("WatchADGetReward", WatchAdSequence(Adverts::Shared().ADwaitTime(), nullptr, [self] {
    if (self) self->WatchSuccess();
  }, nullptr));
}

template <class Self>
void LadderBigCell<Self>::WatchSuccess() {
  const int level = LevelNum;
  if (Mode().State(level) != TiaoZhanZhuangTai::COMPLETED) return;
  RealGetReward();
  Mode().ReportAdvertClaim(level);
}

template <class Self>
void LadderBigCell<Self>::RealGetReward() {
  engine::Ref<Self> self(static_cast<Self*>(this));
  LadderClaim(Mode(), LevelNum, CurLevelModeRewardData.levelRewards, true, [self] {
    if (self) self->GetRewardCallBack();
  });
}

template <class Self>
void LadderBigCell<Self>::GetRewardCallBack() {
  SetArenAllComplete();
  Refresh(CurLevelModeRewardData);
}

template <class Self>
void LadderBigCell<Self>::SetArenAllComplete() {
  LadderRowAllClaimed(Mode(), this->gameObject(), LevelNum);
}

template <class Self>
void LadderBigCell<Self>::StartLevelModeChange() {
  PostStart(this, Mode(), LevelNum);
}

template <class Self>
void LadderBigCell<Self>::ShowSpecialLevelUnlockTips(int m_Level) {
  LadderToast(Mode().UnlockTravel(m_Level));
}

template <class Self>
void LadderBigCell<Self>::ClickWatchADUnlockLevel() {
  if (SkipAllowed(Mode(), LevelNum)) WatchADUnlockLevelSuccess();
}

template <class Self>
void LadderBigCell<Self>::WatchADUnlockLevel() {
  engine::Ref<Self> self(static_cast<Self*>(this));
  this->StopRoutine("WatchADUnlockLevel");
  this->StartRoutine("WatchADUnlockLevel", WatchAdSequence(Adverts::Shared().ADwaitTime(), nullptr, [self] {
    if (self) self->WatchADUnlockLevelSuccess();
  }, nullptr));
}

template <class Self>
void LadderBigCell<Self>::WatchADUnlockLevelSuccess() {
  SkipDone(*this, Mode(), LevelNum);
}

template class LadderNormalCell<ZorvDarkTiaoZhanNormalItem>;
template class LadderNormalCell<ZorvGoldCityTiaoZhanNormalItem>;
template class LadderBigCell<ZorvDarkTiaoZhanBigRewardItem>;
template class LadderBigCell<ZorvGoldCityTiaoZhanBigRewardItem>;

void RegisterLadderCellComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvTiaoZhanBigRewardItem, ZorvDarkTiaoZhanNormalItem, ZorvGoldCityTiaoZhanNormalItem,
                                         ZorvDarkTiaoZhanBigRewardItem, ZorvGoldCityTiaoZhanBigRewardItem>();
}
