/*
 * Shows the current task on a card in the battle HUD, redraws its progress, and settles it when it
 * is complete. Notifications start the work: a task is chosen and copied, the card is drawn and
 * slid in, and the redraw that finds the task complete goes on to the reward of a level task or to
 * the milestone of an event run. The copied task must be set before the card is shown, because
 * texts, target and rewards are read from it. `panelCanRefresh` is the gate shared by all these
 * steps: it closes on settlement and during a slide, and opens again when a card or the page is
 * shown. Named routines carry the delays, and starting one again first stops the one running under
 * its name.
 */
#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "hud/task/LevelTaskPageControllerNew.h"

#include <algorithm>
#include <charconv>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RewardCode.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/LevelManager.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvRewardService.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "guide/overlay/NewbieGuideUIManager.h"
#include "hud/HudNeighbours.h"
#include "hud/parts/HudTweens.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "ui/UiPages.h"
#include "ui/views/GoodsModels.h"

namespace {
using Names = ZorVNotificationConstant;
using Self = LevelTaskPageControllerNew;

constexpr std::string_view kWho = "LevelTaskPageControllerNew";
// Room kept for the task shown: its texts, its rewards, and the service's draw.
constexpr std::size_t kTaskTextRoom = 32;
// These are sizes to reserve, not limits: a longer list still works but allocates during the run.
constexpr std::size_t kRewardsKept = 4;
constexpr std::size_t kTasksKept = 4;
// The card's parts, by their paths inside the card.
constexpr const char* kProgress = "Progress";
constexpr const char* kDesc = "Desc";
constexpr const char* kBar = "Bar";
constexpr const char* kSmallIcon = "Reward/Icon";
constexpr const char* kCount = "Reward/Count";
constexpr const char* kComplete = "Reward/Complete";
constexpr const char* kBigIcon = "BigIcon";
constexpr const char* kMarker = "RewardShown";
constexpr const char* kLand = "Land";
constexpr const char* kGain = "Gain";
constexpr const char* kGainLabel = "Gain/Label";

ITaskService* Tasks() { return ServiceFactory::SharedFactory()->GetTaskService(); }
ZorvEventService* Events() { return Factory()->GetZorvEventService(); }

// Without an audio service the sound is skipped and the caller goes on.
void LevelTaskPlay(std::string_view sound) {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudio(sound, 1.0f);
}

// Accepts null, so a failed path lookup can be passed straight in and the caller needs only one
// check on the result.
engine::Label* LabelAt(engine::Transform* at) { return at != nullptr ? at->gameObject()->GetComponent<engine::Label>() : nullptr; }
engine::AtlasSprite* SpriteAt(engine::Transform* at) {
  return at != nullptr ? at->gameObject()->GetComponent<engine::AtlasSprite>() : nullptr;
}

// Does nothing when the part or its sprite component is missing. The atlas is ensured before it is
// assigned, and the alpha is set to full in case the icon was faded.
void SetSprite(engine::Transform* at, std::string_view atlas, std::string_view sprite) {
  engine::AtlasSprite* icon = SpriteAt(at);
  if (icon == nullptr) return;
  UiPages::EnsureAtlas(atlas);
  icon->SetAtlasAndSprite(std::string(atlas), sprite);  // logs an unknown atlas name
  icon->SetAlpha(1.0f);
}

// Accepts a text only if all of it is a number that fits an int: "12" gives 12, while "", "12a"
// and an overflowing number give nothing. The card refresh relies on this to tell named cards from
// other children.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `letter` must be lower case, since the upper-case form is computed from it: 'w' - 'a' + 'A' is
// 'W'. Both "w..." and "W..." then match, and an empty code matches nothing.
bool Starts(std::string_view code, char letter) {
  return !code.empty() && (code[0] == letter || code[0] == static_cast<char>(letter - 'a' + 'A'));
}

// The coins and diamonds icons live in the battle atlas; every other reward's icon in its own.
constexpr std::string_view kBattleAtlas = "Battle";
constexpr std::string_view kCoinsBig = "Player_Icon_Coins_Big";
constexpr std::string_view kGemsBig = "Player_Icon_Gems_Big";

// The icon is the second entry of the reward's info. Without the service the name is empty.
std::string RewardIcon(const std::string& code) {
  ZorvRewardService* rewards = Factory()->GetZorvRewardService();
  return rewards != nullptr ? rewards->GetRewardInfo(code)[1] : std::string();
}

Player* Heroine() { return Player::sharedPlayer(); }

// Silence: a card's weapon stands still: its emitters and its animations off.
void Silence(engine::GameObject* model) {
  for (engine::ParticleSystem* emitter : model->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // The emitter is stopped and cleared before it is disabled, so particles already in the air do
    // not stay on the card.
    emitter->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    emitter->SetEnabled(false);
  }
  for (engine::Animator* animator : model->GetComponentsInChildren<engine::Animator>(true)) animator->SetEnabled(false);
  for (engine::Animation* animation : model->GetComponentsInChildren<engine::Animation>(true)) animation->SetEnabled(false);
}

TemporarySavePointDataManager* Tallies() { return TemporarySavePointDataManager::OfTheRun(); }
}  // namespace

// Awake observes by notification name and passes no method, so the handlers listed here and the
// names observed there have to be kept in step.
void LevelTaskPageControllerNew::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(Self, ShowInGameNewLevelTask));
  table.Add(ZORV_MESSAGE(Self, ShowInGameNewLevelTaskWithDelay));
  table.Add(ZORV_MESSAGE(Self, IngameTaskRefresh));
  table.Add(ZORV_MESSAGE(Self, ShowInGameTaskPage));
  table.Add(ZORV_MESSAGE(Self, HideInGameTaskPage));
  table.Add(ZORV_MESSAGE(Self, ShowCheckPointQiandaiGetReward));
  table.Add(ZORV_MESSAGE(Self, PauseMove));
  table.Add(ZORV_MESSAGE(Self, PauseMoveReturn));
  table.Add(ZORV_MESSAGE(Self, ShowInGameTaskState));
}

// Finds the parts by child index, so the order of the children in the scene matters: 0 is the
// sliding area, 2 the reward popup, 3 the failure notice. A missing child gives an empty
// reference, which the later methods check.
void LevelTaskPageControllerNew::Awake() {
  engine::Transform* at = transform();
  auto child = [at](int index) {
    return at->childCount() > index ? engine::Ref<engine::GameObject>(at->GetChild(index)->gameObject()) : engine::Ref<engine::GameObject>();
  };
  activeTras = child(0);
  SuccessObj = child(2);
  FaildObj = child(3);
  // The card is the area's first child. It must be found before the next lookups, because CardPart
  // searches inside it and returns null without it.
  if (activeTras && activeTras->transform()->childCount() > 0) taskPanel = engine::Ref(activeTras->transform()->GetChild(0)->gameObject());
  if (!taskPanel) engine::Log::Error("== LevelTaskPageControllerNew: the panel has no task card ==");
  if (engine::Transform* gain = CardPart(kGain)) countOnceParent = engine::Ref(gain->gameObject());
  if (engine::Transform* gain = CardPart(kGainLabel)) countOnce = engine::Ref(gain->gameObject());
  // An inactive placeholder stands for "no model". ReturnModel compares against it, so it is never
  // handed to the pool.
  engine::GameObject* none = engine::GameObject::Create("NoTaskRewardModel");
  none->transform()->SetParent(at, false);
  none->SetActive(false);
  noModel = engine::Ref(none);
  weaponPart_Obj = equipPart_Obj = noModel;
  // The redraw rebuilds these two texts in place. With the room made here, a normal redraw does
  // not have to grow them.
  progressText_.reserve(32);
  gainText_.reserve(16);
  // A run's first task is taken mid-run: room for it and for the service's draw is made now.
  tasks.reserve(kTasksKept);
  for (std::string* text : {&shownTask_.targetType, &shownTask_.discKey, &shownTask_.taskName}) text->reserve(kTaskTextRoom);
  shownTask_.rewards.reserve(kRewardsKept);
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {Names::ZORV_INGAME_NEW_LEVEL_TASK_SHOW, Names::ZORV_INGAME_NEW_LEVEL_TASK_SHOW_DELAY, Names::ZORV_INGAME_LEVEL_TASK_REFRESH,
        Names::ZORV_INGAME_TASK_PAGE_SHOW, Names::ZORV_INGAME_TASK_PAGE_HIDE, Names::ZORV_LEVEL_TASK_SUCCESS_GETREWARD,
        Names::ZORV_LEVEL_TASK_PAUSE_MOVE, Names::ZORV_LEVEL_TASK_PAUSE_MOVE_RE, Names::ZORV_INGAME_TASK_STATE_SHOW}) {
    centre->AddObserver(this, name);
  }
}

// Both tweens move the card's transform, so they are ended together with this component.
void LevelTaskPageControllerNew::OnDestroy() {
  tweener0.Kill();
  slideTween_.Kill();
}

// Null means either no card or no such part; the helpers that take a part accept that.
engine::Transform* LevelTaskPageControllerNew::CardPart(const char* path) const {
  return taskPanel ? taskPanel->transform()->Find(path) : nullptr;
}

// The horizontal place of the area for the screen class. `afterPause` matters for Gpad alone: 36
// when a card is shown, 33 when the area returns from a pause move.
float LevelTaskPageControllerNew::ActiveAreaX(bool afterPause) {
  switch (HudNeighbours::Current().Screen()) {
    case ScreenClass::iPad:
    case ScreenClass::iPadPro: return 106.0f;
    case ScreenClass::Gpad: return afterPause ? 33.0f : 36.0f;
    case ScreenClass::Other1: return 22.0f;
    case ScreenClass::Other2: return 18.0f;
    default: return 0.0f;
  }
}

// ---- choosing the task -------------------------------------------------------------------

void LevelTaskPageControllerNew::GetCurrentLevelTask() {
  ZorvEventService* events = Events();
  // -1 means not decided yet. The mode is settled on the first call and kept, which also keeps the
  // bonus from being multiplied in twice: a `showcount` of 1 with an addition of 2 becomes 2 and
  // stays 2 on later calls.
  if (eventModeStatus == -1) {
    if (events != nullptr && events->GetEventModeStatus()) {
      eventModeStatus = 0;
      eventAdditionSum = events->GetAddtionSum();
      const std::optional<ZorvEventInfo> event = events->GetNewStartEventInfo();
      const auto& bonuses = event ? event->eventAdditonInfoList : std::nullopt;
      if (bonuses && !bonuses->empty() && bonuses->front().bonus_modol != "0") showcount *= eventAdditionSum;
    } else {
      eventModeStatus = 1;
    }
  }
  if (IsEventRun()) {
    _curezorvEventInfo = events->GetNewStartEventInfo();
    if (!_curezorvEventInfo) return;
    const auto& lands = _curezorvEventInfo->Lands();
    // Walks the milestones in order and stops at the first incomplete one. With three of them and
    // only the first complete, it stops at index 1: `eventlevel` is 2 and the second milestone's
    // task is current.
    for (std::size_t land = 0; land < lands.size(); ++land) {
      eventlevel = static_cast<int>(land) + 1;
      const int id = ZorvEventService::GetEventTaskIdByEventId(_curezorvEventInfo->id, static_cast<int>(land));
      const bool complete = Tasks()->GetTaskIsComplete(id);
      // The walk reaches the last entry only when all earlier milestones are complete. Its task is
      // set here even if it is complete too, so a finished event still has a current task, and
      // `islastTask` tells the other methods not to move on.
      if (land + 1 == lands.size()) {
        const std::optional<Task> last = events->GetAssignEventTask(id);
        SetCurrentLevelTask(last ? &*last : nullptr);
        islastTask = true;
      }
      if (!complete) {
        const std::optional<Task> next = events->GetAssignEventTask(id);
        SetCurrentLevelTask(next ? &*next : nullptr);
        break;
      }
    }
    return;
  }
  tasks = Tasks()->GetNewLevelTask();
  // An empty draw leaves the task chosen before in place; it does not clear it.
  if (!tasks.empty() && tasks.front() != nullptr) SetCurrentLevelTask(tasks.front());
}

// Copies the task, because callers pass pointers into local values that end with their scope. Null
// only clears the flag and keeps the stored strings with their room. The address check avoids
// copying the stored task onto itself.
void LevelTaskPageControllerNew::SetCurrentLevelTask(const Task* task) {
  hasTask_ = task != nullptr;
  if (task != nullptr && task != &shownTask_) shownTask_ = *task;
}

void LevelTaskPageControllerNew::ShowFirstTask() {
  GetCurrentLevelTask();
  if (!currentLevelTask()) {
    engine::SetActiveIfPresent(activeTras.Get(), false);
    return;
  }
  InGameTaskShow(currentLevelTask()->id, false);
  // Drawing the card can open the gain popup when the task already has progress. A card that has
  // just appeared has gained nothing, so the popup is closed again afterwards.
  HideGainPopup();
}

void LevelTaskPageControllerNew::ShowInGameNewLevelTask() { ShowFirstTask(); }

// Takes the next level task at once but shows it later. The data is replaced first, while the old
// card may still be on screen.
void LevelTaskPageControllerNew::ShowInGameNewLevelTaskWithDelay() {
  tasks = Tasks()->GetNewLevelTask();
  if (!tasks.empty() && tasks.front() != nullptr) SetCurrentLevelTask(tasks.front());
  // A slide or delayed show still waiting from an earlier call would move or redraw the card in
  // the middle of this one.
  StopRoutine("Slide");
  StopRoutine("DelayedShow");
  StartRoutine("DelayedShow", DelayedShow());
  HideGainPopup();
}

engine::Routine LevelTaskPageControllerNew::DelayedShow() {
  const bool popupShowing = SuccessObj && SuccessObj->activeSelf();
  // The old card is sent away only if it stands up in view, above 100, and the reward popup is not
  // open. The slow slide starts moving after 3.5 s, shortly before the new card is shown at 4 s.
  if (taskPanel && taskPanel->transform()->localPosition().y > 100.0f && !popupShowing) {
    SlideOut(true);
    Analytics::LogValue(AnalyticsEvent::Game_Get_Task_info, Tasks()->CurrectId());
  }
  co_await engine::WaitForSeconds(4.0f);
  // Asked after the wait, since a pause move may have begun during those 4 s.
  if (!InPauseMove && currentLevelTask()) InGameTaskShow(currentLevelTask()->id, false);
}

// ---- showing -----------------------------------------------------------------------------

void LevelTaskPageControllerNew::InGameTaskShow(int id, bool showMarker) {
  Player* heroine = Heroine();
  // Needs a started run, a chosen task and a card; otherwise nothing changes, not even the sound.
  // `id` names the card and selects the completion to ask about, while texts and numbers come from
  // the current task.
  if (heroine == nullptr || !heroine->isStarted || !currentLevelTask() || !taskPanel) return;
  // The last milestone stays current once it is complete, and is not announced again.
  if (islastTask && Tasks()->GetTaskIsComplete(currentLevelTask()->id)) return;
  // Has to be open before RefreshTaskPanel below, which returns at once while the gate is closed
  // and would leave the previous task's numbers.
  panelCanRefresh = true;
  LevelTaskPlay("SFX_TaskIn");
  // The previous reward's model goes back before DrawReward puts in a new one, or both would sit
  // in the large icon.
  ReturnModel();
  engine::SetActiveIfPresent(CardPart(kMarker), showMarker);
  if (engine::Label* desc = LabelAt(CardPart(kDesc))) {
    desc->SetText(currentLevelTask()->disc());
    // In an event run the text starts 28 units further right, -128 instead of -156.
    desc->transform()->SetLocalPosition({IsEventRun() ? -128.0f : -156.0f, -64.0f, 0.0f});
  }
  engine::Transform* land = CardPart(kLand);
  engine::SetActiveIfPresent(land, IsEventRun());
  if (engine::Label* label = LabelAt(land); label != nullptr && IsEventRun()) label->SetText(std::to_string(eventlevel));
  // Switched on by default; DrawReward hides it again for weapons and equipment, which show a
  // model instead.
  engine::SetActiveIfPresent(CardPart(kCount), true);
  lastrewardcount = currentLevelTask()->rewards.empty() ? 0 : currentLevelTask()->rewards.front().rewardCount;
  engine::SetActiveIfPresent(CardPart(kComplete), false);
  DrawReward(*currentLevelTask());
  engine::Transform* card = taskPanel->transform();
  // The card starts from the origin each time, so the rise below looks the same wherever the last
  // slide left it.
  card->SetLocalPosition({});
  taskPanel->SetActive(true);
  engine::SetActiveIfPresent(activeTras.Get(), true);
  RefreshTaskPanel(taskPanel.Get(), id);
  // The earlier rise may still be running, and two tweens would pull the same transform.
  tweener0.Kill();
  tweener0 = HudTweens::LocalMove(card, destinationPostionUp0, upTime);
  if (activeTras) activeTras->transform()->SetLocalPosition({ActiveAreaX(false), 0.0f, 0.0f});
  Tasks()->setCurrectId(id);
  StartLevelTaskGuide();
}

void LevelTaskPageControllerNew::StartLevelTaskGuide() {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  // The guide runs once: it is marked as done further down, before its overlay is asked to appear.
  if (guides == nullptr || guides->IsGuideOccured(kLevelTaskGuide)) return;
  // The run stands still until the guide's overlay lets it go; a run scene without the overlay
  // would stand for ever, so the guide waits for a run that has it. It is asked first: the guide
  // is a use of the task function, which opens it (and fever with it).
  if (engine::Object::FindObjectOfType<NewbieGuideUIManager>(true) == nullptr) {
    if (!guideWaitLogged_) engine::Log::Info("LevelTaskPageControllerNew: the run has no guide overlay; the level-task guide waits");
    guideWaitLogged_ = true;
    return;
  }
  UnlockFunctionService* functions = Factory()->GetFunctionOpenService();
  const LevelManager* levels = Factory()->GetLevelManager();
  if (functions == nullptr) return;
  functions->SetFunctionOpenStatus("s009");
  // Opening the function can be refused, so the result is read back before the guide goes on.
  if (!functions->GetFunctionIsOpen("s009")) return;
  if (levels != nullptr && levels->GetLastLevel() == "lv_Tutorial_01") return;
  guides->SetGuideIndex(kLevelTaskGuide);
  guides->BanGuideOccurrence(kLevelTaskGuide);
  guides->InputEvent("DoNotPremisson", InputType::SLICE);
  engine::Time::SetTimeScale(1.0f);
  // The engine's time scale is 1 while the heroine's own clock nearly stops: the run stands still,
  // but whatever follows engine time, such as the card, goes on.
  if (Player* heroine = Heroine()) heroine->clockScale = 0.000001f;
  if (activeTras) {
    engine::Vector3 at = activeTras->transform()->localPosition();
    // Changes the depth alone and keeps x and y. PauseMove uses the same depth, and
    // PauseMoveReturn or the next shown card sets it back to 0.
    at.z = -2000.0f;
    activeTras->transform()->SetLocalPosition(at);
  }
  Analytics::Log(AnalyticsEvent::Guide_CompleteLevelTask, {});
  NotificationCenter::Post(this, Names::GUIDE_SHOW_TASK_GUANGQUAN);
}

// Keeps the card's large icon and the reward popup's icon the same, so the popup already has the
// right picture when it opens without a name of its own.
void LevelTaskPageControllerNew::SetRewardIcons(std::string_view atlas, std::string_view sprite, bool smallToo) {
  SetSprite(CardPart(kBigIcon), atlas, sprite);
  if (SuccessObj) SetSprite(SuccessObj->transform()->Find("Icon"), atlas, sprite);
  if (smallToo) SetSprite(CardPart(kSmallIcon), atlas, sprite);
}

// Draws the first reward only. Coins and diamonds are matched by their full code, the others by
// first letter: w for a weapon, e for equipment, h for hair, and anything else by its icon name.
// Without rewards the parts keep what they showed.
void LevelTaskPageControllerNew::DrawReward(const Task& task) {
  if (task.rewards.empty()) return;
  const Reward& first = task.rewards.front();
  const std::string& code = first.rewardType;
  const std::string_view battle = kBattleAtlas;
  engine::Transform* big = CardPart(kBigIcon);
  // The large icon holds a weapon's or part's model: switching the icons off hides its picture
  // and leaves it shown, or the model inside it would never be seen.
  auto icons = [&](bool on) {
    engine::SetActiveIfPresent(big, true);
    if (engine::AtlasSprite* picture = SpriteAt(big)) picture->SetEnabled(on);
    engine::SetActiveIfPresent(CardPart(kSmallIcon), on);
    engine::SetActiveIfPresent(CardPart(kCount), on);
  };
  std::string_view smallAtlas = goods_models::IconAtlas(code);
  // smallSprite: a name held by the tables or, for a reward the tables name by code, in iconText.
  std::string_view smallSprite;
  std::string iconText;
  if (code == RewardCode::COINS || code == RewardCode::DIAMONDS) {
    const std::string_view sprite = code == RewardCode::COINS ? kCoinsBig : kGemsBig;
    // A level task only has its large picture switched on here, while other task types have all
    // the icon parts switched on.
    if (task.taskType != TaskType::LEVEL_TASK) icons(true);
    else if (engine::AtlasSprite* picture = SpriteAt(big)) picture->SetEnabled(true);
    SetRewardIcons(battle, sprite, false);
    smallAtlas = battle;
    smallSprite = sprite;
  } else if (Starts(code, 'w')) {
    if (big != nullptr) {
      if (engine::GameObject* model = goods_models::Weapon(big, code, 1.0f, kWho)) {
        model->transform()->SetLocalScale(engine::Vector3::one() * 130.0f);
        Silence(model);
        // Remembered so that ReturnModel can give the model back to the pool before the next card
        // is drawn.
        weaponPart_Obj = engine::Ref(model);
      }
    }
    // Leaves the large part active without its picture and returns, because a model has neither a
    // small icon nor a count to fill in.
    icons(false);
    return;
  } else if (Starts(code, 'e')) {
    if (big != nullptr) {
      if (engine::GameObject* model = goods_models::Equipment(big, code, 0.65f, kWho)) equipPart_Obj = engine::Ref(model);
    }
    icons(false);
    return;
  } else if (Starts(code, 'h')) {
    icons(true);
    const Hair* hair = Factory()->GetHairService() != nullptr ? Factory()->GetHairService()->GetHair(code) : nullptr;
    // `smallSprite` is only a view. The name is stored in `iconText`, which lives to the end of
    // the method, because the string returned by RewardIcon would be gone before the small icon is
    // set.
    if (hair == nullptr) iconText = RewardIcon(code);
    smallSprite = hair != nullptr ? std::string_view(hair->hairIcon) : std::string_view(iconText);
    SetRewardIcons(smallAtlas, smallSprite, false);
  } else {
    icons(true);
    iconText = RewardIcon(code);
    smallSprite = iconText;
    SetRewardIcons(smallAtlas, smallSprite, false);
  }
  // Reached by the picture rewards alone: coins and diamonds with the battle atlas, hair and the
  // rest with the atlas found for their code.
  SetSprite(CardPart(kSmallIcon), smallAtlas, smallSprite);
  if (engine::Label* count = LabelAt(CardPart(kCount))) count->SetText(std::to_string(first.rewardCount));
}

// Gives a held model back once: the reference is set to the placeholder afterwards, so a second
// call finds nothing to return.
void LevelTaskPageControllerNew::ReturnModel() {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  for (engine::Ref<engine::GameObject>* model : {&weaponPart_Obj, &equipPart_Obj}) {
    if (*model && *model != noModel && pool != nullptr) pool->returnObjectToPool(model->Get());
    *model = noModel;
  }
}

// ---- redrawing ---------------------------------------------------------------------------

void LevelTaskPageControllerNew::IngameTaskRefresh() {
  // After the last milestone is complete, the card keeps its final state and is not redrawn.
  if (EventlastTaskComplete || !activeTras || activeTras->transform()->childCount() == 0) return;
  engine::Transform* area = activeTras->transform();
  // Cards are recognised by name, since RefreshTaskPanel names a card after its task id: a child
  // called "205" is refreshed as task 205, and one whose name is not a number is passed over.
  for (int i = 0; i < area->childCount(); ++i) {
    engine::GameObject* card = area->GetChild(i)->gameObject();
    if (const std::optional<int> id = WholeNumber(card->name())) RefreshTaskPanel(card, *id);
  }
}

// Draws the numbers first and then settles the task if it is complete, so the card shows the full
// count before the reward appears.
void LevelTaskPageControllerNew::RefreshTaskPanel(engine::GameObject* card, int id) {
  if (!panelCanRefresh || card == nullptr || !currentLevelTask()) return;
  ITaskService* taskService = Tasks();
  card->SetName(std::to_string(id));
  const int target = currentLevelTask()->targetCount;
  // Capped at the target: a count of 12 for a target of 10 shows 10 / 10 and a full bar.
  const int progress = std::min(taskService->GetTaskProgressCurrentCount(currentLevelTask()->id), target);
  gainText_.assign("+");
  gainText_ += std::to_string(showcount);
  if (engine::Label* gain = countOnce ? countOnce->GetComponent<engine::Label>() : nullptr) gain->AssignText(gainText_);
  progressText_.assign(std::to_string(progress));
  progressText_ += "[B9E1FF] / ";
  progressText_ += std::to_string(target);
  if (engine::Label* label = LabelAt(card->transform()->Find(kProgress))) label->AssignText(progressText_);
  if (engine::Transform* bar = card->transform()->Find(kBar)) {
    if (auto* progressBar = bar->gameObject()->GetComponent<engine::ProgressBar>()) {
      // A target of 0 would divide by zero, so the bar is left empty.
      progressBar->SetValue(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f);
    }
  }
  if (IsEventRun()) NotificationCenter::Post(this, Names::ZORV_INGAME_REFRESH_OTHER_INFO);
  HideGainPopup();
  if (progress != 0 && countOnceParent) {
    countOnceParent->SetActive(true);
    // Any progress above the start shows the gain for 1.5 s. At time 20 the end is set to 21.5,
    // and a further gain at 21 moves it to 22.5.
    hideGainAt_ = engine::Time::time() + 1.5f;
  }
  if (!taskService->GetTaskIsComplete(id)) return;
  Analytics::LogValue(AnalyticsEvent::Game_Get_Task_info, taskService->CurrectId());
  // In fever the settlement's refresh pays the task once the fever is over.
  if (Player* heroine = Heroine(); heroine != nullptr && heroine->isFever) return;
  // Closed before settling, so later refreshes cannot settle the same card again. The return for
  // fever stands above this line on purpose: the gate stays open, and a refresh after fever can
  // still pay.
  panelCanRefresh = false;
  if (IsEventRun()) {
    TakeMilestoneCompletion(id);
  } else {
    TakeLevelTaskReward(id);
  }
}

void LevelTaskPageControllerNew::HideGainPopup() {
  // A negative time means that no hide is due, which is what Update tests first.
  hideGainAt_ = -1.0f;
  engine::SetActiveIfPresent(countOnceParent.Get(), false);
}

void LevelTaskPageControllerNew::Update() {
  if (hideGainAt_ >= 0.0f && engine::Time::time() >= hideGainAt_) HideGainPopup();
}

// The reference is passed by value, so the routine owns its copy through the wait. It is checked
// again afterwards, as the object may be gone by then.
engine::Routine LevelTaskPageControllerNew::HideLater(engine::Ref<engine::GameObject> object, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (object) object->SetActive(false);
}

// ---- rewards -----------------------------------------------------------------------------

void LevelTaskPageControllerNew::TakeLevelTaskReward(int id) {
  ITaskService* taskService = Tasks();
  if (!currentLevelTask() || currentLevelTask()->taskType != TaskType::LEVEL_TASK) return;
  // Pays a task once: it must be complete and not yet marked as taken. A second call for the same
  // id stops here.
  if (!taskService->GetTaskIsComplete(id) || taskService->GetTaskIsGetReward(id)) return;
  TemporarySavePointDataManager* tallies = Tallies();
  bool lastWasDiamond = false;
  // Coins and diamonds go to the run's tallies; other reward kinds add nothing here.
  // `lastWasDiamond` follows the last of these two kinds: diamonds followed by a weapon still give
  // the diamond icon.
  for (const Reward& reward : currentLevelTask()->rewards) {
    if (reward.rewardType == RewardCode::COINS) {
      if (tallies != nullptr) {
        tallies->GainCoin(reward.rewardCount);
        tallies->GainTaskTrophyCoin(reward.rewardCount);
      }
      lastWasDiamond = false;
    } else if (reward.rewardType == RewardCode::DIAMONDS) {
      if (tallies != nullptr) {
        tallies->GainDiamond(reward.rewardCount);
        tallies->FromTaskTrophyDiamond += reward.rewardCount;
      }
      lastWasDiamond = true;
    }
  }
  taskService->SetTaskIsGetReward(id, true);
  // Finishing a level task is itself counted as progress, for tasks that ask for finished level
  // tasks.
  taskService->OnKPIChanged(ITaskService::TARGET_TYPE_FINISH_LEVEL_TASK, 1);
  SetSprite(CardPart(kSmallIcon), std::string(kBattleAtlas), lastWasDiamond ? kGemsBig : kCoinsBig);
  engine::SetActiveIfPresent(CardPart(kComplete), true);
  const Reward* first = currentLevelTask()->rewards.empty() ? nullptr : &currentLevelTask()->rewards.front();
  // Stays empty when the first reward is neither coins nor diamonds. The popup then keeps the
  // picture that DrawReward gave it.
  std::string icon;
  if (first != nullptr && first->rewardType == RewardCode::COINS) icon = kCoinsBig;
  if (first != nullptr && first->rewardType == RewardCode::DIAMONDS) icon = kGemsBig;
  LevelTaskPlay("SFX_TaskComplete");
  NotificationCenter::Post(this, Names::ZORV_REFRESH_TROPHY_UI_COIN);
  OpenRewardPopup(icon, first != nullptr ? std::to_string(first->rewardCount) : std::string());
}

void LevelTaskPageControllerNew::OpenRewardPopup(const std::string& icon, const std::string& count) {
  if (!SuccessObj) return;
  engine::Transform* popup = SuccessObj->transform();
  if (!icon.empty()) SetSprite(popup->Find("Icon"), std::string(kBattleAtlas), icon);
  if (engine::Label* label = LabelAt(popup->Find("Count"))) label->SetText(count);
  SuccessObj->SetActive(true);
  // Without this, the hide from an earlier popup would cut the new one short. A popup opened again
  // after 3 s gets its full 4 s and closes at 7 s.
  StopRoutine("HidePopup");
  StartRoutine("HidePopup", HideLater(SuccessObj, 4.0f));
}

void LevelTaskPageControllerNew::TakeMilestoneCompletion(int id) {
  ITaskService* taskService = Tasks();
  if (!currentLevelTask() || currentLevelTask()->taskType != TaskType::EVENT_PROCESS_TASK) return;
  // Both the id that was refreshed and the current task must be complete, as the two can differ.
  if (!taskService->GetTaskIsComplete(id) || !taskService->GetTaskIsComplete(currentLevelTask()->id)) return;
  engine::SetActiveIfPresent(CardPart(kComplete), true);
  if (_curezorvEventInfo) {
    ZorvEventService* events = Events();
    if (std::optional<EventResult> own = events->GetPlayerEventUserRankInfoById(_curezorvEventInfo->id)) {
      own->progress = taskService->GetTaskProgressCurrentCount(currentLevelTask()->id);
      int runResult = taskService->GetCurrentGameTotalCount();
      // Rank type "0" compares the run's score, and the other types the run's total count.
      if (_curezorvEventInfo->rank_type == "0") {
        const Player* heroine = Heroine();
        runResult = heroine != nullptr && heroine->ingamedatamanager ? heroine->ingamedatamanager->currentScore() : 0;
      }
      // The stored result never goes down: with 500 stored and 420 in this run, 500 is saved
      // again, while the progress is overwritten with the current count.
      own->result = std::max(own->result, runResult);
      events->SaveUserRankScore(own->ToJson(), nullptr);
    }
  }
  LevelTaskPlay("SFX_TaskComplete");
  if (islastTask) {
    // No milestone follows, so the card stays where it is and IngameTaskRefresh stops redrawing
    // it.
    EventlastTaskComplete = true;
    return;
  }
  StopRoutine("Slide");
  StartRoutine("Slide", MilestoneSlide());
}

engine::Routine LevelTaskPageControllerNew::MilestoneSlide() {
  co_await engine::WaitForSeconds(2.5f);
  // SlideOut stops the routine named "Slide", which is this very routine, so the call has to
  // remain its last statement.
  SlideOut(false);
}

// ---- sliding and moving ------------------------------------------------------------------

void LevelTaskPageControllerNew::SlideOut(bool slow) {
  StopRoutine("Slide");
  StartRoutine("Slide", Slide(slow));
}

// The slow form waits 3.5 s and moves the card to the origin; the quick form starts at once and
// ends 10 units lower. The gate is closed meanwhile, so the leaving card is not redrawn. If the
// routine is stopped midway, the gate stays closed until a card or the page is shown.
engine::Routine LevelTaskPageControllerNew::Slide(bool slow) {
  panelCanRefresh = false;
  if (slow) co_await engine::WaitForSeconds(3.5f);
  if (taskPanel) {
    slideTween_.Kill();
    slideTween_ = HudTweens::LocalMove(taskPanel->transform(), slow ? engine::Vector3{} : engine::Vector3{0.0f, -10.0f, 0.0f}, moveTime);
  }
  co_await engine::WaitForSeconds(moveTime);
  panelCanRefresh = true;
  engine::SetActiveIfPresent(FaildObj.Get(), false);
  // In an event run the next milestone follows the slide directly. In other runs the next card
  // comes from a notification.
  if (IsEventRun()) ShowFirstTask();
}

void LevelTaskPageControllerNew::ShowCheckPointQiandaiGetReward(Notification* notification) {
  if (!SuccessObj) return;
  engine::Transform* popup = SuccessObj->transform();
  SetSprite(popup->Find("Icon"), std::string(kBattleAtlas), kCoinsBig);
  LevelTaskPlay("SFX_GetBag");
  std::string count;
  if (notification != nullptr) {
    // Without a "val0" number the popup still opens, with an empty count.
    if (const int* value = notification->Find<int>("val0")) count = std::to_string(*value);
  }
  if (engine::Label* label = LabelAt(popup->Find("Count"))) {
    label->SetText(count);
    label->SetColor(engine::Color::white());
  }
  SuccessObj->SetActive(true);
  // Shares its routine name with OpenRewardPopup, so whichever opened the popup last decides when
  // it closes.
  StopRoutine("HidePopup");
  StartRoutine("HidePopup", HideLater(SuccessObj, 4.0f));
}

void LevelTaskPageControllerNew::PauseMove() {
  // Set even without an area, because DelayedShow reads it to hold back a new card.
  InPauseMove = true;
  if (!activeTras) return;
  engine::Transform* area = activeTras->transform();
  area->SetLocalPosition({-30.0f, area->localPosition().y, -2000.0f});
}

void LevelTaskPageControllerNew::PauseMoveReturn() {
  InPauseMove = false;
  if (!activeTras) return;
  engine::Transform* area = activeTras->transform();
  area->SetLocalPosition({ActiveAreaX(true), area->localPosition().y, 0.0f});
}

// Opens the gate too, so a card frozen by a settlement or a stopped slide can be redrawn again.
void LevelTaskPageControllerNew::ShowInGameTaskPage() {
  engine::SetActiveIfPresent(activeTras.Get(), true);
  panelCanRefresh = true;
}

// Only hides the area. The gate is untouched and the refresh does not ask whether the area is
// active, so a task can still be settled while hidden.
void LevelTaskPageControllerNew::HideInGameTaskPage() { engine::SetActiveIfPresent(activeTras.Get(), false); }

void LevelTaskPageControllerNew::ShowInGameTaskState(Notification* notification) {
  // On the last milestone the state is not shown again. A notification without a "TaskKey" number
  // is ignored as well.
  if (islastTask || notification == nullptr) return;
  if (const int* id = notification->Find<int>("TaskKey")) InGameTaskShow(*id, true);
}
