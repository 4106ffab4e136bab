// The feature guides' volumes: the tread attack, the wall climb, the huge monster and the flying
// monster with the wall climb. Each class acts, like its base, by keywords in its object's name
// (its `FeatureGuide` row below names them); the first battle's base entry runs first.
//
// Per contact of the heroine's body, in order: the intro (the guide made current, its gate fed,
// free control taken), the start, the end (control and the buttons given back) and the stop (the
// world frozen at the swipe spot, the buttons frozen), then the next step. The huge- and
// flying-monster guides can be skipped from the overlay (`CanSkipGuide`), and are marked done by
// the level's end trigger, not by their end keyword; a contact whose end keyword ran never freezes
// again.
//
// The small fixed-action volumes follow (`PlainGuideTrigger`): each acts on the heroine's body
// only, and those that switch their volume off act once until they are enabled again.
//
// Example (level template): "GuideTriggerCaitouIntro_Stop" with {"type": "GuideTriggerCaitou"}.
#pragma once

#include <string_view>

#include "guide/triggers/VwFabs4TriggerGuide.h"

// FeatureGuide: one feature guide's numbers and keywords.
struct FeatureGuide {
  enum class Kind { HugeMonster, Caitou, FeiyanZouBi, FlyMonsterAndFYZB };
  Kind kind;
  int introGuide, startGuide, endGuide;
  std::string_view introKeyword, startKeyword, endKeyword, nextKeyword;
};

class FeatureGuideTrigger : public engine::ComponentOf<FeatureGuideTrigger, VwFabs4TriggerGuide> {
 public:
  void Call4TriggerEnter(engine::GameObject* gobjCollider) override;

  // finished: the guide's last step has occurred.
  bool finished() const;
  // CanSkipGuide: the overlay's skip of this guided level was pressed (skippable guides only).
  bool CanSkipGuide() const;
  virtual const FeatureGuide& guide() const = 0;
  // TreadGuideActsAt: the tread volumes act at the run's second save-point level, and in the tread
  // guide's own level at the save-point level the level map lays it at.
  static bool TreadGuideActsAt(int difficulty);

 private:
  bool PassesExtraGate() const;
  void handlerIntro();
  void handlerStartGuide();
  void handlerEndGuide();
  void handlerStopPlayerMove();
  void handlerNextDriver();
};

class GuideTriggeHugeMonster : public engine::ComponentOf<GuideTriggeHugeMonster, FeatureGuideTrigger> {
 public:
  ZORV_COMPONENT(GuideTriggeHugeMonster);
  const FeatureGuide& guide() const override;
};

class GuideTriggerCaitou : public engine::ComponentOf<GuideTriggerCaitou, FeatureGuideTrigger> {
 public:
  ZORV_COMPONENT(GuideTriggerCaitou);
  const FeatureGuide& guide() const override;
};

class GuideTriggerFeiyanZouBi : public engine::ComponentOf<GuideTriggerFeiyanZouBi, FeatureGuideTrigger> {
 public:
  ZORV_COMPONENT(GuideTriggerFeiyanZouBi);
  const FeatureGuide& guide() const override;
};

class GuideTriggerFlyMonsterAndFYZB : public engine::ComponentOf<GuideTriggerFlyMonsterAndFYZB, FeatureGuideTrigger> {
 public:
  ZORV_COMPONENT(GuideTriggerFlyMonsterAndFYZB);
  const FeatureGuide& guide() const override;
};

// PlainGuideTrigger: a volume with one fixed action on the heroine's body. `enablesVolume`: its
// box is switched on each time it is enabled; `OnHeroine` may switch it off (SwitchOff).
class PlainGuideTrigger : public engine::ComponentOf<PlainGuideTrigger, ViewBase> {
 public:
  void Call4Show() override;
  void Call4TriggerEnter(engine::GameObject* gobjCollider) override;

 protected:
  virtual bool enablesVolume() const { return true; }
  virtual void OnHeroine() = 0;
  void SwitchOff();
};

#define ZORV_PLAIN_GUIDE_TRIGGER(Name, Enables)                                       \
  class Name : public engine::ComponentOf<Name, PlainGuideTrigger> {                  \
   public:                                                                            \
    ZORV_COMPONENT(Name);                                                             \
                                                                                      \
   protected:                                                                         \
    bool enablesVolume() const override { return Enables; }                           \
    void OnHeroine() override;                                                        \
  }

ZORV_PLAIN_GUIDE_TRIGGER(GuideIntroATKMonsterBLOOD, true);
ZORV_PLAIN_GUIDE_TRIGGER(GuideTipsFreeContal, false);
ZORV_PLAIN_GUIDE_TRIGGER(GuideTriggerEnterfever, true);
ZORV_PLAIN_GUIDE_TRIGGER(GuideTriggerFever, true);
ZORV_PLAIN_GUIDE_TRIGGER(GuideTriggerFlash, true);
ZORV_PLAIN_GUIDE_TRIGGER(GuideTriggerFlashComplete, true);
ZORV_PLAIN_GUIDE_TRIGGER(GuideTriggerStart, true);
ZORV_PLAIN_GUIDE_TRIGGER(GuideTriggerTask, true);
ZORV_PLAIN_GUIDE_TRIGGER(GuidedTrigger_EndTask, false);
ZORV_PLAIN_GUIDE_TRIGGER(FrontGuideActiveTriggerSpecial, true);
ZORV_PLAIN_GUIDE_TRIGGER(FlashGuidedEndTrigger, false);
#undef ZORV_PLAIN_GUIDE_TRIGGER

// GuideStatisticsTrigger: `stepIndex` is the level author's note of the step; nothing reads it.
class GuideStatisticsTrigger : public engine::ComponentOf<GuideStatisticsTrigger, PlainGuideTrigger> {
 public:
  ZORV_COMPONENT(GuideStatisticsTrigger);
  static void DescribeFields(engine::Fields<GuideStatisticsTrigger>& fields);
  int stepIndex = 0;

 protected:
  void OnHeroine() override { SwitchOff(); }
};

// TargetGuideTrigger: starts guide `guidedeIndex` (set on the template) unless it has occurred.
class TargetGuideTrigger : public engine::ComponentOf<TargetGuideTrigger, PlainGuideTrigger> {
 public:
  ZORV_COMPONENT(TargetGuideTrigger);
  static void DescribeFields(engine::Fields<TargetGuideTrigger>& fields);
  int guidedeIndex = 0;

 protected:
  void OnHeroine() override;
};
