// The two ladder pages: ZorvDarkPageContral ("DarkPage", the dark-mode tower) and
// ZorvGoldCityPageContral ("GoldCityPage", the gold city). The home's mode button builds the page
// and sends it "ResetDarkList" / "ResetGoldCityList" with the level to centre; the page lays its
// rows out (one per travel after the special row), clips the UI model cameras to its region,
// writes its header (the current level, or the travel still to reach), scrolls to the level's
// row and receives every start request of its mode (its own start button and its cells). A
// start whose travel is not reached only tells the travel (the current level's); otherwise the
// run's mode and level go to the level-mode progress, the counters advance and the run starter
// takes over. The dark mode's start spends its joins, and short of joins opens the buy-times
// window, whose confirm starts the level after the delay.
//
// What the two pages do differently (rows, start positions, header colours, the guide, the
// counters' order) follows LadderMode and the page's own class.
//
// Example:
//   page->SendMessage("ResetDarkList", level);   // the home's dark-mode button
#pragma once

#include <string>

#include "core/services/Gateway.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "events/ladder/LadderMode.h"
#include "events/ladder/LadderRows.h"

class DarkJoinTimesControl;
class Notification;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class ParticleSystem;
}  // namespace engine

// LadderHeader: what the header shows for current level L with unlock travel T, best travel B and
// highest level M: the travel to reach (two digits, "???" at the last travel) or the level.
struct LadderHeader {
  bool travelLocked = false;  // B < T
  std::string unlockTravel;   // T in two digits
  std::string levelName;      // "???" at the last travel, else the travel's name
  std::string levelNumber;    // L in two digits; "--" when the level has no record
  bool hard = false;          // level L is a big reward
  bool showFight = false, showTravelUnlock = false, showMaxButton = false;
};
LadderHeader LadderHeaderFor(const LadderMode& mode, int level, int bestTravel);

// LadderOpenY: where the list's panel starts for row index `index` (its row pitch `itemSize`).
int LadderOpenY(const LadderMode& mode, int index, int itemSize, ResolutionType screen);

template <class Self>
class LadderPage : public engine::ComponentOf<Self> {
 public:
  static void DescribeFields(engine::Fields<Self>& fields);
  static void Messages(engine::MessageTable& table);

  // Reset: the page for `CurLevel` (the opener's "ResetDarkList" / "ResetGoldCityList").
  void Reset(int CurLevel);
  void ResetListById(int realIndex, engine::GameObject* go);
  void SetCameraClip();
  void SetLevelNumb();
  void SetScrollViewOpen(int Index);
  std::string GetTheTravelName(int Travel) const { return Mode().TravelName(Travel); }
  // StartLevelModeGame: the start button: a start request for the current level.
  void StartLevelModeGame();
  // StartRequest: a start request's "LevelNum" (a bad one is logged and ignored).
  void StartRequest(Notification* notification);
  void ShowUnlockLevel();
  // DelayedStart: the routine start after 0.5 s with every button frozen (a pending one replaced).
  void DelayedStart(int LevelNuber);
  void ShowGuide(bool iStart);
  void ShowCompleteMaxLevelTip() { ShowGuide(false); }
  void CloseGuideTips();
  void ClosePage();

  engine::Ref<engine::GameObject> GobjList, GobjscrollViewClose, GobjGuideTips, GobjGuideIntro, GobjTravelUnlock, GobjFight;
  engine::Ref<LadderList> M_ListWrapContent;
  engine::Ref<engine::Label> LabLevelNum, LabUnlockTravel, LabLevelName, LabGuidIntro;
  engine::Vector4 normal{0, 0.088f, 1, 0.823f}, ipxnormal{0, 0.111f, 1, 0.779f}, samsunnormal{0, 0.111f, 1, 0.779f},
      iPadPronormal{0, 0.117f, 1, 0.7552f}, SonYnormal{0, 0.072f, 1, 0.8555f}, HuwWainormal{0, 0.077f, 1, 0.8455f};
  // openY: the list panel's target of the last SetScrollViewOpen.
  int openY = 0;

 protected:
  void Start() override;
  static const LadderMode& Mode() { return Self::kMode(); }
  Self& self() { return static_cast<Self&>(*this); }

 private:
  engine::Routine DelayStart(int level);
  engine::Routine WaitForGuideIntro();
};

class ZorvDarkPageContral : public LadderPage<ZorvDarkPageContral> {
 public:
  ZORV_COMPONENT(ZorvDarkPageContral);
  static void DescribeFields(engine::Fields<ZorvDarkPageContral>& fields);
  static void Messages(engine::MessageTable& table);
  static const LadderMode& kMode() { return LadderMode::Dark(); }
  using Row = ZorvTiaoZhanArenItem;

  void ResetDarkList(int CurLevel);
  void ResetDarkListById(int realIndex, engine::GameObject* go) { ResetListById(realIndex, go); }
  void StartLevelModeGameForNotification(Notification* notification) { StartRequest(notification); }
  void StarDarkGame(int LevelNuber) { DelayedStart(LevelNuber); }
  // RealStartDarkMode: the level's joins spent (short of joins the buy-times window opens and
  // nothing starts), then the mode and level recorded, the run started and the counters advanced.
  void RealStartDarkMode(int LevelNum);
  void RealStart(int LevelNum) { RealStartDarkMode(LevelNum); }
  void ShowBuyJoinTimesWindow(int LevelNomber);
  void ShowBuyJoinTimesWindowForCurrent() { ShowBuyJoinTimesWindow(Mode().CurrentLevel()); }
  void HeaderColours(bool hard);
  void ShowMaxLevelButton(bool show);
  void GuideSound(bool opening);
  void Opened();
  void TravelTooLow() {}

  engine::Ref<engine::GameObject> GobjMaxLevelStartBth, GobjDarkTimeInfo;
  engine::Ref<engine::AtlasSprite> SprHardICON;
  engine::Ref<engine::ParticleSystem> ParticHardICON;
  engine::Ref<DarkJoinTimesControl> CurDarkJoinTimesControl;
  engine::Color HardColor = engine::Color::FromColor32({255, 0, 100, 255});
};

class ZorvGoldCityPageContral : public LadderPage<ZorvGoldCityPageContral> {
 public:
  ZORV_COMPONENT(ZorvGoldCityPageContral);
  static void DescribeFields(engine::Fields<ZorvGoldCityPageContral>& fields);
  static void Messages(engine::MessageTable& table);
  static const LadderMode& kMode() { return LadderMode::Gold(); }
  using Row = ZorvGoldTiaoZhanArenItem;

  void ResetGoldCityList(int CurLevel);
  void ResetGoldCitycListById(int realIndex, engine::GameObject* go) { ResetListById(realIndex, go); }
  void StartGoldCityLevelModeGameForNotification(Notification* notification) { StartRequest(notification); }
  void StarGoldCityGame(int LevelNuber) { DelayedStart(LevelNuber); }
  void RealStartGoldCityMode(int LevelNum);
  void RealStart(int LevelNum) { RealStartGoldCityMode(LevelNum); }
  // ShowUnlockTipsShowClickOutGuide: told the travel is too low: the flag, the home's play-button
  // guide and the mark to leave and upgrade the weapon.
  void ShowUnlockTipsShowClickOutGuide();
  void ShowBuyJoinTimesWindow(int /*LevelNomber*/) {}
  void HeaderColours(bool hard);
  // ShowMaxLevelButton: the gold city has no highest-level button.
  void ShowMaxLevelButton(bool /*show*/) {}
  void GuideSound(bool /*opening*/) {}
  void Opened();
  void TravelTooLow() { ShowUnlockTipsShowClickOutGuide(); }
  bool iSNeedShowGoldCityGuide() const;
  bool isNeedShowGuideToUpGradeWeapon() const;
  bool isUnLockTravelNeedTips() const { return _clickTipsTravelLess; }

  engine::Ref<engine::GameObject> GobjGuideStartGame, GobjGuideCloseToUpWeapon;
  bool _clickTipsTravelLess = false;
};

void RegisterLadderPageComponents();
