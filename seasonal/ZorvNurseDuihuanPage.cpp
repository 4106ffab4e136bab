/*
 * Fills a list of exchange rows from the shared nurse table, trades pills for a row's reward, and
 * redraws whatever that trade changes. The page works out which rows are locked, owned or
 * affordable and pushes the result into one widget per row; each widget keeps a pointer to its
 * table row and two callbacks into the page. A tap runs from the widget to the page to
 * SeasonalShopRules, and completion returns through the widget's GetItChangeBth to the page's
 * DuihuanSuccesCallBack. Child i of the list stands for rows[i], so the two orders must stay in
 * step.
 */
#include "seasonal/ZorvNurseDuihuanPage.h"

#include <algorithm>

#include "analytics/FlurryStatisticsGame.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "seasonal/SeasonalShopRules.h"
#include "seasonal/SeasonalWidgets.h"
#include "seasonal/ZorvNursePages.h"
#include "core/services/ZorvUserInfoService.h"
#include "ui/UiPages.h"

using namespace SeasonalWidgets;

namespace {
}  // namespace

// Returns the service's own vector by reference. Widgets keep the address of their row in
// ItemDuiHuanInfo, so growing, sorting or clearing it while they are in use would leave those
// pointers dangling.
std::vector<ZorvNurseDuiHuanItemInfo>& ZorvNurseDuihuanPage::Rows() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetNurseDuiHuanList();
}

bool ZorvNurseDuihuanPage::Owns(const std::string& code) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetRewardIsOwn(code);
}

void ZorvNurseDuihuanPage::DescribeFields(engine::Fields<ZorvNurseDuihuanPage>& fields) {
  fields.Add("GobjDuiHuanList", &ZorvNurseDuihuanPage::GobjDuiHuanList).Add("PageController", &ZorvNurseDuihuanPage::PageController);
}

void ZorvNurseDuihuanPage::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvNurseDuihuanPage, ShowZhenTongBuff)); }

int ZorvNurseDuihuanPage::LanYaoCount() const { return Factory()->GetZorvUserInfoService()->GetNurseLanYaoCount(); }
int ZorvNurseDuihuanPage::HongYaoCount() const { return Factory()->GetZorvUserInfoService()->GetNurseHongYaoCount(); }
int ZorvNurseDuihuanPage::JinYaoCount() const { return Factory()->GetZorvUserInfoService()->GetNurseJinYaoCount(); }
int ZorvNurseDuihuanPage::LanHongYaoCount() const { return Factory()->GetZorvUserInfoService()->GetNurseLanHongCount(); }

bool ZorvNurseDuihuanPage::CanDuiHuan(const ZorvNurseDuiHuanItemInfo& row) const { return SeasonalShopRules::NurseCanExchange(row); }

// The search starts at 0, so an empty table yields 0.
int ZorvNurseDuihuanPage::GetDuiHuanItemMaxOrder() const {
  int highest = 0;
  for (const ZorvNurseDuiHuanItemInfo& row : Rows()) highest = std::max(highest, row.UnlockOrder);
  return highest;
}

// The comparison is strict, so rows sharing an order do not block each other. With orders 0, 1 and
// 2 and only 0 owned, row 1 is open, while row 2 is locked because row 1 is still missing.
bool ZorvNurseDuihuanPage::iSlock(const ZorvNurseDuiHuanItemInfo& row) const {
  if (Owns(row.ID)) return false;
  for (const ZorvNurseDuiHuanItemInfo& other : Rows()) {
    if (other.UnlockOrder < row.UnlockOrder && !Owns(other.ID)) return true;
  }
  return false;
}

// Maps a table index to the list child at the same index. The result is null when the list is
// unset, has too few children, or the child lacks the component, so callers must test it.
ZorvNurseDuiHuanItem* ZorvNurseDuihuanPage::WidgetOf(std::size_t index) const {
  if (!GobjDuiHuanList) return nullptr;
  engine::Transform* list = GobjDuiHuanList->transform();
  if (static_cast<int>(index) >= list->childCount()) return nullptr;
  return list->GetChild(static_cast<int>(index))->gameObject()->GetComponent<ZorvNurseDuiHuanItem>();
}

void ZorvNurseDuihuanPage::RefreshDuiHuanPage() { RefreshDuiHuanList(); }

void ZorvNurseDuihuanPage::RefreshDuiHuanList() {
  // Falls back to a lookup by name when the field was not bound, and keeps the result for later
  // calls.
  if (!GobjDuiHuanList) GobjDuiHuanList = NamedObject(transform(), "DuiHuanList");
  if (!GobjDuiHuanList) return;
  std::vector<ZorvNurseDuiHuanItemInfo>& rows = Rows();
  engine::Transform* list = GobjDuiHuanList->transform();
  // Adds only the missing rows, so repeated refreshes reuse the widgets. A failed load must break
  // out, because the child count would no longer grow and the loop would not end.
  while (list->childCount() < static_cast<int>(rows.size())) {
    if (UiPages::Load(kRowTemplate, list) == nullptr) break;
  }
  for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < list->childCount(); ++i) {
    engine::Transform* child = list->GetChild(static_cast<int>(i));
    // Rows run downwards: index 0 sits at y = 150, index 1 at 0 and index 2 at -150.
    child->SetLocalPosition({DuiHuanListItemStartPos.x, DuiHuanListItemStartPos.y + POS_Y_JianJu * static_cast<float>(i),
                             DuiHuanListItemStartPos.z});
    child->SetLocalEulerAngles({0, 0, 0});
    child->SetLocalScale({1, 1, 1});
    child->gameObject()->SetActive(true);
    RefreshDuiHuanItem(child->gameObject()->GetComponent<ZorvNurseDuiHuanItem>(), rows[i]);
  }
}

// Accepts null so that the result of WidgetOf can be passed straight in.
void ZorvNurseDuihuanPage::RefreshDuiHuanItem(ZorvNurseDuiHuanItem* widget, const ZorvNurseDuiHuanItemInfo& row) {
  if (widget == nullptr) return;
  widget->SetNewTipsNeedShow(CanDuiHuan(row));
  const bool locked = iSlock(row);
  const bool owned = Owns(row.NurseDuiHuanReward.rewardType);
  widget->ItemDuiHuanInfo = &row;
  widget->SetlockInfo(row.UnlockOrder);
  widget->SetUnlockAndNotGetInfo(row, LanYaoCount(), HongYaoCount(), JinYaoCount(), LanHongYaoCount());
  engine::Ref<ZorvNurseDuihuanPage> self(this);
  // Both callbacks are installed again on each refresh, because GetItChangeBth empties the reward
  // one after use. They hold a Ref and test it, since a reveal can finish after the page has gone.
  widget->SetGetItCallBack(
      row, [self](const ZorvNurseDuiHuanItemInfo& r, std::function<void()> done) { if (self) self->ClickDuiHuanBthCallBack(r, std::move(done)); },
      [self](const ZorvNurseDuiHuanItemInfo& r) { if (self) self->DuihuanSuccesCallBack(r); });
  widget->SetItemZhuangtai(locked, owned);
}

// Updates the tip on each row, not just the exchanged one: pills spent on one row can make another
// unaffordable.
void ZorvNurseDuihuanPage::RefreshDuiHuanListBthNewTips() {
  std::vector<ZorvNurseDuiHuanItemInfo>& rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (ZorvNurseDuiHuanItem* widget = WidgetOf(i)) widget->SetNewTipsNeedShow(CanDuiHuan(rows[i]));
  }
}

void ZorvNurseDuihuanPage::ClickDuiHuanBthCallBack(const ZorvNurseDuiHuanItemInfo& row, std::function<void()> done) {
  // On refusal nothing on the page is redrawn. On success the widget's completion callback now
  // belongs to the rules call, so done must not be used below this line.
  if (!SeasonalShopRules::ExchangeNurseRow(row, std::move(done))) {
    Toast("Nurse_YaoNot_Enough_Tips");
    return;
  }
  RefreshDuiHuanListBthNewTips();
  if (PageController) {
    PageController->RefreshPillCount();
    PageController->ShowYeQianFreeTips();
  }
  RefreshNextOneDuiHuanItem(row);
}

// Reached from GetItChangeBth once the exchange reports completion. The full list refresh redraws
// the locks that the new piece may have opened and reinstalls the callback that was just consumed.
void ZorvNurseDuihuanPage::DuihuanSuccesCallBack(const ZorvNurseDuiHuanItemInfo& row) {
  if (PageController) PageController->RefreshPillCount();
  RefreshNextOneDuiHuanItem(row);
  RefreshDuiHuanList();
  const std::string& code = row.NurseDuiHuanReward.rewardType;
  // Only weapon codes are reported: "w114" gives 114. The size test keeps a lone "w" out, and a
  // tail that does not parse as a number is skipped.
  if (code.size() > 1 && (code[0] == 'w' || code[0] == 'W')) {
    if (const std::optional<std::int32_t> id = engine::NumberFormat::ParseInt32(std::string_view(code).substr(1))) {
      FlurryStatisticsGame::Get_Weapon_Success_Detail(*id, "hs_duihuan");
    }
  }
}

void ZorvNurseDuihuanPage::RefreshNextOneDuiHuanItem(const ZorvNurseDuiHuanItemInfo& row) {
  std::vector<ZorvNurseDuiHuanItemInfo>& rows = Rows();
  auto found = std::find_if(rows.begin(), rows.end(), [&row](const ZorvNurseDuiHuanItemInfo& r) { return r.ID == row.ID; });
  // The highest step has no successor to open, so there is nothing to refresh.
  if (found == rows.end() || found->UnlockOrder >= GetDuiHuanItemMaxOrder()) return;
  // The table runs from the highest step to the lowest, so walking towards index 0 climbs the
  // steps. With orders 5 to 0, exchanging order 2 at index 3 tries index 2 (order 3) first and
  // passes over pieces already owned. The index is signed so that the loop can end at -1.
  for (std::ptrdiff_t i = (found - rows.begin()) - 1; i >= 0; --i) {
    if (Owns(rows[static_cast<std::size_t>(i)].ID)) continue;
    RefreshDuiHuanItem(WidgetOf(static_cast<std::size_t>(i)), rows[static_cast<std::size_t>(i)]);
    return;
  }
}

void ZorvNurseDuihuanPage::ShowZhenTongBuff() {
  std::vector<ZorvNurseDuiHuanItemInfo>& rows = Rows();
  // Calling front() on an empty vector is undefined, so an empty table is handled first. Otherwise
  // the front row is the highest step.
  if (rows.empty()) {
    ShowWeaponIntro("");
    return;
  }
  ShowWeaponIntro(rows.front().ID);
}

// ---- one row ----

void ZorvNurseDuiHuanItem::DescribeFields(engine::Fields<ZorvNurseDuiHuanItem>& fields) {
  // The first need's label and sprite names end their stem in a lower-case letter l, not the digit
  // 1, both in the string and in the member.
  fields.Add("LabTiaoJianl", &ZorvNurseDuiHuanItem::LabTiaoJianl)
      .Add("LabTiaoJian2", &ZorvNurseDuiHuanItem::LabTiaoJian2)
      .Add("LabTiaoJian3", &ZorvNurseDuiHuanItem::LabTiaoJian3)
      .Add("LabTiaoJian4", &ZorvNurseDuiHuanItem::LabTiaoJian4)
      .Add("SpriTiaoJianlName", &ZorvNurseDuiHuanItem::SpriTiaoJianlName)
      .Add("SpriTiaoJian2Name", &ZorvNurseDuiHuanItem::SpriTiaoJian2Name)
      .Add("SpriTiaoJian3Name", &ZorvNurseDuiHuanItem::SpriTiaoJian3Name)
      .Add("SpriTiaoJian4Name", &ZorvNurseDuiHuanItem::SpriTiaoJian4Name)
      .Add("SpriteItemTypeIcon", &ZorvNurseDuiHuanItem::SpriteItemTypeIcon)
      .Add("SpriteItemTypeShardowIcon", &ZorvNurseDuiHuanItem::SpriteItemTypeShardowIcon)
      .Add("SprGetITBthBg1", &ZorvNurseDuiHuanItem::SprGetITBthBg1)
      .Add("SprGetITBthBg2", &ZorvNurseDuiHuanItem::SprGetITBthBg2)
      .Add("GobjLock", &ZorvNurseDuiHuanItem::GobjLock)
      .Add("GobjGot", &ZorvNurseDuiHuanItem::GobjGot)
      .Add("GobjUnlock", &ZorvNurseDuiHuanItem::GobjUnlock)
      .Add("GobjNewTips", &ZorvNurseDuiHuanItem::GobjNewTips)
      .Add("GobjUnlockTiaoJianList", &ZorvNurseDuiHuanItem::GobjUnlockTiaoJianList)
      .Add("GobjLOCKICON", &ZorvNurseDuiHuanItem::GobjLOCKICON);
}

void ZorvNurseDuiHuanItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvNurseDuiHuanItem, ClickGetIT));
  table.Add(ZORV_MESSAGE(ZorvNurseDuiHuanItem, ClickUnlockItme));
}

void ZorvNurseDuiHuanItem::SetGetItCallBack(const ZorvNurseDuiHuanItemInfo& row,
                                           std::function<void(const ZorvNurseDuiHuanItemInfo&, std::function<void()>)> onClick,
                                           std::function<void(const ZorvNurseDuiHuanItemInfo&)> onGot) {
  ItemDuiHuanInfo = &row;
  ClickGetItCallBack = std::move(onClick);
  GetRewardCallBack = std::move(onGot);
}

// Shows exactly one of the three state objects. The lock wins over ownership if both flags are
// set.
void ZorvNurseDuiHuanItem::SetItemZhuangtai(bool locked, bool owned) {
  Show(GobjUnlock, !locked && !owned);
  Show(GobjLock, locked);
  Show(GobjGot, owned && !locked);
}

// The argument order differs from the slot order: gold is the third argument but fills slot 4, and
// blueRed is the fourth but fills slot 3. Holding exactly the needed amount counts as met, so a
// need of 0 is met with no pills.
void ZorvNurseDuiHuanItem::SetUnlockAndNotGetInfo(const ZorvNurseDuiHuanItemInfo& row, int blue, int red, int gold, int blueRed) {
  SetText(LabTiaoJianl, std::to_string(row.NeedLanYao));
  SetText(LabTiaoJian2, std::to_string(row.NeedHongYao));
  SetText(LabTiaoJian3, std::to_string(row.NeedLanHongYao));
  SetText(LabTiaoJian4, std::to_string(row.NeedJinYao));
  SetYaoWanBg(SpriTiaoJianlName, blue >= row.NeedLanYao);
  SetYaoWanBg(SpriTiaoJian2Name, red >= row.NeedHongYao);
  SetYaoWanBg(SpriTiaoJian3Name, blueRed >= row.NeedLanHongYao);
  SetYaoWanBg(SpriTiaoJian4Name, gold >= row.NeedJinYao);
  SetGetITBthColor(blue >= row.NeedLanYao && red >= row.NeedHongYao && gold >= row.NeedJinYao && blueRed >= row.NeedLanHongYao);
}

// The first row with this order decides, and a step that no row has counts as not owned.
bool ZorvNurseDuiHuanItem::GetItemiSOwn(int step) const {
  for (const ZorvNurseDuiHuanItemInfo& row : ZorvNurseDuihuanPage::Rows()) {
    if (row.UnlockOrder == step) return ZorvNurseDuihuanPage::Owns(row.ID);
  }
  return false;
}

void ZorvNurseDuiHuanItem::SetlockInfo(int step) {
  if (GobjUnlockTiaoJianList) {
    engine::Transform* list = GobjUnlockTiaoJianList->transform();
    for (int j = 0; j < list->childCount(); ++j) {
      engine::Transform* child = list->GetChild(j);
      // Entry j stands for step j, so only the steps before this row's own are shown: step 3 shows
      // entries 0, 1 and 2, and step 0 shows none. Within an entry, child 0 marks an owned piece
      // and child 1 a missing one.
      child->gameObject()->SetActive(j < step);
      if (j >= step) continue;
      const bool owned = GetItemiSOwn(j);
      if (child->childCount() > 0) child->GetChild(0)->gameObject()->SetActive(owned);
      if (child->childCount() > 1) child->GetChild(1)->gameObject()->SetActive(!owned);
    }
    if (GobjLOCKICON) {
      // Shifts the icon left by 45 for each hidden entry. With five entries and step 3, x is 239 -
      // 45 * 2 = 149.
      GobjLOCKICON->transform()->SetLocalPosition({239.0f - JiesuoTiaojianICONjianJu * static_cast<float>(list->childCount() - step), 0, 0});
    }
  }
  SetItemICON(step);
}

void ZorvNurseDuiHuanItem::SetItemICON(int step) {
  static constexpr const char* kIcons[] = {"a1-xiezi", "a1-shou", "a1-kuzi", "a1-yifu", "a1-maozi", "a1-wuqi"};
  // Keeps the index inside the six names; any other step leaves both sprites as they were.
  if (step < 0 || step > 5) return;
  SetSprite(SpriteItemTypeIcon, kIcons[step]);
  SetSprite(SpriteItemTypeShardowIcon, kIcons[step]);
}

void ZorvNurseDuiHuanItem::SetNewTipsNeedShow(bool shown) { Show(GobjNewTips, shown); }

void ZorvNurseDuiHuanItem::SetGetITBthColor(bool allMet) {
  Tint(SprGetITBthBg1, allMet ? kAllMetBg1 : kNotAllBg1);
  Tint(SprGetITBthBg2, allMet ? kAllMetBg2 : kNotAllBg2);
}

void ZorvNurseDuiHuanItem::SetYaoWanBg(const engine::Ref<engine::AtlasSprite>& sprite, bool met) {
  SetSprite(sprite, met ? "BOX01" : "Player_saishi_Jiangpin_bg_liang");
  Tint(sprite, met ? kMet : kNotMet);
}

void ZorvNurseDuiHuanItem::ClickUnlockItme() { Toast("NURSE_COLLECT_PART_TIPS"); }

void ZorvNurseDuiHuanItem::ClickGetIT() {
  if (ItemDuiHuanInfo == nullptr || !ClickGetItCallBack) return;
  // Completion may come after this widget is destroyed, so the callback holds a Ref and tests it.
  engine::Ref<ZorvNurseDuiHuanItem> self(this);
  ClickGetItCallBack(*ItemDuiHuanInfo, [self] { if (self) self->GetItChangeBth(); });
}

void ZorvNurseDuiHuanItem::GetItChangeBth() {
  SetItemZhuangtai(false, true);
  // Taken out of the member before the call, because got leads to a list refresh that assigns
  // GetRewardCallBack anew. Clearing the member afterwards would wipe that new callback, and
  // running it in place would replace a function while it executes.
  std::function<void(const ZorvNurseDuiHuanItemInfo&)> got = std::move(GetRewardCallBack);
  GetRewardCallBack = nullptr;
  if (got && ItemDuiHuanInfo != nullptr) got(*ItemDuiHuanInfo);
}
