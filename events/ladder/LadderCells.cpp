/*
 * Carries out a ladder cell's actions: claiming a reward, starting a level, skipping ahead and
 * telling which travel a locked level needs. Refresh stores the level and its record first, and
 * the later actions work on that level. A claim passes from the cell to LadderClaim and the reveal
 * page, whose closing comes back through ClaimDone to redraw the row mark and the cell. Progress
 * is read and written through the LadderMode that the final class names, so the cells keep no
 * claimed flags themselves.
 */
#include "events/ladder/LadderCells.h"

#include <type_traits>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/PaymentDeliveries.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "rewards/AdSequence.h"
#include "ui/popups/PageIds.h"

bool LadderClaim(const LadderMode& mode, int level, const ZorvReward& reward, bool bigCell, std::function<void()> closed) {
  // The state is asked for again here, not taken from what the cell last drew, because the cell
  // may be out of date by the time of the tap.
  if (mode.State(level) != TiaoZhanZhuangTai::COMPLETED) return false;
  {
    // The claimed mark and the reward waiting on the reveal's queue reach the save in one write:
    // a stop after it leaves the reward queued, and the next start's reveal grants it once; a
    // second tap finds the level claimed.
    Quillon::PlayerPrefs::OneWrite together;
    mode.SetRewardGot(level);
    PaymentDeliveries::QueueRewards({reward});
    // A failed flush is only logged; the statistics and the reveal page still follow.
    if (!Quillon::PlayerPrefs::Flush()) engine::Log::Error("ladder: a claim could not be kept in the save");
  }
  // Runs after the block, so `together` is already destroyed when the statistics go out and the
  // page opens.
  mode.ReportClaim(reward, level, bigCell);
  // The reveal grants it from the queue and takes it off in the grant's own write.
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards({reward}, std::move(closed), GetRewardWay::Normal));
  return true;
}

// ---- what both cells do ----

template <class Self, class Base>
void LadderCell<Self, Base>::Messages(engine::MessageTable& table) {
  Base::Messages(table);
  table.Add(ZORV_MESSAGE(LadderCell, WatchADUnlockLevel));
}

template <class Self, class Base>
std::function<void()> LadderCell<Self, Base>::ClaimDone() {
  engine::Ref<Self> cell(&self());
  return [cell] {
    if (cell) cell->GetRewardCallBack();
  };
}

template <class Self, class Base>
void LadderCell<Self, Base>::GetRewardCallBack() {
  SetArenAllComplete();
  // The argument is the cell's own field, so Refresh assigns that field to itself. Refresh must
  // therefore not clear it before it has finished reading `record`.
  self().Refresh(CurLevelModeRewardData);
}

template <class Self, class Base>
void LadderCell<Self, Base>::SetArenAllComplete() {
  // `this->` is required because gameObject comes from a base that depends on the template
  // parameters.
  LadderRowAllClaimed(Mode(), this->gameObject(), Level());
}

template <class Self, class Base>
void LadderCell<Self, Base>::StartLevelModeChange() {
  NotificationCenter::DefaultCenter()->PostNotification(this, Mode().StartName(), LadderMode::StartData(Level()));
}

template <class Self, class Base>
void LadderCell<Self, Base>::ShowSpecialLevelUnlockTips(int m_Level) {
  // `m_Level` is a parameter and need not be the shown level: ClickWatchADUnlockLevel passes the
  // level after it.
  LadderToast(Mode().UnlockTravel(m_Level));
  // A gold-city normal cell also has the page show its hint to leave and upgrade the weapon.
  if (!Mode().dark && std::is_same_v<Base, ZorvTiaoZhanNormalItem>) {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_GOLDCITY_SHOW_CLICK_OUTGUIDE);
  }
}

template <class Self, class Base>
void LadderCell<Self, Base>::ClickWatchADUnlockLevel() {
  // The next level opens at once when its travel is reached; else the toast tells that travel.
  if (Mode().TravelReached(Level() + 1)) {
    WatchADUnlockLevelSuccess();
  } else {
    ShowSpecialLevelUnlockTips(Level() + 1);
  }
}

template <class Self, class Base>
void LadderCell<Self, Base>::WatchADUnlockLevel() {
  engine::Ref<Self> cell(&self());
  // Stopping the routine by name first keeps a repeated tap from leaving two running, which would
  // report the skip twice.
  this->StopRoutine("WatchADUnlockLevel");
  // The callback holds a Ref and tests it, since a captured `this` would dangle if the cell were
  // destroyed during the advert.
  this->StartRoutine("WatchADUnlockLevel", WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [cell] {
    if (cell) cell->WatchADUnlockLevelSuccess();
  }, nullptr));
}

template <class Self, class Base>
void LadderCell<Self, Base>::WatchADUnlockLevelSuccess() {
  // Kept in a local because listeners of the post below may refresh this cell for another level,
  // and ReportSkip must name the one skipped from.
  const int level = Level();
  // Stored before CanSkip is asked and before the post, so that the button and the listeners see
  // the new index. From level 14 the index becomes 15.
  Mode().SetUnlockIndex(level + 1);
  this->SetWatchADUnlockTravelCanShow(Mode().CanSkip(level));
  NotificationCenter::Post(this, Mode().SkipRefreshName());
  Mode().ReportSkip(level);
}

// ---- the normal cell ----

template <class Self>
void LadderNormalCell<Self>::DescribeFields(engine::Fields<Self>& fields) {
  fields.template Inherit<ZorvTiaoZhanNormalItem>().Add("GobjDarkModeEye", &LadderNormalCell::GobjDarkModeEye);
}

template <class Self>
void LadderNormalCell<Self>::Refresh(const ZorvLevelModeRewardData& record) {
  const LadderMode& mode = Self::kMode();
  this->CurLevelModeRewardData = record;
  LevelIndex = record.LevelIndex;
  const TiaoZhanZhuangTai state = mode.State(LevelIndex);
  const bool canSkip = mode.CanSkip(LevelIndex);
  PutOnLadderClipLayer(this->GobjDarkModeEye.Get());
  // A refresh can also move the saved frontier. If the level at the unlock index is completed or
  // passed, the index goes one further: 14 becomes 15 and is stored. Each call moves it one step
  // at most, so a run of finished levels takes several refreshes.
  int next = mode.UnlockIndex();
  const TiaoZhanZhuangTai nextState = mode.State(next);
  if (nextState == TiaoZhanZhuangTai::COMPLETED || nextState == TiaoZhanZhuangTai::PASS) {
    next = next + 1;
    mode.SetUnlockIndex(next);
  }
  // The travel comes from the mode's own table when it has the level; the record passed in is the
  // fallback.
  const ZorvLevelModeRewardData* own = mode.Record(LevelIndex);
  this->RefreshNomalItem(record, state, canSkip, next, own != nullptr ? own->UnlockTravel : record.UnlockTravel);
}

template <class Self>
void LadderNormalCell<Self>::GetReward() {
  // The reward is looked up at the moment of the claim, and without a record the tap does nothing.
  // The big cell instead claims from the copy that Refresh stored.
  if (const ZorvLevelModeRewardData* own = Self::kMode().Record(LevelIndex)) {
    LadderClaim(Self::kMode(), LevelIndex, own->levelRewards, false, this->ClaimDone());
  }
}

// ---- the big cell ----

template <class Self>
void LadderBigCell<Self>::DescribeFields(engine::Fields<Self>& fields) {
  fields.template Inherit<ZorvTiaoZhanBigRewardItem>().Add("GobjDarkModeEye", &LadderBigCell::GobjDarkModeEye);
}

template <class Self>
void LadderBigCell<Self>::Messages(engine::MessageTable& table) {
  // Goes through LadderCell rather than the cell base, so WatchADUnlockLevel stays in the table
  // too.
  LadderCell<Self, ZorvTiaoZhanBigRewardItem>::Messages(table);
  table.Add(ZORV_MESSAGE(LadderBigCell, WatchADGetReward));
}

template <class Self>
void LadderBigCell<Self>::Refresh(const ZorvLevelModeRewardData& record) {
  this->CurLevelModeRewardData = record;
  LevelNum = record.LevelIndex;
  PutOnLadderClipLayer(this->GobjDarkModeEye.Get());
  this->RefreshBigRewardItem(record, Self::kMode().State(LevelNum), Self::kMode().CanSkip(LevelNum));
}

template <class Self>
void LadderBigCell<Self>::WatchADGetReward() {
  engine::Ref<Self> cell(static_cast<Self*>(this));
  this->StopRoutine("WatchADGetReward");
  this->StartRoutine("WatchADGetReward", WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [cell] {
    if (cell) cell->WatchSuccess();
  }, nullptr));
}

template <class Self>
void LadderBigCell<Self>::WatchSuccess() {
  const int level = LevelNum;
  // LadderClaim makes the same check, but its result does not come back through RealGetReward.
  // Testing here keeps ReportAdvertClaim from being sent when there is nothing to claim, for
  // example when the reward was taken during the advert.
  if (Self::kMode().State(level) != TiaoZhanZhuangTai::COMPLETED) return;
  RealGetReward();
  Self::kMode().ReportAdvertClaim(level);
}

template <class Self>
void LadderBigCell<Self>::RealGetReward() {
  LadderClaim(Self::kMode(), LevelNum, this->CurLevelModeRewardData.levelRewards, true, this->ClaimDone());
}

// The member templates are defined in this source file, so other files can link only to the
// instances listed here. A new cell class needs two entries, one for LadderCell and one for its
// normal or big cell, because instantiating the derived template does not instantiate the base's
// members.
template class LadderCell<ZorvDarkTiaoZhanNormalItem, ZorvTiaoZhanNormalItem>;
template class LadderCell<ZorvGoldCityTiaoZhanNormalItem, ZorvTiaoZhanNormalItem>;
template class LadderCell<ZorvDarkTiaoZhanBigRewardItem, ZorvTiaoZhanBigRewardItem>;
template class LadderCell<ZorvGoldCityTiaoZhanBigRewardItem, ZorvTiaoZhanBigRewardItem>;
template class LadderNormalCell<ZorvDarkTiaoZhanNormalItem>;
template class LadderNormalCell<ZorvGoldCityTiaoZhanNormalItem>;
template class LadderBigCell<ZorvDarkTiaoZhanBigRewardItem>;
template class LadderBigCell<ZorvGoldCityTiaoZhanBigRewardItem>;

void RegisterLadderCellComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvTiaoZhanBigRewardItem, ZorvDarkTiaoZhanNormalItem, ZorvGoldCityTiaoZhanNormalItem,
                                         ZorvDarkTiaoZhanBigRewardItem, ZorvGoldCityTiaoZhanBigRewardItem>();
}
