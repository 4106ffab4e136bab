/*
 * Fills the weapon page's buttons and information panel for one weapon. RefreshWeaponButton drives
 * the work: it binds the child objects on first use, reads the weapon, the equipped one and the
 * best owned one, then sets visibility, texts and colours in an order where later steps override
 * earlier ones. Ownership, trial, transformation and the level against the top level pick the
 * branches. It also keeps the weapon's id, which the buff button uses later to fetch the skill
 * text. The remaining methods open and close the explanation windows and animate labels.
 */
#include "weapons/page/WeaponButtonController.h"

#include <cmath>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"
#include "ui/controls/DaoJishiTool.h"
#include "weapons/WeaponServiceImpl.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"

using namespace weapon_page;

namespace {

engine::Label* DeepLabel(const engine::Transform* root, std::string_view name) { return LabelOf(Deep(root, name)); }

DaoJishiTool* ToolOf(const engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<DaoJishiTool>() : nullptr;
}

// An absent object, or one without a widget, is passed over, so a layout that lacks the mark still
// refreshes.
void Colour(engine::GameObject* object, engine::Color32 colour) {
  if (object == nullptr) return;
  if (auto* widget = object->GetComponent<engine::Widget>()) widget->SetColor(engine::Color::FromColor32(colour));
}

}  // namespace

int WeaponButtonController::WatchAdTimes() const { return Statistics()->GetWatchADLeijiTimes(); }
int WeaponButtonController::EventTimes() const { return Statistics()->GetJoinEventNewTimes(); }
bool WeaponButtonController::accountisRealName() const { return Statistics()->GetAccountIsRealName(); }

// Looks the panel's children up by name and keeps them. The names have to match the page's layout
// exactly, odd spellings included, because a renamed node is not found by any other means.
void WeaponButtonController::FindProprety() {
  if (bound_) return;
  // Set before the lookups, so they run once per controller: a child that is added or renamed
  // later is not picked up by another refresh.
  bound_ = true;
  const engine::Transform* at = transform();
  equipButton = Deep(at, "0_Equip_Node");
  enhanceButton = Deep(at, "1_Enhance");
  boostUpButton = Deep(at, "none");
  getItButton = Deep(at, "3_GetIt");
  maxMark = Deep(at, "4-max");
  informationPanel = Deep(at, "5-Info");
  GobjMaxTravel = At(at, "MAXtravel");
  Trans_ATK_enough = At(at, "ATK_enough");
  Trans_EVENT_UNLOCK = At(at, "EVENT_UNLOCK");
  GobjHuanHua = Deep(at, "Huanhua");
  GobjPiKABthUnlockTips = Deep(at, "MISSON");
  GobjEndHuanHua = Deep(at, "Huanhua-MAX");
  GobjShiyong = Deep(at, "Shiyong");
  GobjTryIT = Deep(at, "TRY");
  GobjNextTimeBT = Deep(at, "NEXTtime");
  LabHuanHuaMaxATK = DeepLabel(at, "ENHACE_Label_HuanHuaMaxATK");
  LabShiyongEndTime = DeepLabel(at, "ENHACE_Label_ShiyongEndTime");
  // The same node carries the label and the countdown tool, so both members come from one name.
  ToolShiYong = ToolOf(Deep(at, "ENHACE_Label_ShiyongEndTime"));
  Trans_LevelMode_UNLOCK = Deep(at, "LevelModeUnlock");
  Trans_GoldCity_UNLOCK = Deep(at, "GoldCityUnlock");
  WeaponCollectUnlock = Deep(at, "WeaponCollectUnlock");
  broken_weaponUnlock = Deep(at, "broken_weaponUnlock");
  Shiming_UNLOCK = Deep(at, "Shiming");
  Unknow = Deep(at, "unkNOW");
  DouYin = Deep(at, "DouYin");
  LeiJiWatchAdDays = Deep(at, "LeiJiWatchAdDays");
  LeiJiEventTimes = Deep(at, "LeiJiEventTimes");
  HuoDongShop = Deep(at, "YuRenShop");
  FindinShop = Deep(at, "FindinShop");
  BuyYueKa = Deep(at, "Yueka");
  GetWayDailyCoffee = Deep(at, "DAILYCOFFEE");
  TransBattlePass = Deep(at, "BattlePass");
  LabTryBthDaojishi = DeepLabel(at, "DAO_JI_SHI");
  TryBthDaojishi = ToolOf(Deep(at, "DAO_JI_SHI"));
  LabTryTitle = DeepLabel(at, "ENHACE_Label_TryTitle");
  LabTrySetTime = DeepLabel(at, "15m");
  LabUnLock = DeepLabel(at, "ENHACE_Label_UnLock");
  // The groups below are searched from their own parent, so the parent has to be bound first. An
  // unbound parent gives a null root for its lookups.
  const engine::Transform* info = informationPanel ? informationPanel->transform() : nullptr;
  informationPanel_weaponName = DeepLabel(info, "0_weaponName");
  informationPanel_damage = Deep(info, "1_damage");
  informationPanel_ehanceInfo = Deep(info, "6_MultiPlieInfo");
  informationPanel_afterBoostTips = Deep(info, "8_Empty*****");
  GobjWeaponInfoBtn = Deep(info, "5-Info_INTRO");
  GobjIntroBtn = Deep(info, "INTRO_Button");
  GobjBuffFather = Deep(info, "BUFF");
  GobjEffctFather = Deep(info, "EFFCT");
  GobjBuffBtn = Deep(info, "BUTTON_BUFF");
  GobjEffctBtn = Deep(info, "BUTTON_EFFCT");
  GobjBuffExplanationWindow = Deep(info, "WINDOWS_BUFF");
  GobjEffctExplanationWindow = Deep(info, "WINDOWS_EFFCT");
  informationPanel_WeaponQuality = Deep(info, "Weapon_icon");
  const engine::Transform* damage = informationPanel_damage ? informationPanel_damage->transform() : nullptr;
  LabCurrectWeaponLevelValue = LabelOf(At(damage, "value"));
  LabFuHao = LabelOf(At(damage, "separate_C"));
  LabWeaponMaxLevel = LabelOf(At(damage, "limit_C"));
  GobjWuqiong = Deep(damage, "Wuxian");
  const engine::Transform* multiple = informationPanel_ehanceInfo ? informationPanel_ehanceInfo->transform() : nullptr;
  LabenhanceInfo = LabelOf(At(multiple, "0_TopLevelAddtion"));
  BaiFenBi = At(multiple, "3_%");
  LevelStatus = LabelOf(At(multiple, "1_LevelStatus"));
  const engine::Transform* getIt = getItButton ? getItButton->transform() : nullptr;
  unpressObj = At(getIt, "Inchest");
  DescObj = At(getIt, "Desc");
  m_buyIt = At(getIt, "2_BuyIt");
  gobjWhatch = At(getIt, "3_watchAd");
  gobjGetitFree = At(getIt, "4_GetItFree");
  gobjWatchADGetFree = At(getIt, "5_watchADGetFree");
  // The progress bar and its label exist only for the watch-ad button, so both are bound together
  // when its cost node is found.
  if (engine::GameObject* bar = At(getIt, "3_watchAd/Cost")) {
    m_slideCost = bar->GetComponent<engine::ProgressBar>();
    m_labCost = LabelOf(At(bar->transform(), "watchTimes"));
  }
}

void WeaponButtonController::SetWeaponQuality(const Weapon& weapon) {
  SetSprite(informationPanel_WeaponQuality.Get(), Weapons()->GetWeaponQualitySpringName(weapon));
}

void WeaponButtonController::SetWeaponName(const Weapon& weapon) { SetText(informationPanel_weaponName.Get(), Text(weapon.weaponName)); }

// The separator parameter is unused: its visibility is set by RefreshWeaponButton. The value label
// is reset to white so that a colour code in the text is not mixed with an earlier tint.
void WeaponButtonController::showInfo(engine::Label* value, engine::Label* /*separate*/, engine::Label* limit,
                                      const std::string& valuestr, const std::string& limitstr) {
  if (value != nullptr) {
    value->SetColor(engine::Color::white());
    value->SetText(valuestr);
  }
  SetText(limit, limitstr);
}

// Gives the score bonus in whole percent. A weapon not owned or on trial shows what its top level
// would give, so 0.5 reads 50. A transformed one adds the fixed transformation bonus to that. Any
// other owned weapon sums the additions from its start level to its current level, both included:
// 0.01, 0.02 and 0.03 read 6. A level below the start level gives 0.
int WeaponButtonController::ScoreAddition(const Weapon& weapon) {
  // Rounded before the cast, because a float product just under a whole number would be cut down
  // by one. In the default rounding mode an exact half goes to the even number, so 0.125 reads 12.
  if (!weapon.isOwned || weapon.isTry) return static_cast<int>(std::nearbyint(weapon.scoreAdditionAtTopLevel * 100.0f));
  if (weapon.isHuanHua) {
    return static_cast<int>(std::nearbyint((weapon.scoreAdditionAtTopLevel + WeaponServiceImpl::HuanHuaUpMultipler) * 100.0f));
  }
  WeaponService* weapons = Weapons();
  float sum = 0.0f;
  for (int level = weapon.startlevel; level <= weapon.level; ++level) sum += weapons->GetCurrenctscoreAdditionin(level);
  return static_cast<int>(std::nearbyint(100.0f * sum));
}

// The text carries the plus sign and the number; the percent sign is an object of its own.
void WeaponButtonController::SetScoreAddition(const Weapon& weapon) { SetText(LabenhanceInfo.Get(), "+" + std::to_string(ScoreAddition(weapon))); }

// Colours the number and the separate percent sign together, so that they read as one figure.
void WeaponButtonController::ScoreColour(engine::Color32 colour) {
  if (LabenhanceInfo) LabenhanceInfo->SetColor(engine::Color::FromColor32(colour));
  Colour(BaiFenBi.Get(), colour);
}

// Clears the hints of the previous weapon before the get way of the next is shown. A new hint
// member has to join this list, or a refresh no longer clears it here.
void WeaponButtonController::HideUnlockHints() {
  for (engine::GameObject* hint :
       {GobjMaxTravel.Get(), Trans_ATK_enough.Get(), Trans_EVENT_UNLOCK.Get(), Trans_LevelMode_UNLOCK.Get(),
        Trans_GoldCity_UNLOCK.Get(), Shiming_UNLOCK.Get(), BuyYueKa.Get(), GetWayDailyCoffee.Get(), WeaponCollectUnlock.Get(),
        broken_weaponUnlock.Get(), Unknow.Get(), DouYin.Get(), LeiJiWatchAdDays.Get(), LeiJiEventTimes.Get(),
        HuoDongShop.Get(), TransBattlePass.Get(), FindinShop.Get()}) {
    SetActive(hint, false);
  }
}

// Redraws the panel from the given record. The record is read, not changed, so after a level,
// ownership or trial change the caller has to call again. A null way leaves the get-way step out.
void WeaponButtonController::RefreshWeaponButton(const Weapon& weapon, bool isGuideUpGradeWeapon, bool isGuideBuyWeapon,
                                                 const WeaponGetWay* way, bool guideFreePrice) {
  // Has to come first, as the members used below are null until the children are bound.
  FindProprety();
  WeaponService* weapons = Weapons();
  // 1. What the panel keeps and reads.
  isGuideBuyWeaponForFreePrice = guideFreePrice;
  // Kept for ClickBuffBtn, which runs after this call has returned and no longer has the record.
  currentWeaponId = weapon.locUniqueId;
  const WeaponUpgradeInfo upgrade = weapons->GetUpgradeInfo(weapon.level, weapon.quality);
  const Weapon* equipped = weapons->GetDefaultWeapon();
  const Weapon* best = weapons->GetOwnMaxLevelWeapon();
  // With no owned weapon the best level counts as 0, so no top level can lie below it and the
  // transform test rests on the 12 and 13 cases.
  const int bestLevel = best != nullptr ? best->level : 0;
  const bool owned = weapon.isOwned;
  const bool onTrial = weapon.isTry;
  const bool transformed = weapon.isHuanHua;
  // 2, 3. Name, frame, attack.
  SetWeaponQuality(weapon);
  SetWeaponName(weapon);
  // A transformed weapon can stand above its top level, so the limit and its separator are hidden
  // for it.
  if (LabWeaponMaxLevel) LabWeaponMaxLevel->gameObject()->SetActive(!transformed);
  if (LabFuHao) LabFuHao->gameObject()->SetActive(!transformed);
  SetActive(GobjWuqiong.Get(), false);
  showInfo(LabCurrectWeaponLevelValue.Get(), LabFuHao.Get(), LabWeaponMaxLevel.Get(), "[FFFFFFFF]" + std::to_string(weapon.level),
           "[c0c0c0FF] " + std::to_string(weapon.topLevel) + "[-]");
  // 4, 5. Score addition and the information buttons.
  SetScoreAddition(weapon);
  if (LevelStatus) LevelStatus->gameObject()->SetActive(false);
  if (informationPanel_ehanceInfo) {
    informationPanel_ehanceInfo->SetActive(true);
    informationPanel_ehanceInfo->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  SetActive(informationPanel_afterBoostTips.Get(), false);
  SetActive(GobjWeaponInfoBtn.Get(), true);
  // The introduction button is taken away during the upgrade and buy guides.
  SetActive(GobjIntroBtn.Get(), !(isGuideUpGradeWeapon || isGuideBuyWeapon));
  // 6. Buff and effect groups.
  const bool hasEffect = weapon.Daoguang != "0";
  SetActive(GobjBuffFather.Get(), weapon.WeaponBuffType != NewBuffType::NOTYPE);
  if (GobjBuffFather) {
    engine::Vector3 position = GobjBuffFather->transform()->localPosition();
    // The buff group moves left to 180 to leave room for the effect group, and to 226 when it
    // stands alone.
    position.x = hasEffect ? 180.0f : 226.0f;
    GobjBuffFather->transform()->SetLocalPosition(position);
  }
  SetActive(GobjEffctFather.Get(), hasEffect);
  SetActive(GobjBuffExplanationWindow.Get(), false);
  SetActive(GobjEffctExplanationWindow.Get(), false);
  // 7. Get-it and trial buttons; every unlock hint hidden.
  const bool notHeld = !owned && !onTrial;
  SetActive(getItButton.Get(), notHeld);
  SetActive(GobjTryIT.Get(), notHeld);
  SetActive(GobjNextTimeBT.Get(), notHeld);
  // Has to run before the get-way step further down, or it would hide the hint that step has just
  // shown.
  HideUnlockHints();
  // 8. Equip, boost-up, transformed and trial marks.
  SetActive(equipButton.Get(), owned || onTrial);
  SetActive(boostUpButton.Get(), false);
  SetActive(GobjEndHuanHua.Get(), transformed);
  SetActive(GobjShiyong.Get(), onTrial);
  // 9. Transform button.
  const bool transformable = (weapon.topLevel < bestLevel || weapon.topLevel == 13 || weapon.topLevel == 12) && weapons->isUnlockHuanHua();
  // Qualifying is not enough for the button: the weapon must also be owned, stand exactly at its
  // top level and not be transformed yet.
  const bool showTransform = transformable && weapon.level == weapon.topLevel && owned && !transformed;
  SetActive(GobjHuanHua.Get(), showTransform);
  SetActive(GobjPiKABthUnlockTips.Get(), false);
  // 10, 11. Enhance button and max mark.
  SetActive(enhanceButton.Get(), owned && weapon.level < weapon.topLevel && !onTrial);
  // The mark needs the level to equal the top level and the enhance button needs it to be lower,
  // so the two do not show together. The transform button takes the mark's place where it shows.
  SetActive(maxMark.Get(), !transformed && !showTransform && owned && weapon.level == weapon.topLevel && weapon.level < 13);
  if (!owned || onTrial) {
    // 12. The get way, grey score.
    CloseAllBuyBth();
    if (way != nullptr) {
      if (way->IsBuy4Get()) NewGetItWayShow(*way);
      else OldGetItWayShow(*way);
    }
    SetActive(informationPanel_ehanceInfo.Get(), true);
    ScoreColour(kGrey);
    if (onTrial) {
      // The statistics service gives the trial's end as ticks, which become a DateTime for the
      // countdown to run towards.
      if (ToolShiYong) ToolShiYong->StartRefreshDaoJiShi(engine::DateTime(Statistics()->GetTryClothTime(TrialName(weapon))));
      if (LabShiyongEndTime) LabShiyongEndTime->gameObject()->SetActive(true);
      // Comes after the get-way step so that the button ends up hidden during a trial, whatever
      // that step did to it.
      SetActive(getItButton.Get(), false);
    }
  } else {
    // 13. An owned weapon.
    if (weapon.level < weapon.topLevel) {
      engine::GameObject* enhance = enhanceButton.Get();
      // The enhance button's children are addressed by position: 0 is the currency icon, 1 the
      // cost, 4 the mark shown when the coins cover the cost, and 5 the face used by the upgrade
      // guide. Reordering them in the layout breaks this block.
      SetSprite(ChildAt(enhance, 0), WeaponPageNeighbours::Shared().GetItemIcon(upgrade.enhanceCurrencyType));
      SetActive(ChildAt(enhance, 0), true);
      // The guide replaces the cost with its own face, so exactly one of children 1 and 5 is
      // switched on.
      SetActive(ChildAt(enhance, 1), !isGuideUpGradeWeapon);
      if (!isGuideUpGradeWeapon) SetText(LabelOf(ChildAt(enhance, 1)), std::to_string(upgrade.enhanceCurrencyCost));
      SetActive(ChildAt(enhance, 5), isGuideUpGradeWeapon);
      SetActive(ChildAt(enhance, 4), Factory()->GetZorvUserInfoService()->GetCoinCount() >= upgrade.enhanceCurrencyCost);
      SetActive(informationPanel_ehanceInfo.Get(), true);
      ScoreColour(kRed);
    } else if (weapon.level > weapon.topLevel) {
      // Above the top level there is nothing to enhance, and the number set by SetScoreAddition
      // stays as it is.
      ScoreColour(kRed);
    } else if (transformable) {
      // Shows the best owned level beside the transform button, since a transformed weapon is
      // lifted to the best.
      SetText(LabHuanHuaMaxATK.Get(), std::to_string(bestLevel));
    } else {
      SetActive(informationPanel_ehanceInfo.Get(), true);
      // At the top level the sum over the levels gives way to the row's own figure: an addition of
      // 0.5 reads +50, whatever the levels add up to.
      SetText(LabenhanceInfo.Get(), "+" + std::to_string(static_cast<int>(std::nearbyint(weapon.scoreAdditionAtTopLevel * 100.0f))));
      ScoreColour(kRed);
    }
  }
  // 14. Equip button faces.
  const bool isEquipped = equipped != nullptr && equipped->locUniqueId == weapon.locUniqueId;
  SetActive(ChildAt(equipButton.Get(), 0), !isEquipped);
  SetActive(ChildAt(equipButton.Get(), 1), isEquipped);
}

void WeaponButtonController::ClickBuffBtn(bool IsClosePage, engine::GameObject* gridClose,
                                          const std::function<void(engine::GameObject*)>& CloseNewFree,
                                          const std::function<void()>& /*close*/) {
  // Here the caller's flag decides whether the other panel is closed; ClickEffctBtn looks at
  // whether that panel is active instead.
  if (IsClosePage && CloseNewFree) CloseNewFree(gridClose);
  // The record is looked up at the click, by the id kept at the last refresh, so the text belongs
  // to the weapon on show. The window's third child is its text label.
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(currentWeaponId);
  if (weapon != nullptr) SetText(LabelOf(ChildAt(GobjBuffExplanationWindow.Get(), 2)), Text(weapon->JiNengDes));
  ShowExplanation(GobjBuffExplanationWindow.Get(), GobjBuffBtn.Get(), true);
}

void WeaponButtonController::ClickEffctBtn(bool /*IsClosePage*/, engine::GameObject* gridClose,
                                           const std::function<void(engine::GameObject*)>& CloseNewFree,
                                           const std::function<void()>& /*close*/) {
  // The grid must exist and be active before the callback runs, so a closed grid is not closed a
  // second time. The effect window's text is not set here, unlike the buff window's.
  if (gridClose != nullptr && gridClose->activeSelf() && CloseNewFree) CloseNewFree(gridClose);
  ShowExplanation(GobjEffctExplanationWindow.Get(), GobjEffctBtn.Get(), true);
}

// Keeps a window and its button's face in step, for opening and closing alike.
void WeaponButtonController::ShowExplanation(engine::GameObject* window, engine::GameObject* button, bool shown) {
  SetActive(window, shown);
  // The button's face stands in front of its open window, and back in its row when it closes.
  if (engine::GameObject* face = ChildAt(button, 0)) {
    engine::Vector3 position = face->transform()->localPosition();
    position.z = shown ? -2000.0f : 0.0f;
    face->transform()->SetLocalPosition(position);
  }
}

void WeaponButtonController::CloseBuffExplanationWindowDo() {
  ShowExplanation(GobjBuffExplanationWindow.Get(), GobjBuffBtn.Get(), false);
}

void WeaponButtonController::CloseEffctExplanationWindow() {
  ShowExplanation(GobjEffctExplanationWindow.Get(), GobjEffctBtn.Get(), false);
}

// Without the bound damage node an empty tween comes back, so a caller can get one that animates
// nothing.
engine::Tween WeaponButtonController::damageTweenScale(engine::Vector3 vector, float time) {
  if (!informationPanel_damage) return {};
  return engine::TransformTweens::Scale(informationPanel_damage->transform(), vector, time);
}

engine::Tween WeaponButtonController::MaxAtkTweenScale(engine::Vector3 vector, float time) {
  if (!LabWeaponMaxLevel) return {};
  return engine::TransformTweens::Scale(LabWeaponMaxLevel->transform(), vector, time);
}

// Counts the limit label up to 20, with six waits before each number: a start of 18 shows 18, 19
// and 20 over eighteen waits. As a coroutine it keeps its place between waits, and the page may
// change meanwhile.
engine::Routine WeaponButtonController::animCountUpAnim(int startLevel) {
  engine::Sequence pulse = engine::Sequence::Create();
  if (LabWeaponMaxLevel) {
    engine::Transform* at = LabWeaponMaxLevel->transform();
    const engine::Vector3 size = at->localScale();
    pulse.Append(engine::TransformTweens::Scale(at, size * 1.5f, 0.01f).SetEase(engine::Ease::Linear))
        .Append(engine::TransformTweens::Scale(at, engine::Vector3{1.0f, 1.0f, 1.0f}, 0.01f).SetEase(engine::Ease::Linear))
        .SetLink(gameObject());
  }
  for (int i = startLevel; i <= 20; ++i) {
    for (int frame = 0; frame < 6; ++frame) co_await nullptr;
    // Checked again after the waits, because the label can be gone by the time the routine
    // resumes.
    if (LabWeaponMaxLevel) {
      LabWeaponMaxLevel->SetSupportEncoding(true);
      LabWeaponMaxLevel->SetText(std::to_string(i));
    }
  }
  // From a start above 20 the loop does not run and no wait happens, so killing the pulse then
  // would end it before it could play.
  if (startLevel <= 20) pulse.Kill();
}
