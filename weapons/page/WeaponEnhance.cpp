// Equipping and enhancing the shown weapon, and the gain sequence every gain on the page ends in.
#include <cmath>
#include <string>

#include "core/AnalyticsEvent.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/Purse.h"
#include "core/services/PushNotificationService.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/TransformTweens.h"
#include "outfits/equipment/threeDtouch.h"
#include "shop/CurrencySalePopups.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/helpers/EffectAnimation.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/UiParticleActiveManager.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace {

constexpr std::string_view kWeaponEnhanceCoins = RewardCode::COINS;
constexpr std::string_view kGems = RewardCode::DIAMONDS;
// The source code the payment panels report for the weapon page.
constexpr int kPaySource = 7;

ZorvCommonPopup* Hub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }

INewbieGuideService* WeaponEnhanceGuides() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService(); }

}  // namespace

// ---- Equip ----

void WeaponUiController::ClickEquipButton() {
  Audio()->PlaytAudio("SFX_Weapon_Equipment", 1.0f);
  EquipShown();
  RefreshWeaponInformation();
  WeaponPageNeighbours::Shared().LogEvent(AnalyticsEvent::Weapon_Click_Equip, {std::to_string(currentWeaponId), "0"});
}

// ---- Enhance ----

void WeaponUiController::ClickEnhanceButton() {
  // Decides whether and how the step can be paid; the charge itself is left to EnhanceDo. Bought
  // coins lead back here, so weapon, price and balance are read afresh on each call.
  WeaponService* weapons = Weapons();
  const Weapon* weapon = weapons->GetWeaponByWeaponId(currentWeaponId);
  if (weapon == nullptr) return;
  // Nothing is charged for a level the weapon cannot take: not owned, on trial, or at its top.
  if (!weapon->isOwned || weapon->isTry || weapon->level >= weapon->topLevel) {
    engine::Log::Warning("weapon page: weapon " + std::to_string(currentWeaponId) + " cannot be enhanced now");
    return;
  }
  const WeaponUpgradeInfo upgrade = weapons->GetUpgradeInfo(weapon->level, weapon->quality);
  const int cost = upgrade.enhanceCurrencyCost;
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  ZorvCommonPopup* hub = Hub();
  if (upgrade.enhanceCurrencyType == kWeaponEnhanceCoins) {
    const int coins = user->GetCoinCount();
    // The guide's enhance skips the balance check because EnhanceDo takes nothing for it. A
    // balance equal to the price is enough: 300 coins pay a price of 300.
    if (isGuideUpGradeWeapon || coins >= cost) return EnhanceDo();
    // With 100 coins against a price of 300 the shortfall is 200. It is kept in a field because
    // EnhancePayCoinCallBack reports it once the purchase has answered.
    EnhanceWeaponNeedBuyCoinCounts = cost - coins;
    engine::Ref<WeaponUiController> self = this;
    // Both callbacks lead back to ClickEnhanceButton, the second only after a successful purchase.
    // They can come long after this call has returned, so they hold a Ref and do nothing once the
    // page is gone.
    OfferCoins(EnhanceWeaponNeedBuyCoinCounts, [self] {
      if (self) self->ClickEnhanceButton();
    }, [self](bool bought) {
      if (self) self->EnhancePayCoinCallBack(bought);
    }, kPaySource);
    return;
  }
  if (upgrade.enhanceCurrencyType == kGems) {
    if (isGuideUpGradeWeapon || user->GetDiamondCount() >= cost) return EnhanceDo();
    if (!Factory()->GetStore()->CanPay()) {
      if (hub != nullptr) hub->ShowBuyDiamodPopup();
      return;
    }
    engine::Ref<WeaponUiController> self = this;
    // Unlike the coin offer, this passes the whole price and not the shortfall: with 3 gems
    // against a price of 10, the call gets 10.
    around.PurchaseDiamondShort(cost, [self](const std::string& payType) {
      if (self) self->PaySuccessEnhance(payType);
    }, [self](const std::string& payType) {
      if (self) self->PayFailEnhance(payType);
    }, kPaySource);
    return;
  }
  engine::Log::Warning("weapon page: the upgrade row of weapon " + std::to_string(currentWeaponId) + " is paid in " +
                       upgrade.enhanceCurrencyType + "; the enhance is ignored");
}

// The retry goes through the full click and not straight to EnhanceDo, so ownership, trial, top
// level and balance are checked again. A purchase that still leaves too few coins leads to another
// offer instead of a charge.
void WeaponUiController::EnhancePayCoinCallBack(bool payStatus) {
  if (!payStatus) return;
  LogCoinPackBought(AnalyticsEvent::RMBUSE_CoinEnhanceWeapon, EnhanceWeaponNeedBuyCoinCounts);
  ClickEnhanceButton();
}

// Skips the click's balance check and leaves the decision to the purse in EnhanceDo. A success
// that brought no gems therefore changes neither the balance nor the level.
void WeaponUiController::PaySuccessEnhance(const std::string& /*payType*/) { EnhanceDo(); }

// Carries out one level step for the weapon shown at the moment of the call. Payment and level
// come before sound, effect and displays, so a refused payment returns without showing any sign of
// success.
void WeaponUiController::EnhanceDo() {
  WeaponPageNeighbours& around = WeaponPageNeighbours::Shared();
  // 1. The upgrade guide ends here: overlays closed, model and panel back in place.
  if (isGuideUpGradeWeapon) {
    around.LogEvent(AnalyticsEvent::Guide_CompleteUpgradeWeapon, {"2"});
    CloseAllGuide();
    if (weaponModelPoint) weaponModelPoint->transform()->SetLocalPosition(CurweaponModelPointPOS);
    if (engine::GameObject* panel = weaponButton()) {
      engine::Vector3 at = panel->transform()->localPosition();
      // Only z goes back to 0, as the guide brings the panel forward to z -3000; x and y keep what
      // the layout gave them.
      at.z = 0.0f;
      panel->transform()->SetLocalPosition(at);
    }
  }
  // 2, 3. The row again, and the payment.
  WeaponService* weapons = Weapons();
  Weapon* weapon = weapons->GetWeaponByWeaponId(currentWeaponId);
  if (weapon == nullptr) return;
  // Level and price are read here and not handed over from the click, since a purchase may lie
  // between the two. The level is a copy, so `level + 1` names the same step throughout.
  const int level = weapon->level;
  const WeaponUpgradeInfo upgrade = weapons->GetUpgradeInfo(level, weapon->quality);
  const int cost = upgrade.enhanceCurrencyCost;
  const bool coins = upgrade.enhanceCurrencyType == kWeaponEnhanceCoins;
  const bool gems = upgrade.enhanceCurrencyType == kGems;
  // Taken before the flag is lowered further down: on the free path `levelUp` runs after that and
  // must still know that no coins were used.
  const bool free = isGuideUpGradeWeapon;
  // 4 to 6. The task measure, the gain sequence and the new level: what the price buys.
  auto levelUp = [&] {
    if (coins && !free) around.LogEvent(AnalyticsEvent::Coin_Use_Way_WeaponLevelUp, {std::to_string(cost)});
    around.OnKPIChanged(ITaskService::TARGET_TYPE_UPDATE_WEAPON, 1);
    // The routine runs up to its first wait inside this call. The tasks therefore hear of the
    // upgrade first and of the gain second, and the buttons are already frozen when the level is
    // written.
    StartGain(weapons->GetCurrenctscoreAdditionin(level + 1));
    weapons->SetWeaponLevel(currentWeaponId, level + 1);
  };
  if (!free && (coins || gems)) {
    // A purchase that answered success may still have left the balance short: nothing is taken
    // that is not there, and no level is given without its price.
    Purse& purse = *Factory()->GetPurse();
    const Currency currency = coins ? Currency::Coins : Currency::Diamonds;
    // The purse runs `levelUp` as part of the payment, so price and level reach the save together.
    // With 100 coins against 300 the answer is not Spent, `levelUp` does not run, and the return
    // skips the remaining steps.
    if (purse.Spend(currency, cost, levelUp) != SpendResult::Spent) {
      engine::Log::Warning("weapon page: enhancing weapon " + std::to_string(currentWeaponId) + " costs " + std::to_string(cost) +
                           " but only " + std::to_string(purse.Balance(currency)) + " are there; nothing is charged");
      return;
    }
    isGuideUpGradeWeapon = false;
  } else {
    isGuideUpGradeWeapon = false;
    // Nothing is paid on this path, so the purse is left out. The OneWrite lives to the end of the
    // branch and so spans the whole level step.
    Quillon::PlayerPrefs::OneWrite together;
    levelUp();
  }
  // 7, 8. Sound and the level-up effect.
  Audio()->PlaytAudioInterrupted("SFX_Weapon_Enhanced", 1.0f);
  engine::Vector3 effectAt{-160.0f, -180.0f, -2600.0f};
  if (weapon3dtouch && weapon3dtouch->hidepanel && weapon3dtouch->hidepanel->activeSelf()) {
    effectAt = around.GetResolutionType() == ResolutionType::SonyXperia1 ? engine::Vector3{0.0f, -200.0f, -2600.0f}
                                                                         : engine::Vector3{0.0f, -180.0f, -2600.0f};
  }
  if (engine::Transform* page = pageTransform()) {
    UiParticleActiveManager::SharedUiParticleActiveManager()->CreateWeaponLevelUpWithQuality(page, *weapon, effectAt);
  }
  // 9. The damage pulse; a pulse still playing is replaced.
  if (weaponButtonController) {
    // The old pulse is killed first, or two sequences would write the same scale at once. The new
    // one grows to the enlarge scale and returns to one, and its link ends it together with the
    // page's object.
    weaponBoostUpDamageTween.Kill();
    weaponBoostUpDamageTween = engine::Sequence::Create();
    weaponBoostUpDamageTween
        .Append(weaponButtonController->damageTweenScale(engine::Vector3::one() * weaponBoostUpDamageEnlargeScale,
                                                         weaponBoostUpDamageEnlargeTime)
                    .SetEase(engine::Ease::Linear))
        .Append(weaponButtonController->damageTweenScale(engine::Vector3::one(), weaponBoostUpDamageShrinkTime).SetEase(engine::Ease::Linear))
        .SetLoops(1)
        .SetLink(gameObject());
    weaponBoostUpDamageTween.Play();
  }
  // 10 to 13. Displays, the guide mark, the first-green mark, the event.
  RefreshWeaponInformation();
  RefreshAsset();
  // Set after a paid enhance as well as after the guided one, so the upgrade guide does not start
  // later for a player who has already enhanced a weapon.
  if (INewbieGuideService* guides = WeaponEnhanceGuides(); guides != nullptr && !guides->IsGuideOccured(10202)) guides->BanGuideOccurrence(10202);
  Statistics()->DeleteFirstGreenWeapon();
  around.LogEvent(AnalyticsEvent::Weapon_Click_Enhance, {std::to_string(currentWeaponId)});
}

// ---- The gain sequence ----

void WeaponUiController::StartGain(float upScoreMultiplier) { StartRoutine("AfterEnhanceMax", AfterEnhanceMax(upScoreMultiplier)); }

engine::Routine WeaponUiController::AfterEnhanceMax(float upScoreMultiplier) { return GainSequence(upScoreMultiplier, 1.0f); }

engine::Routine WeaponUiController::AfterHuanHua(float upScoreMultiplier) { return GainSequence(upScoreMultiplier, 2.1f); }

// Shared by both gains, which differ only in the pause: 1 s after an enhance, 2.1 s after a
// transformation. The part before the wait runs at once, so `currentUpMultipler` is set when
// StartGain returns: a gain of 0.01 gives 1, and 0.004 gives 0. The buttons are freed after the
// pause because the panel has to be confirmed by a press.
engine::Routine WeaponUiController::GainSequence(float upScoreMultiplier, float pause) {
  WeaponPageNeighbours::Shared().OnKPIChanged(ITaskService::TARGET_TYPE_GET_MAX_WEAPON, 1);
  MyButton::SetIsFreeze(true);
  // Halves to even, as the count-up's steps are counted.
  currentUpMultipler = static_cast<int>(std::nearbyint(upScoreMultiplier * 100.0f));
  co_await engine::WaitForSeconds(pause);
  MyButton::SetIsFreeze(false);
  engine::Ref<WeaponUiController> self = this;
  ZorvCommonPopup* hub = Hub();
  if (hub == nullptr) {
    // Without the hub there is no panel to confirm: the sequence goes on as if confirmed.
    ScoreComfirmButtonClicle();
    co_return;
  }
  hub->Open(pages::kScoreMultiplier, {upScoreMultiplier, [self] {
    if (self) self->ScoreComfirmButtonClicle();
  }, 1});
}

// Takes the freeze again for the smile effect and the count-up. It is released when the count-up
// reports its end or, without a background controller, directly in counttoAnim.
void WeaponUiController::ScoreComfirmButtonClicle() {
  MyButton::SetIsFreeze(true);
  engine::Ref<WeaponUiController> self = this;
  launchSmileAnim([self] {
    if (self) self->counttoAnim(self->gameObject(), self->currentUpMultipler);
  });
}

engine::Vector3 WeaponUiController::SmileEffectPosition(ResolutionType type) {
  switch (type) {
    case ResolutionType::iPad:
    case ResolutionType::iPadPro: return {-106.0f, 0.0f, -1400.0f};
    case ResolutionType::Samsun:
    case ResolutionType::iPX:
    case ResolutionType::SonyXperia1: return {0.0f, 0.0f, -1500.0f};
    case ResolutionType::Gpad: return {-36.0f, 0.0f, -1400.0f};
    case ResolutionType::Other1: return {-22.0f, 0.0f, -1400.0f};
    case ResolutionType::Other2: return {-18.0f, 0.0f, -1400.0f};
    default: return {0.0f, 0.0f, -1400.0f};
  }
}

void WeaponUiController::launchSmileAnim(CompleteAnimCB CB) {
  const EffectAnimation::Launched smile = EffectAnimation::Launch(kSmileEffect, transform(), "weapon page", CB);
  if (!smile) return;
  engine::GameObject* effect = smile.effect;
  engine::Animator* animator = smile.animator;
  effect->transform()->SetLocalPosition(SmileEffectPosition(WeaponPageNeighbours::Shared().GetResolutionType()));
  effect->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  StartRoutine("WaitForAnimation", WaitForAnimation(animator, std::move(CB)));
}

engine::Routine WeaponUiController::WaitForAnimation(engine::Animator* animator, CompleteAnimCB CB) {
  return EffectAnimation::WaitForAnimation(animator, nullptr, std::move(CB));
}

void WeaponUiController::counttoAnim(engine::GameObject* tweenObj, int count) {
  engine::Ref<WeaponUiController> self = this;
  auto checkGuide = [self] {
    if (self) self->CheckGuide();
  };
  WeaponBgController* bg = weaponBgController.Get();
  // Without the background controller there is no count-up whose end could be reported, so the
  // guide check and the release happen here; otherwise the buttons would stay frozen. The waiting
  // prompts are left for a later gain.
  if (bg == nullptr) {
    checkGuide();
    MyButton::SetIsFreeze(false);
    return;
  }
  bg->counttoAnim(tweenObj, count, completeEquipmentNowScoreMultiplier, checkGuide, [self] {
    if (self) self->SetMyBTHNotFreeZy();
  });
}

// The buttons are freed first, so that the hint and the prompt which follow can be answered. Each
// flag is lowered as it is served, so a later gain does not show the same thing again.
void WeaponUiController::SetMyBTHNotFreeZy() {
  MyButton::SetIsFreeze(false);
  if (isNeedShowGuideClose) {
    SetActive(GobjGuideCloseWeaponUI.Get(), true);
    isNeedShowGuideClose = false;
  }
  if (NeedShowPingji) {
    NeedShowPingji = false;
    ShowPingjiaPop();
  }
}

void WeaponUiController::ShowPingjiaPop() {
  IPushNotificationService* push = Factory()->GetPushNotificationService();
  // Permission is given only while the prompt is not yet marked as pushed; the check after it runs
  // in both cases.
  if (!push->GetGradeIsPushed()) push->SetCanShowGrade();
  push->CheckCanSendGradePopups();
}

// ---- The coin sale banner ----

void WeaponUiController::ShowCoinSale(std::function<void()> CallBack) {
  // CloseCoin only hides the banner, so it is loaded once and reused. Its place, callbacks and
  // Call4Init are redone at each showing, which ties the retry to the latest caller and not to the
  // first.
  if (!coinObj) coinObj = UiPages::Load(kCoinSaleTemplate, SaleBannerParent.Get());
  engine::GameObject* banner = coinObj.Get();
  if (banner == nullptr) return;
  const ResolutionType type = WeaponPageNeighbours::Shared().GetResolutionType();
  float z = -4500.0f;
  if (type == ResolutionType::Samsun) z = -4600.0f;
  else if (type == ResolutionType::iPX || type == ResolutionType::SonyXperia1 || type == ResolutionType::SBSamsun) z = -5500.0f;
  engine::Transform* at = banner->transform();
  if (SaleBannerParent) at->SetParent(SaleBannerParent.Get(), false);
  banner->SetName("CoinSale");
  at->SetLocalPosition({0.0f, 0.0f, z});
  at->SetLocalScale(engine::Vector3::one());
  at->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  if (auto* sale = banner->GetComponent<ZorvMarketCoinSale>()) {
    engine::Ref<WeaponUiController> self = this;
    sale->SetInWeaponUICallBack(std::move(CallBack));
    sale->SetCloseWindowsCallBacks([self] {
      if (self) self->SetAndroidBackBthReturnHome();
    });
    sale->SetisInWeaponUI(true);
    sale->Call4Init();
    sale->SetBannerPatical(false);
  }
  Audio()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  banner->SetActive(true);
}

void WeaponUiController::CloseCoin() { SetActive(coinObj.Get(), false); }
