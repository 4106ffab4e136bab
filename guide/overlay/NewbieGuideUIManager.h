// NewbieGuideUIManager: the guide overlay over home ("SC_Home") and over a run ("SC_Game"). It
// draws whatever step the guide service holds as current (the service calls TryShowGuide after
// every advance an input makes) and the hints, intros, highlights and end panels the level's
// volumes ask for by notification; it drives the slow motion of a step: a talk freezes the world
// at 0.00001, an arrow ramps it down to 0.001 before the arrow shows, and closing a step sets a
// slowed world back to 1 and the heroine going again.
//
// It finds its parts by child position under its own object (and three end panels by name):
//   0 hints (0 neutral, 1..4 the left, right, up, down arrows with the clip "zuohua" at 0/0,
//     5 the plain description), 1 conversation boxes (0/0 and 0/1 labels, 1 the icon, 2 close,
//     box 0's 3 and 4 the skip and keep-going buttons of a run), 2 the input blocker, 4 the effect
//     holder, 6 the highlight group (0/0 label, 0/1 ring, 1 hand, 2 marker), 7 the max marker,
//     8 the intro backdrop, 9 the monster-bar pointer (optional); "5_EndBattle",
//     "10_DarkEndBattle", "11_GoldenEndBattle". A missing part is skipped.
//
// Leaving the scene or destroying the overlay never leaves the world slowed.
//
// Example (page template "UI/NewbieGuideUI"): {"type": "NewbieGuideUIManager"} on the root.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/services/INewbieGuideService.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Sequence.h"

class Notification;
class Player;

class NewbieGuideUIManager : public engine::ComponentOf<NewbieGuideUIManager>, public INewbieGuideUIManager {
 public:
  ZORV_COMPONENT(NewbieGuideUIManager);
  static void DescribeFields(engine::Fields<NewbieGuideUIManager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view NO_ICON_STATUS = "NO_ICON_STATUS";
  static constexpr std::string_view SINGLE_GUIDE_PLAIN_DESC = "SINGLE_GUIDE_PLAIN_DESC";
  // The arrow ramp's first leg, and an air step's.
  static constexpr float kRampSeconds = 0.351f;
  static constexpr float kAirRampSeconds = 0.001f;
  static constexpr float kTalkScale = 0.00001f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TryShowGuide() override;
  bool isFinishedGuidByIndex(int index) const;
  bool isFinishedBattleGuid() const { return isFinishedGuidByIndex(0); }
  void SetTimeScale();
  void setArrowAnimationSpeed(int index, float timeScale);
  void RealShowArrowForGuideTips(int index, float timeScale);
  void CheckPauseGameStatus(const NewbieGuideStepData* step);
  void CloseAllUIVissionEffect();
  void CloseAllConversation();
  void CloseAllEffect();
  void showArrowNow(int index);
  void callBack4Slowly(int index) { showArrowNow(index); }

  // Bound to the page's controls.
  void CLoseIntro();
  void SkipGuide();

  // The notification handlers (named like their notifications).
  void ShowSinglePlainDesc(Notification* notification);
  void ShowSinglePlainDescNotClose(Notification* notification);
  void guideShowArrowImmediate();
  void ShowArrowForGuideTips(Notification* notification);
  void CloseAllHint();
  void showintroANDguangquan(Notification* notification);
  void ShowGuideTaskGuangQuan();
  void shoumax();
  void Showguidefever();
  void Closeshouzhi();
  void ShowSkipBth();
  void showGuideBattleEndUI() { ShowNamed("5_EndBattle", true); }
  void hideGuideBattleEndUI() { ShowNamed("5_EndBattle", false); }
  void showDarkModeEndUI() { ShowNamed("10_DarkEndBattle", true); }
  void hideDarkModeEndUI() { ShowNamed("10_DarkEndBattle", false); }
  void showGoldCityModeEndUI() { ShowNamed("11_GoldenEndBattle", true); }
  void hideGoldCityModeEndUI() { ShowNamed("11_GoldenEndBattle", false); }

  // The ring positions per screen class (local positions; the template may give others).
  engine::Vector3 GuideJokerHP{-490, 468, -2200}, IpxGuideJokerHP{-490, 583, -2200}, SonYGuideJokerHP{-490, 712, -2200};
  engine::Vector3 GuideRoleHP{-217, -149, -2200}, HuaWeiHpRoleHP{-217, -279, -2200}, SBsamsunHpRoleHP{-217, -477, -2200},
      GpadGuideRoleHP{-181, -149, -2200}, Other1GuideRoleHP{-195, -149, -2200}, Other2GuideRoleHP{-199, -149, -2200},
      ipadGuideRoleHP{-93, -149, -2200};
  engine::Vector3 GuideRoleATK{-217, -80, -2200}, HuaWeiHpRoleATK{-217, -210, -2200}, SBsamsunHpRoleATK{-217, -408, -2200},
      GpadGuideRoleATK{-181, -80, -2200}, Other1GuideRoleATK{-195, -80, -2200}, Other2GuideRoleATK{-199, -80, -2200},
      ipadGuideRoleATK{-102, -80, -2200};
  engine::Vector3 GuideTask{-274, -228, -2200}, SonYGuideTask{-274, -560, -2200}, SBsamsunGuideTask{-274, -568, -2200},
      HuaweiGuideTask{-274, -350, -2200}, GpadGuideTask{-202, -228, -2200}, Other1GuideTask{-252, -228, -2200},
      Other2GuideTask{-256, -228, -2200}, ipadGuideTask{-171, -228, -2200};

  engine::Ref<engine::Transform> FingerContianer, ConversationContioner, effectParentTrans;
  engine::Ref<engine::GameObject> ClikcCloseCoversationBth, hidePanelObj, GobjDontLock, GobjKeepGoON;
  float timeScaleTweener = 1.0f;
  engine::Sequence Sequence1;
  bool isExcuteSlowly = false;
  int curGuideIconIndex = -1;
  bool isTaskGuide = false;

 private:
  engine::Transform* At(std::initializer_list<int> path) const;
  void Show(std::initializer_list<int> path, bool shown) const;
  void ShowNamed(std::string_view name, bool shown) const;
  void SetLabel(engine::Transform* at, const std::string& text) const;
  void setArrowEffect(int index, bool isAir);
  void ShowPlainDesc(Notification* notification);
  engine::Routine DelayToPermitClickContinueButton(engine::Ref<engine::Transform> box);
  engine::Routine DelayTweenArrowShow(int index);
  engine::Routine DelayClosePlainDesc();
  bool InRunScene() const;
  bool InHomeScene() const;
  // RestoreWorld: a slowed world back to 1 and the heroine going again.
  void RestoreWorld();

  // The fever hint shows inside a run, which may not build texts: localised as the run's overlay
  // starts, and its label given room for it then.
  std::string feverHint_;
};

// ConversationClick: the click on a conversation box: reports it to the guide service and tells
// the weapon pages what follows in guides 6 and 13.
class ConversationClick : public engine::ComponentOf<ConversationClick> {
 public:
  ZORV_COMPONENT(ConversationClick);
  static void Messages(engine::MessageTable& table);
  void OnClick();
};
