/*
 * Draws the guide step that the guide service holds and the hints asked for by notification.
 * TryShowGuide clears the previous step, then opens a conversation box or places a hint, and for
 * an arrow a tween chain slows the game before it appears. Other handlers are reached through the
 * observers added in Start and the entries in Messages. These paths share the engine's time scale,
 * the heroine's clock and movement, and the named routines, so closing must stop the tween before
 * it restores the world. ConversationClick passes clicks back to the service.
 */
#include "guide/overlay/NewbieGuideUIManager.h"

#include <cstdlib>

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "guide/NewbieGuideService.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "ui/controls/MyButton.h"

namespace {

INewbieGuideService* Guides() { return Factory()->GetNewbieGuideService(); }
std::string NewbieGuideUIManagerLanguage(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
ResolutionType Screen() { return Factory()->GetGateway()->GetResolutionType(); }

// Null is accepted so that a result of ChildOf or At can be passed straight in when a part is
// absent.
void SetActive(engine::Transform* at, bool shown) {
  if (at != nullptr) at->gameObject()->SetActive(shown);
}

// A null parent or an index outside 0 to childCount - 1 gives null, so calls can be nested without
// a check at each level. Index -1, which curGuideIconIndex holds when no step is drawn, also ends
// here as null.
engine::Transform* ChildOf(engine::Transform* at, int index) {
  return at != nullptr && index >= 0 && index < at->childCount() ? at->GetChild(index) : nullptr;
}

// InRunTaskPanel: the in-run task panel a task highlight moved. The run's HUD page keeps it as
// LevelTaskPanel/ActiveArea while the overlay sits in its own slot beside the HUD; an overlay
// placed under a page of the HUD's shape finds it as that page's second child's first child.
engine::Transform* InRunTaskPanel(engine::Transform* page) {
  if (engine::GameObject* hudPanel = engine::GameObject::Find("LevelTaskPanel")) {
    if (engine::Transform* area = hudPanel->transform()->Find("ActiveArea")) return area;
  }
  return ChildOf(ChildOf(page, 1), 0);
}

// A null notification, a missing key and a value stored as another type all come back as an empty
// string, so callers can't tell these cases from a text that is really empty.
std::string TextOf(Notification* notification, std::string_view key) {
  if (notification == nullptr) return {};
  if (const auto* text = notification->Find<std::string>(key)) return *text;
  return {};
}

// The ring positions of a screen class: the iPad rows serve both iPads.
const engine::Vector3& ByScreen(ResolutionType screen, const engine::Vector3& other, const engine::Vector3& huawei,
                                const engine::Vector3& sbSamsun, const engine::Vector3& gpad, const engine::Vector3& other1,
                                const engine::Vector3& other2, const engine::Vector3& ipad) {
  // The result refers to one of the caller's own arguments, so pass fields and not temporaries if
  // it is kept. The seven rows share one type, so swapped arguments still compile. Samsun, iPX and
  // SonyXperia1 have no case and take the first row; a caller that wants a Sony position has to
  // choose it before calling.
  switch (screen) {
    case ResolutionType::HuaWei: return huawei;
    case ResolutionType::SBSamsun: return sbSamsun;
    case ResolutionType::Gpad: return gpad;
    case ResolutionType::Other1: return other1;
    case ResolutionType::Other2: return other2;
    case ResolutionType::iPad:
    case ResolutionType::iPadPro: return ipad;
    default: return other;
  }
}

}  // namespace

void NewbieGuideUIManager::DescribeFields(engine::Fields<NewbieGuideUIManager>& fields) {
  using M = NewbieGuideUIManager;
  // The strings are the names under which a template can override the positions, so renaming one
  // affects templates as well as code. Start copies IpxGuideJokerHP or SonYGuideJokerHP over
  // GuideJokerHP on some screens, and there an overridden GuideJokerHP is replaced.
  fields.Add("GuideJokerHP", &M::GuideJokerHP)
      .Add("IpxGuideJokerHP", &M::IpxGuideJokerHP)
      .Add("SonYGuideJokerHP", &M::SonYGuideJokerHP)
      .Add("GuideRoleHP", &M::GuideRoleHP)
      .Add("HuaWeiHpRoleHP", &M::HuaWeiHpRoleHP)
      .Add("SBsamsunHpRoleHP", &M::SBsamsunHpRoleHP)
      .Add("GpadGuideRoleHP", &M::GpadGuideRoleHP)
      .Add("Other1GuideRoleHP", &M::Other1GuideRoleHP)
      .Add("Other2GuideRoleHP", &M::Other2GuideRoleHP)
      .Add("ipadGuideRoleHP", &M::ipadGuideRoleHP)
      .Add("GuideRoleATK", &M::GuideRoleATK)
      .Add("HuaWeiHpRoleATK", &M::HuaWeiHpRoleATK)
      .Add("SBsamsunHpRoleATK", &M::SBsamsunHpRoleATK)
      .Add("GpadGuideRoleATK", &M::GpadGuideRoleATK)
      .Add("Other1GuideRoleATK", &M::Other1GuideRoleATK)
      .Add("Other2GuideRoleATK", &M::Other2GuideRoleATK)
      .Add("ipadGuideRoleATK", &M::ipadGuideRoleATK)
      .Add("GuideTask", &M::GuideTask)
      .Add("SonYGuideTask", &M::SonYGuideTask)
      .Add("SBsamsunGuideTask", &M::SBsamsunGuideTask)
      .Add("HuaweiGuideTask", &M::HuaweiGuideTask)
      .Add("GpadGuideTask", &M::GpadGuideTask)
      .Add("Other1GuideTask", &M::Other1GuideTask)
      .Add("Other2GuideTask", &M::Other2GuideTask)
      .Add("ipadGuideTask", &M::ipadGuideTask);
}

void NewbieGuideUIManager::Messages(engine::MessageTable& table) {
  using M = NewbieGuideUIManager;
  // These entries and the observer list in Start have to be kept in step. CLoseIntro and SkipGuide
  // are listed here but have no observer there, because the page's controls call them.
  table.Add(ZORV_MESSAGE(M, ShowSinglePlainDesc));
  table.Add(ZORV_MESSAGE(M, ShowSinglePlainDescNotClose));
  table.Add(ZORV_MESSAGE(M, guideShowArrowImmediate));
  table.Add(ZORV_MESSAGE(M, ShowArrowForGuideTips));
  table.Add(ZORV_MESSAGE(M, CloseAllHint));
  table.Add(ZORV_MESSAGE(M, showintroANDguangquan));
  table.Add(ZORV_MESSAGE(M, ShowGuideTaskGuangQuan));
  table.Add(ZORV_MESSAGE(M, shoumax));
  table.Add(ZORV_MESSAGE(M, Showguidefever));
  table.Add(ZORV_MESSAGE(M, Closeshouzhi));
  table.Add(ZORV_MESSAGE(M, ShowSkipBth));
  table.Add(ZORV_MESSAGE(M, showGuideBattleEndUI));
  table.Add(ZORV_MESSAGE(M, hideGuideBattleEndUI));
  table.Add(ZORV_MESSAGE(M, showDarkModeEndUI));
  table.Add(ZORV_MESSAGE(M, hideDarkModeEndUI));
  table.Add(ZORV_MESSAGE(M, showGoldCityModeEndUI));
  table.Add(ZORV_MESSAGE(M, hideGoldCityModeEndUI));
  table.Add(ZORV_MESSAGE(M, CLoseIntro));
  table.Add(ZORV_MESSAGE(M, SkipGuide));
}

// The pointer is static, so the overlay that woke last is the one published.
void NewbieGuideUIManager::Awake() { NewbieGuideService::newbieGuideUIManager = this; }

void NewbieGuideUIManager::OnDestroy() {
  // Cleared only while it still points here: if another overlay has woken in the meantime, its
  // pointer must survive this one's destruction.
  if (NewbieGuideService::newbieGuideUIManager == this) NewbieGuideService::newbieGuideUIManager = nullptr;
  // The tween is killed before the scale is reset, since its updates write the time scale and
  // would slow the game again.
  Sequence1.Kill();
  if (engine::Time::timeScale() < 1.0f) engine::Time::SetTimeScale(1.0f);
}

// The name is compared exactly. A scene that is neither of the two gets the effect holder and the
// hint clearing, but no run buttons.
bool NewbieGuideUIManager::InRunScene() const { return engine::SceneManager::GetActiveScene().name() == "SC_Game"; }
bool NewbieGuideUIManager::InHomeScene() const { return engine::SceneManager::GetActiveScene().name() == "SC_Home"; }

engine::Transform* NewbieGuideUIManager::At(std::initializer_list<int> path) const {
  engine::Transform* at = transform();
  // A missing child turns the rest of the walk into null. For example {6, 0, 1} means child 6,
  // then its child 0, then that one's child 1; an empty path gives the overlay itself.
  for (const int index : path) at = ChildOf(at, index);
  return at;
}

void NewbieGuideUIManager::Show(std::initializer_list<int> path, bool shown) const { SetActive(At(path), shown); }

void NewbieGuideUIManager::ShowNamed(std::string_view name, bool shown) const {
  engine::Transform* root = transform();
  // Walks the direct children only and doesn't stop at the first match, so every child with that
  // name is switched.
  for (int i = 0; i < root->childCount(); ++i) {
    if (root->GetChild(i)->gameObject()->name() == name) SetActive(root->GetChild(i), shown);
  }
}

void NewbieGuideUIManager::SetLabel(engine::Transform* at, const std::string& text) const {
  if (at == nullptr) return;
  if (auto* label = at->gameObject()->GetComponent<engine::Label>()) label->AssignText(text);
}

void NewbieGuideUIManager::Start() {
  FingerContianer = At({0});
  ConversationContioner = At({1});
  hidePanelObj = At({2}) != nullptr ? At({2})->gameObject() : nullptr;
  const ResolutionType screen = Screen();
  // On these two screens the whole overlay also moves down by 137 units, which shifts every part
  // placed relative to it.
  if (screen == ResolutionType::Samsun || screen == ResolutionType::iPX) {
    GuideJokerHP = IpxGuideJokerHP;
    engine::Vector3 at = transform()->localPosition();
    at.y -= 137.0f;
    transform()->SetLocalPosition(at);
  } else if (screen == ResolutionType::SonyXperia1) {
    GuideJokerHP = SonYGuideJokerHP;
  }
  if (transform()->childCount() > 8) Show({9}, false);
  // At home the holder stays unset, and CloseAllEffect returns at once when it finds none.
  if (!InHomeScene()) effectParentTrans = At({4});
  if (InRunScene()) {
    if (engine::Transform* skip = At({1, 0, 3})) GobjDontLock = skip->gameObject();
    if (engine::Transform* close = At({1, 0, 2})) ClikcCloseCoversationBth = close->gameObject();
    if (engine::Transform* keep = At({1, 0, 4})) GobjKeepGoON = keep->gameObject();
    // The skip button starts hidden and is brought up by ShowSkipBth.
    if (GobjDontLock) GobjDontLock->SetActive(false);
    feverHint_ = NewbieGuideUIManagerLanguage("Guide_Game_Fever");
    SetLabel(At({6, 0, 0}), feverHint_);
  }
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (const std::string_view name :
       {ZorVNotificationConstant::SHOW_SINGLE_PLAIN_DESC, ZorVNotificationConstant::SHOW_SINGLE_PLAIN_DESC_NOT_CLOSE,
        ZorVNotificationConstant::GUIDE_SHOW_ARROW_IMMEDIATE, ZorVNotificationConstant::SHOW_ARROW_FOR_GUIDETIPS,
        ZorVNotificationConstant::CLOSE_ALLHINT_ARROW, ZorVNotificationConstant::SHOW_INTRO_AND_GUANG,
        ZorVNotificationConstant::GUIDE_SHOW_TASK_GUANGQUAN, ZorVNotificationConstant::GUIDE_SHOW_MAX,
        ZorVNotificationConstant::SHOW_GUIDE_FEVER, ZorVNotificationConstant::CLOSE_SHOUZHI,
        ZorVNotificationConstant::SHOW_CONVERSATION_SKIPBTH, ZorVNotificationConstant::SHOW_GUIDE_BATTLE_END_UI,
        ZorVNotificationConstant::HIDE_GUIDE_BATTLE_END_UI, ZorVNotificationConstant::SHOW_DARKMODE_END_UI,
        ZorVNotificationConstant::HIDE_DARKMODE_END_UI, ZorVNotificationConstant::SHOW_GOLDCITYMODE_END_UI,
        ZorVNotificationConstant::HIDE_GOLDCITYMODE_END_UI}) {
    centre->AddObserver(this, name);
  }
}

bool NewbieGuideUIManager::isFinishedGuidByIndex(int index) const { return Guides()->IsGuideOccured(index); }

// Copies the tweened value to the engine. It is 1 until a ramp has moved it, and afterwards it
// keeps the last value that ramp wrote.
void NewbieGuideUIManager::SetTimeScale() { engine::Time::SetTimeScale(timeScaleTweener); }

// ---- the current step ------------------------------------------------------------------------

void NewbieGuideUIManager::TryShowGuide() {
  INewbieGuideService* guides = Guides();
  const int guide = guides->GetGuideIndex();
  // While the event guide's middle step is current the new step is drawn over the old one.
  if (guide != NewbieGuideService::GUIDE_EVENT_MIDDLE) CloseAllUIVissionEffect();
  Player* heroine = Player::sharedPlayer();
  if (guide == -1) {
    if (heroine != nullptr) heroine->SetIntroType(-1);
    return;
  }
  const NewbieGuideStepData* step = guides->GetGuideStepData();
  if (step == nullptr) return;
  const int line = guides->GetConversationIndex();
  // The line index is checked against the list, so a step whose lines are used up falls through to
  // the hint part below.
  if (step->HasConversation && line >= 0 && line < static_cast<int>(step->conversation.size())) {
    engine::Time::SetTimeScale(kTalkScale);
    if (heroine != nullptr && heroine->isStarted) NotificationCenter::Post(this, NotificationConstant::INGAME_PAUSE_GAME);
    // The box and icon lists may be shorter than the list of lines. A line without a box entry
    // uses box 0, and one without an icon entry uses the default sprite, as an empty name or
    // NO_ICON_STATUS does.
    const int boxIndex = line < static_cast<int>(step->coachConversationIndex.size()) ? step->coachConversationIndex[line] : 0;
    engine::Transform* box = ChildOf(ConversationContioner.Get(), boxIndex);
    if (box == nullptr) {
      engine::Log::Warning("guide overlay: no conversation box " + std::to_string(boxIndex), this);
      return;
    }
    SetLabel(ChildOf(ChildOf(box, 0), 0), NewbieGuideUIManagerLanguage(step->conversation[line]));
    SetLabel(ChildOf(ChildOf(box, 0), 1), NewbieGuideService::guideDesc(*step));
    if (engine::Transform* icon = ChildOf(box, 1)) {
      const std::string name = line < static_cast<int>(step->conversationIconName.size()) ? step->conversationIconName[line] : "";
      if (auto* sprite = icon->gameObject()->GetComponent<engine::AtlasSprite>()) {
        sprite->SetSpriteName(name == NO_ICON_STATUS || name.empty() ? "Player_Icon_Gantanhao" : name);
      }
      icon->gameObject()->SetActive(true);
    }
    // The box is filled in first and becomes visible only when the routine runs.
    // CloseAllConversation stops the routine by this same name, so the two strings must match.
    StartRoutine("DelayToPermitClickContinueButton", DelayToPermitClickContinueButton(box));
    return;
  }
  // CheckPauseGameStatus uses the same 99 for "PlainDesc". For a swipe step it is replaced by the
  // direction's value, 0 to 3, once the arrow is shown.
  if (heroine != nullptr) heroine->SetIntroType(99);
  curGuideIconIndex = step->guideIconIndex;
  engine::Transform* hint = ChildOf(FingerContianer.Get(), curGuideIconIndex);
  if (hint == nullptr) return;
  hint->SetLocalPosition(step->guideIconPositon);
  // The text parts may still be on from an earlier step, so they are hidden first and come back
  // only if this step has a description. Hint 0 skips this reset.
  if (curGuideIconIndex != 0) {
    SetActive(ChildOf(hint, 1), false);
    SetActive(ChildOf(hint, 2), false);
  }
  // Only hints 1 to 4 start a ramp and are switched on at its end; for another index this call
  // does nothing.
  setArrowEffect(curGuideIconIndex, step->isAir);
  const std::string desc = NewbieGuideService::guideDesc(*step);
  if (!desc.empty()) {
    SetActive(ChildOf(hint, 1), true);
    SetActive(ChildOf(hint, 2), true);
    // Hints above 4 carry the text in two labels under child 1, while in the lower ones child 1 is
    // itself the label. ShowPlainDesc relies on the same two-label layout for hint 5.
    if (curGuideIconIndex > 4) {
      SetLabel(ChildOf(ChildOf(hint, 1), 0), desc);
      SetLabel(ChildOf(ChildOf(hint, 1), 1), desc);
    } else {
      SetLabel(ChildOf(hint, 1), desc);
    }
  }
}

engine::Routine NewbieGuideUIManager::DelayToPermitClickContinueButton(engine::Ref<engine::Transform> box) {
  if (hidePanelObj) hidePanelObj->SetActive(true);
  if (engine::Transform* shown = box.Get()) {
    shown->SetLocalScale({1.0f, 1.0f, 1.0f});
    shown->gameObject()->SetActive(true);
  }
  // 0.00001 s of game time: about a real second at the talk's time scale.
  co_await engine::WaitForSeconds(kTalkScale);
  // The guide is read again after the wait, so the choice below follows the guide that is current
  // now. The box is also fetched again from its Ref and skipped if it no longer resolves.
  INewbieGuideService* guides = Guides();
  const int guide = guides->GetGuideIndex();
  if (guide == NewbieGuideService::GUIDE_EVENT_MIDDLE) {
    if (Player* heroine = Player::sharedPlayer()) heroine->isControl = false;
  } else {
    MyButton::SetIsFreeze(false);
  }
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  // In the huge-monster and flying-monster guides the close button stays hidden when the
  // statistics service allows skipping, leaving the skip button as the way on. SkipGuide turns a
  // close button back on.
  const bool skipInstead = (guide == NewbieGuideService::GUIDE_HUGEMONSTER_STEP_START && statistics->CanShowHugeGuideSkipBth()) ||
                           (guide == NewbieGuideService::GUIDE_FLYMONSTER_AND_FYZB_STEP_START &&
                            statistics->CanShowFMFYZBGuideSkipBth());
  if (engine::Transform* shown = box.Get()) SetActive(ChildOf(shown, 2), !skipInstead);
}

// ---- arrows --------------------------------------------------------------------------------

void NewbieGuideUIManager::setArrowEffect(int index, bool isAir) {
  // The ramp is for the four arrows only. Other indexes leave the time scale and any running
  // sequence as they are.
  if (index < 1 || index > 4) return;
  timeScaleTweener = 1.0f;
  const float d = isAir ? kAirRampSeconds : kRampSeconds;
  auto leg = [this](float to, float seconds) {
    return engine::Tween::To([this] { return timeScaleTweener; }, [this](float value) { timeScaleTweener = value; }, to, seconds)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this] { SetTimeScale(); });
  };
  Sequence1.Kill();
  Sequence1 = engine::Sequence::Create();
  // Each leg divides the scale by ten and takes a tenth of the time of the one before. A normal
  // step goes from 1 to 0.1 in 0.351 s, to 0.01 in 0.0351 s and to 0.001 in 0.00351 s, about 0.39
  // s in all; an air step needs about 0.0011 s.
  Sequence1.Append(leg(0.1f, d)).Append(leg(0.01f, d / 10.0f)).Append(leg(0.001f, d / 100.0f));
  // Real seconds: the ramp drives the very scale it would otherwise run on.
  Sequence1.SetUpdate(true).SetLink(this).OnComplete([this, index] { showArrowNow(index); });
}

void NewbieGuideUIManager::showArrowNow(int index) {
  // The ramp's end and guideShowArrowImmediate can both ask for the arrow, and the flag lets only
  // the first through. CloseAllUIVissionEffect clears it for the next step.
  if (isExcuteSlowly) return;
  isExcuteSlowly = true;
  StartRoutine("DelayTweenArrowShow", DelayTweenArrowShow(index));
}

engine::Routine NewbieGuideUIManager::DelayTweenArrowShow(int index) {
  // The speed is set before the arrow is switched on, so the clip doesn't begin at the speed of an
  // earlier use. The null await gives up one step before the arrow shows.
  setArrowAnimationSpeed(index, engine::Time::timeScale());
  co_await nullptr;
  SetActive(ChildOf(FingerContianer.Get(), index), true);
  CheckPauseGameStatus(nullptr);
}

void NewbieGuideUIManager::guideShowArrowImmediate() {
  // Without this the ramp would go on lowering the time scale after the arrow is already up.
  Sequence1.Kill();
  showArrowNow(curGuideIconIndex);
}

void NewbieGuideUIManager::setArrowAnimationSpeed(int index, float timeScale) {
  if (index < 1 || index > 4) return;
  engine::Transform* clipAt = ChildOf(ChildOf(ChildOf(FingerContianer.Get(), index), 0), 0);
  if (clipAt == nullptr) return;
  auto* animation = clipAt->gameObject()->GetComponent<engine::Animation>();
  if (animation == nullptr) return;
  // Dividing by the time scale cancels the slow motion, so the clip looks the same at any scale:
  // at 0.001 the speed becomes 1500, which plays at 1.5 in real time. Zero or a negative scale
  // would break the division and uses plain 1.5.
  if (engine::AnimationState* state = animation->GetState("zuohua")) state->SetSpeed(timeScale > 0.0f ? 1.5f / timeScale : 1.5f);
}

void NewbieGuideUIManager::RealShowArrowForGuideTips(int index, float timeScale) {
  setArrowAnimationSpeed(index, timeScale);
  SetActive(ChildOf(FingerContianer.Get(), index), true);
}

void NewbieGuideUIManager::ShowArrowForGuideTips(Notification* notification) {
  const std::string direction = TextOf(notification, "direction");
  // An unknown or missing direction gives 0, the neutral hint, for which setArrowAnimationSpeed
  // does nothing. With "Left" and "0.5", arrow 1 is shown and its clip runs at 1.5 / 0.5 = 3.
  const int index = direction == "Left" ? 1 : direction == "Right" ? 2 : direction == "Up" ? 3 : direction == "Down" ? 4 : 0;
  // The text is written with a decimal point whatever the locale; strtod reads it in the C locale.
  const std::string text = TextOf(notification, "timescale");
  const float timeScale = text.empty() ? 1.0f : static_cast<float>(std::strtod(text.c_str(), nullptr));
  RealShowArrowForGuideTips(index, timeScale);
}

void NewbieGuideUIManager::CheckPauseGameStatus(const NewbieGuideStepData* step) {
  // A null step means the current one, which is how the arrow routine calls this. If there is
  // none, the heroine and the pause state are left alone.
  if (step == nullptr) step = Guides()->GetGuideStepData();
  if (step == nullptr) return;
  const std::string& input = step->inputName;
  const float type = input == "LeftSlice"    ? 0.0f
                     : input == "RightSlice" ? 1.0f
                     : input == "UpSlice"    ? 2.0f
                     : input == "DownSlice"  ? 3.0f
                     : input == "PlainDesc"  ? 99.0f
                                             : -1.0f;
  if (Player* heroine = Player::sharedPlayer()) heroine->SetIntroType(type);
  // An input that is neither a swipe nor "PlainDesc" has no intro type, so the run is told to go
  // on and not to wait.
  if (type == -1.0f) NotificationCenter::Post(this, NotificationConstant::INGAME_RETURN_GAME);
}

// ---- closing -------------------------------------------------------------------------------

void NewbieGuideUIManager::RestoreWorld() {
  // Only a slowed scale is reset; a scale above 1 is kept. This happens before the heroine is
  // looked up, so it also works in scenes without her.
  if (engine::Time::timeScale() < 1.0f) engine::Time::SetTimeScale(1.0f);
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  NotificationCenter::Post(this, NotificationConstant::INGAME_RETURN_GAME);
  heroine->clockScale = 1.0f;
  if (heroine->isStarted && heroine->basicMovement != nullptr) heroine->basicMovement->ReStartMove();
}

void NewbieGuideUIManager::CloseAllUIVissionEffect() {
  curGuideIconIndex = -1;
  isExcuteSlowly = false;
  const bool run = InRunScene();
  if (run) {
    if (GobjDontLock) GobjDontLock->SetActive(false);
    if (GobjKeepGoON) GobjKeepGoON->SetActive(false);
  }
  // The tween and the arrow routine must end before RestoreWorld. Otherwise the next tween update
  // would slow the game again, or the arrow would appear on a step that is already closed.
  Sequence1.Kill();
  StopRoutine("DelayTweenArrowShow");
  RestoreWorld();
  if (hidePanelObj) hidePanelObj->SetActive(false);
  CloseAllConversation();
  if (!InHomeScene()) {
    CloseAllHint();
    CloseAllEffect();
  }
}

void NewbieGuideUIManager::CloseAllConversation() {
  // A box closed during its opening wait must not get its close button or change the controls
  // afterwards.
  StopRoutine("DelayToPermitClickContinueButton");
  if (engine::Transform* boxes = ConversationContioner.Get()) {
    for (int i = 0; i < boxes->childCount(); ++i) {
      engine::Transform* box = boxes->GetChild(i);
      if (!box->gameObject()->activeSelf()) continue;
      box->gameObject()->SetActive(false);
      SetActive(ChildOf(box, 2), false);
    }
  }
  Player* heroine = Player::sharedPlayer();
  // The blocker, the highlight group and the max marker are hidden here only during a started run;
  // at other times they stay as they are.
  if (heroine != nullptr && heroine->isStarted) {
    Show({2}, false);
    Show({6}, false);
    Show({7}, false);
  }
  if (InRunScene() && isTaskGuide) {
    // Cleared before the panel is looked up, so a missing panel is reported once for each
    // highlight and not on every later close.
    isTaskGuide = false;
    engine::Transform* panel = InRunTaskPanel(transform()->parent());
    if (panel == nullptr) {
      engine::Log::Warning("guide overlay: the in-run task panel is missing; its place is not restored", this);
      return;
    }
    // The panel's resting x depends on the screen class, for example 106 on both iPads and 36 on
    // Gpad, and is 0 on the classes not listed. It has to follow the panel's own layout.
    float x = 0.0f;
    switch (Screen()) {
      case ResolutionType::iPad:
      case ResolutionType::iPadPro: x = 106.0f; break;
      case ResolutionType::Gpad: x = 36.0f; break;
      case ResolutionType::Other1: x = 22.0f; break;
      case ResolutionType::Other2: x = 18.0f; break;
      default: break;
    }
    panel->SetLocalPosition({x, 0.0f, 0.0f});
  }
}

void NewbieGuideUIManager::CloseAllHint() {
  engine::Transform* hints = FingerContianer.Get();
  if (hints == nullptr) return;
  // Passing 1.5 gives 1.5 / 1.5 = 1, so the arrow clips return to normal speed and don't keep the
  // high one used in slow motion.
  for (int i = 1; i <= 4; ++i) setArrowAnimationSpeed(i, 1.5f);
  for (int i = 0; i < hints->childCount(); ++i) SetActive(hints->GetChild(i), false);
}

void NewbieGuideUIManager::CloseAllEffect() {
  engine::Transform* holder = effectParentTrans.Get();
  if (holder == nullptr) return;
  while (holder->childCount() > 0) {
    engine::GameObject* effect = holder->GetChild(0)->gameObject();
    // Detaching is what lowers childCount, so the loop ends even if Destroy takes effect later.
    effect->transform()->SetParent(nullptr, false);
    engine::Object::Destroy(effect);
  }
}

// ---- skipping ------------------------------------------------------------------------------

void NewbieGuideUIManager::ShowSkipBth() {
  if (!InRunScene()) return;
  if (GobjDontLock) GobjDontLock->SetActive(true);
  if (GobjKeepGoON) GobjKeepGoON->SetActive(true);
}

void NewbieGuideUIManager::SkipGuide() {
  Player* heroine = Player::sharedPlayer();
  const std::string level = heroine != nullptr ? heroine->RealCurrectLevelName : std::string();
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  INewbieGuideService* guides = Guides();
  // The flag for the level's guide is set before the click is reported, because that input can
  // advance the guide and redraw this overlay.
  if (!level.empty() && functions != nullptr) {
    if (level == functions->GetFunctionLevelMapName("K_G_HM")) {
      guides->SetNoQiangzhiHugeGuide(true);
    } else if (level == functions->GetFunctionLevelMapName("K_G_FMFYZB")) {
      guides->SetNoQiangzhiFMFYZBGuide(true);
    }
  }
  // The skip counts as an ordinary conversation click, the same input that ConversationClick
  // sends.
  guides->InputEvent("CONVERSATION_CLICK", InputType::CLICK);
  if (InRunScene()) {
    if (GobjDontLock) GobjDontLock->SetActive(false);
    if (GobjKeepGoON) GobjKeepGoON->SetActive(false);
    if (ClikcCloseCoversationBth) ClikcCloseCoversationBth->SetActive(true);
  }
  if (heroine != nullptr) {
    if (heroine->ingamedatamanager != nullptr) heroine->ingamedatamanager->UnPauseComboEndTiming();
    // DelayToPermitClickContinueButton and Showguidefever may have taken control from the heroine,
    // so it is given back here whatever guide was skipped.
    heroine->isControl = true;
  }
  MyButton::SetIsFreeze(false);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_SHOW);
}

// ---- plain descriptions --------------------------------------------------------------------

void NewbieGuideUIManager::ShowPlainDesc(Notification* notification) {
  engine::Transform* box = ChildOf(FingerContianer.Get(), 5);
  if (box == nullptr) return;
  const std::string text = TextOf(notification, SINGLE_GUIDE_PLAIN_DESC);
  // Both labels must get the same text; they are the pair that TryShowGuide fills for hints above
  // 4.
  SetLabel(ChildOf(ChildOf(box, 1), 0), text);
  SetLabel(ChildOf(ChildOf(box, 1), 1), text);
  SetActive(box, true);
  SetActive(ChildOf(box, 1), true);
  SetActive(ChildOf(box, 2), true);
}

void NewbieGuideUIManager::ShowSinglePlainDescNotClose(Notification* notification) { ShowPlainDesc(notification); }

void NewbieGuideUIManager::ShowSinglePlainDesc(Notification* notification) {
  ShowPlainDesc(notification);
  // The old timer is stopped first. If a second text came 1.5 s after the first, the first timer
  // would otherwise close it after only 0.5 s.
  StopRoutine("DelayClosePlainDesc");
  StartRoutine("DelayClosePlainDesc", DelayClosePlainDesc());
}

engine::Routine NewbieGuideUIManager::DelayClosePlainDesc() {
  // The two seconds are game time, so they last longer in real time while the world is slowed.
  co_await engine::WaitForSeconds(2.0);
  SetActive(ChildOf(FingerContianer.Get(), 5), false);
}

// ---- intros and highlights -----------------------------------------------------------------

void NewbieGuideUIManager::showintroANDguangquan(Notification* notification) {
  const std::string intro = TextOf(notification, "intro");
  if (Player* heroine = Player::sharedPlayer()) {
    if (heroine->basicMovement != nullptr) heroine->basicMovement->PauseMove();
    // Only the heroine's movement and clock are held here; the engine's time scale isn't touched.
    // CLoseIntro undoes both.
    heroine->clockScale = 0.000001f;
  }
  Show({8}, true);
  if (hidePanelObj) hidePanelObj->SetActive(true);
  engine::Transform* label = At({6, 0, 0});
  SetLabel(label, intro);
  // The intro's box (560 wide on a 720-wide interface) stands left of the highlighted bar with a
  // margin to the screen's right edge, whose group sits at 735: further right, its text runs off.
  if (label != nullptr) label->SetLocalPosition({-675.0f, 290.0f, -2200.0f});
  SetActive(label, true);
  engine::Transform* ring = At({6, 0, 1});
  SetActive(ring, true);
  Show({6, 1}, false);
  Show({6, 2}, false);
  const ResolutionType screen = Screen();
  if (engine::Transform* group = At({6})) group->SetLocalPosition({735.0f, screen == ResolutionType::SonyXperia1 ? -640.0f : -300.0f, 0.0f});
  INewbieGuideService* guides = Guides();
  const bool atkShown = guides->IsGuideOccured(NewbieGuideService::GUIDE_GAME_TOTAL_INTRO_ATK);
  // Three intros share this handler. Until the attack intro has occurred, a text other than the
  // monster one highlights the heroine's health. Once it has occurred and the monster start mark
  // hasn't, the else branch highlights her attack. After that mark the monster text leads to the
  // pointer.
  if (!atkShown || guides->IsGuideOccured(NewbieGuideService::GUIDE_GAME_TOTAL_INTRO_MONSTERBLOOD_START)) {
    // The branch is chosen by comparing localised text, so a sender must pass exactly this
    // language entry, as CLoseIntro does.
    if (intro == NewbieGuideUIManagerLanguage("Guide_Game_MonsterHPandATK")) {
      if (engine::Transform* pointer = transform()->childCount() > 9 ? At({9}) : nullptr) {
        // Only these two screens need another place; the rest keep the position the pointer
        // already has.
        if (screen == ResolutionType::SonyXperia1) pointer->SetLocalPosition({0.0f, -30.0f, -2000.0f});
        if (screen == ResolutionType::HuaWei) pointer->SetLocalPosition({0.0f, 62.0f, -2000.0f});
        SetActive(pointer, true);
      }
      NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ATK_SET_GUIDE_ATK_POS);
    } else {
      if (ring != nullptr) {
        ring->SetLocalPosition(ByScreen(screen, GuideRoleHP, HuaWeiHpRoleHP, SBsamsunHpRoleHP, GpadGuideRoleHP,
                                        Other1GuideRoleHP, Other2GuideRoleHP, ipadGuideRoleHP));
      }
      NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_BLOOD_SET_GUIDE_BlOOD_POS);
    }
  } else {
    if (ring != nullptr) {
      ring->SetLocalPosition(ByScreen(screen, GuideRoleATK, HuaWeiHpRoleATK, SBsamsunHpRoleATK, GpadGuideRoleATK,
                                      Other1GuideRoleATK, Other2GuideRoleATK, ipadGuideRoleATK));
    }
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ATK_SET_GUIDE_ATK_POS);
    // This is the mark that the condition above reads, so it is set as soon as the attack intro
    // has been drawn.
    guides->BanGuideOccurrence(NewbieGuideService::GUIDE_GAME_TOTAL_INTRO_MONSTERBLOOD_START);
  }
  // The group is shown last, when its label, ring and position are already set.
  Show({6}, true);
}

void NewbieGuideUIManager::CLoseIntro() {
  if (Player* heroine = Player::sharedPlayer()) {
    if (heroine->basicMovement != nullptr) heroine->basicMovement->ReStartMove();
    heroine->clockScale = 1.0f;
  }
  // Everything is hidden before the follow-up intro is posted below, because its handler turns the
  // backdrop, the blocker and the group on again; hiding them afterwards would close the new
  // intro.
  Show({1, 0}, false);
  Show({8}, false);
  Show({6}, false);
  if (hidePanelObj) hidePanelObj->SetActive(false);
  if (transform()->childCount() > 8) Show({9}, false);
  // Both bars are told to return, as this method doesn't know which of them the intro had moved.
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ATK_REST_ATK_POS);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_BLOOD_REST_BlOOD_POS);
  INewbieGuideService* guides = Guides();
  if (!guides->IsGuideOccured(NewbieGuideService::GUIDE_GAME_TOTAL_INTRO_MONSTERBLOOD_END) &&
      guides->IsGuideOccured(NewbieGuideService::GUIDE_GAME_TOTAL_INTRO_ATK)) {
    NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::SHOW_INTRO_AND_GUANG,
                                                          NotificationData{{"intro", NewbieGuideUIManagerLanguage("Guide_Game_MonsterHPandATK")}});
    // The monster branch of the handler shows the ring but doesn't place it, so it is moved here
    // after the post. GuideJokerHP already holds the value Start chose for the screen.
    if (engine::Transform* ring = At({6, 0, 1})) ring->SetLocalPosition(GuideJokerHP);
    guides->BanGuideOccurrence(NewbieGuideService::GUIDE_GAME_TOTAL_INTRO_MONSTERBLOOD_END);
  }
}

void NewbieGuideUIManager::ShowGuideTaskGuangQuan() {
  const ResolutionType screen = Screen();
  engine::Transform* ring = At({6, 0, 1});
  if (ring != nullptr) {
    // Sony is picked out first because ByScreen would give it the default row.
    const engine::Vector3& at = screen == ResolutionType::SonyXperia1
                                    ? SonYGuideTask
                                    : ByScreen(screen, GuideTask, HuaweiGuideTask, SBsamsunGuideTask, GpadGuideTask,
                                               Other1GuideTask, Other2GuideTask, ipadGuideTask);
    ring->SetLocalPosition(at);
  }
  // Tells CloseAllConversation that the task panel has to be put back when this step closes.
  isTaskGuide = true;
  // The label may still be on from an intro, and the task highlight uses the ring alone.
  Show({6, 0, 0}, false);
  SetActive(ring, true);
  Show({6, 1}, false);
  Show({6, 2}, false);
  Show({6}, true);
}

void NewbieGuideUIManager::shoumax() { Show({7}, true); }

void NewbieGuideUIManager::Showguidefever() {
  if (Player* heroine = Player::sharedPlayer()) {
    heroine->isControl = false;
    if (heroine->basicMovement != nullptr) heroine->basicMovement->PauseMove();
    heroine->clockScale = 0.000001f;
  }
  const bool sony = Screen() == ResolutionType::SonyXperia1;
  if (engine::Transform* hand = At({6, 1})) {
    hand->SetLocalPosition({-350.0f, sony ? -290.0f : -40.0f, 0.0f});
    hand->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 62.0f));
    SetActive(hand, true);
  }
  if (engine::Transform* marker = At({6, 2})) {
    marker->SetLocalPosition({0.0f, 0.0f, -600.0f});
    SetActive(marker, false);
  }
  if (engine::Transform* label = At({6, 0, 0})) {
    label->SetLocalPosition({-70.0f, 514.0f, 0.0f});
    // Start fills the hint only in the run scene, so elsewhere it is looked up on first use and
    // then kept.
    if (feverHint_.empty()) feverHint_ = NewbieGuideUIManagerLanguage("Guide_Game_Fever");
    SetLabel(label, feverHint_);
    SetActive(ChildOf(label, 0), true);
    SetActive(label, true);
  }
  Show({6, 0, 1}, false);
  // An intro or an earlier highlight may have left parts off, so child 0 and the group are both
  // turned on; the label stays invisible if either is inactive.
  Show({6, 0}, true);
  Show({6}, true);
  SetTimeScale();
}

// Hides the highlight group alone. The heroine's control, movement and clock, which Showguidefever
// changes, are not touched here.
void NewbieGuideUIManager::Closeshouzhi() { Show({6}, false); }

// ---- the conversation click ----------------------------------------------------------------

void ConversationClick::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ConversationClick, OnClick)); }

void ConversationClick::OnClick() {
  INewbieGuideService* guides = Guides();
  // Guide and step are read before the click is reported, because the report can advance the guide
  // and the checks below are about the step that was clicked.
  const int guide = guides->GetGuideIndex();
  const int step = guides->GetGuideStep();
  guides->InputEvent("CONVERSATION_CLICK", InputType::CLICK);
  if (guide == 6 && step == 1) {
    NotificationCenter::Post(this, ZorVNotificationConstant::SEND_MAX_LEVEL_WEAPON);
    guides->BanGuideOccurrence(6);
  }
  if (guide == NewbieGuideService::GUIDE_HOME_BUY_WEAPON_START) {
    NotificationCenter::Post(this, ZorVNotificationConstant::SHOW_WEAPON_GUIDBUYTIPS);
  }
}
