// HudNeighbours: what the battle HUD asks beyond its folder, adapted to its questions: the revive
// dialog and the result page at a run's end (pages of other folders), the save-point tallies'
// loot records and difficulty read as the trophy column shows them, the pause and resume pages,
// the ladder level being played, the device's screen class and camera zoom, the fever colour, the
// level length, the death statistics, and the live event's run and ranking as the HUD's own
// records (`HudEvent`, `RankEntry`). Whether the run plays a ladder is asked of the level-mode
// progress itself. Tests install a fake with `Use` and put back what they found.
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

#include "analytics/Analytics.h"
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
  virtual void ReportStatistic(StatisticsEvent event, int value);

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

  // ---- pages of other subsystems ----
  // ResumeGame: the heroine's resume (which asks for the resume count-down); without a heroine
  // only the count-down is asked for.
  virtual void ResumeGame();
  // FeverCamera: the fever's entry or exit camera animation is playing.
  virtual bool FeverCamera();
  // ---- screen recording (the device's recorder) ----
  // SupportREC: the device can record its screen at all; CanStartRecording: a recording can
  // start now; IsRecording: one runs. Without a recorder (this build) all three are false.
  virtual bool SupportREC();
  virtual bool CanStartRecording();
  virtual bool IsRecording();
  virtual void StartRecording();
  virtual void PauseScreenRecording();
  // StopScreenRecording: ends a running recording, which can then be previewed
  // (CanPreviewRecording); DiscardScreenRecording drops it. Nothing records here.
  virtual void StopScreenRecording();
  virtual void DiscardScreenRecording();
  virtual bool CanPreviewRecording();
  // SetGuideIndex: the newbie guide's current step (-1: none will follow), on the guide service.
  virtual void SetGuideIndex(int index);

  // ---- run mode and device ----
  // ChallengeLevelIndex: the level index of the dark or gold-city mode being played.
  virtual int ChallengeLevelIndex();
  // Screen: the gateway's screen class, the classes the HUD does not tell apart as Other.
  virtual ScreenClass Screen();
  // TallScreen: the gateway's screen class is one of the tall screens (iPX, Samsun).
  virtual bool TallScreen();
  // CameraSuoFang: the camera zoom of the device class.
  virtual float CameraSuoFang();
  // ---- fever ----
  // FeverBlood: the heroine's fever blood (of 5; full without a heroine or fever mode);
  // CanNextFever: fever mode allows a new fever; Createfeverjinru: the fever-entry particle on
  // the heroine (her effects; the run seam's Recyclefeverjinru puts it back in its pool).
  virtual int FeverBlood();
  virtual bool CanNextFever();
  virtual void Createfeverjinru();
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
  // NewStartEvent: the event service's newly started event; none before the first event run.
  virtual std::optional<HudEvent> NewStartEvent();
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
  virtual std::optional<std::vector<RankEntry>> EventRanking();
  // StoreRankIcon: writes the icon shown for the entry at `index` back into the held ranking (an
  // entry without one takes the default icon); nothing is held without a ranking.
  virtual void StoreRankIcon(std::size_t index, const std::string& icon);
  virtual int EventScore();

  // Current: the installed neighbours (the base answers until something is installed).
  static HudNeighbours& Current();
  // Use: installs `neighbours` (null: the base answers again) and returns what was installed.
  static std::unique_ptr<HudNeighbours> Use(std::unique_ptr<HudNeighbours> neighbours);

 protected:
  static TemporarySavePointDataManager* Tallies();
};
