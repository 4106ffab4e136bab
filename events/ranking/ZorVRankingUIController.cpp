/*
 * Runs the open ranking page: it counts down to the weekly refresh, eases the list back to its top
 * and closes the page toward the home screen. Waking and each enabling load the week's end, and
 * every frame compares it with the server's time, asking the server again once it has passed. The
 * list's recycler is here too and fills its rows from the static list that
 * ZorVHomePageRankUIManager fetched, so the rows depend on that list and not on the page.
 */
#include "events/ranking/ZorVRankingUIController.h"

#include <cmath>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "events/ranking/RankingRules.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "events/ranking/ZorvEventRankItemBar.h"

using Names = ZorVNotificationConstant;

namespace {

// Gives null for a missing parent as well as for an index past the end, so calls can be nested
// along a path and checked once at its end. The index must not be negative.
engine::Transform* RankingUIControllerChildAt(engine::Transform* parent, int index) {
  return parent != nullptr && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

// Without the data service the key itself is shown.
std::string RankingUIControllerText(std::string_view key) {
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  return data != nullptr ? data->GetLanguage(key) : std::string(key);
}

engine::DateTime RankingUIControllerServerNow() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }

}  // namespace

void ZorVRankingUIController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorVRankingUIController, RankingUIHide));
  table.Add(ZORV_MESSAGE(ZorVRankingUIController, RefreshRankingUIHide));
  table.Add(ZORV_MESSAGE(ZorVRankingUIController, SetToTop));
  table.Add(ZORV_MESSAGE(ZorVRankingUIController, RefreshRankList));
  table.Add(ZORV_MESSAGE(ZorVRankingUIController, JumpToChangeName));
}

// Parts are found by child position, not by name, so reordering the page's children breaks this:
// the list is page/1/0, the header page/0/0, the time label header/3/1 and the reward info
// header/4. The manager is looked up on the parent, so the page has to be attached before it
// wakes.
void ZorVRankingUIController::Awake() {
  engine::Transform* page = transform();
  if (engine::Transform* list = RankingUIControllerChildAt(RankingUIControllerChildAt(page, 1), 0)) listPanel = list->gameObject();
  engine::Transform* header = RankingUIControllerChildAt(RankingUIControllerChildAt(page, 0), 0);
  if (engine::Transform* time = RankingUIControllerChildAt(RankingUIControllerChildAt(header, 3), 1)) timeLeftLabel = time->gameObject()->GetComponent<engine::Label>();
  if (engine::Transform* reward = RankingUIControllerChildAt(header, 4)) rewardInfoRoot = reward->gameObject();
  if (rewardInfoRoot) rewardInfoRoot->SetActive(false);
  if (page->parent() != nullptr) zorVHomePageRankUIManager = page->parent()->gameObject()->GetComponent<ZorVHomePageRankUIManager>();
  if (!timeLeftLabel) engine::Log::Warning("ranking: the page has no time-left label at its child path");
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::RANKING_UI_HIDE);
  reInitTime();
}

// The page may have been hidden across a refresh, so the week's end is read again.
void ZorVRankingUIController::OnEnable() { reInitTime(); }

void ZorVRankingUIController::reInitTime() {
  currentTime = RankingUIControllerServerNow();
  weekEnd = ZorvServerTimeService::Shared()->GetRefreshRankTime();
  // A stored refresh the calendar cannot hold comes back clamped to its ends: the count then runs
  // a week on the unbiased clock rather than to the end of time.
  if (weekEnd <= engine::DateTime::minValue() || weekEnd >= engine::DateTime::maxValue()) {
    engine::Log::Error("=== the ranking week's end is out of the calendar; counting a week from now ===");
    currentTime = Factory()->GetTimeService()->UnbiasedNow();
    weekEnd = currentTime.AddDays(7);
  }
}

// Runs for a failed answer too: asking_ is cleared either way, so a later frame may ask again,
// while weekEnd keeps its old value unless the answer was good.
void ZorVRankingUIController::SetWeekEndTime(bool ok) {
  asking_ = false;
  if (ok) weekEnd = ZorvServerTimeService::Shared()->GetRefreshRankTime();
}

void ZorVRankingUIController::RefreshRankList() { NotificationCenter::Post(this, Names::ZORV_GET_RANK_LIST); }

void ZorVRankingUIController::Update() {
  if (isReturnTop) ScrollBack();
  DisplayTimeLeft();
}

void ZorVRankingUIController::DisplayTimeLeft() {
  // Becomes zero or negative once the refresh has passed.
  const std::int64_t spanMs = weekEnd.ToUnixTimeMilliseconds() - RankingUIControllerServerNow().ToUnixTimeMilliseconds();
  const TimeLeft left = TimeLeftText(spanMs, RankingUIControllerText("DAYS"), RankingUIControllerText("DAY"));
  // An absent text leaves the label as it is, and an equal one is not set again, since this runs
  // every frame.
  if (left.text && timeLeftLabel && timeLeftLabel->text() != *left.text) timeLeftLabel->SetText(*left.text);
  if (!left.askServer) return;
  // Past the refresh: the server's time (and with it the next refresh) is asked, but not every
  // frame and never twice at once.
  const double now = engine::Time::unscaledTimeAsDouble();
  if (asking_ || now - lastAsk_ < kServerAskSeconds) return;
  // Set before the call, because an answer delivered at once clears it; setting it afterwards
  // would leave it stuck and stop all later asks.
  asking_ = true;
  lastAsk_ = now;
  ++serverAsks;
  // The answer may arrive after the page is destroyed. The Ref then tests false, where a captured
  // this would dangle.
  engine::Ref<ZorVRankingUIController> self(this);
  ZorvServerTimeService::Shared()->GetServerNowTime([self](bool ok) {
    if (self) self->SetWeekEndTime(ok);
  });
}

// One frame of the way back to the top, repeated by Update while isReturnTop is set.
void ZorVRankingUIController::ScrollBack() {
  if (!listPanel) {
    isReturnTop = false;
    return;
  }
  // A spring still attached would keep pulling the panel toward its own target.
  if (auto* spring = listPanel->GetComponent<engine::PanelSpring>()) {
    spring->SetEnabled(false);
    engine::Object::DestroyImmediate(spring);
  }
  engine::Transform* panel = listPanel->transform();
  auto* clip = listPanel->GetComponent<engine::Panel>();
  // Capped at 1 so that a long frame lands on the top and does not overshoot it. With a step of
  // 0.25 a y of 400 becomes 300, and a clip offset of -400 becomes -300 below, so panel and clip
  // move together.
  const float step = std::min(1.0f, engine::Time::deltaTime() * kScrollBackSpeed);
  engine::Vector3 at = panel->localPosition();
  at = at + (engine::Vector3{0, 0, 0} - at) * step;
  panel->SetLocalPosition(at);
  if (clip != nullptr) clip->SetClipOffset(clip->clipOffset() * (1.0f - step));
  // The way back eases toward 0 without reaching it: it ends near 0 as well as at the row pitch's
  // mark of 232, so a panel starting anywhere comes to rest.
  if (std::fabs(at.y - 232.0f) <= 3.0f || std::fabs(at.y) <= 3.0f) {
    // Jumps the remainder: a y of 231 or of 2 ends at exactly 0 in this frame, with the clip
    // offset reset alongside.
    panel->SetLocalPosition({0, 0, 0});
    if (clip != nullptr) clip->SetClipOffset({0, 0});
    isReturnTop = false;
  }
}

void ZorVRankingUIController::RankingUIHide() {
  const std::string scene = engine::SceneManager::GetActiveScene().name();
  // From the run scene the player has to be taken back to the home page; elsewhere the home UI is
  // shown again and its player refreshed. The ranking is hidden first in both cases.
  if (scene == "SC_Game") {
    NotificationCenter::Post(this, Names::ZORV_RANKING_UI_HIDE);
    NotificationCenter::Post(this, Names::ZORV_RETURN_TO_HOME_PAGE);
    return;
  }
  NotificationCenter::Post(this, Names::ZORV_RANKING_UI_HIDE);
  NotificationCenter::Post(this, Names::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, Names::ZORV_HOME_PLAYER_REFRESH);
}

void ZorVRankListWrapContent::Awake() { onInitializeItem = &ZorVRankListWrapContent::OnRefreshItem; }

// The recycler counts downward from 0, so the sign is flipped: realIndex -4 is list entry 4, shown
// as place 1 - (-4) = 5. A positive realIndex gives a negative index and is refused, as is one
// past the end of the list.
void ZorVRankListWrapContent::OnRefreshItem(engine::GameObject* row, int /*wrapIndex*/, int realIndex) {
  const auto& list = ZorVHomePageRankUIManager::globalPlayerRankItemInfoList();
  const int index = -realIndex;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) {
    engine::Log::Error("get info faild from globalPlayerRankItemInfoDict");
    return;
  }
  // The row's content is its first child, or the row itself when it has none.
  engine::Transform* item = row->transform()->childCount() > 0 ? row->transform()->GetChild(0) : row->transform();
  ZorVHomePageRankUIManager::RefreshRankItem(1 - realIndex, &(*list)[static_cast<std::size_t>(index)], item->gameObject());
}

// The leading :: picks the free function; without it the method would call itself.
void ZorVRankingUIController::JumpToChangeName() { ::JumpToChangeName(); }

int ZorVRankingUIController::WeekOfMonth(const engine::DateTime& day, int WeekStart) {
  const engine::DayOfWeek first = engine::DateTime(day.year(), day.month(), 1).dayOfWeek();
  // Sunday counts as 7, so the weekdays run from Monday as 1 to Sunday as 7.
  const int firstWeekday = first == engine::DayOfWeek::Sunday ? 7 : static_cast<int>(first);
  return ::WeekOfMonth(firstWeekday, day.day(), WeekStart);
}
