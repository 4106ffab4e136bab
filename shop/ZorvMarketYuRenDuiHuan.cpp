/*
 * Fills the exchange tab from table records, sells its slots for YuRen coins and hands out the
 * daily coin gift. A slot click goes through Slot to DuiHuanFunc, which charges the player, stores
 * the result and opens the reward page; the refresh chosen at the click travels along and runs
 * from that page's callback. The record's isOwn flag ties the two halves together, since purchases
 * set it and refreshes read it to choose between the buy button and the taken mark. The gift takes
 * its own path, from click through a timed wait and an advert to WatchADSuccessYR, and its state
 * lives in a stored day stamp.
 */
#include "shop/ZorvMarketYuRenDuiHuan.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/ITimeService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/EventShopTables.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "core/services/RevealQueues.h"
#include "ui/popups/PageIds.h"
#include "shop/ZorvMarketYuRen.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

void ZorvMarketYuRenDuiHuan::DescribeFields(engine::Fields<ZorvMarketYuRenDuiHuan>& fields) {
  fields.Add("LabSpecialRewardPrice", &ZorvMarketYuRenDuiHuan::LabSpecialRewardPrice)
      .Add("LabBigReward0Price", &ZorvMarketYuRenDuiHuan::LabBigReward0Price)
      .Add("LabBigReward1Price", &ZorvMarketYuRenDuiHuan::LabBigReward1Price)
      .Add("LabNormalReward0Price", &ZorvMarketYuRenDuiHuan::LabNormalReward0Price)
      .Add("LabNormalReward1Price", &ZorvMarketYuRenDuiHuan::LabNormalReward1Price)
      .Add("GobjSpecialRewardGOT", &ZorvMarketYuRenDuiHuan::GobjSpecialRewardGOT)
      .Add("GobjBigReward0GOT", &ZorvMarketYuRenDuiHuan::GobjBigReward0GOT)
      .Add("GobjBigReward1GOT", &ZorvMarketYuRenDuiHuan::GobjBigReward1GOT)
      .Add("GobjNormalReward0GOT", &ZorvMarketYuRenDuiHuan::GobjNormalReward0GOT)
      .Add("GobjNormalReward1GOT", &ZorvMarketYuRenDuiHuan::GobjNormalReward1GOT)
      .Add("GobjYRADGetYRBBth", &ZorvMarketYuRenDuiHuan::GobjYRADGetYRBBth)
      .Add("GobjFreeYRADGetYRBBth", &ZorvMarketYuRenDuiHuan::GobjFreeYRADGetYRBBth)
      .Add("GobjYRADGOTBth", &ZorvMarketYuRenDuiHuan::GobjYRADGOTBth)
      .Add("GobjDuiHuanFootPageFree", &ZorvMarketYuRenDuiHuan::GobjDuiHuanFootPageFree)
      .Add("sprADicon", &ZorvMarketYuRenDuiHuan::sprADicon)
      .Add("_YuRenPageControl", &ZorvMarketYuRenDuiHuan::_YuRenPageControl);
}

// The click handlers are registered by name here. DuiHuanFunc and WatchADSuccessYR are absent
// because code in this class calls them directly.
void ZorvMarketYuRenDuiHuan::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketYuRenDuiHuan, SpecialReward));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRenDuiHuan, BigReward0));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRenDuiHuan, BigReward1));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRenDuiHuan, NormalReward0));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRenDuiHuan, NormalReward1));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRenDuiHuan, ClickWatchADGetYRCoin));
}

namespace {
// Does nothing when no popup instance exists, so callers need no check of their own.
void Toast(const std::string& key) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup(key);
}
// The index is a position within the list for one reward type, so the order of that list decides
// which offer a slot sells. With two big offers, (1, 1) gives the second; with one it gives null.
// The pointer leads to the shared record, so a change to isOwn through it is seen by later
// lookups.
ZorvMarketDuiHuanData* RecordOf(int group, std::size_t index) {
  std::vector<ZorvMarketDuiHuanData*> records =
      Factory()->GetZorvGameDataService()->GetNeedMarketDuiHuanDataByRewardType(static_cast<DuiHuanRewardType>(group));
  return index < records.size() ? records[index] : nullptr;
}
// Holds pointers to members instead of widgets, so one constant table serves any instance;
// RefreshGroup binds them with this->*.
struct SlotWidgets {
  int group;
  std::size_t index;
  engine::Ref<engine::Label> ZorvMarketYuRenDuiHuan::*price;
  engine::Ref<engine::GameObject> ZorvMarketYuRenDuiHuan::*got;
};
// These (group, index) pairs must match the ones the click handlers pass to Slot, or a slot would
// show one offer's price and sell another.
constexpr SlotWidgets kSlots[] = {
    {0, 0, &ZorvMarketYuRenDuiHuan::LabSpecialRewardPrice, &ZorvMarketYuRenDuiHuan::GobjSpecialRewardGOT},
    {1, 0, &ZorvMarketYuRenDuiHuan::LabBigReward0Price, &ZorvMarketYuRenDuiHuan::GobjBigReward0GOT},
    {1, 1, &ZorvMarketYuRenDuiHuan::LabBigReward1Price, &ZorvMarketYuRenDuiHuan::GobjBigReward1GOT},
    {2, 0, &ZorvMarketYuRenDuiHuan::LabNormalReward0Price, &ZorvMarketYuRenDuiHuan::GobjNormalReward0GOT},
    {2, 1, &ZorvMarketYuRenDuiHuan::LabNormalReward1Price, &ZorvMarketYuRenDuiHuan::GobjNormalReward1GOT},
};
}  // namespace

// Fills the tab on the first enable only; a later enable keeps what is shown until some setter or
// refresh runs.
void ZorvMarketYuRenDuiHuan::OnEnable() {
  if (!filled_) SetYuRenDuihuan();
}

void ZorvMarketYuRenDuiHuan::SetYuRenDuihuan() {
  // Set before the work, so a direct call made ahead of the first enable also spares OnEnable a
  // second fill.
  filled_ = true;
  SetSpecialRewardBthLab();
  SetBigRewardBthLab();
  SetNormalRewardBthLab();
  RefreshYRADGetYRB();
  RefreshYRFootPage();
}

// Redraws the slots of one group from their records: 1 touches both big slots, 0 just the special
// one.
void ZorvMarketYuRenDuiHuan::RefreshGroup(int group) {
  for (const SlotWidgets& slot : kSlots) {
    if (slot.group != group) continue;
    ZorvMarketDuiHuanData* record = RecordOf(slot.group, slot.index);
    if (record == nullptr) {
      engine::Log::Warning("YuRen exchange: group " + std::to_string(group) + " has no offer " + std::to_string(slot.index), this);
      // A slot without a record keeps its widgets as they were, and the remaining slots of the
      // group are still refreshed.
      continue;
    }
    const engine::Ref<engine::Label>& price = this->*slot.price;
    if (price) {
      price->SetText(std::to_string(record->price));
      // The label's parent serves as the buy button, so hiding it hides the price too. An owned
      // offer thus shows just its taken mark.
      if (engine::Transform* buy = price->transform()->parent()) buy->gameObject()->SetActive(!record->isOwn);
    }
    engine::SetActiveIfPresent(this->*slot.got, record->isOwn);
  }
}

void ZorvMarketYuRenDuiHuan::SetSpecialRewardBthLab() { RefreshGroup(0); }
void ZorvMarketYuRenDuiHuan::SetBigRewardBthLab() { RefreshGroup(1); }
void ZorvMarketYuRenDuiHuan::SetNormalRewardBthLab() { RefreshGroup(2); }

// The refresh is passed on only when the offer exists and is not yet taken; otherwise it is
// dropped, as nothing has changed.
void ZorvMarketYuRenDuiHuan::Slot(int group, std::size_t index, std::function<void()> refresh) {
  ZorvMarketDuiHuanData* record = RecordOf(group, index);
  if (record == nullptr) return;
  if (record->isOwn) {
    ShowHaveGotit();
    return;
  }
  DuiHuanFunc(record->DuiHuanID, std::move(refresh));
}

void ZorvMarketYuRenDuiHuan::SpecialReward() {
  // The reward page may outlive this tab, so the lambda holds a Ref and tests it instead of
  // capturing a bare this.
  engine::Ref<ZorvMarketYuRenDuiHuan> self(this);
  Slot(0, 0, [self] { if (self) self->SetSpecialRewardBthLab(); });
}
void ZorvMarketYuRenDuiHuan::BigReward0() {
  engine::Ref<ZorvMarketYuRenDuiHuan> self(this);
  Slot(1, 0, [self] { if (self) self->SetBigRewardBthLab(); });
}
void ZorvMarketYuRenDuiHuan::BigReward1() {
  engine::Ref<ZorvMarketYuRenDuiHuan> self(this);
  Slot(1, 1, [self] { if (self) self->SetBigRewardBthLab(); });
}
void ZorvMarketYuRenDuiHuan::NormalReward0() {
  engine::Ref<ZorvMarketYuRenDuiHuan> self(this);
  Slot(2, 0, [self] { if (self) self->SetNormalRewardBthLab(); });
}
void ZorvMarketYuRenDuiHuan::NormalReward1() {
  engine::Ref<ZorvMarketYuRenDuiHuan> self(this);
  Slot(2, 1, [self] { if (self) self->SetNormalRewardBthLab(); });
}

// Expects the offer's id, not a slot position. CallBack is not run when the offer is refused.
void ZorvMarketYuRenDuiHuan::DuiHuanFunc(const std::string& DuiHuanID, std::function<void()> CallBack) {
  ZorvMarketDuiHuanData* record = Factory()->GetZorvGameDataService()->GetNeedMarketDuiHuanData(DuiHuanID);
  // Ownership is tested again because this method is public and can be reached without passing
  // through Slot.
  if (record == nullptr || record->isOwn) return;
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // An exact balance is enough: at a price of 600, 600 coins leave 0, while 599 bring up the popup
  // and change nothing.
  if (user->GetYuRenCoinCount() < record->price) {
    ShowYuRenLibao();
    return;
  }
  shown_ = std::make_shared<std::vector<ZorvReward>>(record->Rewardlist);
  // The taken flag and the reward page's queue go first, unwritten; the payment's save write then
  // carries all three, so a stop can neither lose the coins nor leave the offer open.
  Factory()->GetGameStatisticsService()->SetOwnMarketDuiHuanInfoInPrefs(DuiHuanID, true, false);
  // Keeps the record in memory in step with the stored flag, so the next click is refused without
  // reading the save.
  record->isOwn = true;
  RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(*shown_), false);
  user->AddYuRenCoinCount(-record->price, false);
  if (!Quillon::PlayerPrefs::Flush()) engine::Log::Error("YuRen exchange: the payment could not be saved", this);
  Analytics::Log(AnalyticsEvent::YRCoin_Use_Way_DuiHuanItem, {std::to_string(record->price)});
  for (const ZorvReward& reward : *shown_) {
    // The empty test must come first, because the prefix is read by index. A type such as "w012"
    // is logged as "012"; types with another first letter are not logged here.
    if (!reward.rewardType.empty() && (reward.rewardType[0] == 'w' || reward.rewardType[0] == 'W')) {
      Analytics::Log(AnalyticsEvent::Get_Weapon_Success_Detail, {reward.rewardType.substr(1), "yr_duihuan"});
    }
  }
  engine::Ref<ZorvMarketYuRenDuiHuan> self(this);
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(
      shown_ ? *shown_ : std::vector<ZorvReward>{}, nullptr, GetRewardWay::Normal, [self, kept = shown_, callback = std::move(CallBack)] {
        // With the tab gone its refresh is skipped as well, since that would only redraw widgets
        // of this tab.
        if (!self) return;
        if (self->_YuRenPageControl) self->_YuRenPageControl->RefreshYuRenBi();
        if (callback) callback();
      }));
}

void ZorvMarketYuRenDuiHuan::ShowHaveGotit() { Toast("GOT"); }
void ZorvMarketYuRenDuiHuan::ShowYuRenLibao() { Toast("ZorvCommonPopup_NeedMoreeYuRen_Tips"); }

// A missing stamp means the gift was never taken, so it counts as open; the comparison runs only
// when a stamp exists.
bool ZorvMarketYuRenDuiHuan::GiftOpenToday() {
  ITimeService* time = Factory()->GetTimeService();
  return !time->HasLastDateTime(kGiftDayKey) || time->IsAfterLastTime(kGiftDayKey);
}

void ZorvMarketYuRenDuiHuan::RefreshYRADGetYRB() {
  const bool open = GiftOpenToday();
  engine::SetActiveIfPresent(GobjYRADGetYRBBth, open);
  engine::SetActiveIfPresent(GobjFreeYRADGetYRBBth, open);
  engine::SetActiveIfPresent(GobjYRADGOTBth, !open);
}

void ZorvMarketYuRenDuiHuan::RefreshYRFootPage() { engine::SetActiveIfPresent(GobjDuiHuanFootPageFree, false); }

// A click is logged with "false" and 0 coins, a finished advert later with "true" and 600, which
// keeps the two steps apart in the same event.
void ZorvMarketYuRenDuiHuan::ClickWatchADGetYRCoin() {
  Analytics::Log(AnalyticsEvent::WatchAD_GetYRGift, {"false", "0"});
  // Ends a wait still running from an earlier click, so that quick clicks do not lead to several
  // adverts.
  StopRoutine("WatchADGetYRCoin");
  StartRoutine("WatchADGetYRCoin", WatchADGetYRCoin());
}

engine::Routine ZorvMarketYuRenDuiHuan::WatchADGetYRCoin() {
  // Buttons stay frozen for the length of the wait and are released before the advert is
  // requested.
  MyButton::SetIsFreeze(true);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  // The popup is looked up again rather than kept across the wait, as it may have gone in the
  // meantime.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  engine::Ref<ZorvMarketYuRenDuiHuan> self(this);
  Factory()->GetAdverts()->ShowRewardedAd([self] {
    if (self) self->WatchADSuccessYR();
  });
}

void ZorvMarketYuRenDuiHuan::GrantDailyGift() {
  static const ZorvReward gift{"yurenbi", WatchADGetCoinCount};
  pages::OpenChestOpening(pages::ChestOpening::OneReward(gift, nullptr, GetRewardWay::Normal));
  // GiftOpenToday reads this same key, so the stamp is what closes the gift until the next server
  // day.
  Factory()->GetTimeService()->SetLastDateTime(kGiftDayKey);
}

void ZorvMarketYuRenDuiHuan::WatchADSuccessYR() {
  Analytics::Log(AnalyticsEvent::WatchAD_GetYRGift, {"true", std::to_string(WatchADGetCoinCount)});
  // The grant must precede the refresh: RefreshYRADGetYRB reads the stamp written here, and in the
  // other order the buttons would still offer the gift.
  GrantDailyGift();
  RefreshYRADGetYRB();
  RefreshYRFootPage();
  if (_YuRenPageControl) _YuRenPageControl->RefreshYuRenBi();
}

void ZorvMarketYuRenDuiHuan::SetBthNoADICON() {
  if (sprADicon) sprADicon->gameObject()->SetActive(false);
  if (!GobjFreeYRADGetYRBBth) return;
  engine::Transform* button = GobjFreeYRADGetYRBBth->transform();
  const bool chinese = ZorvLocalizationUIShow::_sysLanguage() == "Chinese";
  // Chinese puts the button at (68, -5), other languages at (0, 0); the depth is carried over from
  // the current position.
  const engine::Vector3 at{chinese ? 68.0f : 0.0f, chinese ? -5.0f : 0.0f, button->localPosition().z};
  button->SetLocalPosition(at);
  // The localisation component is given the same position, so its stored value agrees with the one
  // just set.
  if (auto* show = GobjFreeYRADGetYRBBth->GetComponent<ZorvLocalizationUIShow>()) show->ChineseCorrentPos = at;
}
