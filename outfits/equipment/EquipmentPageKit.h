// EquipmentPageKit: what the outfit page, its set rows, its part cells and the try-on panel share:
// the services, a language text, the restarting sound, the number forms of the progress rows and
// multipliers, the tint of a part model, a part icon taken from the pool and placed by its
// placement row, and the progress panel's rows.
//
// Example:
//   equipment_kit::AmountText(10000);                      // "10K"
//   equipment_kit::Percent(0.125f);                         // 12 (halves to the even neighbour)
//   engine::GameObject* icon = equipment_kit::TakePartIcon("e10_2", holder, uiLayer, owned);
#pragma once

#include <string>
#include <string_view>

#include "core/services/EquipmentService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/TableReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class EquipmentService;
class GameStatisticsService;
class ZorvAudioService;
class ZorvServiceFactory;
struct TaskTreeBadge;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace equipment_kit {

using LocateRows = TableMap<EquipmentLocate>;

// Tints of part models: owned (or on trial) white, the rest grey.
inline constexpr engine::Color32 kOwnedColor{255, 255, 255, 255};
inline constexpr engine::Color32 kNotOwnedColor{80, 80, 80, 255};

EquipmentService* Outfits();
GameStatisticsService* Stats();
ZorvAudioService* Audio();
std::string Text(std::string_view key);
// PlayRestarting: the effect at `volume`, restarted when it already plays.
void PlayRestarting(std::string_view sound, float volume = 1.0f);
// CurrentCharacter: the current character's number ("c000" is 0).
int CurrentCharacter();

// Percent: 100 × value to the nearest whole number, halves to the even neighbour.
int Percent(float value);
// MultipleText: "+" and 100 × a set's multiplier in the default decimal form of a float.
std::string MultipleText(float multiple);
// AmountText: 1M, 10K, 9,999 or the plain number (cut, never rounded up; negatives plain).
std::string AmountText(int value);
// TravelText: "1/12" for 0, "n/12" for 1..12, the plain number after.
std::string TravelText(int value);
// WayOfProgressIcon: the unlock way a progress row's icon sprite names (SCORE for any other).
GetAway WayOfProgressIcon(std::string_view spriteName);
// CurrentValue: the player's progress toward a way's thresholds (0 for ways without one).
int CurrentValue(GetAway way);
// RefreshProgressRow: writes one progress row (child 0 its icon, child 1 its value label); with
// `levelReachesMax` false a LEVEL row never shows "UnlockEquipeMax". A row without a label is
// left alone.
void RefreshProgressRow(engine::Transform* row, bool levelReachesMax);

// SetTaskBadge: a task-tree badge cell (child 0 its sprite, child 1 its number in two digits).
void SetTaskBadge(engine::GameObject* badge, const TaskTreeBadge& info);
// WaySprite: the sprite of a part's way to obtain it. The part cells (`forCell`) show the small
// combo and perfect icons and the sign-in icon, and keep their template's sprite (empty here) for
// ways without one; the try-on cells show "jiangbei" for those. The sale ways show the sale icon
// only where paying is allowed.
std::string WaySprite(GetAway way, bool forCell, bool canPay);

// ResetModelColor: the main colour of every skinned mesh's materials, and "_Color"/"_TintColor"
// of every plain mesh's materials that have them; nothing without a model.
void ResetModelColor(engine::GameObject* model, engine::Color32 color);
// ReturnIcons: every model under `holder` back to the pool, last first, tinted white on "Player".
void ReturnIcons(engine::Transform* holder);
// TakePartIcon: "InGameCharacters/c00_" + part id + "_UI" from the pool under `holder`, on
// `layer` (none when below 0), tinted, at its placement row or the default placement; null
// (logged by the pool) when there is no such model.
engine::GameObject* TakePartIcon(std::string_view partId, engine::Transform* holder, int layer, engine::Color32 color,
                                 const LocateRows* locateDic = nullptr);
// Locates: the placement rows of the part icons ("EquipmentLocate", from the data service).
const LocateRows& Locates();
// PartIconName: the pool name of a part's icon model.
std::string PartIconName(std::string_view partId);
// LoadPage: a page template of the outfit pages, with the outfit icon atlas registered first.
engine::GameObject* LoadPage(std::string_view path, engine::Transform* parent, engine::Vector3 localPosition = {});
inline constexpr std::string_view kIconAtlas = "Outfits";
// SlotOf: the slot digit at position 4 of a part id, or -1.
int SlotOf(std::string_view partId);

// BuildRoleModel: the current role's character model from the pool under `holder` (what was
// there goes back first, last child first), at scale 300, shown, on the outfit page's animator
// set, with the first child of the last child of its model root hidden; null without a row or
// model (logged).
engine::GameObject* BuildRoleModel(engine::Transform* holder);
// ApplyRoleSkin: the current role's skin texture, and with `face` its eyes and mouth too.
void ApplyRoleSkin(engine::GameObject* model, bool face);
// HairPiece: the model piece of a hair on slot 4 (its model name from the fifth character, "_4").
std::string HairPiece(std::string_view hairModelName);

}  // namespace equipment_kit
