/*
 * Runs the outfit trial from offer window to take-off. The stored offer id selects both a table
 * row, whose reward list says what is lent, and an outfit set, whose parts decide whether the
 * trial is still running. A click leads through the WatchAD routine to WatchSuccess, which starts
 * the trial before the reward page opens; closing that page leads back to a refreshed window. From
 * then on Update polls until the end passes, and CheckTryTimeUP takes the items off. Trial ends
 * and marks live in the shared services, while the view keeps the cached id and set.
 */
#include "shop/VwPart4TryClothFunc.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/EquipmentService.h"
#include "core/services/Gateway.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvRewardService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/EventShopTables.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "outfits/ZorvTryClothItem.h"
#include "shop/ShopNames.h"
#include "shop/ShopRewards.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

void VwPart4TryClothFunc::DescribeFields(engine::Fields<VwPart4TryClothFunc>& fields) {
  fields.Inherit<ImplViewBase>()
      .Add("GobTryWindows", &VwPart4TryClothFunc::GobTryWindows)
      .Add("GobjTryBanner", &VwPart4TryClothFunc::GobjTryBanner);
}

void VwPart4TryClothFunc::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(VwPart4TryClothFunc, ShowGobTryWindows));
  table.Add(ZORV_MESSAGE(VwPart4TryClothFunc, ZorvHomeShow));
  table.Add(ZORV_MESSAGE(VwPart4TryClothFunc, ClickBtnWacth));
  table.Add(ZORV_MESSAGE(VwPart4TryClothFunc, CloseTryWindows));
}

namespace {
GameStatisticsService* TryClothFuncStats() { return Factory()->GetGameStatisticsService(); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// The second letter decides, in either case: "et21_0" and "WT202" are trial codes, while "e21_0"
// and "t001" are not. The size check keeps code[1] in range.
bool IsTrialCode(const std::string& code) {
  return code.size() > 1 && (Lower(code[0]) == 'e' || Lower(code[0]) == 'h' || Lower(code[0]) == 'w') && Lower(code[1]) == 't';
}
std::string DefaultRoleId() {
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr ? role->characterId : std::string("c000");
}
// Reads the digit after the underscore of an id such as "e21_2", giving slot 2. A shorter id, or a
// character outside 0 to 3 at that place, gives slot 0.
int SlotOf(const std::string& partId) { return partId.size() > 4 && partId[4] >= '0' && partId[4] <= '3' ? partId[4] - '0' : 0; }
// Drops the first letter and parses the rest: "W202" gives 202. The letter itself is not checked,
// so TryEquipment can use this for "e21" as well. Text without a leading number, or a number too
// big for int, makes stoi throw and comes back as -1, which callers treat as no item.
int WeaponNumber(const std::string& code) {
  try {
    return code.size() > 1 ? std::stoi(code.substr(1)) : -1;
  } catch (const std::exception&) {
    return -1;
  }
}
}  // namespace

// Cuts both leading letters and puts the kind back in the case used by the real codes: lower for
// outfit and hair, upper for weapons. "ET21_0" becomes "e" + "21_0", and "wt3" becomes "W" + "3".
// Other codes, the empty one included, pass through unchanged, so calling it twice does no harm.
std::string VwPart4TryClothFunc::GetRealRewardGoodsName(const std::string& code) {
  if (!IsTrialCode(code)) return code;
  const char kind = Lower(code[0]);
  if (kind == 'w') return "W" + code.substr(2);
  return std::string(1, kind) + code.substr(2);
}

// The match is exact and lower case. An id outside these three, such as "e30", yields an empty
// name, and WatchSuccess logs it that way.
std::string VwPart4TryClothFunc::GetRealName(std::string_view tryId) {
  if (tryId == "e21") return "XueSheng";
  if (tryId == "e10") return "WuShi";
  if (tryId == "e16") return "Panda";
  return {};
}

std::string VwPart4TryClothFunc::GetICONFromGoodType(const std::string& code) {
  const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string("Player_Icon_Coins_Big");
}

// Both observers added here have to be removed in OnDestroy; a notification added to one list
// needs its partner in the other.
void VwPart4TryClothFunc::Call4Init() {
  ViewBase::Call4Init();
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_TryCloth_ShowWindows);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
}

void VwPart4TryClothFunc::Call4Show() {
  ViewBase::Call4Show();
  if (GobTryWindows) GobTryWindows->SetActive(false);
}

void VwPart4TryClothFunc::OnDestroy() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->RemoveObserver(this, ZorVNotificationConstant::ZORV_TryCloth_ShowWindows);
  center->RemoveObserver(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  ViewBase::OnDestroy();
}

// The first read is kept for the life of the view, even when it is empty. This is why the trial
// can still be checked and ended after the stored id has been cleared, and also why a later offer
// id is not picked up by a view that has already read one.
const std::string& VwPart4TryClothFunc::PushID() {
  if (!_PushID) _PushID = TryClothFuncStats()->GetNowPushClothID().value_or(std::string());
  return *_PushID;
}

// The set number comes from the first three characters, so "e21" asks for set 21. The looked-up
// flag is set before the search, so a failed search is remembered too and its warning is logged
// once per view.
Equipment* VwPart4TryClothFunc::TryEquipment() {
  if (equipmentLooked_) return _TryEquipment;
  const std::string& id = PushID();
  if (id.empty()) return nullptr;
  equipmentLooked_ = true;
  int number = -1;
  if (id.size() >= 3) number = WeaponNumber(id.substr(0, 3));
  _TryEquipment = number >= 0 ? Factory()->GetEquipmentService()->GetEquipment(number, 0) : nullptr;
  if (_TryEquipment == nullptr) engine::Log::Warning("outfit trial: no outfit set for the offer \"" + id + "\"", this);
  return _TryEquipment;
}

// One part with time left keeps the whole trial running. Without a set the answer is true, so
// "ended" also covers "never started"; CheckTryTimeUP needs TrialItemsOn to tell these apart.
bool VwPart4TryClothFunc::isEndTryStudentCloth() {
  Equipment* set = TryEquipment();
  if (set == nullptr) return true;
  for (const EquipmentPart& part : *set->partsList) {
    if (!TryClothFuncStats()->isEndTryClothTime(part.equipmentPartId)) return false;
  }
  return true;
}

const ZorvTryClothData* VwPart4TryClothFunc::Offer() {
  if (PushID().empty()) return nullptr;
  return Factory()->GetZorvGameDataService()->FindTryClothDataFromTryID(PushID());
}

// Fills the cell before the window is activated. The two sounds play even if there is no window or
// no offer.
void VwPart4TryClothFunc::ShowGobTryWindows() {
  RefreshTryWindows();
  if (auto* audio = ZorvAudioService::getAudioService()) {
    audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
    audio->PlaytAudioInterrupted("c000_VO_Appearance3", 0.5f);
  }
  if (!GobTryWindows) return;
  engine::Transform* window = GobTryWindows->transform();
  // Only x depends on the screen type; y and z are kept from the current position, and other
  // screen types leave the window where it is.
  const engine::Vector3 at = window->localPosition();
  switch (Factory()->GetGateway()->GetResolutionType()) {
    case ResolutionType::Samsun:
    case ResolutionType::iPX: window->SetLocalPosition({0, at.y, at.z}); break;
    case ResolutionType::iPad:
    case ResolutionType::iPadPro: window->SetLocalPosition({106, at.y, at.z}); break;
    default: break;
  }
  GobTryWindows->SetActive(true);
}

void VwPart4TryClothFunc::RefreshTryWindows() {
  const ZorvTryClothData* offer = Offer();
  if (offer == nullptr) return;
  // The banner is created once. Later calls skip this block and just refill the cell, so
  // refreshing after a watch does not stack a second banner.
  if (!GobjTryBanner) {
    auto path = ShopNames::Under(kBannerPrefix, offer->BannerName, "BannerName");
    if (!path) return;
    auto made = engine::Resources::LoadTemplate(*path);
    if (!made) {
      engine::Log::Warning("outfit trial: the banner " + *path + " cannot be loaded", this);
      return;
    }
    engine::GameObject* banner = made->Instantiate(GobTryWindows ? GobTryWindows->transform() : transform());
    banner->transform()->SetLocalPosition({0, -120, -1140});
    banner->transform()->SetLocalEulerAngles({0, 0, 0});
    banner->transform()->SetLocalScale({1, 1, 1});
    GobjTryBanner = banner;
  }
  auto* cell = GobjTryBanner->GetComponent<ZorvTryClothItem>();
  if (cell == nullptr) return;
  const bool running = !isEndTryStudentCloth();
  // The callback holds a Ref and tests it before use, because a click can arrive when the view is
  // gone.
  engine::Ref<VwPart4TryClothFunc> self(this);
  cell->SetButtonZhuanTai(running, [self] {
    if (self) self->ClickBtnWacth();
  });
  cell->SetGoodsIcon1(GetICONFromGoodType(offer->Goods1.rewardType));
  cell->SetLabGoods1(std::to_string(offer->Goods1.rewardCount));
  cell->SetGoodsIcon2ParentShow(false);
  Equipment* set = TryEquipment();
  if (running && set != nullptr && !set->partsList->empty()) {
    // Shows the end of the first part that still has time. Owned parts get no trial end, so with
    // e21_0 owned and e21_1 lent, the loop passes over the first and shows the time of the second.
    const EquipmentPart* shown = &set->partsList->front();
    for (const EquipmentPart& part : *set->partsList) {
      if (!TryClothFuncStats()->isEndTryClothTime(part.equipmentPartId)) {
        shown = &part;
        break;
      }
    }
    cell->SetTimeInfo(engine::DateTime(TryClothFuncStats()->GetTryClothTime(shown->equipmentPartId)));
  }
}

void VwPart4TryClothFunc::ClickBtnWacth() {
  if (GobjTryBanner) {
    if (auto* cell = GobjTryBanner->GetComponent<ZorvTryClothItem>()) {
      engine::Ref<VwPart4TryClothFunc> self(this);
      cell->SetButtonZhuanTai(!isEndTryStudentCloth(), [self] {
        if (self) self->ClickBtnWacth();
      });
    }
  }
  // Stopping the earlier routine first means a second click restarts the wait instead of leading
  // to two adverts.
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

// Buttons stay frozen and the spinner stays up for the wait, and both are released before the
// advert is requested. The popup is fetched again after co_await, since the pointer taken before
// the wait may no longer be valid some frames later.
engine::Routine VwPart4TryClothFunc::WatchAD() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  MyButton::SetIsFreeze(true);
  if (hub) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  if (ZorvCommonPopup* now = ZorvCommonPopup::zorvCommonPopupInstance()) now->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  engine::Ref<VwPart4TryClothFunc> self(this);
  Factory()->GetAdverts()->ShowRewardedAd([self] {
    if (self) self->WatchSuccess();
  });
}

// Reached when the advert reports success. It records the offer as pushed and tried, starts the
// trial, then hides the window while the reward page is up.
void VwPart4TryClothFunc::WatchSuccess() {
  const std::string id = PushID();
  GameStatisticsService* stats = TryClothFuncStats();
  stats->SetTryClothIsPush(id, true);
  Analytics::LogCompleted(AnalyticsEvent::WatchAD_TryCloth_, GetRealName(id), {"1"});
  stats->SetTryedID(id, true);
  const ZorvTryClothData* offer = Offer();
  // An id without a table row falls back to the first row. With an empty table nothing is lent or
  // shown, though the statistics above are already written.
  if (offer == nullptr) {
    auto& all = Factory()->GetZorvGameDataService()->GetAllTryClothData();
    if (!all.empty()) offer = &all.front();
  }
  if (offer == nullptr) return;
  // The reward page gets a raw pointer, so the list is copied into shared storage and the page's
  // callback captures it too. A second watch can then replace shownRewards_ without freeing a list
  // the page still reads.
  shownRewards_ = std::make_shared<std::vector<ZorvReward>>(offer->SaleRewardlist);
  SetTryTimeStart(shownRewards_.get());
  if (shownRewards_->empty()) return;
  if (GobTryWindows) GobTryWindows->SetActive(false);
  engine::Ref<VwPart4TryClothFunc> self(this);
  ShopRewards::ShowOnRewardPage(shownRewards_.get(), [self, kept = shownRewards_] {
    if (self) self->WatchSuccessRefreshCallBack();
  });
}

// The order matters: RefreshHomeBth deactivates every direct child of this view, which can include
// the window, so the window is activated after it. The refresh runs once the trial has started, so
// the cell can show its end time.
void VwPart4TryClothFunc::WatchSuccessRefreshCallBack() {
  RefreshTryWindows();
  RefreshHomeBth();
  if (GobTryWindows) GobTryWindows->SetActive(true);
  TryClothFuncStats()->SetNowPushClothID("");
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
}

// Does nothing while a trial runs, so watching again 300 s into a trial keeps the old end rather
// than adding time. All items of one call share a single end, computed once from server time.
void VwPart4TryClothFunc::SetTryTimeStart(const std::vector<ZorvReward>* rewards) {
  if (rewards == nullptr || !isEndTryStudentCloth()) return;
  const std::int64_t end = ZorvServerTimeService::Shared()->GetCurSvDateTime().AddSeconds(limitTimeSecond).ticks();
  GameStatisticsService* stats = TryClothFuncStats();
  EquipmentService* equipment = Factory()->GetEquipmentService();
  HairService* hairs = Factory()->GetHairService();
  WeaponService* weapons = Factory()->GetWeaponService();
  const int character = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  for (std::size_t i = 0; i < rewards->size(); ++i) {
    const std::string code = GetRealRewardGoodsName((*rewards)[i].rewardType);
    if (code.empty()) continue;
    switch (Lower(code[0])) {
      case 'e':
        // The reward's index in the list is passed along with the code, so reordering an offer's
        // rewards changes what this call receives. The part is put on whether or not it is owned;
        // only an unowned one gets an end time and a trial mark.
        equipment->SetDefaultEquipmentPart(static_cast<int>(i), code, character);
        if (!equipment->GetEquipmentPartsIsOwned(code, 0)) {
          stats->SetTryClothTime(code, end);
          equipment->SetEquipmentPartToTry(true, code, 0);
        }
        break;
      case 'h':
        if (!hairs->GetHairIsOwn(code)) {
          stats->SetTryClothTime(code, end);
          hairs->SetHairIsTry(true, code);
        }
        hairs->SetCharaterHair(DefaultRoleId(), code);
        break;
      case 'w': {
        const int number = WeaponNumber(code);
        const Weapon* weapon = number >= 0 ? weapons->GetWeaponByWeaponId(number) : nullptr;
        // A weapon counts only if its own id equals the number asked for; anything else is logged
        // and skipped, and the loop goes on with the next reward.
        if (weapon == nullptr || weapon->locUniqueId != number) {
          engine::Log::Warning("outfit trial: no weapon " + code, this);
          break;
        }
        // The lent weapon is equipped only if its start level is at least the best owned level.
        // With start level 3 against an owned 5, it is lent but not equipped.
        if (weapon->startlevel >= weapons->getOwnWeaponmaxlevel()) weapons->SetDefaultWeaponAndIsNotNew(number);
        if (!weapon->isOwned) {
          stats->SetTryClothTime(code, end);
          weapons->SetWeaponIsTryOrNot(number, true);
        }
        break;
      }
      default:
        // The reward page shows and grants the offer's other goods, so they are not granted here.
        break;
    }
  }
  // Turns on the polling in Update; without it the end would be noticed only when the home page
  // shows.
  trialWorn_ = true;
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
}

void VwPart4TryClothFunc::TakeOffPart(const std::string& partId, int slot) {
  EquipmentService* equipment = Factory()->GetEquipmentService();
  EquipmentPart* part = equipment->GetEquipmentPartByCharacter(partId, 0);
  if (part == nullptr) return;
  if (part->isTry) equipment->SetEquipmentPartToTry(false, part->equipmentPartId, 0);
  equipment->TuoXiaTryCloth(part, slot);
}

// Looks at the trial marks rather than at the times. Hair and weapon are checked besides the set,
// because a player who owns all the outfit parts can still have a lent hair or weapon.
bool VwPart4TryClothFunc::TrialItemsOn() {
  if (Equipment* set = TryEquipment()) {
    for (const EquipmentPart& part : *set->partsList) {
      if (part.isTry) return true;
    }
  }
  const ZorvTryClothData* offer = Offer();
  if (offer == nullptr) return false;
  for (const ZorvReward& reward : offer->SaleRewardlist) {
    const std::string code = GetRealRewardGoodsName(reward.rewardType);
    if (code.empty()) continue;
    if (Lower(code[0]) == 'h') {
      const Hair* hair = Factory()->GetHairService()->GetHair(code);
      if (hair != nullptr && hair->isTry) return true;
    } else if (Lower(code[0]) == 'w') {
      const int number = WeaponNumber(code);
      const Weapon* weapon = number >= 0 ? Factory()->GetWeaponService()->GetWeaponByWeaponId(number) : nullptr;
      if (weapon != nullptr && weapon->locUniqueId == number && weapon->isTry) return true;
    }
  }
  return false;
}

void VwPart4TryClothFunc::CheckTryTimeUP() {
  if (!isEndTryStudentCloth()) return;
  // Cleared before the early return below, so Update stops polling even if there is nothing to
  // take off.
  trialWorn_ = false;
  // Nothing of the offer is on trial (never tried, or already taken off): the worn outfit and
  // hair are the player's own choice and stay.
  if (!TrialItemsOn()) return;
  Equipment* set = TryEquipment();
  if (const ZorvTryClothData* offer = Offer()) {
    HairService* hairs = Factory()->GetHairService();
    WeaponService* weapons = Factory()->GetWeaponService();
    for (std::size_t i = 0; i < offer->SaleRewardlist.size(); ++i) {
      const std::string code = GetRealRewardGoodsName(offer->SaleRewardlist[i].rewardType);
      if (code.empty()) continue;
      switch (Lower(code[0])) {
        case 'e':
          // Reward i is paired with part i of the set, so "et21_2" at index 2 takes off
          // partsList[2]. The bound check skips outfit rewards listed beyond the set's size.
          if (set != nullptr && i < set->partsList->size()) {
            const std::string& partId = (*set->partsList)[i].equipmentPartId;
            TakeOffPart(partId, SlotOf(partId));
          }
          break;
        case 'h':
          hairs->SetHairIsTry(false, code);
          // The hair goes to the fixed style h00_0; the style worn before the trial is not stored.
          hairs->SetCharaterHair(DefaultRoleId(), "h00_0");
          break;
        case 'w': {
          const int number = WeaponNumber(code);
          const Weapon* weapon = number >= 0 ? weapons->GetWeaponByWeaponId(number) : nullptr;
          if (weapon != nullptr && weapon->locUniqueId == number && weapon->isTry) weapons->SetWeaponIsTryOrNot(number, false);
          break;
        }
        default: break;
      }
    }
  } else if (set != nullptr) {
    // With a set but no table row there is no reward list to walk, so the parts come off straight
    // from the set.
    for (const EquipmentPart& part : *set->partsList) TakeOffPart(part.equipmentPartId, SlotOf(part.equipmentPartId));
  }
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
}

void VwPart4TryClothFunc::RefreshHomeBth() {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

void VwPart4TryClothFunc::CloseTryWindows() {
  // PushID is read before the stored id is cleared below. In the other order, a view that had not
  // read it yet would cache an empty id and mark the wrong one.
  TryClothFuncStats()->SetTryClothIsPush(PushID(), true);
  if (GobTryWindows) GobTryWindows->SetActive(false);
  TryClothFuncStats()->SetNowPushClothID("");
}

void VwPart4TryClothFunc::Update() {
  // A running trial is looked at once a second of real time: its end takes the items off.
  if (!trialWorn_) return;
  // Unscaled time keeps the check going when game time is slowed or paused.
  checkClock_ += engine::Time::unscaledDeltaTime();
  if (checkClock_ < 1.0f) return;
  checkClock_ = 0.0f;
  if (isEndTryStudentCloth()) CheckTryTimeUP();
}
