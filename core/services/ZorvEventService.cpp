/*
 * Turns the server's JSON objects into event and result records, writes results and request bodies
 * back as JSON text, and applies the rules that work on those records. Each FromJson passes one
 * MemberReader over the fields and asks ok() once at the end, so a record arrives whole or is
 * refused. The limit kMaxMilestones ties two parts together: FromJson cuts the land list to it,
 * and the claim bits in progress_rwded accept no higher step. Final-rank reward texts take a
 * separate path through RewardItems, where a bad item costs only itself.
 */
#include "core/services/ZorvEventService.h"

#include <climits>
#include <cstdint>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/text/WholeNumber.h"

namespace {

// Ticks: the time of an en-US text, none when it does not parse.
std::optional<std::int64_t> Ticks(const std::string& text) {
  const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(text);
  return parsed ? std::optional(parsed->ticks()) : std::nullopt;
}

// Drops the blank character alone, so "land rank 1" becomes "landrank1" while tabs and line breaks
// stay.
std::string WithoutSpaces(std::string_view key) {
  std::string text;
  for (const char c : key) {
    if (c != ' ') text += c;
  }
  return text;
}

// Looks the key up with its blanks removed. Without a data service, or when the lookup gives an
// empty text, the shortened key itself comes back, so a missing translation shows as its key.
std::string LanguageOf(std::string_view key) {
  const std::string shortened = WithoutSpaces(key);
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  if (data == nullptr) return shortened;
  std::string text = data->GetLanguage(shortened);
  return text.empty() ? shortened : text;
}

// MemberReader: reads the members of one server object into a record, type-strict; the first
// member of the wrong kind is remembered, and the caller refuses the whole record.
class MemberReader {
 public:
  // Keeps a reference to `object`, not a copy, so the JSON must outlive the reader. A value that
  // is no object sets the error here, which turns the later reads into no-ops.
  explicit MemberReader(const engine::Json& object) : object_(object) {
    if (!object_.is_object()) wrong_ = "(the record is no JSON object)";
  }

  // An absent or null member leaves the slot at the default its record gave it. Any kind but Int32
  // refuses the record, even a number written as text.
  void Int(std::string_view name, int& slot) {
    const engine::Json* value = Present(name);
    if (value == nullptr) return;
    if (engine::JsonKindOf(*value) != engine::JsonKind::Int32) return Wrong(name);
    slot = value->get<std::int32_t>();
  }
  void Text(std::string_view name, std::string& slot) {
    const engine::Json* value = Present(name);
    if (value == nullptr) return;
    if (!value->is_string()) return Wrong(name);
    slot = value->get<std::string>();
  }
  // Keeps a missing text apart from an empty one: absent or null leaves the slot as it was, while
  // "" stores an empty string. The inner call picks the plain string overload, which does the kind
  // check.
  void Text(std::string_view name, std::optional<std::string>& slot) {
    std::string text;
    const bool present = Present(name) != nullptr;
    Text(name, text);
    if (present && wrong_.empty()) slot = std::move(text);
  }
  // Fills the slot only after the last element has been read, so a bad row never leaves half a
  // list behind. An absent list leaves the slot untouched, while an empty array stores an empty
  // list.
  template <typename Row, typename ReadRow>
  void List(std::string_view name, std::optional<std::vector<Row>>& slot, ReadRow readRow) {
    const engine::Json* value = Present(name);
    if (value == nullptr) return;
    if (!value->is_array()) return Wrong(name);
    std::vector<Row> rows;
    for (const engine::Json& element : *value) {
      // Each row gets its own reader, and its error is passed up with the list's name in front,
      // for example "eventLandRankRewardList.mark_count". One bad row therefore refuses the whole
      // event.
      MemberReader rowReader(element);
      Row row;
      readRow(rowReader, row);
      if (!rowReader.ok()) return Wrong(std::string(name) + "." + rowReader.wrong_);
      rows.push_back(std::move(row));
    }
    slot = std::move(rows);
  }

  bool ok() const { return wrong_.empty(); }
  const std::string& wrong() const { return wrong_; }

 private:
  // Present: the member's value; none when absent or null (a null is a missing value).
  const engine::Json* Present(std::string_view name) const {
    // Once an error is stored every member counts as absent, so the reads that follow change
    // nothing and the first error is the one logged.
    const engine::Json* value = ok() ? engine::JsonMember(object_, name) : nullptr;
    return value != nullptr && !value->is_null() ? value : nullptr;
  }
  void Wrong(std::string_view name) {
    if (wrong_.empty()) wrong_ = std::string(name);
  }

  const engine::Json& object_;
  std::string wrong_;
};

// Reads the members that both result kinds share. It does not check ok() itself; the calling
// FromJson does so after adding its own members.
void ReadBase(MemberReader& read, EventResultBase& result) {
  read.Int("id", result.id);
  read.Int("event_id", result.event_id);
  read.Text("user_id", result.user_id);
  read.Int("group_id", result.group_id);
  read.Int("result", result.result);
  read.Int("progress", result.progress);
  read.Int("progress_rwded", result.progress_rwded);
  read.Text("exts", result.exts);
}

engine::Json TextOrNull(const std::optional<std::string>& text) { return text ? engine::Json(*text) : engine::Json(nullptr); }

// `Record` appears only in the return type, so callers must name it. Call this while `read` still
// holds its error, because the warning quotes it.
template <typename Record>
std::optional<Record> Refused(std::string_view what, const MemberReader& read) {
  engine::Log::Warning("events: a server " + std::string(what) + " has a member of the wrong kind (" + read.wrong() +
                       "); the record is dropped");
  return std::nullopt;
}

}  // namespace

// ---- ZorvEventInfo ------------------------------------------------------------------------

const std::vector<EventLandRankReward>& ZorvEventInfo::Lands() const {
  // The shared empty list lets callers loop without asking whether the server sent one, and being
  // static it keeps the returned reference valid. Otherwise the reference points into this event
  // and lasts no longer than it.
  static const std::vector<EventLandRankReward> none;
  return eventLandRankRewardList ? *eventLandRankRewardList : none;
}

// `bonus` is a fraction and limit_addscroe a percentage. With a limit of 50, a bonus of 0.3 gives
// 1.3, while 0.8 is 80 percent, over the limit, and gives 1.5.
float ZorvEventInfo::BasicMultiple(float bonus) const {
  if (bonus * 100.0f > static_cast<float>(limit_addscroe)) return static_cast<float>(limit_addscroe) / 100.0f + 1.0f;
  return bonus + 1.0f;
}

std::string ZorvEventInfo::LandRankDes() const { return LanguageOf(land_rank_des); }
std::string ZorvEventInfo::FinalRankDes() const { return LanguageOf(final_rank_des); }

std::optional<ZorvEventInfo> ZorvEventInfo::FromJson(const engine::Json& object) {
  MemberReader read(object);
  ZorvEventInfo info;
  read.Int("id", info.id);
  read.Int("event_type", info.event_type);
  read.Int("event_type_count", info.event_type_count);
  read.Int("event_reward_Level", info.event_reward_Level);
  read.Int("limit_atk", info.limit_atk);
  read.Int("limit_addscroe", info.limit_addscroe);
  for (const auto& [name, slot] :
       {std::pair{"event_name", &ZorvEventInfo::event_name}, std::pair{"start_time", &ZorvEventInfo::start_time},
        std::pair{"end_time", &ZorvEventInfo::end_time}, std::pair{"show_time", &ZorvEventInfo::show_time},
        std::pair{"delet_time", &ZorvEventInfo::delet_time}, std::pair{"level_map", &ZorvEventInfo::level_map},
        std::pair{"land_rank_des", &ZorvEventInfo::land_rank_des}, std::pair{"final_rank_des", &ZorvEventInfo::final_rank_des},
        std::pair{"target_id", &ZorvEventInfo::target_id}, std::pair{"rank_type", &ZorvEventInfo::rank_type},
        std::pair{"pic_name", &ZorvEventInfo::pic_name}, std::pair{"dogs", &ZorvEventInfo::dogs}}) {
    // The braced list of pairs needs one common element type, so a field of another type cannot
    // join this loop and has to be read on its own.
    read.Text(name, info.*slot);
  }
  read.List("eventAdditonInfoList", info.eventAdditonInfoList, [](MemberReader& row, EventAdditionInfo& item) {
    row.Int("id", item.id);
    row.Int("event_id", item.event_id);
    row.Text("bonus_id", item.bonus_id);
    row.Text("bonus_value", item.bonus_value);
    row.Int("bonus_getway", item.bonus_getway);
    row.Int("bonus_getwayprice", item.bonus_getwayprice);
    row.Text("bonus_modol", item.bonus_modol);
    row.Int("ratio", item.ratio);
  });
  read.List("eventFinalRankRewardList", info.eventFinalRankRewardList, [](MemberReader& row, EventFinalRankReward& band) {
    row.Int("id", band.id);
    row.Int("event_id", band.event_id);
    row.Int("start_num", band.start_num);
    row.Int("end_num", band.end_num);
    row.Text("rewards", band.rewards);
  });
  read.List("eventLandRankRewardList", info.eventLandRankRewardList, [](MemberReader& row, EventLandRankReward& land) {
    row.Int("id", land.id);
    row.Int("event_id", land.event_id);
    row.Text("trophy_id", land.trophy_id);
    row.Int("trophy_count", land.trophy_count);
    row.Int("mark_count", land.mark_count);
  });
  read.Int("startGroupIndex", info.startGroupIndex);
  read.Int("loopGroupIndex", info.loopGroupIndex);
  read.Int("chest_Price", info.chest_Price);
  // Must come before the id check: after a failed read the id may still be the default, and the
  // warning would then blame the id instead of the wrong member.
  if (!read.ok()) return Refused<ZorvEventInfo>("event", read);
  // Milestone task ids are id × 10000 + land index, and they must fit 32 bits whatever the index.
  constexpr int kLargestId = (INT_MAX - 9999) / 10000;
  // The bound works out to 214747: 214747 × 10000 + 9999 is 2147479999, which fits, while 214748
  // would pass 2147483647.
  if (info.id < 1 || info.id > kLargestId) {
    engine::Log::Warning("events: a server event has the id " + std::to_string(info.id) + ", outside 1 to " +
                         std::to_string(kLargestId) + "; the event is dropped");
    return std::nullopt;
  }
  if (info.eventLandRankRewardList && info.eventLandRankRewardList->size() > kMaxMilestones) {
    engine::Log::Warning("events: event " + std::to_string(info.id) + " has " +
                         std::to_string(info.eventLandRankRewardList->size()) + " milestones; those past " +
                         std::to_string(kMaxMilestones) + " are dropped");
    // Cuts from the end, so the milestones that stay keep their index.
    info.eventLandRankRewardList->resize(kMaxMilestones);
  }
  return info;
}

// Negative means `x` comes first. An event with even one unreadable time counts as undated and
// goes after the dated ones, and two undated events tie. Comparing only the readable times instead
// could give a contradictory order when sorting.
int ZorvEventInfoTimeComparer::Compare(const ZorvEventInfo& x, const ZorvEventInfo& y) const {
  const std::optional<std::int64_t> xs[] = {Ticks(x.end_time), Ticks(x.start_time), Ticks(x.show_time), Ticks(x.delet_time)};
  const std::optional<std::int64_t> ys[] = {Ticks(y.end_time), Ticks(y.start_time), Ticks(y.show_time), Ticks(y.delet_time)};
  const bool xDated = xs[0] && xs[1] && xs[2] && xs[3];
  const bool yDated = ys[0] && ys[1] && ys[2] && ys[3];
  if (xDated != yDated) return xDated ? -1 : 1;
  if (!xDated) return 0;
  // End and delete later first; start and show earlier first.
  constexpr int kDirection[] = {-1, 1, 1, -1};
  for (int i = 0; i < 4; ++i) {
    // The first differing time decides. If `x` ends earlier, -1 times the end direction -1 gives
    // 1, so `x` goes behind; with equal ends, an earlier start gives -1 and puts it ahead.
    if (*xs[i] != *ys[i]) return (*xs[i] < *ys[i] ? -1 : 1) * kDirection[i];
  }
  return 0;
}

int ZorvEventService::GetJoinEventLessMultiplier(const ZorvEventInfo& info) {
  const std::string id = std::to_string(info.id);
  // Only the first digit of the id counts, whatever its length: 3 and 305 both give 1000. Ids
  // starting with another digit give 0.
  switch (id.front()) {
    case '2': return 400;
    case '3': return 1000;
    case '4': return 2000;
    default: return 0;
  }
}

// ---- results ------------------------------------------------------------------------------

bool EventResultBase::IsRwdedProgress(int step) const {
  // Steps count from 1 and step n sits in bit n, leaving bit 0 unused. A value of 6 (binary 110)
  // means steps 1 and 2 are claimed. Zero or a negative value reads as nothing claimed.
  if (step < 1 || step > ZorvEventInfo::kMaxMilestones || progress_rwded < 1) return false;
  return ((static_cast<std::uint32_t>(progress_rwded) >> step) & 1u) != 0;
}

void EventResultBase::SaveRwdedProgress(int step) {
  if (step < 1) return;
  if (step > ZorvEventInfo::kMaxMilestones) {
    engine::Log::Warning("events: milestone " + std::to_string(step) + " of event " + std::to_string(event_id) +
                         " is past the " + std::to_string(ZorvEventInfo::kMaxMilestones) + " the claim bits hold; not marked");
    return;
  }
  // A negative stored value starts over from no claims, matching how IsRwdedProgress reads it.
  const std::uint32_t bits = progress_rwded > 0 ? static_cast<std::uint32_t>(progress_rwded) : 0u;
  // Adds the bit to those already set, so marking a step twice changes nothing: 2 with step 3
  // becomes 2 | 8 = 10. Keep kMaxMilestones at 30 or below, since bit 31 would make the field
  // negative and hide every claim.
  progress_rwded = static_cast<std::int32_t>(bits | (1u << step));
}

std::string EventResult::ToJson() const {
  engine::Json json = engine::Json::object();
  json["id"] = id;
  json["event_id"] = event_id;
  // A missing text is written as null, which FromJson reads as missing again, so the difference
  // from "" survives a round trip.
  json["user_id"] = TextOrNull(user_id);
  json["group_id"] = group_id;
  json["result"] = result;
  json["progress"] = progress;
  json["progress_rwded"] = progress_rwded;
  json["exts"] = exts;
  json["pic_string"] = TextOrNull(pic_string);
  json["nick_name"] = TextOrNull(nick_name);
  return engine::WriteJsonAscii(json);
}

std::optional<EventResult> EventResult::FromJson(const engine::Json& object) {
  MemberReader read(object);
  EventResult result;
  ReadBase(read, result);
  read.Text("pic_string", result.pic_string);
  read.Text("nick_name", result.nick_name);
  if (!read.ok()) return Refused<EventResult>("result", read);
  return result;
}

std::optional<EventResultJoined> EventResultJoined::FromJson(const engine::Json& object) {
  MemberReader read(object);
  EventResultJoined result;
  ReadBase(read, result);
  // This kind has upscore_times in place of the picture and nickname that EventResult reads.
  read.Int("upscore_times", result.upscore_times);
  if (!read.ok()) return Refused<EventResultJoined>("joined result", read);
  return result;
}

// ---- request bodies -----------------------------------------------------------------------

std::string ZorvPlayerScoreUpdateParam::ToJson() const {
  engine::Json json = engine::Json::object();
  json["id"] = id;
  json["currenScore"] = currenScore;
  json["exts"] = exts;
  return engine::WriteJsonAscii(json);
}

std::string ZorvGetRankListParam::ToJson() const {
  engine::Json json = engine::Json::object();
  json["play_id"] = play_id;
  return engine::WriteJsonAscii(json);
}

std::string ZorvGetCurrentEventRewardParam::ToJson() const {
  engine::Json json = engine::Json::object();
  json["player_id"] = player_id;
  json["event_id"] = event_id;
  return engine::WriteJsonAscii(json);
}

std::string ZorvGetEventRewardInfoParam::ToJson() const {
  engine::Json json = engine::Json::object();
  json["event_id"] = event_id;
  json["order_id"] = order_id;
  return engine::WriteJsonAscii(json);
}

// ---- final-rank rewards -------------------------------------------------------------------

namespace {

// RewardItems: the (code, count) pairs of "code,count;code,count", items cut at any of
// `separators`; an item without a whole count is skipped with a warning.
std::vector<std::pair<std::string, int>> RewardItems(std::string_view rewards, std::string_view separators) {
  std::vector<std::pair<std::string, int>> items;
  std::size_t from = 0;
  // The test is <= because a text ending in ";" leaves `from` equal to the size, where substr
  // still gives an empty item. After the last item, `from` is set to size + 1 to end the loop.
  while (from <= rewards.size()) {
    const std::size_t at = rewards.find(';', from);
    const std::string_view item = rewards.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    from = at == std::string_view::npos ? rewards.size() + 1 : at + 1;
    if (item.empty()) continue;
    const std::size_t cut = item.find_first_of(separators);
    const std::string_view code = item.substr(0, cut);
    std::string_view count = cut == std::string_view::npos ? std::string_view() : item.substr(cut + 1);
    // Drops whatever follows a second separator, so "a1,5,x" leaves "5" as the count.
    count = count.substr(0, count.find_first_of(separators));
    const std::optional<int> number = engine::WholeNumber(count);
    if (code.empty() || !number) {
      engine::Log::Warning("events: a final-rank reward \"" + std::string(item) + "\" has no whole count; skipped");
      continue;
    }
    // Items keep their order in the text, and a code that appears twice gives two entries; nothing
    // is summed here.
    items.emplace_back(std::string(code), *number);
  }
  return items;
}

}  // namespace

std::vector<EventReward> ZorvEventService::GetEventFinRankRewardListFromRewardStr(std::string_view rewards) {
  std::vector<EventReward> list;
  // The loop owns the temporary list, so the codes can be moved out instead of copied.
  for (auto& [code, count] : RewardItems(rewards, ",")) list.push_back({std::move(code), count});
  return list;
}

std::vector<ZorvReward> ZorvEventService::GetFinRankZorvRewardListFromRewardStr(std::string_view rewards) {
  std::vector<ZorvReward> list;
  // A blank cuts here as well as a comma, so "a1 5" splits into "a1" and "5".
  // GetEventFinRankRewardListFromRewardStr would take all of "a1 5" as the code, with an empty
  // count.
  for (auto& [code, count] : RewardItems(rewards, ", ")) list.push_back({std::move(code), count});
  return list;
}
