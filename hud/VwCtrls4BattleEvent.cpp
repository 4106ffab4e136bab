// The battle HUD root's event competitor panel, its event time and the run's three banners
// (speed-up, new best score, screen record).
#include <cmath>

#include "core/AudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/NumberFormat.h"
#include "engine/date/TimeSpan.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/pause/VwDialogs4Competenfo.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"

namespace {
constexpr const char* kNoRank = "- -";

// Walks down by child index, one level per number: {0, 1} is the second child of the first child.
// A null start or an index past the last child gives null instead of a failed lookup, so callers
// test only the end result. An empty path returns the start itself.
engine::Transform* BattleEventChildAt(engine::Transform* at, std::initializer_list<int> path) {
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at;
}

// The component is looked up on the object at the end of the path only, not on its children or
// parents. Null comes back when the path breaks off, and the callers test for it.
template <class T>
T* ComponentAt(engine::Transform* at, std::initializer_list<int> path) {
  engine::Transform* found = BattleEventChildAt(at, path);
  return found != nullptr ? found->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

AudioService* BattleEventAudio() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService(); }
}  // namespace

// ---- texts -------------------------------------------------------------------------------------

std::string VwCtrls4Battle::RankText(int rank) { return std::to_string(rank) + VwDialogs4Competenfo::ChangeRanktoString(rank); }

// The fraction is cut before the 180 is taken off: an end 185.9 s away gives 185 - 180 = 5, and
// one 179 s away gives -1, which RefreshEventPanelTimeInfo takes as the end of the run.
std::optional<long long> VwCtrls4Battle::EventTimeSeconds(std::string_view endTime, engine::DateTime now) {
  const std::optional<engine::DateTime> end = engine::DateTime::Parse(endTime);
  if (!end) return std::nullopt;
  // The event takes no runs in its last three minutes.
  return static_cast<long long>(std::trunc((*end - now).totalSeconds())) - 180;
}

// Whole hours are dropped by the remainder: 125 reads "02:05", and 3700 reads "01:40". For a
// negative t the C++ remainder is negative or zero, so both parts are held at 0 and -1 reads
// "00:00".
std::string VwCtrls4Battle::TimeInfoText(long long t) {
  const long long minutes = (t % 3600) / 60;
  const long long seconds = t % 60;
  return engine::NumberFormat::Format(static_cast<std::int64_t>(minutes < 0 ? 0 : minutes), "D2") + ":" +
         engine::NumberFormat::Format(static_cast<std::int64_t>(seconds < 0 ? 0 : seconds), "D2");
}

// ---- the competitor panel ----------------------------------------------------------------------

engine::GameObject* VwCtrls4Battle::CompetitorBar() const {
  // The bar is child 0 of COMPETEINFO and the top-rank banner is child 1. On the bar, the code
  // uses child 0 for her avatar, 1 for the competitor's, 2 for her rank, 3 for the competitor's
  // rank, 4 for the overtake mark and 5 for the best-rank box. These indices must follow the
  // page's child order.
  engine::Transform* bar = BattleEventChildAt(COMPETEINFO ? COMPETEINFO->transform() : nullptr, {0});
  return bar != nullptr ? bar->gameObject() : nullptr;
}

engine::Label* VwCtrls4Battle::BarLabel(int child) const {
  engine::GameObject* bar = CompetitorBar();
  if (bar == nullptr) return nullptr;
  // The best-rank box holds its label as its own child 0.
  return child == 5 ? ComponentAt<engine::Label>(bar->transform(), {5, 0})
                    : ComponentAt<engine::Label>(bar->transform(), {child});
}

void VwCtrls4Battle::SetBarAvatar(int child, const std::string& name) {
  engine::GameObject* bar = CompetitorBar();
  if (auto* sprite = bar != nullptr ? ComponentAt<engine::AtlasSprite>(bar->transform(), {child}) : nullptr) {
    sprite->SetSpriteName(name);
  }
}

// Moves the bar's slider to a value over the given time, or sets it at once for zero or negative
// seconds.
void VwCtrls4Battle::TweenSlider(float to, float seconds) {
  engine::GameObject* bar = CompetitorBar();
  engine::Slider* slider = bar != nullptr ? bar->GetComponent<engine::Slider>() : nullptr;
  if (slider == nullptr) return;
  // The running tween ends first in both cases; otherwise it would go on writing its own values
  // over the new target.
  sliderTween_.Kill();
  if (seconds <= 0.0f) {
    slider->SetValue(to);
    return;
  }
  // The tween outlives this call, so its callbacks hold a Ref and test it each time: without the
  // slider the getter gives 0 and the setter does nothing.
  engine::Ref<engine::Slider> kept = slider;
  sliderTween_ = engine::Tween::To<float>([kept] { return kept ? kept->value() : 0.0f; },
                                          [kept](float v) {
                                            if (kept) kept->SetValue(v);
                                          },
                                          to, seconds)
                     .SetLink(bar);
}

void VwCtrls4Battle::SetUpEventPanels() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  info = neighbours.NewStartEvent();
  if (!info) {
    engine::Log::Warning("HUD: an event run without its event; the event panels stay hidden");
    engine::SetActiveIfPresent(COMPETEINFO.Get(), false);
    engine::SetActiveIfPresent(GobjEventAddtion.Get(), false);
    return;
  }
  engine::SetActiveIfPresent(GobjEventAddtion.Get(), true);
  // The order matters: GetmyInfo sets her avatar name, ChcekRank sets both ranks and the
  // competitor's avatar name, and competitorshow puts them on the bar. The panel is activated only
  // after that, already filled in.
  GetmyInfo();
  ChcekRank();
  competitorshow();
  engine::SetActiveIfPresent(COMPETEINFO.Get(), true);
  // The old clock is stopped by name before a new one starts, so showing the playing display again
  // does not leave two of them counting and ending the run.
  StopRoutine("RefreshEventPanelTimeInfo");
  StartRoutine("RefreshEventPanelTimeInfo", RefreshEventPanelTimeInfo());
  SetBonusPanel();
}

// Fills the bonus box: child 0 is the text, 1 the icon and 2 a decoration.
void VwCtrls4Battle::SetBonusPanel() {
  engine::Transform* bonus = BattleEventChildAt(GobjEventAddtion ? GobjEventAddtion->transform() : nullptr, {0});
  if (bonus == nullptr || !info) return;
  engine::GameObject* label = BattleEventChildAt(bonus, {0}) != nullptr ? bonus->GetChild(0)->gameObject() : nullptr;
  engine::GameObject* decoration = BattleEventChildAt(bonus, {2}) != nullptr ? bonus->GetChild(2)->gameObject() : nullptr;
  auto* icon = ComponentAt<engine::AtlasSprite>(bonus, {1});
  const float sum = info->additionSum;
  const bool percentage = info->bonus_modol == "0";
  // Each mode has its own value for no bonus: 0 for a percentage, 1 for a multiplier. At that
  // value the text and the decoration are hidden. A percentage sum of 20 reads "+20%", while a
  // multiplier is printed less its base of 1, so 3 reads "x2".
  const bool shown = percentage ? sum != 0.0f : sum != 1.0f;
  engine::SetActiveIfPresent(label, shown);
  engine::SetActiveIfPresent(decoration, shown);
  // The box sits at x 217 with the text and at 286 when only the icon is left.
  bonus->SetLocalPosition({shown ? 217.0f : 286.0f, -320.0f, 0.0f});
  if (shown && label != nullptr) {
    SetText(label->GetComponent<engine::Label>(), percentage ? "+" + engine::NumberFormat::Format(sum) + "%"
                                                             : "x" + engine::NumberFormat::Format(sum - 1.0f));
  }
  if (icon != nullptr) {
    icon->SetSpriteName(percentage ? std::string("Player_Icon_scoreup_Big")
                                   : HudNeighbours::Current().TaskIconByType(info->target_id));
  }
}

// Takes her best rank from the event and her avatar from the neighbours' data. The rank is printed
// only with a network and a loaded ranking; otherwise the label shows dashes and the avatar is the
// default icon, though YourBestRank still holds the event's value.
void VwCtrls4Battle::GetmyInfo() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  const std::string fallback = VwDialogs4Competenfo::DefaultIcon();
  const std::optional<std::vector<HudNeighbours::RankEntry>> ranking = neighbours.EventRanking();
  YourBestRank = info ? info->rank : 0;
  YourBestRankstring = VwDialogs4Competenfo::ChangeRanktoString(YourBestRank);
  if (neighbours.HasNetwork() && ranking) {
    RankinfoCount = static_cast<int>(ranking->size());
    SpriteMYName = VwDialogs4Competenfo::OwnIcon();
    // Dashes need both signs of a missing result: no own rank record and a negative history
    // amount. Either one alone still prints the rank.
    const bool noRecord = info && !info->hasOwnRankRecord && info->resultHistoryAmount < 0;
    SetText(BarLabel(5), noRecord ? kNoRank : std::to_string(YourBestRank) + YourBestRankstring);
    return;
  }
  SpriteMYName = fallback;
  SetText(BarLabel(5), kNoRank);
}

// The value compared with the ranking's results. The neighbours' total for this event comes first;
// without one, the text of the score label is parsed, and empty or unreadable text counts as 0.
float VwCtrls4Battle::GetYourcount() {
  if (const std::optional<float> total = HudNeighbours::Current().RankMeasureTotal(info)) return *total;
  const std::string shown = LabFenshu ? LabFenshu->text() : std::string();
  if (shown.empty()) return 0.0f;
  const std::optional<float> parsed = engine::NumberFormat::ParseFloat(shown);
  if (!parsed) {
    engine::Log::Warning("HUD: the score label \"" + shown + "\" reads as no number; the ranking value is 0");
    return 0.0f;
  }
  return *parsed;
}

void VwCtrls4Battle::ChcekRank() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  // Without a network or a ranking the ranks found earlier stay as they are.
  if (!neighbours.HasNetwork()) return;
  const std::optional<std::vector<HudNeighbours::RankEntry>> ranking = neighbours.EventRanking();
  if (!ranking || ranking->empty()) return;
  RankinfoCount = static_cast<int>(ranking->size());
  // Searches from the last entry upwards for the first result above hers, which relies on the
  // ranking being sorted best first. With results 900, 700, 500 and a count of 600, p = 3 fails
  // and p = 2 matches: OtherRank 2, YourRank 3, OtherScore 700, lastOtherScore 500. An equal
  // result is not above hers, so a tie gives her that entry's place.
  for (int p = RankinfoCount; p >= 1; --p) {
    const HudNeighbours::RankEntry& entry = (*ranking)[static_cast<std::size_t>(p - 1)];
    if (static_cast<float>(entry.result) > YourCount) {
      OtherRank = p;
      OtherRankstring = VwDialogs4Competenfo::ChangeRanktoString(p);
      OtherScore = static_cast<float>(entry.result);
      YourRank = p + 1;
      YourRankstring = VwDialogs4Competenfo::ChangeRanktoString(p + 1);
      // The last entry has none below it, so lastOtherScore then keeps its earlier value, 0 on a
      // new HUD.
      if (p < RankinfoCount) lastOtherScore = static_cast<float>((*ranking)[static_cast<std::size_t>(p)].result);
      SpriteCompetitorName = VwDialogs4Competenfo::HeadIconSpriName(entry.pic_string, VwDialogs4Competenfo::DefaultIcon());
      return;
    }
  }
  // No result is above hers. The competitor's fields keep their old values, and RefreshOtherInfo
  // stops using them once YourRank is 1.
  YourRank = 1;
}

void VwCtrls4Battle::competitorshow() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  engine::GameObject* bar = CompetitorBar();
  // The bar is hidden while its texts and avatars change and shown again when they are complete.
  engine::SetActiveIfPresent(bar, false);
  if (neighbours.HasNetwork() && neighbours.EventRanking()) {
    SetBarAvatar(0, SpriteMYName);
    SetBarAvatar(1, SpriteCompetitorName);
    SetText(BarLabel(2), RankText(YourRank));
    SetText(BarLabel(3), RankText(OtherRank));
    engine::SetActiveIfPresent(bar, true);
    TweenSlider(0.0f, 0.5f);
    return;
  }
  const std::string fallback = VwDialogs4Competenfo::DefaultIcon();
  SetBarAvatar(0, fallback);
  SetBarAvatar(1, fallback);
  SetText(BarLabel(2), "No Network");
  SetText(BarLabel(3), kNoRank);
  // GetmyInfo may have printed a rank here while the network was up, so the box is reset along
  // with the others.
  SetText(BarLabel(5), kNoRank);
  engine::SetActiveIfPresent(bar, true);
  TweenSlider(0.0f, 0.0f);
}

void VwCtrls4Battle::RefreshOtherInfo() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  // CanRefreshOtherInfo is false while changecompetitor plays an overtake. Returning here keeps
  // the restart below from cutting that routine off halfway, which would leave the overtake mark
  // showing and the flag false.
  if (!CanRefreshOtherInfo || !neighbours.EventRanking()) return;
  YourCount = GetYourcount();
  if (!neighbours.HasNetwork()) return;
  // At rank 1 there is nobody left to chase: the slider stands full, her avatar takes the
  // competitor's place, and her own avatar and rank slots are hidden.
  if (YourRank == 1) {
    engine::GameObject* bar = CompetitorBar();
    engine::SetActiveIfPresent(bar, false);
    TweenSlider(1.0f, 0.0f);
    SetBarAvatar(1, SpriteMYName);
    for (int child : {0, 2}) {
      if (engine::Transform* at = BattleEventChildAt(bar != nullptr ? bar->transform() : nullptr, {child})) at->gameObject()->SetActive(false);
    }
    SetText(BarLabel(3), "1st");
    engine::SetActiveIfPresent(bar, true);
    return;
  }
  StopRoutine("changecompetitor");
  StartRoutine("changecompetitor", changecompetitor());
}

engine::Routine VwCtrls4Battle::changecompetitor() {
  // Only a count strictly above the competitor's overtakes: against 700, a count of 700 just moves
  // the slider, while 701 plays the mark for one second and then looks up the next competitor.
  if (OtherScore - YourCount < 0.0f) {
    CanRefreshOtherInfo = false;
    TweenSlider(1.0f, 0.0f);
    engine::GameObject* bar = CompetitorBar();
    engine::Transform* overtake = BattleEventChildAt(bar != nullptr ? bar->transform() : nullptr, {4});
    if (overtake != nullptr) overtake->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    if (overtake != nullptr) overtake->gameObject()->SetActive(false);
    ChcekRank();
    competitorshow();
    // Overtakes can follow each other by about 2 s, but the banner stays for 2.5 s. Without this
    // stop, the earlier routine would hide the newer banner too soon.
    StopRoutine("CheckBestRank");
    StartRoutine("CheckBestRank", CheckBestRank());
    co_await engine::WaitForSeconds(1.0f);
    // Refreshes open again 2 s after the overtake began. The slider step below still uses the
    // count from before the wait; gains made meanwhile are read by the next RefreshOtherInfo.
    CanRefreshOtherInfo = true;
  }
  // The share of the gap between the entries below and above her; two entries of one result
  // leave no gap, and the bar then stands full.
  TweenSlider(VwDialogs4Competenfo::SetUISliderValue(OtherScore - lastOtherScore, YourCount - lastOtherScore), 0.05f);
}

engine::Routine VwCtrls4Battle::CheckBestRank() {
  // The banner is for the first three places only. It writes the rank into two labels under its
  // child 0, and a rank below 1 leaves their text unchanged.
  if (YourRank > 3) co_return;
  engine::Transform* banner = BattleEventChildAt(COMPETEINFO ? COMPETEINFO->transform() : nullptr, {1});
  if (banner == nullptr) co_return;
  if (YourRank >= 1) {
    for (int child : {0, 1}) SetText(ComponentAt<engine::Label>(banner, {0, child}), RankText(YourRank));
  }
  engine::Ref<engine::GameObject> shown = banner->gameObject();
  shown->SetActive(true);
  co_await engine::WaitForSeconds(2.5f);
  if (shown) shown->SetActive(false);
}

// ---- the event's time --------------------------------------------------------------------------

engine::Routine VwCtrls4Battle::RefreshEventPanelTimeInfo() {
  // Runs one pass a second, reading the server's time afresh each time instead of counting down,
  // so a late pass does not make the clock drift.
  engine::Label* timeLabel = GobjTimeinfo ? GobjTimeinfo->GetComponent<engine::Label>() : nullptr;
  for (bool first = true;; first = false) {
    if (!first) engine::SetActiveIfPresent(GobjDaojishi.Get(), false);
    nowTime = ZorvServerTimeService::Shared()->GetCurSvDateTime();
    const std::string end = info ? info->end_time : std::string();
    const std::optional<long long> left = EventTimeSeconds(end, nowTime);
    if (!left) {
      // A server text that reads as no time: the event's time is not shown, and the run goes on.
      engine::Log::Error("======= HUD: the event's end time \"" + end + "\" reads as no time; its time is not shown =======");
      engine::SetActiveIfPresent(GobjTimeinfo.Get(), false);
      engine::SetActiveIfPresent(GobjDaojishi.Get(), false);
      co_return;
    }
    endTime = *engine::DateTime::Parse(end);
    const long long t = *left;
    // The time label appears for the last ten minutes before the cut-off, from 09:59 down.
    if (t <= 599) engine::SetActiveIfPresent(GobjTimeinfo.Get(), true);
    SetText(timeLabel, TimeInfoText(t));
    // The large countdown covers 5 to 0. Each later pass switches it off at the top of the loop
    // and on again here with the new digit; a negative t reads 0.
    if (t <= 5 && GobjDaojishi) {
      const std::string shown = std::to_string(t % 60 < 0 ? 0 : t % 60);
      for (int child : {0, 1}) SetText(ComponentAt<engine::Label>(GobjDaojishi->transform(), {0, child}), shown);
      GobjDaojishi->SetActive(true);
    }
    // At 0 the run still goes on; the first pass below 0 ends it. The death and the statistics
    // call happen in the same pass with no wait between them, and the routine then finishes.
    if (t < 0) {
      if (AudioService* audio = BattleEventAudio()) audio->StopAudio("SFX_F_FlyDead");
      engine::SetActiveIfPresent(GobjDaojishi.Get(), false);
      if (InGameDataManager* run = ingamedatamanager()) run->SubBloodToDeath(true);
      ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->setRebirth0InThisRound();
      co_return;
    }
    co_await engine::WaitForSeconds(1.0f);
  }
}

// ---- banners -----------------------------------------------------------------------------------

void VwCtrls4Battle::ShowSpeedUp() {
  // A second speed-up may arrive while the first banner is still closing. Its routine and its fade
  // are both stopped and the alpha goes back to 1, or the new banner would start half faded and be
  // hidden early.
  StopRoutine("CloseSpeedUp");
  jiasuTween_.Kill();
  if (LabJiasu) LabJiasu->SetAlpha(1.0f);
  engine::SetActiveIfPresent(GobjJiasu.Get(), false);
  if (LabJiasu) {
    LabJiasu->SetText(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("Game_SpeedUp_UI_Name"));
    LabJiasu->SetFontSize(30);
    const Player* heroine = curPlay();
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    LabJiasu->SetColor(heroine != nullptr && heroine->isFever ? HudNeighbours::Current().FeverColor() : white);
  }
  engine::SetActiveIfPresent(GobjJiasu.Get(), true);
  if (InGameDataManager* run = ingamedatamanager()) run->AddUseSpeedUpTimes(1);
  StartRoutine("CloseSpeedUp", CloseSpeedUp());
}

engine::Routine VwCtrls4Battle::CloseSpeedUp() {
  co_await engine::WaitForSeconds(1.0f);
  if (LabJiasu) {
    engine::Ref<engine::Label> label = LabJiasu;
    // The fade is kept in jiasuTween_ so that ShowSpeedUp can kill it; stopping the routine is
    // handled separately there.
    jiasuTween_ = engine::Tween::To<float>([label] { return label ? label->alpha() : 0.0f; },
                                           [label](float a) {
                                             if (label) label->SetAlpha(a);
                                           },
                                           0.0f, 0.5f)
                      .SetLink(label->gameObject());
  }
  // The fade runs out before the banner's half-second rest starts: it stands 2 s in all.
  co_await engine::WaitForSeconds(0.5f);
  co_await engine::WaitForSeconds(0.5f);
  engine::SetActiveIfPresent(GobjJiasu.Get(), false);
}

// Only ScoreBestTishi is taken away again by HideNewBest, after 4.1 s. ScoreBest stays on, and
// needHideBestScoreInFever records that it has been shown.
void VwCtrls4Battle::ShowNewBestScore() {
  engine::SetActiveIfPresent(ScoreBestTishi.Get(), true);
  engine::SetActiveIfPresent(ScoreBest.Get(), true);
  needHideBestScoreInFever = true;
  if (AudioService* audio = BattleEventAudio()) {
    for (std::string_view sound : {"SFX_Appearance_Get", "VO_Weapon_Boosts", "c000_VO_FranzyOut"}) audio->PlaytAudio(sound, 1.0f);
  }
  // Each new best starts its own close; a running one is left to run.
  StartRoutine(HideNewBest());
}

engine::Routine VwCtrls4Battle::HideNewBest() {
  co_await engine::WaitForSeconds(4.1f);
  engine::SetActiveIfPresent(ScoreBestTishi.Get(), false);
}

void VwCtrls4Battle::ShowRecOrNot() {
  if (!Rec) return;
  HudNeighbours& neighbours = HudNeighbours::Current();
  if (!neighbours.SupportREC()) {
    engine::SetActiveIfPresent(Rec->StartButton.Get(), false);
    engine::SetActiveIfPresent(Rec->REC.Get(), false);
    return;
  }
  Rec->gameObject()->SetActive(true);
  // Recording is offered only after the battle guide is finished. The mark needs the start button
  // to be off, so the two never show together.
  const bool start = neighbours.CanStartRecording() && isFinishedBattleGuid();
  engine::SetActiveIfPresent(Rec->StartButton.Get(), start);
  engine::SetActiveIfPresent(Rec->REC.Get(), !start && neighbours.IsRecording());
}

engine::Routine VwCtrls4Battle::CloseRecStart() {
  // Rec is tested after the wait, since it may have gone in those 1.5 s. Only the start button is
  // hidden; the recording mark keeps its state.
  co_await engine::WaitForSeconds(1.5f);
  if (Rec) engine::SetActiveIfPresent(Rec->StartButton.Get(), false);
}
