/*
 * Fills the reward, rank and bonus sections of an event's detail page, and carries out the
 * purchase or loan of a bonus item. Each refresh method stores the event id, grows a list of child
 * cells to the number of records, hides them all, then fills and shows the ones it needs, so cells
 * are reused between events. A press on a bonus bar runs the callback set by RfreshAddition, which
 * leads through EventDressBuy to coins, real money, an advert loan or an unlock hint. Bought items
 * wait on the payment deliveries' queue until DelayshowReward reveals them, while a loan is just a
 * stored end time. Relay then redraws the one bar and adds its value to the total.
 */
#include "events/detail/ZorvEventDetailSections.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/ITaskService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Purse.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/text/WholeNumber.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/detail/ZorvEventGuideWindows.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/EventPageRules.h"
#include "events/prize/EventRewardArt.h"
#include "events/prize/ZorvEventProcessRewardItem.h"
#include "rewards/AdSequence.h"
#include "ui/UiPages.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/ItemBar.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

using namespace eventpages;

namespace {

// kCoinPackSource: the coin pack's source code for a bonus item short of coins.
constexpr int kCoinPackSource = 111;

ITaskService* Tasks() { return ServiceFactory::ComposedTaskService(); }

// Works byte by byte. The cast to unsigned char is needed because std::toupper has undefined
// behaviour for negative values, which bytes of non-ASCII text can be where char is signed.
std::string EventDetailSectionsUpper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Without a composed task service the name "Score" is used, so callers get a sprite name either
// way.
std::string TaskIcon(std::string_view measure) {
  ITaskService* tasks = Tasks();
  return tasks != nullptr ? tasks->GetTaskIconByType(measure) : std::string("Score");
}

// Grow: at least `count` children under `parent`, the missing ones made from `path`.
void Grow(engine::GameObject* parent, int count, std::string_view path) {
  // Children beyond count are left in place, so the list keeps the size of the largest event shown
  // so far. That is why callers hide all children afterwards and show the ones they fill.
  if (parent == nullptr) return;
  while (parent->transform()->childCount() < count) {
    // A failed load must leave the loop: the child count would not rise and the loop would not
    // end. Callers therefore have to cope with fewer children than they asked for.
    if (UiPages::Load(path, parent->transform()) == nullptr) {
      engine::Log::Warning("event detail: " + std::string(path) + " did not build; the section shows what it has");
      return;
    }
  }
}

// Run after Grow and before filling. A list that held eight cells for one event and needs five for
// the next would otherwise still show the last three with old content.
void HideChildren(engine::GameObject* parent) {
  if (parent == nullptr) return;
  for (int i = 0; i < parent->transform()->childCount(); ++i) parent->transform()->GetChild(i)->gameObject()->SetActive(false);
}

template <typename T>
T* ChildComponent(engine::GameObject* parent, int index) {
  // Null stands both for a missing child and for a child without a T, so callers test a single
  // pointer.
  engine::GameObject* child = ChildObject(parent, index);
  return child != nullptr ? child->GetComponent<T>() : nullptr;
}

// NotFound: a bonus item the tables lack stays locked; said once per key.
void NotFound(const std::string& key) {
  static std::set<std::string> said;
  if (said.insert(key).second) engine::Log::Warning("event detail: the bonus item " + key + " is in no table; its bar stays locked");
}

// Ticks are 100 ns long, ten million to a second. Loan ends are stored in this unit, counted from
// the server time service, so a new loan end has to be built from this value too.
std::int64_t EventDetailSectionsNowTicks() { return ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks(); }
constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

// Returns whether the cell now shows a reward. The code "-1" means no reward and is tested first,
// so no drawing is tried for it; a code that cannot be drawn hides the cell as well. A count of 5
// reads "x5".
bool FillRewardCell(ItemBar* cell, const std::string& code, int count) {
  if (cell == nullptr) return false;
  if (code == "-1" || !event_reward_art::Draw(cell->SprMainICON.Get(), code, event_reward_art::kRankCell)) {
    cell->gameObject()->SetActive(false);
    return false;
  }
  cell->SetMainIntro("x" + std::to_string(count), engine::Color::white());
  cell->gameObject()->SetActive(true);
  return true;
}

// ---- the milestone bar ----------------------------------------------------------------------

void ZorvEventDetailProcess::DescribeFields(engine::Fields<ZorvEventDetailProcess>& fields) {
  using C = ZorvEventDetailProcess;
  fields.Add("GobjProcessRewardList", &C::GobjProcessRewardList)
      .Add("GobjMarkList", &C::GobjMarkList)
      .Add("SliderProcessTotal", &C::SliderProcessTotal)
      .Add("LabCurSelfProgressText", &C::LabCurSelfProgressText)
      .Add("LabProcessTypeText", &C::LabProcessTypeText)
      .Add("SprProcessTypeICON", &C::SprProcessTypeICON);
}

// Redraws the milestone bar and brings the task service in line with the player's progress. Marks,
// tasks and cells share one index: step i uses lands[i], the i-th mark object and the i-th cell.
// Mark objects are not grown here, so a step without one gets just its cell. Ends by starting the
// delayed prize check if the player has a result for the event.
void ZorvEventDetailProcess::RefreshProcessTask(const ZorvEventInfo& event, bool yesterday) {
  currecteventid = event.id;
  IsYestoday = yesterday;
  const std::vector<EventLandRankReward>& lands = event.Lands();
  const int n = static_cast<int>(lands.size());
  Grow(GobjProcessRewardList.Get(), n, kCellTemplate);
  HideChildren(GobjMarkList.Get());
  HideChildren(GobjProcessRewardList.Get());
  // No stored result counts as progress 0 for the drawing, but the two cases stay apart: the prize
  // check at the end needs a result to exist.
  const std::optional<EventResult> own = Events()->GetPlayerEventUserRankInfoById(event.id);
  const int progress = own ? own->progress : 0;
  if (SprProcessTypeICON) SprProcessTypeICON->SetSpriteName(TaskIcon(event.target_id));
  std::vector<int> marks;
  for (const EventLandRankReward& land : lands) marks.push_back(land.mark_count);
  const ProgressView view = Progress(marks, progress);
  ITaskService* tasks = Tasks();
  for (int i = 0; i < n; ++i) {
    const int mark = marks[static_cast<std::size_t>(i)];
    const int taskId = ZorvEventService::GetEventTaskIdByEventId(event.id, i);
    if (tasks != nullptr) {
      // Completion is recomputed on each refresh. With marks 100 and 300 and progress 150, the
      // first task is set complete and the second is not. The second also has its reward-taken
      // flag cleared, so a flag left from before cannot count for a step not yet reached; the flag
      // of a reached step is left alone.
      tasks->SetTaskIsComplete(taskId, progress >= mark, true);
      tasks->SetTaskProgressCurrentCount(taskId, progress);
      if (progress < mark) tasks->SetTaskIsGetReward(taskId, false);
    }
    // view.current counts from 1 while i counts from 0. Once all steps are complete no step is
    // highlighted.
    const bool current = view.current == i + 1 && !view.allComplete;
    if (engine::GameObject* markObject = ChildObject(GobjMarkList.Get(), i)) {
      // The last mark is passed along as the scale of the bar, so the list is expected to end with
      // its largest mark. marks.back() needs a non-empty list, which holds inside this loop.
      markObject->transform()->SetLocalPosition({MarkX(mark, marks.back()), 203.1f, 0});
      markObject->SetName(std::to_string(i + 1));
      if (auto* bar = markObject->GetComponent<ItemBar>()) {
        bar->SetMainIntro(std::to_string(i + 1), engine::Color::white());
        bar->SetItemBg("Player_white_point", current ? Rgb(255, 127, 0) : Rgb(0, 0, 0, 100));
      }
      markObject->SetActive(true);
    }
    // Six cells a row under the bar, the outer ones inside the page's edges; a step without a
    // reward ("-1") shows no cell.
    auto* cell = ChildComponent<ZorvEventProcessRewardItem>(GobjProcessRewardList.Get(), i);
    // Column offsets run from -250 for i = 0 to 250 for i = 5. Step i = 6 starts the second row at
    // x = -250, y = -130; the integer division i / 6 gives the row.
    if (cell != nullptr) cell->transform()->SetLocalPosition({(static_cast<float>(i % 6) - 2.5f) * 100.0f, -130.0f * static_cast<float>(i / 6), 0});
    const EventLandRankReward& land = lands[static_cast<std::size_t>(i)];
    if (cell != nullptr && land.trophy_id != "-1") {
      const bool complete = progress >= mark;
      cell->SetTagetCount(mark, complete, yesterday);
      cell->SetProcessIndexText(i + 1);
      cell->SetProcessSprRewardICON(land.trophy_id, "HeadIcons", "Goods");
      cell->SetLabRewardCountText(land.trophy_count);
      cell->SetRewardIndexBG(current);
      cell->SetRewardItemBg(complete, yesterday);
      cell->gameObject()->SetActive(true);
    }
  }
  if (LabProcessTypeText) LabProcessTypeText->SetText(EventDetailSectionsUpper(event.LandRankDes()));
  if (LabCurSelfProgressText) LabCurSelfProgressText->SetText(view.text);
  if (SliderProcessTotal) SliderProcessTotal->SetFillAmount(view.bar);
  // On an inactive section no prize check is started. Since that check is what takes over the
  // touch freeze, the freeze is lifted here before leaving.
  if (!gameObject()->activeInHierarchy()) {
    MyButton::SetIsFreeze(false);
    return;
  }
  if (own) {
    // Stopping the earlier routine restarts the wait, so two refreshes within half a second lead
    // to one prize popup instead of two.
    StopRoutine("DelayCheckProcessReward");
    StartRoutine("DelayCheckProcessReward", DelayCheckProcessReward(event.id));
  }
}

// Goes through all children, hidden ones included, because a cell hidden by a later refresh can
// still hold the picture of an earlier event.
void ZorvEventDetailProcess::CleanObjectFromPool() {
  if (!GobjProcessRewardList) return;
  for (int i = 0; i < GobjProcessRewardList->transform()->childCount(); ++i) {
    if (auto* cell = ChildComponent<ZorvEventProcessRewardItem>(GobjProcessRewardList.Get(), i)) cell->CleanObj();
  }
}

// Holds touches while it waits half a second, then hands the event to the prize popup. It takes an
// id and looks the event up again after the wait, so it works with the data as it stands then and
// not with a copy from before.
engine::Routine ZorvEventDetailProcess::DelayCheckProcessReward(int eventId) {
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(0.5);
  const std::optional<ZorvEventInfo> event = Events()->GetZorvEventInfoById(eventId);
  if (!event) co_return;
  ++prizeChecks;
  if (ZorvCommonPopup* hub = Hub()) hub->Open(pages::kEventProcessPrize, {{*event}});
}

// ---- the final-rank rewards -------------------------------------------------------------------

void ZorvEventDetailRanKRewardItem::DescribeFields(engine::Fields<ZorvEventDetailRanKRewardItem>& fields) {
  using C = ZorvEventDetailRanKRewardItem;
  fields.Add("RewardList", &C::RewardList).Add("LabRankArea", &C::LabRankArea).Add("RankInfoShuXian", &C::RankInfoShuXian).Add("ItemBG", &C::ItemBG);
}

// Fills one band's reward cells from the right. With 4 cells and 2 rewards, cells 2 and 3 are used
// and 0 and 1 stay hidden. The number of cells is fixed by the row's template: extra rewards are
// cut off with a warning, which also keeps the offset cells - k from going negative.
void ZorvEventDetailRanKRewardItem::SetRewardList(const EventFinalRankReward& band, bool yesterday) {
  HideChildren(RewardList.Get());
  const std::vector<ZorvReward> rewards = ZorvEventService::GetFinRankZorvRewardListFromRewardStr(band.rewards);
  const int cells = RewardList ? RewardList->transform()->childCount() : 0;
  int k = static_cast<int>(rewards.size());
  if (k > cells) {
    engine::Log::Warning("event detail: a rank band holds " + std::to_string(k) + " rewards for " + std::to_string(cells) +
                         " cells; the first are shown");
    k = cells;
  }
  for (int j = 0; j < k; ++j) {
    auto* cell = ChildComponent<ItemBar>(RewardList.Get(), j + (cells - k));
    const ZorvReward& reward = rewards[static_cast<std::size_t>(j)];
    // FillRewardCell has already hidden a cell it could not draw, so there is no background to
    // tint. A null cell takes the same way out, which makes the dereference below valid.
    if (!FillRewardCell(cell, reward.rewardType, reward.rewardCount)) continue;
    if (cell->ItemBG) {
      // The pale tint marks the first reward of a band that shows more than three. Bands with up
      // to three rewards use the day's colour throughout.
      const bool pale = j == 0 && k > 3;
      cell->ItemBG->SetColor(pale ? Rgb(255, 244, 154) : yesterday ? Rgb(255, 110, 127, 76) : Rgb(110, 157, 234, 76));
    }
  }
}

void ZorvEventDetailRanKRewardItem::SetLabRankAreaText(const std::string& text, bool yesterday) {
  if (LabRankArea) LabRankArea->SetText(text);
  if (RankInfoShuXian) RankInfoShuXian->SetColor(yesterday ? Rgb(255, 110, 128) : Rgb(110, 165, 217));
}

void ZorvEventDetailRanKRewardItem::SetFenxianShow(bool show) { Show(ItemBG.Get(), show); }

// Clears the pictures FillRewardCell drew. Cells hidden by a later fill are cleared too, since
// hiding alone does not release a picture.
void ZorvEventDetailRanKRewardItem::CleanObjectFromPool() {
  if (!RewardList) return;
  for (int i = 0; i < RewardList->transform()->childCount(); ++i) {
    if (auto* cell = ChildComponent<ItemBar>(RewardList.Get(), i)) event_reward_art::Clear(cell->SprMainICON.Get());
  }
}

void ZorvEventDetailRankRewards::CleanObjectFromPool() {
  if (!RankList) return;
  for (int i = 0; i < RankList->transform()->childCount(); ++i) {
    if (auto* row = ChildComponent<ZorvEventDetailRanKRewardItem>(RankList.Get(), i)) row->CleanObjectFromPool();
  }
}

void ZorvEventDetailRankRewards::DescribeFields(engine::Fields<ZorvEventDetailRankRewards>& fields) {
  using C = ZorvEventDetailRankRewards;
  fields.Add("LabRankTitle", &C::LabRankTitle)
      .Add("SprRankTypeRankBthICON", &C::SprRankTypeRankBthICON)
      .Add("SprSelfUseicon", &C::SprSelfUseicon)
      .Add("LabSelfMingci", &C::LabSelfMingci)
      .Add("LabSelfMingciFuhao", &C::LabSelfMingciFuhao)
      .Add("LabNOMingci", &C::LabNOMingci)
      .Add("RankList", &C::RankList)
      .Add("RankUseEnglishFont", &C::RankUseEnglishFont);
}

// Draws the title, the player's avatar and one row per rank band. The player's own place is not
// set here; RefreshEventDetailPageSelfRank does that separately. An event without a band list is
// treated as one with an empty list, which leaves all rows hidden.
void ZorvEventDetailRankRewards::RefreshRankRewards(const ZorvEventInfo& event, bool yesterday) {
  currecteventid = event.id;
  IsYestoday = yesterday;
  if (LabRankTitle) LabRankTitle->SetText(EventDetailSectionsUpper(event.FinalRankDes()));
  if (SprRankTypeRankBthICON) {
    // Rank type "0" has a fixed trophy sprite; other types are looked up as a task measure.
    SprRankTypeRankBthICON->SetSpriteName(event.rank_type != "0" ? TaskIcon(event.rank_type) : std::string("Player_Icon_Jiangbei_Big"));
  }
  SetUserINFO();
  const std::vector<EventFinalRankReward> bands = event.eventFinalRankRewardList.value_or(std::vector<EventFinalRankReward>{});
  const int n = static_cast<int>(bands.size());
  Grow(RankList.Get(), n, kRowTemplate);
  HideChildren(RankList.Get());
  // Bound by the real child count as well as by n, because Grow can stop early when a row does not
  // build. The rows that exist are still filled.
  for (int i = 0; i < n && RankList && i < RankList->transform()->childCount(); ++i) {
    engine::GameObject* rowObject = ChildObject(RankList.Get(), i);
    rowObject->transform()->SetLocalPosition({0, -kRowHeight * static_cast<float>(i), 0});
    auto* row = rowObject->GetComponent<ZorvEventDetailRanKRewardItem>();
    if (row == nullptr) continue;
    const EventFinalRankReward& band = bands[static_cast<std::size_t>(i)];
    row->SetRewardList(band, yesterday);
    if (row->ItemBG) row->ItemBG->SetColor(yesterday ? Rgb(255, 110, 127, 76) : Rgb(110, 165, 217, 76));
    // Each row except the last one of the event keeps its ItemBG visible. With 4 bands, rows 0 to
    // 2 show it and row 3 does not.
    row->SetFenxianShow(i + 1 < n);
    rowObject->SetActive(true);
    // A band with start 4 and end 10 reads "4 - 10".
    row->SetLabRankAreaText(std::to_string(band.start_num) + " - " + std::to_string(band.end_num), yesterday);
  }
}

// The avatar falls back to the first icon of the game data in each failing case: no account text,
// text that does not parse, or no "picString" in it. With an empty icon table the fallback itself
// is an empty name.
void ZorvEventDetailRankRewards::SetUserINFO() {
  if (!SprSelfUseicon) return;
  const std::vector<UserICON>& icons = Factory()->GetZorvGameDataService()->GetUserICON();
  const std::string first = icons.empty() ? std::string() : icons.front().ICONName;
  std::string name = first;
  const std::string account = Factory()->GetZorvUserInfoService()->GetZorvUserInfo();
  if (!account.empty()) {
    if (engine::JsonParseResult parsed = engine::ParseJsonObject(account)) {
      if (std::optional<std::string> pic = engine::JsonString(parsed.value, "picString")) name = *pic;
    }
  }
  // Only an avatar name ("a...") picks the sprite; anything else the account holds shows the first.
  SprSelfUseicon->SetSpriteName(name.starts_with('a') ? name : first);
}

// Puts a neutral "--" in place of the number and empties the suffix, so the place of the event
// shown before does not stay visible.
void ZorvEventDetailRankRewards::RestMingci() {
  if (LabSelfMingci) LabSelfMingci->SetText("--");
  if (LabSelfMingciFuhao) LabSelfMingciFuhao->SetText("");
}

// A place counts when the player has a result and the rank is at least 1; both are needed, and
// otherwise the "no place" label is shown. The two Show calls at the end use opposite conditions,
// so exactly one of the two labels is meant to be visible at a time.
void ZorvEventDetailRankRewards::RefreshEventDetailPageSelfRank(const ZorvEventInfo& event) {
  currecteventid = event.id;
  const int place = Events()->GeEventRank(event.id);
  const bool result = Events()->GetPlayerEventUserRankInfoById(event.id).has_value();
  if (result && place >= 1 && LabSelfMingci) {
    LabSelfMingci->SetText(std::to_string(place));
    // An empty font name leaves the label's present font in place. The size is set in both cases.
    if (!RankUseEnglishFont.empty()) LabSelfMingci->SetFont(RankUseEnglishFont);
    LabSelfMingci->SetFontSize(60);
  }
  if (result && LabSelfMingciFuhao) LabSelfMingciFuhao->SetText(std::string(OrdinalSuffix(place)));
  Show(LabNOMingci.Get(), !result || place < 1);
  Show(LabSelfMingci.Get(), result && place > 0);
}

// ---- the bonus items --------------------------------------------------------------------------

void ZorvEventAddtionItemController::DescribeFields(engine::Fields<ZorvEventAddtionItemController>& fields) {
  using C = ZorvEventAddtionItemController;
  fields.Add("SprIcon", &C::SprIcon)
      .Add("LabName", &C::LabName)
      .Add("LabAddtion", &C::LabAddtion)
      .Add("Bg", &C::Bg)
      .Add("Button", &C::Button)
      .Add("LabButton", &C::LabButton)
      .Add("GotMark", &C::GotMark)
      .Add("SprButtonICON", &C::SprButtonICON)
      .Add("SprButtonBG", &C::SprButtonBG)
      .Add("SprMainICON", &C::SprMainICON)
      .Add("SprAddTypeBaifenhao", &C::SprAddTypeBaifenhao)
      .Add("SprAddInfoBG", &C::SprAddInfoBG)
      .Add("SprATKICON", &C::SprATKICON)
      .Add("LabGotit", &C::LabGotit)
      .Add("LabDaoJishi", &C::LabDaoJishi)
      .Add("LabOffMessege", &C::LabOffMessege)
      .Add("LabYuanjia", &C::LabYuanjia)
      .Add("LabATK", &C::LabATK)
      .Add("GobjTryEvtAddtion", &C::GobjTryEvtAddtion)
      .Add("GobjFREE", &C::GobjFREE)
      .Add("GobjATK", &C::GobjATK);
}

void ZorvEventAddtionItemController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvEventAddtionItemController, ClickButton));
}

// Pure decision from four inputs, with ownership first, so an owned item ignores its way. Way 0 is
// locked, way 3 is for sale where the store can take payment and locked elsewhere, and way 4
// depends on a running loan. For example, not owned, way 3 and canPay false gives Locked, while
// way 4 with a loan running gives Lent. Other ways show a price.
ZorvEventAddtionItemController::ButtonState ZorvEventAddtionItemController::StateOf(bool owned, int way, bool canPay, bool lent) {
  if (owned) return ButtonState::Owned;
  switch (way) {
    case 0: return ButtonState::Locked;
    case 3: return canPay ? ButtonState::Price : ButtonState::Locked;
    case 4: return lent ? ButtonState::Lent : ButtonState::OnLoan;
    default: return ButtonState::Price;
  }
}

// Chooses the state and sets the parts of the bar that depend on it. Price and lock looks come
// from SetButtonIFnotOWN and the two loan states from SetButtonInTry; an owned item leaves early
// with its mark shown. The loan is read from the statistics service at call time, so a new loan
// has to be stored before this is called.
void ZorvEventAddtionItemController::SetButtonZhuangtai(bool owned, int way, const std::string& price, const std::string& loanKey) {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  const bool lent = !stats->isEndTryEventAddtionTime(loanKey);
  state_ = StateOf(owned, way, Factory()->GetStore()->CanPay(), lent);
  Show(Button.Get(), !owned);
  if (!owned) FlurryStatisticsGame::TouTiaoRewardAButtonShow("unlock_item", "event_add");
  Show(GotMark.Get(), owned);
  if (LabGotit) LabGotit->SetText(Text("Event_EventDetailPage_additionItems_Equieped_Tips"));
  if (owned) {
    // The countdown of an earlier loan stops.
    if (DaoJishiTool* countdown = LabDaoJishi ? LabDaoJishi->GetComponent<DaoJishiTool>() : nullptr) {
      // Starting the countdown with the present time as its end leaves it nothing to count.
      countdown->StartRefreshDaoJiShi(DaoJishiTool::nowTime());
    }
    Show(LabDaoJishi.Get(), false);
    Show(GobjTryEvtAddtion.Get(), false);
    return;
  }
  // This call hides the try and free objects first; SetButtonInTry then shows the try object again
  // for an item that can be borrowed. Swapping the two would leave that object hidden.
  SetButtonIFnotOWN(state_, way, price);
  if (state_ == ButtonState::OnLoan || state_ == ButtonState::Lent) {
    SetButtonInTry(state_ == ButtonState::Lent, stats->GetTryEventAddtionTime(loanKey));
  }
}

void ZorvEventAddtionItemController::SetButtonLook(std::string_view icon, engine::Color iconColor, int iconSize, engine::Color bgColor, int fontSize) {
  if (SprButtonICON) {
    SprButtonICON->SetSpriteName(std::string(icon));
    SprButtonICON->SetColor(iconColor);
    SprButtonICON->SetDimensions(iconSize, iconSize);
  }
  if (SprButtonBG) {
    SprButtonBG->SetSpriteName("Player_Anniu_bai");
    SprButtonBG->SetColor(bgColor);
  }
  if (LabButton) LabButton->SetFontSize(fontSize);
}

// Handles the locked and priced states. Both loan states return after the two objects are hidden,
// because SetButtonInTry draws them.
void ZorvEventAddtionItemController::SetButtonIFnotOWN(ButtonState state, int way, const std::string& price) {
  const engine::Color orange{1.0f, 0.6431373f, 0.0f, 1.0f};
  Show(GobjTryEvtAddtion.Get(), false);
  Show(GobjFREE.Get(), false);
  if (state == ButtonState::Locked) {
    SetButtonUnlock();
    return;
  }
  if (state != ButtonState::Price) return;
  if (way == 2 || way == 3) {
    // Way 2 sells at the price of 6; way 3 at its own price.
    const int yuan = way == 2 ? 6 : engine::WholeNumber(price).value_or(0);
    SetButtonLook("Player_Icon_meiyuan_Big", engine::Color::white(), 55, orange, 25);
    // The plain price text is handed to the store along with the product, next to which it can
    // give a localized price.
    if (LabButton) LabButton->SetText(Factory()->GetStore()->GetLocalizedPriceString(Store::GetPurchaseStringByPrice(yuan), price));
    return;
  }
  SetButtonLook("Player_Icon_Coins_Big", engine::Color::white(), 55, orange, way == 1 ? 25 : 22);
  if (LabButton) LabButton->SetText(price);
}

void ZorvEventAddtionItemController::SetButtonUnlock() {
  const float grey = 0.39215687f;
  SetButtonLook("SUO", engine::Color::white(), 40, engine::Color{grey, grey, grey, 1.0f}, 22);
  if (LabButton) LabButton->SetText(Text("LOCKING"));
}

// Both loan states replace the normal button. A running loan shows the mark, the temporary-bonus
// text and a countdown to loanEnd; an item still to be borrowed shows the try object and has its
// countdown ended by passing the present time. loanEnd is in ticks and is read only when lent is
// true.
void ZorvEventAddtionItemController::SetButtonInTry(bool lent, std::int64_t loanEnd) {
  Show(Button.Get(), false);
  Show(GotMark.Get(), lent);
  Show(GobjTryEvtAddtion.Get(), !lent);
  if (LabGotit) LabGotit->SetText(Text(lent ? "LinshiAddtion" : "Event_EventDetailPage_additionItems_Equieped_Tips"));
  DaoJishiTool* countdown = LabDaoJishi ? LabDaoJishi->GetComponent<DaoJishiTool>() : nullptr;
  Show(LabDaoJishi.Get(), lent);
  if (countdown != nullptr) countdown->StartRefreshDaoJiShi(lent ? engine::DateTime(loanEnd) : DaoJishiTool::nowTime());
}

// The discount note belongs to ways 1 and 3, and needs a store that can take payment and an item
// not yet owned. The label's parent is switched, not the label, so whatever surrounds the text
// goes with it. Callers can pass owned as true simply to hide it.
void ZorvEventAddtionItemController::SetOffMessege(const std::string& text, int way, bool owned) {
  if (!LabOffMessege) return;
  const bool shown = (way == 1 || way == 3) && Factory()->GetStore()->CanPay() && !owned;
  if (shown) LabOffMessege->SetText(text);
  if (engine::Transform* parent = LabOffMessege->transform()->parent()) Show(parent->gameObject(), shown);
}

// Works like SetOffMessege but also covers way 2, so a way 2 item shows its former price without a
// discount note.
void ZorvEventAddtionItemController::SetYuanjia(const std::string& text, int way, bool owned) {
  if (!LabYuanjia) return;
  const bool shown = way >= 1 && way <= 3 && Factory()->GetStore()->CanPay() && !owned;
  if (shown) LabYuanjia->SetText(text);
  if (engine::Transform* parent = LabYuanjia->transform()->parent()) Show(parent->gameObject(), shown);
}

// Mode "0" is a percentage and gives "+20" beside a separate percent sprite; other modes are
// multipliers and give "X2" without it.
void ZorvEventAddtionItemController::SetAddtionInfo(const std::string& value, const std::string& mode) {
  const bool percent = mode == "0";
  if (LabAddtion) {
    LabAddtion->SetText((percent ? "+" : "X") + value);
    // A percent leaves room for its sign to the right; a multiplier stands where the sign would.
    engine::Transform* text = LabAddtion->transform();
    engine::Vector3 place = text->localPosition();
    place.x = percent ? 98.0f : 107.0f;
    text->SetLocalPosition(place);
  }
  Show(SprAddTypeBaifenhao.Get(), percent);
  if (!SprMainICON) return;
  // The icon depends on the name of the game object, so the bar must be renamed for its item
  // before this call. RfreshAddition does so; a reused bar would otherwise be judged by the name
  // of its previous item.
  const std::string& name = gameObject()->name();
  std::string_view icon = "Player_Icon_scoreup_Big";
  if (name == "2" || name == "32" || name == "35" || name == "41") icon = "Player_Icon_Renwu_Monster";
  else if (name == "3") icon = "Player_Icon_Perfectup_Big";
  else if (name == "4" || name == "81") icon = "Palyer_Icon_Renwu_Sav";
  SprMainICON->SetSpriteName(std::string(icon));
  // Resets the tint to white. SetAdditionItemBg must therefore run after this method, or the grey
  // of an item that does not count would be lost.
  SprMainICON->SetColor(engine::Color::white());
}

// Owned and lent items look alike here, because both add to the total. Text, icon and info
// background follow that, while the bar's own background depends solely on the day shown.
void ZorvEventAddtionItemController::SetAdditionItemBg(bool owned, bool lent, bool yesterday) {
  const bool counts = owned || lent;
  const engine::Color text = counts ? Rgb(255, 253, 174) : Rgb(129, 129, 129);
  if (LabAddtion) LabAddtion->SetColor(text);
  if (SprAddTypeBaifenhao) SprAddTypeBaifenhao->SetColor(text);
  if (SprMainICON) SprMainICON->SetColor(counts ? engine::Color::white() : Rgb(83, 83, 83));
  if (SprAddInfoBG) SprAddInfoBG->SetColor(!counts ? Rgb(0, 0, 0, 43) : yesterday ? Rgb(255, 0, 54, 150) : Rgb(0, 181, 255, 150));
  if (Bg) Bg->SetColor(yesterday ? Rgb(255, 110, 128, 76) : Rgb(110, 157, 234, 76));
}

// Null is the normal call for an item that is not a weapon and hides the block, which matters when
// a bar that showed a weapon is reused. Levels 120 and 300 read "120 / 300", with the bracketed
// codes colouring the second part grey.
void ZorvEventAddtionItemController::SetATKinfo(const Weapon* weapon) {
  Show(GobjATK.Get(), weapon != nullptr);
  if (weapon == nullptr) return;
  if (LabATK) LabATK->SetText(std::to_string(weapon->startlevel) + " [AFAFAFFF]/ " + std::to_string(weapon->topLevel) + "[AFAFAFFF]");
  if (SprATKICON) SprATKICON->SetSpriteName(Factory()->GetWeaponService()->GetWeaponQualitySpringName(*weapon));
}

// Finds picture and name separately, so an item can have one without the other. The name comes
// from the goods table, then for weapons from the weapon table, then for hair from one general
// text.
void ZorvEventAddtionItemController::SetPicture(const std::string& itemKey) {
  key = itemKey;
  ZorvRewardService* rewards = Factory()->GetZorvRewardService();
  const GoodsInfo* goods = rewards != nullptr ? rewards->GetGoodsInfo(itemKey) : nullptr;
  // Weapon goods can be filed under a small letter: "W12" is tried as it stands and then as "w12".
  if (goods == nullptr && !itemKey.empty() && itemKey.front() == 'W') goods = rewards != nullptr ? rewards->GetGoodsInfo("w" + itemKey.substr(1)) : nullptr;
  const Hair* hair = !itemKey.empty() && itemKey.front() == 'h' ? Factory()->GetHairService()->GetHair(itemKey) : nullptr;
  // The hair service can answer with a different hair than the one asked for. Comparing the id
  // keeps that hair's icon off this bar.
  if (hair != nullptr && hair->hairId != itemKey) hair = nullptr;
  if (SprIcon) {
    bool pictured = false;
    if (hair != nullptr) {
      // Hair is a plain atlas sprite, so anything drawn on the icon for an earlier item is cleared
      // first and the sprite is enabled again before its atlas and name are set.
      CleanObj();
      SprIcon->SetEnabled(true);
      SprIcon->SetAtlasName("Common");
      SprIcon->SetSpriteName(hair->hairIcon);
      pictured = true;
    } else {
      pictured = event_reward_art::Draw(SprIcon.Get(), itemKey, event_reward_art::kBonusBar);
    }
    Show(SprIcon.Get(), pictured);
  }
  std::string name = goods != nullptr ? Text(goods->name) : std::string();
  if (name.empty() && !itemKey.empty() && itemKey.front() == 'W') {
    const std::optional<int> id = engine::WholeNumber(std::string_view(itemKey).substr(1));
    const Weapon* weapon = id ? Factory()->GetWeaponService()->GetWeaponByWeaponId(*id) : nullptr;
    if (weapon != nullptr && weapon->locUniqueId == *id) name = Text(weapon->weaponName);
  }
  if (name.empty() && hair != nullptr) name = Text("Event_BonusItem_Hair");
  // An item no table names shows no name: its key is no text for the player.
  if (LabName) LabName->SetText(name);
}

void ZorvEventAddtionItemController::CleanObj() { event_reward_art::Clear(SprIcon.Get()); }

// The callback is empty for owned, lent and unknown items, so pressing their bars does nothing.
void ZorvEventAddtionItemController::ClickButton() {
  if (ClickUnlockFun) ClickUnlockFun(info);
}

// Works out key, value, ownership and loan for one record without touching the page. The first
// letter of the key picks the service: h for hair, W for weapons, e for equipment. A bonus value
// that is no number counts as 0, so it cannot spoil the total.
ZorvEventDetailAddition::Item ZorvEventDetailAddition::Judge(int eventId, const EventAdditionInfo& record) {
  Item item;
  item.key = AddItemKey(record.bonus_id);
  item.value = engine::WholeNumber(record.bonus_value).value_or(0);
  const char kind = item.key.empty() ? '\0' : item.key.front();
  if (kind == 'h') {
    // The hair service answers an unknown id with a stand-in: only the hair of this id counts.
    const Hair* hair = Factory()->GetHairService()->GetHair(item.key);
    item.owned = hair != nullptr && hair->hairId == item.key && hair->isOwn;
    item.known = hair != nullptr && hair->hairId == item.key;
  } else if (kind == 'W') {
    const std::optional<int> id = engine::WholeNumber(std::string_view(item.key).substr(1));
    const Weapon* weapon = id ? Factory()->GetWeaponService()->GetWeaponByWeaponId(*id) : nullptr;
    // A weapon held on trial is not owned, so its bar still offers the purchase. The id comparison
    // guards against an answer for another weapon.
    item.owned = weapon != nullptr && weapon->locUniqueId == *id && weapon->isOwned && !weapon->isTry;
    item.known = weapon != nullptr && weapon->locUniqueId == *id;
  } else if (kind == 'e') {
    const EquipmentPart* part = Factory()->GetEquipmentService()->GetEquipmentPartByCharacter(record.bonus_id, 0);
    item.owned = part != nullptr && part->IsReallyOwned();
    item.known = part != nullptr;
  }
  if (!item.known) NotFound(item.key);
  // A loan runs until its stored end; none stored, none runs.
  item.lent = !Factory()->GetGameStatisticsService()->isEndTryEventAddtionTime(LoanKey(eventId, record));
  return item;
}

void ZorvEventDetailAddition::DescribeFields(engine::Fields<ZorvEventDetailAddition>& fields) {
  using C = ZorvEventDetailAddition;
  fields.Add("additemList", &C::additemList)
      .Add("LabAddtionCount", &C::LabAddtionCount)
      .Add("LabAddtionBaifenHao", &C::LabAddtionBaifenHao)
      .Add("SprAddtionTypeIcon", &C::SprAddtionTypeIcon)
      .Add("tryWindow", &C::tryWindow);
}

// Turns a key such as "W12" into its weapon. Null is returned for other kinds, for a rest that is
// no number, and when the service answers with a weapon of another id.
const Weapon* ZorvEventDetailAddition::BonusWeapon(const std::string& key) {
  if (key.empty() || key.front() != 'W') return nullptr;
  const std::optional<int> id = engine::WholeNumber(std::string_view(key).substr(1));
  const Weapon* weapon = id ? Factory()->GetWeaponService()->GetWeaponByWeaponId(*id) : nullptr;
  return weapon != nullptr && weapon->locUniqueId == *id ? weapon : nullptr;
}

// Picks the discount text by kind: 60 for equipment, 50 for hair, 30 for everything else including
// an empty key. These figures go with the factors in YuanJiaMessage (0.4, 0.5 and 0.7 of the
// former price), so a change in one place needs the other.
std::string ZorvEventDetailAddition::OffMessage(const std::string& key) {
  const char kind = key.empty() ? '\0' : key.front();
  const std::string_view off = kind == 'e' ? "60" : kind == 'h' ? "50" : "30";
  return Text("Event_EventDetailPage_additionItems_Equieped_" + std::string(off) + "%OFFMessege");
}

// Gives the price before the discount. Weapons use the price in the weapon way table, filed under
// a small "w", and give an empty text if they are not in it. Equipment and hair ask the store,
// which gets the share still paid: 0.4 or 0.5.
std::string ZorvEventDetailAddition::YuanJiaMessage(const std::string& key, int price) {
  const char kind = key.empty() ? '\0' : key.front();
  if (kind == 'W') {
    const auto& ways = Factory()->GetWeaponService()->getWeaponWay();
    const auto way = ways.find("w" + key.substr(1));
    return way != ways.end() ? std::to_string(way->second.price) : std::string();
  }
  if (kind == 'e' || kind == 'h') {
    Store& store = *Factory()->GetStore();
    const std::string product = store.GetPurchaseStringByRealmoneytype(Store::GetPurchaseStringByPrice(price));
    return store.GetLocalizedYuanjiaPriceString(product, std::to_string(price), kind == 'e' ? 0.4f : 0.5f);
  }
  // The division is cut to a whole number: a price of 100 gives 142.857 and shows "142".
  return std::to_string(static_cast<int>(price / 0.7));
}

// Rebuilds all bonus bars and the total from scratch. The total has to start at 0 because Relay
// later adds to it. With values 20, 30 and 50, where the first is owned and the third lent, it
// ends at 70.
void ZorvEventDetailAddition::RfreshAddition(const ZorvEventInfo& event, bool yesterday) {
  totalAdditionSUM = 0;
  Success = 0;
  addItemID = "-1";
  currecteventid = event.id;
  IsYestoday = yesterday;
  const bool byScore = event.rank_type == "0";
  if (SprAddtionTypeIcon) SprAddtionTypeIcon->SetSpriteName(byScore ? std::string("Player_Icon_scoreup_Big") : TaskIcon(event.rank_type));
  Show(LabAddtionBaifenHao.Get(), byScore);
  const std::vector<EventAdditionInfo> records = event.eventAdditonInfoList.value_or(std::vector<EventAdditionInfo>{});
  Grow(additemList.Get(), static_cast<int>(records.size()), kBarTemplate);
  HideChildren(additemList.Get());
  for (std::size_t i = 0; i < records.size(); ++i) {
    engine::GameObject* barObject = ChildObject(additemList.Get(), static_cast<int>(i));
    auto* bar = barObject != nullptr ? barObject->GetComponent<ZorvEventAddtionItemController>() : nullptr;
    if (bar == nullptr) continue;
    const EventAdditionInfo& record = records[i];
    const Item item = Judge(event.id, record);
    barObject->transform()->SetLocalPosition({0, -120.0f * static_cast<float>(i), 0});
    // An item no table holds is neither sold nor lent: its bar shows the locked state, no press.
    const int way = item.known ? record.bonus_getway : 0;
    if (!item.known) {
      bar->SetClickUnlockFun(item.key, nullptr);
    } else if (!item.owned && !item.lent) {
      engine::Ref<ZorvEventDetailAddition> self(this);
      // The callback holds a Ref and not a bare pointer, so a press that comes after the section
      // is gone does nothing.
      bar->SetClickUnlockFun(item.key, [self](const std::string& key) {
        if (self) self->EventDressBuy(key);
      });
    } else {
      totalAdditionSUM += item.value;
    }
    // The name is set before the bar is filled, since SetAddtionInfo picks its icon by it, and
    // Relay later finds the bar by this name.
    barObject->SetName(item.key);
    bar->SetPicture(item.key);
    bar->SetButtonZhuangtai(item.owned, way, std::to_string(record.bonus_getwayprice), LoanKey(event.id, record));
    bar->SetATKinfo(BonusWeapon(item.key));
    bar->SetAddtionInfo(record.bonus_value, record.bonus_modol);
    bar->SetAdditionItemBg(item.owned, item.lent, yesterday);
    bar->SetOffMessege(OffMessage(item.key), way, item.owned);
    bar->SetYuanjia(YuanJiaMessage(item.key, record.bonus_getwayprice), way, item.owned);
    barObject->SetActive(true);
  }
  RefreshAddtionInfo();
}

void ZorvEventDetailAddition::CleanObjectFromPool() {
  if (!additemList) return;
  for (int i = 0; i < additemList->transform()->childCount(); ++i) {
    if (auto* bar = ChildComponent<ZorvEventAddtionItemController>(additemList.Get(), i)) bar->CleanObj();
  }
}

// The sign follows the first bonus record of the event, so one event is expected to use a single
// mode. A missing event or an empty list gives "x". The number comes from totalAdditionSUM, which
// must be up to date before the call.
void ZorvEventDetailAddition::RefreshAddtionInfo() {
  if (!LabAddtionCount) return;
  const std::optional<ZorvEventInfo> event = Events()->GetZorvEventInfoById(currecteventid);
  const bool adds = event && event->eventAdditonInfoList && !event->eventAdditonInfoList->empty() &&
                    event->eventAdditonInfoList->front().bonus_modol == "0";
  LabAddtionCount->SetText((adds ? "+" : "x") + std::to_string(totalAdditionSUM));
}

// The first pass looks for the exact id, so an exact match wins even if an earlier record would
// yield the same key. The pointer points into the event passed in and is valid no longer than that
// event is.
const EventAdditionInfo* ZorvEventDetailAddition::Record(const ZorvEventInfo& event, const std::string& key) const {
  if (!event.eventAdditonInfoList) return nullptr;
  for (const EventAdditionInfo& record : *event.eventAdditonInfoList) {
    if (record.bonus_id == key) return &record;
  }
  // A record whose id is not written in key form is found by its key all the same.
  for (const EventAdditionInfo& record : *event.eventAdditonInfoList) {
    if (AddItemKey(record.bonus_id) == key) return &record;
  }
  return nullptr;
}

// Entry point of a press, and called again once the coin pack has been bought. Success and
// addItemID are set first, because the purchase paths and DelayshowReward read or change them.
void ZorvEventDetailAddition::EventDressBuy(const std::string& key) {
  Success = 0;
  addItemID = key;
  const std::optional<ZorvEventInfo> event = Events()->GetZorvEventInfoById(currecteventid);
  const EventAdditionInfo* record = event ? Record(*event, key) : nullptr;
  if (record == nullptr) {
    engine::Log::Warning("event detail: no bonus item " + key + " in event " + std::to_string(currecteventid));
    return;
  }
  const EventAdditionInfo copy = *record;
  // Way 2 goes to the store in any case, way 3 only where payment is possible. Folding both into
  // case 2 leaves case 3 for the store that cannot pay, where the player gets the unlock hint
  // instead.
  const bool pay = copy.bonus_getway == 2 || (copy.bonus_getway == 3 && Factory()->GetStore()->CanPay());
  switch (pay ? 2 : copy.bonus_getway) {
    case 1: CoinPurchase(copy, key); break;
    case 2: RealMoneyPurchase(copy, Store::GetPurchaseStringByPrice(copy.bonus_getway == 2 ? 6 : copy.bonus_getwayprice), key); break;
    case 4: Lend(copy); break;
    case 0:
    case 3:
      if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopup(UnlockText(key));
      break;
    default: break;
  }
  RefreshAddtionInfo();
  // Reports Success as it stands at this moment. Loans and store purchases report their own
  // outcome from their callbacks, since it can come later.
  FlurryStatisticsGame::Eventdeatil_Click_Buy_AddtionEquip(copy.event_id, key, std::to_string(copy.bonus_getway), Success == 1);
}

// Spends the coins and queues the item, or offers more coins if there are too few. A refused price
// ends quietly with Success still 0.
void ZorvEventDetailAddition::CoinPurchase(const EventAdditionInfo& record, const std::string& key) {
  Purse& purse = *Factory()->GetPurse();
  const int price = record.bonus_getwayprice;
  // The coins and the item waiting on the reveal's queue reach the save in one write: a stop
  // before the reveal leaves the item queued, and the next start's reveal grants it.
  const SpendResult paid = purse.Spend(Currency::Coins, price, [&] {
    PaymentDeliveries::QueueRewards({ZorvReward{key, 1}});
    (void)Quillon::PlayerPrefs::Flush();
  });
  if (paid == SpendResult::BadPrice) return;
  if (paid == SpendResult::Short) {
    ZorvCommonPopup* hub = Hub();
    if (hub == nullptr) return;
    if (!Factory()->GetStore()->CanPay()) return hub->ShowSimplePopupNeedMoreGold();
    // The coin pack for the shortfall; coins bought, the press is tried again.
    engine::Ref<ZorvEventDetailAddition> self(this);
    const int have = purse.Balance(Currency::Coins);
    const int eventId = record.event_id;
    const std::string way = std::to_string(record.bonus_getway);
    // The popup gets the balance and the shortfall: with 300 coins and a price of 500 it gets 300
    // and 200. The callback carries copies of the event id, key and way, because the record passed
    // by reference is gone by the time it runs.
    hub->Open(pages::kPayPopup, {have, price - have, [self, key, eventId, way](bool bought) {
                                   if (!self) return;
                                   if (bought) return self->EventDressBuy(key);
                                   self->Success = 0;
                                   FlurryStatisticsGame::Eventdeatil_Click_Buy_AddtionEquip(eventId, key, way, false);
                                 }, kCoinPackSource});
    return;
  }
  Success = 1;
  // The reveal shows and grants what waits, as after a real-money purchase of the same item.
  StopRoutine("DelayshowReward");
  // addItemID still holds the key from EventDressBuy, and the routine uses it to redraw the right
  // bar. The routine stopped above cannot reveal in parallel with this one.
  StartRoutine("DelayshowReward", DelayshowReward());
  NotificationCenter::Post(this, ZorVNotificationConstant::REFRESH_EVENT_FOOTER_PAGE_ASSET);
  Sound("SFX_IngameTool_Disappear");
  Sound("SFX_Appearance_Get");
  if (key.front() == 'W') {
    WeaponService* weapons = Factory()->GetWeaponService();
    const std::optional<int> id = engine::WholeNumber(std::string_view(key).substr(1));
    const Weapon* weapon = id ? weapons->GetWeaponByWeaponId(*id) : nullptr;
    // A bought weapon becomes the default one when its start level is above the highest level
    // among the owned weapons; an equal level keeps the present choice.
    if (weapon != nullptr && weapons->getOwnWeaponmaxlevel() < weapon->startlevel) weapons->SetDefaultWeaponAndIsNotNew(*id);
  }
  FlurryStatisticsGame::Coin_Use_Way_BuyEventBonus(price);
}

// Plays the advert sequence and grants the loan in its success callback. Names and keys are copied
// before the start, since the record may not outlive the wait. The first tracking call marks the
// start of the advert and the second, with true, its completion.
void ZorvEventDetailAddition::Lend(const EventAdditionInfo& record) {
  engine::Ref<ZorvEventDetailAddition> self(this);
  const std::string loanKey = LoanKey(currecteventid, record);
  const std::string key = AddItemKey(record.bonus_id);
  const int eventId = record.event_id;
  const std::string way = std::to_string(record.bonus_getway);
  FlurryStatisticsGame::WatchAD_EventAdditionEquip(false);
  StopRoutine("WatchADGetTryClothAddtion");
  StartRoutine("WatchADGetTryClothAddtion", WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [self, loanKey, key, eventId, way] {
    FlurryStatisticsGame::WatchAD_EventAdditionEquip(true);
    if (!self) return;
    self->Success = 1;
    // The end must be stored before Relay runs: Relay has the bar read the loan back, and without
    // it the bar would still offer the advert. The end is the present time plus limitTimeSecond in
    // ticks, so a limit of 60 s would add 600,000,000.
    Factory()->GetGameStatisticsService()->SetTryEventAddtionTime(loanKey, EventDetailSectionsNowTicks() + limitTimeSecond * kTicksPerSecond);
    self->Relay(key, false);
    if (self->tryWindow) self->tryWindow->ShowEventTryWindow();
    FlurryStatisticsGame::Eventdeatil_Click_Buy_AddtionEquip(eventId, key, way, true);
  }, [self, key, eventId, way] {
    if (self) self->Success = 0;
    FlurryStatisticsGame::Eventdeatil_Click_Buy_AddtionEquip(eventId, key, way, false);
  }));
}

// Updates one bar after a purchase or a loan, without rebuilding the section. Here owned = false
// means lent, as the background call shows. Call it for an item whose value is not yet in the
// total: the value is added on each call.
void ZorvEventDetailAddition::Relay(const std::string& key, bool owned) {
  const std::optional<ZorvEventInfo> event = Events()->GetZorvEventInfoById(currecteventid);
  const EventAdditionInfo* record = event ? Record(*event, key) : nullptr;
  if (record == nullptr) return;
  // Finds the bar by the item key, which is the name RfreshAddition gave it. If no bar is found,
  // the total is still raised, because the bonus itself counts.
  engine::Transform* found = additemList ? additemList->transform()->Find(key) : nullptr;
  if (auto* bar = found != nullptr ? found->gameObject()->GetComponent<ZorvEventAddtionItemController>() : nullptr) {
    bar->SetButtonZhuangtai(owned, record->bonus_getway, record->bonus_value, LoanKey(currecteventid, *record));
    bar->SetAddtionInfo(record->bonus_value, record->bonus_modol);
    bar->SetAdditionItemBg(owned, !owned, IsYestoday);
    // Passing true for owned hides the discount note and the former price for a lent item as well.
    bar->SetOffMessege(OffMessage(key), record->bonus_getway, true);
    bar->SetYuanjia(YuanJiaMessage(key, record->bonus_getwayprice), record->bonus_getway, true);
  }
  totalAdditionSUM += engine::WholeNumber(record->bonus_value).value_or(0);
  RefreshAddtionInfo();
}

// Shared end of coin and store purchases. The bar changes at once, touches are held for 0.2 s, and
// the reveal follows. The freeze is lifted before the reveal starts, so that the reveal can take
// touches.
engine::Routine ZorvEventDetailAddition::DelayshowReward() {
  Relay(addItemID, true);
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(0.2);
  MyButton::SetIsFreeze(false);
  // A bought item waits on the reveal's queue, written with its payment: the reveal shows and
  // grants what waits.
  Factory()->GetPaymentDeliveries()->RevealQueued(nullptr);
}

// Goods are set before the purchase begins, so the delivery can find the item however soon the
// store answers. The key and the report data are copied into both callbacks, which can outlive the
// record.
void ZorvEventDetailAddition::RealMoneyPurchase(const EventAdditionInfo& record, const std::string& product,
                                                 const std::string& key) {
  // The item comes with the order's delivery (its key as the goods); success only reveals it.
  Factory()->GetPaymentDeliveries()->SetGoods(product, key);
  engine::Ref<ZorvEventDetailAddition> self(this);
  const int eventId = record.event_id;
  const std::string way = std::to_string(record.bonus_getway);
  Factory()->GetStore()->Purchase(
      product,
      [self, key, eventId, way](const std::string&) {
        if (self) {
          self->Success = 1;
          // Set again because another bar may have been pressed while the store was busy, and the
          // routine would then redraw that other item.
          self->addItemID = key;
          self->StopRoutine("DelayshowReward");
          self->StartRoutine("DelayshowReward", self->DelayshowReward());
        }
        // Placed outside the check on self, so the outcome is reported even when the section is
        // already gone.
        FlurryStatisticsGame::Eventdeatil_Click_Buy_AddtionEquip(eventId, key, way, true);
      },
      [self, eventId, key, way](const std::string&) {
        if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupPayFailed();
        if (self) self->Success = 0;
        FlurryStatisticsGame::Eventdeatil_Click_Buy_AddtionEquip(eventId, key, way, false);
      },
      -1);
}

// Hair names the level that unlocks it, equipment builds its text from the way it is obtained, and
// other kinds give an empty text. The hair id is compared so that the level of another hair is not
// shown.
std::string ZorvEventDetailAddition::UnlockText(const std::string& key) {
  const char kind = key.empty() ? '\0' : key.front();
  if (kind == 'h') {
    const Hair* hair = Factory()->GetHairService()->GetHair(key);
    return hair != nullptr && hair->hairId == key ? Text("UNLOCKATLV") + std::to_string(hair->unlockLevel) : std::string();
  }
  if (kind != 'e') return {};
  const EquipmentPart* part = Factory()->GetEquipmentService()->GetEquipmentPartByCharacter(key, 0);
  if (part == nullptr) return {};
  return PartUnlockText(part->getaway, part->price);
}

// Turns the way a part is obtained into a coloured hint. The table is indexed by the numeric value
// of the enum, so its order must follow GetAway: a value inserted there without its name here
// would shift all later texts. Index 2, for example, gives the text key ending in "TRAVELED".
std::string ZorvEventDetailAddition::PartUnlockText(GetAway way, int price) {
  static constexpr std::string_view kWays[] = {
      "SCORE", "LEVEL", "TRAVELED", "MULTIPLE", "PRICE", "KILLMONSTER", "COMBO", "PERFECT", "REALMONEY", "EVENT",
      "DAILY", "SALE", "DARK", "UNKNOW", "WATCHADTIMES", "EVENTTIMES", "DOUYIN", "HUODONG", "AFTERPAY", "HUSHIHUODONG",
      "GOLDCITY", "BLINDBOX", "SUMMERSHOP", "NEWTASK", "HALLOWEENSHOP", "SPECIALSALE", "CHRISTMAS", "BATTLEPASS"};
  const int index = static_cast<int>(way);
  // An enum value beyond the table gives no text instead of reading past the array.
  if (index < 0 || index >= static_cast<int>(std::size(kWays))) return {};
  const std::string tips = Text("Equipement_UnlockTypeTips_" + std::string(kWays[index]));
  const std::string unlock = Text("UNLOCK");
  // Common form for ways with a number to reach: coloured tip, shortened price, then the unlock
  // word. The bracketed codes are colours, and the tag passed in colours the tip.
  const auto measured = [&](std::string_view tag) {
    return std::string(tag) + tips + " [7E7E7EFF] |  [FFffffFF]" + ShortPrice(price) + " [7E7E7EFF] -[FFFFFFFF]  " + unlock;
  };
  switch (way) {
    case GetAway::SCORE: return measured("[FFE300FF]");
    case GetAway::LEVEL:
    case GetAway::MULTIPLE:
    case GetAway::COMBO: return measured("[00F4FFFF]");
    case GetAway::TRAVELED: return measured("[FF7900FF]");
    case GetAway::PERFECT: return measured("[7DFF00FF]");
    case GetAway::EVENT: return "[00F4FFFF]" + tips;
    case GetAway::DAILY:
    case GetAway::SALE:
    case GetAway::SPECIALSALE: return "[FBFF00FF]" + tips;
    case GetAway::DARK:
    case GetAway::GOLDCITY:
    case GetAway::BLINDBOX:
      // Unlike the measured ways, this group writes the price out in full.
      return "[FF0000FF]" + tips + " [7E7E7EFF] |  [FFFFFFFF] " + std::to_string(price) + " [7E7E7EFF] -[FFFFFFFF]  " + unlock;
    default: return {};
  }
}
