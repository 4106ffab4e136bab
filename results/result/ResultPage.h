// ResultPage: ends a run on screen. It sits on an object of the run scene and waits for the
// result-page notification; then, in order, it uploads the user data, ends the run's interaction,
// sends the run through the settlement dialog first when the run collected anything (the dialog
// posts the notification again), builds the page "UI/ResultPagePrefab" under its object, records
// the run's score (statistics store, task tree, battle pass), and starts the show: the heroine's
// model lands, the experience panel slides in, the score counts up, a new best is marked, the
// score icon flies to the experience panel, and the panel adds one tenth of the score as
// experience. When the panel is done the exit and retry buttons show (ResultPageDetail).
//
// The page's looks (child layout by index, colours by run kind, timings) and the flow are one
// class. Float-to-integer conversions round to nearest, ties to even.
//
// Example:
//   NotificationCenter::Post(heroine, ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW);
//   // ... later: page->buttonsShown() and the retry button's ResultPageDetail::WuJinRetry()
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine
class ResultExpPanel;
class ZorvUnlockEquipUiManager;
struct EventResult;
struct ZorvEventInfo;

class ResultPage : public engine::ComponentOf<ResultPage> {
 public:
  ZORV_COMPONENT(ResultPage);
  static void DescribeFields(engine::Fields<ResultPage>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kPage = "UI/ResultPagePrefab";
  static ResultPage* instance();

  // ---- notifications ----
  void ZorvResultPageShow();
  void ZorvResultPageHide();
  void ReturnHomePage();

  // ---- the flow ----
  void ReallyGoToResult();
  // Prebuild: builds the page now, asleep under a hidden holder beside this object, so that the
  // show only moves it into place: building it takes milliseconds, too long for the frame the run
  // ends in (the run scene's preload calls it). Its parts wake as it is shown, as those of a page
  // built then would. Nothing while a page is shown or one is prebuilt; a page that cannot be
  // built is logged, and the show builds it then.
  void Prebuild();
  bool prebuilt() const { return static_cast<bool>(prebuilt_); }
  void ShowGameOverRankingUI();
  // ---- event runs (ResultPageEvents.cpp) ----
  // UpDataEventResult: stores and uploads the run's event result while the event is open.
  void UpDataEventResult(const ZorvEventInfo& info, int EventRuslt);
  // GetRealUpdateEventScore: the best of the player's rank record, the stored best and this run.
  static int GetRealUpdateEventScore(const ZorvEventInfo& info, int EventRuslt);
  // CheckEventProcessRewardComplete_ID: the first milestone task not yet complete, else the last.
  static int CheckEventProcessRewardComplete_ID(const ZorvEventInfo& zorvEventInfo);
  // EventResultJson: the record as the event servlet reads it.
  static std::string EventResultJson(const EventResult& result);

  void CloseUnlockScreenNow();
  void StartUnlockScreenNow();
  // unlockScreenWaits: the unlock screen is up with its confirm or skip button offered.
  bool unlockScreenWaits() const;
  void SetClickEffectHideOrShow(bool show);
  void SetCanCloseResult() {}
  void RecordAtTravelPlayTimes();
  // The unlock checks: what the run's totals unlocked, handed to the reward-reveal page.
  void CheckAllUnClockEquip();
  std::vector<ZorvReward> CheckUnClockEquipReward(int way, int value);
  std::vector<ZorvReward> CheckUnClockHairReward();
  void CheckBestScoreUnClockEquip();
  void CheckMaxLevelUnClockEquip();
  void CheckMaxTrvelUnClockEquip();
  void CheckMultipleUnClockEquip();
  inline static std::vector<ZorvReward> ALLUnClockEquipRewardList;
  void updataRoleMaxtravel();
  void updataRoleLevelFlurry();
  // The attribution events of a new best score and of a new best travel (the two token tables).
  void updataBestScroeForAdjust(int BestScore, int aweekBestScore);
  void updataRoleTravelForAdjust(int a, int BeforeTravel);
  // UpInstlShowDateForAdjust: the attribution event of an interstitial shown on the page, by run
  // kind and travel (InstlShowToken).
  void UpInstlShowDateForAdjust();
  static std::string_view InstlShowToken(bool eventRun, bool dark, bool gold, int travel);
  void ShowInstlAD() {}
  void ShowInstlADSuccess();
  void ShowInstlADFail(const std::string& fail);
  int GetRadomFei10();

  // ---- the view ----
  void InitData();
  void SetResultPageColor();
  // The shader setters: each colours the object's own material only when it has a mesh
  // renderer whose material has the colour ("_Color" for the background, "_TintColor" for the
  // two additive particle meshes).
  static void SetBgShaderMainColor(engine::GameObject* object, engine::Color color);
  static void SetSubPaticAddtiveShaderMainColor(engine::GameObject* object, engine::Color color);
  static void SetPaticAddtiveShaderMainColor(engine::GameObject* object, engine::Color color);
  // OwnTintedMaterials: the meshes SetResultPageColor tints get their own materials now.
  static void OwnTintedMaterials(engine::GameObject* page);
  void PreShowResultPageUI();
  void StartFlashScore();
  void SetScoreLabel();
  void CheckHistoryHighScore();
  void FlyScoreIcon();
  void ShowSocreIconParticle();
  void ShowExpParticle();
  void AfterScoreIconTween();
  void StartShowTravel();
  void ShowNextBth();
  bool CanShowRetryButton() const;
  // GuideLevelFunction: the guide function (huge monster, fly monster) whose level the heroine is
  // on; empty on any other level.
  static std::string_view GuideLevelFunction();
  void ShowPreVieButtonOrNot();

  // ---- rules, shared with tests ----
  static int RoundEven(double value);
  // N0: thousands separators, no decimals ("{0:N0}").
  static std::string N0(long long value);
  // TravelBadgeText: room for the travel badge's text, kept by the caller so that no text is made.
  using TravelBadgeText = std::array<char, 32>;
  // TravelBadge: the travel badge's text of a normal run, written into `text`.
  static std::string_view TravelBadge(int travel, TravelBadgeText& text);
  // TwoDigits: a dark or gold-city level's number, at least two digits, written into `text`.
  static std::string_view TwoDigits(int index, TravelBadgeText& text);
  // BestScoreTokens, TravelTokens: the attribution events a new best score or travel logs.
  static std::vector<std::string_view> BestScoreTokens(int bestScore, int weekBest);
  static std::vector<std::string_view> TravelTokens(int travel, int beforeTravel);
  // Experience: one tenth of the score; in an event run of the run multiplier's share of it.
  static int Experience(int score, bool eventRun, float runMultiplier, float eventMultiplier);

  // ---- state, read by the main job and tests ----
  engine::GameObject* page() const { return resultPage.Get(); }
  bool buttonsShown() const { return buttonsShown_; }
  int shownScore() const { return score; }
  int experience() const { return expInCurrentRound; }
  bool leaving() const { return isReturnHome; }

  int flashScore = 0;
  float flashScoreTime = 0.2f;
  engine::Vector3 modelLocalPosition{-12.0f, 760.0f, -99.0f};
  engine::Vector3 modelLocalScale{630.0f, 630.0f, 630.0f};
  float preShowModelTime = 1.0f;
  float delayStartFlashScore = 3.0f;
  float delayShowBG = 0.99f;
  int UnlockRetryATK = 4;
  engine::Vector3 EXPPos{-778.0f, -130.0f, 0.0f};
  engine::Ref<engine::GameObject> ClickEffect;

 protected:
  void Awake() override;

 private:
  engine::GameObject* PageChild(std::initializer_list<int> path) const;
  static engine::GameObject* ChildOf(engine::GameObject* page, std::initializer_list<int> path);
  ZorvUnlockEquipUiManager* UnlockScreen() const;
  bool IsDark() const;
  bool IsGold() const;
  bool IsNormal() const;
  void BestLine();
  engine::Routine DelayShowModel();
  engine::Routine ShowCharacterIdle();
  // PlaceModel: the model at its place on the page, her body a little below and behind it.
  void PlaceModel();
  engine::Routine DelayStartFlashScore();
  engine::Routine DelayScoreTweenComplete();
  engine::Routine DelayRefreshHighScore(int newBest);
  engine::Routine DelayStartShowTravel();
  engine::Routine ShowSwicthSceneLoadingCover();

  // BuildPage: the prebuilt page moved under this object, or one built now.
  engine::GameObject* BuildPage();

  engine::Ref<engine::GameObject> prebuilt_, prebuiltHolder_;
  // The best score's line, kept with room between run ends (BestLine).
  static constexpr std::size_t kBestLineRoom = 128;
  std::string bestLine_;
  engine::Ref<engine::GameObject> resultPage, Travel_button, Event_button, Dark_button, GobjDarkICON, GobjEventICON,
      GobjMaxTravelInfo, GobjHistoryScore, Travel_Retry_button, GobjGoldCityICON, GoldCity_button, characterModel,
      luodifankui, PreviewReplayKit, unlockscreen;
  engine::Ref<engine::AtlasSprite> SprTravelICON;
  engine::Ref<engine::Label> CurrectTravaled;
  engine::Ref<ResultExpPanel> resultExpPanel;
  int expInCurrentRound = 0;
  int historyScore = 0;
  int score = 0;
  bool isEventResult = false;
  bool isReturnHome = false;
  bool buttonsShown_ = false;
  engine::Tween flashTween_;
};
