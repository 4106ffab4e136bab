// ChooseGame: the home screen's choose-game page, the panel that opens over the home page when
// the player asks to play: the normal endless run, live events, the dark mode and the gold city.
// It starts no run itself (each mode button carries its own click handling, which leads to the
// run starter); the mode buttons are views under its panel, so showing the panel draws them, and
// a task's way makes one of them shine; it decides which markers, guide hints and highlights show, which buttons can be
// touched while the dark-mode guide runs, and whether the guided story before a monster guide
// must come first; and it reports its use to the statistics facade.
//
// A view (ViewBase): Call4Init runs once, when the page is first initialised (registers its five
// notifications, hides the accumulated-progress group, takes the normal button's collider);
// RealShowChooseGamePage runs at each opening; ClickCloseView closes it. Its objects are the
// template's; the page only shows, hides and switches them.
//
// Example:
//   homePage->SetActive(true);                                 // the page's Call4Init runs
//   NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_CHOOSEGAME_BTH);   // opens it
#pragma once

#include "core/tables/meta/SmallTables.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class BoxCollider;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class GameStatisticsService;
class HomePageEventButton;
class HomePageGoldCity;
class HomePageQianChong;
class MyButton;
class INewbieGuideService;
class Notification;

// StarGameWay: why the page is opened.
enum class StarGameWay { All = 0, Traval = 1, Event = 2, Dark = 3, Light = 4, Weapon = 5, Equip = 6, Role = 7, Nurse = 8, None = 9 };

class ChooseGame : public engine::ComponentOf<ChooseGame, ViewBase> {
 public:
  ZORV_COMPONENT(ChooseGame);
  static void DescribeFields(engine::Fields<ChooseGame>& fields);
  static void Messages(engine::MessageTable& table);

  // The guides the page reads or bans.
  static constexpr int kGuideFirstLevel = 1;
  static constexpr int kGuideFreeCoin = 10200;
  static constexpr int kGuideGoldCity = 10201;
  static constexpr int kGuideEndlessShine = 10230;

  void Call4Init() override;
  void Call4Hide() override { ViewBase::Call4Hide(); }
  void ChooseGamebt() { RealShowChooseGamePage(StarGameWay::None); }
  void guideEventChooseGamebt() { RealShowChooseGamePage(StarGameWay::None); }
  // TaskPageGoChooseGamePage: opens the page for the way under "StarGameWay" (None without one).
  void TaskPageGoChooseGamePage(Notification* notifyData);
  void RealShowChooseGamePage(StarGameWay way);
  void ClickCloseView();
  void StartGuanQiaMode();
  void ShowChoooseGMLevel();
  void CheckNeedShowSpecialMode();
  void CheckNeedShowMapChangeTips();
  void SetGameBthPos();
  void CheckWujinShineShow();
  // CheckNeedShowGuideStart: a monster guide is due.
  bool CheckNeedShowGuideStart();
  void SetPlayCordeGuide();
  void ShowLeiji();
  void CheckGuideHaveComplete();
  void ShowDarkModeGuide();

  INewbieGuideService* m_GuideService() const;
  GameStatisticsService* m_GameStatistics() const;

  engine::Ref<engine::GameObject> gobjChooseGame;
  ZorvStrengthData strengthData;
  engine::Ref<engine::GameObject> LEIJI;
  engine::Ref<engine::Transform> wrapNormalButton;
  engine::Ref<MyButton> ChooseGameHidePanelMybutton;
  engine::Ref<engine::GameObject> GobjGuideEvent;
  engine::Ref<engine::GameObject> GuideHomeHidepanel;
  engine::Ref<engine::GameObject> GobjEvent;
  engine::Ref<engine::GameObject> GobjDarkMode;
  engine::Ref<engine::GameObject> GobjDarkModeGuide;
  engine::Ref<engine::GameObject> GobjSpecialMode;
  engine::Ref<engine::GameObject> GobjMapChangeTips;
  engine::Ref<engine::GameObject> GobjGuideStartNormalMode;
  engine::Ref<engine::GameObject> GobjShine;
  engine::Ref<engine::GameObject> GobjGuideStartGoldMode;
  engine::Ref<engine::Label> LabMapChangeLevelNomber;
  engine::Ref<engine::GameObject> GobjNormalBth;
  engine::Ref<engine::GameObject> GobjGoldBth;
  engine::Ref<engine::BoxCollider> NormalButtonBoxCollider;
  // GobjDeveloperButton: opens the developers' level chooser; hidden in builds without the
  // developer tools.
  engine::Ref<engine::GameObject> GobjDeveloperButton;

  // The three mode buttons: the components on GobjEvent, GobjDarkMode and GobjGoldBth, or null.
  HomePageEventButton* EventButton() const;
  HomePageQianChong* DarkModeButton() const;
  HomePageGoldCity* GoldCityButton() const;

 private:
  // RefreshModeButtons: the mode buttons drawn again when the page opens while it is up (a first
  // showing of the panel draws them through their own show).
  void RefreshModeButtons();
  // NewEventMarker: the page's child 1, its child 1, its child 0.
  engine::GameObject* NewEventMarker() const;
  // Markers: the normal-run and gold-city guide markers.
  void Markers(bool normal, bool gold);
  // Touchable: the normal, close, event and dark-mode buttons' touch.
  void Touchable(bool normal, bool close, bool event, bool dark);
};
