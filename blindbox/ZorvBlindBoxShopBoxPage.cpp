/*
 * Runs the shop's box tab, where the player buys pushes and opens the boxes held. The tab fills
 * its grade slots from the box table and hands each slot callbacks, so a click leads either to the
 * open-box page or to a hint to push. Counts are read from the service at each refresh and not
 * kept in the widgets, so whatever changes them must be followed by a refresh. Spending and
 * opening go through BlindBoxShopRules, which changes the saved state first; animation and windows
 * only follow. Callbacks carry the end of an opening back to the tab, which redraws its slots and
 * the shop's labels.
 */
#include "blindbox/ZorvBlindBoxShopBoxPage.h"

#include <algorithm>

#include "blindbox/ZorvBlindBoxShopManager.h"
#include "core/AudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// A label that isn't set is skipped, so one absent field doesn't stop the rest of a refresh.
void BlindBoxShopBoxPageSetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void BlindBoxShopBoxPagePlay(std::string_view sound) {
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) audio->PlaytAudio(sound, 1.0f);
}
std::string BlindBoxShopBoxPageLang(std::string_view key) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key); }
BlindBoxService& BlindBoxShopBoxPageBoxes() { return ZorvBlindBoxShopManager::Boxes(); }
void NotEnoughPopup() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(BlindBoxShopBoxPageLang("BlindBox_Tips_BlindBox_NotEnough"));
}
}  // namespace

// ---- a grade slot ----

void ZorvBlindBosShopBoxItem::DescribeFields(engine::Fields<ZorvBlindBosShopBoxItem>& fields) {
  fields.Inherit<ItemBase>()
      .Add("HaveBoxOpenBtn", &ZorvBlindBosShopBoxItem::HaveBoxOpenBtn)
      .Add("NotHaveBoxOpenBtn", &ZorvBlindBosShopBoxItem::NotHaveBoxOpenBtn)
      .Add("LabBoxCount", &ZorvBlindBosShopBoxItem::LabBoxCount);
}

// Nothing in the slot's own code calls ClickButton; it is reached by name through this table, so
// renaming the method changes the message too.
void ZorvBlindBosShopBoxItem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvBlindBosShopBoxItem, ClickButton)); }

void ZorvBlindBosShopBoxItem::InitBoxItem(const ZorvBlindBoxChestData& BoxData, std::function<void()> BoxNotEnoughCallBack,
                                          std::function<void(const ZorvBlindBoxChestData&)> GoOpenBoxPage) {
  // The row is copied, so the slot doesn't depend on the table staying in place. It has to be set
  // before the two refreshes, which read the grade from it.
  CurBoxData = BoxData;
  BoxNotEnoughFunc = std::move(BoxNotEnoughCallBack);
  GoOpenBoxPageFunc = std::move(GoOpenBoxPage);
  RefreshOpenBtn();
  RefreshBoxCountLab();
}

// Shows exactly one of the two buttons. A slot that has no row yet counts as holding nothing.
void ZorvBlindBosShopBoxItem::RefreshOpenBtn() {
  const bool held = CurBoxData && BlindBoxShopBoxPageBoxes().GetUserHaveBlindBoxCount(CurBoxData->Level) > 0;
  engine::SetActiveIfPresent(HaveBoxOpenBtn, held);
  engine::SetActiveIfPresent(NotHaveBoxOpenBtn, !held);
}

void ZorvBlindBosShopBoxItem::RefreshBoxCountLab() {
  if (CurBoxData) BlindBoxShopBoxPageSetText(LabBoxCount, std::to_string(BlindBoxShopBoxPageBoxes().GetUserHaveBlindBoxCount(CurBoxData->Level)));
}

void ZorvBlindBosShopBoxItem::ClickButton() {
  if (!CurBoxData) return;
  // The count is read again here and not inferred from the button that was shown, since it may
  // have changed since the last refresh.
  if (BlindBoxShopBoxPageBoxes().GetUserHaveBlindBoxCount(CurBoxData->Level) <= 0) {
    if (BoxNotEnoughFunc) BoxNotEnoughFunc();
  } else if (GoOpenBoxPageFunc) {
    GoOpenBoxPageFunc(*CurBoxData);
  }
}

// ---- the open-box page ----

void ZorvBlindBoxOpenBoxPage::DescribeFields(engine::Fields<ZorvBlindBoxOpenBoxPage>& fields) {
  fields.Add("SBox", &ZorvBlindBoxOpenBoxPage::SBox)
      .Add("ABox", &ZorvBlindBoxOpenBoxPage::ABox)
      .Add("BBox", &ZorvBlindBoxOpenBoxPage::BBox)
      .Add("CBox", &ZorvBlindBoxOpenBoxPage::CBox)
      .Add("MultipleOpen", &ZorvBlindBoxOpenBoxPage::MultipleOpen)
      .Add("GobjOpenMore", &ZorvBlindBoxOpenBoxPage::GobjOpenMore)
      .Add("GobjOpenQuickBtn", &ZorvBlindBoxOpenBoxPage::GobjOpenQuickBtn)
      .Add("GobjQuickIcon", &ZorvBlindBoxOpenBoxPage::GobjQuickIcon)
      .Add("LabOpenMore", &ZorvBlindBoxOpenBoxPage::LabOpenMore)
      .Add("BoxCount", &ZorvBlindBoxOpenBoxPage::BoxCount);
}

void ZorvBlindBoxOpenBoxPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBlindBoxOpenBoxPage, OpenOnce));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxOpenBoxPage, OpenMore));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxOpenBoxPage, OpenQuick));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxOpenBoxPage, ClosePage));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxOpenBoxPage, ClickQuickBtn));
}

// Holding 25 gives 10, holding 7 gives 7, and no row gives 0. The same number feeds the button's
// text and the opening itself, so the two agree.
int ZorvBlindBoxOpenBoxPage::CanOpenMoreCount() const {
  return CurBoxData ? std::min(BlindBoxShopBoxPageBoxes().GetUserHaveBlindBoxCount(CurBoxData->Level), 10) : 0;
}

// Not capped at 10: quick mode opens everything held of the grade. With none held it gives 1,
// which OpenHeldBoxes then refuses with its popup, since 0 is less than 1.
int ZorvBlindBoxOpenBoxPage::OpenQuickChestCount() const {
  return CurBoxData ? std::max(BlindBoxShopBoxPageBoxes().GetUserHaveBlindBoxCount(CurBoxData->Level), 1) : 1;
}

// The row must be stored first, as the refreshes below take the grade from it. IsOpenQuickMode
// isn't reset, so the page comes back in the mode it was last left in.
void ZorvBlindBoxOpenBoxPage::InitPage(const ZorvBlindBoxChestData& data) {
  CurBoxData = data;
  ShowBox(data.Level);
  RefreshOpenMoreBtnLab();
  RefreshBoxCount();
  RefreshMultipleOpenBtn();
}

void ZorvBlindBoxOpenBoxPage::ShowBox(BlindBoxLevel level) {
  // Indexed by grade value, so the order S, A, B, C matters; a swap would show the wrong box.
  const engine::Ref<engine::GameObject>* boxes[] = {&SBox, &ABox, &BBox, &CBox};
  for (int i = 0; i < 4; ++i) engine::SetActiveIfPresent(*boxes[i], i == static_cast<int>(level));
}

void ZorvBlindBoxOpenBoxPage::RefreshOpenMoreBtnLab() {
  if (LabOpenMore) {
    std::string text = BlindBoxShopBoxPageLang("BlindBox_OpenButton_Multiple");
    // The 3 is the length of "{0}". Only the first placeholder is filled, and a text without one
    // is shown as it stands.
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(CanOpenMoreCount()));
    LabOpenMore->SetText(text);
  }
  // With one box the multiple opening would do the same as OpenOnce, so it is offered from two
  // upwards.
  engine::SetActiveIfPresent(MultipleOpen, CanOpenMoreCount() > 1);
}

void ZorvBlindBoxOpenBoxPage::RefreshBoxCount() {
  if (CurBoxData) BlindBoxShopBoxPageSetText(BoxCount, std::to_string(BlindBoxShopBoxPageBoxes().GetUserHaveBlindBoxCount(CurBoxData->Level)));
}

// The quick button and its icon appear together, and the ordinary multiple button takes their
// place when quick mode is off.
void ZorvBlindBoxOpenBoxPage::RefreshMultipleOpenBtn() {
  engine::SetActiveIfPresent(GobjOpenQuickBtn, IsOpenQuickMode);
  engine::SetActiveIfPresent(GobjQuickIcon, IsOpenQuickMode);
  engine::SetActiveIfPresent(GobjOpenMore, !IsOpenQuickMode);
}

void ZorvBlindBoxOpenBoxPage::ClickQuickBtn() {
  IsOpenQuickMode = !IsOpenQuickMode;
  RefreshMultipleOpenBtn();
}

void ZorvBlindBoxOpenBoxPage::OpenOnce() { OpenBox(1, false); }
void ZorvBlindBoxOpenBoxPage::OpenMore() { OpenBox(CanOpenMoreCount(), false); }
void ZorvBlindBoxOpenBoxPage::OpenQuick() { OpenBox(OpenQuickChestCount(), true); }

void ZorvBlindBoxOpenBoxPage::OpenBox(int Count, bool IsQuickMode) {
  if (!CurBoxData) return;
  // The callback runs only when the chest page closes, by which time this page may be gone, so it
  // goes through a Ref that is tested before use.
  engine::Ref<ZorvBlindBoxOpenBoxPage> self(this);
  // The result can be ignored: a refused opening has already shown its own popup and changed
  // nothing, and its callback isn't run.
  BlindBoxShopRules::OpenHeldBoxes(BlindBoxShopBoxPageBoxes(), *CurBoxData, Count, IsQuickMode, [self] {
    if (self) self->GetRewardCallBack();
  });
}

void ZorvBlindBoxOpenBoxPage::GetRewardCallBack() {
  RefreshBoxCount();
  RefreshOpenMoreBtnLab();
  // The tab is told before the page may close, because ClosePage clears this callback. In the
  // other order, opening the last box would leave the tab's counts stale.
  if (CloseChestUiFunc) CloseChestUiFunc();
  if (CurBoxData && BlindBoxShopBoxPageBoxes().GetUserHaveBlindBoxCount(CurBoxData->Level) <= 0) ClosePage();
}

// Both callbacks are cleared before the closing one is called from a local copy. A second
// ClosePage therefore calls nothing, and a callback that sets a new one doesn't have it wiped
// afterwards.
void ZorvBlindBoxOpenBoxPage::ClosePage() {
  std::function<void()> closed = std::move(ClosePageFunc);
  ClosePageFunc = {};
  CloseChestUiFunc = {};
  gameObject()->SetActive(false);
  if (closed) closed();
}

// ---- the box tab ----

void ZorvBlindBoxShopBoxPage::DescribeFields(engine::Fields<ZorvBlindBoxShopBoxPage>& fields) {
  fields.Add("BoxParent", &ZorvBlindBoxShopBoxPage::BoxParent)
      .Add("LabBigPushCost", &ZorvBlindBoxShopBoxPage::LabBigPushCost)
      .Add("LabSmallPushCost", &ZorvBlindBoxShopBoxPage::LabSmallPushCost)
      .Add("LabBigPushGetBoxCount", &ZorvBlindBoxShopBoxPage::LabBigPushGetBoxCount)
      .Add("LabSmallPushGetBoxCount", &ZorvBlindBoxShopBoxPage::LabSmallPushGetBoxCount)
      .Add("LabGetFishCount", &ZorvBlindBoxShopBoxPage::LabGetFishCount)
      .Add("GobjBigPushHook", &ZorvBlindBoxShopBoxPage::GobjBigPushHook)
      .Add("GobjSmallPushHook", &ZorvBlindBoxShopBoxPage::GobjSmallPushHook)
      .Add("GobjButtonModel", &ZorvBlindBoxShopBoxPage::GobjButtonModel)
      .Add("GobjOpenBoxPage", &ZorvBlindBoxShopBoxPage::GobjOpenBoxPage)
      .Add("GobjGuidePush", &ZorvBlindBoxShopBoxPage::GobjGuidePush)
      .Add("GetFishWindow", &ZorvBlindBoxShopBoxPage::GetFishWindow);
}

void ZorvBlindBoxShopBoxPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopBoxPage, ChooseBigPush));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopBoxPage, ChooseSmallPush));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopBoxPage, Push));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopBoxPage, ConfirmFishWindow));
}

// Climbs from the parent upwards and returns the nearest manager, or null when no ancestor has
// one. The search is repeated at each call and the result isn't stored, so callers test it each
// time.
ZorvBlindBoxShopManager* ZorvBlindBoxShopBoxPage::Shop() {
  engine::Transform* parent = transform()->parent();
  while (parent != nullptr) {
    if (auto* shop = parent->gameObject()->GetComponent<ZorvBlindBoxShopManager>()) return shop;
    parent = parent->parent();
  }
  return nullptr;
}

// Points into the service's own table, or is null when the type has no row. Use it at once and
// don't keep it in a field.
const ZorvBlindBoxShopOpenBoxData* ZorvBlindBoxShopBoxPage::Row(OpenBoxType type) const {
  const auto& rows = BlindBoxShopBoxPageBoxes().GetZorvBlindBoxShopOpenBoxData();
  const auto found = rows.find(type);
  return found != rows.end() ? &found->second : nullptr;
}

void ZorvBlindBoxShopBoxPage::InitPage() {
  const ZorvBlindBoxShopOpenBoxData* big = Row(OpenBoxType::Big);
  // Preselects the big push only when it can be paid: with a price of 100, 100 coin selects Big
  // and 99 selects Small. Small is also the choice when neither can be paid. This comes before
  // RefreshPushType, which draws the choice.
  CurChooseType = big != nullptr && BlindBoxShopBoxPageBoxes().GetUserHaveGameCoinCount() >= big->OpenCost ? OpenBoxType::Big : OpenBoxType::Small;
  // Hidden directly and not through ClosePage, so the page's closing callback doesn't run and no
  // button animation starts from here.
  if (GobjOpenBoxPage) GobjOpenBoxPage->gameObject()->SetActive(false);
  engine::SetActiveIfPresent(GetFishWindow, false);
  RefreshBoxList();
  RefreshPushType();
  SetOpenCostLab();
  SetGetBoxCountLab();
  ShowPushTipShouZhi(false);
}

void ZorvBlindBoxShopBoxPage::RefreshBoxList() {
  if (!BoxParent) return;
  const std::vector<ZorvBlindBoxChestData>& rows = BlindBoxShopBoxPageBoxes().GetZorvBlindBoxChestData();
  // Slots and rows are paired by position, up to the shorter of the two. With four rows and six
  // children, the last two children stay as they are. A child without the slot component is
  // skipped together with its row.
  for (int i = 0; i < BoxParent->childCount() && i < static_cast<int>(rows.size()); ++i) {
    auto* slot = BoxParent->GetChild(i)->gameObject()->GetComponent<ZorvBlindBosShopBoxItem>();
    if (slot == nullptr) continue;
    slot->InitBoxItem(rows[static_cast<std::size_t>(i)], [this] { BoxNotEnoughCallBack(); },
                      [this](const ZorvBlindBoxChestData& data) { GoOpenBoxPage(data); });
  }
}

void ZorvBlindBoxShopBoxPage::RefreshPushType() {
  engine::SetActiveIfPresent(GobjBigPushHook, CurChooseType == OpenBoxType::Big);
  engine::SetActiveIfPresent(GobjSmallPushHook, CurChooseType == OpenBoxType::Small);
}

void ZorvBlindBoxShopBoxPage::SetOpenCostLab() {
  if (const auto* big = Row(OpenBoxType::Big)) BlindBoxShopBoxPageSetText(LabBigPushCost, std::to_string(big->OpenCost));
  if (const auto* small = Row(OpenBoxType::Small)) BlindBoxShopBoxPageSetText(LabSmallPushCost, std::to_string(small->OpenCost));
}

void ZorvBlindBoxShopBoxPage::SetGetBoxCountLab() {
  if (const auto* big = Row(OpenBoxType::Big)) {
    // Normal and special boxes are shown apart: 12 and 3 read "12+3", not 15.
    BlindBoxShopBoxPageSetText(LabBigPushGetBoxCount, std::to_string(big->BoxCount) + "+" + std::to_string(big->SpecialBoxCount));
  }
  if (const auto* small = Row(OpenBoxType::Small)) BlindBoxShopBoxPageSetText(LabSmallPushGetBoxCount, std::to_string(small->BoxCount));
}

void ZorvBlindBoxShopBoxPage::ShowPushTipShouZhi(bool shown) { engine::SetActiveIfPresent(GobjGuidePush, shown); }

// Called when a slot without boxes is clicked. If even the small push is too dear, the player is
// sent to the coin window; otherwise the big push is selected if it can be paid, and the guide
// points to the push button. With prices of 30 and 100, 40 coin selects Small and 20 opens the
// coin window.
void ZorvBlindBoxShopBoxPage::BoxNotEnoughCallBack() {
  const ZorvBlindBoxShopOpenBoxData* small = Row(OpenBoxType::Small);
  const ZorvBlindBoxShopOpenBoxData* big = Row(OpenBoxType::Big);
  const int coin = BlindBoxShopBoxPageBoxes().GetUserHaveGameCoinCount();
  if (small == nullptr || coin < small->OpenCost) {
    if (ZorvBlindBoxShopManager* shop = Shop()) shop->ShowGameCoinNotEnoughWindow();
    return;
  }
  const OpenBoxType chosen = big != nullptr && coin >= big->OpenCost ? OpenBoxType::Big : OpenBoxType::Small;
  if (chosen != CurChooseType) {
    CurChooseType = chosen;
    RefreshPushType();
  }
  NotEnoughPopup();
  ShowPushTipShouZhi(true);
}

// Choosing doesn't look at the price; Push finds out whether the coin is enough.
void ZorvBlindBoxShopBoxPage::ChooseBigPush() {
  if (CurChooseType == OpenBoxType::Big) return;
  CurChooseType = OpenBoxType::Big;
  RefreshPushType();
}

void ZorvBlindBoxShopBoxPage::ChooseSmallPush() {
  if (CurChooseType == OpenBoxType::Small) return;
  CurChooseType = OpenBoxType::Small;
  RefreshPushType();
}

void ZorvBlindBoxShopBoxPage::Push() {
  ShowPushTipShouZhi(false);
  // The push is paid and saved here, before any animation, so cutting the effect short loses only
  // the display. The result is kept in lastPush_ for the routine and the fish window, which run
  // later.
  lastPush_ = BlindBoxShopRules::Push(BlindBoxShopBoxPageBoxes(), CurChooseType);
  if (!lastPush_) {
    if (ZorvBlindBoxShopManager* shop = Shop()) shop->ShowGameCoinNotEnoughWindow();
    return;
  }
  if (ZorvBlindBoxShopManager* shop = Shop()) shop->RefreshGameCoinLab();
  // A run still waiting is stopped first, so that two of them can't both open the box list.
  StopRoutine("DelayforPushEffect");
  StartRoutine("DelayforPushEffect", DelayforPushEffect());
}

// Does nothing when the button model or its animation is absent, so callers needn't check.
void ZorvBlindBoxShopBoxPage::PlayButton(std::string_view clip, bool stopIdle) {
  auto* animation = GobjButtonModel ? GobjButtonModel->GetComponent<engine::Animation>() : nullptr;
  if (animation == nullptr) return;
  if (stopIdle) animation->Stop("MangHeButton_idel");
  animation->Play(clip);
}

engine::Routine ZorvBlindBoxShopBoxPage::DelayforPushEffect() {
  BlindBoxShopBoxPagePlay("SFX_BINGO");
  BlindBoxShopBoxPagePlay("SFX_Checkbox_Open");
  BlindBoxShopBoxPagePlay("SFX_ExpUp");
  PlayButton("MangHebutton_Bomb", true);
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(kPushFreeze);
  // Unfreezing comes before the early return below; otherwise a missing row or shop would leave
  // the buttons frozen.
  MyButton::SetIsFreeze(false);
  // Looks up the row by the type that was pushed and not by CurChooseType, which is the current
  // selection and may have moved on.
  const ZorvBlindBoxShopOpenBoxData* row = lastPush_ ? Row(lastPush_->type) : nullptr;
  ZorvBlindBoxShopManager* shop = Shop();
  if (row == nullptr || shop == nullptr) co_return;
  shop->ShowBoxListPageFromOpenPage(*row, *lastPush_, [this] { ShowGetFishWindow(); });
}

void ZorvBlindBoxShopBoxPage::ShowGetFishWindow() {
  // The points were credited with the push; the window only tells how many.
  const int n = lastPush_ ? lastPush_->points : 0;
  BlindBoxShopBoxPageSetText(LabGetFishCount, "+ " + std::to_string(n));
  engine::SetActiveIfPresent(GetFishWindow, true);
  // The slots show the new boxes only from here on, once the box list has called back; Push itself
  // refreshes just the coin label.
  RefreshBoxList();
  BlindBoxShopBoxPagePlay("SFX_Window_Inform");
  BlindBoxShopBoxPagePlay("SFX_F_GetChest");
}

// The points label catches up only when the player confirms, although the points were saved with
// the push. The idle animation, stopped for the push effect, starts again here.
void ZorvBlindBoxShopBoxPage::ConfirmFishWindow() {
  PlayPushButtonAnimation();
  if (ZorvBlindBoxShopManager* shop = Shop()) shop->RefreshIntegralLab();
  engine::SetActiveIfPresent(GetFishWindow, false);
}

void ZorvBlindBoxShopBoxPage::PlayPushButtonAnimation() { PlayButton("MangHeButton_idel", false); }

void ZorvBlindBoxShopBoxPage::GoOpenBoxPage(const ZorvBlindBoxChestData& data) {
  if (!GobjOpenBoxPage) return;
  BlindBoxShopBoxPagePlay("SFX_Window_Inform");
  // The idle animation rests while the open-box page is up; the closing callback set below starts
  // it again.
  if (auto* animation = GobjButtonModel ? GobjButtonModel->GetComponent<engine::Animation>() : nullptr) animation->Stop("MangHeButton_idel");
  GobjOpenBoxPage->gameObject()->SetActive(true);
  GobjOpenBoxPage->InitPage(data);
  // Both callbacks have to be set at each opening, because ClosePage clears them.
  GobjOpenBoxPage->SetCloseChestUiCallBack([this] { RefreshCallBack(); });
  GobjOpenBoxPage->SetClosePageCallBack([this] { PlayPushButtonAnimation(); });
}

// Reached from the open-box page after an opening has been shown. It redraws all slots and both
// shop labels, and still works without a shop, in which case only the slots are refreshed.
void ZorvBlindBoxShopBoxPage::RefreshCallBack() {
  RefreshBoxList();
  if (ZorvBlindBoxShopManager* shop = Shop()) {
    shop->RefreshGameCoinLab();
    shop->RefreshIntegralLab();
  }
}
