/*
 * Works out what the event pages show from an event's id, times, marks and prices: texts, colours,
 * sprite names and the start decision. No function here keeps state or reads a clock, so the
 * caller passes in the current time and the language words. ListCountdown picks a phase and a
 * number of seconds that CountdownText can then format, while KindTint and KindOf test the special
 * ids first and fall back to FirstDigit. The string views from the type tables and OrdinalSuffix
 * point at static text, but LastBand points into the caller's vector.
 */
#include "events/pages/EventPageRules.h"

#include <cstdio>

#include "engine/text/WholeNumber.h"

namespace eventpages {

namespace {
std::string Two(std::int64_t value) {
  char text[24];
  // The cast matches %lld on platforms where int64_t is long. The width 2 only pads and does not
  // cut, and 24 bytes hold any 64-bit number with its sign and terminator.
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
  return text;
}
}  // namespace

std::string CountdownText(std::int64_t seconds, std::string_view daysWord) {
  if (seconds < 0) seconds = 0;
  // 93600 s is 1 day 2 h: 93600 / 86400 is 1, plus 1 gives 2, followed by the days word.
  if (seconds >= kDaySeconds) return std::to_string(seconds / kDaySeconds + 1) + std::string(daysWord);
  return Two(seconds / 3600) + ":" + Two(seconds % 3600 / 60) + ":" + Two(seconds % 60);
}

ListCountdownStep ListCountdown(std::int64_t now, std::int64_t start, std::int64_t end) {
  if (now < start) return {CountdownPhase::BeforeStart, start - now};
  // With the end 200 s away this leaves 20 s to show; 180 s away it leaves 0 and the event is
  // over. The start time gets no such margin.
  const std::int64_t left = end - now - kClosingMargin;
  if (left >= 1) return {CountdownPhase::Running, left};
  return {CountdownPhase::Over, 0};
}

// The length of the id does not matter: 12 and 1001 are both kind '1', and 40012 is kind '4'.
char FirstDigit(int eventId) {
  const std::string text = std::to_string(eventId);
  return text.empty() ? '0' : text.front();
}

engine::Color32 KindTint(int eventId) {
  // The special ids go first because they share the first digit 9, so the digit switch below could
  // not tell them apart.
  switch (eventId) {
    case 901: return {255, 56, 0, 255};
    case 902: return {255, 255, 255, 255};
    case 903: return {160, 160, 160, 255};
    default: break;
  }
  switch (FirstDigit(eventId)) {
    case '1': return {173, 255, 0, 255};
    case '2': return {0, 255, 255, 255};
    case '3': return {255, 0, 255, 255};
    case '4': return {255, 195, 0, 255};
    default: return {255, 255, 255, 255};
  }
}

PanelKind KindOf(int eventId) {
  switch (eventId) {
    case 901: return {KindIcon::ShaoNv, {}};
    case 902: return {KindIcon::YuRen, {}};
    case 903: return {KindIcon::Dark, {}};
    default: break;
  }
  switch (FirstDigit(eventId)) {
    case '1': return {KindIcon::Weapon, "Player_wuqi_pinjie_Lv"};
    case '2': return {KindIcon::Weapon, "Player_wuqi_pinjie_Lan"};
    case '3': return {KindIcon::Weapon, "Player_wuqi_pinjie_Zi"};
    case '4': return {KindIcon::Weapon, "Player_wuqi_pinjie_Huang"};
    default: return {KindIcon::Weapon, {}};
  }
}

std::string ConditionIcon(ZorvEventType type) {
  switch (type) {
    case ZorvEventType::TRAVELED:
    case ZorvEventType::HAILCOUNT:
    case ZorvEventType::HEADICONCOUNT: return "ingame_guoguan_tishi";
    case ZorvEventType::TOTALSCORE:
    case ZorvEventType::HIGHESTSCORE: return "Player_Icon_Jiangbei_Big";
    case ZorvEventType::MAXLEVEL: return "Player_Icon_GIRL_big";
    case ZorvEventType::TOTALMULTIPLE: return "Player_Icon_Jiacheng_big";
    case ZorvEventType::TOTALCOMBO: return "Player_Icon_Renwu_Combo";
    case ZorvEventType::TOTALPERFECT: return "Player_Icon_Renwu_Perfect";
    case ZorvEventType::WEAPONCOUNT: return "Player_Icon_ARMS_Big";
    case ZorvEventType::EQUIPCOUNT: return "Player_Icon_SUIT_big";
    case ZorvEventType::WEAPONMAXLEVEL: return "Player_wuqi_pinjie_Zi";
  }
  // The switch has no default, so a compiler can warn about an enumerator without a case. A value
  // outside the enum ends here.
  return "ingame_guoguan_tishi";
}

std::string QualityIcon(int quality) {
  static constexpr std::string_view kIcons[] = {"Player_wuqi_pinjie_Bai", "Player_wuqi_pinjie_Lv", "Player_wuqi_pinjie_Lan",
                                                "Player_wuqi_pinjie_Zi", "Player_wuqi_pinjie_Huang"};
  return quality >= 0 && quality < 5 ? std::string(kIcons[quality]) : std::string();
}

std::string_view TypeName(ZorvEventType type) {
  // Indexed by the enum's numeric value: the names must stand in that order, and
  // kZorvEventTypeCount must not exceed the table's length.
  static constexpr std::string_view kNames[] = {"TRAVELED",     "TOTALSCORE",  "MAXLEVEL",  "TOTALMULTIPLE",
                                                "TOTALCOMBO",   "TOTALPERFECT", "WEAPONCOUNT", "EQUIPCOUNT",
                                                "HAILCOUNT",    "HEADICONCOUNT", "WEAPONMAXLEVEL", "HIGHESTSCORE"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < kZorvEventTypeCount ? kNames[index] : kNames[0];
}

std::string_view TypeColourTag(ZorvEventType type) {
  // Same order as the names above. Each tag ends in a space, which is what separates it from the
  // tips in RefusalText.
  static constexpr std::string_view kTags[] = {"[FF7900FF] ", "[FFE300FF] ", "[FF5490FF] ", "[FFE300FF] ",
                                               "[00F4FFFF] ", "[00FF17FF] ", "[FF0000AA] ", "[D3F81AFF] ",
                                               "[FF5490FF] ", "[00F4FFFF] ", "[FF0000AA] ", "[FFE300FF] "};
  const int index = static_cast<int>(type);
  return index >= 0 && index < kZorvEventTypeCount ? kTags[index] : kTags[0];
}

std::string UnlockReportName(int eventId) {
  const std::string text = std::to_string(eventId);
  // 903 gives "SPEVENT_3". The length test matters for a one-digit id, where substr(2, 1) would
  // throw.
  if (text.front() == '9') return "SPEVENT_" + (text.size() > 2 ? text.substr(2, 1) : std::string());
  return "EVENT_" + text.substr(0, 1);
}

std::optional<int> RewardWeaponId(std::string_view picName) {
  if (picName.empty() || (picName.front() != 'w' && picName.front() != 'W')) return std::nullopt;
  return engine::WholeNumber(picName.substr(1));
}

std::string RefusalText(std::string_view tag, std::string_view tips, int count, std::string_view unlock, bool arabic) {
  const std::string number = std::to_string(count);
  // The pieces are joined in reverse for right-to-left reading; tag and tips stay together so that
  // the tag still colours the tips.
  if (arabic) return std::string(unlock) + " [898989FF]-[FFFFFFFF] " + number + std::string(tag) + std::string(tips);
  return std::string(tag) + std::string(tips) + " [FFFFFFFF]" + number + "[898989FF] -[FFFFFFFF]  " + std::string(unlock);
}

std::string OpenTimeText(std::string_view title, std::string_view start, std::string_view end, bool arabic) {
  if (arabic) return std::string(end) + " - " + std::string(start) + " [00DFFFFF]" + std::string(title);
  return "[00DFFFFF]" + std::string(title) + " [FFFFFFFF]" + std::string(start) + " - " + std::string(end);
}

StartWindow StartCheck(std::int64_t secondsLeft) {
  // The limits are tested in rising order, each the top of its band: 60 refuses, 61 to 599
  // confirm, 600 starts.
  if (secondsLeft <= 60) return StartWindow::Refuse;
  if (secondsLeft <= 599) return StartWindow::Confirm;
  return StartWindow::Start;
}

float MarkX(int mark, int lastMark) {
  if (lastMark == 0) return 287.8f;
  // Maps 0 to lastMark onto -287.8 to 287.8: mark 10 of 40 gives 0.25 * 575.6 - 287.8 = -143.9.
  // The cast to double keeps the division from truncating; a last mark of 0 would divide by zero
  // and was sent to the right end above.
  return static_cast<float>(static_cast<double>(mark) / lastMark * 575.6 - 287.8);
}

ProgressView Progress(const std::vector<int>& marks, int progress) {
  ProgressView view;
  const int n = static_cast<int>(marks.size());
  // Returning here keeps marks.back() and the indexing below away from an empty vector.
  if (n == 0) {
    view.text = std::to_string(progress) + " / 0";
    return view;
  }
  // The marks are expected to rise, so that current ends as the number of marks reached; one
  // unreached mark clears allComplete.
  for (int i = 0; i < n; ++i) {
    if (progress < marks[static_cast<std::size_t>(i)]) {
      view.allComplete = false;
    } else {
      view.current = i + 1;
    }
  }
  // The number reached is also the index of the next mark: 25 on marks 10, 20, 40 has current 2
  // and target 40. With the last one reached the index steps back to it, and -1 becomes the first
  // mark.
  int k = view.current < n ? view.current : view.current - 1;
  if (view.current == -1) k = 0;
  const int target = marks[static_cast<std::size_t>(k)];
  if (view.allComplete) {
    view.bar = 1;
    view.text = std::to_string(target) + " / " + std::to_string(target);
  } else {
    view.text = std::to_string(progress) + " / " + std::to_string(target);
    const int last = marks.back();
    // The fill runs against the last mark, not the target in the text: 15 on marks 10, 20, 40
    // reads "15 / 20" but fills 15 / 40 = 0.375.
    view.bar = last == 0 ? 1.0f : static_cast<float>(progress) / static_cast<float>(last);
  }
  return view;
}

std::string_view OrdinalSuffix(int place) {
  if (place < 1) return " ";
  switch (place) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

const EventFinalRankReward* LastBand(const std::vector<EventFinalRankReward>& bands, int place) {
  const EventFinalRankReward* found = nullptr;
  for (const EventFinalRankReward& band : bands) {
    // There is no break, so a later band wins where bands overlap. The pointer is good only while
    // the caller's vector is left unchanged.
    if (band.start_num <= place && place <= band.end_num) found = &band;
  }
  return found;
}

std::optional<std::string> FrameReward(int rewardLevel) {
  if (rewardLevel < 0 || rewardLevel > 3) return std::nullopt;
  return "a40" + std::to_string(rewardLevel);
}

std::string ShortPrice(int price) {
  if (price >= 1000000) return std::to_string(price / 1000000) + "M";
  if (price >= 10000) return std::to_string(price / 1000) + "K";
  if (price >= 1000) {
    const std::string rest = std::to_string(price % 1000);
    // to_string drops the remainder's leading zeros: 1005 % 1000 is "5", so two zeros go in front
    // to read 1,005.
    return std::to_string(price / 1000) + "," + std::string(3 - rest.size(), '0') + rest;
  }
  return std::to_string(price);
}

std::string AddItemKey(std::string_view bonusId) {
  // front() needs a character and substr(1) throws on an empty string, so the empty id leaves
  // here.
  if (bonusId.empty()) return std::string(bonusId);
  const std::string rest(bonusId.substr(1));
  switch (bonusId.front()) {
    case 'w':
    case 'W': return "W" + rest;
    case 'e':
    case 'E': return "e" + rest;
    case 'h':
    case 'H': return "h" + rest;
    default: return std::string(bonusId);
  }
}

}  // namespace eventpages
