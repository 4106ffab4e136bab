/*
 * Shows the score on the battle HUD, with its fever colours, the climb timer, the score multiplier
 * and the short-lived kill marker. A gain arrives as a notification and usually rides a pooled
 * pop-up; when the pop-up lands, TweenScore pulses the label and playEffectAutoAddScore rolls the
 * figure through setScore. Without a pop-up, or with the UI hidden, the same roll starts at once.
 * The score itself lives in the heroine's InGameDataManager, while flashScore is just the figure
 * on display, so each path must bank a gain exactly once. Climb scores are gathered frame by frame
 * in Update between a start and an end message.
 */
#include "hud/parts/VwParts4BattleScore.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/services/ZorvEventService.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/parts/HudTweens.h"
#include "hud/parts/VwCells4GetScore.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/ExPub4Cfg.h"
#include "run/InGameDataManager.h"
#include "ui/controls/WidgetSetters.h"

using Names = ZorVNotificationConstant;

namespace {
// Score part and multiplier share these two colours: about 71 % opaque black in normal play, fully
// opaque black during fever.
constexpr engine::Color kBackground{0.0f, 0.0f, 0.0f, 180.0f / 255.0f};
constexpr engine::Color kFeverBackground{0.0f, 0.0f, 0.0f, 1.0f};

// T is deduced from the fallback, so the fallback's type also picks the type looked up: 0 asks for
// an int, 1.0f for a float. Changing a literal at a call changes which stored value can be found.
// A null notification or a missing key gives the fallback.
template <class T>
T Value(const Notification* notification, std::string_view key, T fallback) {
  const T* found = notification != nullptr ? notification->Find<T>(key) : nullptr;
  return found != nullptr ? *found : fallback;
}

}  // namespace

// ---- climb timer -------------------------------------------------------------------------------

void VwParts4BattleClimb::Call4Init() {
  ViewBase::Call4Init();
  sldTimer = FindComponent<engine::Slider>(Find("0-ScoreIcon"), false);
  labTimer = FindComponent<engine::Label>(Find("0-ScoreIcon/Label"), false);
}

// Shows the time left, not the time used: with cur 2 and total 5 the slider stands at 0.6 and the
// label reads "3.0". A total of zero or less leaves the slider as it was, which avoids a division
// by zero, but the label is still written.
void VwParts4BattleClimb::setVal(float cur, float total) {
  const float left = total - cur;
  if (sldTimer && total > 0.0f) sldTimer->SetValue(left / total);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(left));
  WidgetSetters::LabelText(labTimer.Get(), text);
}

// ---- score part --------------------------------------------------------------------------------

void VwParts4BattleScore::Messages(engine::MessageTable& table) {
  // The handlers listed here pair with the notification names observed in Call4Init; a new message
  // needs an entry in both places.
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4BattleScore, ZorvAddScore));
  table.Add(ZORV_MESSAGE(VwParts4BattleScore, ZorvRefreshTotalScore));
  table.Add(ZORV_MESSAGE(VwParts4BattleScore, ZorvrEndFeverFlashScore));
  table.Add(ZORV_MESSAGE(VwParts4BattleScore, ZorvAddEnergyChangedScore));
  table.Add(ZORV_MESSAGE(VwParts4BattleScore, ZorvAddScoreByClimbStart));
  table.Add(ZORV_MESSAGE(VwParts4BattleScore, ZorvAddScoreByClimbEnd));
  table.Add(ZORV_MESSAGE(VwParts4BattleScore, ZorvFerverUiShow));
  table.Add(ZORV_MESSAGE(VwParts4BattleScore, ZorvFerverUiHide));
}

// Gives null when there is no heroine or she holds no run data, so callers test the result before
// using it.
InGameDataManager* VwParts4BattleScore::Run() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

// Without a heroine this counts as not in fever.
bool VwParts4BattleScore::InFever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isFever;
}

void VwParts4BattleScore::Call4Init() {
  ViewBase::Call4Init();
  // Room for the climb timer and the score pop-ups that fly to the part, more than a run shows at
  // once (the preload warms 24 of them).
  constexpr std::size_t kChildrenAtOnce = 40;
  transform()->ReserveChildren(transform()->childCount() + kChildrenAtOnce);
  labDefen_Lable = FindComponent<engine::Label>(Find("Defen_Lable"), false);
  labBest = FindComponent<engine::Label>(Find("best/Defen_Lable (1)"), false);
  sprDefen_jiangbei = FindComponent<engine::AtlasSprite>(Find("Defen_jiangbei"), false);
  sprDefen_bg = FindComponent<engine::AtlasSprite>(Find("Defen_bg"), false);
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_ADD_SOORE, Names::ZORV_REFRESH_TOTAL_SOORE, Names::ZORV_END_FEVER_FLASH_SOCRE,
                                Names::ZORV_ADD_ENERGY_CHANGED_SCORE, Names::ZORV_ADD_SOORE_BY_CLIMB_START,
                                Names::ZORV_ADD_SOORE_BY_CLIMB_END, Names::ZORV_FERVER_UI_SHOW, Names::ZORV_FERVER_UI_HIDE}) {
    centre->AddObserver(this, name);
  }
  // The climb timer sits beside the score, further in on the wide screens of the challenge modes.
  if (engine::GameObject* timer = ObjectPool::DefaultObjectPool()->GetObjectFromPool(kClimbTimer)) {
    partClimb = FindComponent<VwParts4BattleClimb>(timer, true);
    timer->transform()->SetParent(transform(), false);
    HudNeighbours& neighbours = HudNeighbours::Current();
    const ScreenClass screen = neighbours.Screen();
    const bool wide = screen == ScreenClass::iPad || screen == ScreenClass::iPadPro;
    const bool challenge = VwCtrls4Battle::isDarkMode() || VwCtrls4Battle::isGoldCityMode();
    // Local x of the timer: 181 on a wide screen and 80 on others in the challenge modes, 70 and 0
    // in the normal mode.
    const float x = challenge ? (wide ? 181.0f : 80.0f) : (wide ? 70.0f : 0.0f);
    timer->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    timer->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Stays hidden until Update sees a climb score of at least 1.
    partClimb->DoHide();
  }
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  // Must be set before setScore(0) below, which compares against it. With no statistics the record
  // is 0, and since 0 does not beat 0 the opening call announces nothing.
  historyMaxScore_ = statistics != nullptr ? statistics->GetHistoryMaxScore() : 0;
  setScore(0);
}

void VwParts4BattleScore::ZorvBattleScoreShow() {
  engine::SetActiveIfPresent(sprDefen_bg.Get(), true);
  engine::SetActiveIfPresent(labDefen_Lable.Get(), true);
  engine::SetActiveIfPresent(sprDefen_jiangbei.Get(), true);
}

void VwParts4BattleScore::ZorvBattleScoreHide() {
  // Pop-ups still flying land now: what they carry is committed, not lost with the display.
  std::vector<engine::GameObject*> popups;
  // The pop-ups are gathered first because landing or returning one can take it out of the child
  // list, which must not change while it is being walked.
  for (engine::Transform* child : transform()->children()) {
    if (child->gameObject()->GetComponent<VwCells4GetScore>() != nullptr) popups.push_back(child->gameObject());
  }
  for (engine::GameObject* popup : popups) {
    Efcs4BattleGetScore* flight = popup->GetComponent<Efcs4BattleGetScore>();
    // A flying pop-up has to land so that its completion callback runs; one that is not flying has
    // no landing left to wait for and goes straight back to the pool, provided it still hangs
    // below this part.
    if (flight != nullptr && flight->isFlying()) {
      flight->Land();
    } else if (popup->transform()->parent() == transform()) {
      ReturnPopup(popup);
    }
  }
  if (vcellSocre4Climb) {
    ReturnPopup(vcellSocre4Climb->gameObject());
    vcellSocre4Climb = nullptr;
  }
  // Stops Update from collecting further, and a climb-end message that comes after this finds a
  // score of 0 and takes its early way out.
  isUpdateClimbScore = false;
  climbScore = 0;
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
}

// Counts direct children with a running flight; the climb timer and a climb pop-up that has not
// yet set off do not count.
int VwParts4BattleScore::inFlight() const {
  int flying = 0;
  for (const engine::Transform* child : transform()->children()) {
    const auto* flight = child->gameObject()->GetComponent<Efcs4BattleGetScore>();
    if (flight != nullptr && flight->isFlying()) ++flying;
  }
  return flying;
}

void VwParts4BattleScore::ReturnPopup(engine::GameObject* popup) {
  if (popup != nullptr) ObjectPool::DefaultObjectPool()->returnObjectToPool(popup);
}

// Writes the label first, whatever the mode, then decides whether a new record is to be announced.
// It runs on each step of a roll, so the announcement can come in the middle of one, as the shown
// figure passes the record. A missing value shows "0" and never counts as a record.
void VwParts4BattleScore::setScore(std::optional<int> value) {
  WidgetSetters::LabelText(labDefen_Lable.Get(), value ? std::to_string(*value) : std::string("0"));
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) {
    NotificationCenter::Post(this, Names::ZORV_INGAME_REFRESH_OTHER_INFO);
    return;
  }
  if (VwCtrls4Battle::isDarkMode() || VwCtrls4Battle::isGoldCityMode() || !value || !CanShowNewBestScroe) return;
  // The best score of earlier runs does not change during a run: it is read once, at the start.
  if (historyMaxScore_ >= *value) return;
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  // Leaves CanShowNewBestScroe set, so a later score can still be announced once guide 0 has
  // occurred.
  if (guides == nullptr || !guides->IsGuideOccured(0)) return;
  // Cleared before posting, so a setScore call made by an observer cannot announce the record a
  // second time.
  CanShowNewBestScroe = false;
  NotificationCenter::Post(this, Names::ZORV_INGAME_SHOWNEWBESTSCRORE);
}

// Rolls the label from flashScore to end in 0.3 s, so callers set flashScore to the starting
// figure beforehand. Outside fever the run score jumps to end at once, without waiting for the
// roll: with a run score of 100 and end 150, AddScroe is 50, the run score becomes 150 and
// AddScroe returns to 0. During fever the run score is left alone and AddScroe keeps the
// difference.
void VwParts4BattleScore::playEffectAutoAddScore(int end) {
  // Two rolls at once would both write flashScore and the label, making the figure jump back and
  // forth.
  FlashTotalScoreSequence2.Kill();
  InGameDataManager* run = Run();
  AddScroe = end - (run != nullptr ? run->currentScore() : 0);
  FlashTotalScoreSequence2 = engine::Tween::To<int>([this] { return flashScore; },
                                                    [this](int v) {
                                                      flashScore = v;
                                                      setScore(v);
                                                    },
                                                    end, 0.3f)
                                 .SetEase(engine::Ease::Linear)
                                 .SetLink(this);
  // Banking now rather than at the end of the roll lets a pop-up that lands during the roll
  // re-base on the full score.
  if (!InFever() && run != nullptr) {
    run->SetcurrentScore(run->currentScore() + AddScroe);
    AddScroe = 0;
  }
}

// Pulses the label and rolls the figure from now to dest. The pulse still running is stopped
// first, so quick gains do not stack their scaling; flashScore is set before the roll because the
// roll starts from it.
void VwParts4BattleScore::TweenScore(int now, int dest) {
  FlashTotalScoreSequence1.Kill();
  if (labDefen_Lable) {
    FlashTotalScoreSequence1.Play(labDefen_Lable->transform(), {.peak = tweenScoreScaleScaleEnlarge,
                                                                 .end = 1.0f,
                                                                 .up = tweenScoreScaleTimeEnlarge,
                                                                 .down = tweenScoreScaleTimeShrink});
  }
  flashScore = now;
  playEffectAutoAddScore(dest);
}

// Landing callback for flights whose total is a target score. Example outside fever: a pop-up left
// with base 100 and total 150, and 30 more was banked meanwhile; now is 130, so total becomes 180
// and the roll goes from 130 to 180. Without the shift it would roll to 150 and take the 30 back.
// In fever base and total are used as they were at the start of the flight.
void VwParts4BattleScore::CallCompleteScoreGobjTween(engine::GameObject* popup, int /*combo*/, int total, int base) {
  if (!InFever()) {
    // Gains committed while this one flew stay in: re-base on the run score of this moment.
    const InGameDataManager* run = Run();
    const int now = run != nullptr ? run->currentScore() : 0;
    total += now - base;
    base = now;
  }
  ReturnPopup(popup);
  TweenScore(base, total);
}

// Takes the same route as a landed pop-up, so a gain without a pop-up is rolled and banked by the
// same rules.
void VwParts4BattleScore::CommitNow(int total, int gain) { TweenScore(total, total + gain); }

// Takes a pop-up from the pool and sets it up below this part. It returns null when the pool has
// none, and the caller must then bring in the gain by another way. With isLocal the position is
// relative to this part, otherwise it is a world position.
VwCells4GetScore* VwParts4BattleScore::getVwGetScore(std::string_view popupTemplate, int value, engine::Vector3 position,
                                                    bool isLocal, int perfect) {
  engine::GameObject* popup = ObjectPool::DefaultObjectPool()->GetObjectFromPool(popupTemplate);
  if (popup == nullptr) return nullptr;
  VwCells4GetScore* cell = FindComponent<VwCells4GetScore>(popup, true);
  cell->DoShow();
  // Parent first, then scale and position: a local position means something only relative to the
  // new parent, and the explicit scale removes whatever a reused pop-up had left.
  popup->transform()->SetParent(transform(), false);
  popup->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (isLocal) {
    popup->transform()->SetLocalPosition(position);
  } else {
    popup->transform()->SetPosition(position);
  }
  cell->setScore(value);
  cell->setPerfect(perfect);
  cell->hotEffect();
  return cell;
}

// Picks where a pop-up pauses, in this part's local space, where x = -px is the parent's centre
// line. px + popupLocalX tells the side: right of centre rests about 150 to the right, left of
// centre 150 to the left, and within 1 unit of the middle it stays central and 100 higher.
// Example: px 200 and popupLocalX 0 give x = -50 plus the random r1.
engine::Vector3 VwParts4BattleScore::RestingPlace(engine::Vector3 earnedAt, float popupLocalX) const {
  const float px = transform()->localPosition().x;
  // Both numbers are drawn whichever branch follows, so each call takes two draws from the HUD
  // stream, even when r1 goes unused.
  const int r1 = engine::Random::Range(RandomStreams::kHud, -50, 50);
  const int r2 = engine::Random::Range(RandomStreams::kHud, -50, 50);
  engine::Vector3 v{-px, earnedAt.y, 0.0f};
  if (px + popupLocalX >= 1.0f) {
    v.x = -px + 150.0f + static_cast<float>(r1);
  } else if (px + popupLocalX <= -1.0f) {
    v.x = -px - 150.0f + static_cast<float>(r1);
  } else {
    v.y += 100.0f;
  }
  v.y += HudNeighbours::Current().TallScreen() ? -200.0f : -150.0f;
  const Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->playerAttackStatus() == PlayerAttackStatus::JUMP_ATTACK) v.y += 300.0f;
  v.y += static_cast<float>(r2);
  // With a CameraSuoFang of 1, x is kept within -320 to 320. The factor must not be negative,
  // since std::clamp needs its lower bound no higher than its upper one.
  const float half = HudNeighbours::Current().CameraSuoFang() * 640.0f * 0.5f;
  v.x = std::clamp(v.x, -half, half);
  // Applied last, after the jump and random shifts, so none of them can push the pop-up below
  // -350.
  v.y = std::max(v.y, -350.0f);
  return v;
}

// Turns one gain into a pop-up flight or a direct commit. The message carries the score before the
// gain, and the perfect count multiplies it: gain 10, perfect 3 and total 200 give a flight from
// base 200 to total 230. A message without a perfect count uses 1, which leaves the gain
// unchanged.
void VwParts4BattleScore::ZorvAddScore(Notification* notification) {
  const int combo = Value(notification, ExPub4Cfg::COMBO_AMOUNT_KEY, 0);
  int gain = Value(notification, ExPub4Cfg::CURRENT_GAIN_SCORE_KEY, 0);
  const int total = Value(notification, ExPub4Cfg::CURRENT_TOTAL_SCORE_KEY, 0);
  const int perfect = Value(notification, ExPub4Cfg::CURRENT_PERFECT_COMBO_KEY, 1);
  const engine::Vector3 pos = Value(notification, ExPub4Cfg::CURRENT_GAIN_SCORE_VECTOR3_KEY, engine::Vector3{});
  // Reported before the event multiplier below changes gain, so the task counts the plain gain
  // times the perfect count.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(ITaskService::TARGET_TYPE_TOTAL_SCORE, perfect * gain);
  if (Factory()->GetZorvEventService()->GetEventModeStatus()) {
    if (Player* heroine = Player::sharedPlayer()) gain *= heroine->GetAddtionMutiple();
    // The event's gain label: a fixed place in the HUD layout, below the part's grandparent.
    engine::Transform* at = transform()->parent() != nullptr ? transform()->parent()->parent() : nullptr;
    // Follows child indexes down the layout and ends with null as soon as a level is missing or
    // has too few children. Reordering those children in the layout changes which label is found.
    for (int index : {1, 0, 0, 8, 0}) at = at != nullptr && index < at->childCount() ? at->GetChild(index) : nullptr;
    WidgetSetters::LabelText(FindComponent<engine::Label>(at, false), "+" + std::to_string(gain * perfect));
  }
  const InGameDataManager* run = Run();
  // With the UI hidden no pop-up is made, but the gain still has to reach the run score.
  if (run != nullptr && run->IsUIHide) {
    CommitNow(total, gain * perfect);
    return;
  }
  VwCells4GetScore* cell = nullptr;
  if (perfect >= 2) {
    // The pop-up receives the gain and the multiplier separately; the product goes into the
    // flight's target score further down.
    cell = getVwGetScore(InFever() ? kFeverPerfectPopup : kPerfectPopup, gain, transform()->localPosition(), true, perfect);
    if (cell != nullptr) cell->setPerfect(perfect);
  } else {
    cell = getVwGetScore(kPlainPopup, gain, transform()->localPosition(), true, perfect);
  }
  if (cell == nullptr) {
    // No pop-up to carry the gain (its template is missing): committed at once, never lost.
    CommitNow(total, gain * perfect);
    return;
  }
  engine::Transform* popup = cell->transform();
  // The world position is set first so that localPosition().x, read on the next line, tells
  // RestingPlace on which side the gain was earned. The part's own z keeps the pop-up in its
  // plane.
  popup->SetPosition({pos.x, pos.y, transform()->position().z});
  popup->SetLocalPosition(RestingPlace(pos, popup->localPosition().x));
  Efcs4BattleGetScore* flight = FindComponent<Efcs4BattleGetScore>(cell->gameObject(), true);
  flight->StartEffect(scoreEndPos, combo, total + gain * perfect, total,
                      [this](engine::GameObject* object, int c, int t, int b) { CallCompleteScoreGobjTween(object, c, t, b); });
}

void VwParts4BattleScore::ZorvRefreshTotalScore(Notification* notification) {
  setScore(Value(notification, ExPub4Cfg::CURRENT_TOTAL_SCORE_KEY, 0));
}

// Shows the score from before the fever bonus and leaves the roll to the next Update. flashScore
// is set here because that roll starts from it without passing through TweenScore. If the message
// has no figure for after the fever, the earlier one stands in.
void VwParts4BattleScore::ZorvrEndFeverFlashScore(Notification* notification) {
  const int before = Value(notification, ExPub4Cfg::CURRENT_TOTAL_SCORE_KEY, 0);
  setScore(before);
  flashScore = before;
  pendingFeverEnd_ = Value(notification, ExPub4Cfg::CURRENT_TOTAL_SCORE_AFTER_FEVER_KEY, before);
}

void VwParts4BattleScore::ZorvAddEnergyChangedScore(Notification* notification) {
  const int gain = Value(notification, "totalScore", 0);
  const engine::Vector3 at = Value(notification, "energyScorePostion", engine::Vector3{});
  InGameDataManager* run = Run();
  if (run == nullptr) return;
  // Banked before the pop-up flies, in fever as well, so the later roll must not add it again.
  run->SetcurrentScore(run->currentScore() + gain);
  VwCells4GetScore* cell = getVwGetScore(kPlainPopup, gain, at + engine::Vector3{0.0f, 0.0f, -100.0f}, true, 1);
  if (cell == nullptr) {
    // With a score of 460 and a gain of 40 the run score is already 500, so the label rolls from
    // 460 to 500 and the difference added to the run score is 0.
    TweenScore(run->currentScore() - gain, run->currentScore());
    return;
  }
  // This flight passes the bare gain where the others pass a target score, so it needs its own
  // callback. CallCompleteScoreGobjTween would take a gain of 40 for the score to roll to.
  FindComponent<Efcs4BattleGetScore>(cell->gameObject(), true)
      ->StartEffect(scoreEndPos, run->GetCurrentCombo(), gain, run->currentScore(),
                    [this](engine::GameObject* object, int, int, int) {
                      ReturnPopup(object);
                      // The gain is in already: the roll only shows it.
                      const InGameDataManager* state = Run();
                      const int score = state != nullptr ? state->currentScore() : 0;
                      const int shown = score - object->GetComponent<Efcs4BattleGetScore>()->totalScore;
                      TweenScore(shown, score);
                    });
}

// Prepares a sleeping pop-up beside the heroine and lets Update begin collecting. A repeated start
// gives back the earlier climb pop-up first, as the pointer to it is about to be overwritten.
void VwParts4BattleScore::ZorvAddScoreByClimbStart() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  if (vcellSocre4Climb) ReturnPopup(vcellSocre4Climb->gameObject());
  // The pop-up stands 0.85 to the heroine's positive x side when the wall state is not 0,
  // otherwise to the other side, also when she has no movement component.
  const float side = heroine->basicMovement != nullptr && heroine->basicMovement->GetLeftRightWallStatue() != 0 ? 0.85f : -0.85f;
  engine::Vector3 at = heroine->transform()->position() + engine::Vector3{side, -0.5f, 0.0f};
  const engine::Camera* scene = engine::Camera::main();
  const VwCtrls4Battle* root = VwCtrls4Battle::instance();
  const engine::Camera* hud = root != nullptr ? root->vwCamera() : nullptr;
  // Scene and HUD have separate cameras, so the point goes through screen space to land at the
  // same spot on the HUD. If either camera is missing, the scene position is used as it is.
  if (scene != nullptr && hud != nullptr) at = hud->ScreenToWorldPoint(scene->WorldToScreenPoint(at));
  vcellSocre4Climb = getVwGetScore(kPlainPopup, 0, at, false, 0);
  if (vcellSocre4Climb) {
    engine::Transform* popup = vcellSocre4Climb->transform();
    const engine::Vector3 local = popup->localPosition();
    // The conversion leaves a depth that comes from the cameras; z = 0 brings the pop-up back into
    // the part's plane.
    popup->SetLocalPosition({local.x, local.y, 0.0f});
    vcellSocre4Climb->gameObject()->SetActive(false);
  }
  // Set even when no pop-up could be made: the climb still scores, and its end then commits the
  // gain directly.
  isUpdateClimbScore = true;
}

// Closes the climb: passes the gathered score to the run state, then sends the waiting pop-up off
// with it, or commits directly when there is none.
void VwParts4BattleScore::ZorvAddScoreByClimbEnd() {
  InGameDataManager* run = Run();
  if (climbScore < 1 || run == nullptr) {
    // A climb that scored nothing gives its pop-up back rather than leaving it asleep below the part.
    if (vcellSocre4Climb) ReturnPopup(vcellSocre4Climb->gameObject());
    vcellSocre4Climb = nullptr;
    isUpdateClimbScore = false;
    return;
  }
  isUpdateClimbScore = false;
  run->AddScoreByClimbEnd(climbScore);
  if (vcellSocre4Climb) {
    vcellSocre4Climb->hotEffect();
    const int score = run->currentScore();
    FindComponent<Efcs4BattleGetScore>(vcellSocre4Climb->gameObject(), true)
        ->StartEffect(scoreEndPos, run->GetCurrentCombo(), score + climbScore, score,
                      [this](engine::GameObject* object, int c, int t, int b) { CallCompleteScoreGobjTween(object, c, t, b); });
    // The pop-up now belongs to its flight and returns to the pool on landing. Keeping the pointer
    // would let the next climb start return it in mid-air.
    vcellSocre4Climb = nullptr;
  } else {
    CommitNow(run->currentScore(), climbScore);
  }
  // Back to 0, so a second end message without a new climb takes the early way out and scores
  // nothing.
  climbScore = 0;
  if (partClimb) partClimb->DoHide();
}

void VwParts4BattleScore::Update() {
  if (pendingFeverEnd_) {
    // The run state has banked the fever already: the roll only shows the jump. A gain made in
    // the frame between would be taken back by rolling to the banked figure, so it rolls to the
    // run score, which is that figure when nothing came between.
    const InGameDataManager* run = Run();
    // Example: the banked figure is 900 and a gain has since brought the run score to 950, so the
    // roll goes to 950.
    const int after = run != nullptr ? std::max(*pendingFeverEnd_, run->currentScore()) : *pendingFeverEnd_;
    // Cleared so that the roll starts once and not again on each frame.
    pendingFeverEnd_.reset();
    playEffectAutoAddScore(after);
  }
  // Comes after the fever roll, which must start whether or not a climb is going on.
  if (!isUpdateClimbScore) return;
  InGameDataManager* run = Run();
  if (run == nullptr) return;
  // The result replaces climbScore rather than being added to it, so it is taken as the climb's
  // figure so far.
  climbScore = run->AddScoreByClimb();
  // Until the climb has scored, timer and pop-up stay hidden, so no "0" appears.
  if (climbScore < 1) return;
  const Player* heroine = Player::sharedPlayer();
  if (partClimb) {
    partClimb->DoShow();
    if (heroine != nullptr && heroine->basicMovement != nullptr) {
      partClimb->setVal(heroine->basicMovement->GetCurrentClimbTime(), heroine->climbTime);
    }
  }
  if (vcellSocre4Climb) {
    vcellSocre4Climb->gameObject()->SetActive(true);
    vcellSocre4Climb->SetScale(scaleClimb);
    vcellSocre4Climb->setScore(climbScore);
  }
}

// Whatever is changed here is set back in ZorvFerverUiHide; a widget added to one needs its
// counterpart in the other. The gradient on labBest is off while it wears the fever colour.
void VwParts4BattleScore::ZorvFerverUiShow() {
  const engine::Color fever = HudNeighbours::Current().FeverColor();
  WidgetSetters::SpriteName(sprDefen_jiangbei.Get(), "ingmae_fever_Jiangbei");
  WidgetSetters::LabelColor(labDefen_Lable.Get(), fever);
  WidgetSetters::LabelColor(labBest.Get(), fever);
  WidgetSetters::SpriteColor(sprDefen_jiangbei.Get(), fever);
  WidgetSetters::SpriteColor(sprDefen_bg.Get(), kFeverBackground);
  if (labBest) labBest->SetApplyGradient(false);
}

void VwParts4BattleScore::ZorvFerverUiHide() {
  WidgetSetters::SpriteName(sprDefen_jiangbei.Get(), "Player_Icon_Jiangbei_Big");
  WidgetSetters::LabelColor(labDefen_Lable.Get(), engine::Color::white());
  WidgetSetters::SpriteColor(sprDefen_jiangbei.Get(), engine::Color::white());
  WidgetSetters::LabelColor(labBest.Get(), {1.0f, 244.0f / 255.0f, 241.0f / 255.0f, 1.0f});
  if (labBest) labBest->SetApplyGradient(true);
  WidgetSetters::SpriteColor(sprDefen_bg.Get(), kBackground);
}

// ---- multiplier ------------------------------------------------------------------------------

void VwParts4BattleScoreMultiple::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4BattleScoreMultiple, ZorvrRefreshScoreMultiple));
  table.Add(ZORV_MESSAGE(VwParts4BattleScoreMultiple, ZorvFerverUiShow));
  table.Add(ZORV_MESSAGE(VwParts4BattleScoreMultiple, ZorvFerverUiHide));
}

void VwParts4BattleScoreMultiple::Call4Init() {
  ViewBase::Call4Init();
  labMultiple = FindComponent<engine::Label>(Find("Defen_Lable"), false);
  sprTitle = FindComponent<engine::AtlasSprite>(Find("Defen_jiacheng"), false);
  labDesc = FindComponent<engine::AtlasSprite>(Find("Defen_baifenhao"), false);
  labDescBg = FindComponent<engine::AtlasSprite>(Find("Defen_bg"), false);
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_REFRESH_SOORE_MULTIPLE, Names::ZORV_FERVER_UI_SHOW, Names::ZORV_FERVER_UI_HIDE}) {
    centre->AddObserver(this, name);
  }
}

void VwParts4BattleScoreMultiple::ZorvrRefreshScoreMultiple(Notification* notification) {
  const float multiple = Value(notification, ExPub4Cfg::TOTAL_SOCRE_MULTIPLE_KEY, 1.0f);
  // Shows the bonus over the base score as a whole percentage: a multiple of 1.25 gives "+25", and
  // 1.0, also used when the message has no value, gives "+0".
  WidgetSetters::LabelText(labMultiple.Get(), "+" + std::to_string(engine::Mathf::RoundToInt((multiple - 1.0f) * 100.0f)));
}

void VwParts4BattleScoreMultiple::ZorvFerverUiShow() {
  const engine::Color fever = HudNeighbours::Current().FeverColor();
  WidgetSetters::SpriteName(sprTitle.Get(), "ingmae_fever_Fenshujiacheng");
  WidgetSetters::SpriteColor(labDesc.Get(), fever);
  WidgetSetters::LabelColor(labMultiple.Get(), fever);
  WidgetSetters::SpriteColor(sprTitle.Get(), fever);
  WidgetSetters::SpriteColor(labDescBg.Get(), kFeverBackground);
}

// Restores the fixed normal look rather than remembered values, so it can be called without a
// fever show before it.
void VwParts4BattleScoreMultiple::ZorvFerverUiHide() {
  WidgetSetters::SpriteName(sprTitle.Get(), "Player_Fenshujiacheng_icon");
  WidgetSetters::SpriteColor(labDesc.Get(), engine::Color::red());
  WidgetSetters::LabelColor(labMultiple.Get(), engine::Color::red());
  WidgetSetters::SpriteColor(sprTitle.Get(), engine::Color::white());
  WidgetSetters::SpriteColor(labDescBg.Get(), kBackground);
}

// ---- kill marker -----------------------------------------------------------------------------

void UIMonsterKillAdd::OnEnable() {
  if (!UiMonsterAdd) UiMonsterAdd = gameObject()->GetComponent<engine::AtlasSprite>();
  if (UiMonsterAdd) UiMonsterAdd->SetAlpha(1.0f);
  shownFor_ = 0.0f;
}

void UIMonsterKillAdd::Update() {
  shownFor_ += engine::Time::deltaTime();
  // Switching the object off instead of destroying it keeps it for reuse; the next activation
  // resets the count through OnEnable.
  if (shownFor_ >= kShownSeconds) gameObject()->SetActive(false);
}
