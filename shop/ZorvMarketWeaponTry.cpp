/*
 * Runs a weapon trial offer from the click to the reward. ClickTryWeapon decides whether today
 * still counts, WatchSuccess adds the day to the weapon's run, and GetReward starts the timed loan
 * or, on the last day, shows the weapon itself. Closing the reward page leads to
 * RealCloseRewardCallBack, which redraws the panel and then runs the caller's action or tries to
 * equip the weapon. The day count, the end of the trial and the trial flag live in the services,
 * and RefreshWindowsBth derives what a banner shows from them, so it has to run again after they
 * change.
 */
#include "shop/ZorvMarketWeaponTry.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/ZorvSignInService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "shop/ShopRewards.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/ModelViewWidgets.h"

void ZorvMarketWeaponTry::DescribeFields(engine::Fields<ZorvMarketWeaponTry>& fields) {
  fields.Inherit<ImplViewBase>()
      .Add("SaleWeaponID", &ZorvMarketWeaponTry::SaleWeaponID)
      .Add("limitTimeSecond", &ZorvMarketWeaponTry::limitTimeSecond)
      .Add("TryToTalDay", &ZorvMarketWeaponTry::TryToTalDay)
      .Add("MyBthBuyButton", &ZorvMarketWeaponTry::MyBthBuyButton)
      .Add("MyBthCancel", &ZorvMarketWeaponTry::MyBthCancel)
      .Add("ObjHidePanel", &ZorvMarketWeaponTry::ObjHidePanel)
      .Add("WinPosInShop", &ZorvMarketWeaponTry::WinPosInShop)
      .Add("GetHightSprite", &ZorvMarketWeaponTry::GetHightSprite);
}

int ZorvMarketWeaponTry::GetBannerHight() const { return GetHightSprite ? -GetHightSprite->height() : 0; }

void ZorvMarketWeaponTry::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponTry, Buy));
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponTry, BuyInHome));
  table.Add(ZORV_MESSAGE(ZorvMarketWeaponTry, CloseSale));
}

namespace {
// These helpers ask the factory at each call and cache nothing, so no service pointer is kept here
// beyond the life of its factory.
GameStatisticsService* m_GameStatistics() { return Factory()->GetGameStatisticsService(); }
WeaponService* mWeaponSevice() { return Factory()->GetWeaponService(); }
ZorvSignInService* mSinginSevice() { return Factory()->GetZorvSignInService(); }
}  // namespace

ZorvMarketWeaponTry* ZorvMarketWeaponTry::ShowTryPanel(engine::Transform* parent, bool inHome, std::function<void()> closeReward,
                                                       std::function<void()> closeWindow) {
  // The id comparison rejects a record that belongs to another weapon. A weapon that is owned but
  // flagged as on trial does not count, so its panel keeps being offered while the trial runs.
  auto ownedForGood = [](int id) {
    const Weapon* weapon = mWeaponSevice()->GetWeaponByWeaponId(id);
    return weapon != nullptr && weapon->locUniqueId == id && weapon->isOwned && !weapon->isTry;
  };
  std::string path;
  // Weapon 3 comes first: the panel for 202 is considered once 3 is owned for good, not while 3 is
  // on trial.
  if (!ownedForGood(3)) path = "UI/Market/MarketDorudidi";
  else if (!ownedForGood(202)) path = "UI/Market/PikaWeapon";
  else return nullptr;
  if (inHome) path += "_home";
  auto made = engine::Resources::LoadTemplate(path);
  if (!made) {
    engine::Log::Warning("weapon trial: the panel " + path + " cannot be loaded");
    return nullptr;
  }
  engine::GameObject* object = made->Instantiate(parent);
  auto* panel = object->GetComponent<ZorvMarketWeaponTry>();
  if (panel == nullptr) {
    engine::Log::Warning("weapon trial: the panel " + path + " has no trial component");
    engine::Object::Destroy(object);
    return nullptr;
  }
  // Buttons, place and callbacks are set before Call4Init, whose refresh is the first one the new
  // panel gets.
  panel->ChoseObjBuyButtonFun(inHome);
  panel->SetCanCelAndHidePanel(inHome);
  panel->SetisInShop(!inHome);
  panel->CloseRewardCallBack = std::move(closeReward);
  panel->CloseWindowsCallBack = std::move(closeWindow);
  panel->Call4Init();
  return panel;
}

// Drops the first character and parses the rest: "W003" gives 3 and "W202" gives 202. A code such
// as "Wx" makes std::stoi throw, and so does a number too large for int; both end as -1.
int ZorvMarketWeaponTry::WeaponNumber() const {
  try {
    return SaleWeaponID.size() > 1 ? std::stoi(SaleWeaponID.substr(1)) : -1;
  } catch (const std::exception&) {
    return -1;
  }
}

bool ZorvMarketWeaponTry::isEndTryWeapon() const { return m_GameStatistics()->isEndTryClothTime(SaleWeaponID); }

// Same rule as in ShowTryPanel, applied to this panel's own weapon. Keep the two alike, or a panel
// could be offered for a weapon it treats as owned.
bool ZorvMarketWeaponTry::OwnedForGood() const {
  const Weapon* weapon = mWeaponSevice()->GetWeaponByWeaponId(WeaponNumber());
  return weapon != nullptr && weapon->locUniqueId == WeaponNumber() && weapon->isOwned && !weapon->isTry;
}

void ZorvMarketWeaponTry::Call4Init() {
  ImplViewBase::Call4Show();
  RefreshWindowsBth();
}

void ZorvMarketWeaponTry::Call4Show() {
  ImplViewBase::Call4Show();
  RefreshWindowsBth();
}

void ZorvMarketWeaponTry::ChoseObjBuyButtonFun(bool _isInHome) {
  if (MyBthBuyButton) MyBthBuyButton->onClickName = _isInHome ? "BuyInHome" : "Buy";
}

void ZorvMarketWeaponTry::SetCanCelAndHidePanel(bool _isInHome) {
  if (MyBthCancel) MyBthCancel->gameObject()->SetActive(_isInHome);
  if (ObjHidePanel) ObjHidePanel->SetActive(_isInHome);
}

void ZorvMarketWeaponTry::ClickTryWeapon(bool _isInHome) {
  const int d = m_GameStatistics()->isTryTimeAfterDays(SaleWeaponID);
  isInHome = _isInHome;
  // One trial day per server day: during a running trial only a day not yet in the run counts.
  const bool runningAndNewDay = !isEndTryWeapon() && !mSinginSevice()->LianxuSigninLastDayIsToday(WeaponNumber());
  // The second case is a trial that runs past midnight: begun at 23:55 it lasts until 00:10, and a
  // request at 00:05 adds the new day to the run. At 00:20 that trial is over but its end lies in
  // today, so the toast shows instead.
  if (d > 0 || runningAndNewDay) {
    WatchSuccess();
    return;
  }
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup("ZorvCommonPopup_SimplePopup_TodayFinsh");
}

void ZorvMarketWeaponTry::WatchSuccess() {
  const int number = WeaponNumber();
  // The day is added before the count is read, so n includes today. GetReward reads the count
  // again and relies on this order too.
  mSinginSevice()->AddLianxuSigninDays(number);
  const int n = mSinginSevice()->GetLianxuSigninDays(number);
  if (n < TryToTalDay) {
    // With TryToTalDay 3, days 1 and 2 give "Wt003" and day 3 gives "W003".
    RewardType = "Wt" + SaleWeaponID.substr(1);
  } else {
    RewardType = SaleWeaponID;
    Analytics::Log(AnalyticsEvent::Get_Weapon_Success_Detail, {std::to_string(number), "weapontry"});
  }
  GetReward("");
  WatchSuceesUpFlurry();
  if (isInHome) gameObject()->SetActive(false);
}

void ZorvMarketWeaponTry::GetReward(const std::string& /*payType*/) {
  if (mSinginSevice()->GetLianxuSigninDays(WeaponNumber()) < TryToTalDay) SetTryTimeStart();
  // The reward page gets a raw pointer to this list. The callback holds a second shared owner, so
  // the list outlives the panel, or a later GetReward that replaces shown_, for as long as the
  // callback is kept.
  shown_ = std::make_shared<std::vector<ZorvReward>>(std::vector<ZorvReward>{{RewardType, SaleCount}});
  engine::Ref<ZorvMarketWeaponTry> self(this);
  ShopRewards::ShowOnRewardPage(shown_.get(), [self, kept = shown_] {
    // The panel may be destroyed while the reward page is open, so the Ref is tested before use.
    if (self) self->RealCloseRewardCallBack();
  });
}

void ZorvMarketWeaponTry::SetTryTimeStart() {
  // A running trial keeps its end time: a day added after midnight lengthens the run of days, not
  // the loan.
  if (!isEndTryWeapon()) return;
  // Based on server time: a trial begun at 12:00:00 with the default 900 s ends at 12:15:00.
  const engine::DateTime end = ZorvServerTimeService::Shared()->GetCurSvDateTime().AddSeconds(limitTimeSecond);
  const Weapon* weapon = mWeaponSevice()->GetWeaponByWeaponId(WeaponNumber());
  if (weapon == nullptr || weapon->locUniqueId != WeaponNumber()) {
    engine::Log::Warning("weapon trial: no weapon " + SaleWeaponID, this);
    return;
  }
  // An owned weapon is left alone, so that it is not turned back into a trial one.
  if (weapon->isOwned) return;
  // The end is kept as ticks, and RefreshWindowsBth rebuilds a DateTime from them for the
  // countdown. End time and flag belong together: isEndTryWeapon goes by the first, OwnedForGood
  // by the second.
  m_GameStatistics()->SetTryClothTime(SaleWeaponID, end.ticks());
  mWeaponSevice()->SetWeaponIsTryOrNot(WeaponNumber(), true);
}

void ZorvMarketWeaponTry::RealCloseRewardCallBack() {
  RefreshWindowsBth();
  if (SaleWeaponID == ZorvMarketWeaponPikaSale::StaticSaleWeaponID) {
    ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
    user->SetEventCanJoinCount(user->GetEventCanJoinCount() + 1);
  }
  // std::exchange empties the member before the action runs, so it runs at most once, and the
  // local copy stays valid even if the action destroys the panel. A later reward on the same panel
  // takes the EquipWeapon branch.
  if (auto run = std::exchange(CloseRewardCallBack, nullptr)) run();
  else EquipWeapon();
}

void ZorvMarketWeaponTry::EquipWeapon() {
  WeaponService* weapons = mWeaponSevice();
  const Weapon* offered = weapons->GetWeaponByWeaponId(WeaponNumber());
  const Weapon* equipped = weapons->GetDefaultWeapon();
  // Equips when nothing is equipped or when the offered weapon's start level is at least the
  // equipped weapon's current level: 5 against 5 switches, 5 against 6 does not. The sound below
  // plays in both cases.
  if (offered != nullptr && offered->locUniqueId == WeaponNumber() && (equipped == nullptr || offered->startlevel >= equipped->level)) {
    weapons->SetDefaultWeaponAndIsNotNew(WeaponNumber());
  }
  if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
}

void ZorvMarketWeaponTry::CloseSale() {
  gameObject()->SetActive(false);
  if (auto run = std::exchange(CloseWindowsCallBack, nullptr)) run();
}

// Freezes the buttons and shows the waiting popup for ADwaitTime seconds, then lifts both before
// the advert is requested, so neither result callback has to undo them.
engine::Routine ZorvMarketWeaponTry::WatchAD() {
  MyButton::SetIsFreeze(true);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  // Fetched again, since the popup instance can have gone or changed during the wait.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  engine::Ref<ZorvMarketWeaponTry> self(this);
  Factory()->GetAdverts()->ShowRewardedAd(
      [self] {
        if (self) self->WatchSuccess();
      },
      [self] {
        if (self) self->WatchFails("");
      });
}

void ZorvMarketWeaponTry::WatchFails(const std::string& /*msg*/) { gameObject()->SetActive(true); }

void ZorvMarketWeaponTry::PaySuccessInShop(const std::string& payType) {
  GetReward(payType);
  PaySuceesUpFlurry();
}

void ZorvMarketWeaponTry::PaySuccessInHome(const std::string& payType) {
  PaySuccessInShop(payType);
  gameObject()->SetActive(false);
}

void ZorvMarketWeaponTry::PayFail(const std::string& /*payType*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

// ---- the shop's panels -------------------------------------------------------------------------

void ZorvMarketWeaponTryPanel::DescribeFields(engine::Fields<ZorvMarketWeaponTryPanel>& fields) {
  fields.Inherit<ZorvMarketWeaponTry>()
      .Add("LabGotIT", &ZorvMarketWeaponTryPanel::LabGotIT)
      .Add("LabPrice", &ZorvMarketWeaponTryPanel::LabPrice)
      .Add("LabPrice2", &ZorvMarketWeaponTryPanel::LabPrice2)
      .Add("LabTimeLeft", &ZorvMarketWeaponTryPanel::LabTimeLeft)
      .Add("LabNextTime", &ZorvMarketWeaponTryPanel::LabNextTime)
      .Add("LabUnLock", &ZorvMarketWeaponTryPanel::LabUnLock)
      .Add("GobjLight", &ZorvMarketWeaponTryPanel::GobjLight)
      .Add("GobjTimeLeft", &ZorvMarketWeaponTryPanel::GobjTimeLeft)
      .Add("GobjNextTimeButton", &ZorvMarketWeaponTryPanel::GobjNextTimeButton)
      .Add("BtnLable", &ZorvMarketWeaponTryPanel::BtnLable)
      .Add("adIcon", &ZorvMarketWeaponTryPanel::adIcon)
      .Add("signPar1", &ZorvMarketWeaponTryPanel::signPar1)
      .Add("signPar2", &ZorvMarketWeaponTryPanel::signPar2)
      .Add("signPar3", &ZorvMarketWeaponTryPanel::signPar3)
      .Add("signPar4", &ZorvMarketWeaponTryPanel::signPar4)
      .Add("SpriADicon", &ZorvMarketWeaponTryPanel::SpriADicon);
}
void ZorvMarketWeaponSale::DescribeFields(engine::Fields<ZorvMarketWeaponSale>& fields) {
  fields.Inherit<ZorvMarketWeaponTryPanel>()
      .Add("LabYuanjia", &ZorvMarketWeaponSale::LabYuanjia)
      .Add("GobjCiShu", &ZorvMarketWeaponSale::GobjCiShu)
      .Add("WeaponModle", &ZorvMarketWeaponSale::WeaponModle)
      .Add("WeaponPar", &ZorvMarketWeaponSale::WeaponPar);
}
void ZorvMarketWeaponPikaSale::DescribeFields(engine::Fields<ZorvMarketWeaponPikaSale>& fields) {
  fields.Inherit<ZorvMarketWeaponTryPanel>().Add("WeaponModel", &ZorvMarketWeaponPikaSale::WeaponModel);
}

namespace {
template <typename T>
void Show(const engine::Ref<T>& widget, bool shown) {
  if (widget) widget->gameObject()->SetActive(shown);
}
void LayerAll(const std::vector<engine::GameObject*>& objects, int layer) {
  for (engine::GameObject* object : objects) {
    model_view::SetLayerRecursively(object, layer);
  }
}
// Adds a day, then cuts the time: 1 March 23:55 becomes 2 March 00:00.
engine::DateTime MarketWeaponTryNextServerMidnight() { return ZorvServerTimeService::Shared()->GetCurSvDateTime().AddDays(1).date(); }
}  // namespace

bool ZorvMarketWeaponTryPanel::CanTryToday() const {
  // Matches the condition on MyBthBuyButton in RefreshWindowsBth; change the two together.
  return !OwnedForGood() && isEndTryWeapon() && m_GameStatistics()->isTryTimeAfterDays(SaleWeaponID) > 0;
}

void ZorvMarketWeaponTryPanel::RefreshWindowsBth() {
  if (BtnLable) {
    engine::Transform* label = BtnLable->transform();
    label->SetLocalPosition({-34, label->localPosition().y, label->localPosition().z});
  }
  if (adIcon) adIcon->SetActive(false);
  setlayer();
  // All lights go out first, because ShowSiginLight at the end turns lights on and never off.
  CloseSinginLight();
  const bool triedToday = m_GameStatistics()->isTryTimeAfterDays(SaleWeaponID) < 1;
  const int daysTried = mSinginSevice()->GetLianxuSigninDays(WeaponNumber());
  const bool lastDayNext = TryToTalDay == daysTried + 1;
  const bool owned = OwnedForGood();
  const bool running = !isEndTryWeapon();
  const bool unlockNow = !triedToday && lastDayNext;
  Show(LabUnLock, false);
  Show(LabPrice, !unlockNow);
  Show(LabPrice2, !unlockNow);
  Show(LabGotIT, owned);
  if (GobjTimeLeft) GobjTimeLeft->SetActive(running);
  if (GobjNextTimeButton) GobjNextTimeButton->SetActive(triedToday && !running && !owned);
  if (MyBthBuyButton) MyBthBuyButton->gameObject()->SetActive(!owned && !triedToday && !running);
  HideOwnExtras();
  if (!triedToday) Analytics::Log(AnalyticsEvent::TouTiaoRewardAButtonShow, {"unlock_item", std::string(ReportPlace())});
  if (LabUnLock) {
    LabUnLock->SetText(Factory()->GetZorvGameDataService()->GetLanguage(unlockNow ? "UNLOCK_NOW" : "TRY_FREE"));
    LabUnLock->gameObject()->SetActive(unlockNow);
  }
  // A running trial wins over the tried-today state: the countdown first goes to the stored end
  // and, from the first refresh after that end, to the next midnight.
  if (running) {
    if (DaoJishiTool* countdown = LabTimeLeft ? LabTimeLeft->GetComponent<DaoJishiTool>() : nullptr) {
      countdown->SetEnabled(true);
      countdown->StartRefreshDaoJiShi(engine::DateTime(m_GameStatistics()->GetTryClothTime(SaleWeaponID)));
    }
    Show(LabTimeLeft, true);
  } else if (triedToday) {
    if (DaoJishiTool* countdown = LabNextTime ? LabNextTime->GetComponent<DaoJishiTool>() : nullptr) {
      countdown->SetEnabled(true);
      countdown->StartRefreshDaoJiShi(MarketWeaponTryNextServerMidnight());
    }
    Show(LabNextTime, true);
    // Needed because unlockNow is false on a tried day, so the prices were switched on above.
    Show(LabPrice, false);
    Show(LabPrice2, false);
  }
  ShowSiginLight();
}

void ZorvMarketWeaponTryPanel::CloseSinginLight() {
  if (!GobjLight) return;
  engine::Transform* lights = GobjLight->transform();
  for (int i = 0; i < lights->childCount(); ++i) {
    engine::Transform* light = lights->GetChild(i);
    // LitMarkChild is an index, 2 for ZorvMarketWeaponSale and 1 for ZorvMarketWeaponPikaSale; a
    // light with too few children is skipped.
    if (light->childCount() > LitMarkChild()) light->GetChild(LitMarkChild())->gameObject()->SetActive(false);
  }
}

void ZorvMarketWeaponTryPanel::ShowSiginLight() {
  if (!GobjLight) return;
  const int daysTried = mSinginSevice()->GetLianxuSigninDays(WeaponNumber());
  // Caps the run at TryToTalDay and counts an owned weapon as a full run: two tried days light
  // two, an owned W202 lights four.
  const int lit = OwnedForGood() || daysTried >= TryToTalDay ? TryToTalDay : daysTried;
  engine::Transform* lights = GobjLight->transform();
  for (int i = 0; i < lights->childCount() && i < lit; ++i) {
    engine::Transform* light = lights->GetChild(i);
    if (light->childCount() > LitMarkChild()) light->GetChild(LitMarkChild())->gameObject()->SetActive(true);
  }
}

void ZorvMarketWeaponTryPanel::setlayer() {
  const std::vector<engine::GameObject*> models = ModelObjects();
  const std::vector<engine::GameObject*> particles = ParticleObjects();
  const auto any = [](const std::vector<engine::GameObject*>& objects) {
    return std::any_of(objects.begin(), objects.end(), [](engine::GameObject* object) { return object != nullptr; });
  };
  if (!any(models) && !any(particles)) return;
  LayerAll(models, 29);
  LayerAll(particles, 30);
}

void ZorvMarketWeaponTryPanel::SetNoADICON() {
  Show(SpriADicon, false);
  if (LabPrice) {
    engine::Transform* label = LabPrice->transform();
    // Chinese text sits 2.5 units lower. The same position goes to the label and to its layout
    // component, so the two agree.
    const float y = ZorvLocalizationUIShow::_sysLanguage() == "Chinese" ? -2.5f : 0.0f;
    const engine::Vector3 at{-33, y, label->localPosition().z};
    label->SetLocalPosition(at);
    if (auto* layout = LabPrice->GetComponent<ZorvLocalizationUIShow>()) layout->ChineseCorrentPos = at;
  }
  Show(LabPrice2, false);
}

void ZorvMarketWeaponTryPanel::WatchSuceesUpFlurry() {
  // WatchSuccess calls this after the day was added, so the run passed on includes today.
  m_GameStatistics()->addDorudIdiMaxLianxuTimes(mSinginSevice()->GetLianxuSigninDays(WeaponNumber()));
  ReportWatch();
}

std::vector<engine::GameObject*> ZorvMarketWeaponSale::ModelObjects() const { return {WeaponModle.Get()}; }
std::vector<engine::GameObject*> ZorvMarketWeaponSale::ParticleObjects() const {
  return {WeaponPar.Get(), signPar1.Get(), signPar2.Get(), signPar3.Get()};
}
void ZorvMarketWeaponSale::HideOwnExtras() {
  if (GobjCiShu) GobjCiShu->SetActive(false);
}
void ZorvMarketWeaponSale::ReportWatch() { Analytics::Log(AnalyticsEvent::WatchAD_GetDorudIdi, {"true"}); }
void ZorvMarketWeaponSale::PaySuceesUpFlurry() {
  Analytics::Log(AnalyticsEvent::RMBBuySalePlaceDetail, {"DORUDIDI_BUY_RMB", "0", "0", "0", "1"});
}

std::vector<engine::GameObject*> ZorvMarketWeaponPikaSale::ModelObjects() const { return {WeaponModel.Get()}; }
std::vector<engine::GameObject*> ZorvMarketWeaponPikaSale::ParticleObjects() const {
  return {signPar1.Get(), signPar2.Get(), signPar3.Get(), signPar4.Get()};
}
void ZorvMarketWeaponPikaSale::ReportWatch() { Analytics::Log(AnalyticsEvent::WatchAD_GetPiKa, {"true"}); }
