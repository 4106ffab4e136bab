// VwParts4BattleScore: the run-score display at the top of the battle HUD, and the part that
// commits a kill's or a climb's gain to the run score. Outside a fever the run state only posts
// the gain (ZorvAddScore); the gain's pop-up waits and flies into the score label, and on its
// arrival the part re-bases on the run score of that moment, commits the gain and rolls the
// number there. In a fever the run state keeps the fever score and the part only displays.
// With the interface hidden for photos the gain is committed at once; pop-ups still in flight
// when the part is hidden land at once, so their gains are committed too.
//
// Also here: the climb timer `VwParts4BattleClimb`, the multiplier label
// `VwParts4BattleScoreMultiple` and the kill marker `UIMonsterKillAdd`.
//
// Example:
//   score->ZorvBattleScoreShow();      // the root shows the playing display
//   run->AddScore(50, at, false, 0);   // ... about 1.45 s later the label reads 50 more
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "hud/parts/HudTweens.h"
#include "ui/views/ViewBase.h"

class Notification;
class InGameDataManager;
class VwCells4GetScore;
namespace engine {
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine

class VwParts4BattleClimb : public engine::ComponentOf<VwParts4BattleClimb, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4BattleClimb);
  // setVal: the slider shows the time left of `total`, the label it with one decimal.
  void setVal(float cur, float total);

  engine::Ref<engine::Slider> sldTimer;
  engine::Ref<engine::Label> labTimer;

  void Call4Init() override;
};

class VwParts4BattleScore : public engine::ComponentOf<VwParts4BattleScore, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4BattleScore);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kPlainPopup = "killMonsterScore";
  static constexpr std::string_view kPerfectPopup = "killMonsterPerfectScore";
  static constexpr std::string_view kFeverPerfectPopup = "killMonsterPerfectScore_fever";
  static constexpr std::string_view kClimbTimer = "ClimbTimeSlider";

  // ---- called by the HUD root ----
  void ZorvBattleScoreShow();
  // ZorvBattleScoreHide: every child hidden; pop-ups in flight land (their gains committed) and
  // go back to the pool.
  void ZorvBattleScoreHide();

  // ---- display ----
  void setScore(std::optional<int> value);
  // playEffectAutoAddScore: rolls the number to `end`; outside a fever commits what it adds.
  void playEffectAutoAddScore(int end);
  // TweenScore: pulses the label and rolls from `now` to `dest`.
  void TweenScore(int now, int dest);
  // CallCompleteScoreGobjTween: a kill's or a climb's pop-up has arrived.
  void CallCompleteScoreGobjTween(engine::GameObject* popup, int combo, int total, int base);
  // CommitNow: a gain that no pop-up carries (the display hidden), committed as on arrival.
  void CommitNow(int total, int gain);
  // inFlight: pop-ups below the part that have not landed yet.
  int inFlight() const;

  // ---- notifications ----
  void ZorvAddScore(Notification* notification);
  void ZorvRefreshTotalScore(Notification* notification);
  void ZorvrEndFeverFlashScore(Notification* notification);
  void ZorvAddEnergyChangedScore(Notification* notification);
  void ZorvAddScoreByClimbStart();
  void ZorvAddScoreByClimbEnd();
  void ZorvFerverUiShow();
  void ZorvFerverUiHide();

  engine::Ref<engine::Label> labDefen_Lable;
  engine::Ref<engine::Label> labBest;
  engine::Ref<engine::AtlasSprite> sprDefen_jiangbei;
  engine::Ref<engine::AtlasSprite> sprDefen_bg;
  HudPulse FlashTotalScoreSequence1;
  engine::Tween FlashTotalScoreSequence2;
  float tweenScoreScaleScaleEnlarge = 1.6f;
  float tweenScoreScaleTimeEnlarge = 0.05f;
  float tweenScoreScaleTimeShrink = 0.09f;
  bool CanShowNewBestScroe = true;
  int flashScore = 0;
  int AddScroe = 0;
  bool isUpdateClimbScore = false;
  int climbScore = 0;
  engine::Ref<VwParts4BattleClimb> partClimb;
  engine::Ref<VwCells4GetScore> vcellSocre4Climb;
  float scaleClimb = 1.2f;
  engine::Vector3 scoreEndPos{-142.0f, 528.0f, 0.0f};

  void Call4Init() override;

 protected:
  void Update() override;

 private:
  VwCells4GetScore* getVwGetScore(std::string_view popupTemplate, int value, engine::Vector3 position, bool isLocal,
                                  int perfect);
  static InGameDataManager* Run();
  static bool InFever();
  void ReturnPopup(engine::GameObject* popup);
  // RestingPlace: where a kill's pop-up waits before its flight (local to this part).
  engine::Vector3 RestingPlace(engine::Vector3 earnedAt, float popupLocalX) const;

  int historyMaxScore_ = 0;
  // pendingFeverEnd_: the roll after a fever's end waits one frame.
  std::optional<int> pendingFeverEnd_;
};

class VwParts4BattleScoreMultiple : public engine::ComponentOf<VwParts4BattleScoreMultiple, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4BattleScoreMultiple);
  static void Messages(engine::MessageTable& table);

  void ZorvrRefreshScoreMultiple(Notification* notification);
  void ZorvFerverUiShow();
  void ZorvFerverUiHide();

  engine::Ref<engine::Label> labMultiple;
  engine::Ref<engine::AtlasSprite> sprTitle;
  engine::Ref<engine::AtlasSprite> labDesc;
  engine::Ref<engine::AtlasSprite> labDescBg;

  void Call4Init() override;
};

// UIMonsterKillAdd: a marker that, each time its object is activated, shows fully and goes away
// again 1.51 s later.
class UIMonsterKillAdd : public engine::ComponentOf<UIMonsterKillAdd> {
 public:
  ZORV_COMPONENT(UIMonsterKillAdd);
  static constexpr float kShownSeconds = 1.51f;
  engine::Ref<engine::AtlasSprite> UiMonsterAdd;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float shownFor_ = 0.0f;
};
