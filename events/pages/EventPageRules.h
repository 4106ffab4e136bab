// The event pages' rules that need no scene: countdown texts, the kind icons and tints of an
// event id, the refusal and opening-time texts, the detail page's start window, the milestone
// bar's marks and text, rank suffixes and bands, short prices and bonus-item keys.
//
// Example:
//   const ListCountdownStep step = ListCountdown(now, start, end);   // seconds since 1970
//   label->SetText(CountdownText(step.seconds, Text("DAYS")));
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvEventService.h"
#include "engine/math/Color.h"

namespace eventpages {

// kClosingMargin: an event counts as over this many seconds before its end time.
inline constexpr std::int64_t kClosingMargin = 180;
inline constexpr std::int64_t kDaySeconds = 86400;

// CountdownText: from a day on, days + 1 followed by the days word; else "hh:mm:ss".
std::string CountdownText(std::int64_t seconds, std::string_view daysWord);

enum class CountdownPhase { BeforeStart, Running, Over };
struct ListCountdownStep {
  CountdownPhase phase = CountdownPhase::Over;
  std::int64_t seconds = 0;
};
// ListCountdown: before the start the seconds to it; then the seconds to the end less the
// closing margin while at least 1; then over.
ListCountdownStep ListCountdown(std::int64_t now, std::int64_t start, std::int64_t end);

// FirstDigit: the event's kind digit, the first character of its id's decimal text.
char FirstDigit(int eventId);
// KindTint: the unlocked panel's background tint by event id.
engine::Color32 KindTint(int eventId);
enum class KindIcon { Weapon, YuRen, Dark, ShaoNv };
struct PanelKind {
  KindIcon icon = KindIcon::Weapon;
  // weaponSprite: the weapon-tier sprite for kinds 1 to 4; empty keeps the sprite.
  std::string weaponSprite;
};
PanelKind KindOf(int eventId);
std::string ConditionIcon(ZorvEventType type);
// QualityIcon: the reward weapon's quality icon; empty keeps the sprite.
std::string QualityIcon(int quality);
std::string_view TypeName(ZorvEventType type);
// TypeColourTag: the colour tag in front of a condition's tips.
std::string_view TypeColourTag(ZorvEventType type);
// UnlockReportName: "SPEVENT_" + the third character for ids beginning with 9, else "EVENT_" +
// the first.
std::string UnlockReportName(int eventId);
// RewardWeaponId: the weapon of a pic_name "w"/"W" + decimal number; none for any other.
std::optional<int> RewardWeaponId(std::string_view picName);

std::string RefusalText(std::string_view tag, std::string_view tips, int count, std::string_view unlock, bool arabic);
std::string OpenTimeText(std::string_view title, std::string_view start, std::string_view end, bool arabic);

// The detail page's start window: up to 60 s left refuses, up to 599 s asks, more starts.
enum class StartWindow { Refuse, Confirm, Start };
StartWindow StartCheck(std::int64_t secondsLeft);

// The milestone bar.
float MarkX(int mark, int lastMark);
struct ProgressView {
  int current = -1;  // the index of the current mark + 1 (-1: none reached)
  bool allComplete = true;
  std::string text;
  float bar = 0;
};
ProgressView Progress(const std::vector<int>& marks, int progress);

// OrdinalSuffix: "st", "nd", "rd" for 1 to 3, " " below 1, "th" for the rest.
std::string_view OrdinalSuffix(int place);
// LastBand: the last band holding the place, or none.
const EventFinalRankReward* LastBand(const std::vector<EventFinalRankReward>& bands, int place);
// FrameReward: the first place's frame of an event_reward_Level 0 to 3.
std::optional<std::string> FrameReward(int rewardLevel);

// ShortPrice: 2M, 12K, 1,234, 999.
std::string ShortPrice(int price);
// AddItemKey: a bonus id's key form ("W", "e", "h" + the rest); any other id unchanged.
std::string AddItemKey(std::string_view bonusId);

}  // namespace eventpages
