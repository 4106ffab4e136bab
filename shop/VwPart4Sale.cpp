/*
 * Picks a pack to offer on the home screen, shows its icon with a running countdown, opens the
 * banner view on a click and sells the pack. ShowSale is the way in: it chooses the pack,
 * activates the view, builds icon and banner and lets SetSaleItem start or resume the countdown,
 * which Update then drives. The chosen pack and both times live in the user record, where -1 means
 * not set, so showing, clicking and buying each ask for the pack again instead of keeping a
 * pointer. A purchase or an expiry resets that record and hides the view until the next ShowSale.
 */
#include "shop/VwPart4Sale.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "core/services/ZorvUserInfoService.h"
#include "shop/ShopNames.h"
#include "shop/ShopNeighbours.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

void VwPart4Sale::DescribeFields(engine::Fields<VwPart4Sale>& fields) {
  fields.Inherit<ImplViewBase>()
      .Add("trsjView", &VwPart4Sale::trsjView)
      .Add("LabViewtimeinfo", &VwPart4Sale::LabViewtimeinfo)
      .Add("coinObj", &VwPart4Sale::coinObj)
      .Add("NOINSTLlAD", &VwPart4Sale::NOINSTLlAD);
}

// SetSaleItem gives the icon button the name SaleClickBtn2View as text, so that string and the
// entry here must change together.
void VwPart4Sale::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(VwPart4Sale, RefreshSale));
  table.Add(ZORV_MESSAGE(VwPart4Sale, SaleClickBtn2View));
  table.Add(ZORV_MESSAGE(VwPart4Sale, ClickCloseView));
  table.Add(ZORV_MESSAGE(VwPart4Sale, ShowSale));
  table.Add(ZORV_MESSAGE(VwPart4Sale, BuyPackOnOffer));
}

namespace {
engine::DateTime SaleServerNow() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }
}  // namespace

void VwPart4Sale::Hide(const engine::Ref<engine::GameObject>& object) {
  if (object) object->SetActive(false);
}

// The first number is 3 at each call here; the other three mark one step each: 1,0,0 for shown,
// 0,1,0 for opened and 0,0,1 for bought. The current moneytype goes in front, so a caller must log
// before clearing it.
void VwPart4Sale::LogPlace(int a, int b, int c, int d) {
  Analytics::Log(AnalyticsEvent::RMBBuySalePlaceDetail,
                                      {moneytype, std::to_string(a), std::to_string(b), std::to_string(c), std::to_string(d)});
}

// True when neither a countdown end nor a pause point is stored. A new countdown may start only
// then, so the pause after an expiry holds it back.
bool VwPart4Sale::isRefresh() const { return Factory()->GetZorvUserInfoService()->GetSaleFinshTime() == -1 && Factory()->GetZorvUserInfoService()->GetSaleRefreshTime() == -1; }

void VwPart4Sale::Call4Init() {
  ViewBase::Call4Init();
  const ResolutionType screen = Factory()->GetGateway()->GetResolutionType();
  // Moves the icon's x from -13 to 190 on tablets, with y staying at 56. SetSaleItem reads
  // ButtonPos later, so this choice has to come first.
  if (screen == ResolutionType::iPad || screen == ResolutionType::iPadPro) ButtonPos = IpxButtonPos;
  if (!trsjView) {
    // The child is looked up by name only when the field was not filled in; without either,
    // trsjView stays null and later uses check for that.
    if (engine::Transform* view = transform()->Find("COMPETEINFO")) trsjView = view->gameObject();
  }
  RefreshSale();
  if (NOINSTLlAD) NOINSTLlAD->gameObject()->SetActive(false);
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_SALE_CLICKBTH2VIEW);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_SALE_REFRESHSALE);
}

// Takes back both registrations made in Call4Init before the base class tears down, so the center
// does not keep a destroyed view as observer. A new observer there needs its removal here.
void VwPart4Sale::OnDestroy() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->RemoveObserver(this, ZorVNotificationConstant::ZORV_SALE_CLICKBTH2VIEW);
  center->RemoveObserver(this, ZorVNotificationConstant::ZORV_SALE_REFRESHSALE);
  ViewBase::OnDestroy();
}

void VwPart4Sale::Call4Show() {
  ViewBase::Call4Show();
  Hide(trsjView);
  RefreshSale();
  if (NOINSTLlAD) NOINSTLlAD->gameObject()->SetActive(false);
}

// Reloads nothing: it only hides the whole view, and ShowSale is what brings it back.
void VwPart4Sale::RefreshSale() {
  // Showing the offer activates the view; its own show step must not hide it again.
  if (!showingOffer_) gameObject()->SetActive(false);
}

// Not a plain getter: when it picks a pack from the rotation it also stores that pick. A stored
// push that the tables know wins; otherwise the pack after the last pushed one is taken, wrapping
// at the end. With A, B and C open, last B gives C and last C gives A. A last id that is unset or
// no longer open gives the first pack. Null means that the rotation had no open pack left.
const ZorvMarketSaleData* VwPart4Sale::GetNeedShowMarketSaleData() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  const std::string pushed = user->GetSalePushID();
  if (pushed != "-1") {
    if (const ZorvMarketSaleData* pack = data->FindMarketsaleByID(pushed)) return pack;
  }
  std::vector<ZorvMarketSaleData*> open = data->GetAllMarketSaleNotOwn();
  if (open.empty()) return nullptr;
  const std::string last = user->GetSaleLastPushID();
  std::size_t chosen = 0;
  if (last != "-1") {
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i]->SaleID == last) {
        chosen = i + 1 < open.size() ? i + 1 : 0;
        break;
      }
    }
  }
  // Storing the pick makes later calls return the same pack, so the icon, the banner click and the
  // purchase agree until the record is reset.
  user->SetSalePushID(open[chosen]->SaleID);
  return open[chosen];
}

void VwPart4Sale::ShowSale() {
  // A pause point that has passed gives way: the next pack's countdown starts now, so an offer
  // that ran out unbought does not stop the rotation.
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  // Must run before SetSaleItem: while a pause point is stored, isRefresh is false and no
  // countdown would start. A time equal to the pause point already counts as passed.
  if (user->GetSaleRefreshTime() != -1 && SaleServerNow().ticks() >= user->GetSaleRefreshTime()) user->DeleteRefreshKEY();
  if (const ZorvMarketSaleData* pack = GetNeedShowMarketSaleData()) {
    showingOffer_ = true;
    gameObject()->SetActive(true);
    // Lowered right after the activation, so that later RefreshSale calls can hide the view again.
    showingOffer_ = false;
    SetSaleItem(*pack, GetGobicon(*pack), GetGobBanner());
  } else {
    gameObject()->SetActive(false);
  }
  LogPlace(3, 1, 0, 0);
}

// Reuses the icon while its object name equals the pack's HomeICONName and rebuilds it otherwise.
// May return null when the name gives no path or the template is absent; SetSaleItem accepts that.
engine::GameObject* VwPart4Sale::GetGobicon(const ZorvMarketSaleData& sale) {
  if (icongameObject && icongameObject->name() != sale.HomeICONName) {
    engine::Object::DestroyImmediate(icongameObject.Get());
    icongameObject = nullptr;
  }
  if (icongameObject) {
    // Reads the icon back by its place, so child 1 of this view has to remain the icon.
    if (transform()->childCount() > 1) icongameObject = transform()->GetChild(1)->gameObject();
    return icongameObject.Get();
  }
  auto path = ShopNames::Under(kIconPrefix, sale.HomeICONName, "HomeICONName");
  if (!path) return nullptr;
  auto made = engine::Resources::LoadTemplate(*path);
  if (!made) {
    engine::Log::Warning("home sale: no icon template " + *path, this);
    return nullptr;
  }
  engine::GameObject* icon = made->Instantiate(transform());
  // This name is the key the next call compares, so without it the icon would be rebuilt each
  // time.
  icon->SetName(sale.HomeICONName);
  icongameObject = icon;
  return icon;
}

// Builds the banner once and keeps it for later packs. It goes under the expanded view if there is
// one, otherwise under this view.
engine::GameObject* VwPart4Sale::GetGobBanner() {
  if (coinObj) {
    if (trsjView && trsjView->transform()->childCount() > 1) coinObj = trsjView->transform()->GetChild(1)->gameObject();
    return coinObj.Get();
  }
  auto made = engine::Resources::LoadTemplate(kBanner);
  if (!made) {
    engine::Log::Warning("home sale: no banner template " + std::string(kBanner), this);
    return nullptr;
  }
  coinObj = made->Instantiate(trsjView ? trsjView->transform() : transform());
  // The banner's buttons call this view, which it cannot name in its own template.
  std::vector<engine::Transform*> open{coinObj->transform()};
  // Walks the whole banner tree with a stack of its own, so buttons at any depth get this view as
  // target.
  while (!open.empty()) {
    engine::Transform* at = open.back();
    open.pop_back();
    if (auto* button = at->gameObject()->GetComponent<MyButton>()) button->target = gameObject();
    for (int i = 0; i < at->childCount(); ++i) open.push_back(at->GetChild(i));
  }
  return coinObj.Get();
}

void VwPart4Sale::SetSaleItem(const ZorvMarketSaleData& /*_curMarketSale*/, engine::GameObject* _Gobicon,
                              engine::GameObject* /*_GobBanner*/) {
  if (_Gobicon != nullptr) {
    _Gobicon->transform()->SetLocalPosition(ButtonPos);
    _Gobicon->transform()->SetLocalScale(ButtonScale);
    if (auto* button = _Gobicon->GetComponent<MyButton>()) {
      button->target = gameObject();
      button->onClickName = "SaleClickBtn2View";
    }
    // The icon's first child carries the countdown label, so a new icon also means a new
    // Labtimeinfo.
    if (_Gobicon->transform()->childCount() > 0) Labtimeinfo = _Gobicon->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
  }
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  if (isRefresh()) {
    user->SetSaleFinshTime(SaleServerNow().AddSeconds(static_cast<double>(static_cast<long long>(ZorvUserInfoService::SalelimitTimeSecond))).ticks());
    if (Labtimeinfo) Labtimeinfo->gameObject()->SetActive(true);
  }
  // During the pause no end is stored, so the countdown is left alone. Otherwise saletime copies
  // the stored end, and the first UpdateTimeStr sets the ticking off.
  if (user->GetSaleFinshTime() != -1) {
    saletime = engine::DateTime(user->GetSaleFinshTime());
    UpdateTimeStr();
  }
}

void VwPart4Sale::Update() {
  if (isruning) {
    next_time += engine::Time::deltaTime();
    if (next_time >= 0.5f) {
      // Subtracting keeps the remainder, so the rhythm does not drift: 0.52 leaves 0.02 for the
      // next round. After a long frame of 1.2 s, 0.7 is left and the next frame updates again.
      next_time -= 0.5f;
      UpdateTimeStr();
    }
  }
}

void VwPart4Sale::UpdateTimeStr() {
  if (Factory()->GetZorvUserInfoService()->GetSaleFinshTime() == -1) {
    isruning = false;
    return;
  }
  // The callbacks hold a Ref and test it, so an answer that comes after the view is destroyed does
  // nothing.
  engine::Ref<VwPart4Sale> self(this);
  Factory()->GetTimeService()->UpdateTimeString(
      saletime,
      [self] {
        if (self) self->SaleEndTimedo();
      },
      [self](const std::string& text) {
        if (self) self->SaleINTimedo(text);
      });
}

void VwPart4Sale::SaleINTimedo(const std::string& _time) {
  // This switches Update on: the first text that arrives starts the half-second ticking.
  isruning = true;
  if (isshowview && LabViewtimeinfo && LabViewtimeinfo->transform()->parent() != nullptr) {
    LabViewtimeinfo->transform()->parent()->gameObject()->SetActive(true);
  }
  if (Labtimeinfo) Labtimeinfo->SetText(_time);
  if (LabViewtimeinfo) LabViewtimeinfo->SetText(_time);
}

void VwPart4Sale::SaleEndTimedo() {
  isruning = false;
  // Clears the countdown end and sets the pause point, which ShowSale later checks and deletes.
  Factory()->GetZorvUserInfoService()->RestSaleRfreshtime();
  if (Labtimeinfo) Labtimeinfo->gameObject()->SetActive(false);
  RefreshSale();
}

// The pack serves only as a test that something is on offer; without one the view stays closed.
// The banner is built before the view is shown.
void VwPart4Sale::SaleClickBtn2View() {
  if (const ZorvMarketSaleData* pack = GetNeedShowMarketSaleData()) {
    (void)pack;
    isshowview = true;
    GetGobBanner();
    if (trsjView) trsjView->SetActive(true);
    if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  }
  LogPlace(3, 0, 1, 0);
}

void VwPart4Sale::ClickCloseView() {
  // Stops SaleINTimedo from activating the label's parent again on the next tick.
  isshowview = false;
  Hide(trsjView);
}

void VwPart4Sale::BuyPackOnOffer() {
  if (const ZorvMarketSaleData* pack = GetNeedShowMarketSaleData()) SaleOnclick(pack->SaleRewardlist, pack->realmoneytype, pack->SaleID);
}

void VwPart4Sale::SaleOnclick(const std::vector<ZorvReward>& _MarketSaleReward, const std::string& realmoneytype,
                              const std::string& _Saleid) {
  // Set before Purchase, because the store may answer before that call returns and SalePaySuccess
  // reads the rewards and moneytype from these fields.
  MarketSaleReward = _MarketSaleReward;
  moneytype = realmoneytype;
  SaleID = _Saleid;
  engine::Ref<VwPart4Sale> self(this);
  Factory()->GetStore()->Purchase(
      realmoneytype,
      [self](const std::string& payType) {
        if (self) self->SalePaySuccess(payType);
      },
      [self](const std::string& payType) {
        if (self) self->PayFail(payType);
      },
      kSourceCode);
  Analytics::Log(AnalyticsEvent::HomeBuySaleGift_Click_Bth, {moneytype, "1", "0"});
}

void VwPart4Sale::SalePaySuccess(const std::string& /*payType*/) {
  // The pack's rewards and its owned mark came with the payment (ShopDeliveries); the page
  // reveals them and moves on.
  Hide(trsjView);
  Hide(icongameObject);
  Hide(coinObj);
  Factory()->GetZorvUserInfoService()->RestSaleRfreshtime();
  // The gains and the purchase are logged while MarketSaleReward and moneytype still describe this
  // pack; moneytype is cleared only after that.
  for (const ZorvReward& reward : MarketSaleReward) UpdataSaleGethuobiFlurry(reward.rewardType, reward.rewardCount);
  ShowUnlockReward();
  Analytics::Log(AnalyticsEvent::HomeBuySaleGift_Click_Bth, {moneytype, "0", "1"});
  LogPlace(3, 0, 0, 1);
  moneytype.clear();
  if (icongameObject) {
    engine::Object::Destroy(icongameObject.Get());
    icongameObject = nullptr;
  }
  // Has to follow RestSaleRfreshtime, which sets a pause point. Deleting it leaves both times at
  // -1, so the next ShowSale starts a countdown at once.
  Factory()->GetZorvUserInfoService()->DeleteRefreshKEY();
  RefreshSale();
  if (NOINSTLlAD) NOINSTLlAD->gameObject()->SetActive(false);
}

void VwPart4Sale::ShowUnlockReward() {
  engine::Ref<VwPart4Sale> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] {
    if (self) self->SaleClickBtn2View();
  });
}

// Coins and diamonds log just the count, while codes starting with t or T log code and count, so
// T01 with 5 gives T01 and 5. Other rewards are not logged here.
void VwPart4Sale::UpdataSaleGethuobiFlurry(const std::string& _rewardType, int _rewardCount) {
  const std::string count = std::to_string(_rewardCount);
  if (_rewardType == RewardCode::COINS) Analytics::Log(AnalyticsEvent::Coin_Get_Way_BUYRMBSAL, {count});
  else if (_rewardType == RewardCode::DIAMONDS) Analytics::Log(AnalyticsEvent::Diamond_Get_Way_BUYRMBSAL, {count});
  else if (!_rewardType.empty() && (_rewardType[0] == 't' || _rewardType[0] == 'T')) {
    Analytics::Log(AnalyticsEvent::Tool_Get_Way_RMBSale, {_rewardType, count});
  }
}

std::string VwPart4Sale::GetRewadIcon(const std::string& _RewardName) {
  const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(_RewardName);
  // An unknown reward gives an empty icon name instead of reading through a null pointer.
  return goods != nullptr ? goods->icon : std::string();
}

// Leaves the stored push and the countdown untouched, so the same pack stays on offer after a
// failed payment.
void VwPart4Sale::PayFail(const std::string& /*payType*/) {
  moneytype.clear();
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}
