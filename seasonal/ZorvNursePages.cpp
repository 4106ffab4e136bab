/*
 * Runs the nurse shop window: a manager that switches between four tabs, the model, chest and sale
 * tabs themselves, and the button that sells a gold pill. Opening a tab tints its header,
 * refreshes its contents and then makes its page the only active one. Pill and chest counts are
 * read from the user info service whenever they are drawn, so after a change someone must ask for
 * a redraw. The chest and sale tabs do so through reward callbacks that call the manager's
 * RefreshPillCount and ShowYeQianFreeTips. Callbacks that can outlive their widget hold an
 * engine::Ref and test it before use.
 */
#include "seasonal/ZorvNursePages.h"

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SecondarySinks.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "seasonal/SeasonalModel.h"
#include "seasonal/SeasonalShopRules.h"
#include "seasonal/SeasonalWidgets.h"
#include "seasonal/ZorvNurseDuihuanPage.h"
#include "core/services/ZorvUserInfoService.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

using namespace SeasonalWidgets;

namespace {
}  // namespace

// ---- the window ----

bool ZorvNursePageManager::EventComplete() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->getIsCompleteHuShiEvent();
}

void ZorvNursePageManager::DescribeFields(engine::Fields<ZorvNursePageManager>& fields) {
  // The strings are keys separate from the C++ names, so renaming a member does not rename its
  // key. The upper and lower case m at the start of the page names differs from entry to entry.
  fields.Add("GobjRoleShowPage", &ZorvNursePageManager::GobjRoleShowPage)
      .Add("GobjDuiHuanPage", &ZorvNursePageManager::GobjDuiHuanPage)
      .Add("GobjOpenChestPage", &ZorvNursePageManager::GobjOpenChestPage)
      .Add("ModelPageYeQianFreeTips", &ZorvNursePageManager::ModelPageYeQianFreeTips)
      .Add("ChestYeQianFreeTips", &ZorvNursePageManager::ChestYeQianFreeTips)
      .Add("GobjDuiHuanYeQianNewTips", &ZorvNursePageManager::GobjDuiHuanYeQianNewTips)
      .Add("GobjSalePage", &ZorvNursePageManager::GobjSalePage)
      .Add("SaleYeQianFreeTips", &ZorvNursePageManager::SaleYeQianFreeTips)
      .Add("MZorvNurseOpenChestPage", &ZorvNursePageManager::MZorvNurseOpenChestPage)
      .Add("MZorvNurseDuihuanPage", &ZorvNursePageManager::MZorvNurseDuihuanPage)
      .Add("mZorvNurseSalePage", &ZorvNursePageManager::mZorvNurseSalePage)
      .Add("mZorvNurseModelPageManager", &ZorvNursePageManager::mZorvNurseModelPageManager)
      .Add("LabLanYaoCount", &ZorvNursePageManager::LabLanYaoCount)
      .Add("LabHongYaoCount", &ZorvNursePageManager::LabHongYaoCount)
      .Add("LabJinYaoCount", &ZorvNursePageManager::LabJinYaoCount)
      .Add("LabLanHongYaoCount", &ZorvNursePageManager::LabLanHongYaoCount)
      .Add("RoleYeQianSpr", &ZorvNursePageManager::RoleYeQianSpr)
      .Add("DuiHuanYeQianSpr", &ZorvNursePageManager::DuiHuanYeQianSpr)
      .Add("ChestYeQianSpr", &ZorvNursePageManager::ChestYeQianSpr)
      .Add("SaleYeQianSpr", &ZorvNursePageManager::SaleYeQianSpr)
      .Add("RoleYeQianLab", &ZorvNursePageManager::RoleYeQianLab)
      .Add("DuiHuanYeQianLab", &ZorvNursePageManager::DuiHuanYeQianLab)
      .Add("ChestYeQianLab", &ZorvNursePageManager::ChestYeQianLab)
      .Add("SaleYeQianLab", &ZorvNursePageManager::SaleYeQianLab);
}

void ZorvNursePageManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvNursePageManager, ShowRoleShowPage));
  table.Add(ZORV_MESSAGE(ZorvNursePageManager, ShowDuiHuanPage));
  table.Add(ZORV_MESSAGE(ZorvNursePageManager, ShowOpenChestPage));
  table.Add(ZORV_MESSAGE(ZorvNursePageManager, ShowSalePage));
  table.Add(ZORV_MESSAGE(ZorvNursePageManager, CloseNursePage));
  table.Add(ZORV_MESSAGE(ZorvNursePageManager, CloseNursePage_FanhuiButton));
}

int ZorvNursePageManager::LanYaoCount() const { return Factory()->GetZorvUserInfoService()->GetNurseLanYaoCount(); }
int ZorvNursePageManager::HongYaoCount() const { return Factory()->GetZorvUserInfoService()->GetNurseHongYaoCount(); }
int ZorvNursePageManager::JinYaoCount() const { return Factory()->GetZorvUserInfoService()->GetNurseJinYaoCount(); }
int ZorvNursePageManager::LanHongYaoCount() const { return Factory()->GetZorvUserInfoService()->GetNurseLanHongCount(); }

void ZorvNursePageManager::Init() {
  // CloseNurseChestShuoMingWindow posts this same name.
  NotificationCenter::DefaultCenter()->AddObserver(this, "CloseNursePage_FanhuiButton");
  // All pages must be off before the first tab opens. ShowPageByGobj returns early for a page that
  // is already active, so a chest page left on would keep the other pages from being hidden.
  Show(GobjRoleShowPage, false);
  Show(GobjDuiHuanPage, false);
  Show(GobjOpenChestPage, false);
  Show(GobjSalePage, false);
  RefreshPillCount();
  ShowOpenChestPage();
  ShowYeQianFreeTips();
}

// Reads the four totals afresh and keeps no copy, so it must be called after anything that adds or
// spends pills.
void ZorvNursePageManager::RefreshPillCount() {
  SetText(LabLanYaoCount, std::to_string(LanYaoCount()));
  SetText(LabHongYaoCount, std::to_string(HongYaoCount()));
  SetText(LabJinYaoCount, std::to_string(JinYaoCount()));
  SetText(LabLanHongYaoCount, std::to_string(LanHongYaoCount()));
}

// Sets each tab's tip from current counts. The model tab has nothing to claim, so its tip is kept
// off.
void ZorvNursePageManager::ShowYeQianFreeTips() {
  Show(SaleYeQianFreeTips, Factory()->GetZorvUserInfoService()->GetWatchADGetJinYaoCount() > 0);
  Show(ModelPageYeQianFreeTips, false);
  Show(ChestYeQianFreeTips, Factory()->GetZorvUserInfoService()->GetFreeNurseChestCount() > 0);
  Show(GobjDuiHuanYeQianNewTips, Factory()->GetZorvUserInfoService()->NeedShowNurseDuiHuanNewTips());
}

void ZorvNursePageManager::SetChooseSprColor(engine::AtlasSprite* chosen) {
  for (const engine::Ref<engine::AtlasSprite>* sprite : {&RoleYeQianSpr, &DuiHuanYeQianSpr, &ChestYeQianSpr, &SaleYeQianSpr}) {
    // The chosen tab is recognised by the address of its sprite, so the argument must come from
    // one of these four members.
    Tint(*sprite, sprite->Get() == chosen ? kChosen : kOther);
  }
  // Must follow the loop, which would otherwise paint over the completed look of the sale tab.
  if (EventComplete()) Tint(SaleYeQianSpr, kComplete);
}

// The chosen label is ignored: all four labels turn white, and only the sprites tell the active
// tab apart.
void ZorvNursePageManager::SetChooseLabColor(engine::Label* /*chosen*/) {
  for (const engine::Ref<engine::Label>* label : {&RoleYeQianLab, &DuiHuanYeQianLab, &ChestYeQianLab, &SaleYeQianLab}) {
    if (*label) (*label)->SetColor(engine::Color::FromColor32({255, 255, 255, 255}));
  }
}

void ZorvNursePageManager::ShowPageByGobj(engine::GameObject* page) {
  // Leaving early for the page already shown keeps its model in place and avoids switching the
  // pages off and on.
  if (page == nullptr || page->activeSelf()) return;
  // The model is removed on every page change, so the model tab has to create it again after this
  // method returns.
  if (mZorvNurseModelPageManager) mZorvNurseModelPageManager->HideNurseModel();
  Show(GobjRoleShowPage, false);
  Show(GobjDuiHuanPage, false);
  Show(GobjOpenChestPage, false);
  Show(GobjSalePage, false);
  page->SetActive(true);
}

void ZorvNursePageManager::ShowOpenChestPage() {
  PlayWindowSound();
  SetChooseSprColor(ChestYeQianSpr.Get());
  SetChooseLabColor(ChestYeQianLab.Get());
  // The contents are refreshed while the page is still hidden, so it does not appear with old
  // counts.
  if (MZorvNurseOpenChestPage) MZorvNurseOpenChestPage->IniteNurseOpenChestPage();
  ShowPageByGobj(GobjOpenChestPage.Get());
}

void ZorvNursePageManager::ShowRoleShowPage() {
  PlayWindowSound();
  SetChooseSprColor(RoleYeQianSpr.Get());
  SetChooseLabColor(RoleYeQianLab.Get());
  ShowPageByGobj(GobjRoleShowPage.Get());
  // Has to come after ShowPageByGobj, which hides the model; in the reverse order the new model
  // would be removed at once.
  if (mZorvNurseModelPageManager) mZorvNurseModelPageManager->ShowNurseModel();
}

void ZorvNursePageManager::ShowDuiHuanPage() {
  PlayWindowSound();
  SetChooseSprColor(DuiHuanYeQianSpr.Get());
  SetChooseLabColor(DuiHuanYeQianLab.Get());
  if (MZorvNurseDuihuanPage) MZorvNurseDuihuanPage->RefreshDuiHuanList();
  ShowPageByGobj(GobjDuiHuanPage.Get());
}

void ZorvNursePageManager::ShowSalePage() {
  PlayWindowSound();
  // Returns before any tint or page change, so the tab the player was on stays open and
  // highlighted.
  if (EventComplete()) {
    Toast("HuShiShop_Complete_Tips");
    return;
  }
  SetChooseSprColor(SaleYeQianSpr.Get());
  SetChooseLabColor(SaleYeQianLab.Get());
  if (mZorvNurseSalePage) {
    mZorvNurseSalePage->SetSaleList();
    mZorvNurseSalePage->RefreshGetJinYaoBth();
  }
  ShowPageByGobj(GobjSalePage.Get());
}

void ZorvNursePageManager::CloseNursePage() {
  // Hides the window without depending on when Destroy takes effect.
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
  // The home screen is told to show itself first and to refresh its player second.
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
  // The audio service may be absent, in which case the window still closes, without a change of
  // music.
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) {
    audio->StopAudio("BGM_NURSE");
    audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, false, true);
  }
}

// ---- the model tab ----

void ZorvNurseModelPageManager::DescribeFields(engine::Fields<ZorvNurseModelPageManager>& fields) {
  fields.Add("roleModelParent", &ZorvNurseModelPageManager::roleModelParent)
      .Add("GobjGoldBth", &ZorvNurseModelPageManager::GobjGoldBth)
      .Add("mZorvNurseWatchADGetJinYaoBth", &ZorvNurseModelPageManager::mZorvNurseWatchADGetJinYaoBth)
      .Add("mZorvNursePageManager", &ZorvNurseModelPageManager::mZorvNursePageManager);
}

void ZorvNurseModelPageManager::ShowNurseModel() {
  // Built once, on the first call, and shared by later ones.
  static const std::vector<std::string> kOutfit = {"e28_0", "e28_1", "e28_2", "e28_3", "h51_4", "", "114"};
  // Falls back to this component's own transform when no parent was bound.
  SeasonalModel::Show(roleModel, roleModelParent ? roleModelParent->transform() : transform(), kOutfit,
                      {"c00_skin", "eyesball0", "zui01_1"});
}

void ZorvNurseModelPageManager::HideNurseModel() {
  // Without a held model there is nothing to remove, so the manager can call this on every page
  // change.
  if (!roleModel) return;
  // The model is taken to be the parent's first child. The count is tested because GetChild(0)
  // needs a child to exist.
  if (roleModelParent && roleModelParent->transform()->childCount() > 0) {
    engine::Object::Destroy(roleModelParent->transform()->GetChild(0)->gameObject());
  }
  // Dropping the reference makes a second call return at once.
  roleModel = engine::Ref<engine::GameObject>();
}

void ZorvNurseModelPageManager::GetJinYaoSuccessCB() {
  if (mZorvNursePageManager) mZorvNursePageManager->ShowYeQianFreeTips();
}

// ---- the chest tab ----

void ZorvNurseOpenChestPage::DescribeFields(engine::Fields<ZorvNurseOpenChestPage>& fields) {
  fields.Add("LabNurseChestCount", &ZorvNurseOpenChestPage::LabNurseChestCount)
      .Add("LabX", &ZorvNurseOpenChestPage::LabX)
      .Add("FREE", &ZorvNurseOpenChestPage::FREE)
      .Add("NurseChestShuoMingWindow", &ZorvNurseOpenChestPage::NurseChestShuoMingWindow)
      .Add("GobjGuoQing", &ZorvNurseOpenChestPage::GobjGuoQing)
      .Add("GobjOpenTenBtn", &ZorvNurseOpenChestPage::GobjOpenTenBtn)
      .Add("GobjOpenAllBtn", &ZorvNurseOpenChestPage::GobjOpenAllBtn)
      .Add("GobjQuickIcon", &ZorvNurseOpenChestPage::GobjQuickIcon)
      .Add("PageController", &ZorvNurseOpenChestPage::PageController);
}

void ZorvNurseOpenChestPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvNurseOpenChestPage, ClickOpenNurseChest));
  table.Add(ZORV_MESSAGE(ZorvNurseOpenChestPage, ClickOpen10NurseChest));
  table.Add(ZORV_MESSAGE(ZorvNurseOpenChestPage, ClickOpenAllNurseChest));
  table.Add(ZORV_MESSAGE(ZorvNurseOpenChestPage, ClickChangeOpenChestBtn));
  table.Add(ZORV_MESSAGE(ZorvNurseOpenChestPage, ShowNurseChestShuoMingWindow));
  table.Add(ZORV_MESSAGE(ZorvNurseOpenChestPage, CloseNurseChestShuoMingWindow));
}

bool ZorvNurseOpenChestPage::HaveFreeChest() const { return Factory()->GetZorvUserInfoService()->GetFreeNurseChestCount() > 0; }
bool ZorvNurseOpenChestPage::HaveNormalChest() const { return Factory()->GetZorvUserInfoService()->GetNurseChestCount() > 0; }
bool ZorvNurseOpenChestPage::HaveSaleChest() const { return Factory()->GetZorvUserInfoService()->GetNurseSaleChestCount() > 0; }
bool ZorvNurseOpenChestPage::NeedGaiLvUp() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->getIsGailvUp(); }
int ZorvNurseOpenChestPage::GetTatolHuShiChestCount() const { return SeasonalShopRules::NurseChestTotal(); }

void ZorvNurseOpenChestPage::IniteNurseOpenChestPage() {
  // The resting colours must be read before RefreshNurseChestCount, which paints them back onto
  // the labels when no chest is left.
  if (LabNurseChestCount) InitCountLabColor = LabNurseChestCount->color();
  if (LabX) InitLabXColor = LabX->color();
  CheckNeedShowFreeTips();
  RefreshNurseChestCount();
  Show(NurseChestShuoMingWindow, false);
  RefreshOpenChestBtn();
}

void ZorvNurseOpenChestPage::CheckNeedShowFreeTips() { Show(FREE, HaveFreeChest()); }

void ZorvNurseOpenChestPage::RefreshNurseChestCount() {
  if (!LabNurseChestCount) return;
  const int count = GetTatolHuShiChestCount();
  LabNurseChestCount->SetText(std::to_string(count));
  // The colour animation runs only while there is something to open.
  RefreshCountLabTweenColor(count > 0);
}

// Treats the count and the label beside it alike, pairing each with its own resting colour. An
// unbound label or a missing tween is skipped.
bool ZorvNurseOpenChestPage::RefreshCountLabTweenColor(bool running) {
  for (auto [label, rest] : {std::pair{&LabNurseChestCount, InitCountLabColor}, std::pair{&LabX, InitLabXColor}}) {
    if (!*label) continue;
    if (auto* tween = (*label)->gameObject()->GetComponent<engine::WidgetTweenColor>()) tween->SetEnabled(running);
    // A stopped tween leaves the label at whatever colour it had reached, so the resting colour is
    // put back, after the tween has been disabled.
    if (!running) (*label)->SetColor(rest);
  }
  return running;
}

// IsOpenAll selects one of two buttons for the same place: the ten-chest button when false, the
// open-all button with its quick icon when true.
bool ZorvNurseOpenChestPage::RefreshOpenChestBtn() {
  Show(GobjOpenTenBtn, !IsOpenAll);
  Show(GobjOpenAllBtn, IsOpenAll);
  Show(GobjQuickIcon, IsOpenAll);
  return IsOpenAll;
}

void ZorvNurseOpenChestPage::ClickChangeOpenChestBtn() {
  IsOpenAll = !IsOpenAll;
  RefreshOpenChestBtn();
}

// Builds the callback for the reward page. The chest page may be destroyed while rewards are on
// show, hence the tested Ref.
std::function<void()> ZorvNurseOpenChestPage::OnClose() {
  engine::Ref<ZorvNurseOpenChestPage> self(this);
  return [self] { if (self) self->CloseRewardCallBack(); };
}

void ZorvNurseOpenChestPage::ClickOpenNurseChest() {
  // A chest of any of the three kinds is enough; the tip appears only when all three counts are
  // zero.
  if (!HaveNormalChest() && !HaveFreeChest() && !HaveSaleChest()) {
    PopupNeedMoreChestTips();
    return;
  }
  RealClickOpenNurseChest();
}

void ZorvNurseOpenChestPage::RealClickOpenNurseChest() {
  // The rules have the final say and can still refuse after the check in ClickOpenNurseChest, so
  // the tip is needed here as well.
  if (!SeasonalShopRules::OpenOneNurseChest(OnClose())) {
    PopupNeedMoreChestTips();
    return;
  }
  // The chest is spent already, so the free tip and the chest count change now. The pill totals
  // wait for CloseRewardCallBack, when the rewards have been seen.
  CheckNeedShowFreeTips();
  RefreshNurseChestCount();
}

// With 7 chests it asks for 7. With none it asks for 1 instead of 0 and leaves the decision to
// OpenNurseChests.
void ZorvNurseOpenChestPage::ClickOpenAllNurseChest() { RealOpenMultipleChest(std::max(GetTatolHuShiChestCount(), 1), true); }

void ZorvNurseOpenChestPage::RealOpenMultipleChest(int count, bool quick) {
  if (!SeasonalShopRules::OpenNurseChests(count, quick, OnClose())) {
    PopupNeedMoreChestTips();
    return;
  }
  // Only the count is redrawn here; the free tip follows when the reward page closes.
  RefreshNurseChestCount();
}

void ZorvNurseOpenChestPage::PopupNeedMoreChestTips() { Toast("ZorvCommonPopup_SimplePopup_NurseChestNotEnough_NeiGou"); }

void ZorvNurseOpenChestPage::ShowNurseChestShuoMingWindow() {
  // Set before the window appears, so the extra notice is already right when the player sees it.
  Show(GobjGuoQing, NeedGaiLvUp());
  Show(NurseChestShuoMingWindow, true);
  PlayWindowSound();
}

void ZorvNurseOpenChestPage::CloseNurseChestShuoMingWindow() {
  Show(NurseChestShuoMingWindow, false);
  NotificationCenter::Post(this, "CloseNursePage_FanhuiButton");
}

// Runs when the rewards are closed. Chests can yield pills and use up free openings, so the
// manager's totals and tab tips are redrawn along with this page's own counts.
void ZorvNurseOpenChestPage::CloseRewardCallBack() {
  if (PageController) {
    PageController->RefreshPillCount();
    PageController->ShowYeQianFreeTips();
  }
  CheckNeedShowFreeTips();
  RefreshNurseChestCount();
}

// ---- the sale tab ----

void ZorvNurseSalePage::DescribeFields(engine::Fields<ZorvNurseSalePage>& fields) {
  fields.Add("GobjGetJinYaoGetItBth", &ZorvNurseSalePage::GobjGetJinYaoGetItBth)
      .Add("GobjGetJinYaoGOTBth", &ZorvNurseSalePage::GobjGetJinYaoGOTBth)
      .Add("GobjJinYaoBtnFreeTips", &ZorvNurseSalePage::GobjJinYaoBtnFreeTips)
      .Add("GobjSaleList", &ZorvNurseSalePage::GobjSaleList)
      .Add("ADIcon", &ZorvNurseSalePage::ADIcon)
      .Add("NursePageControl", &ZorvNurseSalePage::NursePageControl)
      .Add("NurseDuiHuanPage", &ZorvNurseSalePage::NurseDuiHuanPage);
}

bool ZorvNurseSalePage::CanGetJinYaoFromAD() const { return Factory()->GetZorvUserInfoService()->GetWatchADGetJinYaoCount() > 0; }

void ZorvNurseSalePage::Init() {
  SetSaleList();
  RefreshGetJinYaoBth();
}

void ZorvNurseSalePage::SetSaleList() {
  if (!GobjSaleList) return;
  const std::vector<ZorvHuShiSaleData>& packs =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllHuShiSaleData();
  engine::Transform* list = GobjSaleList->transform();
  engine::Ref<ZorvNurseSalePage> self(this);
  for (int i = 0; i < list->childCount(); ++i) {
    engine::GameObject* child = list->GetChild(i)->gameObject();
    auto* item = child->GetComponent<ZorvMarketHSSaleItem>();
    // Child i shows pack i. No children are created, so with 4 children and 3 packs the fourth is
    // hidden, and packs beyond the last child are not shown. A child without the item component is
    // hidden too.
    if (i >= static_cast<int>(packs.size()) || item == nullptr) {
      child->SetActive(false);
      continue;
    }
    child->SetActive(true);
    item->SetItemInfo(packs[static_cast<std::size_t>(i)]);
    item->SetButtonFunc([self] { if (self) self->GetRewardCallBack(); });
  }
}

void ZorvNurseSalePage::RefreshGetJinYaoBth() {
  // The button is loaded once and reused. If loading fails the field stays empty, so the next call
  // tries again.
  if (!GobjGoldBth) {
    GobjGoldBth = engine::Ref<engine::GameObject>(UiPages::Load(kGoldTemplate, transform(), kGoldPosition));
    if (!GobjGoldBth) return;
    GobjGoldBth->transform()->SetLocalEulerAngles({0, 0, 0});
    GobjGoldBth->transform()->SetLocalScale({1, 1, 1});
    GobjGoldBth->SetActive(true);
  }
  mZorvNurseWatchADGetJinYaoBth = engine::Ref<ZorvNurseWatchADGetJinYaoBth>(GobjGoldBth->GetComponent<ZorvNurseWatchADGetJinYaoBth>());
  if (!mZorvNurseWatchADGetJinYaoBth) return;
  engine::Ref<ZorvNurseSalePage> self(this);
  // Handed over again on each refresh, because GetJinYaoSuccess empties its callback after one
  // use.
  mZorvNurseWatchADGetJinYaoBth->SetSuccessCB([self] { if (self) self->GetRewardCallBack(); });
  mZorvNurseWatchADGetJinYaoBth->RefreshGetJinYaoBth();
}

void ZorvNurseSalePage::GetRewardCallBack() {
  if (NursePageControl) {
    NursePageControl->RefreshPillCount();
    NursePageControl->ShowYeQianFreeTips();
  }
}

// ---- the gold-pill button ----

void ZorvNurseWatchADGetJinYaoBth::DescribeFields(engine::Fields<ZorvNurseWatchADGetJinYaoBth>& fields) {
  // Inherit brings in the base button's fields, so only the ones particular to this class are
  // added below.
  fields.Inherit<WatchADBthBase>()
      .Add("LabRMBBthText", &ZorvNurseWatchADGetJinYaoBth::LabRMBBthText)
      .Add("LabWatchADBthText", &ZorvNurseWatchADGetJinYaoBth::LabWatchADBthText)
      .Add("GobjRmbBth", &ZorvNurseWatchADGetJinYaoBth::GobjRmbBth);
}

void ZorvNurseWatchADGetJinYaoBth::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvNurseWatchADGetJinYaoBth, ClickWatchADGetJinYao));
}

void ZorvNurseWatchADGetJinYaoBth::RefreshGetJinYaoBth() {
  const bool offered = Factory()->GetZorvUserInfoService()->GetWatchADGetJinYaoCount() > 0;
  SetRMBBthLab(Factory()->GetStore()->GetLocalizedPriceString(SeasonalShopRules::kGoldPillProduct, "1"));
  // While the offer stands the purchase button shows; once the count reaches 0 the claimed mark
  // takes its place. The base's GobjGetit is not used for this button and stays hidden.
  Show(GobjRmbBth, offered);
  Show(GobjGetit, false);
  Show(GobjGOT, !offered);
}

void ZorvNurseWatchADGetJinYaoBth::ClickWatchADGetJinYao() {
  // The count is checked again at the tap, since the button may have been drawn before the offer
  // ran out.
  if (Factory()->GetZorvUserInfoService()->GetWatchADGetJinYaoCount() < 1) return;
  engine::Ref<ZorvNurseWatchADGetJinYaoBth> self(this);
  // Despite the method's name, this starts a store purchase, not an advert. Both results arrive
  // later, so each callback tests its Ref first.
  Factory()->GetStore()->Purchase(
      SeasonalShopRules::kGoldPillProduct, [self](const std::string& message) { if (self) self->PaySuccess(message); },
      [self](const std::string& message) { if (self) self->PayFail(message); }, -1);
}

// A paid purchase joins the path named for a watched advert, so reporting and reveal live in one
// place.
void ZorvNurseWatchADGetJinYaoBth::PaySuccess(const std::string&) { WatchADSuccess(); }

void ZorvNurseWatchADGetJinYaoBth::PayFail(const std::string&) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

void ZorvNurseWatchADGetJinYaoBth::WatchADSuccess() {
  FlurryStatisticsGame::HuShiPill_Get_Way_Detail("nurse3", 1, "gold_pill_sale");
  // The delivery queued the pill and lowered today's offer in the payment's flush.
  engine::Ref<ZorvNurseWatchADGetJinYaoBth> self(this);
  // Reveals what is already queued and grants nothing itself. The button is redrawn only when the
  // reveal finishes.
  Factory()->GetPaymentDeliveries()->RevealQueued([self] { if (self) self->GetJinYaoSuccess(); }, GetRewardWay::Normal);
  // Sits outside the reveal callback, so it is logged even if this button is gone by the time the
  // reveal ends.
  SDKADJust::SharedInstance()->LogEvent(kAttributionToken);
}

void ZorvNurseWatchADGetJinYaoBth::GetJinYaoSuccess() {
  // The button is redrawn first, so it already reflects the lowered offer when the page's callback
  // runs.
  RefreshGetJinYaoBth();
  // Moved out and cleared before the call, so it runs at most once and a callback installed during
  // the call is kept.
  std::function<void()> done = std::move(GetJinYaoSucCallBack);
  GetJinYaoSucCallBack = nullptr;
  if (done) done();
}

void ZorvNurseWatchADGetJinYaoBth::SetRMBBthLab(const std::string& text) { SetText(LabRMBBthText, text); }

void ZorvNurseWatchADGetJinYaoBth::SetBthNoADICONandLab() {
  Show(GobjADICON, false);
  if (!LabWatchADBthText) return;
  // Uses a fixed position for the Chinese build; otherwise it passes the label's current position,
  // which leaves it where it is.
  SetBthNoADICON(Factory()->GetGameDataLocal()->isCN() ? kChineseLabelPosition : LabWatchADBthText->transform()->localPosition());
}

void ZorvNurseWatchADGetJinYaoBth::SetBthNoADICON(engine::Vector3 position) {
  if (LabWatchADBthText) LabWatchADBthText->transform()->SetLocalPosition(position);
}
