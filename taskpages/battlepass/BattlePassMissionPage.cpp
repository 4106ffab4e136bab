/*
 * Draws the battle-pass mission tab: rows that show a mission's text, progress and reward, and a
 * page that fills them for the day, week or month. Showing the page copies the current day and
 * week numbers from the service, opens the daily list and sets the red dots. A tab change repaints
 * the marks, restarts the countdown and refills the rows. When a countdown ends, the page moves to
 * the next day or week, or sends the player to the level tab at the season's end. A claim runs
 * from the row to the page, then to the home page, which adds the experience.
 */
#include <algorithm>
#include <utility>

#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/Gateway.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "core/services/BattlePassService.h"
#include "tasks/battlepass/BattlePassData.h"
#include "ui/UiPages.h"
#include "ui/controls/DaoJishiTool.h"

namespace {

// 86,400 seconds times 10,000,000 ticks a second; the season times here are counted in these
// ticks.
constexpr std::int64_t kTicksPerDay = 864'000'000'000LL;
constexpr float kSpringStrength = 13.0f;

IBattlePassService& BattlePassMissionPagePass() { return *Factory()->GetBattlePassService(); }

// These names are part of the data: MissionText appends them to "MissionType_" to form a language
// key and tests them for the "InGame" start, so renaming one changes both.
std::string_view RuleName(MissionCountingRules rule) {
  switch (rule) {
    case MissionCountingRules::Collect: return "Collect";
    case MissionCountingRules::Best: return "Best";
    case MissionCountingRules::InGameCollect: return "InGameCollect";
    case MissionCountingRules::InGameBest: return "InGameBest";
    case MissionCountingRules::None: break;
  }
  return "None";
}

// Replaces the first {0} and then the first {1}. A text without a mark is left alone, and a second
// copy of the same mark stays as it is. "Win {0} {1}" with "3" and "games" gives "Win 3 games".
std::string BattlePassMissionPageFormat(std::string text, std::string_view zero, std::string_view one) {
  for (const auto& [mark, value] : {std::pair<std::string_view, std::string_view>{"{0}", zero}, {"{1}", one}}) {
    if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  }
  return text;
}

}  // namespace

// ---- row ----

void MissionItemBase::RefreshJinDu(int jinDu, int target) {
  // A target of zero or less shows a full bar and avoids the division. Otherwise 3 of 4 gives
  // 0.75, and progress past the target stops at 1.
  if (JinduSlider) JinduSlider->SetValue(target > 0 ? std::min(1.0f, static_cast<float>(jinDu) / static_cast<float>(target)) : 1.0f);
  SetUiLabelText(LabJinDu.Get(), std::to_string(jinDu) + " / " + std::to_string(target), true);
}

void battlePassItem_Mission::DescribeFields(engine::Fields<battlePassItem_Mission>& fields) {
  fields.Add("GobjProcessing", &battlePassItem_Mission::GobjProcessing)
      .Add("GobjGot", &battlePassItem_Mission::GobjGot)
      .Add("GobjGetBtn", &battlePassItem_Mission::GobjGetBtn)
      .Add("JinduSlider", &battlePassItem_Mission::JinduSlider)
      .Add("LabJinDu", &battlePassItem_Mission::LabJinDu)
      .Add("LabNeiRong", &battlePassItem_Mission::LabNeiRong)
      .Add("LabCanGetExp", &battlePassItem_Mission::LabCanGetExp);
}

void battlePassItem_Mission::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(battlePassItem_Mission, ClickGetBtn)); }

// The claimed state is asked of the service by mission index each time and not kept in the row, so
// a reused row can't show the state of the mission it held before.
bool battlePassItem_Mission::IsGetExp() const { return BattlePassMissionPagePass().GetBattlePassMissionIsComplete(missionData.index); }

// Progress is capped at the target, so "less than target" means not reached and anything else
// means reached: a count of 12 for a target of 10 reads 10. A claimed mission reads as the full
// target whatever its counter says now.
int battlePassItem_Mission::JinDu() const {
  if (IsGetExp()) return target();
  return std::min(BattlePassMissionPagePass().GetBattlePassMissionJinDu(missionData), target());
}

// Rows are reused, so this must set everything that depends on the mission. missionData has to be
// stored first, because JinDu, target and the text and reward steps work from it.
void battlePassItem_Mission::InitItem(const BattlePassMissionData& mission, std::function<void(int)> getExp) {
  missionData = mission;
  GetExpCallBack = std::move(getExp);
  const int progress = JinDu();
  RefreshBtn(progress < target(), IsGetExp());
  SetMissionNeiRong();
  RefreshJinDu(progress, target());
  RefreshReward();
}

// At most one of the three objects is on. Claimed wins over in progress, and the claim button
// shows just when the target is reached and nothing has been claimed.
void battlePassItem_Mission::RefreshBtn(bool IsProcessing, bool got) {
  engine::SetActiveIfPresent(GobjProcessing.Get(), IsProcessing && !got);
  engine::SetActiveIfPresent(GobjGot.Get(), got);
  engine::SetActiveIfPresent(GobjGetBtn.Get(), !got && !IsProcessing);
}

// Joins the rule's prefix and the mission's sentence in the order the language needs. The language
// is a parameter, so the text can be built without a row on screen.
std::string battlePassItem_Mission::MissionText(const BattlePassMissionData& mission, std::string_view language) {
  ZorvGameDataService& data = *Factory()->GetZorvGameDataService();
  const std::string_view rule = RuleName(mission.CountingRules);
  const std::string prefix = mission.CountingRules == MissionCountingRules::None
                                 ? std::string()
                                 : data.GetLanguage("MissionType_" + std::string(rule), language);
  // A neiRong2 of "0" means there is no second phrase, so it isn't looked up and {1} is filled
  // with nothing.
  const std::string second = mission.neiRong2 == "0" ? std::string() : data.GetLanguage(mission.neiRong2, language);
  const std::string main = BattlePassMissionPageFormat(data.GetLanguage(mission.neiRong, language), std::to_string(mission.target), second);
  // In-game rules put the prefix on a line of its own. This comes before the language test, so it
  // holds for Arabic too.
  if (rule.starts_with("InGame")) return prefix + "\n" + main;
  const bool chinese = language == "Chinese" || language == "ChineseTraditional";
  // Arabic places the rule after the sentence for the remaining rules. Best does so in other
  // languages as well, except the two Chinese ones, where it stays in front.
  if (language == "Arabic" || (mission.CountingRules == MissionCountingRules::Best && !chinese)) return main + prefix;
  return prefix + main;
}

void battlePassItem_Mission::SetMissionNeiRong() {
  SetUiLabelText(LabNeiRong.Get(), MissionText(missionData, Factory()->GetGameDataLocal()->sysLanguage()), true);
}

void battlePassItem_Mission::RefreshReward() { SetUiLabelText(LabCanGetExp.Get(), std::to_string(missionData.experience), true); }

void battlePassItem_Mission::ClickGetBtn() {
  // A second tap, or a tap before the target is reached, claims nothing.
  if (IsGetExp() || JinDu() < target()) return;
  // The claim is recorded before the callback runs, because the callback counts the claimable
  // missions again for the red dots and must no longer find this one. It also makes the next tap
  // stop at the check above.
  BattlePassMissionPagePass().SetBattlePassMissionIsComplete(missionData.index);
  RefreshBtn(false, true);
  if (GetExpCallBack) GetExpCallBack(missionData.experience);
}

// ---- page ----

void BattlePassPage_Subpage_Mission::DescribeFields(engine::Fields<BattlePassPage_Subpage_Mission>& fields) {
  fields.Add("DailyBtn", &BattlePassPage_Subpage_Mission::DailyBtn)
      .Add("WeeklyBtn", &BattlePassPage_Subpage_Mission::WeeklyBtn)
      .Add("MonthlyBtn", &BattlePassPage_Subpage_Mission::MonthlyBtn)
      .Add("DailyMarkBg", &BattlePassPage_Subpage_Mission::DailyMarkBg)
      .Add("DailyMarkRim", &BattlePassPage_Subpage_Mission::DailyMarkRim)
      .Add("DailyMarkLab", &BattlePassPage_Subpage_Mission::DailyMarkLab)
      .Add("DailyMarkRedPiont", &BattlePassPage_Subpage_Mission::DailyMarkRedPiont)
      .Add("WeeklyMarkBg", &BattlePassPage_Subpage_Mission::WeeklyMarkBg)
      .Add("WeeklyMarkRim", &BattlePassPage_Subpage_Mission::WeeklyMarkRim)
      .Add("WeeklyMarkLab", &BattlePassPage_Subpage_Mission::WeeklyMarkLab)
      .Add("WeeklyMarkRedPiont", &BattlePassPage_Subpage_Mission::WeeklyMarkRedPiont)
      .Add("MonthlyMarkBg", &BattlePassPage_Subpage_Mission::MonthlyMarkBg)
      .Add("MonthlyMarkRim", &BattlePassPage_Subpage_Mission::MonthlyMarkRim)
      .Add("MonthlyMarkLab", &BattlePassPage_Subpage_Mission::MonthlyMarkLab)
      .Add("MonthlyMarkRedPiont", &BattlePassPage_Subpage_Mission::MonthlyMarkRedPiont)
      .Add("MissionParent", &BattlePassPage_Subpage_Mission::MissionParent)
      .Add("DaoJiShi", &BattlePassPage_Subpage_Mission::DaoJiShi)
      .Add("daoJishiTool", &BattlePassPage_Subpage_Mission::daoJishiTool);
}

void BattlePassPage_Subpage_Mission::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(BattlePassPage_Subpage_Mission, ClickDailyBtn));
  table.Add(ZORV_MESSAGE(BattlePassPage_Subpage_Mission, ClickWeeklyBtn));
  table.Add(ZORV_MESSAGE(BattlePassPage_Subpage_Mission, ClickMonthlyBtn));
}

void BattlePassPage_Subpage_Mission::DoInitialize(BattlePassPage_HomePage* managerPage) {
  BattlePassPage_Base::DoInitialize(managerPage);
  homePage = engine::Ref<BattlePassPage_HomePage>(managerPage);
}

// The day and week numbers are read afresh on each showing, before the list and the dots that
// depend on them. From then on the page advances its own copies when a countdown ends. The daily
// tab is opened with false, so it is filled even if it was the last one chosen.
void BattlePassPage_Subpage_Mission::DoShow(bool IsClickMark) {
  BattlePassPage_Base::DoShow(IsClickMark);
  CurDailyMissionTimes = BattlePassMissionPagePass().CurDailyMissionTimes();
  CurWeeklyMissionTimes = BattlePassMissionPagePass().CurWeeklyMissionTimes();
  chosen = false;
  ShowDailyMission(false);
  InitRedPiontStatus();
}

// Looks the list up by the page's own day number, so it follows the page when a countdown moves it
// to the next day.
const std::vector<BattlePassMissionData>& BattlePassPage_Subpage_Mission::CurDailyMissions() {
  return BattlePassMissionPagePass().DailyMissionsOf(CurDailyMissionTimes);
}
const std::vector<BattlePassMissionData>& BattlePassPage_Subpage_Mission::CurWeeklyMissions() {
  return BattlePassMissionPagePass().WeeklyMissionsOf(CurWeeklyMissionTimes);
}
const std::vector<BattlePassMissionData>& BattlePassPage_Subpage_Mission::CurMonthlyMissions() { return BattlePassMissionPagePass().CurMonthlyMissions(); }

// Counts back from the season's end: on day 3 of a 30-day season the result is the end minus 27
// days. The min keeps a day number past the season from giving a time after its end.
std::int64_t BattlePassPage_Subpage_Mission::CurDailyMissionEndTime() {
  const std::int64_t end = BattlePassMissionPagePass().EndTime();
  return std::min(end, end + static_cast<std::int64_t>(CurDailyMissionTimes - BattlePassMissionPagePass().SeasonDays()) * kTicksPerDay);
}

// The same count in steps of seven days: week 2 of a 28-day season closes 14 days before the end.
// A week that would run over the season is cut off at the season's end.
std::int64_t BattlePassPage_Subpage_Mission::CurWeeklyMissionEndTime() {
  const std::int64_t end = BattlePassMissionPagePass().EndTime();
  return std::min(end, end + static_cast<std::int64_t>(7 * CurWeeklyMissionTimes - BattlePassMissionPagePass().SeasonDays()) * kTicksPerDay);
}

// A tap on the tab already shown does nothing, while a call with false always rebuilds the list.
// CurChooseBtn must change before RefreshMarkColor, which reads it.
void BattlePassPage_Subpage_Mission::ShowDailyMission(bool IsClickBtn) {
  if (IsClickBtn && chosen && CurChooseBtn == Tab::Daily) return;
  CurChooseBtn = Tab::Daily;
  chosen = true;
  RefreshMarkColor();
  engine::Ref<BattlePassPage_Subpage_Mission> self(this);
  // The countdown may end after the page has gone, so the callback holds a Ref and tests it before
  // the call.
  RefreshMissionList(CurDailyMissions(), CurDailyMissionEndTime(), [self] {
    if (self) self->DailyTimeOutCallBack();
  });
}

// No test of chosen is needed as in the daily tab, because DoShow has already selected a tab by
// the time this one can be tapped.
void BattlePassPage_Subpage_Mission::ClickWeeklyBtn() {
  if (CurChooseBtn == Tab::Weekly) return;
  CurChooseBtn = Tab::Weekly;
  RefreshMarkColor();
  engine::Ref<BattlePassPage_Subpage_Mission> self(this);
  RefreshMissionList(CurWeeklyMissions(), CurWeeklyMissionEndTime(), [self] {
    if (self) self->WeeklyTimeOutCallBack();
  });
}

// The monthly list has no next period to move to, so it counts down to the season's own end and
// then leaves the tab.
void BattlePassPage_Subpage_Mission::ClickMonthlyBtn() {
  if (CurChooseBtn == Tab::Monthly) return;
  CurChooseBtn = Tab::Monthly;
  RefreshMarkColor();
  engine::Ref<BattlePassPage_Subpage_Mission> self(this);
  RefreshMissionList(CurMonthlyMissions(), BattlePassMissionPagePass().EndTime(), [self] {
    if (self) self->EndTimeCallBack();
  });
}

// Paints all three marks each time, so the mark that was chosen before goes back to its plain
// colours without being remembered.
void BattlePassPage_Subpage_Mission::RefreshMarkColor() {
  const BattlePass_Data& s = BattlePassMissionPagePass().battlePassData();
  auto paint = [this, &s](engine::AtlasSprite* bg, engine::AtlasSprite* rim, engine::Label* lab, bool on) {
    SetUiSpriteColor(bg, on ? s.MarkBgColor_Choose : s.MarkBgColor_NotChoose);
    SetUiSpriteColor(rim, on ? s.MarkRimColor_Choose : s.MarkRimColor_NotChoose);
    SetUiLabelColor(lab, on ? s.MarkLabColor_Choose : s.MarkLabColor_NotChoose);
  };
  paint(DailyMarkBg.Get(), DailyMarkRim.Get(), DailyMarkLab.Get(), CurChooseBtn == Tab::Daily);
  paint(WeeklyMarkBg.Get(), WeeklyMarkRim.Get(), WeeklyMarkLab.Get(), CurChooseBtn == Tab::Weekly);
  paint(MonthlyMarkBg.Get(), MonthlyMarkRim.Get(), MonthlyMarkLab.Get(), CurChooseBtn == Tab::Monthly);
}

void BattlePassPage_Subpage_Mission::InitRedPiontStatus() {
  IBattlePassService& pass = BattlePassMissionPagePass();
  SetGobjActive(DailyMarkRedPiont.Get(), pass.CheckHaveCanGetExpMission(CurDailyMissions()));
  SetGobjActive(WeeklyMarkRedPiont.Get(), pass.CheckHaveCanGetExpMission(CurWeeklyMissions()));
  SetGobjActive(MonthlyMarkRedPiont.Get(), pass.CheckHaveCanGetExpMission(CurMonthlyMissions()));
}

// Starting again replaces the end time and the callback of the tab shown before. The tool's object
// is off while it is set up and comes back on once it has its new end time.
void BattlePassPage_Subpage_Mission::SetDaoJiShi(std::int64_t endTicks, std::function<void()> timeOut) {
  countdownEnd = endTicks;
  if (daoJishiTool) {
    engine::GameObject* label = daoJishiTool->gameObject();
    label->SetActive(false);
    daoJishiTool->SetEnabled(true);
    daoJishiTool->StartRefreshDaoJiShi(engine::DateTime(endTicks), std::move(timeOut));
    label->SetActive(true);
  }
  SetGobjActive(DaoJiShi.Get(), true);
}

void BattlePassPage_Subpage_Mission::RefreshMissionList(const std::vector<BattlePassMissionData>& missions, std::int64_t endTicks,
                                                        std::function<void()> timeOut) {
  SetDaoJiShi(endTicks, std::move(timeOut));
  RefreshMissionList(missions);
}

// Keeps the order of the children, since RefreshMissionList pairs row number with mission number.
// Children without the row component are left out.
std::vector<battlePassItem_Mission*> BattlePassPage_Subpage_Mission::Rows() const {
  std::vector<battlePassItem_Mission*> rows;
  if (!MissionParent) return rows;
  for (engine::Transform* child : MissionParent->children()) {
    if (auto* row = child->gameObject()->GetComponent<battlePassItem_Mission>()) rows.push_back(row);
  }
  return rows;
}

void BattlePassPage_Subpage_Mission::RefreshMissionList(const std::vector<BattlePassMissionData>& missions) {
  // The list is copied: a claim's refresh may come while the service's groups are read again.
  const std::vector<BattlePassMissionData> shown = missions;
  const int count = static_cast<int>(shown.size());
  // Missing rows must be created before Rows collects them below, or the new missions would have
  // no row to go to.
  CheckMissionItem(count);
  InitSpringPanel();
  CheckEnabledScrollView(count);
  const std::vector<battlePassItem_Mission*> rows = Rows();
  engine::Ref<BattlePassPage_Subpage_Mission> self(this);
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    battlePassItem_Mission* row = rows[static_cast<std::size_t>(i)];
    // Spare rows are hidden and kept for a longer list: 3 missions on 5 rows fill rows 0 to 2 and
    // switch off rows 3 and 4.
    if (i < count) {
      row->gameObject()->SetActive(true);
      row->InitItem(shown[static_cast<std::size_t>(i)], [self](int exp) {
        if (self) self->GetExpCallBack(exp);
      });
    } else {
      row->gameObject()->SetActive(false);
    }
  }
}

// Adds just the rows that are missing, starting at the current child count, so going back to a
// shorter list creates nothing.
void BattlePassPage_Subpage_Mission::CheckMissionItem(int addCount) {
  if (!MissionParent) return;
  const BattlePass_Data& s = BattlePassMissionPagePass().battlePassData();
  for (int i = MissionParent->childCount(); i < addCount; ++i) {
    // With a height of 100 and an offset of 20, row 0 is placed at +20 and row 2 at -180, as the
    // value is negated below.
    const float y = static_cast<float>(i * s.MissionItemHeight - s.MissionItemPosOffset);
    if (UiPages::Load(s.MissionPrePath, MissionParent.Get(), {0.0f, -y, 0.0f}) == nullptr) {
      engine::Log::Error("the battle-pass mission list has no row template " + s.MissionPrePath, this);
      // The same template would be loaded for the next row too, so the loop stops; the list then
      // shows as many missions as it has rows.
      return;
    }
  }
}

// Springs the list back to the season's default position, so the scroll offset of one tab isn't
// carried over to the next.
void BattlePassPage_Subpage_Mission::InitSpringPanel() {
  if (!MissionParent) return;
  engine::PanelSpring::Begin(MissionParent->gameObject(), BattlePassMissionPagePass().battlePassData().DefaultSprPanelVector3, kSpringStrength);
}

void BattlePassPage_Subpage_Mission::CheckEnabledScrollView(int missionCount) {
  const ResolutionType type = Factory()->GetGateway()->GetResolutionType();
  // The limit depends on the screen's resolution type. A count equal to the limit doesn't scroll;
  // one more does.
  scrolls = missionCount > BattlePassMissionPagePass().battlePassData().enabledUIScrollViewValue(ResolutionTypeName(type));
  if (!MissionParent) return;
  if (auto* view = MissionParent->gameObject()->GetComponent<engine::ScrollView>()) view->SetEnabled(scrolls);
}

// The number is raised first, so the list and the end time below belong to the new day. In a
// 30-day season the step from 30 to 31 ends the tab instead. Passing itself on as the callback
// keeps the days turning while the page stays open.
void BattlePassPage_Subpage_Mission::DailyTimeOutCallBack() {
  ++CurDailyMissionTimes;
  if (CurDailyMissionTimes > BattlePassMissionPagePass().SeasonDays()) {
    EndTimeCallBack();
    return;
  }
  engine::Ref<BattlePassPage_Subpage_Mission> self(this);
  RefreshMissionList(CurDailyMissions(), CurDailyMissionEndTime(), [self] {
    if (self) self->DailyTimeOutCallBack();
  });
}

void BattlePassPage_Subpage_Mission::WeeklyTimeOutCallBack() {
  ++CurWeeklyMissionTimes;
  // Whole weeks are counted by integer division: 28 days give 4, so the step to week 5 leaves the
  // tab.
  if (CurWeeklyMissionTimes > BattlePassMissionPagePass().SeasonDays() / 7) {
    EndTimeCallBack();
    return;
  }
  engine::Ref<BattlePassPage_Subpage_Mission> self(this);
  RefreshMissionList(CurWeeklyMissions(), CurWeeklyMissionEndTime(), [self] {
    if (self) self->WeeklyTimeOutCallBack();
  });
}

// Opening the level tab also hides this page, through the home page's ChangePage.
void BattlePassPage_Subpage_Mission::EndTimeCallBack() {
  if (homePage) homePage->RealShowLevelPage(false);
}

// Runs after the row has recorded its claim, so both red-dot checks see the mission as taken. The
// experience itself is added by the home page's UpgradeExp, which also starts the banner's fill.
void BattlePassPage_Subpage_Mission::GetExpCallBack(int exp) {
  GetExpRefreshMarkRedPointTips();
  if (homePage) {
    homePage->RefreshMissionMarkRedPiontTips();
    homePage->UpgradeExp(exp);
  }
}

// A claim can come just from the list on screen, so one dot is enough here; InitRedPiontStatus
// sets all three.
void BattlePassPage_Subpage_Mission::GetExpRefreshMarkRedPointTips() {
  IBattlePassService& pass = BattlePassMissionPagePass();
  switch (CurChooseBtn) {
    case Tab::Daily: SetGobjActive(DailyMarkRedPiont.Get(), pass.CheckHaveCanGetExpMission(CurDailyMissions())); break;
    case Tab::Weekly: SetGobjActive(WeeklyMarkRedPiont.Get(), pass.CheckHaveCanGetExpMission(CurWeeklyMissions())); break;
    case Tab::Monthly: SetGobjActive(MonthlyMarkRedPiont.Get(), pass.CheckHaveCanGetExpMission(CurMonthlyMissions())); break;
  }
}
