// VwParts4BattleProgress: how far the heroine has run through the current level (in fever,
// through the fever road): a bar with the percentage on its moving arrow, coloured green, cyan
// and red as the level nears its end, the level number with its new-record mark, and two cheer-up
// lines per level (after 30 % and after 60 %, re-armed after 90 %). It refreshes every 45th frame
// while the run's clock runs; a new level (RefreshLevelProgress) starts it from the distance then.
//
// Example:
//   progress->DoShow();   // the bar from 0, the level label from the tallies
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine

class VwParts4BattleProgress : public engine::ComponentOf<VwParts4BattleProgress, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4BattleProgress);
  static void Messages(engine::MessageTable& table);

  static constexpr int kRefreshFrames = 45;
  static constexpr engine::Color startColor{188.0f / 255.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color MiddleColor{0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color EndColor{1.0f, 0.0f, 0.0f, 1.0f};

  // ---- notifications ----
  void SavePointStartGameInit();
  void RefreshLevelProgress();
  void ZorvFerverUiShow();
  void ZorvFerverUiHide();

  void ShowLevelProgress();
  void ShowLevel();
  void RefreshCheckPointProcessBar();
  void RefreshFeverCheckPointProcessBar();
  void setcurjindu(float percent);
  void ChangejinduColor();
  // getNum: a line number from 1 to 20 unlike the last first, second and save-point lines.
  int getNum() const;
  // currentDistance: the distance run (the local z of the heroine's holder).
  float currentDistance() const;

  engine::Ref<engine::Label> labcurLevel;
  engine::Ref<engine::GameObject> gobjJiantou;
  engine::Ref<engine::Label> labcurjindu;
  engine::Ref<engine::AtlasSprite> sprCheckPoint;
  engine::Ref<engine::AtlasSprite> sprCover;
  engine::Ref<engine::AtlasSprite> sprsliderBg;
  engine::Ref<engine::AtlasSprite> sprCoverHead;
  engine::Ref<engine::AtlasSprite> sprXiong;
  engine::Ref<engine::AtlasSprite> sprJiantou;
  engine::Ref<engine::GameObject> gobjRecord;
  engine::Ref<engine::Slider> sldCurProgress;
  engine::Ref<engine::GameObject> gobjMaxLevelShow;
  engine::Ref<engine::GameObject> gobjFeverEnd;

  inline static float processPercent = 0.0f;
  inline static engine::Color JinduColor = startColor;
  float flashProcessPercent = 0.0f;
  float flashFeverProcessPercent = 0.0f;
  float lastTotalDistance = 0.0f;
  float currentLevelLength = 2099.4058f;
  float currentFeverLevelLength = 662.5346f;
  float refreshProcessBarTime = 1.0f;
  int playBBvodiotime = 0;
  int thirdAudioRandoNumber = 0;
  int randomNumber = 0;
  float totalDistance = 0.0f;
  float distanceDelta = 0.0f;
  bool isPauseRefresh = true;

  void Call4Init() override;
  void Call4Show() override;

 protected:
  void Update() override;

 private:
  void TweenBar(float& shown, float to);
  void PlayLine(int& keep);
  engine::Tween barTween_;
};
