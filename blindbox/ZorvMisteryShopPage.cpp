/*
 * Draws the mystery shop's current offer, sells its goods for the shop currency and runs the timed
 * and paid refreshes. The shop service holds the offer, the balance, the sold marks and the
 * refresh times; the page reads them again for every redraw and keeps no copy. RefreshGoodsList is
 * the one path that fills the slots, and opening, a paid refresh and a timed refresh all go
 * through it. CanShow decides whether a code can be drawn or bought, and DrawGood relies on that
 * check having passed. Presses are held by a freeze shared with other pages, so this page tracks
 * whether it set the freeze itself.
 */
#include "blindbox/ZorvMisteryShopPage.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "blindbox/ZorvMisteryShopService.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "core/services/PagePurchase.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/GoodsModels.h"

using Quillon::PlayerPrefs;
using Names = ZorVNotificationConstant;

namespace {
constexpr std::string_view kWho = "mystery shop";
constexpr std::string_view kAttack = "12_Attack";

// Gives null for a null parent or an index out of range, so lookups can be chained, as in
// Child(Child(slot, 1), 0), and a missing child anywhere on the way ends in null instead of a bad
// access.
engine::Transform* Child(engine::Transform* at, int index) {
  return at != nullptr && index >= 0 && index < at->childCount() ? at->GetChild(index) : nullptr;
}
engine::GameObject* ChildObject(engine::Transform* at, int index) {
  engine::Transform* child = Child(at, index);
  return child != nullptr ? child->gameObject() : nullptr;
}
engine::Label* LabelAt(engine::Transform* at) { return at != nullptr ? at->gameObject()->GetComponent<engine::Label>() : nullptr; }
void MisteryShopPageSetText(engine::Transform* at, const std::string& text) {
  if (engine::Label* label = LabelAt(at)) label->SetText(text);
}

// Looks at direct children only and returns the first with that name; deeper descendants are not
// searched.
engine::Transform* FindChild(engine::Transform* at, std::string_view name) {
  if (at == nullptr) return nullptr;
  for (engine::Transform* child : at->children()) {
    if (child->gameObject()->name() == name) return child;
  }
  return nullptr;
}

// The whole text must be a number: "016" gives 16, while "", "3a" and a value too large for int
// give -1. Callers use it for slot names and for the digits after a weapon code's first letter.
int Number(std::string_view text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The first letter in lower case, so "W016" and "w016" are the same kind. The cast to unsigned
// char is needed because tolower is undefined for negative char values. An empty code gives '\0',
// which falls to the default case of each switch.
char Kind(const std::string& code) { return code.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))); }

// The sprite name is cleared before the atlas changes, so the previous good's name is not left
// paired with the new atlas. If the atlas can't be made ready, the widget keeps the one it had.
// Enabling is needed here because DrawGood switches the icon off first.
void Icon(engine::AtlasSprite* icon, const std::string& atlas, const std::string& sprite) {
  if (icon == nullptr) return;
  icon->SetEnabled(true);
  icon->SetSpriteName("");
  if (UiPages::EnsureAtlas(atlas)) icon->SetAtlasName(atlas);
  icon->SetSpriteName(sprite);
}

// Empty when the code has no goods row; the avatar case in DrawGood tests for that and falls back
// to the code itself.
std::string GoodsIcon(const std::string& code) {
  const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(code);
  return goods != nullptr ? goods->icon : std::string();
}
}  // namespace

// ---- the refresh products ----

void ZorvMisteryShopUicontroller::RegisterDeliveries() {
  for (std::string_view product : kRefreshProducts) {
    // The lambda ignores its argument and captures nothing, so the three products deliver the same
    // refresh. It works on the shared service without a page, because an order can be settled when
    // no shop page exists.
    Factory()->GetPaymentDeliveries()->Register(product, [](const std::string&) {
      // The count and the new offer are kept with the settled order: a kill after the payment
      // neither loses the refresh nor runs it twice.
      PlayerPrefs::OneWrite together;
      ZorvMisteryShopService& shop = ZorvMisteryShopService::Shared();
      shop.InitMisteryShopGoodsProbability();
      shop.AddMisteryShopManualRefreshCount();
      shop.ManuralRefresh();
    });
  }
}

// Must accept a good before DrawGood is called for it: DrawGood uses the weapon and hair it looks
// up without testing them for null. BuyTargetGood asks again, so a code that can't be shown can't
// be bought either.
bool ZorvMisteryShopUicontroller::CanShow(const MisteryShopGoodInfo& good) {
  const std::string& code = good.goodTypeId;
  ZorvServiceFactory* factory = Factory();
  switch (Kind(code)) {
    case 'w': {
      WeaponService* weapons = factory->GetWeaponService();
      // The letter is cut off before parsing: "w016" becomes "016" and then weapon 16.
      return weapons != nullptr && weapons->GetWeaponByWeaponId(Number(std::string_view(code).substr(1))) != nullptr;
    }
    case 'e': {
      EquipmentService* parts = factory->GetEquipmentService();
      return parts != nullptr && parts->GetEquipmentPartByCharacter(code, 0) != nullptr;
    }
    case 'h': {
      HairService* hairs = factory->GetHairService();
      return hairs != nullptr && hairs->GetHair(code) != nullptr;
    }
    // A chest passes on its letter alone; no table is asked for it.
    case 'b':
      return true;
    case 'q':
    case 't':
      return factory->GetZorvGameDataService()->GetGoodsInfo(code) != nullptr;
    case 'a':
      return factory->GetZorvGameDataService()->GetUserICONFromSprName(code) != nullptr;
    default:
      return false;
  }
}

// ---- the page ----

void ZorvMisteryShopUicontroller::DescribeFields(engine::Fields<ZorvMisteryShopUicontroller>& fields) {
  fields.Add("goodsAtlas", &ZorvMisteryShopUicontroller::goodsAtlas)
      .Add("hairAtlas", &ZorvMisteryShopUicontroller::hairAtlas)
      .Add("headIconAtlas", &ZorvMisteryShopUicontroller::headIconAtlas);
}

// These methods can be reached by message. The shop's notice opens the page through
// ShowMisteryShop, so dropping that entry would leave the notice without effect.
void ZorvMisteryShopUicontroller::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMisteryShopUicontroller, ShowMisteryShop));
  table.Add(ZORV_MESSAGE(ZorvMisteryShopUicontroller, HideMisteryShop));
  table.Add(ZORV_MESSAGE(ZorvMisteryShopUicontroller, ManualRefresh));
}

// Relies on the template's child order: child 0 of the page is the container, whose child 0 is the
// goods list and child 1 the detail panel. A missing child leaves its reference null, which the
// later lookups tolerate.
void ZorvMisteryShopUicontroller::Awake() {
  container = ChildObject(transform(), 0);
  goodsList = ChildObject(container ? container->transform() : nullptr, 0);
  detailInfo = ChildObject(container ? container->transform() : nullptr, 1);
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::SHOW_MISTERY_SHOP);
}

// The button freeze is global and would outlive the page if it were destroyed between a press and
// its release, so it is lifted here when this page holds it.
void ZorvMisteryShopUicontroller::OnDestroy() {
  NotificationCenter::DefaultCenter()->RemoveObserver(this, Names::SHOW_MISTERY_SHOP);
  Unfreeze();
}

// The page's own way to the shop: it runs the probability setup before handing the service out, so
// callers need not think about that order.
ZorvMisteryShopService& ZorvMisteryShopUicontroller::Service() const {
  ZorvMisteryShopService& shop = ZorvMisteryShopService::Shared();
  shop.InitMisteryShopGoodsProbability();
  return shop;
}

engine::Transform* ZorvMisteryShopUicontroller::Slot(int index) const {
  return Child(goodsList ? goodsList->transform() : nullptr, index);
}

// The countdown sits at child 0, then 0, of the detail panel; the currency count that
// RefreshAssets writes is at child 1, then 0.
engine::Label* ZorvMisteryShopUicontroller::CountdownLabel() const {
  return LabelAt(Child(Child(detailInfo ? detailInfo->transform() : nullptr, 0), 0));
}

void ZorvMisteryShopUicontroller::ShowMisteryShop() {
  // Set before the countdown starts, because its loop ends as soon as this is false.
  IsStart = true;
  engine::SetActiveIfPresent(goodsList, false);
  // Opening an already open page would otherwise leave a countdown from the earlier call in place
  // when the new one starts.
  StopRoutine("RefreshMisteryShopTimeInfo");
  // A refresh that came due while the page was closed is handled before the slots are drawn, so
  // the player isn't first shown an outdated offer.
  Service().CheckIsNeedNaturalRefresh();
  StartRoutine("RefreshMisteryShopTimeInfo", RefreshMisteryShopTimeInfo());
  engine::SetActiveIfPresent(container, true);
  RankLoadingShow();
  RefreshGoodsList(false);
}

// Undoes what opening did: the countdown stops, and the loading page, if one is left, is
// destroyed. The two notices come last, when the shop is already hidden.
void ZorvMisteryShopUicontroller::HideMisteryShop() {
  StopRoutine("RefreshMisteryShopTimeInfo");
  IsStart = false;
  engine::SetActiveIfPresent(goodsList, false);
  engine::SetActiveIfPresent(container, false);
  RankLoadingHide();
  NotificationCenter::Post(this, Names::ZORV_HOME_PLAYER_REFRESH);
  NotificationCenter::Post(this, Names::ZORV_HOME_UI_SHOW);
}

// Slots are reused between offers, so a slot that held a weapon would keep its attack panel over
// the next good. The panels are all switched off here and DrawGood turns one on again for each
// weapon.
void ZorvMisteryShopUicontroller::resetQualityIcon() {
  for (int i = 0; i < ZorvMisteryShopServiceImpl::kSlots; ++i) {
    engine::Transform* attack = FindChild(Slot(i), kAttack);
    if (attack != nullptr && attack->gameObject()->activeSelf()) attack->gameObject()->SetActive(false);
  }
}

// Quality runs from 0 to 4 and indexes the list directly, so 2 gives "Player_wuqi_pinjie_Lan". A
// value outside the range leaves the sprite as it was.
void ZorvMisteryShopUicontroller::setWeaponQuality(int quality, engine::AtlasSprite* sprite) {
  static constexpr std::string_view kQualities[] = {"Player_wuqi_pinjie_Bai", "Player_wuqi_pinjie_Lv", "Player_wuqi_pinjie_Lan",
                                                    "Player_wuqi_pinjie_Zi", "Player_wuqi_pinjie_Huang"};
  if (sprite == nullptr || quality < 0 || quality > 4) return;
  sprite->SetSpriteName(std::string(kQualities[quality]));
}

void ZorvMisteryShopUicontroller::RefreshAssets() {
  MisteryShopPageSetText(Child(Child(detailInfo ? detailInfo->transform() : nullptr, 1), 0), std::to_string(Service().GetMisteryShopCurrencyCount()));
}

// Returns whether the player already owns the good, which the caller turns into the sold mark.
// Requires that CanShow accepted the good. The slot is emptied first, with the old model back in
// the pool and the icon off, since the next good may need the other kind of picture.
bool ZorvMisteryShopUicontroller::DrawGood(engine::Transform* slot, const MisteryShopGoodInfo& good) {
  engine::Transform* holder = Child(slot, 0);
  engine::AtlasSprite* icon = holder != nullptr ? holder->gameObject()->GetComponent<engine::AtlasSprite>() : nullptr;
  goods_models::ReturnToPool(holder);
  if (icon != nullptr) icon->SetEnabled(false);
  const std::string& code = good.goodTypeId;
  ZorvServiceFactory* factory = Factory();
  switch (Kind(code)) {
    case 'w': {
      goods_models::Weapon(holder, code, 1.0f, kWho);
      WeaponService* weapons = factory->GetWeaponService();
      const Weapon* weapon = weapons->GetWeaponByWeaponId(Number(std::string_view(code).substr(1)));
      if (engine::Transform* attack = FindChild(slot, kAttack)) {
        attack->gameObject()->SetActive(true);
        engine::Transform* quality = Child(attack, 0);
        setWeaponQuality(weapon->quality, quality != nullptr ? quality->gameObject()->GetComponent<engine::AtlasSprite>() : nullptr);
        // A start level of 3 and a top level of 10 give "3[c0c0c0FF] / 10".
        MisteryShopPageSetText(Child(attack, 1), std::to_string(weapon->startlevel) + "[c0c0c0FF] / " + std::to_string(weapon->topLevel));
      }
      return weapon->isOwned;
    }
    case 'e':
      goods_models::Equipment(holder, code, 1.0f, kWho);
      return factory->GetEquipmentService()->GetEquipmentPartsIsOwned(code, 0);
    case 'b':
      goods_models::Chest(holder, code, 16.9f, kWho);
      // Chests, like the 'q' and 't' goods below, report no ownership, so only the paid mark of
      // the current offer can show them as sold.
      return false;
    case 'q':
    case 't':
      // Coins and diamonds have fixed big sprites; other codes take the icon from their goods row,
      // which CanShow has already found.
      Icon(icon, goodsAtlas, code == RewardCode::COINS ? "Player_Icon_Coins_Big" : code == RewardCode::DIAMONDS ? "Player_Icon_Gems_Big" : GoodsIcon(code));
      return false;
    case 'h':
      Icon(icon, hairAtlas, factory->GetHairService()->GetHair(code)->hairIcon);
      return factory->GetHairService()->GetHairIsOwn(code);
    case 'a': {
      // An avatar icon without a goods row is drawn by its own sprite name.
      const std::string sprite = GoodsIcon(code);
      Icon(icon, headIconAtlas, sprite.empty() ? code : sprite);
      return factory->GetZorvUserInfoService()->GetUserIconIsOwn(code);
    }
    default:
      return false;
  }
}

// Child 1 of a slot holds the buy button at 0 and the sold mark at 1. They are switched as a pair
// so that one replaces the other.
void ZorvMisteryShopUicontroller::ShowSold(engine::Transform* slot, bool sold) {
  engine::Transform* buy = Child(slot, 1);
  engine::SetActiveIfPresent(ChildObject(buy, 0), !sold);
  engine::SetActiveIfPresent(ChildObject(buy, 1), sold);
}

// Rebuilds every slot from the service's current offer. The order matters at both ends: attack
// panels are cleared before DrawGood turns some on, and the list becomes visible only after the
// last slot is filled. The parameter has no effect.
void ZorvMisteryShopUicontroller::RefreshGoodsList(bool /*isShowStorePage*/) {
  resetQualityIcon();
  RefreshAssets();
  ZorvMisteryShopService& shop = Service();
  const std::vector<MisteryShopGoodInfo> goods = shop.GetCurrentMisteryShopGoodSlist();
  for (int i = 0; i < static_cast<int>(goods.size()); ++i) {
    engine::Transform* slot = Slot(i);
    // An offer longer than the template's list of slots is drawn as far as the slots go.
    if (slot == nullptr) continue;
    const MisteryShopGoodInfo& good = goods[static_cast<std::size_t>(i)];
    const bool known = CanShow(good);
    if (!known) engine::Log::Error("mystery shop: the good " + good.goodTypeId + " names nothing; slot " + std::to_string(i) + " is not sold");
    MisteryShopPageSetText(Child(slot, 3), known ? "x" + std::to_string(good.count) : std::string());
    MisteryShopPageSetText(Child(Child(Child(slot, 1), 0), 0), std::to_string(good.price));
    bool owned = false;
    if (known) {
      owned = DrawGood(slot, good);
    } else {
      goods_models::ReturnToPool(Child(slot, 0));
      if (auto* icon = ChildObject(slot, 0) != nullptr ? ChildObject(slot, 0)->GetComponent<engine::AtlasSprite>() : nullptr) icon->SetEnabled(false);
    }
    // An unknown good shows neither its button nor its sold mark.
    if (!known) {
      engine::SetActiveIfPresent(ChildObject(Child(slot, 1), 0), false);
      engine::SetActiveIfPresent(ChildObject(Child(slot, 1), 1), false);
      continue;
    }
    // Sold means either bought from this offer or owned already. Weapon 16 owned from elsewhere
    // therefore shows as sold although its slot was never paid.
    ShowSold(slot, shop.GetMisteryShopGoodIsPaid(i) || owned);
  }
  RankLoadingHide();
  engine::SetActiveIfPresent(goodsList, true);
}

// An index outside the offer, a code CanShow rejects and a slot already paid end the call with
// nothing changed. Otherwise the price decides between a popup and the purchase.
void ZorvMisteryShopUicontroller::BuyTargetGood(int index) {
  ZorvMisteryShopService& shop = Service();
  // The offer is copied, so the reference to the good stays valid while the service is changed
  // below.
  const std::vector<MisteryShopGoodInfo> goods = shop.GetCurrentMisteryShopGoodSlist();
  if (index < 0 || index >= static_cast<int>(goods.size())) return;
  const MisteryShopGoodInfo& good = goods[static_cast<std::size_t>(index)];
  if (!CanShow(good) || shop.GetMisteryShopGoodIsPaid(index)) return;
  // A balance equal to the price is enough: 10 held against a price of 10 buys the good and leaves
  // 0.
  if (shop.GetMisteryShopCurrencyCount() < good.price) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup("NOT ENOUGH RIME");
  } else {
    {
      // The spend, the sold mark and the good reach the disk together.
      PlayerPrefs::OneWrite together;
      shop.AddMisteryShopCurrencyCount(-good.price);
      shop.SetMisteryShopGoodIsPaid(index, true);
      PaymentDeliveries::QueueRewards({ZorvReward{good.goodTypeId, good.count}});
    }
    // The block above has closed the shared write by now, so the reveal below begins with the
    // spend, the mark and the queued good already recorded together. The freeze holds the buttons
    // meanwhile.
    Freeze();
    ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
    // The reveal can end after this page is gone; the callback tests the reference before using
    // it.
    engine::Ref<ZorvMisteryShopUicontroller> self(this);
    Factory()->GetPaymentDeliveries()->RevealQueued([self] {
      if (self) self->RewardPopDelegate();
    });
    ShowSold(Slot(index), true);
    RefreshAssets();
  }
  // Runs after the popup as well. No freeze was taken on that path, so the later Unfreeze finds
  // nothing to lift.
  StartUnfreeze();
}

// Claims the freeze only when nobody else holds it. If another page froze the buttons first,
// frozen_ stays false and this page will not release them.
void ZorvMisteryShopUicontroller::Freeze() {
  if (!MyButton::isFreeze()) {
    MyButton::SetIsFreeze(true);
    frozen_ = true;
  }
}

void ZorvMisteryShopUicontroller::Unfreeze() {
  if (!frozen_) return;
  frozen_ = false;
  MyButton::SetIsFreeze(false);
}

// Restarts the delay, so after several presses the 0.1 seconds count from the last one.
void ZorvMisteryShopUicontroller::StartUnfreeze() {
  StopRoutine("DelayUnlcokButton");
  StartRoutine("DelayUnlcokButton", DelayUnlcokButton());
}

engine::Routine ZorvMisteryShopUicontroller::DelayUnlcokButton() {
  co_await engine::WaitForSeconds(0.1f);
  Unfreeze();
}

// The freeze taken here has no timer; it lasts until PaySuccess or PayFail lifts it, so both
// outcomes must keep calling Unfreeze.
void ZorvMisteryShopUicontroller::ManualRefresh() {
  Freeze();
  PayManualRefresh(Service().GetMisteryShopManualRefreshPriceIndex());
}

void ZorvMisteryShopUicontroller::PayManualRefresh(int priceIndex) {
  // Index 0 or 1 picks its own product, and anything else, such as -1 or 5, picks the last one, so
  // the array is never read out of range.
  const std::size_t at = static_cast<std::size_t>(priceIndex < 0 || priceIndex > 2 ? 2 : priceIndex);
  PagePurchase(this, kRefreshProducts[at], &ZorvMisteryShopUicontroller::PaySuccess, &ZorvMisteryShopUicontroller::PayFail,
               kRefreshSource);
}

void ZorvMisteryShopUicontroller::PaySuccess(const std::string& /*payType*/) {
  // The delivery counted the refresh and built the new offer; the page redraws it.
  ZorvAudioService::getAudioService()->PlaytAudio("SFX_Buy_Succeed", 1.0f);
  engine::SetActiveIfPresent(goodsList, false);
  RankLoadingShow();
  RefreshGoodsList(false);
  Unfreeze();
}

void ZorvMisteryShopUicontroller::PayFail(const std::string& /*payType*/) { Unfreeze(); }

// Only redraws. The service's NaturalRefresh must have built the new offer before this is called,
// as the countdown loop does.
void ZorvMisteryShopUicontroller::NaturalRefresh() {
  Freeze();
  engine::SetActiveIfPresent(goodsList, false);
  RankLoadingShow();
  RefreshGoodsList(false);
  Unfreeze();
}

// 82861 seconds give "23:01:01": 23 full hours leave 61 seconds, which are one minute and one
// second. Hours do not wrap at 24, so 90000 gives "25:00:00".
std::string ZorvMisteryShopUicontroller::CountdownText(long long seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  return text;
}

engine::Routine ZorvMisteryShopUicontroller::RefreshMisteryShopTimeInfo() {
  while (IsStart) {
    ZorvMisteryShopService& shop = Service();
    const engine::DateTime now = ZorvMisteryShopServiceImpl::ShopClock();
    std::optional<engine::DateTime> next = engine::DateTime::Parse(shop.GetNextNaturalRefreshTiming());
    // A stored time that can't be parsed counts as due, like one that has been reached. The time
    // is read again after the refresh, so the label already counts towards the next one in the
    // same pass.
    if (!next || now >= *next) {
      shop.NaturalRefresh();
      next = engine::DateTime::Parse(shop.GetNextNaturalRefreshTiming());
      NaturalRefresh();
    }
    // If there is still no readable time, the label shows "00:00:00". The cast drops fractions of
    // a second.
    const long long left = next ? static_cast<long long>((*next - now).totalSeconds()) : 0;
    if (engine::Label* label = CountdownLabel()) label->SetText(CountdownText(left));
    co_await engine::WaitForSeconds(1.0f);
  }
}

void ZorvMisteryShopUicontroller::RankLoadingShow() {
  // The loading page is loaded once and then reused until RankLoadingHide destroys it. Without a
  // container there is no parent to load it under, and only the notice is posted.
  if (!loadingPage && container) {
    loadingPage = UiPages::Load(kLoadingTemplate, container->transform());
    if (loadingPage) {
      loadingPage->transform()->SetLocalScale(engine::Vector3::one());
      engine::SetActiveIfPresent(ChildObject(loadingPage->transform(), 1), false);
    }
  }
  engine::SetActiveIfPresent(loadingPage, true);
  NotificationCenter::Post(this, Names::ZORV_HIDE_PLAYER_MODEL);
}

void ZorvMisteryShopUicontroller::RankLoadingHide() {
  if (loadingPage) engine::Object::Destroy(loadingPage.Get());
  // Clearing the reference makes the next RankLoadingShow load a new page instead of reusing the
  // destroyed one.
  loadingPage = nullptr;
}

// ---- one slot ----

void ZorvMisteryShopGoodsPanelController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMisteryShopGoodsPanelController, BuyGood));
}

// Ties the button to its good by the slot object's name: a slot named "3" buys goods[3]. Slots are
// drawn by child position, so names and child order must agree, or a press would buy another good
// than the one shown.
void ZorvMisteryShopGoodsPanelController::BuyGood() {
  const int index = Number(gameObject()->name());
  // The page is three levels up: the goods list, the container, the page.
  engine::Transform* at = transform();
  for (int up = 0; up < 3 && at != nullptr; ++up) at = at->parent();
  auto* page = at != nullptr ? at->gameObject()->GetComponent<ZorvMisteryShopUicontroller>() : nullptr;
  if (page == nullptr || index < 0) {
    engine::Log::Warning("mystery shop: slot " + gameObject()->name() + " has no page above it");
    return;
  }
  page->BuyTargetGood(index);
}
