#include "weapons/page/WeaponSelfController.h"

#include <array>
#include <string_view>

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Label.h"
#include "ui/controls/DaoJishiTool.h"
#include "weapons/page/WeaponPageKit.h"

using namespace weapon_page;

void WeaponSelfController::Awake() {
  FindProprety();
  engine::Ref<WeaponSelfController> self = this;
  engine::EventListener::Get(gameObject())->onClick = [self](engine::GameObject*) {
    if (self) self->ClickWeapon();
  };
}

void WeaponSelfController::FindProprety() {
  if (bound_) return;
  bound_ = true;
  const engine::Transform* at = transform();
  GobjTry = At(at, "17_try");
  GobjChooseBox = At(at, "1_ChoosedBox");
  GobjFree = At(at, "12_FREE");
  GobjBuffTips = At(at, "15_BUFF");
  GobjBuffBtn = At(at, "18_buff");
  GobjEffect = At(at, "19_effect");
  GobjShiming = At(at, "20_Jiang");
  GobjAtk_XieGang = At(at, "4_damage/xiegang");
  GobjAtk_WuXian = At(at, "4_damage/1_icon (1)");
  boostUped = At(at, "3_boostUped*");
  boostUpTip = At(at, "9_boostUpTip");
  GobjMax = At(at, "10_max");
  GobjNew = At(at, "2_new");
  GobjEquiped = At(at, "7_Equiped");
  GobjBuy = At(at, "13_BUY");
  GobjUpgrade = At(at, "14_UPGRADE");
  TransModelParent = At(at, "8_Model");
  SprType = At(at, "type");
  SprWeaponQuality = At(at, "4_damage/1_icon");
  SprWeaponBg = At(at, "0-BG/BG/bg");
  if (engine::GameObject* time = At(at, "17_try/TIME")) Try_Daojishi = time->GetComponent<DaoJishiTool>();
  WeaponCurAtk = LabelOf(At(at, "4_damage/0_value"));
  WeaponMaxAtk = LabelOf(At(at, "4_damage/0_value (1)"));
}

std::string WeaponSelfController::localID() const { return CurWeapon != nullptr ? CurWeapon->localID : std::string(); }
int WeaponSelfController::locUniqueId() const { return CurWeapon != nullptr ? CurWeapon->locUniqueId : 0; }
bool WeaponSelfController::accountisRealName() const { return Statistics()->GetAccountIsRealName(); }

bool WeaponSelfController::NeedShowDaojishi() const {
  return CurWeapon != nullptr && !Statistics()->isEndTryClothTime(TrialName(*CurWeapon));
}

const WeaponGetWay* WeaponSelfController::way() const {
  return CurWeapon != nullptr ? WayOf(CurWeapon->locUniqueId) : nullptr;
}

void WeaponSelfController::InitSingleWeapon(const Weapon* dbWeapon, bool IsChoose, bool isNeedShowWeaponGuide,
                                            TryTimeUp onTryTimeUp, ClickCallback onClick, bool NeedChangeModel) {
  FindProprety();
  if (dbWeapon == nullptr) return;
  const Weapon& weapon = *dbWeapon;
  CurWeapon = dbWeapon;
  tryTimeUp = std::move(onTryTimeUp);
  ClickWeaponCallBack = std::move(onClick);
  SetGobjName(std::to_string(weapon.locUniqueId));
  if (NeedChangeModel) SetWeaponModel(weapon);
  SetSignWeaponPaneATKShow(weapon);
  setWeaponQuality(weapon);
  SetActive(boostUped.Get(), false);
  SetActive(boostUpTip.Get(), false);
  SetTypeSprName(false, "");
  RefreshWeaponFreeTips(false);
  RefreshWeaponBuffTips(false);
  RefreshWeaponShimingIcon(false);
  const bool hasBuff = weapon.WeaponBuffType != NewBuffType::NOTYPE;
  const bool hasEffect = weapon.Daoguang != "0";
  RefreshWeaponBuffIcon(hasBuff, hasEffect);
  RefreshWeaponEffectIcon(hasEffect);
  const bool ownedOrTried = weapon.isOwned || weapon.isTry;
  if (!ownedOrTried) {
    if (const WeaponGetWay* row = way()) {
      const std::optional<std::string_view> icon = GetTypeSprNameFromWeaponGetWay(*row);
      SetTypeSprName(icon.has_value(), icon.value_or(std::string_view()));
      const bool atkWatch = (row->IsReachATKWatchAD4Get() || row->IsReachATKWatchADLogday4Get()) &&
                            Weapons()->getOwnWeaponmaxlevel() >= weapon.startlevel;
      RefreshWeaponFreeTips(row->IsWatchAD4Get() || atkWatch || row->IsShop());
      RefreshWeaponShimingIcon(row->IsShiMing4Get() && !accountisRealName());
    }
  }
  setWeaponBGByQuality(weapon);
  const bool ownedOutright = weapon.isOwned && !weapon.isTry;
  SetActive(GobjMax.Get(), ownedOutright && weapon.level >= weapon.topLevel);
  SetActive(GobjNew.Get(), ownedOutright && Weapons()->GetWeaponIsNew(weapon.locUniqueId));
  SetActive(GobjEquiped.Get(), weapon.locUniqueId == Weapons()->GetDefaultWeaponId());
  SetActive(GobjChooseBox.Get(), IsChoose);
  CheckNeedShowBuyOrUpgrade(weapon, isNeedShowWeaponGuide);
  SetDateDime();
}

void WeaponSelfController::SetGobjName(const std::string& name) { gameObject()->SetName(name); }

void WeaponSelfController::SetWeaponModel(const Weapon& weapon) {
  if (!TransModelParent) return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::Transform* holder = TransModelParent->transform();
  if (holder->childCount() > 0) pool->returnObjectToPool(holder->GetChild(0)->gameObject());
  const std::string digits = ThreeDigits(weapon.locUniqueId);
  engine::GameObject* model = pool->GetObjectFromPool("Weapon/W" + digits);
  TransModelParent->SetName("W" + digits);
  weaponPart1 = model;
  if (model == nullptr) return;
  model->transform()->SetParent(holder, false);
  const auto& placements = Data()->GetWeaponLocate();
  auto found = placements.find(weapon.locUniqueId);
  if (found == placements.end()) {
    // The table should hold every weapon; the model keeps its template pose rather than a guess.
    engine::Log::Warning("========= WeaponLocate has no row for weapon " + std::to_string(weapon.locUniqueId) + " =========");
    return;
  }
  model->transform()->SetLocalPosition(found->second.IconPocation);
  model->transform()->SetLocalScale(found->second.IconScale);
  model->transform()->SetLocalEulerAngles(found->second.IconAngles);
}

void WeaponSelfController::SetSignWeaponPaneATKShow(const Weapon& weapon) {
  SetText(WeaponCurAtk.Get(), std::to_string(weapon.level));
  SetText(WeaponMaxAtk.Get(), "[c0c0c0FF]" + std::to_string(weapon.topLevel));
  SetActive(GobjAtk_XieGang.Get(), !weapon.isHuanHua);
  if (WeaponMaxAtk) WeaponMaxAtk->gameObject()->SetActive(!weapon.isHuanHua);
  SetActive(GobjAtk_WuXian.Get(), false);
}

void WeaponSelfController::setWeaponQuality(const Weapon& weapon) {
  SetSprite(SprWeaponQuality.Get(), Weapons()->GetWeaponQualitySpringName(weapon));
}

std::string_view WeaponSelfController::BackgroundSprite(const Weapon& weapon) {
  static constexpr std::array<std::string_view, 5> kByQuality{"Player_wuqiliebiao_bg_Bai", "Player_wuqiliebiao_bg_Lv",
                                                               "Player_wuqiliebiao_bg_Lan", "Player_wuqiliebiao_bg_Zi",
                                                               "Player_wuqiliebiao_bg_Huang"};
  if (!weapon.isOwned && !weapon.isTry) return "Player_wuqiliebiao_bg_Wu";
  if (weapon.quality < 0 || weapon.quality > 4) return {};
  return kByQuality[static_cast<std::size_t>(weapon.quality)];
}

void WeaponSelfController::setWeaponBGByQuality(const Weapon& weapon) { SetSprite(SprWeaponBg.Get(), BackgroundSprite(weapon)); }

void WeaponSelfController::CheckNeedShowBuyOrUpgrade(const Weapon& weapon, bool isNeedShowWeaponGuide) {
  SetActive(GobjBuy.Get(), false);
  SetActive(GobjUpgrade.Get(), false);
  WeaponService* weapons = Weapons();
  const int coins = Factory()->GetZorvUserInfoService()->GetCoinCount();
  const int best = weapons->getOwnWeaponmaxlevel();
  if (!weapon.isOwned || weapon.isTry) {
    const WeaponGetWay* row = WayOf(weapon.locUniqueId);
    if (row == nullptr) return;
    const bool coinsEnough = row->IsCoin4Get() && coins >= row->price && weapon.level == best + 1;
    const bool guided = isNeedShowWeaponGuide && weapon.startlevel == 2 && row->IsCoin4Get();
    SetActive(GobjBuy.Get(), coinsEnough || guided);
    return;
  }
  const bool canUpgrade = weapon.level < weapon.topLevel && coins >= weapons->GetUpgradeInfo(weapon.level).enhanceCurrencyCost &&
                          best < weapon.level + 1;
  SetActive(GobjUpgrade.Get(), canUpgrade);
}

void WeaponSelfController::SetDateDime() {
  const bool counting = NeedShowDaojishi();
  if (counting && Try_Daojishi && CurWeapon != nullptr) {
    engine::Ref<WeaponSelfController> self = this;
    Try_Daojishi->StartRefreshDaoJiShi(engine::DateTime(Statistics()->GetTryClothTime(TrialName(*CurWeapon))), [self] {
      if (self) self->TryTimeUpCallBack();
    });
    Try_Daojishi->gameObject()->SetActive(true);
  }
  SetActive(GobjTry.Get(), counting);
}

void WeaponSelfController::SetTypeSprName(bool NeedShow, std::string_view spriteName) {
  if (!SprType) return;
  if (NeedShow) SetSprite(SprType.Get(), spriteName);
  SprType->SetActive(NeedShow);
}

void WeaponSelfController::RefreshWeaponFreeTips(bool on) { SetActive(GobjFree.Get(), on); }
void WeaponSelfController::RefreshWeaponBuffTips(bool on) { SetActive(GobjBuffTips.Get(), on); }
void WeaponSelfController::RefreshWeaponShimingIcon(bool on) { SetActive(GobjShiming.Get(), on); }
void WeaponSelfController::RefreshWeaponEffectIcon(bool on) { SetActive(GobjEffect.Get(), on); }

void WeaponSelfController::RefreshWeaponBuffIcon(bool NeedShowBuff, bool NeedShowEffect) {
  if (!GobjBuffBtn) return;
  engine::Transform* at = GobjBuffBtn->transform();
  engine::Vector3 position = at->localPosition();
  position.x = NeedShowEffect ? 21.0f : 47.0f;
  at->SetLocalPosition(position);
  GobjBuffBtn->SetActive(NeedShowBuff);
}

std::optional<std::string_view> WeaponSelfController::GetTypeSprNameFromWeaponGetWay(const WeaponGetWay& way) {
  if (way.IsEvents()) return "Event_icon_min";
  if (way.IsSale() || way.IsCurrency4Get()) return "Player_Icon_Shop_Big";
  if (way.IsRimeshop()) return "Player_Icon_RIME_Big";
  if (way.IsLevelMode4Get()) return "Dark";
  if (way.IsGoldCityMode4Get()) return "GoldCity";
  if (way.IsClollectWeapon4Get() || way.IsClollectBrokenWeapon4Get() || way.IsEventTimesGetWay() || way.IsWatchAdTimesGetWay() ||
      way.IsDouyinShareGetWay()) {
    return "Player_Icon_Gantanhao";
  }
  if (way.IsHuoDongShopGetWay()) {
    // The shop names are compared exactly.
    if (way.costtype == "NurseShop") return "NURSE_CHEST";
    if (way.costtype == "JokerShop") return "JokerJie";
    if (way.costtype == "SummerShop") return "KeAiDuo";
    if (way.costtype == "HalloweenShop") return "Halloween";
    if (way.costtype == "ChrismarsShop") return "XueRen";
  }
  if (way.IsBattlePassGetWay()) return "BattlePass";
  if (way.IsYueKaGetWay()) return "YueKa";
  if (way.IsDailyMission()) return "coffe";
  if (way.IsSuperBox()) return "MangHeIcon";
  return std::nullopt;
}

void WeaponSelfController::ClickWeapon() {
  if (ClickWeaponCallBack && CurWeapon != nullptr) ClickWeaponCallBack(CurWeapon->locUniqueId, Shown(GobjChooseBox.Get()));
}

void WeaponSelfController::TryTimeUpCallBack() {
  if (tryTimeUp && CurWeapon != nullptr) tryTimeUp(CurWeapon->locUniqueId);
}

void WeaponSelfController::RecycleObj() {
  if (!TransModelParent) return;
  engine::Transform* holder = TransModelParent->transform();
  // As the list always has: index 0 upward while below the count that is left, so every other
  // model stays when several are parked here.
  for (int i = 0; i < holder->childCount(); ++i) ObjectPool::DefaultObjectPool()->returnObjectToPool(holder->GetChild(i)->gameObject());
}

void WeaponSelfController::CloseNewFree() {
  for (engine::GameObject* badge : {GobjNew.Get(), GobjFree.Get(), GobjBuy.Get(), GobjUpgrade.Get(), GobjBuffTips.Get(),
                                    GobjTry.Get(), GobjShiming.Get()}) {
    SetActive(badge, false);
  }
}
