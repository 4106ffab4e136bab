// The get-way display of the weapon button panel: how a weapon not owned, or only on trial, is
// got, drawn from its get-way row (the current display for "buy" rows, the older one otherwise).
#include <string>

#include "core/AnalyticsEvent.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/SummerService.h"
#include "core/services/ZorvSignInService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/services/Store.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"
#include "core/ZorvAudioService.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"

using namespace weapon_page;

namespace {

// Ratio: a bar's fill; a price below 1 shows the bar full rather than dividing by it.
float Ratio(int count, int price) { return price < 1 ? 1.0f : static_cast<float>(count) / static_cast<float>(price); }

// A null node passes straight through as null, so lookups can be nested, as in Under(Under(node,
// "Cost"), "watchTimes"), with no check at each step.
engine::GameObject* Under(engine::GameObject* node, std::string_view path) {
  return node != nullptr ? At(node->transform(), path) : nullptr;
}

// A node that is null or carries no ProgressBar is skipped, so callers can pass the result of
// Under directly.
void SetBar(engine::GameObject* node, float value) {
  if (node == nullptr) return;
  if (auto* bar = node->GetComponent<engine::ProgressBar>()) bar->SetValue(value);
}

}  // namespace

// Both displays call this before showing anything, because each branch only switches on what it
// needs. A new button panel that a branch can show has to join this list, or it would stay visible
// after the panel moves to another weapon.
void WeaponButtonController::CloseAllBuyBth() {
  for (engine::GameObject* part : {unpressObj.Get(), DescObj.Get(), m_buyIt.Get(), gobjWhatch.Get(), gobjWatchADGetFree.Get(),
                                   gobjGetitFree.Get(), GobjMaxTravel.Get()}) {
    SetActive(part, false);
  }
}

// Draws the ad count against the row's price, which here is a number of ads and not a cost: 3
// watched of 5 fills the bar to 0.6 and writes "3/5". The statistics are keyed by the weapon id as
// text, the same key TweenWatchAdslideValue reads. Every call also logs the button-show event, so
// redrawing the panel logs it again.
void WeaponButtonController::WatchProgress(const WeaponGetWay& way) {
  const int watched = Statistics()->GetWatchADItemTimes(std::to_string(currentWeaponId));
  if (m_slideCost) m_slideCost->SetValue(Ratio(watched, way.price));
  SetText(m_labCost.Get(), std::to_string(watched) + "/" + std::to_string(way.price));
  SetActive(gobjWhatch.Get(), true);
  WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::TouTiaoRewardAButtonShow, {"unlock_item", "wp_" + std::to_string(currentWeaponId)});
}

// The shared ending for collecting and counting rows whose target is met. It switches the get
// button on again even where the display had hidden it earlier, for example for a weapon on trial.
void WeaponButtonController::Done() {
  SetActive(gobjWatchADGetFree.Get(), true);
  SetActive(getItButton.Get(), true);
}

// Expects the node to hold a "Cost" bar with a "watchTimes" label beneath it. The node is shown
// last, once both are filled: a count of 2 against a price of 8 gives 0.25 and "2 / 8".
void WeaponButtonController::ProgressHint(engine::GameObject* node, int count, int price) {
  engine::GameObject* bar = Under(node, "Cost");
  SetBar(bar, Ratio(count, price));
  SetText(LabelOf(Under(bar, "watchTimes")), std::to_string(count) + " / " + std::to_string(price));
  SetActive(node, true);
}

// The fallback of the unlock chain, with three outcomes: a free label during the guide, a price,
// or the level still needed. The guide flag is tested first, so it wins over the level check.
void WeaponButtonController::PricedBuy(const Weapon& weapon, const WeaponGetWay& way) {
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  SetActive(m_buyIt.Get(), true);
  engine::GameObject* icon = Under(m_buyIt.Get(), "Cost/0_Icon");
  SetSprite(icon, around.GetItemIcon(way.costtype));
  engine::Label* cost = LabelOf(Under(m_buyIt.Get(), "Cost/1_cost_lable"));
  const int best = Weapons()->getOwnWeaponmaxlevel();
  // An ad row with a level condition gets this far only while the best owned level is below
  // startlevel, since the chain's first branch takes it otherwise. It therefore must not show a
  // price, even at startlevel - 1.
  const bool atkWatch = way.IsReachATKWatchAD4Get() || way.IsReachATKWatchADLogday4Get();
  if (isGuideBuyWeaponForFreePrice) {
    SetText(cost, Text("FREE"));
  } else if ((best >= weapon.startlevel - 1 && !atkWatch) || way.IsRMB4Get()) {
    // Real-money rows skip the level check and have their price formatted by WeaponSalePrice;
    // other rows print the plain number.
    SetText(cost, way.IsRMB4Get() ? around.WeaponSalePrice(way.price) : std::to_string(way.price));
  } else {
    SetActive(getItButton.Get(), false);
    SetActive(Trans_ATK_enough.Get(), true);
    SetText(LabelOf(Under(Trans_ATK_enough.Get(), "Desc/UnlockBuy")), Text(atkWatch ? "GET_IT" : "UNLOCK_BUY"));
    // A priced row opens one level earlier than an ad row. With startlevel 5 and a best level of
    // 3, a priced row asks for ">= 4" and an ad row for ">= 5".
    const int required = atkWatch ? weapon.startlevel : weapon.startlevel - 1;
    SetText(LabelOf(Under(Trans_ATK_enough.Get(), "Desc/ATKLimit")), Text("UNLOCKATMAXATK") + " >= " + std::to_string(required));
  }
  if (icon != nullptr) icon->transform()->SetLocalPosition({-8.0f, 0.0f, 0.0f});
}

void WeaponButtonController::ShopTrial(const Weapon& weapon) {
  const bool onTrial = weapon.isTry;
  // True when no further try is available yet, so the branches below choose between the countdown
  // and the try button.
  const bool tried = Statistics()->isTryTimeAfterDays(TrialName(weapon)) < 1;
  const int days = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService()->GetLianxuSigninDays(currentWeaponId);
  const int total = currentWeaponId == PikaID ? 4 : 3;
  // The last day is the one that completes the total: with a total of 3 it is reached at 2 sign-in
  // days, and for PikaID, with a total of 4, at 3.
  const bool lastDay = total == days + 1;
  if (!onTrial && tried && TryBthDaojishi) {
    TryBthDaojishi->SetEnabled(true);
    // The countdown aims at today's date plus one day, so it ends when the day changes and not 24
    // hours after the last try.
    TryBthDaojishi->StartRefreshDaoJiShi(DaoJishiTool::nowTime().date().AddDays(1));
    if (LabTryBthDaojishi) LabTryBthDaojishi->gameObject()->SetActive(true);
  }
  if (LabUnLock) LabUnLock->gameObject()->SetActive(!tried && lastDay);
  // The exact opposite of the LabUnLock condition, so the unlock label and the two trial titles
  // are never shown together.
  const bool titles = !lastDay || tried;
  if (LabTryTitle) LabTryTitle->gameObject()->SetActive(titles);
  if (LabTrySetTime) LabTrySetTime->gameObject()->SetActive(titles);
  if (!onTrial && tried) SetActive(GobjNextTimeBT.Get(), true);
  if (!tried) SetActive(GobjTryIT.Get(), true);
}

// Works in a fixed order: hide everything, set the main buttons from the trial state, check the
// PikaID condition, then let the first matching row draw itself. The reset has to come first
// because the branches rely on hidden hints. shownGetWayRow records which branch was drawn.
void WeaponButtonController::NewGetItWayShow(const WeaponGetWay& way) {
  WeaponService* weapons = Weapons();
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  const Weapon* found = weapons->GetWeaponByWeaponId(currentWeaponId);
  // An unknown weapon id leaves before the reset, so the panel and shownGetWayRow keep their
  // previous state.
  if (found == nullptr) return;
  const Weapon& weapon = *found;
  // 1. Reset.
  CloseAllBuyBth();
  // Each hint that a branch below can show needs an entry here, since the branches do not hide one
  // another's hints.
  for (engine::GameObject* hint : {Trans_ATK_enough.Get(), Trans_LevelMode_UNLOCK.Get(), Trans_GoldCity_UNLOCK.Get(),
                                   WeaponCollectUnlock.Get(), broken_weaponUnlock.Get(), Unknow.Get(), DouYin.Get(),
                                   LeiJiWatchAdDays.Get(), LeiJiEventTimes.Get(), HuoDongShop.Get(), TransBattlePass.Get(),
                                   FindinShop.Get(), Trans_EVENT_UNLOCK.Get(), GobjPiKABthUnlockTips.Get(), Shiming_UNLOCK.Get(),
                                   BuyYueKa.Get(), GetWayDailyCoffee.Get()}) {
    SetActive(hint, false);
  }
  SetActive(getItButton.Get(), true);
  if (TryBthDaojishi) TryBthDaojishi->SetEnabled(false);
  // 2. Try, next-time and get-it buttons.
  const bool onTrial = weapon.isTry;
  SetActive(GobjTryIT.Get(), way.IsShop() && !onTrial);
  SetActive(GobjNextTimeBT.Get(), false);
  SetActive(getItButton.Get(), !onTrial && !way.IsShop());
  // 3. The unlock chain.
  if (currentWeaponId == PikaID) {
    const Weapon* first = weapons->GetWeaponByWeaponId(DorudIdiID);
    // The first weapon must be owned outright; having it on trial does not count. Until then
    // PikaID shows only the tip, and row 0 marks that the chain was not entered.
    if (first == nullptr || !first->isOwned || first->isTry) {
      SetActive(GobjTryIT.Get(), false);
      SetActive(GobjNextTimeBT.Get(), false);
      SetActive(GobjPiKABthUnlockTips.Get(), true);
      shownGetWayRow = 0;
      return;
    }
  }
  // 4. The first row that holds.
  const int best = weapons->getOwnWeaponmaxlevel();
  auto hideGetIt = [this] { SetActive(getItButton.Get(), false); };
  auto levelLimit = [](engine::GameObject* node, const std::string& text) { SetText(LabelOf(Under(node, "Desc/LevelLimit")), text); };
  // The order of the tests matters, as only the first match draws. An ad row with a level
  // condition matches here once the best owned level reaches startlevel; below that it can run on
  // down to PricedBuy, which prints the level needed.
  if (way.IsWatchAD4Get() || ((way.IsReachATKWatchAD4Get() || way.IsReachATKWatchADLogday4Get()) && best >= weapon.startlevel)) {
    shownGetWayRow = 1;
    WatchProgress(way);
  } else if (way.IsSale()) {
    shownGetWayRow = 2;
    SetActive(m_buyIt.Get(), true);
    // When the store cannot take payment, a sale row is presented as an event, with the event icon
    // and text in place of the shop ones.
    const bool pay = Factory()->GetStore()->CanPay();
    SetSprite(Under(m_buyIt.Get(), "Cost/0_Icon"), pay ? around.GetItemIcon(way.costtype) : "Event_icon_min");
    SetText(LabelOf(Under(m_buyIt.Get(), "Cost/1_cost_lable")), Text(pay ? "Home_Shop_Icon_Title" : "ResultPage_isEVENT_Tips"));
  } else if (way.IsShop()) {
    shownGetWayRow = 3;
    ShopTrial(weapon);
  } else if (way.IsEvents()) {
    shownGetWayRow = 4;
    hideGetIt();
    SetActive(Trans_EVENT_UNLOCK.Get(), true);
  } else if (way.IsLevelMode4Get() || way.IsGoldCityMode4Get()) {
    const bool dark = way.IsLevelMode4Get();
    shownGetWayRow = dark ? 5 : 6;
    GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
    // For these two modes the row's price is the level to complete, not a cost. The same number is
    // printed in the hint.
    const bool complete = dark ? modes.GetDarkModeLevelisCompelet(way.price) : modes.GetGoldCityModeLevelisCompelet(way.price);
    if (complete) {
      SetActive(gobjGetitFree.Get(), true);
      SetActive(getItButton.Get(), true);
    } else {
      hideGetIt();
      engine::GameObject* hint = dark ? Trans_LevelMode_UNLOCK.Get() : Trans_GoldCity_UNLOCK.Get();
      SetActive(hint, true);
      levelLimit(hint, Text(dark ? "LEVELMODE" : "GOLDCITY") + " [FFFFFFFF] " + std::to_string(way.price));
    }
  } else if (way.IsClollectWeapon4Get()) {
    shownGetWayRow = 7;
    // Here costtype holds a quality name and price the number of weapons of that quality to own.
    // Owning 2 of 4 fills the bar to 0.5 and writes "2 / 4".
    const int owned = weapons->GetSpecQualityOwnWeaponCount(QualityOfName(way.costtype));
    if (owned >= way.price) {
      Done();
    } else {
      hideGetIt();
      SetActive(Trans_LevelMode_UNLOCK.Get(), false);
      SetActive(WeaponCollectUnlock.Get(), true);
      SetActive(broken_weaponUnlock.Get(), false);
      engine::GameObject* hint = WeaponCollectUnlock.Get();
      SetText(LabelOf(Under(hint, "Desc/TITTLE")), Text("Equipement_UnlockTypeTips_WEAPON_" + way.costtype));
      SetBar(Under(hint, "Desc/jINDU"), Ratio(owned, way.price));
      SetText(LabelOf(Under(hint, "Desc/jINDU/watchTimes")), std::to_string(owned) + " / " + std::to_string(way.price));
      SetSprite(Under(hint, "Desc/Icon"), weapons->GetWeaponQualitySpringName(weapon));
    }
  } else if (way.IsClollectBrokenWeapon4Get()) {
    shownGetWayRow = 8;
    if (OwnsAllBrokenPieces()) {
      Done();
    } else {
      hideGetIt();
      SetActive(Trans_LevelMode_UNLOCK.Get(), false);
      SetActive(WeaponCollectUnlock.Get(), false);
      SetActive(broken_weaponUnlock.Get(), true);
      static constexpr const char* kIcons[] = {"Desc/IconWhite", "Desc/IconGreen", "Desc/IconBlue", "Desc/IconPurple", "Desc/IconGold"};
      // kIcons and kBrokenPieces are read with the same index, so their orders must match;
      // reordering one alone would light the wrong icon.
      for (int i = 0; i < 5; ++i) {
        const Weapon* piece = weapons->GetWeaponByWeaponId(kBrokenPieces[i]);
        // The entry must carry the very id that was asked for. A missing entry, or one with
        // another id, counts as not owned and its icon turns grey.
        const bool has = piece != nullptr && piece->locUniqueId == kBrokenPieces[i] && piece->isOwned;
        engine::GameObject* icon = Under(broken_weaponUnlock.Get(), kIcons[i]);
        if (icon != nullptr) {
          if (auto* widget = icon->GetComponent<engine::Widget>()) {
            widget->SetColor(has ? engine::Color::white() : engine::Color::FromColor32({116, 116, 116, 255}));
          }
        }
        SetActive(Under(icon, "vfx"), has);
      }
    }
  } else if (way.IsUnKnowGetWay()) {
    shownGetWayRow = 9;
    hideGetIt();
    SetActive(Unknow.Get(), true);
    levelLimit(Unknow.Get(), Text("Equipement_UnlockTypeTips_UnknowMisson"));
  } else if (way.IsDouyinShareGetWay()) {
    shownGetWayRow = 10;
    hideGetIt();
    SetActive(DouYin.Get(), true);
    SetText(LabelOf(Under(DouYin.Get(), "Desc/GetWay")), Text("Equipement_UnlockTypeTips_GetWay"));
    SetText(LabelOf(Under(DouYin.Get(), "Desc/Way")), Text("DouYinCollectGood"));
  } else if (way.IsWatchAdTimesGetWay() || way.IsEventTimesGetWay()) {
    const bool ads = way.IsWatchAdTimesGetWay();
    shownGetWayRow = ads ? 11 : 12;
    const int count = ads ? WatchAdTimes() : EventTimes();
    if (count >= way.price) Done();
    else if (engine::GameObject* node = ads ? LeiJiWatchAdDays.Get() : LeiJiEventTimes.Get()) ProgressHint(node, count, way.price);
  } else if (way.IsHuoDongShopGetWay()) {
    shownGetWayRow = 13;
    hideGetIt();
    SetActive(HuoDongShop.Get(), true);
    std::string icon;
    bool closed = false;
    if (way.costtype == "NurseShop") {
      icon = "NURSE_CHEST";
    } else if (way.costtype == "JokerShop") {
      icon = "JokerJie";
    } else if (way.costtype == "SummerShop") {
      icon = "KeAiDuo";
      SummerService* summer = Factory()->GetSummerService();
      // The shop counts as closed either when buying and ad watching are off or when its entrance
      // is to be hidden. The holiday shops follow the same rule through their own checks, while
      // the nurse and joker shops are never marked closed.
      closed = summer->CanBuySaleAndWatchAD() ? summer->NeedHideEntrance() : true;
    } else if (way.costtype == "HalloweenShop" || way.costtype == "ChrismarsShop") {
      icon = way.costtype == "HalloweenShop" ? "Halloween" : "XueRen";
      closed = around.HolidayCanBuySaleAndWatchAD() ? around.HolidayNeedHideEntrance() : true;
    }
    SetSprite(Under(HuoDongShop.Get(), "Desc/Icon"), icon);
    // The text key is put together from the row's way and costtype, so a new shop needs a text
    // under that combined key as well as an icon above.
    std::string text = Text("WeaponUnlock_WeaponButton_" + way.way + "_" + way.costtype);
    if (closed) text += Text("CLOSED");
    SetText(LabelOf(Under(HuoDongShop.Get(), "Desc/Way")), text);
  } else if (way.IsBattlePassGetWay()) {
    shownGetWayRow = 14;
    hideGetIt();
    SetActive(TransBattlePass.Get(), true);
  } else if (way.IsCurrency4Get()) {
    shownGetWayRow = 15;
    hideGetIt();
    SetActive(FindinShop.Get(), true);
  } else if (way.IsMaxTravelGetWay()) {
    shownGetWayRow = 16;
    if (Statistics()->GetMaxTravel() < way.price) {
      SetActive(GobjMaxTravel.Get(), true);
      levelLimit(GobjMaxTravel.Get(), Text("Equipement_UnlockTypeTips_TRAVELED") + " >= " + std::to_string(way.price));
    } else {
      SetActive(getItButton.Get(), true);
      SetActive(gobjGetitFree.Get(), true);
    }
  } else if (way.IsShiMing4Get()) {
    shownGetWayRow = 17;
    // A verified account gets the same ad counter as the first row, including its logged event;
    // any other account sees the verification hint.
    if (accountisRealName()) WatchProgress(way);
    else SetActive(Shiming_UNLOCK.Get(), true);
  } else if (way.IsYueKaGetWay()) {
    shownGetWayRow = 18;
    if (around.GetUserHaveVipCard()) {
      SetActive(getItButton.Get(), true);
      SetActive(gobjGetitFree.Get(), true);
    } else {
      SetActive(BuyYueKa.Get(), true);
    }
  } else if (way.IsDailyMission()) {
    shownGetWayRow = 19;
    hideGetIt();
    SetActive(GetWayDailyCoffee.Get(), true);
  } else if (way.IsSuperBox()) {
    shownGetWayRow = 20;
    hideGetIt();
    // This node is shared with the event shops of row 13, so both branches must write its text and
    // icon, or the other's would remain.
    SetActive(HuoDongShop.Get(), true);
    SetText(LabelOf(Under(HuoDongShop.Get(), "Desc/Way")), Text("WeaponUnlock_WeaponButton_SuperBox"));
    SetSprite(Under(HuoDongShop.Get(), "Desc/Icon"), "MangHeIcon");
  } else {
    // Takes every row that no test above matched, including level-bound ad rows whose level is not
    // yet reached.
    shownGetWayRow = 21;
    PricedBuy(weapon, way);
  }
}

// Unlike the newer display, this one rewrites the icon and label of existing nodes, and does not
// touch shownGetWayRow. Chest, event, rime and payable sale rows finish inside their own branch;
// shop rows and sales that cannot be paid for only choose a key and sprite for the shared ending.
void WeaponButtonController::OldGetItWayShow(const WeaponGetWay& way) {
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(currentWeaponId);
  CloseAllBuyBth();
  SetActive(DescObj.Get(), true);
  SetActive(DescObj.Get(), false);
  engine::GameObject* icon = ChildAt(ChildAt(getItButton.Get(), 0), 0);
  engine::Label* label = LabelOf(Under(DescObj.Get(), "Label"));
  // A weapon that is not found counts as not available for trial, so both trial buttons are hidden
  // and the rest still runs.
  const bool shopNotTried = way.IsShop() && weapon != nullptr && !weapon->isTry;
  SetActive(GobjTryIT.Get(), shopNotTried);
  SetActive(GobjNextTimeBT.Get(), shopNotTried);
  const bool pay = Factory()->GetStore()->CanPay();
  std::string key;
  std::string sprite;
  if (way.IsChest()) {
    SetActive(unpressObj.Get(), true);
    return;
  }
  if (way.IsEvents()) {
    SetSprite(icon, "Event_icon_min");
    SetText(label, "FIND IT\nIN EVENTS");
    return;
  }
  if (way.IsSale()) {
    if (pay) {
      SetSprite(icon, "Player_Icon_Sacle_Big");
      SetText(label, "FIND IT\nIN FLASH SALE");
      if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(Text("WEAPON_GET_WAY_SHOP"));
      return;
    }
    key = "Equipement_UnlockTypeTips_EVENT";
    sprite = "Event_icon_min";
  } else if (way.IsRimeshop()) {
    SetSprite(icon, "Player_Icon_RIME_Big");
    SetText(label, "FIND IT\nIN RIME STALL");
    return;
  } else if (way.IsShop()) {
    key = pay ? "WEAPON_GET_WAY_SHOP" : "Equipement_UnlockTypeTips_EVENT";
    sprite = pay ? "Player_Icon_Sacle_Big" : "Event_icon_min";
  } else {
    return;
  }
  SetSprite(icon, sprite);
  // Looked up once so that the label and the popup show the same text; the popup is skipped when
  // no instance exists.
  const std::string text = Text(key);
  SetText(label, text);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
}

void WeaponButtonController::ClickGetItButtonOld() {
  // A weapon with no get-way row leaves the display untouched.
  if (const WeaponGetWay* way = WayOf(currentWeaponId)) OldGetItWayShow(*way);
}

void WeaponButtonController::StartTweenWatchAdslideValue() {
  // The earlier run must end first. If it were left going, a restart after 1.0 s would have the
  // old run unfreeze the buttons 0.2 s later, while the new bar is still moving.
  StopRoutine("TweenWatchAdslideValue");
  StartRoutine("TweenWatchAdslideValue", TweenWatchAdslideValue());
}

// Freezes the buttons while the bar slides to the new ad count. The number changes at once and
// only the bar is animated. The sound, the wait and the unfreezing also happen when there is no
// row or no bar, so the freeze is lifted in those cases too.
engine::Routine WeaponButtonController::TweenWatchAdslideValue() {
  MyButton::SetIsFreeze(true);
  if (const WeaponGetWay* way = WayOf(currentWeaponId)) {
    const int watched = Statistics()->GetWatchADItemTimes(std::to_string(currentWeaponId));
    SetText(m_labCost.Get(), std::to_string(watched) + "/" + std::to_string(way->price));
    if (engine::ProgressBar* bar = m_slideCost.Get()) {
      // The tween goes on after this block ends, so its callbacks hold their own reference and
      // test it at each step. The link also ties the tween to this object's lifetime.
      engine::Ref<engine::ProgressBar> kept = bar;
      // Starts from the value the bar shows now, so a fill of 0.4 with 3 of 5 ads watched slides
      // from 0.4 to 0.6.
      engine::Tween::To<float>([kept] { return kept ? kept->value() : 0.0f; },
                               [kept](float v) {
                                 if (kept) kept->SetValue(v);
                               },
                               Ratio(watched, way->price), 0.8f)
          .SetLink(gameObject());
    }
  }
  Audio()->PlaytAudio("SFX_ExpUp", 1.0f);
  // Longer than the tween's 0.8 s, so the bar has settled before the buttons react again.
  // Lengthening the tween means lengthening this wait.
  co_await engine::WaitForSeconds(1.2f);
  MyButton::SetIsFreeze(false);
}
