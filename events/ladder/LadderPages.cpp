/*
 * Runs both ladder pages from one template, with the steps that differ reached through self() as
 * calls resolved at compile time. An opener's message goes through Reset, which clips the cameras,
 * writes the header, lays out the rows and scrolls, and then through the page's Opened, which
 * deals with guide state and sound. The start button posts a notification instead of starting
 * directly, so its request meets the travel check in StartRequest before RealStart. DelayedStart
 * is the second way to RealStart and makes no travel check of its own. RealStart records mode and
 * level in the level-mode progress before the run starter is called, because that call carries
 * neither.
 */
#include "events/ladder/LadderPages.h"

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/MissionType.h"
#include "core/services/ProgressReports.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/text/WholeNumber.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "events/ladder/DarkJoinTimes.h"
#include "events/ladder/LadderCellRules.h"
#include "events/ladder/LadderRows.h"
#include "layout/PageClip.h"
#include "run/start/GameStarter.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {

// GuideSound stops the music by this name and CloseGuideTips starts it again by the same name, so
// both must keep using one constant.
constexpr std::string_view kMenuMusic = "BGM_UIZorv(BPM120)";
constexpr float kLadderPagesSpringStrength = 8.0f;
// Opened asks the guide service about these ids and bans them once seen; the dark one is banned in
// CloseGuideTips, the gold one already in Opened.
constexpr int kDarkGuide = 10501;
constexpr int kGoldGuide = 10511;

INewbieGuideService* Guides() { return Factory()->GetNewbieGuideService(); }
ZorvAudioService* Audio() { return ZorvAudioService::getAudioService(); }

// A label field left unset is skipped, so the rest of the header is still written.
void LadderPagesSetText(engine::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}
// SetButtonOn: the guide tips' button takes presses only once it is on.
void SetButtonOn(engine::GameObject* panel, bool on) {
  // ShowGuide switches the button off before it shows the panel, so the lookup has to find a
  // button under a panel that is still hidden.
  if (panel == nullptr) return;
  if (auto* button = panel->GetComponentInChildren<MyButton>(true)) button->SetEnabled(on);
}

// The vector fields hold a rectangle as x, y, width, height; SetCameraClip converts back in the
// same order.
engine::Rect ToRect(const engine::Vector4& v) { return {v.x, v.y, v.z, v.w}; }

}  // namespace

// Pure computation, so the page only has to apply the result. With highest level 50, best travel 5
// and a level 12 that unlocks at travel 6, the travel is locked: unlockTravel is "06", levelNumber
// stays empty and showTravelUnlock is set. With best travel 6 the same level gives levelNumber
// "12" and showFight. At level 50 or above both of those flags are false, and the dark mode shows
// its highest-level button instead.
LadderHeader LadderHeaderFor(const LadderMode& mode, int level, int bestTravel) {
  LadderHeader header;
  const int highest = mode.MaxLevel();
  // Set before the record lookup, so a level past the end of the table still gets the button
  // although the function returns early with "--".
  header.showMaxButton = mode.dark && level >= highest;
  const ZorvLevelModeRewardData* record = mode.Record(level);
  if (record == nullptr) {
    header.levelNumber = "--";
    return header;
  }
  const int travel = record->UnlockTravel;
  header.travelLocked = bestTravel < travel;
  if (header.travelLocked) {
    header.unlockTravel = LevelIndexText(travel);
    header.levelName = travel == mode.LastTravel() ? std::string("???") : mode.TravelName(travel);
  } else {
    header.levelNumber = LevelIndexText(level);
    header.hard = record->iSBigReward;
  }
  header.showTravelUnlock = header.travelLocked && level < highest;
  header.showFight = !header.travelLocked && level < highest;
  return header;
}

// For an index other than 0 the result is the middle of that item, counted downwards: index 3 with
// itemSize 200 gives -600 - 100 = -700. Index 0 ignores itemSize and takes a fixed offset that
// depends on the screen type and the mode. The half is an integer division, so an odd itemSize
// rounds down.
int LadderOpenY(const LadderMode& mode, int index, int itemSize, ResolutionType screen) {
  if (index != 0) return -(index * itemSize) - itemSize / 2;
  switch (screen) {
    case ResolutionType::Samsun:
    case ResolutionType::iPX: return mode.dark ? -280 : -262;
    case ResolutionType::SonyXperia1:
    case ResolutionType::SBSamsun: return mode.dark ? -383 : -361;
    default: return mode.dark ? -200 : -182;
  }
}

// ---- the shared page ----

template <class Self>
void LadderPage<Self>::DescribeFields(engine::Fields<Self>& fields) {
  using T = LadderPage;
  // The list object and its wrap component carry different field names in the two modes, while the
  // remaining names are shared. Mode() is static, so it can be asked here without a page instance.
  const bool dark = Mode().dark;
  fields.Add(dark ? "GobjDarkList" : "GobjGoldCityList", &T::GobjList)
      .Add(dark ? "M_DarkModeListWrapContent" : "M_GoldCityModeListWrapContent", &T::M_ListWrapContent)
      .Add("GobjscrollViewClose", &T::GobjscrollViewClose).Add("GobjGuideTips", &T::GobjGuideTips)
      .Add("GobjGuideIntro", &T::GobjGuideIntro).Add("GobjTravelUnlock", &T::GobjTravelUnlock).Add("GobjFight", &T::GobjFight)
      .Add("LabLevelNum", &T::LabLevelNum).Add("LabUnlockTravel", &T::LabUnlockTravel).Add("LabLevelName", &T::LabLevelName)
      .Add("LabGuidIntro", &T::LabGuidIntro).Add("normal", &T::normal).Add("ipxnormal", &T::ipxnormal)
      .Add("samsunnormal", &T::samsunnormal).Add("iPadPronormal", &T::iPadPronormal).Add("SonYnormal", &T::SonYnormal)
      .Add("HuwWainormal", &T::HuwWainormal);
}

template <class Self>
void LadderPage<Self>::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(LadderPage, StartLevelModeGame));
  table.Add(ZORV_MESSAGE(LadderPage, ShowCompleteMaxLevelTip));
  table.Add(ZORV_MESSAGE(LadderPage, CloseGuideTips));
  table.Add(ZORV_MESSAGE(LadderPage, ClosePage));
}

template <class Self>
void LadderPage<Self>::Start() {
  // Both the page's own start button and other posters of this name depend on this registration;
  // before Start has run, StartLevelModeGame posts to a page that is not yet listening.
  NotificationCenter::DefaultCenter()->AddObserver(this, Mode().StartName());
  if (!Mode().dark) NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_GOLDCITY_SHOW_CLICK_OUTGUIDE);
}

// Safe order matters to callers: the guide tips are hidden here first, so anything that wants to
// show them, as Opened does, has to run afterwards.
template <class Self>
void LadderPage<Self>::Reset(int CurLevel) {
  engine::SetActiveIfPresent(GobjGuideTips.Get(), false);
  SetCameraClip();
  SetLevelNumb();
  if (LadderList* list = M_ListWrapContent.Get()) {
    // Row indices run from 0 to RowCount() - 1. For travels 4 to 12 that is 12 - 4 + 2 = 10 rows,
    // so maxIndex is 9. The callback fills rows the list recycles later, and the loop below fills
    // the children that exist now, using their sibling position as the index.
    list->minIndex = 0;
    list->maxIndex = Mode().RowCount() - 1;
    list->layOut = [this](int realIndex, engine::GameObject* row) { ResetListById(realIndex, row); };
  }
  if (engine::GameObject* rows = GobjList.Get()) {
    engine::Transform* parent = rows->transform();
    for (int i = 0; i < parent->childCount(); ++i) ResetListById(i, parent->GetChild(i)->gameObject());
  }
  int index = 0;
  // This index is one less than the travel's row number, since TravelOfRow(1) is the first travel.
  // With first travel 4, a level unlocked at travel 6 gives index 2, while its row is 3. A
  // CurLevel of 0 or less opens at index 0, and so does a negative difference.
  if (CurLevel > 0) index = Mode().UnlockTravel(CurLevel) - Mode().FirstTravel();
  SetScrollViewOpen(index < 0 ? 0 : index);
}

// Row 0 is the special row and takes no number; higher indices go to Reset, which receives the row
// number and not the travel. A negative index, a null object or one without the mode's Row
// component is ignored.
template <class Self>
void LadderPage<Self>::ResetListById(int realIndex, engine::GameObject* go) {
  if (realIndex < 0 || go == nullptr) return;
  auto* row = go->GetComponent<typename Self::Row>();
  if (row == nullptr) return;
  if (realIndex == 0) {
    row->ResetGuideSpecialItem();
  } else {
    row->Reset(realIndex);
  }
}

template <class Self>
void LadderPage<Self>::SetCameraClip() {
  // The rectangles are passed by position, so their order here has to stay as PageClipRect expects
  // it. The chosen one is written back to normal, which therefore no longer holds its initial
  // value after the first call.
  const engine::Rect clip =
      layout::PageClipRect(Factory()->GetGateway()->GetResolutionType(), {ToRect(normal), ToRect(ipxnormal), ToRect(samsunnormal),
                                                                             ToRect(iPadPronormal), ToRect(SonYnormal), ToRect(HuwWainormal)});
  normal = {clip.x, clip.y, clip.width, clip.height};
  layout::ClipPageCameras(clip);
}

// Only the labels of the current branch are written; those of the other branch keep their old text
// and depend on the two activations below to be shown or hidden. A locked travel leaves
// levelNumber empty, so the missing-record warning cannot fire for it.
template <class Self>
void LadderPage<Self>::SetLevelNumb() {
  const int level = Mode().CurrentLevel();
  const LadderHeader header = LadderHeaderFor(Mode(), level, Factory()->GetGameStatisticsService()->GetMaxTravel());
  if (header.travelLocked) {
    LadderPagesSetText(LabUnlockTravel.Get(), header.unlockTravel);
    LadderPagesSetText(LabLevelName.Get(), header.levelName);
  } else {
    LadderPagesSetText(LabLevelNum.Get(), header.levelNumber);
    self().HeaderColours(header.hard);
  }
  if (header.levelNumber == "--") engine::Log::Warning("ladder: the current level " + std::to_string(level) + " has no record");
  engine::SetActiveIfPresent(GobjTravelUnlock.Get(), header.showTravelUnlock);
  engine::SetActiveIfPresent(GobjFight.Get(), header.showFight);
  self().ShowMaxLevelButton(header.showMaxButton);
}

template <class Self>
void LadderPage<Self>::SetScrollViewOpen(int Index) {
  // Without a list component itemSize is 0, which makes openY 0 for an index above 0.
  const int itemSize = M_ListWrapContent ? M_ListWrapContent->itemSize : 0;
  openY = LadderOpenY(Mode(), Index, itemSize, Factory()->GetGateway()->GetResolutionType());
  if (engine::GameObject* panel = GobjscrollViewClose.Get()) {
    // A spring still running from an earlier opening is stopped first, so it cannot go on pulling
    // towards the old target.
    engine::PanelSpring::Stop(panel);
    engine::PanelSpring::Begin(panel, {0, static_cast<float>(openY), 0}, kLadderPagesSpringStrength);
  }
}

template <class Self>
void LadderPage<Self>::StartLevelModeGame() {
  NotificationCenter::DefaultCenter()->PostNotification(this, Mode().StartName(), LadderMode::StartData(Mode().CurrentLevel()));
}

// The level travels as text and must parse as a whole number; a null notification, a missing entry
// and unparsable text all end in the same logged return. A level whose travel is not reached gets
// the toast and then the page's TravelTooLow hook, which does nothing in the dark mode and raises
// the weapon mark in the gold city.
template <class Self>
void LadderPage<Self>::StartRequest(Notification* notification) {
  const std::string* text = notification != nullptr ? notification->Find<std::string>("LevelNum") : nullptr;
  const std::optional<int> level = text != nullptr ? engine::WholeNumber(*text) : std::nullopt;
  if (!level) {
    engine::Log::Warning("ladder: a start request without a level number is ignored");
    return;
  }
  if (!Mode().TravelReached(*level)) {
    // The toast names the travel the asked level needs.
    LadderToast(Mode().UnlockTravel(*level));
    self().TravelTooLow();
    return;
  }
  self().RealStart(*level);
}

// Gives the same answer as a refused start, but for the current level and without testing whether
// its travel is reached.
template <class Self>
void LadderPage<Self>::ShowUnlockLevel() {
  LadderToast(Mode().UnlockTravel(Mode().CurrentLevel()));
  self().TravelTooLow();
}

template <class Self>
void LadderPage<Self>::DelayedStart(int LevelNuber) {
  // Stopping the pending routine by name means two quick requests lead to one start, for the later
  // level, 0.5 s after the second request.
  this->StopRoutine("DelayStart");
  this->StartRoutine("DelayStart", DelayStart(LevelNuber));
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudio("SFX_ElectircSword_Attack", 1.0f);
}

template <class Self>
engine::Routine LadderPage<Self>::DelayStart(int level) {
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(0.5f);
  // Buttons are released before RealStart because in the dark mode that call can open the
  // buy-times window, which needs working buttons.
  MyButton::SetIsFreeze(false);
  self().RealStart(level);
}

// Serves both the opening text (iStart true) and the text shown after the highest level (false).
// The panel appears with its intro object hidden and its button off, and WaitForGuideIntro brings
// them back; restarting that routine gives a repeated call the full wait again. The text keys are
// looked up exactly as spelled here.
template <class Self>
void LadderPage<Self>::ShowGuide(bool iStart) {
  self().GuideSound(true);
  engine::SetActiveIfPresent(GobjGuideIntro.Get(), false);
  SetButtonOn(GobjGuideTips.Get(), false);
  const std::string_view key = Mode().dark ? (iStart ? "Dark_Guide_intro" : "Dark_Guide_intro_end")
                                           : (iStart ? "GoldCiyt_Guide_intro" : "GoldCiyt_Guide_intro_end");
  LadderPagesSetText(LabGuidIntro.Get(), LadderText(key));
  engine::SetActiveIfPresent(GobjGuideTips.Get(), true);
  this->StopRoutine("WaitForGuideIntro");
  this->StartRoutine("WaitForGuideIntro", WaitForGuideIntro());
}

template <class Self>
engine::Routine LadderPage<Self>::WaitForGuideIntro() {
  // The intro object appears after 7 s and the button works after another 4.5 s, so the tips
  // cannot be closed by it during the first 11.5 s.
  co_await engine::WaitForSeconds(7.0f);
  engine::SetActiveIfPresent(GobjGuideIntro.Get(), true);
  co_await engine::WaitForSeconds(4.5f);
  SetButtonOn(GobjGuideTips.Get(), true);
}

template <class Self>
void LadderPage<Self>::CloseGuideTips() {
  engine::SetActiveIfPresent(GobjGuideTips.Get(), false);
  // The ban is written on closing, not on showing, so a dark guide that was never closed is shown
  // again at the next opening.
  Guides()->BanGuideOccurrence(Mode().dark ? kDarkGuide : kGoldGuide);
  if (ZorvAudioService* audio = Audio()) audio->PlayBGM(kMenuMusic, 0.4f, false, true);
}

template <class Self>
void LadderPage<Self>::ClosePage() {
  // The two posts still pass this page as sender after Destroy, so they rely on the object staying
  // alive until this function returns.
  engine::Object::Destroy(this->gameObject());
  NotificationCenter::Post(this, Names::ZORV_HOME_PLAYER_REFRESH);
  NotificationCenter::Post(this, Names::ZORV_HOME_UI_SHOW);
}

// The template's bodies live in this source file, so a further page class needs its own
// instantiation line here to link.
template class LadderPage<ZorvDarkPageContral>;
template class LadderPage<ZorvGoldCityPageContral>;

// ---- the dark-mode page ----

void ZorvDarkPageContral::DescribeFields(engine::Fields<ZorvDarkPageContral>& fields) {
  using T = ZorvDarkPageContral;
  LadderPage<T>::DescribeFields(fields);
  fields.Add("GobjMaxLevelStartBth", &T::GobjMaxLevelStartBth).Add("GobjDarkTimeInfo", &T::GobjDarkTimeInfo)
      .Add("SprHardICON", &T::SprHardICON).Add("ParticHardICON", &T::ParticHardICON)
      .Add("CurDarkJoinTimesControl", &T::CurDarkJoinTimesControl).Add("HardColor", &T::HardColor);
}

void ZorvDarkPageContral::Messages(engine::MessageTable& table) {
  LadderPage<ZorvDarkPageContral>::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvDarkPageContral, ResetDarkList));
  table.Add(ZORV_MESSAGE(ZorvDarkPageContral, StartLevelModeGameForNotification));
  // The message name is bound to the variant without a parameter, so a sender that gives no level
  // gets the window for the current one.
  table.Add<&ZorvDarkPageContral::ShowBuyJoinTimesWindowForCurrent>(engine::MessageName("ShowBuyJoinTimesWindow"));
}

void ZorvDarkPageContral::ResetDarkList(int CurLevel) {
  // Reset hides the guide tips and Opened may show them; swapped, the first-time guide would
  // vanish at once.
  Reset(CurLevel);
  Opened();
}

// The unlock report sits in the same branch as the guide, so it is repeated at each opening until
// CloseGuideTips has banned the guide.
void ZorvDarkPageContral::Opened() {
  if (Guides()->IsGuideOccured(kDarkGuide)) {
    if (ZorvAudioService* audio = Audio()) audio->PlayAudioDelayResuceBGM("SFX_DarkWeapon", 1.0f, kMenuMusic, 0.4f);
  } else {
    FlurryStatisticsGame::TouTiaoUnlockSystem("DARK");
    ShowGuide(true);
  }
  // The join count stays in view: a start spends joins.
  engine::SetActiveIfPresent(GobjDarkTimeInfo.Get(), true);
  if (CurDarkJoinTimesControl) CurDarkJoinTimesControl->RefreshJoinTimeCount2();
}

void ZorvDarkPageContral::HeaderColours(bool hard) {
  const engine::Color colour = hard ? HardColor : engine::Color::white();
  if (LabLevelNum) LabLevelNum->SetColor(colour);
  if (SprHardICON) SprHardICON->SetColor(colour);
  if (ParticHardICON) ParticHardICON->main.startColor = colour;
}

void ZorvDarkPageContral::ShowMaxLevelButton(bool show) { engine::SetActiveIfPresent(GobjMaxLevelStartBth.Get(), show); }

// The menu music stopped here comes back in CloseGuideTips.
void ZorvDarkPageContral::GuideSound(bool opening) {
  ZorvAudioService* audio = Audio();
  if (!opening || audio == nullptr) return;
  audio->StopBGM(kMenuMusic);
  audio->PlaytAudio("SFX_DarkWeapon", 1.0f);
}

void ZorvDarkPageContral::RealStartDarkMode(int LevelNum) {
  // Spending comes first, so a refusal leaves mode, level and statistics untouched. A confirmed
  // purchase returns through StarDarkGame and the delay to this same check, where the join is then
  // spent.
  if (!DarkJoins::Spend()) {
    ShowBuyJoinTimesWindow(LevelNum);
    return;
  }
  if (CurDarkJoinTimesControl) CurDarkJoinTimesControl->RefreshJoinTimeCount2();
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  // StartZorvNormalGame takes no arguments, so mode and level have to be in the progress service
  // before it is called.
  modes.SetisDarkMode(true);
  modes.SetDarkModeIndex(LevelNum);
  FlurryStatisticsGame::LevelMode_startDetail(LevelNum);
  GameStarter::SharedGameStarter()->StartZorvNormalGame();
  FlurryStatisticsGame::Func_Home_Click_Btn_TapToPlay_DARK();
  ReportMission(MissionType::JoinDark, 1);
}

void ZorvDarkPageContral::ShowBuyJoinTimesWindow(int LevelNomber) {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) {
    engine::Log::Warning("dark page: no popup hub for the buy-times window");
    return;
  }
  // The window can outlive the page, so the callbacks hold a checked reference instead of a bare
  // pointer. The local name hides the self() method inside this function.
  engine::Ref<ZorvDarkPageContral> self(this);
  hub->Open(pages::kDarkBuyCishu, {LevelNomber,
                                   [self] {
                                     if (self && self->CurDarkJoinTimesControl) self->CurDarkJoinTimesControl->RefreshJoinTimeCount2();
                                   },
                                   [self](int level) {
                                     if (self) self->StarDarkGame(level);
                                   }});
}

// ---- the gold-city page ----

void ZorvGoldCityPageContral::DescribeFields(engine::Fields<ZorvGoldCityPageContral>& fields) {
  using T = ZorvGoldCityPageContral;
  LadderPage<T>::DescribeFields(fields);
  fields.Add("GobjGuideStartGame", &T::GobjGuideStartGame).Add("GobjGuideCloseToUpWeapon", &T::GobjGuideCloseToUpWeapon);
}

void ZorvGoldCityPageContral::Messages(engine::MessageTable& table) {
  LadderPage<ZorvGoldCityPageContral>::Messages(table);
  table.Add(ZORV_MESSAGE(ZorvGoldCityPageContral, ResetGoldCityList));
  table.Add(ZORV_MESSAGE(ZorvGoldCityPageContral, StartGoldCityLevelModeGameForNotification));
  table.Add(ZORV_MESSAGE(ZorvGoldCityPageContral, ShowUnlockTipsShowClickOutGuide));
  table.Add(ZORV_MESSAGE(ZorvGoldCityPageContral, StarGoldCityGame));
}

// True while guide 10510 has not occurred, whereas isNeedShowGuideToUpGradeWeapon requires that it
// has, so the two marks are never both wanted when the list is reset.
bool ZorvGoldCityPageContral::iSNeedShowGoldCityGuide() const {
  return Factory()->isTestFirstGoldCity() && !Guides()->IsGuideOccured(10510);
}

bool ZorvGoldCityPageContral::isNeedShowGuideToUpGradeWeapon() const {
  if (!Factory()->isTestFirstGoldCity()) return false;
  const ZorvLevelModeData* level = Factory()->GetZorvGameDataService()->GetCurGoldCityZorvLevelModeData();
  WeaponService* weapons = Factory()->GetWeaponService();
  if (level == nullptr || weapons == nullptr) return false;
  // With a best owned weapon level of 5 and a MonsterBlood of 8 the mark is wanted; at 8 or more
  // it is not. Either of the guides 10202 and 10204 having occurred also turns it off.
  return weapons->getOwnWeaponmaxlevel() < level->MonsterBlood && !Guides()->IsGuideOccured(10202) &&
         !Guides()->IsGuideOccured(10204) && Guides()->IsGuideOccured(10510);
}

void ZorvGoldCityPageContral::ResetGoldCityList(int CurLevel) {
  engine::SetActiveIfPresent(GobjGuideTips.Get(), false);
  // Both marks are recomputed at each reset, which overrides a weapon mark left on by
  // ShowUnlockTipsShowClickOutGuide. The flag _clickTipsTravelLess is not cleared here.
  engine::SetActiveIfPresent(GobjGuideStartGame.Get(), iSNeedShowGoldCityGuide());
  engine::SetActiveIfPresent(GobjGuideCloseToUpWeapon.Get(), isNeedShowGuideToUpGradeWeapon());
  Reset(CurLevel);
  Opened();
}

// Unlike the dark page, the guide is banned as soon as the page opens and no tips are shown, so
// the unlock report goes out once.
void ZorvGoldCityPageContral::Opened() {
  if (Guides()->IsGuideOccured(kGoldGuide)) return;
  FlurryStatisticsGame::TouTiaoUnlockSystem("GoldCity");
  Guides()->BanGuideOccurrence(kGoldGuide);
}

void ZorvGoldCityPageContral::HeaderColours(bool hard) {
  if (LabLevelNum) LabLevelNum->SetColor(engine::Color::FromColor32(hard ? engine::Color32{130, 204, 186, 255} : engine::Color32{141, 112, 85, 255}));
}

// Reached through TravelTooLow after a refused start, and also registered as a message of its own.
// It shows the weapon mark without asking isNeedShowGuideToUpGradeWeapon.
void ZorvGoldCityPageContral::ShowUnlockTipsShowClickOutGuide() {
  _clickTipsTravelLess = true;
  Factory()->GetGameStatisticsService()->SetISNeedClickChooseGame(true);
  engine::SetActiveIfPresent(GobjGuideCloseToUpWeapon.Get(), true);
}

// No joins are spent in this mode, so once called the start cannot be refused here. Mode and level
// are again recorded before the run starter, which takes no arguments.
void ZorvGoldCityPageContral::RealStartGoldCityMode(int LevelNum) {
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  modes.SetisGoldCityMode(true);
  modes.SetGoldCityModeIndex(LevelNum);
  FlurryStatisticsGame::GoldCityLevelMode_startDetail(LevelNum);
  FlurryStatisticsGame::Guide_FirstTimeStarGoldCityLevel();
  // Unlike the dark mode, the counters advance before the run starter takes over.
  ReportDailyTask(ZorvDailyTaskType::JoinGoldCity, 1);
  ReportMission(MissionType::JoinGoldCity, 1);
  GameStarter::SharedGameStarter()->StartZorvNormalGame();
  FlurryStatisticsGame::Func_Home_Click_Btn_TapToPlay_GoldCity();
}

void RegisterLadderPageComponents() {
  // A new page class has to be added to this list as well as to the explicit instantiations above.
  engine::ComponentRegistry::RegisterAll<ZorvDarkPageContral, ZorvGoldCityPageContral>();
}
