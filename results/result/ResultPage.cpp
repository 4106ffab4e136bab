/*
 * Runs the result page from the end of a run to the way home. ZorvResultPageShow hides the battle
 * display and either posts the trophy settlement or calls ReallyGoToResult, which puts the page
 * in, works out score and experience and starts timed routines. These lead from the score count
 * through the best-score check and the icon's flight to ResultExpPanel::ShowExpUp, whose end calls
 * StartUnlockScreenNow and so brings the exit buttons. ShowGameOverRankingUI then reports the run
 * and leaves. The steps share score, historyScore, expInCurrentRound and isEventResult, and
 * InitData must run before them because it finds the page's children.
 */
#include "results/result/ResultPage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/GMKeys.h"
#include "core/NotificationConstant.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameDataLocal.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/ProgressReports.h"
#include "engine/math/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "results/ResultsNeighbours.h"
#include "results/ResultsPageKit.h"
#include "photo/ZorvShareContral.h"
#include "results/result/ResultExpPanel.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "rewards/UnlockProgress.h"
#include "rewards/reveal/RevealPagePaths.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/RunNeighbours.h"
#include "core/services/SceneLoader.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/helpers/ViewHelpers.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"
#include "visuals/model/ZorvModeCompounder.h"

using Names = ZorVNotificationConstant;

namespace {
using namespace results_kit;

GameStatisticsService* Statistics() { return Factory()->GetGameStatisticsService(); }
void Post(engine::Component* sender, std::string_view name) { NotificationCenter::Post(sender, name); }
// Without the run's tallies the travel counts as 1, so the badge and the choice of report token
// still have a value to work with.
int CurrentTravel() {
  const TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  return tallies != nullptr ? tallies->GetDifficultLevelForMonsterAndLevelShow() : 1;
}
// Accepts null, so a result of PageChild can be passed in directly and a missing child ends as a
// null component.
template <class T>
T* Of(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}
template <class T>
T* Of(engine::Transform* at) {
  return at != nullptr ? at->gameObject()->GetComponent<T>() : nullptr;
}
engine::Color Rgba(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}
}  // namespace

// Searches the scene at each call and keeps no pointer, so the result can be null and callers have
// to test it.
ResultPage* ResultPage::instance() { return engine::Object::FindObjectOfType<ResultPage>(); }

void ResultPage::DescribeFields(engine::Fields<ResultPage>& fields) {
  fields.Add("flashScoreTime", &ResultPage::flashScoreTime)
      .Add("preShowModelTime", &ResultPage::preShowModelTime)
      .Add("delayStartFlashScore", &ResultPage::delayStartFlashScore)
      .Add("delayShowBG", &ResultPage::delayShowBG)
      .Add("UnlockRetryATK", &ResultPage::UnlockRetryATK)
      .Add("ClickEffect", &ResultPage::ClickEffect);
}

void ResultPage::Messages(engine::MessageTable& table) {
  // The handlers belong to the three notifications observed in Awake; the two lists have to be
  // changed together.
  table.Add(ZORV_MESSAGE(ResultPage, ZorvResultPageShow));
  table.Add(ZORV_MESSAGE(ResultPage, ZorvResultPageHide));
  table.Add(ZORV_MESSAGE(ResultPage, ReturnHomePage));
}

void ResultPage::Awake() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_RESULT_PAGE_SHOW, Names::ZORV_RESULT_PAGE_HIDE, Names::ZORV_RETURN_TO_HOME_PAGE}) {
    centre->AddObserver(this, name);
  }
}

bool ResultPage::IsDark() const { return Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode(); }
bool ResultPage::IsGold() const { return Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode(); }
// An event run is not normal whatever mode is set. isEventResult is a value kept since the page
// was asked for, while the two modes are asked anew at each call.
bool ResultPage::IsNormal() const { return !isEventResult && !IsDark() && !IsGold(); }

// ---- rules -------------------------------------------------------------------------------------

int ResultPage::RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string ResultPage::N0(long long value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  // Works from the right, so earlier inserts do not shift the later places: "1234567" becomes
  // "1234,567" and then "1,234,567". The sign is put on afterwards; otherwise -123 would get a
  // comma right behind its minus.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return negative ? "-" + digits : digits;
}

namespace {
// Written: `parts` one after the other into `text`, as far as it has room.
std::string_view Written(ResultPage::TravelBadgeText& text, std::initializer_list<std::string_view> parts) {
  // `size` counts what has been written, and each part is cut to the room left, so the copy cannot
  // run past the buffer.
  std::size_t size = 0;
  for (std::string_view part : parts) {
    const std::size_t room = std::min(part.size(), text.size() - size);
    std::copy_n(part.data(), room, text.data() + size);
    size += room;
  }
  // The view points into the caller's buffer, so the buffer has to outlive every use of the text.
  return {text.data(), size};
}

// Number: `value` in decimals, in `digits`.
std::string_view Number(int value, std::array<char, 12>& digits) {
  // Twelve characters hold any 32-bit int, as the longest, -2147483648, takes eleven. That is why
  // the error code is not looked at.
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return {digits.data(), static_cast<std::size_t>(end - digits.data())};
}
}  // namespace

// Travel 0 is shown as 1, travels 1 to 12 get the "/ 12" part, and others stand alone: 5 gives
// "5[9F9F9FFF] / 12" and 15 gives "15". The result lies in `text`.
std::string_view ResultPage::TravelBadge(int travel, TravelBadgeText& text) {
  std::array<char, 12> digits;
  if (travel == 0) return Written(text, {"1[9F9F9FFF] / 12"});
  if (travel >= 1 && travel <= 12) return Written(text, {Number(travel, digits), "[9F9F9FFF] / 12"});
  return Written(text, {Number(travel, digits)});
}

std::string_view ResultPage::TwoDigits(int index, TravelBadgeText& text) {
  std::array<char, 12> digits;
  // 7 becomes "07" and 12 stays "12".
  return Written(text, {index <= 9 ? "0" : "", Number(index, digits)});
}

// Gives one token for each threshold this score passes and the week's best had not. With a best of
// 20000 and a week's best of 5000 these are 5999, 11999 and 17999. A score equal to a threshold
// has not passed it.
std::vector<std::string_view> ResultPage::BestScoreTokens(int bestScore, int weekBest) {
  static constexpr std::pair<int, std::string_view> kTable[] = {
      {2999, "e3ry7m"},   {5999, "k7dp2w"},   {11999, "m2fu8e"},  {17999, "r5bn1h"},  {34999, "g8tc4v"},
      {69999, "y1hk6d"},  {99999, "b5mw9t"},  {199999, "n3ge7x"}, {349999, "v8ca2f"}};
  std::vector<std::string_view> tokens;
  for (const auto& [threshold, token] : kTable) {
    if (bestScore > threshold && weekBest <= threshold) tokens.push_back(token);
  }
  return tokens;
}

// Gives one token for each travel number newly passed. Going from 2 to 4 passes 2 and 3 and so
// gives the second and third tokens. Travels above 10 add nothing more, and the table needs one
// entry for each of the nine loop steps.
std::vector<std::string_view> ResultPage::TravelTokens(int travel, int beforeTravel) {
  static constexpr std::string_view kTokens[] = {"m4wq7c", "t8hd2v", "b3nk9s", "r7fz1p", "h5yc6w",
                                                 "q2vm8d", "w9ks3g", "c6tr4n", "z1pb5h"};
  std::vector<std::string_view> tokens;
  for (int n = 1; n <= 9; ++n) {
    if (travel > n && beforeTravel <= n) tokens.push_back(kTokens[n - 1]);
  }
  return tokens;
}

int ResultPage::Experience(int score, bool eventRun, float runMultiplier, float eventMultiplier) {
  // An ordinary run earns a tenth of its score, so 1234 gives 123. Halves go to the even
  // neighbour: a score of 25 gives 2.
  if (!eventRun) return RoundEven(static_cast<double>(score) * 0.1);
  // For an event run the score is split by the two multipliers, and the run's part alone earns
  // experience. With 1000 points, a run multiplier of 2 and an event multiplier of 3, the part is
  // 2 * (1000 / 5) = 400, which gives 40.
  const double both = static_cast<double>(eventMultiplier) + runMultiplier;
  // A run without any multiplier earns from its whole score rather than from a division by zero.
  const double share = both != 0.0 ? runMultiplier * (score / both) : score;
  return RoundEven(share * 0.1);
}

// ---- the notification --------------------------------------------------------------------------

void ResultPage::ZorvResultPageShow() {
  // A child under this object means that a page is shown, so a repeated notification is ignored.
  // For the same reason a page built ahead must wait elsewhere.
  if (transform()->childCount() > 0) return;
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  neighbours.SaveUserData();
  HudNeighbours::Current().StopScreenRecording();
  for (std::string_view name : {Names::ZORV_BLOOD_HIDE, Names::ZORV_BLOOD_HIDEHUDUN_UI, Names::ZORV_BLOOD_hidelastbloodfever_PT,
                                Names::ZORV_BLOOD_hidelastblood_PT, Names::ZORV_LIFE_BAR_UI_HIDE, Names::Notify_EndSettlementEffect,
                                Names::Notify_CloseLoopCamEffect}) {
    Post(this, name);
  }
  // Kept for the whole page, so the later steps agree on the kind of run.
  isEventResult = Factory()->GetZorvEventService()->GetEventModeStatus();
  TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  // True only with tallies present, which is why the branch below can use them without another
  // test.
  const bool settle = tallies != nullptr && tallies->NeedShowTrophyCollectPage();
  if (tallies != nullptr) neighbours.SaveInGameData(*tallies);
  InputManager::isInContralTips = false;
  Post(this, Names::CLOSE_ALLHINT_ARROW);
  if (settle) {
    // The settlement takes the place of the page on this pass. Nothing is put under this object,
    // so a later show notification gets past the check at the top.
    tallies->GoToResultPage();
    Post(this, Names::ZORV_TROPHY_SETTLEMENT_SHOW);
    return;
  }
  ReallyGoToResult();
}

namespace {
// The page's child that holds the character model shown on it.
constexpr int kModelHolderChild = 4;
// The page's child that shows the travel reached (its badge text, then its icon).
constexpr int kTravelInfoChild = 14;
// The page's child that shows the best score (its line first).
constexpr int kBestLineChild = 2;
}  // namespace

// Does the expensive work of the page ahead of the run's end: loading it, giving it its own
// materials and reserving room for lists and texts. A page already waiting or already shown makes
// it return, so it can be called more than once.
void ResultPage::Prebuild() {
  if (prebuilt_ || transform()->childCount() > 0) return;
  // Beside this object, not under it: a child of this object is a page shown. The holder stays
  // once the page has moved out, for the next run's page.
  if (!prebuiltHolder_) {
    prebuiltHolder_ = engine::GameObject::Create("ResultPagePrebuilt");
    // Switched off before the page is loaded into it, so that the page does not wake until
    // BuildPage moves it out.
    prebuiltHolder_->SetActive(false);
    prebuiltHolder_->transform()->SetParent(transform()->parent(), false);
  }
  prebuilt_ = UiPages::Load(kPage, prebuiltHolder_->transform());
  // Without a page ahead, BuildPage tries to load one when the run ends.
  if (!prebuilt_) return;
  // The multiplier gain's effect, built from its template and localised, shows near the page's
  // end. It waits on the page until then, but once shown draws in the panel above this object;
  // the gain's own panel, shown before it, draws in the popup hub's. Both panels get their room.
  for (ResultExpPanel* panel : prebuilt_->GetComponentsInChildren<ResultExpPanel>(true)) {
    if (const engine::GameObject* smile = panel->PrepareSmile()) {
      engine::Panel::ReserveForJoining(*transform(), smile->GetComponentsInChildren<engine::Widget>(true).size());
    }
  }
  if (const ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance(); hub != nullptr && hub->scoreMultiplierPanel) {
    engine::Panel::ReserveForJoining(*hub->scoreMultiplierPanel->transform(), 0);
  }
  // Its panels' lists take their room now, not as the page and its screens first show; so do
  // the materials its colours are put on, and the lists its switching on and off goes through.
  engine::Panel::ReserveBelow(*prebuilt_);
  engine::GameObject::ReserveActivation(*prebuilt_);
  OwnTintedMaterials(prebuilt_.Get());
  // The page joins this object at show, and so does its multiplier effect; the character model
  // joins the page's model holder.
  transform()->ReserveChildren(transform()->childCount() + 2);
  if (engine::GameObject* holder = ChildOf(prebuilt_.Get(), {kModelHolderChild})) {
    holder->transform()->ReserveChildren(holder->transform()->childCount() + 1);
  }
  // Written cuts a badge at the buffer's size, so this much room fits whatever the label will be
  // given.
  if (auto* travel = Of<engine::Label>(ChildOf(prebuilt_.Get(), {kTravelInfoChild, 0}))) travel->ReserveText(TravelBadgeText{}.size());
  if (auto* best = Of<engine::Label>(ChildOf(prebuilt_.Get(), {kBestLineChild, 0}))) best->ReserveText(kBestLineRoom);
  bestLine_.reserve(kBestLineRoom);
  // The best line is written for the player's language, whose table is read at its first ask.
  (void)Factory()->GetGameDataLocal()->sysLanguage();
  // The pop-ins' scales, which their Start would set as the page shows; the unlock screen's marks
  // of finished items and its items' names, localised as they would first start; the unlock
  // items' neighbours, made at their first use.
  for (MyTweenScale* pop : prebuilt_->GetComponentsInChildren<MyTweenScale>(true)) {
    if (pop->myScale.empty()) pop->UseDefault();
  }
  for (ZorvUnlockEquipUiManager* unlock : prebuilt_->GetComponentsInChildren<ZorvUnlockEquipUiManager>(true)) {
    unlock->CompeleteItemAdd.reserve(static_cast<std::size_t>(unlock->transform()->childCount()));
    ZorvLocalizationUIShow::LocalizeBelow(*unlock->gameObject());
  }
  (void)UnlockProgressNeighbours::Shared();
  // Its share buttons' command, which they would add as they first start.
  for (ZorvShareContral* share : prebuilt_->GetComponentsInChildren<ZorvShareContral>(true)) (void)share->Command();
}

// Hands over the page built ahead, or loads one on the spot if none is waiting. The result is null
// when that load gives nothing.
engine::GameObject* ResultPage::BuildPage() {
  engine::GameObject* page = prebuilt_.Get();
  if (page == nullptr) return UiPages::Load(kPage, transform());
  // Let go of here, so that Prebuild can make the next run's page while this one is shown.
  prebuilt_ = nullptr;
  // Its local pose is the one a page built here gets; it wakes as it joins this object.
  page->transform()->SetParent(transform(), false);
  return page;
}

// Brings up the page. The order matters: the page first, then its children, then score and
// experience, and last the routines that read those values after their delays.
void ResultPage::ReallyGoToResult() {
  engine::GameObject* built = BuildPage();
  // Without a page the function stops before it touches the player or the run.
  if (built == nullptr) return;
  resultPage = built;
  built->SetActive(true);
  // Sets expInCurrentRound to 0 among other things, so it has to come before the experience is
  // worked out below.
  InitData();
  SetActive(GobjHistoryScore.Get(), false);
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  if (heroine != nullptr) heroine->isControl = false;
  if (run != nullptr) {
    // The combo is closed before the round's score is read further down; keep this order.
    run->EndCombo();
    run->enterResultPage = true;
  }
  if (heroine != nullptr) heroine->isPause = false;
  Post(this, Names::ZORV_INGAME_TASK_PAGE_HIDE);
  GameStatisticsService* statistics = Statistics();
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  const int R = statistics->GetCurrentRoundScore();
  const float M = statistics->GetScoreMultiplierWithGameStart();
  auto* icon = Of<engine::AtlasSprite>(PageChild({1, 0}));
  if (isEventResult) {
    // The event ranks by score ("0") or by a task measure, whose run total is the shown score.
    const std::optional<ZorvEventInfo> info = Factory()->GetZorvEventService()->GetNewStartEventInfo();
    ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
    std::string iconKey(ITaskService::TARGET_TYPE_TOTAL_SCORE);
    // Without event data or a task service the event falls back to the plain score and its icon.
    if (!info || info->rank_type == "0" || tasks == nullptr) {
      score = R;
    } else {
      score = tasks->GetCurrentGameRankTypeTotalCount();
      iconKey = info->rank_type;
    }
    if (icon != nullptr) icon->AssignSpriteName(tasks != nullptr ? tasks->GetTaskIconByType(iconKey) : "Player_Icon_Jiangbei_Big");
    // -1 stands for "no best score": PreShowResultPageUI then leaves the best line hidden.
    historyScore = -1;
    if (info) UpDataEventResult(*info, score);
    // Worked out from the round's score R and not from `score`, which may hold a task count here.
    expInCurrentRound = Experience(R, true, M, statistics->GetEventAdditonScoreMultiplier());
  } else {
    if (icon != nullptr) icon->AssignSpriteName("Player_Icon_Jiangbei_Big");
    score = R;
    // The best score before this run. It is not updated here, because CheckHistoryHighScore still
    // has to compare the new score with it.
    historyScore = statistics->GetHistoryMaxScore();
    expInCurrentRound = Experience(R, false, M, 0.0f);
    if (!IsDark() && !IsGold()) neighbours.RefreshTotalScore(score);
  }
  // Reports the round's score for every kind of run, even where the page shows a task count.
  ReportMission(MissionType::Score, R);
  SetResultPageColor();
  // This object outlives the page, so the reference to an earlier model is dropped. DelayShowModel
  // sets the new one.
  characterModel = nullptr;
  // Starts the routines that later read score, historyScore and expInCurrentRound, so these must
  // be final by now.
  PreShowResultPageUI();
  Post(this, Names::ZORV_SAVE_POINT_PLAYING_UI_CONTROLLER_HIDE);
  Post(this, Names::ZORV_PLAYING_UI_HIDE);
  // The experience panel waits at this place until ShowCharacterIdle slides it in.
  if (engine::GameObject* panel = PageChild({3})) panel->transform()->SetLocalPosition(EXPPos);
  // These parts are shown later in turn: the flying icon by FlyScoreIcon, the background and the
  // landing effect by ShowCharacterIdle.
  SetActive(PageChild({1, 2}), false);
  SetActive(PageChild({0}), false);
  SetActive(luodifankui.Get(), false);
  // The timing has to end before the stay time is read in the next step.
  statistics->SetEndBattlegroundTiming();
  if (!Factory()->isSkipLimitBattleTime) RunNeighbours::Shared().Sum(GMKeys::K_F_T_SB(), statistics->StayInBattlegroundTime());
  RecordAtTravelPlayTimes();
  Post(this, Names::UI_HIDE_ENERGY_PARTICLE);
  Post(this, NotificationConstant::INGAME_ON_RESET_OBSTACLE_MANAGER);
  // The multiplier is shown in percent, so 1.2 gives "+120". ResultExpPanel counts this same label
  // up when a level-up raises the multiplier.
  if (auto* line = Of<engine::Label>(PageChild({10, 0, 0}))) line->SetText("+" + std::to_string(RoundEven(M * 100.0)));
  // CloseUnlockScreenNow enables the button again.
  if (auto* detail = Of<MyButton>(PageChild({10, 0}))) detail->SetEnabled(false);
  Analytics::LogDetail(AnalyticsEvent::TouTiaoEndPlay, std::to_string(score));
}

// ---- the view ----------------------------------------------------------------------------------

engine::GameObject* ResultPage::PageChild(std::initializer_list<int> path) const {
  return ChildOf(resultPage.Get(), path);
}

// Takes the page as a parameter, so Prebuild can also search a page that is not yet resultPage. A
// missing step gives null, and an empty path gives the page itself.
engine::GameObject* ResultPage::ChildOf(engine::GameObject* page, std::initializer_list<int> path) {
  engine::Transform* at = page != nullptr ? page->transform() : nullptr;
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at != nullptr ? at->gameObject() : nullptr;
}

// Finds the page's parts by child index, so the order of children in the template is a contract
// with this code. A part that is not there becomes an empty reference. It also puts back what an
// earlier page may have left, such as buttonsShown_.
void ResultPage::InitData() {
  GobjHistoryScore = PageChild({2});
  resultExpPanel = Of<ResultExpPanel>(PageChild({3}));
  luodifankui = PageChild({5});
  GobjEventICON = PageChild({11});
  PreviewReplayKit = PageChild({12});
  GobjMaxTravelInfo = PageChild({kTravelInfoChild});
  CurrectTravaled = Of<engine::Label>(PageChild({kTravelInfoChild, 0}));
  SprTravelICON = Of<engine::AtlasSprite>(PageChild({kTravelInfoChild, 1}));
  unlockscreen = PageChild({15});
  Travel_button = PageChild({16});
  Travel_Retry_button = PageChild({16, 1});
  Dark_button = PageChild({17});
  Event_button = PageChild({18});
  GobjDarkICON = PageChild({19});
  GobjGoldCityICON = PageChild({22});
  GoldCity_button = PageChild({23});
  expInCurrentRound = 0;
  buttonsShown_ = false;
  // A placeholder until StartShowTravel writes the badge. Event runs do not start that routine,
  // and the badge stays hidden for them.
  if (CurrectTravaled) CurrectTravaled->AssignText("--");
  if (SprTravelICON) SprTravelICON->AssignSpriteName(VwCtrls4Battle::XiongSprName());
  // Parts that belong to one kind of run or to a later step start hidden, whatever state the
  // template saved them in.
  for (engine::GameObject* hidden : {GobjEventICON.Get(), unlockscreen.Get(), PreviewReplayKit.Get(), Travel_button.Get(),
                                     Event_button.Get(), Dark_button.Get(), GoldCity_button.Get(), GobjDarkICON.Get(),
                                     GobjGoldCityICON.Get(), GobjMaxTravelInfo.Get()}) {
    SetActive(hidden, false);
  }
}

void ResultPage::SetResultPageColor() {
  // Columns: normal, event, dark mode, gold city; an event run takes its column whatever its mode.
  const int kind = isEventResult ? 1 : IsDark() ? 2 : IsGold() ? 3 : 0;
  struct Column {
    engine::Color texture, sprites12, sprite03, sprite02, sprite40, mesh80, mesh84, mesh83;
  };
  // The rows follow the values of `kind`: 0 normal, 1 event, 2 dark, 3 gold city. Each row lists
  // its eight colours in the order of Column's members, so adding a member means extending all
  // four rows.
  const Column columns[4] = {
      {Rgba(220, 30, 30, 255), Rgba(188, 0, 0, 255), Rgba(255, 43, 43, 255), Rgba(210, 45, 45, 255), Rgba(255, 50, 50, 255),
       Rgba(110, 110, 110, 255), Rgba(255, 176, 176, 255), Rgba(100, 0, 0, 255)},
      {Rgba(0, 85, 255, 200), Rgba(240, 255, 255, 255), Rgba(70, 200, 255, 255), Rgba(70, 200, 255, 255), Rgba(255, 207, 0, 255),
       Rgba(255, 255, 255, 255), Rgba(0, 180, 255, 255), Rgba(0, 120, 255, 255)},
      {Rgba(0, 0, 0, 255), Rgba(0, 0, 0, 255), Rgba(95, 95, 95, 255), Rgba(70, 70, 70, 255), Rgba(160, 160, 160, 255),
       Rgba(130, 130, 130, 255), Rgba(120, 120, 120, 255), Rgba(43, 43, 43, 255)},
      {Rgba(188, 141, 89, 255), Rgba(217, 171, 130, 255), Rgba(255, 200, 141, 255), Rgba(255, 200, 141, 255),
       Rgba(226, 189, 152, 255), Rgba(110, 110, 110, 255), Rgba(255, 213, 176, 255), Rgba(145, 103, 69, 255)}};
  const Column& column = columns[kind];
  // The same three meshes OwnTintedMaterials gives their own materials ahead.
  SetBgShaderMainColor(PageChild({8, 0}), column.mesh80);
  SetPaticAddtiveShaderMainColor(PageChild({8, 4}), column.mesh84);
  SetSubPaticAddtiveShaderMainColor(PageChild({8, 3}), column.mesh83);
  const auto tint = [this](std::initializer_list<int> path, engine::Color color) {
    // A child that is missing or has no widget is passed over, so the rest of the page is still
    // coloured.
    if (auto* widget = Of<engine::Widget>(PageChild(path))) widget->SetColor(color);
  };
  tint({0, 3}, column.texture);
  for (int child : {2, 3, 4}) tint({0, 1, child}, column.sprites12);
  tint({0, 0, 3}, column.sprite03);
  tint({0, 0, 2}, column.sprite02);
  tint({0, 4, 0}, column.sprite40);
  // At most one of the three icons is on; a normal run shows none.
  SetActive(GobjDarkICON.Get(), kind == 2);
  SetActive(GobjEventICON.Get(), kind == 1);
  SetActive(GobjGoldCityICON.Get(), kind == 3);
}

namespace {
constexpr std::string_view kMainColor = "_Color";
constexpr std::string_view kTintColor = "_TintColor";

// TintedMaterial: the renderer's own material, when its shared one has the colour `property`.
engine::Material* TintedMaterial(engine::GameObject* object, std::string_view property) {
  auto* renderer = object != nullptr ? object->GetComponent<engine::MeshRenderer>() : nullptr;
  if (renderer == nullptr) return nullptr;
  const std::shared_ptr<engine::Material> shared = renderer->sharedMaterial();
  // The shared material is checked first, so a renderer without this colour is not given a
  // material of its own for nothing.
  if (shared == nullptr || !shared->HasProperty(property)) return nullptr;
  return renderer->material().get();
}

void SetShaderColor(engine::GameObject* object, std::string_view property, engine::Color color) {
  if (engine::Material* material = TintedMaterial(object, property)) material->SetColor(property, color);
}
}  // namespace

void ResultPage::SetBgShaderMainColor(engine::GameObject* object, engine::Color color) { SetShaderColor(object, kMainColor, color); }
void ResultPage::SetSubPaticAddtiveShaderMainColor(engine::GameObject* object, engine::Color color) {
  SetShaderColor(object, kTintColor, color);
}
void ResultPage::SetPaticAddtiveShaderMainColor(engine::GameObject* object, engine::Color color) {
  SetShaderColor(object, kTintColor, color);
}

// The results are dropped on purpose: asking is what gives each renderer its own material, so the
// colouring at show time finds it ready. The paths and properties must match those in
// SetResultPageColor.
void ResultPage::OwnTintedMaterials(engine::GameObject* page) {
  (void)TintedMaterial(ChildOf(page, {8, 0}), kMainColor);
  (void)TintedMaterial(ChildOf(page, {8, 4}), kTintColor);
  (void)TintedMaterial(ChildOf(page, {8, 3}), kTintColor);
}

void ResultPage::BestLine() {
  auto* label = Of<engine::Label>(PageChild({kBestLineChild, 0}));
  if (label == nullptr) return;
  // Into the kept line: the page writes it at every run's end.
  bestLine_.clear();
  // The number goes before the text when isAR() is true and after it otherwise; one of the two
  // appends runs, not both.
  if (Factory()->GetGameDataLocal()->isAR()) bestLine_ += N0(historyScore);
  AppendText(bestLine_, "ResultPage_BESTScore_Tips");
  if (!Factory()->GetGameDataLocal()->isAR()) bestLine_ += N0(historyScore);
  label->AssignText(bestLine_);
}

void ResultPage::PreShowResultPageUI() {
  if (ZorvAudioService* audio = Audio()) {
    audio->PlayBGM("BGM_ResultPage", 0.5f, true, true);
    for (std::string_view music : {"BGM_Zorv", "BGM_ZorVFeever0", "BGM_ZorVFeever1", "BGM_ZorVFeever2", "BGM_ZorVFeever3",
                                   "BGM_ZorVFeever4"}) {
      audio->StopBGM(music);
    }
  }
  // The score starts at 0 and is counted up by StartFlashScore.
  if (auto* label = Of<engine::Label>(PageChild({1, 1}))) label->SetText(N0(0));
  // The best line is for normal runs, and -1 marks a score that was not looked up.
  const bool bestLine = IsNormal() && historyScore != -1;
  SetActive(GobjHistoryScore.Get(), bestLine);
  if (bestLine) BestLine();
  // The panel is bound here, after the page has joined this object, because it looks for
  // ResultPage two levels above itself.
  if (resultExpPanel) resultExpPanel->InitPageData();
  // The routines run side by side, each with its own delay: the model's landing does not hold up
  // the score, nor the score the badge.
  StartRoutine("DelayShowModel", DelayShowModel());
  StartRoutine("DelayStartFlashScore", DelayStartFlashScore());
  if (!isEventResult) StartRoutine("DelayStartShowTravel", DelayStartShowTravel());
}

engine::Routine ResultPage::DelayShowModel() {
  co_await engine::WaitForSeconds(preShowModelTime);
  engine::GameObject* holder = PageChild({kModelHolderChild});
  if (holder != nullptr) {
    ZorvPlayerService* players = Factory()->GetZorvPlayerService();
    const int role = players != nullptr ? players->GetDefaultCharacterID() : 0;
    ZorvModeCompounder::sharedModeCompounder()->VwInResultPage(holder->transform(), role, modelLocalPosition, modelLocalScale);
  }
  // The compounder's result is read back as the holder's first child. If nothing was built,
  // characterModel stays null and ShowCharacterIdle still starts, since the background and the
  // panel depend on it.
  engine::Transform* held = holder != nullptr ? holder->transform() : nullptr;
  characterModel = held != nullptr && held->childCount() > 0 ? held->GetChild(0)->gameObject() : nullptr;
  // The layer is set on the model and everything below it, as it now stands inside a UI page.
  if (engine::GameObject* model = characterModel.Get()) RevealPagePaths::SetLayerRecursively(model, engine::LayerMask::NameToLayer("UI"));
  // Stopped before it is started again, so two landings do not run at once.
  StopRoutine("ShowCharacterIdle");
  StartRoutine("ShowCharacterIdle", ShowCharacterIdle());
}

void ResultPage::PlaceModel() {
  engine::GameObject* model = characterModel.Get();
  if (model == nullptr) return;
  model->transform()->SetLocalPosition(modelLocalPosition);
  // The first child gets its own fixed offset below the model's root, so both places are put back
  // together.
  if (model->transform()->childCount() > 0) model->transform()->GetChild(0)->SetLocalPosition({0.0f, -1.2f, -0.4f});
}

// The landing: the model is placed again at each step, as the animator may move her on the way.
// Without a model (none could be built) the landing and the panel's entrance play all the same.
engine::Routine ResultPage::ShowCharacterIdle() {
  co_await nullptr;
  Player* heroine = Player::sharedPlayer();
  if (engine::GameObject* model = characterModel.Get()) {
    // Off and on again, so the model's components are enabled afresh before the landing plays.
    model->SetActive(false);
    model->SetActive(true);
    if (heroine != nullptr) {
      heroine->clockScale = 1.0f;
      // The player's animation link is filled in when it is empty; an existing one is kept.
      if (!heroine->animationPlayer) heroine->animationPlayer = model->GetComponentInChildren<SwitchLaneAnimationPlayerNew>();
      if (SwitchLaneAnimationPlayerNew* animations = heroine->animationPlayer.Get()) animations->ReturnGame();
    }
  } else if (heroine != nullptr) {
    heroine->clockScale = 1.0f;
  }
  PlaceModel();
  Post(this, NotificationConstant::INGAME_ON_RESULT_IN);
  SetActive(luodifankui.Get(), true);
  Post(this, Names::Notify_Hit_Monster);
  if (heroine != nullptr && heroine->ingamedatamanager) heroine->ingamedatamanager->ScreenShakeEffect(ScreeShakeType::Normal);
  if (ZorvAudioService* audio = Audio()) {
    audio->PlaytAudio("SFX_GameResult_land", 0.5f);
    audio->PlaytAudio("c000_VO_Result1", 0.5f);
  }
  co_await nullptr;
  PlaceModel();
  co_await engine::WaitForSeconds(delayShowBG);
  PlaceModel();
  // The background appears here, after the landing and the delayShowBG wait.
  SetActive(PageChild({0}), true);
  co_await engine::WaitForSeconds(0.25);
  if (engine::GameObject* panel = PageChild({3})) {
    engine::Transform* at = panel->transform();
    // Slides the panel from its waiting place to x = -80 in 0.1 s. The callbacks hold a bare
    // transform pointer, so the tween is linked to the panel's object.
    engine::Tween::To<engine::Vector3>([at] { return at->localPosition(); }, [at](engine::Vector3 p) { at->SetLocalPosition(p); },
                                       {-80.0f, 0.0f, 0.0f}, 0.1f)
        .SetEase(engine::Ease::OutBack)
        .SetLink(panel);
  }
  // The run behind the page is over: her run object (movement, camera and run managers) goes off.
  if (Player* runner = Player::sharedPlayer()) runner->gameObject()->SetActive(false);
}

engine::Routine ResultPage::DelayStartFlashScore() {
  co_await engine::WaitForSeconds(delayStartFlashScore);
  StartFlashScore();
}

void ResultPage::StartFlashScore() {
  flashScore = 0;
  // With a score of 0 there is nothing to count, so the best-score check and the icon's flight are
  // skipped and the experience step starts directly.
  if (score == 0) {
    if (resultExpPanel) resultExpPanel->ShowExpUp(expInCurrentRound);
    return;
  }
  // Counts the label from 0 to the score in flashScoreTime, the same time for small and large
  // scores. Its end starts the half-second pause before CheckHistoryHighScore.
  flashTween_ = engine::Tween::To<int>([this] { return flashScore; },
                                      [this](int value) {
                                        flashScore = value;
                                        SetScoreLabel();
                                      },
                                      score, flashScoreTime)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(gameObject())
                    .OnComplete([this] { StartRoutine("DelayScoreTweenComplete", DelayScoreTweenComplete()); });
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudio("SFX_GameResult", 0.5f);
}

void ResultPage::SetScoreLabel() {
  if (auto* label = Of<engine::Label>(PageChild({1, 1}))) label->SetText(N0(flashScore));
}

engine::Routine ResultPage::DelayScoreTweenComplete() {
  co_await engine::WaitForSeconds(0.5);
  CheckHistoryHighScore();
}

// Goes on to the icon's flight at once unless the run set a new best. An equal score is not a new
// best: 5000 against 5000 flies on. Event runs skip the comparison.
void ResultPage::CheckHistoryHighScore() {
  if (historyScore >= score || isEventResult) {
    FlyScoreIcon();
    return;
  }
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  // Logged while historyScore still holds the old best, so both numbers are in the report.
  Analytics::LogDetail(AnalyticsEvent::TouTiaoGetHighestScor, std::to_string(historyScore) + "," + std::to_string(score));
  neighbours.RefreshHistoryMaxScore(score);
  SetActive(PageChild({2, 1}), true);
  // Continues the chain: this routine, not the present function, starts the icon's flight.
  StartRoutine("DelayRefreshHighScore", DelayRefreshHighScore(score));
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudio("SFX_Checkbox_Open", 0.5f);
}

engine::Routine ResultPage::DelayRefreshHighScore(int newBest) {
  co_await engine::WaitForSeconds(0.1);
  // Changed a moment after the mark has appeared. From here on historyScore is the new best, which
  // BestLine then writes.
  historyScore = newBest;
  if (IsNormal()) BestLine();
  co_await engine::WaitForSeconds(0.5);
  if (isEventResult) {
    AfterScoreIconTween();
  } else {
    FlyScoreIcon();
  }
}

// Lets the score icon fly towards the experience panel and then starts the experience step.
void ResultPage::FlyScoreIcon() {
  engine::GameObject* effect = PageChild({1, 2});
  // Without the effect the next step runs at once; otherwise the page would stay without its
  // buttons.
  if (effect == nullptr) {
    AfterScoreIconTween();
    return;
  }
  engine::Transform* at = effect->transform();
  const auto scale = [at](float seconds) {
    return engine::Tween::To<engine::Vector3>([at] { return at->localScale(); }, [at](engine::Vector3 s) { at->SetLocalScale(s); },
                                              {1.0f, 1.0f, 1.0f}, seconds)
        .SetEase(engine::Ease::Linear);
  };
  engine::Sequence flight = engine::Sequence::Create();
  // The first step takes no time and serves to fire its callback. A 0.3 s hold and a 0.3 s move
  // follow, so the flight lasts 0.6 s.
  flight.Append(scale(0.0f).OnComplete([this] { ShowSocreIconParticle(); }));
  flight.Append(scale(0.3f).OnComplete([this] { ShowExpParticle(); }));
  // The end of the move is what carries the page on, so this callback has to stay on the last
  // step.
  flight.Append(engine::Tween::To<engine::Vector3>([at] { return at->localPosition(); },
                                                   [at](engine::Vector3 p) { at->SetLocalPosition(p); }, {-236.0f, -218.0f, -600.0f},
                                                   0.3f)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { AfterScoreIconTween(); }));
  flight.SetLink(gameObject());
  flight.Play();
}

void ResultPage::ShowSocreIconParticle() { SetActive(PageChild({1, 2}), true); }
void ResultPage::ShowExpParticle() { SetActive(PageChild({1, 2}), true); }

void ResultPage::AfterScoreIconTween() {
  SetActive(PageChild({1, 3}), true);
  // The experience panel normally hands back when it is done. Without a panel the unlock step is
  // called directly, so the buttons still appear.
  if (resultExpPanel) {
    resultExpPanel->ShowExpUp(expInCurrentRound);
  } else {
    StartUnlockScreenNow();
  }
}

engine::Routine ResultPage::DelayStartShowTravel() {
  // The same delay as the score count, so the badge and the count appear together.
  co_await engine::WaitForSeconds(delayStartFlashScore);
  StartShowTravel();
  co_await engine::WaitForSeconds(0.5);
}

void ResultPage::StartShowTravel() {
  std::string_view sprite = "ingame_guoguan_tishi";
  // `text` may point into this buffer, so it has to live until the label has taken the text.
  TravelBadgeText buffer;
  std::string_view text;
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  // Dark mode and gold city show their own level number with two digits, so level 3 reads "03".
  // Other runs show the travel badge.
  if (IsDark()) {
    sprite = "Dark";
    text = TwoDigits(modes.GetDarkModeIndex(), buffer);
  } else if (IsGold()) {
    sprite = "GoldCity";
    text = TwoDigits(modes.GetGoldCityModeIndex(), buffer);
  } else {
    text = TravelBadge(CurrentTravel(), buffer);
  }
  if (SprTravelICON) SprTravelICON->AssignSpriteName(sprite);
  if (CurrectTravaled) CurrectTravaled->AssignText(text);
  SetActive(GobjMaxTravelInfo.Get(), true);
}

// Tells whether the run was played on the level of one of two guides: returns that guide's
// function code, or an empty view for any other level.
std::string_view ResultPage::GuideLevelFunction() {
  const Player* heroine = Player::sharedPlayer();
  const std::string_view level = heroine != nullptr ? std::string_view(heroine->RealCurrectLevelName) : std::string_view();
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  if (functions == nullptr) return {};
  // The two guides' function codes, as the battle HUD asks them.
  for (std::string_view function : {"K_G_HM", "K_G_FMFYZB"}) {
    const std::string_view name = functions->GetFunctionLevelMapName(function);
    // The test for an empty name is needed: without a player `level` is empty too, and a function
    // without a map would then count as a match.
    if (!name.empty() && name == level) return function;
  }
  return {};
}

// Retry needs three things: guide step 10200 done, a weapon of at least level UnlockRetryATK, and
// a level that belongs to no guide. A weapon exactly at that level is enough.
bool ResultPage::CanShowRetryButton() const {
  if (!GuideDone(10200)) return false;
  if (Factory()->GetWeaponService()->getOwnWeaponmaxlevel() < UnlockRetryATK) return false;
  return GuideLevelFunction().empty();
}

void ResultPage::ShowNextBth() {
  buttonsShown_ = true;
  // One of the four mode buttons is shown. The conditions rank event before dark and dark before
  // gold city, so a run that matches two still gets one button.
  SetActive(Travel_button.Get(), IsNormal());
  SetActive(Event_button.Get(), isEventResult);
  SetActive(Dark_button.Get(), !isEventResult && IsDark());
  SetActive(GoldCity_button.Get(), !isEventResult && !IsDark() && IsGold());
  // The retry button is a child of the travel button, so it is seen just on a normal run even
  // though it is set for all.
  SetActive(Travel_Retry_button.Get(), CanShowRetryButton());
  // Redirects the click of the button's first child. A missing button, child or component leaves
  // things as they are.
  const auto challenge = [this](engine::GameObject* button) {
    if (button == nullptr) return;
    if (auto* own = Of<MyButton>(button->transform()->childCount() > 0 ? button->transform()->GetChild(0) : nullptr)) {
      own->onClickName = "ShowGameOverRank";
    }
  };
  if (IsDark()) {
    // Shown as long as the current dark level is not completed; gold city below follows the same
    // rule with its own level.
    SetActive(PageChild({17, 1}), !Factory()->GetGameLevelModeStatisticsService()->GetDarkModeLevelisCompelet(Factory()->GetGameLevelModeStatisticsService()->GetDarkModeIndex()));
    challenge(Dark_button.Get());
    SetActive(PageChild({17, 4}), false);
  } else if (IsGold()) {
    SetActive(PageChild({23, 1}), !Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeLevelisCompelet(Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeIndex()));
    challenge(GoldCity_button.Get());
  }
  engine::GameObject* first = PageChild({16, 0});
  // The hint is the second child, so both must exist before it is touched. It shows until guide
  // step 30000 is done. Showing it logs "false", and leaving the page with the step still open
  // logs "true" in ShowGameOverRankingUI.
  if (first != nullptr && first->transform()->childCount() >= 2) {
    const bool hint = !GuideDone(30000);
    SetActive(PageChild({16, 0, 1}), hint);
    if (hint) Analytics::LogDetail(AnalyticsEvent::Guide_NewbieTravel_ClickResultNext, "false");
  }
}

void ResultPage::ShowPreVieButtonOrNot() { SetActive(PreviewReplayKit.Get(), HudNeighbours::Current().CanPreviewRecording()); }

// ---- unlock screen and the exits ---------------------------------------------------------------

void ResultPage::StartUnlockScreenNow() {
  // The unlock screen is for normal runs once guide step 7 is done. Every other case goes straight
  // to the buttons at the end.
  if (GuideDone(7) && IsNormal() && unlockscreen) {
    // The children are switched on before the screen itself, so they come up together with it.
    for (engine::Transform* child : unlockscreen->transform()->children()) child->gameObject()->SetActive(true);
    unlockscreen->SetActive(true);
    // The screen closes through its confirm or skip button (CloseUnlockScreen); a template
    // without the screen closes it at once rather than leave the page without its buttons.
    if (ZorvUnlockEquipUiManager* screen = UnlockScreen()) {
      screen->StartUnlcokItem();
    } else {
      CloseUnlockScreenNow();
    }
    return;
  }
  ShowNextBth();
  ShowPreVieButtonOrNot();
}

// The screen's component sits on its first child. Null covers a missing screen, a screen without
// children and a child without the component.
ZorvUnlockEquipUiManager* ResultPage::UnlockScreen() const {
  engine::Transform* at = unlockscreen && unlockscreen->transform()->childCount() > 0 ? unlockscreen->transform()->GetChild(0) : nullptr;
  return at != nullptr ? at->gameObject()->GetComponent<ZorvUnlockEquipUiManager>() : nullptr;
}

bool ResultPage::unlockScreenWaits() const {
  const ZorvUnlockEquipUiManager* screen = UnlockScreen();
  // True when the screen is on and offers one of its two buttons. A found component implies that
  // `unlockscreen` exists, so it can be used here without another test.
  return screen != nullptr && unlockscreen->activeSelf() && (screen->confirmShown() || screen->skipShown());
}

// Ends the unlock step: the screen's work is stopped before it is hidden, newly unlocked parts and
// hairs are offered, and then the exit buttons appear. It also serves when the template has no
// such screen.
void ResultPage::CloseUnlockScreenNow() {
  if (ZorvUnlockEquipUiManager* screen = UnlockScreen()) screen->Stop();
  SetActive(unlockscreen.Get(), false);
  CheckAllUnClockEquip();
  ShowNextBth();
  ShowPreVieButtonOrNot();
  // Enables the detail button that ReallyGoToResult had switched off.
  if (auto* detail = Of<MyButton>(PageChild({10, 0}))) detail->SetEnabled(true);
}

// `way` must be a value of GetAway, as it is cast without a check. Each part found becomes a
// reward of one; nothing is marked as owned here.
std::vector<ZorvReward> ResultPage::CheckUnClockEquipReward(int way, int value) {
  std::vector<ZorvReward> rewards;
  for (const std::string& part : ResultsNeighbours::Current().PartsUnlockedBy(static_cast<ResultsNeighbours::GetAway>(way), value)) {
    rewards.push_back({part, 1});
  }
  return rewards;
}

std::vector<ZorvReward> ResultPage::CheckUnClockHairReward() {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  // The level at the start of the run is kept as text. Text that is not a number reads as 0, so
  // the hairs are then counted from level 0.
  const int before = std::atoi(Statistics()->GetPlayerLevelByStartGame().c_str());
  std::vector<ZorvReward> rewards;
  for (const std::string& hair : neighbours.HairsUnlockedBetween(before, neighbours.DefaultRole().level)) rewards.push_back({hair, 1});
  return rewards;
}

void ResultPage::CheckAllUnClockEquip() {
  using Way = ResultsNeighbours::GetAway;
  GameStatisticsService* statistics = Statistics();
  // The list outlives this page, so it is emptied first; otherwise rewards of an earlier run would
  // be shown again.
  ALLUnClockEquipRewardList.clear();
  const auto append = [](std::vector<ZorvReward> more) {
    ALLUnClockEquipRewardList.insert(ALLUnClockEquipRewardList.end(), more.begin(), more.end());
  };
  // Score, perfect, combo, travel and hair rewards are joined in this order, and the unlock page
  // receives them in it.
  append(CheckUnClockEquipReward(static_cast<int>(Way::SCORE), statistics->GetTotalScore()));
  append(CheckUnClockEquipReward(static_cast<int>(Way::PERFECT), statistics->ReturnTotalPerfectCount()));
  append(CheckUnClockEquipReward(static_cast<int>(Way::COMBO), statistics->ReturnTotalComboCount()));
  append(CheckUnClockEquipReward(static_cast<int>(Way::TRAVELED), statistics->GetMaxTravel()));
  append(CheckUnClockHairReward());
  // With nothing unlocked no page opens, and the ShowInstlAD callback that goes with it is not
  // handed on.
  if (!ALLUnClockEquipRewardList.empty()) ResultsNeighbours::Current().ShowUnlockPage(ALLUnClockEquipRewardList, [this] { ShowInstlAD(); });
}

namespace {
// Unlike CheckUnClockEquipReward, which lists parts, this marks each part reached by `value` as
// owned.
void OwnAll(ResultsNeighbours::GetAway way, int value) {
  EquipmentService* outfits = ZorvServiceFactory::SharedZorvServiceFactory()->GetEquipmentService();
  for (const std::string& part : ResultsNeighbours::Current().PartsUnlockedBy(way, value)) outfits->SetEquipmentPartToOwn(part, 0);
}
}  // namespace

void ResultPage::CheckBestScoreUnClockEquip() { OwnAll(ResultsNeighbours::GetAway::SCORE, Statistics()->GetHistoryMaxScore()); }
void ResultPage::CheckMaxLevelUnClockEquip() { OwnAll(ResultsNeighbours::GetAway::LEVEL, ResultsNeighbours::Current().DefaultRole().level); }
void ResultPage::CheckMaxTrvelUnClockEquip() { OwnAll(ResultsNeighbours::GetAway::TRAVELED, Statistics()->GetMaxTravel()); }
void ResultPage::CheckMultipleUnClockEquip() {
  // This way is measured in percent: a multiplier of 1.5 is passed as 150.
  OwnAll(ResultsNeighbours::GetAway::MULTIPLE, RoundEven(Statistics()->GetScoreMultiplierWithGameStart() * 100.0));
}

void ResultPage::SetClickEffectHideOrShow(bool show) { SetActive(ClickEffect.Get(), show); }

void ResultPage::RecordAtTravelPlayTimes() {
  const int t = CurrentTravel();
  GameStatisticsService* statistics = Statistics();
  // Plays are counted for travel 4 and up, while the free money has not been taken and no weapon
  // is above level 3. At travel 5 a best weapon of level 3 still counts, one of level 4 does not.
  if (statistics->GotFreeMoney(t) || t < 4 || Factory()->GetWeaponService()->getOwnWeaponmaxlevel() > 3) return;
  if (GuideDone(10202)) statistics->AddPlayOneTimesATMaxTravl(t);
}

void ResultPage::updataRoleMaxtravel() {
  const TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  // The best travel before this run. Without tallies it is 0, so every travel up to the present
  // best counts as newly passed.
  const int before = tallies != nullptr ? tallies->BeforeMaxLevel() : 0;
  const int best = Statistics()->GetMaxTravel();
  if (best > before) updataRoleTravelForAdjust(best, before);
  // Sent at each call, not just after a new best; the tokens above depend on the improvement.
  ReportDailyTask("MaxTravel", best, "0");
  Analytics::LogDetail(AnalyticsEvent::Result_Game_MaxTravel_Info, std::to_string(best));
}

void ResultPage::updataBestScroeForAdjust(int BestScore, int aweekBestScore) {
  for (std::string_view token : BestScoreTokens(BestScore, aweekBestScore)) Analytics::LogDetail(AnalyticsEvent::LogEvent, token);
}

void ResultPage::updataRoleTravelForAdjust(int a, int BeforeTravel) {
  for (std::string_view token : TravelTokens(a, BeforeTravel)) Analytics::LogDetail(AnalyticsEvent::LogEvent, token);
}

// Event comes before dark and dark before gold city. Event and normal runs each have two tokens,
// split at travel 7: 6 takes the first, 7 the second.
std::string_view ResultPage::InstlShowToken(bool eventRun, bool dark, bool gold, int travel) {
  if (eventRun) return travel < 7 ? "j6rt3n" : "z4ek9p";
  if (dark) return "x2ld5r";
  if (gold) return "d9hy4k";
  return travel < 7 ? "f7tw1u" : "a6nb3e";
}

void ResultPage::UpInstlShowDateForAdjust() {
  Analytics::LogDetail(AnalyticsEvent::LogEvent, InstlShowToken(isEventResult, IsDark(), IsGold(), CurrentTravel()));
}

void ResultPage::updataRoleLevelFlurry() {
  const int now = ResultsNeighbours::Current().DefaultRole().level;
  const std::string before = Statistics()->GetPlayerLevelByStartGame();
  // Reported when the level rose during the run; an equal level sends nothing.
  if (std::atoi(before.c_str()) < now) Analytics::LogDetail(AnalyticsEvent::Result_Level_Total, std::to_string(now));
}

void ResultPage::ShowGameOverRankingUI() {
  // Lets the exit run once, so a second click cannot report the run or load the home scene again.
  if (!isReturnHome) {
    isReturnHome = true;
    // Stops the tweens before the page goes: their callbacks hold bare pointers to transforms that
    // ZorvResultPageHide destroys.
    engine::Tweens::KillAll();
    HudNeighbours::Current().DiscardScreenRecording();
    ResultsNeighbours& neighbours = ResultsNeighbours::Current();
    GameStatisticsService* statistics = Statistics();
    statistics->SetPlayerLevelByEndGame(neighbours.DefaultRole().level);
    Analytics::LogDetail(AnalyticsEvent::Result_Playerinfo, {});
    Analytics::LogDetail(AnalyticsEvent::Func_Game_Buy_Tool, {});
    updataRoleMaxtravel();
    updataRoleLevelFlurry();
    // Comes after updataRoleMaxtravel, which still reads the tallies.
    if (TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun()) tallies->ResetFinalTrophyData();
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->CloseADCoinsTips();
    // The shared end of most branches: the page is hidden first, then the way home starts.
    const auto hideAndGoHome = [this] {
      Post(this, Names::ZORV_RESULT_PAGE_HIDE);
      ReturnHomePage();
    };
    if (isEventResult) {
      Factory()->GetZorvEventService()->SetReturnFromResult(true);
      hideAndGoHome();
    } else if (IsDark() || IsGold()) {
      // The argument tells the two modes apart: true for dark mode, false for gold city.
      neighbours.LeaveModeForResult(IsDark());
      hideAndGoHome();
    } else {
      if (!GuideDone(30000)) Analytics::LogDetail(AnalyticsEvent::Guide_NewbieTravel_ClickResultNext, "true");
      Analytics::LogDetail(AnalyticsEvent::Game_Result_ClickNextBtn_ForFever, {});
      Analytics::LogDetail(AnalyticsEvent::Game_Result_ClickNextBtn_ForSecondTimePlay, {});
      // Takes a score still waiting in local storage into account: with 9000 waiting and 7000 in
      // this run, 9000 is compared with the week's best.
      const int best = std::max(statistics->GetCurrentRoundScore(), statistics->GetNeedUpScoreInLocal());
      const int week = statistics->GetAWeekMaxScoreInRank();
      // A score that does not beat the week's best, or a special level, has nothing to send to the
      // ranking and goes straight home.
      if (best <= week || RunNeighbours::Shared().IsSpecialLevelModel()) {
        hideAndGoHome();
      } else {
        updataBestScroeForAdjust(best, week);
        Post(this, Names::ZORV_RESULT_PAGE_HIDE);
        const bool network = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
        if (!network && statistics->iSUnlockRank() && neighbours.RankingViewInScene()) {
          // The ranking view uploads the score itself and brings the player home when it closes
          // (ZORV_RETURN_TO_HOME_PAGE).
          Post(this, Names::ZORV_UPDATE_CURRENT_ROUND_SCORE);
          Post(this, Names::ZORV_RANKING_UI_SHOW);
        } else {
          // Kept so that GetNeedUpScoreInLocal can bring it into the comparison after a later run.
          statistics->SetNeedUpScoreInLocal(best);
          ReturnHomePage();
        }
      }
    }
  }
  // The first and second runs' own reports end with their ranking step.
  ::FlurryStatisticsGame::isFeverLevel = false;
  ::FlurryStatisticsGame::isSecondTimePlayGame = false;
}

void ResultPage::ZorvResultPageHide() {
  if (Player* heroine = Player::sharedPlayer()) heroine->isInResult = false;
  // Removing the page empties this object, which is what ZorvResultPageShow checks before it puts
  // up another one.
  if (resultPage) engine::Object::Destroy(resultPage.Get());
  resultPage = nullptr;
}

// Called directly by the exits and also through the return-home notification. The routine belongs
// to this object and not to the page, so it goes on after the page has been destroyed.
void ResultPage::ReturnHomePage() {
  StartRoutine("ShowSwicthSceneLoadingCover", ShowSwicthSceneLoadingCover());
  if (ZorvAudioService* audio = Audio()) audio->StopBGM("BGM_ResultPage");
}

engine::Routine ResultPage::ShowSwicthSceneLoadingCover() {
  Post(this, Names::ZORV_SWITCH_SCENE_LOADING_COVER_SHOW);
  // Gives the cover half a second to come up before the scene is changed.
  co_await engine::WaitForSeconds(0.5);
  if (SceneLoader* loader = Factory()->GetSceneLoader()) loader->GoHomeScene();
}

void ResultPage::ShowInstlADSuccess() {
  UpInstlShowDateForAdjust();
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowADCoinsTips(GetRadomFei10());
}

void ResultPage::ShowInstlADFail(const std::string& /*fail*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupCheckNetwork();
}

// Draws a number from the results' own random stream and multiplies it by the role's level. A
// product that ends in 0 gets 9 added, so the result is never a multiple of 10: a draw of 16 at
// level 5 gives 80 and becomes 89, while 17 at level 1 stays 17.
int ResultPage::GetRadomFei10() {
  const int c = engine::Random::Range(RandomStreams::kResults, 16, 28) * ResultsNeighbours::Current().DefaultRole().level;
  return c % 10 == 0 ? c + 9 : c;
}
