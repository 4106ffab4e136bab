/*
 * Turns statistics read through UnlockProgressNeighbours into the texts, bars and counters of the
 * unlock screen, and feeds newly unlocked parts to the reveal page. After a run the screen numbers
 * its items, gives each a completion callback and starts them; an item then walks from threshold
 * to threshold through named routines that start one another, and calls back when the walk ends.
 * The routines share the item's fields: TempNextLevelValue and TempLastLevelValue must hold the
 * current leg's thresholds while a tween runs. The icon's sprite name picks the measure, so it has
 * to be set before a refresh. At home the items are filled in at once, without routines or
 * callbacks.
 */
#include "rewards/UnlockProgress.h"

#include <cmath>
#include <cstdlib>

#include "core/AudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/HairService.h"
#include "core/services/ProgressReports.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/time/Time.h"
#include "core/services/GetRewardWay.h"
#include "ui/popups/PageIds.h"
#include "run/TemporarySavePointDataManager.h"
#include "ui/controls/MyButton.h"

namespace {

GameStatisticsService* Stats() { return Factory()->GetGameStatisticsService(); }
// Looked up anew on each call, so a replacement passed to Use takes effect at the next read.
UnlockProgressNeighbours& N() { return UnlockProgressNeighbours::Shared(); }
// Stops the sound before playing it, so that a repeat within a short time starts from the
// beginning.
void UnlockProgressReplay(std::string_view sound) {
  AudioService* audio = Factory()->GetAudioService();
  audio->StopAudio(sound);
  audio->PlaytAudio(sound, 1.0f);
}
// Without a default character the level counts as 1.
int RoleLevel() {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role ? role->level : 1;
}
// Rounds to a whole number in the current rounding mode; by default halves go to the even
// neighbour, so 12.5 gives "12%".
std::string Percent(double value) { return std::to_string(static_cast<long long>(std::nearbyint(value))) + "%"; }

// Holds the one shared instance, built on first use. The pointer is returned by reference so that
// Use can replace it in place.
std::unique_ptr<UnlockProgressNeighbours>& UnlockProgressCurrentNeighbours() {
  static std::unique_ptr<UnlockProgressNeighbours> current = std::make_unique<UnlockProgressNeighbours>();
  return current;
}

// The perfect-kill daily measure advances once per run, however often the screen shows it.
std::pair<int, int>& LastPerfectAdvance() {
  // Kept outside the items as {before, current}, so the record outlives any single item or screen.
  // ShowLastRun compares with it and writes it.
  static std::pair<int, int> last{-1, -1};
  return last;
}

}  // namespace

// ---- the neighbours ----

UnlockProgressNeighbours& UnlockProgressNeighbours::Shared() { return *UnlockProgressCurrentNeighbours(); }
// Null restores the default implementation. The previous object is destroyed here, so a reference
// obtained from Shared must not be kept across this call.
void UnlockProgressNeighbours::Use(std::unique_ptr<UnlockProgressNeighbours> neighbours) {
  UnlockProgressCurrentNeighbours() = neighbours ? std::move(neighbours) : std::make_unique<UnlockProgressNeighbours>();
}

int UnlockProgressNeighbours::Current(GetAway way) {
  switch (way) {
    case GetAway::SCORE: return Stats()->GetTotalScore();
    case GetAway::LEVEL: return RoleLevel();
    case GetAway::TRAVELED: return Stats()->GetMaxTravel();
    case GetAway::COMBO: return Stats()->ReturnTotalComboCount();
    case GetAway::PERFECT: return Stats()->ReturnTotalPerfectCount();
    case GetAway::MULTIPLE:
      // The multiplier becomes whole hundredths, so that 1.25 reads as 125 and compares with
      // integer thresholds.
      return static_cast<int>(std::nearbyint(Factory()->GetZorvRoleService()->GetAllRoleScoreMuliter() * 100.0f));
    default: return 0;
  }
}

int UnlockProgressNeighbours::Before(GetAway way) {
  switch (way) {
    case GetAway::SCORE: return Stats()->GetBeforeTotalScore();
    // The level at the start of the run is stored as text; text that does not begin with a number
    // gives 0.
    case GetAway::LEVEL: return std::atoi(Stats()->GetPlayerLevelByStartGame().c_str());
    case GetAway::TRAVELED: {
      const TemporarySavePointDataManager* run = TemporarySavePointDataManager::OfTheRun();
      return run ? run->BeforeMaxLevel() : 0;
    }
    case GetAway::COMBO: return Stats()->GetBeforeTotallCombo();
    case GetAway::PERFECT: return Stats()->GetBeforeTotalPerfect();
    default: return 0;
  }
}

// A hair that does not exist counts as 0. With no next hair, next - last is therefore below 1,
// which the tweens take as the sign that nothing is left to unlock.
std::pair<int, int> UnlockProgressNeighbours::Thresholds(GetAway way, int v) {
  if (way == GetAway::LEVEL) {
    HairService* hairs = Factory()->GetHairService();
    const Hair* next = hairs->getNextLevelHair(v);
    const Hair* last = hairs->getlastLevelHair(v);
    return {next ? next->unlockLevel : 0, last ? last->unlockLevel : 0};
  }
  EquipmentService* parts = Factory()->GetEquipmentService();
  return {parts->GetSpecailGetwayNextLevelUnclockEquipmentpartSpecailPrice(0, way, v),
          parts->GetSpecailGetwayLastUnclockEquipmentpartSpecailPrice(0, way, v)};
}

std::pair<int, int> UnlockProgressNeighbours::HomeThresholds(GetAway way) {
  if (way == GetAway::LEVEL) return Thresholds(way, RoleLevel());
  EquipmentService* parts = Factory()->GetEquipmentService();
  return {parts->GetSpecailGetwayNextLevelUnclockEquipmentpart(0, way), parts->GetSpecailGetwayLastUnclockEquipmentpart(0, way)};
}

// Returns 0 as the needed experience when there is no role or no table row for the next level.
// RefreshUnlockItem shows that case as full and so avoids dividing by 0.
std::pair<int, int> UnlockProgressNeighbours::Experience() {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  if (role == nullptr) return {0, 0};
  const ZorvLevelUpConfiguredData* row = Factory()->GetZorvGameDataService()->GetCharacterLevelUpData(role->level + 1);
  return {role->exp, row ? row->upGradeExp : 0};
}

bool UnlockProgressNeighbours::English() { return Factory()->GetZorvGameDataService()->_sysLanguage() == "English"; }
bool UnlockProgressNeighbours::Arabic() { return Factory()->GetGameDataLocal()->isAR(); }
std::string UnlockProgressNeighbours::MaxText() { return Factory()->GetZorvGameDataService()->GetLanguage("UnlockEquipeMax"); }
void UnlockProgressNeighbours::AdvancePerfectTask(int amount) { ReportDailyTask("MaxPefect", amount, "0"); }

std::vector<ZorvReward> UnlockProgressNeighbours::NewlyUnlockedParts(GetAway way, int value) {
  std::vector<ZorvReward> rewards;
  for (const EquipmentPart* part : Factory()->GetEquipmentService()->GetNoHaveSpecailGetwayEquipmentpart(0, way, value)) {
    if (part != nullptr) rewards.push_back({part->equipmentPartId, 1});
  }
  return rewards;
}

// ---- the item ----

void ZorvUnlockItem::DescribeFields(engine::Fields<ZorvUnlockItem>& fields) {
  fields.Add("upGradeTweenBarTime", &ZorvUnlockItem::upGradeTweenBarTime)
      .Add("TweenGetwayICONtime", &ZorvUnlockItem::TweenGetwayICONtime)
      .Add("showsuotexiaotime", &ZorvUnlockItem::showsuotexiaotime);
}

// WayOfIcon answers SCORE both for the score's own icon and for unknown names, so the way alone
// cannot tell them apart. The sprite name is checked again here: "Player_Icon_Jiangbei_Big" reads
// the earlier score, while another name with SCORE starts from 0.
int ZorvUnlockItem::BeforeOfIcon(std::string_view sprite, GetAway way) {
  // An icon the table does not name counts as the score, but from 0: it has no value of its own.
  const bool named = sprite == "Player_Icon_Jiangbei_Big" || way != GetAway::SCORE;
  return named ? N().Before(way) : 0;
}

// Both the large and the small variants of an icon lead to the same measure. A name not listed, or
// the empty name of an item without an icon, falls through to SCORE.
GetAway ZorvUnlockItem::WayOfIcon(std::string_view sprite) {
  if (sprite == "Player_Icon_GIRL_big") return GetAway::LEVEL;
  if (sprite == "ingmae_record" || sprite == "ingame_guoguan_tishi") return GetAway::TRAVELED;
  if (sprite == "Player_Icon_Renwu_Combo" || sprite == "Player_Icon_Renwu_Combo_Small") return GetAway::COMBO;
  if (sprite == "Player_Icon_Renwu_Perfect" || sprite == "Player_Icon_Renwu_Perfect_Small") return GetAway::PERFECT;
  return GetAway::SCORE;
}

std::string ZorvUnlockItem::Thousands(int value) {
  // Widened before the sign is dropped, because the smallest int has no positive counterpart in an
  // int.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  // Works from the right, so an insertion does not shift the positions still to come: 1234567
  // becomes "1234,567" at 4, then "1,234,567" at 1. Stopping at 0 keeps a comma from leading
  // "123,456".
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return (value < 0 ? "-" : "") + digits;
}

// Picks the style by size: 950 gives "+950", 9500 gives "+9,500", 12340 gives "+12.34K" and
// 2500000 gives "+2.50M".
std::string ZorvUnlockItem::CheckCountStyle(int value) {
  char text[32];
  if (value > 999999) {
    std::snprintf(text, sizeof text, "+%.2fM", value / 1'000'000.0);
  } else if (value >= 10000) {
    std::snprintf(text, sizeof text, "+%.2fK", value / 1000.0);
  } else {
    return "+" + (value > 999 ? Thousands(value) : std::to_string(value));
  }
  return text;
}

void ZorvUnlockItem::CheckCountStyle(engine::Label* label, int value) {
  if (label != nullptr) label->SetText(CheckCountStyle(value));
}

void ZorvUnlockItem::Call4Init() {
  ViewBase::Call4Init();
  Bind();
}

// Fills only the references that are still empty, so it can be repeated at the start of each
// refresh and keeps widgets assigned earlier. The refresh methods call it themselves and do not
// depend on Call4Init having run.
void ZorvUnlockItem::Bind() {
  if (!UnlockItemSlider) UnlockItemSlider = gameObject()->GetComponent<engine::ProgressBar>();
  if (!GapNextUnlockVaule) GapNextUnlockVaule = FindComponent<engine::Label>(Find(kGap), false);
  if (!GetVauleThisRound) GetVauleThisRound = FindComponent<engine::Label>(Find(kRound), false);
  if (!GetwayICON) GetwayICON = FindComponent<engine::AtlasSprite>(Find(kIcon), false);
  if (!LockIcon) LockIcon = FindComponent<engine::AtlasSprite>(Find(kLock), false);
  if (!UnlockCountUILabel) UnlockCountUILabel = FindComponent<engine::Label>(Find(kCount), false);
}

// The returned view owns no text. Compare it at once rather than storing it, since the sprite's
// name may change.
std::string_view ZorvUnlockItem::IconName() const { return GetwayICON ? std::string_view(GetwayICON->spriteName()) : std::string_view(); }
bool ZorvUnlockItem::Travel() const { return m_Unlockway == GetAway::TRAVELED; }
bool ZorvUnlockItem::LevelIcon() const { return m_Unlockway == GetAway::LEVEL; }
bool ZorvUnlockItem::ItemActive() const { return gameObject()->activeInHierarchy(); }

// The counter is shown, hidden and scaled through the label's parent, so that whatever surrounds
// the number moves with it. Null when the label or its parent is absent; callers check for that.
engine::GameObject* ZorvUnlockItem::CounterBadge() const {
  engine::Transform* parent = UnlockCountUILabel ? UnlockCountUILabel->transform()->parent() : nullptr;
  return parent != nullptr ? parent->gameObject() : nullptr;
}

std::string ZorvUnlockItem::gapText() const { return GapNextUnlockVaule ? GapNextUnlockVaule->text() : std::string(); }
std::string ZorvUnlockItem::roundText() const { return GetVauleThisRound ? GetVauleThisRound->text() : std::string(); }
bool ZorvUnlockItem::roundShown() const { return GetVauleThisRound && GetVauleThisRound->gameObject()->activeSelf(); }
std::string ZorvUnlockItem::counterText() const { return UnlockCountUILabel ? UnlockCountUILabel->text() : std::string(); }
bool ZorvUnlockItem::counterShown() const {
  const engine::GameObject* badge = CounterBadge();
  return badge != nullptr && badge->activeSelf();
}
float ZorvUnlockItem::counterScale() const {
  const engine::GameObject* badge = CounterBadge();
  return badge != nullptr ? badge->transform()->localScale().x : 1.0f;
}
float ZorvUnlockItem::bar() const { return UnlockItemSlider ? UnlockItemSlider->value() : 0.0f; }
bool ZorvUnlockItem::unlockEffectShown() const { return UnlockTexiao && UnlockTexiao->activeSelf(); }

void ZorvUnlockItem::SetGap(std::string text) {
  if (GapNextUnlockVaule) GapNextUnlockVaule->SetText(std::move(text));
}

void ZorvUnlockItem::SetBar(float value) {
  if (UnlockItemSlider) UnlockItemSlider->SetValue(value);
}

void ZorvUnlockItem::ShowEffect(bool on) {
  if (UnlockTexiao) UnlockTexiao->SetActive(on);
}

// Creates the effect once and keeps it for later refreshes. If the template cannot be loaded or
// instantiated, the reference stays empty, ShowEffect does nothing, and the next animated refresh
// tries again.
void ZorvUnlockItem::MakeEffect() {
  if (UnlockTexiao) return;
  engine::Transform* under = LockIcon ? LockIcon->transform() : transform();
  if (auto effect = engine::Resources::LoadTemplate(kUnlockEffect)) {
    if (engine::GameObject* made = effect->Instantiate(under)) {
      made->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      UnlockTexiao = made;
    }
  }
}

// Must be called before the animated refresh: the number comes back through the callback and tells
// the screen which item has finished.
void ZorvUnlockItem::setcallback(int number, std::function<void(int)> callback) {
  CompeleteItemAddnumber = number;
  CompeleteItemAddCallBack = std::move(callback);
}

// Writes what is missing up to `next`: value 800 with next 2000 gives "1,200". Travel and level
// show the threshold itself, "2000" in that case. A negative gap, as when `next` is 0 for a
// positive value, gives the maximum text.
void ZorvUnlockItem::ShowGap(int value, int next) {
  const int gap = next - value;
  // A gap of 0 is ambiguous. During a leg the two Temp values differ and it means the threshold
  // was just reached; while they are equal, as after their reset to 0, it means there is no
  // threshold left.
  if (gap < 0 || (gap == 0 && TempNextLevelValue == TempLastLevelValue)) {
    SetGap(N().MaxText());
  } else if (Travel() || LevelIcon()) {
    SetGap(std::to_string(next));
  } else {
    SetGap(gap == 0 ? "0" : Thousands(gap));
  }
}

void ZorvUnlockItem::ShowLastRun() {
  if (!GetVauleThisRound) return;
  GetVauleThisRound->gameObject()->SetActive(false);
  if (Travel()) {
    GetVauleThisRound->SetText(std::to_string(Playercurrectvalue));
  } else if (LevelIcon()) {
    GetVauleThisRound->SetText(std::to_string(RoleLevel()));
  } else {
    // Score, combo and perfect items show the run's gain rather than the total: 40 before and 52
    // now gives "+12", or "12+" in Arabic.
    const int d = Playercurrectvalue - beforevalue;
    const std::string number = d == 0 ? "0" : Thousands(d);
    GetVauleThisRound->SetText(N().Arabic() ? number + "+" : "+" + number);
    // Only the large perfect icon reports to the daily task, and only for a pair of values not yet
    // recorded. Going from 40 to 52 reports 12 the first time; showing the same run again reports
    // nothing.
    if (d != 0 && IconName() == "Player_Icon_Renwu_Perfect" && LastPerfectAdvance() != std::pair{beforevalue, Playercurrectvalue}) {
      LastPerfectAdvance() = {beforevalue, Playercurrectvalue};
      N().AdvancePerfectTask(d);
    }
  }
  GetVauleThisRound->gameObject()->SetActive(true);
}

void ZorvUnlockItem::ShowCounter() {
  engine::GameObject* badge = CounterBadge();
  if (UnlockCount != 0 && UnlockCountUILabel) UnlockCountUILabel->SetText(std::to_string(UnlockCount));
  // At 0 the badge is hidden and its label keeps the earlier text, which is why the text is
  // written only for other counts.
  if (badge != nullptr) badge->SetActive(UnlockCount != 0);
}

void ZorvUnlockItem::PulseCounter() {
  ShowCounter();
  engine::GameObject* badge = CounterBadge();
  if (badge != nullptr && badge->activeInHierarchy() && ItemActive()) {
    // The pulse grows to 1.5 in the first half of showsuotexiaotime and shrinks back in the
    // second, 0.4 s each by default. Both tweens take the item as their target, so Stop can end
    // them with one Kill.
    engine::TransformTweens::Scale(badge->transform(), 1.5f, showsuotexiaotime / 2.0f).SetTarget(this);
  }
  // Restarting the routine measures the shrink from the newest crossing, not from an earlier one.
  StopRoutine("HuifuUnlockCountUILabel");
  StartRoutine("HuifuUnlockCountUILabel", HuifuUnlockCountUILabel());
}

engine::Routine ZorvUnlockItem::HuifuUnlockCountUILabel() {
  co_await engine::WaitForSeconds(showsuotexiaotime / 2.0f);
  engine::GameObject* badge = CounterBadge();
  if (ItemActive() && badge != nullptr) {
    engine::TransformTweens::Scale(badge->transform(), 1.0f, showsuotexiaotime / 2.0f).SetTarget(this);
  }
}

void ZorvUnlockItem::CrossedSounds() {
  for (std::string_view sound : {"SFX_ICON_Unlock", "SFX_GetDiamond", "SFX_Attack1"}) UnlockProgressReplay(sound);
}

void ZorvUnlockItem::Report() {
  if (CompeleteItemAddCallBack) CompeleteItemAddCallBack(CompeleteItemAddnumber);
}

void ZorvUnlockItem::Finish() {
  // The text must be written before the Temp values are cleared: once they are equal, ShowGap
  // would turn a gap of 0 into the maximum text.
  ShowGap(Playercurrectvalue, TempNextLevelValue);
  Report();
  TempNextLevelValue = TempLastLevelValue = 0;
}

// Order matters here. The Temp values are cleared so that ShowGap judges a gap of 0 without an
// earlier leg's thresholds, m_Unlockway is set before the texts that depend on it, and both values
// are read before ShowLastRun takes their difference.
std::pair<int, int> ZorvUnlockItem::ShowMeasureBeforeTheRun() {
  Bind();
  TempNextLevelValue = TempLastLevelValue = 0;
  m_Unlockway = WayOfIcon(IconName());
  Playercurrectvalue = N().Current(m_Unlockway);
  beforevalue = BeforeOfIcon(IconName(), m_Unlockway);
  const std::pair<int, int> thresholds = N().Thresholds(m_Unlockway, beforevalue);
  ShowGap(beforevalue, thresholds.first);
  ShowLastRun();
  ShowCounter();
  return thresholds;
}

void ZorvUnlockItem::RefreshUnlockItemHottween() {
  const auto [next, last] = ShowMeasureBeforeTheRun();
  // Without a gain there is nothing to count down, but the screen still waits for this item.
  // DelayTweenComplete therefore finishes it after a pause, and Finish needs `next` in
  // TempNextLevelValue for its text.
  if (Playercurrectvalue <= beforevalue) {
    TempNextLevelValue = next;
    StopRoutine("DelayTweenComplete");
    StartRoutine("DelayTweenComplete", DelayTweenComplete());
    return;
  }
  // Sets the start of the first leg. With 800 before, 2500 now and thresholds at 1000, 2000 and
  // 3000, the gap runs 200 to 0, then 1000 to 0, then 1000 to 500, and the counter rises by 2.
  GapVaule = next - beforevalue;
  MakeEffect();
  ShowEffect(false);
  StopRoutine("DelayTweenGapVaule");
  StartRoutine("DelayTweenGapVaule", DelayTweenGapVaule(next, last));
}

engine::Routine ZorvUnlockItem::DelayTweenComplete() {
  co_await engine::WaitForSeconds(TweenGetwayICONtime);
  Finish();
}

engine::Routine ZorvUnlockItem::DelayTweenGapVaule(int next, int last) {
  UnlockProgressReplay("SFX_ICON_Unlock");
  co_await engine::WaitForSeconds(0.1f);
  StartGapTween(next, last);
}

void ZorvUnlockItem::StartGapTween(int next, int last) {
  StopRoutine("TweenGapVaule");
  StartRoutine("TweenGapVaule", TweenGapVaule(next, last));
}

// Moves GapVaule linearly to `target` and rewrites the text every frame: from 1000 to 500 it shows
// 750 halfway. TempNextLevelValue must already hold this leg's threshold. It is awaited inside
// TweenGapVaule, so stopping that routine covers it.
engine::Routine ZorvUnlockItem::TweenGapTo(int target) {
  const int from = GapVaule;
  for (float t = 0.0f; t < upGradeTweenBarTime; t += engine::Time::deltaTime()) {
    GapVaule = from + static_cast<int>(static_cast<float>(target - from) * (t / upGradeTweenBarTime));
    ShowGap(TempNextLevelValue - GapVaule, TempNextLevelValue);
    co_await engine::NextFrame{};
  }
  // The loop ends short of the target because steps are truncated and frames rarely meet the exact
  // end. This sets the final value, also when the duration is 0.
  GapVaule = target;
  ShowGap(TempNextLevelValue - GapVaule, TempNextLevelValue);
}

engine::Routine ZorvUnlockItem::TweenGapVaule(int next, int last) {
  // No threshold is left. Report is called instead of Finish, because Finish would rewrite the
  // text from the previous leg and could replace the maximum text with "0".
  if (next - last < 1) {
    SetGap(N().MaxText());
    SetBar(1.0f);
    Report();
    co_return;
  }
  UnlockProgressReplay("SFX_ExpUp");
  TempNextLevelValue = next;
  TempLastLevelValue = last;
  // The comparison is strict, so a value exactly on the threshold counts as crossing it and goes
  // on to the next leg.
  if (Playercurrectvalue < next) {
    co_await TweenGapTo(next - Playercurrectvalue);
    Finish();
    co_return;
  }
  // Raised before the countdown, but the badge changes only in PulseCounter, once the gap has
  // reached 0.
  ++UnlockCount;
  co_await TweenGapTo(0);
  ShowEffect(true);
  PulseCounter();
  CrossedSounds();
  if (ItemActive()) {
    StopRoutine("DelayCountineTweenGapVaule");
    // The continuation has its own routine name. It can thus stop and restart "TweenGapVaule" and
    // still live on to hide the effect.
    StartRoutine("DelayCountineTweenGapVaule", DelayCountineTweenGapVaule());
  }
}

engine::Routine ZorvUnlockItem::DelayCountineTweenGapVaule() {
  co_await engine::WaitForSeconds(0.5f);
  const int newLast = TempNextLevelValue;
  // Asks for the threshold that follows the one just crossed, not the one after the player's
  // value, so a large gain visits each threshold in turn. If none follows, `next` is 0, the text
  // becomes the maximum and the new leg ends in its first branch.
  const int newNext = N().Thresholds(m_Unlockway, TempNextLevelValue).first;
  ShowGap(newLast, newNext);
  GapVaule = newNext - newLast;
  co_await engine::WaitForSeconds(0.2f);
  StartGapTween(newNext, newLast);
  // Together with the waits of 0.5 s and 0.2 s above, the effect stays for showsuotexiaotime + 0.2
  // s, 1.0 s by default. The next leg is already running by then.
  co_await engine::WaitForSeconds(showsuotexiaotime - 0.5f);
  ShowEffect(false);
}

// ---- the bar mode: the bar, not the gap, tweens across the thresholds ----

void ZorvUnlockItem::StartBarMode() {
  const auto [next, last] = ShowMeasureBeforeTheRun();
  // The bar shows the position between the two thresholds: 800 between 500 and 1000 gives 300 /
  // 500 = 0.6. The test for an empty span also keeps the division away from 0. A run without gain
  // takes this path too; its bar then tweens to where it already stands, and the item still
  // reports.
  SetBar(next - last < 1 ? 1.0f : static_cast<float>(beforevalue - last) / static_cast<float>(next - last));
  MakeEffect();
  ShowEffect(false);
  StopRoutine("DelayTweenUiSliderVaule");
  StartRoutine("DelayTweenUiSliderVaule", DelayTweenUiSliderVaule(next, last));
}

engine::Routine ZorvUnlockItem::DelayTweenUiSliderVaule(int next, int last) {
  UnlockProgressReplay("SFX_ICON_Unlock");
  co_await engine::WaitForSeconds(1.1f);
  StopRoutine("TweenUiSliderVaule");
  StartRoutine("TweenUiSliderVaule", TweenUiSliderVaule(next, last));
}

engine::Routine ZorvUnlockItem::TweenUiSliderVaule(int next, int last) {
  if (next - last < 1) {
    SetGap(N().MaxText());
    SetBar(1.0f);
    Report();
    co_return;
  }
  TempNextLevelValue = next;
  TempLastLevelValue = last;
  const bool crossed = Playercurrectvalue >= next;
  if (crossed) ++UnlockCount;
  const float span = static_cast<float>(next - last);
  // Starts from what the bar shows now, so whoever starts a leg must set the bar first:
  // StartBarMode to the value before the run, the continuation to 0.
  const float from = bar();
  const float to = crossed ? 1.0f : static_cast<float>(Playercurrectvalue - last) / span;
  for (float t = 0.0f; t < upGradeTweenBarTime; t += engine::Time::deltaTime()) {
    SetBar(from + (to - from) * (t / upGradeTweenBarTime));
    // Turns the bar back into a value so that text and bar agree: with last 500, span 500 and the
    // bar at 0.5, the value is 750.
    ShowGap(last + static_cast<int>(bar() * span), next);
    co_await engine::NextFrame{};
  }
  SetBar(to);
  // Replaces the truncated value of the last frame with the exact one. A crossed leg stops at its
  // threshold, even if the player's value lies beyond it.
  ShowGap(crossed ? next : Playercurrectvalue, next);
  if (!crossed) {
    Finish();
    co_return;
  }
  ShowEffect(true);
  PulseCounter();
  CrossedSounds();
  if (ItemActive()) {
    StopRoutine("DelayCountineTweenUiSliderVaule");
    StartRoutine("DelayCountineTweenUiSliderVaule", DelayCountineTweenUiSliderVaule());
  }
}

engine::Routine ZorvUnlockItem::DelayCountineTweenUiSliderVaule() {
  co_await engine::WaitForSeconds(showsuotexiaotime);
  ShowEffect(false);
  const int newLast = TempNextLevelValue;
  const int newNext = N().Thresholds(m_Unlockway, TempNextLevelValue).first;
  ShowGap(newLast, newNext);
  // The next leg begins at the bar's current value. Left full, the bar would run backwards from 1
  // or stand still instead of filling.
  SetBar(0.0f);
  co_await engine::WaitForSeconds(showsuotexiaotime);
  // This routine runs under another name, so stopping the tween does not stop the restart itself.
  StopRoutine("TweenUiSliderVaule");
  StartRoutine("TweenUiSliderVaule", TweenUiSliderVaule(newNext, newLast));
}

void ZorvUnlockItem::StartDelayunlocktexiao() {
  StopRoutine("Delayunlocktexiao");
  StartRoutine("Delayunlocktexiao", Delayunlocktexiao());
}

engine::Routine ZorvUnlockItem::Delayunlocktexiao() {
  co_await engine::WaitForSeconds(1.1f);
  ShowEffect(false);
}

// ---- the home variant ----

void ZorvUnlockItem::RefreshUnlockItem() {
  Bind();
  m_Unlockway = WayOfIcon(IconName());
  Playercurrectvalue = N().Current(m_Unlockway);
  const auto [next, last] = N().HomeThresholds(m_Unlockway);
  const int gap = next - Playercurrectvalue;
  if (Travel()) {
    const int m = Playercurrectvalue;
    // Travel writes its text and returns, leaving bar and colours as they are: 0 reads "1/12", 7
    // reads "7/12" and 15 reads "15".
    SetGap(m == 0 ? "1/12" : m <= 12 ? std::to_string(m) + "/12" : std::to_string(m));
    return;
  }
  const auto [exp, needed] = N().Experience();
  if (gap == 0) {
    SetGap("0");
  } else if (LevelIcon()) {
    // Level progress is the experience within the current level, 30 of 120 giving "25%", not the
    // distance to the next hair.
    SetGap(Percent(needed > 0 ? 100.0 * exp / needed : 100.0));
  } else {
    // Measured from 0, not from the last threshold: 800 with the next at 1000 gives "80%". The bar
    // below uses the same ratio.
    SetGap(Percent(next != 0 ? 100.0 * Playercurrectvalue / next : 100.0));
  }
  // Runs after the percentage on purpose: in the maximum case SetGap overwrites the "0" or "100%"
  // written above.
  if (gap < 0 || (gap == 0 && TempNextLevelValue == TempLastLevelValue)) {
    maxStyle_ = true;
    if (GapNextUnlockVaule) {
      if (N().English()) GapNextUnlockVaule->SetFontSize(20);
      GapNextUnlockVaule->SetColor(engine::Color(0.6627451f, 1.0f, 1.0f, 1.0f));
    }
    SetGap(N().MaxText());
    // The child count is checked before indexing; a bar with too few children keeps its look and
    // only the label changes.
    engine::Transform* track = UnlockItemSlider && UnlockItemSlider->transform()->childCount() > kBarTrackChild
                                   ? UnlockItemSlider->transform()->GetChild(kBarTrackChild)
                                   : nullptr;
    if (auto* sprite = FindComponent<engine::AtlasSprite>(track, false)) {
      // Replaces the colour but keeps the sprite's own alpha.
      sprite->SetColor(engine::Color(0.23529412f, 0.23529412f, 0.23529412f, sprite->color().a));
      sprite->SetSpriteName("Player_white_point");
    }
  }
  if (next - last < 1) {
    SetBar(1.0f);
  } else if (LevelIcon()) {
    SetBar(needed > 0 ? static_cast<float>(exp) / static_cast<float>(needed) : 1.0f);
  } else {
    SetBar(next != 0 ? static_cast<float>(Playercurrectvalue) / static_cast<float>(next) : 1.0f);
  }
}

void ZorvUnlockItem::Stop() {
  // Lists the name of every routine the item starts. A new routine has to be added here, or it
  // would go on changing widgets after Stop. Stopping does not report to the screen.
  for (std::string_view name : {"DelayCountineTweenGapVaule", "HuifuUnlockCountUILabel", "DelayTweenComplete",
                                "DelayCountineTweenUiSliderVaule", "DelayTweenGapVaule", "TweenGapVaule",
                                "DelayTweenUiSliderVaule", "TweenUiSliderVaule", "Delayunlocktexiao"}) {
    StopRoutine(name);
  }
  // Ends the counter's scale tweens, which run outside the routines and are found through their
  // target.
  engine::Tweens::Kill(this);
}

// ---- the screen ----

bool ZorvUnlockEquipUiManager::InHome() const { return engine::SceneManager::GetActiveScene().name() == "SC_Home"; }

void ZorvUnlockEquipUiManager::Call4Init() { ViewBase::Call4Init(); }

template <class Visit>
void ZorvUnlockEquipUiManager::ForEachItem(Visit&& visit) const {
  for (engine::Transform* child : transform()->children()) {
    // Children without an item component are skipped, so the numbers given out in
    // DelayShowandRefreshItem count items, not child positions.
    if (auto* item = child->gameObject()->GetComponent<ZorvUnlockItem>()) visit(item);
  }
}

std::vector<ZorvUnlockItem*> ZorvUnlockEquipUiManager::items() const {
  std::vector<ZorvUnlockItem*> found;
  ForEachItem([&found](ZorvUnlockItem* item) { found.push_back(item); });
  return found;
}

bool ZorvUnlockEquipUiManager::itemsShown() const {
  bool shown = true;
  ForEachItem([&shown](ZorvUnlockItem* item) { shown = shown && item->gameObject()->activeSelf(); });
  return shown;
}

// Reads the start level before RefreshItem, which decides by it whether to offer the skip. The
// buttons are looked up only in the game scene, as the second and third children of the row beside
// the screen; elsewhere the references may stay empty, and their users check for that.
void ZorvUnlockEquipUiManager::StartUnlcokItem() {
  startLevel = std::atoi(Stats()->GetPlayerLevelByStartGame().c_str());
  engine::Transform* parent = transform()->parent();
  engine::Transform* row = parent != nullptr && parent->childCount() > 1 ? parent->GetChild(1) : nullptr;
  if (engine::SceneManager::GetActiveScene().name() == "SC_Game" && row != nullptr) {
    if (!ConfirmButton && row->childCount() > 1) {
      ConfirmButton = row->GetChild(1)->gameObject();
      if (SkipButton) SkipButton->SetActive(false);
    }
    if (!SkipButton && row->childCount() > 2) SkipButton = row->GetChild(2)->gameObject();
  }
  RefreshItem();
}

void ZorvUnlockEquipUiManager::ShowParentsOthers(bool on) {
  if (engine::Transform* parent = transform()->parent()) {
    // Starts at 1 to leave the parent's first child, the screen in the template, alone. The items
    // lie inside the screen and are switched separately.
    for (int i = 1; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(on);
  }
  ForEachItem([on](ZorvUnlockItem* item) { item->gameObject()->SetActive(on); });
}

void ZorvUnlockEquipUiManager::RefreshItem() {
  if (InHome()) {
    ForEachItem([](ZorvUnlockItem* item) { item->RefreshUnlockItem(); });
    return;
  }
  if (ConfirmButton) ConfirmButton->SetActive(false);
  // Sets the button's own state while its row is hidden by the next call; the choice becomes
  // visible when the row returns after the delay.
  if (SkipButton) SkipButton->SetActive(startLevel >= 6);
  ShowParentsOthers(false);
  StopRoutine("DelayShowandRefreshItem");
  StartRoutine("DelayShowandRefreshItem", DelayShowandRefreshItem());
}

engine::Routine ZorvUnlockEquipUiManager::DelayShowandRefreshItem() {
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(0.8f);
  Factory()->GetAudioService()->PlaytAudio("SFX_Window_Inform", 1.0f);
  // Items must be active before they start: PulseCounter and the continuations check ItemActive
  // and do nothing for a hidden item.
  ShowParentsOthers(true);
  int count = 0;
  ForEachItem([&count](ZorvUnlockItem*) { ++count; });
  // All slots have to exist, set to false, before an item can report. With a shorter list, a
  // report could be ignored or pass for the last one.
  CompeleteItemAdd.assign(static_cast<std::size_t>(count), false);
  int number = 0;
  ForEachItem([this, &number](ZorvUnlockItem* item) {
    item->setcallback(number++, [this](int done) { SetCompeleteItemAdd(done); });
    item->RefreshUnlockItemHottween();
  });
  // From level 6 input is released while the items still count, so that the skip can be pressed.
  // Below that, SetCompeleteItemAdd releases it.
  if (startLevel >= 6) MyButton::SetIsFreeze(false);
}

// Marks one item as done; a repeated report changes nothing and a number out of range is ignored.
// While others are still running, input stays frozen below level 5, and from level 5 on any report
// releases it. The last report swaps the skip button for the confirm button.
void ZorvUnlockEquipUiManager::SetCompeleteItemAdd(int number) {
  if (number >= 0 && static_cast<std::size_t>(number) < CompeleteItemAdd.size()) CompeleteItemAdd[static_cast<std::size_t>(number)] = true;
  for (bool done : CompeleteItemAdd) {
    if (!done) {
      MyButton::SetIsFreeze(startLevel < 5);
      return;
    }
  }
  MyButton::SetIsFreeze(false);
  if (ConfirmButton) ConfirmButton->SetActive(true);
  if (SkipButton) SkipButton->SetActive(false);
}

void ZorvUnlockEquipUiManager::Stop() {
  // The delayed refresh must be stopped as well, or it would show the items and start their tweens
  // after this call.
  StopRoutine("DelayShowandRefreshItem");
  ForEachItem([](ZorvUnlockItem* item) { item->Stop(); });
}

// ---- newly unlocked parts ----

void ZorvUnlockEquip::CheckUnClockEquip(GetAway Unclockway, int value) {
  // Replaces the list and restarts at index 0, so parts left from an earlier check are dropped.
  duplicateResultRewardList = N().NewlyUnlockedParts(Unclockway, value);
  hasList = !duplicateResultRewardList.empty();
  UnlockEquip_i = 0;
  if (hasList) ShowUnlockReward();
}

// Opens one reveal per call and passes itself as the page's callback, which makes the next call.
// With two rewards the first two calls open pages, and the third finds index 2 at the size 2,
// clears the list and ends the chain.
void ZorvUnlockEquip::ShowUnlockReward() {
  if (!hasList) return;
  if (UnlockEquip_i >= static_cast<int>(duplicateResultRewardList.size())) {
    UnlockEquip_i = 0;
    duplicateResultRewardList.clear();
    hasList = false;
    return;
  }
  // The reward is copied and the index advanced before the page opens. A callback may then run at
  // any time: it finds the next index, and clearing the list does not touch this reward. The
  // callback holds `this`, so the component must outlive it.
  const ZorvReward reward = duplicateResultRewardList[static_cast<std::size_t>(UnlockEquip_i)];
  ++UnlockEquip_i;
  pages::OpenChestOpening(pages::ChestOpening::OneReward(reward, [this] { ShowUnlockReward(); }, GetRewardWay::Normal));
}
