/*
 * Keeps the events, their rankings and the player's own results in memory, and small marks such as
 * the own rank and what was seen in PlayerPrefs. SetZorvEventInfoList sorts and stores a new list
 * and builds the milestone tasks from it; until then there is no list, and the queries answer with
 * nothing. Whether an event can be joined depends on its time window against the server clock and
 * on a player statistic against the event's threshold. Asking for the joinable events sorts the
 * stored list again by type, so its order depends on earlier calls. One shared instance is made on
 * demand and lasts until ClearsharedInstance.
 */
#include "events/ZorvEventServiceImpl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/ITimeService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using Quillon::PlayerPrefs;

namespace {

// A static inside a function is built on the first call, so it is ready even when another static's
// initialiser asks for it.
engine::Ref<ZorvEventServiceImpl>& SharedInstance() {
  static engine::Ref<ZorvEventServiceImpl> instance;
  return instance;
}

// The holders of the current service, in the order of their names.
struct Holders {
  // Filled by position in SharedZorvEventService, so a change of order here must be made there
  // too, or the requests would get each other's holders without a compile error.
  engine::Ref<engine::GameObject> list, score, rank;
};
Holders& CurrentHolders() {
  static Holders holders;
  return holders;
}

// The parent link ties the holder to the service: ClearsharedInstance destroys the service's
// object alone and merely drops its references to the holders.
engine::GameObject* MakeHolder(std::string_view name, engine::GameObject* parent) {
  engine::GameObject* holder = engine::GameObject::Create(std::string(name));
  holder->transform()->SetParent(parent->transform());
  return holder;
}

// Joins the two without a separator, so a key "AB" with id 1001 becomes "AB1001". Saved values are
// found by this exact text, and another way of joining would leave them behind under their old
// names.
std::string Keyed(std::string_view key, std::string_view id) {
  std::string text(key);
  text += id;
  return text;
}
std::string Keyed(std::string_view key, int id) { return Keyed(key, std::to_string(id)); }

}  // namespace

// ---- object and lifetime ------------------------------------------------------------------

ZorvEventServiceImpl* ZorvEventServiceImpl::SharedZorvEventService() {
  return SharedObject(SharedInstance(), kObjectName, [](ZorvEventServiceImpl& made) {
    engine::GameObject* object = made.gameObject();
    // Elements in braces are evaluated from left to right, so the holders are made in the order
    // list, score, rank.
    CurrentHolders() = {MakeHolder(kListHolderName, object), MakeHolder(kScoreHolderName, object),
                        MakeHolder(kRankHolderName, object)};
    made.InitEventUserRankInfoDic();
    // A flush that cannot write is logged by the store itself.
    (void)PlayerPrefs::Flush();
  });
}

// Drops everything kept in memory, and the next SharedZorvEventService call starts with a new
// object. The object is destroyed first, while the reference can still lead to it. This function
// deletes nothing from PlayerPrefs.
void ZorvEventServiceImpl::ClearsharedInstance() {
  if (ZorvEventServiceImpl* old = SharedInstance().Get()) engine::Object::Destroy(old->gameObject());
  SharedInstance() = {};
  CurrentHolders() = {};
}

void ZorvEventService::ClearsharedInstance() { ZorvEventServiceImpl::ClearsharedInstance(); }

// Never makes the service, unlike SharedZorvEventService, so the answer is null while there is
// none.
engine::GameObject* ZorvEventServiceImpl::ZorvEventServiceObject() {
  ZorvEventServiceImpl* service = SharedInstance().Get();
  return service != nullptr ? service->gameObject() : nullptr;
}
engine::GameObject* ZorvEventServiceImpl::httpGetAllEventListObj() { return CurrentHolders().list.Get(); }
engine::GameObject* ZorvEventServiceImpl::httpSaveUserRankScoreObj() { return CurrentHolders().score.Get(); }
engine::GameObject* ZorvEventServiceImpl::httpGetUserEventRankListObj() { return CurrentHolders().rank.Get(); }

// Forgets the rankings, the own results and the current event but leaves the event list as it is.
void ZorvEventServiceImpl::InitEventUserRankInfoDic() {
  allEventUserRankInfo.clear();
  playerEventUserRankInfo.clear();
  currentUnderZorvEvent.reset();
}

// ---- keys ---------------------------------------------------------------------------------

std::string ZorvEventServiceImpl::ZORV_EVENT_LOCAL_RESULT_KEY(int eventId) { return Keyed(GMKeys::K_EVT_RESULT(), eventId); }
std::string ZorvEventServiceImpl::ZORV_EVENT_SELF_RANK_KEY(int eventId) { return Keyed(GMKeys::KET_T_(), eventId); }
std::string ZorvEventServiceImpl::ZORV_DOWNLOAD_EVENT_RANK_STATUS_AFTER_FINISHED_KEY(int eventId) {
  return Keyed(GMKeys::KET_IDT_(), eventId);
}
std::string ZorvEventServiceImpl::ZORV_EVENT_ADDTION_EQUIP_JIHUO_KEY(std::string_view part) {
  return Keyed(GMKeys::K_EVT_ADEP_IJ(), part);
}
// Built from the type text and not from the full id, so events 1001 and 1002 share one mark.
std::string ZorvEventServiceImpl::IsSawUnlockTeXiao(int eventId) { return Keyed(GMKeys::K_ULTX_S, GetEventTypeStr(eventId)); }

// The first digit stands for the type, so 1001 gives "1". Ids that start with 9 are kept whole, so
// 9001 gives "9001" and each of those events has a mark of its own.
std::string ZorvEventServiceImpl::GetEventTypeStr(int eventId) {
  const std::string id = std::to_string(eventId);
  return id.front() == '9' ? id : id.substr(0, 1);
}

// ---- the event list -----------------------------------------------------------------------

void ZorvEventServiceImpl::SetZorvEventInfoList(std::vector<ZorvEventInfo> list) {
  // Each time text is read once for the sort, not once per comparison.
  struct Keyed {
    // In the order end, start, show, delete. The texts and kDirection below use the same
    // positions, so the three must change together.
    std::optional<std::int64_t> times[4];
    ZorvEventInfo info;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(list.size());
  for (ZorvEventInfo& info : list) {
    // The event moves into the entry before its texts are pointed at; those pointers are valid
    // only until the entry itself moves into the vector.
    Keyed entry{{}, std::move(info)};
    const std::string* texts[] = {&entry.info.end_time, &entry.info.start_time, &entry.info.show_time, &entry.info.delet_time};
    for (int i = 0; i < 4; ++i) {
      if (const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(*texts[i])) entry.times[i] = parsed->ticks();
    }
    keyed.push_back(std::move(entry));
  }
  const auto dated = [](const Keyed& e) { return e.times[0] && e.times[1] && e.times[2] && e.times[3]; };
  std::stable_sort(keyed.begin(), keyed.end(), [&dated](const Keyed& x, const Keyed& y) {
    // An event with even one unreadable time goes behind all the fully dated ones.
    if (dated(x) != dated(y)) return dated(x);
    // Two undated events count as equal, so the stable sort keeps them in the order they came.
    // This also spares the code below from reading an empty time.
    if (!dated(x)) return false;
    // The latest end comes first, then the earliest start, the earliest show and the latest
    // deletion. Each later time decides only when those before it are equal: of two events ending
    // at 12:00 and 13:00, the second leads.
    constexpr int kDirection[] = {-1, 1, 1, -1};
    for (int i = 0; i < 4; ++i) {
      if (*x.times[i] != *y.times[i]) return (*x.times[i] < *y.times[i]) == (kDirection[i] > 0);
    }
    return false;
  });
  // The elements were moved out above and are only shells, so they are cleared before the sorted
  // events move back in.
  list.clear();
  for (Keyed& entry : keyed) list.push_back(std::move(entry.info));
  allZorvEvents = std::move(list);
  // Runs on the stored list after the sort, so the tasks always belong to the events that the
  // queries see.
  BuildZorvEventProcessTask(*allZorvEvents);
}

const std::vector<ZorvEventInfo>* ZorvEventServiceImpl::LoadLocalAllEvents() {
  // Null means that no list was set, which differs from an empty one. The pointer leads into the
  // member, so a caller must not count on its contents or order after a new list or a sort by
  // type.
  return allZorvEvents ? &*allZorvEvents : nullptr;
}

std::optional<ZorvEventInfo> ZorvEventServiceImpl::GetZorvEventInfoById(int eventId) {
  if (!allZorvEvents) return std::nullopt;
  const ZorvEventInfo* found = nullptr;
  for (const ZorvEventInfo& info : *allZorvEvents) {
    // The search does not stop at a hit, so with duplicate ids the last one in the current order
    // is returned.
    if (info.id == eventId) found = &info;
  }
  return found != nullptr ? std::optional<ZorvEventInfo>(*found) : std::nullopt;
}

std::string ZorvEventServiceImpl::GetEventName(const ZorvEventInfo& info) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  // The event's name field is a key into the goods table, and the goods' own name is in turn a key
  // into the language table. If either the tables or the goods are missing, the name is empty.
  const GoodsInfo* goods = data != nullptr ? data->GetGoodsInfo(info.event_name) : nullptr;
  return goods != nullptr ? data->GetLanguage(goods->name) : std::string();
}

// ---- rankings -----------------------------------------------------------------------------

void ZorvEventServiceImpl::SetEventUserRankInfo(int eventId, std::vector<EventResult> list, std::optional<EventResult> own) {
  // An empty ranking changes nothing, and the own result passed along with it is dropped as well.
  if (list.empty()) return;
  allEventUserRankInfo[eventId] = std::move(list);
  // Stored even when it is empty, so a ranking without the player clears the own result of an
  // earlier one.
  playerEventUserRankInfo[eventId] = std::move(own);
}

void ZorvEventServiceImpl::SetUserSelfRankInfo(const EventResult& own) { playerEventUserRankInfo[own.event_id] = own; }

std::optional<std::vector<EventResult>> ZorvEventServiceImpl::GetEventUserRankInfoById(int eventId) {
  const auto found = allEventUserRankInfo.find(eventId);
  return found != allEventUserRankInfo.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<EventResult> ZorvEventServiceImpl::GetPlayerEventUserRankInfoById(int eventId) {
  const auto found = playerEventUserRankInfo.find(eventId);
  // The entry may itself hold an empty optional, so "never asked" and "not in the ranking" look
  // the same to the caller.
  return found != playerEventUserRankInfo.end() ? found->second : std::nullopt;
}

// ---- status and conditions ----------------------------------------------------------------

EventStatus ZorvEventServiceImpl::GetEventStatus(const ZorvEventInfo& info) {
  const std::optional<engine::DateTime> show = engine::DateTime::Parse(info.show_time);
  const std::optional<engine::DateTime> start = engine::DateTime::Parse(info.start_time);
  const std::optional<engine::DateTime> end = engine::DateTime::Parse(info.end_time);
  const std::optional<engine::DateTime> del = engine::DateTime::Parse(info.delet_time);
  if (!show || !start || !end || !del) {
    // A window that cannot be read is never joinable; one line per event, not one per ask.
    if (loggedBadDates_.insert(info.id).second) {
      engine::Log::Warning("events: event " + std::to_string(info.id) + " has a date that does not parse (show \"" +
                           info.show_time + "\", start \"" + info.start_time + "\", end \"" + info.end_time +
                           "\", delete \"" + info.delet_time + "\"); it counts as deleted");
    }
    return EventStatus::DELETE;
  }
  // The server's time decides, not the device's own clock.
  const engine::DateTime now = ZorvServerTimeService::Shared()->GetCurSvDateTime();
  // Each window holds its first instant and not its last, so an event's own start time already
  // reads open and no instant falls between two windows.
  if (now < *show) return EventStatus::NOT_IN_WINDOW;
  // Tested in time order, so each line needs only the upper bound. For an event shown at 9:00,
  // starting at 10:00 and ending at 12:00, 9:59 reads PRE_OPEN, 10:00 reads OPEN and 12:00 reads
  // CLOSED.
  if (now < *start) return EventStatus::PRE_OPEN;
  if (now < *end) return EventStatus::OPEN;
  if (now < *del) return EventStatus::CLOSED;
  return EventStatus::DELETE;
}

// Gives the one number that an event of this type is measured by. -1 means that there is no such
// number, and ConditionMet then fails for every threshold of zero or more.
int ZorvEventServiceImpl::GetCurrectPlayerTiaojianInSpecialEventType(ZorvEventType type) {
  ZorvServiceFactory* factory = Factory();
  GameStatisticsService* stats = factory->GetGameStatisticsService();
  switch (type) {
    case ZorvEventType::TRAVELED: return stats->GetMaxTravel();
    case ZorvEventType::TOTALSCORE: return stats->GetTotalScore();
    case ZorvEventType::MAXLEVEL: {
      const RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
      return role != nullptr ? role->level : -1;
    }
    // Scaled to hundredths so that it compares with a whole threshold: a multiplier of 2.5 becomes
    // 250.
    case ZorvEventType::TOTALMULTIPLE:
      // nearbyint rounds halves to even in the default rounding mode.
      return static_cast<int>(std::nearbyint(static_cast<double>(stats->GetScoreMultiplierWithGameStart()) * 100.0));
    case ZorvEventType::TOTALCOMBO: return stats->ReturnTotalComboCount();
    case ZorvEventType::TOTALPERFECT: return stats->ReturnTotalPerfectCount();
    case ZorvEventType::WEAPONCOUNT: {
      int owned = 0, total = 0;
      factory->GetWeaponService()->getWeaponCount(owned, total);
      return owned;
    }
    case ZorvEventType::EQUIPCOUNT: {
      int owned = 0, total = 0;
      factory->GetEquipmentService()->getequipCount(owned, total);
      return owned;
    }
    case ZorvEventType::WEAPONMAXLEVEL: return factory->GetWeaponService()->getOwnWeaponmaxlevel();
    case ZorvEventType::HIGHESTSCORE: return stats->GetHistoryMaxScore();
    // These two types have no figure here and leave the switch for the -1 below.
    case ZorvEventType::HAILCOUNT:
    case ZorvEventType::HEADICONCOUNT: break;
  }
  return -1;
}

// Reaching the threshold is enough: 40 perfects meet an event_type_count of 40. A type number the
// game does not know is measured as TRAVELED, since GetEventTypeName falls back to it.
bool ZorvEventServiceImpl::ConditionMet(const ZorvEventInfo& info) {
  return GetCurrectPlayerTiaojianInSpecialEventType(GetEventTypeName(info.event_type)) >= info.event_type_count;
}

// Sorts the stored list itself, replacing the order by time that SetZorvEventInfoList gave it.
// Events equal in this comparison keep their present order, because the sort is stable.
void ZorvEventServiceImpl::SortInTypeOrder() {
  if (allZorvEvents) std::stable_sort(allZorvEvents->begin(), allZorvEvents->end(), ZorvEventInfoEventTypeAndEventTypeCountComparer{});
}

// No list and no joinable event both give an empty optional, so a caller that gets a list may rely
// on at least one entry.
std::optional<std::vector<ZorvEventInfo>> ZorvEventServiceImpl::GetCanJoinEventInfoList() {
  if (!allZorvEvents) return std::nullopt;
  SortInTypeOrder();
  std::vector<ZorvEventInfo> joinable;
  for (const ZorvEventInfo& info : *allZorvEvents) {
    // The window is checked first, so the player's statistics are only asked for when an event is
    // open.
    if (GetEventStatus(info) == EventStatus::OPEN && ConditionMet(info)) joinable.push_back(info);
  }
  if (joinable.empty()) return std::nullopt;
  return joinable;
}

std::vector<ZorvEventInfo> ZorvEventServiceImpl::GetCanJoinSpecialEventTypeEventInfoList(ZorvEventType type) {
  std::vector<ZorvEventInfo> ofType;
  if (std::optional<std::vector<ZorvEventInfo>> joinable = GetCanJoinEventInfoList()) {
    for (ZorvEventInfo& info : *joinable) {
      // Moving is fine here because joinable is a copy; the stored events stay whole.
      if (GetEventTypeName(info.event_type) == type) ofType.push_back(std::move(info));
    }
  }
  return ofType;
}

std::optional<ZorvEventInfo> ZorvEventServiceImpl::GetSuitableTRAVELEDEventInfo() {
  const int travel = GetCurrectPlayerTiaojianInSpecialEventType(ZorvEventType::TRAVELED);
  const std::vector<ZorvEventInfo> traveled = GetCanJoinSpecialEventTypeEventInfoList(ZorvEventType::TRAVELED);
  for (std::size_t i = 0; i < traveled.size(); ++i) {
    if (traveled[i].event_type_count > travel) return traveled[i == 0 ? 0 : i - 1];
  }
  return std::nullopt;
}

// The result is grouped by leading digit, and within a digit it follows the stored order: 3001,
// 1001, 1002 come out as 1001, 1002, 3001.
std::vector<ZorvEventInfo> ZorvEventServiceImpl::GetSpecialEventStatusEventList(EventStatus status) {
  std::vector<ZorvEventInfo> grouped;
  if (!allZorvEvents || allZorvEvents->empty()) return grouped;
  // Groups by the id's first digit alone: a two-digit prefix would list 1001 again under "10".
  for (char digit = '0'; digit <= '9'; ++digit) {
    for (const ZorvEventInfo& info : *allZorvEvents) {
      // The digit is compared first, so an event's dates are parsed in one of the ten passes and
      // not in each.
      if (std::to_string(info.id).front() == digit && GetEventStatus(info) == status) grouped.push_back(info);
    }
  }
  return grouped;
}

// ---- marks --------------------------------------------------------------------------------

bool ZorvEventServiceImpl::GetCanShowEventNew() { return Factory()->GetTimeService()->IsAfterLastTime(GMKeys::K_ENND_S); }
// Writes the same key that GetCanShowEventNew asks about, so the two must change together.
void ZorvEventServiceImpl::SetSawEventNewTime() { Factory()->GetTimeService()->SetLastDateTime(GMKeys::K_ENND_S); }

bool ZorvEventServiceImpl::GetIsSawEventNewToday() {
  if (!PlayerPrefs::HasKey(GMKeys::K_ENT_SAW)) return false;
  // This getter also writes: once the time service says the last showing has passed, the old mark
  // is reset to false before it is read. Without a stored mark it returns earlier and writes
  // nothing.
  if (GetCanShowEventNew()) PlayerPrefs::SetBool(GMKeys::K_ENT_SAW, false, true);
  return PlayerPrefs::GetBool(GMKeys::K_ENT_SAW, false);
}

void ZorvEventServiceImpl::SetIsSawEventNewToday(bool value) {
  PlayerPrefs::SetBool(GMKeys::K_ENT_SAW, value, true);
  // Only seeing the news records the time, which the getter above later measures from. Taking the
  // mark back leaves that time alone.
  if (value) SetSawEventNewTime();
}

bool ZorvEventServiceImpl::GetIsSawUnlockTeXiao(int eventId) { return PlayerPrefs::GetBool(IsSawUnlockTeXiao(eventId), false); }
// The key holds only the event's type text, so marking 1001 also marks 1002.
void ZorvEventServiceImpl::SetIsSawUnlockTeXiao(int eventId) { PlayerPrefs::SetBool(IsSawUnlockTeXiao(eventId), true, true); }

bool ZorvEventServiceImpl::CheckEventNewFromEventInfo(const ZorvEventInfo& info) {
  if (!ConditionMet(info)) return false;
  if (GetPlayerEventUserRankInfoById(info.id)) return false;
  // Both marks are needed to silence an event. One whose unlock was never marked as seen still
  // counts as new, even when the news was already seen today.
  if (GetIsSawEventNewToday() && GetIsSawUnlockTeXiao(info.id)) return false;
  // Comes last because it parses four dates, while the checks above are mostly simple lookups.
  return GetEventStatus(info) == EventStatus::OPEN;
}

bool ZorvEventServiceImpl::CheckHaveNewEvent() {
  if (!allZorvEvents) return false;
  return std::any_of(allZorvEvents->begin(), allZorvEvents->end(),
                     [this](const ZorvEventInfo& info) { return CheckEventNewFromEventInfo(info); });
}

// Asks only about the mark and the threshold. The time window and the daily mark play no part, so
// a closed event can still count as newly unlocked.
bool ZorvEventServiceImpl::CheckIsNewUnlockEvent(const ZorvEventInfo& info) {
  if (GetIsSawUnlockTeXiao(info.id)) return false;
  return ConditionMet(info);
}

// ---- local records ------------------------------------------------------------------------

int ZorvEventServiceImpl::GetEventResultHistoryAmount(int eventId) {
  return PlayerPrefs::GetInt(ZORV_EVENT_LOCAL_RESULT_KEY(eventId), -1);
}

void ZorvEventServiceImpl::SetEventResultHistoryAmount(int resultAmount, int eventId) {
  // Zero and negative amounts are ignored, so the -1 from the getter can only mean that nothing is
  // stored. A positive amount replaces the old one without a comparison: 300 after 500 leaves 300.
  if (resultAmount > 0) PlayerPrefs::SetInt(ZORV_EVENT_LOCAL_RESULT_KEY(eventId), resultAmount, true);
}

void ZorvEventServiceImpl::CleanEventResultHistoryAmountKEY(int eventId) {
  const std::string key = ZORV_EVENT_LOCAL_RESULT_KEY(eventId);
  if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
}

// -1 means that no rank is stored, which is also what remains after DeletLocalEventRank.
int ZorvEventServiceImpl::GeEventRank(int eventId) { return PlayerPrefs::GetInt(ZORV_EVENT_SELF_RANK_KEY(eventId), -1); }

void ZorvEventServiceImpl::SetEventRank(int selfRank, int eventId, bool canflush) {
  PlayerPrefs::SetInt(ZORV_EVENT_SELF_RANK_KEY(eventId), selfRank, canflush);
}

void ZorvEventServiceImpl::DeletLocalEventRank(int eventId) {
  const std::string key = ZORV_EVENT_SELF_RANK_KEY(eventId);
  if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
}

bool ZorvEventServiceImpl::GetDownLoadEventRankStatusAfterEventFinished(int eventId) {
  return PlayerPrefs::GetBool(ZORV_DOWNLOAD_EVENT_RANK_STATUS_AFTER_FINISHED_KEY(eventId), false);
}

void ZorvEventServiceImpl::SetDownLoadEventRankStatusAfterEventFinished(int eventId, bool value) {
  PlayerPrefs::SetBool(ZORV_DOWNLOAD_EVENT_RANK_STATUS_AFTER_FINISHED_KEY(eventId), value, false);
}

void ZorvEventServiceImpl::SetAddtionEquipJihuo(bool value, std::string_view part) {
  PlayerPrefs::SetBool(ZORV_EVENT_ADDTION_EQUIP_JIHUO_KEY(part), value, false);
}

bool ZorvEventServiceImpl::GetAddtionEquipIsJihuo(std::string_view part) {
  return PlayerPrefs::GetBool(ZORV_EVENT_ADDTION_EQUIP_JIHUO_KEY(part), false);
}

// ---- downloads ----------------------------------------------------------------------------

bool ZorvEventServiceImpl::_isUnlockEvent() {
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  // False while the list is being downloaded, even when function s011 is open, so the answer
  // covers both the unlock and a free download slot.
  return functions != nullptr && functions->GetFunctionIsOpen("s011") && !isDownloadingEventListStatus;
}

// ---- record parsing -----------------------------------------------------------------------

namespace {

// The result is a view into the caller's text, so that text must outlive it. A text of blanks
// alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Keeps empty pieces, so "a,,b" gives three and a closing separator adds an empty last one. There
// is always at least one piece, even for an empty text. The pieces are views into the text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    pieces.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return pieces;
    from = at + 1;
  }
}

}  // namespace

// Entries are separated by semicolons and their parts by commas: "Ann,a001,900" gives the name
// Ann, the icon a001 and the score 900. Missing parts keep the defaults of the record.
std::vector<EventWatchDogs> ZorvEventServiceImpl::GetEventDogs(const ZorvEventInfo& info) {
  std::vector<EventWatchDogs> dogs;
  for (std::string_view entry : Split(info.dogs, ';')) {
    // The first blank entry ends the list, which covers both an empty text and a closing
    // semicolon. Entries after a gap are not read.
    if (Trimmed(entry).empty()) break;
    std::vector<std::string_view> pieces;
    for (std::string_view piece : Split(entry, ',')) {
      // Blank pieces are dropped before the positions are counted.
      if (!Trimmed(piece).empty()) pieces.push_back(Trimmed(piece));
    }
    EventWatchDogs dog;
    if (pieces.size() > 0) dog.DogsName = std::string(pieces[0]);
    if (pieces.size() > 1) dog.DogsHeadICON = std::string(pieces[1]);
    if (pieces.size() > 2) {
      // A score that is not a number reads as 0, and the entry is kept.
      try {
        // Throws when the text does not start with a number or when the number does not fit an
        // int; both exceptions derive from std::exception. Trailing characters are ignored, so
        // "900x" reads as 900.
        dog.DogsScroe = std::stoi(std::string(pieces[2]));
      } catch (const std::exception&) {
        engine::Log::Warning("events: event " + std::to_string(info.id) + " has a watch dog score that is not a number: \"" +
                             std::string(pieces[2]) + "\"");
      }
    }
    dogs.push_back(std::move(dog));
  }
  return dogs;
}
