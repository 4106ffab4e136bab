// LadderCellRules: what a ladder cell decides from its reward row alone: the level number's
// text, whether a reward is a model or an icon, the id a weapon or part code names (a trial
// letter skipped), the model's resource path, the weapon's level text, where the holder sits by
// state, which atlas an icon comes from, whether the frontier's travel badge shows, and whether
// the skip button and its no-ad mark show.
//
// Example:
//   LevelIndexText(7);                       // "07"
//   WeaponModelPath(12);                     // "Weapon/W012"
//   RewardId("wt12");                        // 12: the trial weapon shows as the weapon itself
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/services/GameLevelModeStatisticsService.h"

// LevelIndexText: two digits at least (7 shows "07", 10 "10", 100 "100").
std::string LevelIndexText(int level);
// IsModelReward: a weapon or outfit-part code ("w", "W", "e", "E").
bool IsModelReward(std::string_view code);
bool IsWeaponReward(std::string_view code);
// RewardId: the code with its family letter and a trial letter ("t"/"T" second) dropped; for a
// weapon the digits as a whole number (none when they are not one).
std::string RewardPart(std::string_view code);
std::optional<int> RewardId(std::string_view code);
// WeaponModelPath: "Weapon/W" + the weapon's id in three digits; PartModelPath: the character-0
// model of an outfit part.
std::string WeaponModelPath(int locUniqueId);
std::string PartModelPath(std::string_view equipmentPartId);
// WeaponLevelText: the weapon's level over its top, in white markup.
std::string WeaponLevelText(int startLevel, int topLevel);
// HolderX: the model holder's x by state (-48 on the open level's panel, -80 on the others).
float HolderX(TiaoZhanZhuangTai state);
// IconAtlas: the atlas an icon reward's sprite is in.
enum class RewardAtlas { UserIcon, Shop, HeadIcon, Goods };
RewardAtlas IconAtlas(std::string_view code);
// ShowsTravelBadge: only the frontier level (the ladder's unlock index), while its travel is not
// yet reached, tells the travel that opens it.
bool ShowsTravelBadge(int level, int unlockIndex, int maxTravel, int unlockTravel);
// ShowsSkip: the skip button shows on an open level the ladder lets be skipped.
bool ShowsSkip(TiaoZhanZhuangTai state, bool canShowSkip);
