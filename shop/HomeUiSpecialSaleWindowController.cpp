/*
 * Drives one sale window from opening to destruction. Both ShowSaleWindow forms store the
 * callbacks, read the reward ids out of the pack, dress the model, write the prices and set the
 * countdown last. The steps share the SaleDataReward ids and the cached pack, so the ids must be
 * read before the model is dressed. Buying leads through the store to PaySuccessCallBack, the
 * reward reveal and CloseChestUiCallBack, which ends in CloseWindow; the close message reaches
 * CloseWindow directly.
 */
#include "shop/HomeUiSpecialSaleWindowController.h"

#include "core/ObjectPool.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/ZorvCharacterService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SaleTables.h"
#include "engine/anim/Animator.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "shop/ShopNames.h"
#include "shop/ShopRewards.h"
#include "ui/controls/DaoJishiTool.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/model/ZorvModeCompounder.h"

// Gobicon and labelSuitName are not listed because FindProperty finds them by object name, and
// roleModel is absent because InitRoleModel takes it from the pool.
void HomeUiSpecialSaleWindowController::DescribeFields(engine::Fields<HomeUiSpecialSaleWindowController>& fields) {
  fields.Inherit<Tavori::UIStyleControllerBasicClass>()
      .Add("MarketSaleID", &HomeUiSpecialSaleWindowController::MarketSaleID)
      .Add("RoleModelPoint", &HomeUiSpecialSaleWindowController::RoleModelPoint)
      .Add("GobjTimeOut", &HomeUiSpecialSaleWindowController::GobjTimeOut)
      .Add("GobjBuyBtn", &HomeUiSpecialSaleWindowController::GobjBuyBtn)
      .Add("SalePrice", &HomeUiSpecialSaleWindowController::SalePrice)
      .Add("LabYuanJia", &HomeUiSpecialSaleWindowController::LabYuanJia)
      .Add("SaleDaoJiShi", &HomeUiSpecialSaleWindowController::SaleDaoJiShi);
}

void HomeUiSpecialSaleWindowController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(HomeUiSpecialSaleWindowController, BuyItem));
  table.Add(ZORV_MESSAGE(HomeUiSpecialSaleWindowController, CloseWindow));
}

namespace {
// The letter must be passed in lower case, as the upper-case form is computed from it: 'w' - 'a' +
// 'A' is 'W'. An empty code matches nothing.
bool SpecialSaleStartsWith(const std::string& code, char letter) {
  return !code.empty() && (code[0] == letter || code[0] == letter - 'a' + 'A');
}
}  // namespace

// A child that is not found leaves its reference as it was; later code tests Gobicon before using
// its transform.
void HomeUiSpecialSaleWindowController::FindProperty() {
  if (engine::Transform* icon = ShopNames::Descendant(transform(), "icon")) Gobicon = icon->gameObject();
  if (engine::Transform* name = ShopNames::Descendant(transform(), "Name")) labelSuitName = name->gameObject()->GetComponent<engine::Label>();
}

// looked_ is separate from the pointer so that a failed lookup is remembered too: the table is
// searched and the warning logged once, not on every call. Callers must handle null.
const ZorvMarketSaleData* HomeUiSpecialSaleWindowController::SaleData() {
  if (!looked_) {
    looked_ = true;
    saleData_ = Factory()->GetZorvGameDataService()->FindMarketsaleByID(MarketSaleID);
    if (saleData_ == nullptr) engine::Log::Warning("special sale window: no sale pack \"" + MarketSaleID + "\"", this);
  }
  return saleData_;
}

bool HomeUiSpecialSaleWindowController::IsOwnSale() {
  return Factory()->GetZorvRoleService()->GetMarketSaleisOwn(MarketSaleID);
}

void HomeUiSpecialSaleWindowController::Keep(std::function<void()> close, std::function<void()> bought) {
  CloseWindowCallBack = std::move(close);
  BuySuccessCallBack = std::move(bought);
}

// Both prices are asked for by product id, and realmoneytype is the same id that BuyItem
// purchases, so the price shown and the product bought stay in step. Without a pack the id is
// empty and "0" is passed along with it.
void HomeUiSpecialSaleWindowController::ShowPrices() {
  const ZorvMarketSaleData* pack = SaleData();
  Store& billing = *Factory()->GetStore();
  SetUiLabelText(SalePrice.Get(), billing.GetLocalizedPriceString(pack ? pack->realmoneytype : "", "0"), true);
  SetUiLabelText(LabYuanJia.Get(), billing.GetLocalizedPriceString(pack ? pack->beiyongrealmoneytype : "", "0"), true);
}

void HomeUiSpecialSaleWindowController::ShowSaleWindow(bool CanStartDaoJiShi, bool TimeOut, std::int64_t tick,
                                                       std::function<void()> close, std::function<void()> bought) {
  FindProperty();
  Keep(std::move(close), std::move(bought));
  // Must run before InitRoleModel, which reads the weapon id for the holder and calls SetEquipment
  // to build the part names from all these ids.
  CheckSaleDataReward();
  InitRoleModel();
  ShowPrices();
  SetDaoJiShi(CanStartDaoJiShi, TimeOut, tick);
}

void HomeUiSpecialSaleWindowController::ShowSaleWindow(const std::string& _saleID, bool CanStartDaoJiShi, bool TimeOut,
                                                       std::int64_t tick, std::function<void()> close,
                                                       std::function<void()> bought) {
  FindProperty();
  // The comparison has to come before the assignment. A changed id clears the lookup flag, so the
  // next SaleData call fetches the new pack instead of returning the cached one.
  if (_saleID != MarketSaleID) looked_ = false;
  MarketSaleID = _saleID;
  Keep(std::move(close), std::move(bought));
  CheckSaleDataReward();
  if (SaleDataRewardIconID.empty()) {
    SetGobjActive(Gobicon.Get(), false);
  } else {
    SetGobjActive(Gobicon.Get(), true);
    // The sprite sits on the icon object's first child, so an icon without children is shown but
    // not given a new sprite.
    if (Gobicon && Gobicon->transform()->childCount() > 0) {
      SetUiSpriteName(Gobicon->transform()->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>(),
                      SaleDataRewardIconID, true);
    }
  }
  InitRoleModel();
  ShowPrices();
  const ZorvMarketSaleData* pack = SaleData();
  SetUiLabelText(labelSuitName.Get(),
                 pack ? Factory()->GetZorvGameDataService()->GetLanguage(pack->zorvLoclizationDataID) : std::string(), true);
  SetDaoJiShi(CanStartDaoJiShi, TimeOut, tick);
  if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

// Weapon codes lose their letter, so "w003" becomes "003". Hair codes lose their first four
// characters and get the h back: "h00_05" becomes "h05", and a code of four characters or fewer
// becomes just "h". Icon codes are kept whole. An id with no matching reward keeps its value,
// which at first is the default from the declaration.
void HomeUiSpecialSaleWindowController::CheckSaleDataReward() {
  const ZorvMarketSaleData* pack = SaleData();
  if (pack == nullptr) return;
  for (const ZorvReward& reward : pack->SaleRewardlist) {
    const std::string& code = reward.rewardType;
    if (SpecialSaleStartsWith(code, 'w')) SaleDataRewardWeapomID = code.substr(1);
    else if (SpecialSaleStartsWith(code, 'h')) SaleDataRewardHairID = "h" + (code.size() > 4 ? code.substr(4) : std::string());
    else if (SpecialSaleStartsWith(code, 'a')) SaleDataRewardIconID = code;
  }
  // The outfit set comes from this field of the pack and not from the reward list.
  SaleDataRewardEquipmentID = pack->BannerWeaponInfo;
}

// The model is taken from the pool once and kept in roleModel; a later call skips that block and
// only dresses it again.
void HomeUiSpecialSaleWindowController::InitRoleModel() {
  const int character = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  if (!roleModel) {
    // The model templates follow the model compounder's naming (one per character number).
    const std::string name = std::string(ZorvModeCompounder::kTemplatePrefix) + std::to_string(character);
    engine::GameObject* model = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name);
    if (model == nullptr) {
      // The window still sells the pack; only the preview is missing.
      engine::Log::Warning("special sale window: no model template " + name, this);
      // Still called without a model, because it records the part names and the controller before
      // it looks for one.
      SetEquipment();
      return;
    }
    roleModel = model;
    // Without a RoleModelPoint the model hangs directly under the window. The local position,
    // angles and scale are then reset, so it follows its parent exactly.
    model->transform()->SetParent(RoleModelPoint ? RoleModelPoint->transform() : transform(), false);
    model->transform()->SetLocalPosition({0, 0, 0});
    model->transform()->SetLocalEulerAngles({0, 0, 0});
    model->transform()->SetLocalScale({1, 1, 1});
    model->SetActive(true);
  }
  engine::Transform* root = roleModel->transform()->childCount() > 0 ? roleModel->transform()->GetChild(0) : nullptr;
  // A starting value: SetEquipment, called at the end, switches to the role page's controller when
  // the pack has a weapon.
  animatorController_ = std::string(kSuitPageController);
  if (root != nullptr) {
    if (auto* animator = root->gameObject()->GetComponent<engine::Animator>()) animator->SetControllerName(animatorController_);
    // The weapon holder: child 0 of the model root's last child.
    engine::Transform* chain = root->childCount() > 0 ? root->GetChild(root->childCount() - 1) : nullptr;
    // The holder is hidden for a pack without a weapon and shown again if a reused model gets one.
    if (chain != nullptr && chain->childCount() > 0) chain->GetChild(0)->gameObject()->SetActive(!SaleDataRewardWeapomID.empty());
  }
  const SkinRecord skin = OutfitNeighbours::Shared().Skin(kDefaultSkin);
  // Each texture is applied on its own; an empty id leaves that part of the model as it is.
  if (!skin.textrueID.empty()) ModelNodeAttrs::changeCharacterSkin(roleModel.Get(), skin.textrueID);
  if (!skin.EyesTextrueID.empty()) ModelNodeAttrs::changeCharacterEyeBrow(roleModel.Get(), skin.EyesTextrueID);
  if (!skin.MouthTextrueID.empty()) ModelNodeAttrs::changeCharacterMouth(roleModel.Get(), skin.MouthTextrueID);
  SetEquipment();
}

void HomeUiSpecialSaleWindowController::SetEquipment() {
  // Seven slots, all cleared first so nothing remains from an earlier pack. Set "e10" fills slots
  // 0 to 3 with "e10_0" to "e10_3", hair "h05" fills slot 4 with "h05_4", and weapon "003" fills
  // slot 6. Slot 5 stays empty, and the loop below skips empty slots.
  wornParts_.assign(7, std::string());
  const int character = Factory()->GetZorvPlayerService()->GetDefaultCharacterID();
  for (int slot = 0; slot < 4; ++slot) wornParts_[slot] = SaleDataRewardEquipmentID + "_" + std::to_string(slot);
  wornParts_[4] = SaleDataRewardHairID + "_4";
  if (!SaleDataRewardWeapomID.empty()) wornParts_[6] = SaleDataRewardWeapomID;
  animatorController_ = std::string(SaleDataRewardWeapomID.empty() ? kSuitPageController : kRolePageController);
  if (!roleModel) return;
  ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
  for (int slot = 0; slot < 7; ++slot) {
    if (!wornParts_[slot].empty()) compounder->ChangeTargetEquiptPart(roleModel.Get(), character, slot, wornParts_[slot], false, false);
  }
  engine::Transform* root = roleModel->transform()->childCount() > 0 ? roleModel->transform()->GetChild(0) : nullptr;
  if (root == nullptr) return;
  if (auto* animator = root->gameObject()->GetComponent<engine::Animator>()) animator->SetControllerName(animatorController_);
}

// CanStartDaoJiShi is tested first, so when it is false TimeOut has no effect. The tick matters
// only in the last case, where the offer is still running and the countdown needs its end.
void HomeUiSpecialSaleWindowController::SetDaoJiShi(bool CanStartDaoJiShi, bool TimeOut, std::int64_t tick) {
  engine::GameObject* countdown = SaleDaoJiShi ? SaleDaoJiShi->gameObject() : nullptr;
  if (!CanStartDaoJiShi) {
    SetGobjActive(countdown, false);
    RefreshBtn(false);
    return;
  }
  if (TimeOut) {
    TimeOutCallBack();
    return;
  }
  // Shown before it starts: a countdown whose end has passed runs its time-up action at once.
  SetGobjActive(countdown, true);
  // Also has to come before the start: if the end has already passed, TimeOutCallBack shows these
  // objects at once, and hiding them afterwards would undo that.
  RefreshBtn(false);
  if (SaleDaoJiShi) {
    engine::Ref<HomeUiSpecialSaleWindowController> self(this);
    SaleDaoJiShi->SetEnabled(true);
    SaleDaoJiShi->StartRefreshDaoJiShi(engine::DateTime(tick), [self] {
      if (self) self->TimeOutCallBack();
    });
  }
}

void HomeUiSpecialSaleWindowController::RefreshBtn(bool isTimeOut) {
  SetGobjActive(GobjTimeOut.Get(), isTimeOut);
  SetGobjActive(GobjBuyBtn.Get(), isTimeOut);
}

// Reached from SetDaoJiShi when the offer is already over, and from the countdown when it ends, so
// both give the same display.
void HomeUiSpecialSaleWindowController::TimeOutCallBack() {
  SetGobjActive(SaleDaoJiShi ? SaleDaoJiShi->gameObject() : nullptr, false);
  RefreshBtn(true);
}

void HomeUiSpecialSaleWindowController::BuyItem() {
  const ZorvMarketSaleData* pack = SaleData();
  if (pack == nullptr) return;
  // The store answers later, so both callbacks test this reference before touching the window.
  engine::Ref<HomeUiSpecialSaleWindowController> self(this);
  Factory()->GetStore()->Purchase(
      pack->realmoneytype,
      [self](const std::string& msg) {
        if (self) self->PaySuccessCallBack(msg);
      },
      [self](const std::string& msg) {
        if (self) self->PayFailCallBack(msg);
      },
      -1);
}

void HomeUiSpecialSaleWindowController::PaySuccessCallBack(const std::string& /*msg*/) {
  const ZorvMarketSaleData* pack = SaleData();
  if (pack == nullptr) return;
  // Hidden but not destroyed: the reveal callback below needs the window alive to run the stored
  // actions. Destroying it here would lose both of them.
  gameObject()->SetActive(false);
  // The pack's rewards and its owned mark came with the payment (ShopDeliveries).
  engine::Ref<HomeUiSpecialSaleWindowController> self(this);
  Factory()->GetPaymentDeliveries()->RevealQueued([self] {
    if (self) self->CloseChestUiCallBack();
  });
}

void HomeUiSpecialSaleWindowController::PayFailCallBack(const std::string& /*msg*/) {}

// The buy-success action goes first because CloseWindow destroys the window that holds it.
void HomeUiSpecialSaleWindowController::CloseChestUiCallBack() {
  ShopRewards::RunOnce(BuySuccessCallBack);
  CloseWindow();
}

// Also reached by the close message without a purchase; then the close action runs and the
// buy-success action does not. The action is run while the window still exists.
void HomeUiSpecialSaleWindowController::CloseWindow() {
  ShopRewards::RunOnce(CloseWindowCallBack);
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}
