// HudNeighbours: what the battle HUD asks of subsystems that are built elsewhere or later: the
// revive dialog and the result page at a run's end, the save-point tallies' loot records and
// difficulty, the pre-run tool page, the pause and resume pages, the run's mode and the device's
// screen class, the fever colour, the level length, the weapon icon and the death statistics.
//
// The base class answers from the pages and services that exist (the revive dialog under the HUD
// root, fever mode and the heroine's effects, the guide service, the gateway's screen class) and
// otherwise as a game without those pages would: the result road marks the heroine as on her
// result page, the loot records are read from the tallies as they stand, the pre-run tool page
// closes at once (the playing display shows), and no device has a screen recorder. The run's
// mode comes from the run start's neighbours. Tests install a fake with `Use` and put back what
// they found.
//
// Example:
//   struct Recorder : HudNeighbours { void OpenReviveDialog() override { ++revives; } int revives = 0; };
//   auto before = HudNeighbours::Use(std::make_unique<Recorder>());
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "core/NotConnected.h"
#include "engine/math/Color.h"

class TemporarySavePointDataManager;

// HudLoot: one loot record as the trophy column shows it (counts of the fed cells).
struct HudLoot {
  int coins = 0;
  int gems = 0;
  int chests = 0;
  int eventCoins = 0;
  int nurseChests = 0;
  int christmasChests = 0;
};

// ScreenClass: the device's screen classes the HUD's layout depends on (their numbers as the
// device-layout service gives them).
enum class ScreenClass { Other = 0, iPad = 1, iPadPro = 4, Gpad = 5, SonyXperia1 = 7, Other1 = 9, Other2 = 10 };

class HudNeighbours {
 public:
  virtual ~HudNeighbours() = default;

  // ---- a run's end ----
  // GoToResultPage: the heroine's result road.
  virtual void GoToResultPage();
  // OpenReviveDialog: the revive dialog under the HUD root, shown and reset (without a HUD root,
  // the run's own revive page).
  virtual void OpenReviveDialog();
  // ReportStatistic: one analytics event with a number (the death and guide reports), into the
  // game's analytics sink.
  virtual void ReportStatistic(std::string_view event, int value);
  // GuideLevelName: the function-unlock service's level-map name of the guide level of function
  // code `key` ("K_G_HM", the huge-monster guide; "K_G_FMFYZB", the fly-monster guide); empty
  // when there is none.
  virtual std::string GuideLevelName(std::string_view key);

  // ---- save-point tallies ----
  // Loot: the tallies' current fever record (fever) or final record; false when there is none.
  // Chests count the record's chest list; nurse chests are the record's nurse chests.
  virtual bool Loot(bool fever, HudLoot& loot);
  virtual void LiftDifficultLevel();
  virtual bool IsGoingToResultPage();
  // DifficultLevel: the tallies' difficulty level; DifficultLevelForShow: the level shown for
  // monsters and on the banner (one less on a run that began on the fever guide level).
  virtual int DifficultLevel();
  virtual int DifficultLevelForShow();
  // CanShowNewRecord: the tallies allow the new-record mark.
  virtual bool CanShowNewRecord();
  virtual int AttackValue();
  // SavePointLine: the number of the cheer-up line the last save point played, 0 for none.
  virtual int SavePointLine();

  // ---- pages of other subsystems ----
  // ShowPreRunToolPage: the HUD's pre-run tool page runs the offer; without one in the scene the
  // offer closes at once, as its close button would (the playing display shows).
  virtual void ShowPreRunToolPage();
  // ShowHurtCover: the heroine's particles show the hurt cover (or, on a shield hit, the
  // shield-hit effect) under the HUD root; nothing without a heroine or a HUD root.
  virtual void ShowHurtCover(bool shieldHit);
  // ResumeGame: the heroine's resume (which asks for the resume count-down); without a heroine
  // only the count-down is asked for.
  virtual void ResumeGame();
  // FeverCamera: the fever's entry or exit camera animation is playing.
  virtual bool FeverCamera();
  // ---- screen recording (the device's recorder) ----
  // SupportREC: the device can record its screen at all; CanStartRecording: a recording can
  // start now; IsRecording: one runs. Without a recorder (this build) all three are false.
  virtual bool SupportREC() {
    return NotConnected<bool>("HudNeighbours", "SupportREC", Awaited::ScreenRecorder, false);
  }
  virtual bool CanStartRecording() {
    return NotConnected<bool>("HudNeighbours", "CanStartRecording", Awaited::ScreenRecorder, false);
  }
  virtual bool IsRecording() {
    return NotConnected<bool>("HudNeighbours", "IsRecording", Awaited::ScreenRecorder, false);
  }
  virtual void StartRecording() { NotConnected("HudNeighbours", "StartRecording", Awaited::ScreenRecorder); }
  virtual void PauseScreenRecording() {
    NotConnected("HudNeighbours", "PauseScreenRecording", Awaited::ScreenRecorder);
  }
  // StopScreenRecording: ends a running recording, which can then be previewed
  // (CanPreviewRecording); DiscardScreenRecording drops it. Nothing records here.
  virtual void StopScreenRecording() { NotConnected("HudNeighbours", "StopScreenRecording", Awaited::ScreenRecorder); }
  virtual void DiscardScreenRecording() {
    NotConnected("HudNeighbours", "DiscardScreenRecording", Awaited::ScreenRecorder);
  }
  virtual bool CanPreviewRecording() {
    return NotConnected<bool>("HudNeighbours", "CanPreviewRecording", Awaited::ScreenRecorder, false);
  }
  // SetGuideIndex: the newbie guide's current step (-1: none will follow), on the guide service.
  virtual void SetGuideIndex(int index);

  // ---- run mode and device ----
  // The run's mode, as the run start recorded it (RunNeighbours: the event service and the
  // level-mode progress).
  virtual bool IsEventRun();
  virtual bool IsDarkMode();
  virtual bool IsGoldCityMode();
  // ChallengeLevelIndex: the level index of the dark or gold-city mode being played.
  virtual int ChallengeLevelIndex();
  // Screen: the gateway's screen class, the classes the HUD does not tell apart as Other.
  virtual ScreenClass Screen();
  // TallScreen: the gateway's screen class is one of the tall screens (iPX, Samsun).
  virtual bool TallScreen();
  // CameraSuoFang: the camera zoom of the device class.
  virtual float CameraSuoFang() { return NotConnected<float>("HudNeighbours", "CameraSuoFang", Awaited::Layout, 1.0f); }
  // ---- fever ----
  // FeverBlood: the heroine's fever blood (of 5; full without a heroine or fever mode);
  // CanNextFever: fever mode allows a new fever; Createfeverjinru, Recyclefeverjinru: the
  // fever-entry particle on the heroine (her effects) and back to its pool.
  virtual int FeverBlood();
  virtual bool CanNextFever();
  virtual void Createfeverjinru();
  virtual void Recyclefeverjinru();
  // FeverColor: the fever screen effect's colour.
  virtual engine::Color FeverColor();
  // LevelLength: the current level's length (the challenge modes' own in those modes).
  virtual float LevelLength();
  // HudEvent: what the battle display reads of the event being played (the event service's
  // newly started event and the player's standing in it).
  struct HudEvent {
    std::string end_time;            // the event's end, server wall-clock text
    std::string rank_type = "0";     // "0": ranked by score, else a task measure
    std::string target_id;           // the task measure whose icon the bonus shows
    std::string bonus_modol = "0";   // the first addition's kind: "0" a percentage, else a multiplier
    float additionSum = 0.0f;        // the event's bonus sum
    int rank = 0;                    // the player's best rank in the event
    bool hasOwnRankRecord = false;   // the service holds the player's own rank record
    int resultHistoryAmount = 0;     // the player's result history amount
  };
  // NewStartEvent: the event of this run; none without an event service (this build).
  virtual std::optional<HudEvent> NewStartEvent() {
    return NotConnected("HudNeighbours", "NewStartEvent", Awaited::LiveEvents, std::optional<HudEvent>());
  }
  // HasNetwork: the device reaches a network.
  virtual bool HasNetwork();
  // RankTypeTotal: the run's total of the event's rank measure (the task service); TaskIconByType:
  // a task measure's icon (the task service's).
  virtual float RankTypeTotal(std::string_view rankType);
  // RankMeasureTotal: what an event that does not rank by score ranks this run by (the run's
  // total of its rank measure); none when it ranks by score or there is no event.
  std::optional<float> RankMeasureTotal(const std::optional<HudEvent>& event);
  virtual std::string TaskIconByType(std::string_view targetId);
  // EventRanking: the downloaded ranking of the event being played, best first (none without
  // one or without internet); EventScore: the player's own figure in that ranking.
  struct RankEntry {
    int result = 0;
    std::string pic_string;
  };
  virtual std::optional<std::vector<RankEntry>> EventRanking() {
    return NotConnected("HudNeighbours", "EventRanking", Awaited::Rankings, std::optional<std::vector<RankEntry>>());
  }
  // StoreRankIcon: writes the icon shown for the entry at `index` back into the held ranking (an
  // entry without one takes the default icon); nothing is held without a ranking.
  virtual void StoreRankIcon(std::size_t /*index*/, const std::string& /*icon*/) {
    NotConnected("HudNeighbours", "StoreRankIcon", Awaited::Rankings);
  }
  virtual int EventScore();
  // WeaponQualitySprite: the weapon service's quality sprite of the equipped weapon ("" without
  // one).
  virtual std::string WeaponQualitySprite();

  // Current: the installed neighbours (the base answers until something is installed).
  static HudNeighbours& Current();
  // Use: installs `neighbours` (null: the base answers again) and returns what was installed.
  static std::unique_ptr<HudNeighbours> Use(std::unique_ptr<HudNeighbours> neighbours);

 protected:
  static TemporarySavePointDataManager* Tallies();
};
