// The reveal page's timed presentation: the closed chest, the opening, the chest drop, the
// reveal animation, the new-item badge, the turn of an owned item into its substitute, the music
// ducking, the unlock presentation, and the display object and texts of each reward.
#include <cmath>

#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ServiceFactory.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/EquipmentService.h"
#include "core/services/ITaskService.h"
#include "core/services/ZorvRewardService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "ui/views/ModelViewWidgets.h"
#include "rewards/reveal/ChestPresentation.h"
#include "rewards/reveal/RevealNeighbours.h"
#include "rewards/reveal/RevealPagePaths.h"
#include "core/services/RevealQueues.h"
#include "rewards/reveal/RewardPresentation.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using namespace RevealPagePaths;

namespace {

// The four atlases of the flat reward icons.
constexpr std::string_view kHeadIconAtlas = "HeadIcons";
constexpr std::string_view kShopAtlas = "Shop";
constexpr std::string_view kGoodsAtlas = "Goods";
constexpr std::string_view kCharacterIconAtlas = "CharacterIcons";

std::string SequenceText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// Does nothing for a null object or one without an animator, so a placeholder or a holder that was
// not found passes through without a test at the caller.
void PlayState(engine::GameObject* object, const std::string& state) {
  if (object == nullptr) return;
  if (auto* animator = object->GetComponentInChildren<engine::Animator>(true)) animator->Play(state);
}

// Gives null when the object is null or has too few children: index 1 needs a childCount of at
// least 2. A negative index is not checked; callers here pass 0 or 1.
engine::GameObject* ChildAt(engine::GameObject* object, int index) {
  if (object == nullptr || object->transform()->childCount() <= index) return nullptr;
  return object->transform()->GetChild(index)->gameObject();
}

// Volume: a music's source on the audio service, which outlives every scene.
engine::AudioSource* Music(std::string_view name) { return Audio()->getAudioSourceFromName(name); }

// Starts from the volume the source has at that moment. The source is also the tween's target,
// which is how SetVolume finds the fade and kills it.
void FadeTo(std::string_view name, float volume, float seconds) {
  engine::AudioSource* source = Music(name);
  if (source == nullptr) return;
  engine::Tween::To<float>([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, volume, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(source);
}

void SetVolume(std::string_view name, float volume) {
  if (engine::AudioSource* source = Music(name)) {
    // A fade still running would write its own volume on its next step and undo the value set
    // below, so it is killed first.
    engine::Tweens::Kill(source);
    source->SetVolume(volume);
  }
}

}  // namespace

// ---- the closed chest ----

void chestPlayingUIManager::ShowRemainingTreasureChest(const std::string& id) {
  Init();
  SetActive(kBlocker, false);
  SetActive(kChestInfo, false);
  // Must come before `chest` is assigned below: the member is the page's handle on the earlier
  // model, which would otherwise stay under the holder with nothing left to return it.
  ReturnChestModel();
  const ClosedChest shown = ChestPresentation::ClosedChestOf(id);
  engine::GameObject* holder = widget(kChestHolder);
  engine::GameObject* model = ObjectPool::DefaultObjectPool()->GetObjectFromPool(shown.object);
  if (model == nullptr) {
    engine::Log::Warning("chestPlayingUIManager: no chest model " + shown.object + " for chest " + id + "; a placeholder shows");
    // The name matters: ReturnChestModel recognises a placeholder by it and destroys the object
    // instead of handing it to the pool it did not come from.
    model = engine::GameObject::Create(std::string(kPlaceholder));
  }
  chest = model;
  if (holder != nullptr) model->transform()->SetParent(holder->transform(), false);
  model->transform()->SetLocalScale({shown.scale, shown.scale, shown.scale});
  model->transform()->SetLocalEulerAngles(shown.angles);
  model->transform()->SetLocalPosition({0.0f, shown.y, 0.0f});
  // An ordinary chest carries an effect as its second child. It stays off while the chest is
  // closed, and OpenTreasureChest switches it on.
  if (ChestPresentation::IsOrdinaryChest(id)) {
    if (engine::GameObject* effect = ChildAt(model, 1)) effect->SetActive(false);
  }
  SetLayerRecursively(holder, engine::WidgetRoot::uiLayer());
  // The way is taken from the chest id and replaces the one set before. It has to be set ahead of
  // the next call, which picks the background colours by it.
  RewardFromWay = ChestDrawRules::WayOfChest(id);
  SetChestBGColorFromGetWay();
  if (engine::GameObject* first = ChildAt(model, 0)) first->transform()->SetLocalEulerAngles({});
  // ChestBoxStartDown leaves the holder at y = -1500 after a drop, so the next chest would stay
  // out of place without this reset.
  if (holder != nullptr) holder->transform()->SetLocalPosition({0.0f, 0.0f, 500.0f});
  SetLabel(kOpenLabel, SequenceText("TAPTOOPEN"));
  if (engine::GameObject* button = widget(kOpenButton)) {
    // An unlock presentation on this page UI may have switched the button's click name.
    if (auto* relay = button->GetComponent<MyButton>()) relay->onClickName = std::string(ZorVNotificationConstant::OPEN_TREASURE_CHEST);
  }
  SetActive(kOpenButton, true);
  SetActive(kChestHolder, true);
  SetChestAnimation(id, false);
  // OpenTreasureChest picks the sound and the animation by this name, and DrawStep tests it for
  // the event chest, so it must match the model on show.
  chestName = id;
  chestShown_ = true;
}

// Plays the open or idle state on the part that the chest's animation entry names. When no part is
// named, or the model has no such part, the state goes to the model as a whole.
void chestPlayingUIManager::SetChestAnimation(std::string_view id, bool open) {
  const ChestAnimations states = ChestPresentation::AnimationsOf(id);
  engine::GameObject* model = chest.Get();
  if (!states.part.empty() && model != nullptr) {
    engine::Transform* part = model->transform()->Find(states.part);
    model = part != nullptr ? part->gameObject() : model;
  }
  PlayState(model, open ? states.open : states.idle);
}

// ---- the background ----

void chestPlayingUIManager::SetChestBGColorFromGetWay() {
  RevealNeighbours& neighbours = RevealNeighbours::Shared();
  const std::optional<BackgroundColors> colors =
      ChestPresentation::ColorsOf(RewardFromWay, neighbours.HolidayMarketType(), Factory()->GetBattlePassService()->BattlePassSeason());
  // Without colours for this way the page keeps the background and particles it already shows.
  if (!colors) return;
  engine::GameObject* background = widget(kBackground);
  if (auto* sprite = background != nullptr ? background->GetComponent<engine::AtlasSprite>() : nullptr) sprite->SetColor(colors->background);
  engine::GameObject* particles = widget(kParticles);
  if (auto* system = particles != nullptr ? particles->GetComponent<engine::ParticleSystem>() : nullptr) {
    system->main.startColor = colors->particles;
    // The start colour is given to particles as they are emitted. Clearing and replaying the
    // system removes those still on screen in the earlier colour.
    system->Clear();
    system->Play();
  }
}

// Does for the unlock presentation what SetChestBGColorFromGetWay does for chests, but with one
// fixed pair of colours, so RewardFromWay plays no part and there is no case that leaves the
// colours alone.
void chestPlayingUIManager::SetIsUnlockBGColor() {
  const BackgroundColors colors = ChestPresentation::UnlockColors();
  engine::GameObject* background = widget(kBackground);
  if (auto* sprite = background != nullptr ? background->GetComponent<engine::AtlasSprite>() : nullptr) sprite->SetColor(colors.background);
  engine::GameObject* particles = widget(kParticles);
  if (auto* system = particles != nullptr ? particles->GetComponent<engine::ParticleSystem>() : nullptr) {
    system->main.startColor = colors.particles;
    system->Clear();
    system->Play();
  }
}

// ---- the opening ----

void chestPlayingUIManager::DuckMusic() {
  if (RunInProgress()) SetVolume(kRunMusic, 0.4f);
  SetVolume(kMenuMusic, 0.2f);
  musicRestorePending_ = true;
  StartRoutine(kMusicRestore, DelayResetBgmVolum());
}

// The menu music stays low for 2 seconds and then climbs for 2 more, so it is back at 0.4 about 4
// seconds after DuckMusic. The flag is cleared before the fade, because from then on the tweens
// finish the work without this routine.
engine::Routine chestPlayingUIManager::DelayResetBgmVolum() {
  co_await engine::WaitForSeconds(2.0f);
  musicRestorePending_ = false;
  FadeTo(kMenuMusic, 0.4f, 2.0f);
  if (RunInProgress()) FadeTo(kRunMusic, 0.4f, 2.0f);
}

// Jumps to the end of a restore that is still waiting: the routine is stopped and the volumes are
// set at once. Once the wait is over it does nothing and leaves the running fade alone, so
// repeated calls are harmless.
void chestPlayingUIManager::CompleteMusicRestore() {
  if (!musicRestorePending_) return;
  musicRestorePending_ = false;
  StopRoutine(kMusicRestore);
  SetVolume(kMenuMusic, 0.4f);
  if (RunInProgress()) SetVolume(kRunMusic, 0.4f);
}

void chestPlayingUIManager::OpenTreasureChest() {
  if (!pageUI_) return;
  // Keeps a second tap from starting another opening while this one runs. The freeze outlasts this
  // method and is lifted later in the reveal, for example at the end of DelayChangeReturns.
  MyButton::SetIsFreeze(true);
  const std::string_view sound = ChestPresentation::OpenSound(chestName);
  Audio()->StopAudio(sound);
  Play(sound);
  DuckMusic();
  SetActive(kOpenButton, false);
  ServiceFactory::SharedFactory()->GetTaskService()->OnKPIChanged(ITaskService::TARGET_TYPE_OPEN_CHEST, 1);
  SetChestAnimation(chestName, true);
  if (ChestPresentation::IsOrdinaryChest(chestName)) {
    if (engine::GameObject* effect = ChildAt(chest.Get(), 1)) effect->SetActive(true);
  }
  SetActive(kChestInfo, false);
  StartRoutine(kDelayOpen, DelayOpenTreasureChest());
}

// Gives the opening animation 1.2 seconds before the reward is drawn, so a page stopped during the
// wait has drawn nothing yet.
engine::Routine chestPlayingUIManager::DelayOpenTreasureChest() {
  co_await engine::WaitForSeconds(kOpeningWait);
  DrawStep();
}

void chestPlayingUIManager::DrawStep() {
  SetActive(kChestCount, false);
  // The event chest is tested first because its reward is fixed: it neither draws by rule nor
  // looks at m_ChestList, which may hold anything at this point.
  if (chestName == ChestDrawRules::kEventBuyChest) {
    ShowResultRewardPage(ChestDrawRules::EventBuyChestReward(), true, chestName, true);
    return;
  }
  // A single chest is revealed directly as a chest reward under its own id. This step does not
  // move it from the chest queue to the reward queue, as the branch for several chests does.
  if (m_ChestList.size() == 1) {
    ShowResultRewardPage(drawRules.OpenChestGetReward(m_ChestList.front()), true, chestName, true);
    return;
  }
  // There is no id to draw, but OpenTreasureChest has already frozen the buttons. Going on to the
  // continue step keeps the page from stopping here with nothing to tap.
  if (m_ChestList.empty()) {
    engine::Log::Warning("chestPlayingUIManager: a chest was opened with no chest id to draw");
    ShowRemainingTreasureChesContinue();
    return;
  }
  std::vector<ZorvReward> drawn;
  drawn.reserve(m_ChestList.size());
  for (const std::string& id : m_ChestList) {
    drawn.push_back(drawRules.OpenChestGetReward(id));
    // When rewards are shown one by one, each draw is recorded under the chest it came from. When
    // all are shown together, recording waits until the draws are merged and then uses the first
    // chest's id. Three chests with two draws of the same code thus give three records here, but
    // two after merging.
    if (!NeedPopAllReward) ChestDrawRules::SaveChestForFlurry(id, drawn.back());
  }
  if (NeedPopAllReward) {
    ChestDrawRules::MergeByCode(drawn);
    for (const ZorvReward& reward : drawn) ChestDrawRules::SaveChestForFlurry(m_ChestList.front(), reward);
  }
  // The chests leave "K_C_OL" and their rewards join "K_G_RL" in one write.
  RevealQueues::RemoveAllChest(false);
  duplicateResultRewardList = drawn;
  // The saved text is made from the page's own list, so what a resumed game finds is what this
  // page was about to show.
  RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(duplicateResultRewardList));
  Play("SFX_F_GetChest");
  Init();
  // Rewards are revealed from the back of the list. This is a copy because the reveal takes the
  // entry off the queue, and a reference to the last element would then dangle.
  const ZorvReward last = duplicateResultRewardList.back();
  // These rewards now belong to the reward queue and no longer to a chest, hence `false` and the
  // id "-1".
  ShowResultRewardPage(last, false, "-1", true);
}

// ---- drop, information and the reveal animation ----

engine::Routine chestPlayingUIManager::ChestBoxStartDown() {
  co_await engine::WaitForSeconds(waitBoxStartDown);
  engine::GameObject* holder = widget(kChestHolder);
  // With no holder there is nothing to drop, and no tween end would call ShowResultInfo, so the
  // texts are shown right away.
  if (holder == nullptr) {
    ShowResultInfo();
    co_return;
  }
  engine::TransformTweens::LocalMove(holder->transform(), {0.0f, -1500.0f, 0.0f}, boxDown)
      .SetEase(engine::Ease::InOutCubic)
      .SetLink(holder)
      .OnComplete([page = engine::Ref<chestPlayingUIManager>(this)] {
        // The page is held by a Ref and tested, because it may be destroyed during the 0.35
        // seconds of the drop; a plain `this` would then dangle.
        if (chestPlayingUIManager* alive = page.Get()) alive->ShowResultInfo();
      });
}

// Used when no chest drops. It waits 0.1 + 0.35 = 0.45 seconds, the same time ChestBoxStartDown
// takes, so the texts appear at the same moment either way.
engine::Routine chestPlayingUIManager::WithOutChestBoxStartDown() {
  co_await engine::WaitForSeconds(waitBoxStartDown + boxDown);
  ShowResultInfo();
}

// Ends the chest's part of the reveal and shows the inner texts that ShowInfo filled in and left
// hidden. It can run twice for one reward, after the drop and again after the change to the
// substitute; the second time `chest` is already null and nothing is returned.
void chestPlayingUIManager::ShowResultInfo() {
  SetActive(kChestHolder, false);
  ReturnChestModel();
  SetActive(kInner, true);
}

// Moves and scales the reward holder for 0.3 + 0.3 = 0.6 seconds, and the end of the scaling leads
// to Call4FinishEfc2ChangeReturns. Without a holder that step is called at once, so an owned item
// still gets its change.
void chestPlayingUIManager::StartRevealAnimation() {
  engine::GameObject* holder = widget(kHolder);
  if (holder == nullptr) {
    Call4FinishEfc2ChangeReturns(TempNew);
    return;
  }
  engine::Transform* at = holder->transform();
  const float length = ShowResult0 + ShowResult1;
  // The rise to (0, 100) and the move to (0, 0) run together; the later one decides where the
  // holder ends. Plain tweens, not a sequence, so that a reveal lays out no timeline of its own.
  engine::TransformTweens::LocalMove(at, {0.0f, 100.0f, resultModelZ}, length).SetEase(engine::Ease::Linear).SetLink(holder);
  engine::TransformTweens::LocalMove(at, {0.0f, 0.0f, resultModelZ}, length).SetEase(engine::Ease::Linear).SetLink(holder);
  // Taken now because the callback runs 0.6 seconds later, when TempNew may already speak of
  // another reward.
  const bool isNew = TempNew;
  engine::TransformTweens::Scale(at, 5.0f, length)
      .SetEase(engine::Ease::Linear)
      .SetLink(holder)
      .OnComplete([page = engine::Ref<chestPlayingUIManager>(this), isNew] {
        if (chestPlayingUIManager* alive = page.Get()) alive->Call4FinishEfc2ChangeReturns(isNew);
      });
  // The badge hangs on the end of the effect's scaling, which lasts as long as the holder's, so
  // both finish together. If the effect widget is missing, no badge is shown from here.
  if (isNew && RewardPresentation::ShowsNewBadge(returnReward.rewardType)) {
    if (engine::GameObject* effect = widget(kOpenEffect)) {
      engine::TransformTweens::Scale(effect->transform(), 1.0f, length)
          .SetEase(engine::Ease::Linear)
          .SetLink(effect)
          .OnComplete([page = engine::Ref<chestPlayingUIManager>(this)] {
            if (chestPlayingUIManager* alive = page.Get()) alive->IsNewAnimationShow();
          });
    }
  }
}

// Splits the two outcomes of a reveal: a new item stays as it is, while an owned one goes on to
// turn into returnReward.
void chestPlayingUIManager::Call4FinishEfc2ChangeReturns(bool isNew) {
  if (!isNew) StartRoutine(kChangeReturns, DelayChangeReturns());
}

// Lifts the freeze without any change of model. DelayChangeReturns lifts it for an owned item, but
// Call4FinishEfc2ChangeReturns does not start that routine for a new one.
engine::Routine chestPlayingUIManager::AfterIsNewAnimationUnLockButton() {
  co_await engine::WaitForSeconds(kUnfreezeAfterNew);
  MyButton::SetIsFreeze(false);
}

// Turns the owned item on show into the reward it became. Buttons stay frozen for 0.7 seconds
// until the model is swapped, then 0.4 more until the texts follow, 1.1 seconds in all.
engine::Routine chestPlayingUIManager::DelayChangeReturns() {
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(kChangeWait);
  // Switching the effect off and on again restarts it when it is still active from an earlier
  // change.
  SetActive(kChangeEffect, false);
  SetActive(kChangeEffect, true);
  engine::GameObject* holder = widget(kHolder);
  if (auto* spin = holder != nullptr ? holder->GetComponent<ChestModelRotationController>() : nullptr) spin->isIcon = false;
  // The old model goes back before settRewardModel overwrites ObjrewardModel, the handle by which
  // it can be returned.
  ReturnRewardModel();
  Play("SFX_Giftaway");
  const ZorvReward shown = settRewardModel(returnReward, false, "-1");
  // This model gets a size and place of its own here, which replace the placement settRewardModel
  // has just applied. The test uses the reward actually shown, which differs from returnReward
  // when its model could not be made.
  if (RewardPresentation::GetModelNameByReward(shown).name == "UiMod_Qiandai" && ObjrewardModel) {
    engine::Transform* at = ObjrewardModel->transform();
    at->SetLocalScale({15.0f, 15.0f, 15.0f});
    at->SetLocalEulerAngles({});
    at->SetLocalPosition({0.0f, 37.6f, 0.0f});
  }
  co_await engine::WaitForSeconds(kChangeShow);
  // The order counts: ShowInfo writes the texts and hides the inner part, and ShowResultInfo shows
  // it again. The other way round the texts would stay hidden.
  ShowInfo(returnReward);
  ShowResultInfo();
  MyButton::SetIsFreeze(false);
}

// ---- the new-item badge and the count labels ----

void chestPlayingUIManager::IsNewAnimationShow() {
  if (!pageUI_) return;
  // A badge that still exists is shown again; after IsNewAnimationHide a new one is built under
  // the page UI.
  if (!badge_) {
    engine::GameObject* made = nullptr;
    if (auto found = engine::Resources::LoadTemplate(kBadge)) made = found->Instantiate(pageUI_->transform());
    if (made == nullptr) {
      engine::Log::Warning("chestPlayingUIManager: no badge " + std::string(kBadge) + "; an empty one stands in");
      // The empty object keeps badge_ set, so the placing and showing below work without further
      // tests.
      made = engine::GameObject::Create("8_IsNewAnimation");
      made->transform()->SetParent(pageUI_->transform(), false);
    }
    made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    badge_ = made;
  }
  Play("SFX_GetBag");
  const std::string& language = Factory()->GetZorvGameDataService()->_sysLanguage();
  const bool chinese = language == "Chinese" || language == "Chines" || language == "def_cn";
  badge_->transform()->SetLocalPosition({0.0f, chinese ? 50.0f : 12.0f, 0.0f});
  badge_->SetActive(true);
}

// Hides the badge before destroying it, so that it is off the screen even if the destruction takes
// effect later. With no badge this only clears the reference, so it can be called at any time.
void chestPlayingUIManager::IsNewAnimationHide() {
  if (engine::GameObject* shown = badge_.Get()) {
    shown->SetActive(false);
    engine::Object::Destroy(shown);
  }
  badge_ = nullptr;
}

void chestPlayingUIManager::DelayHideOpenChestParticle() { SetActive(kOpenEffect, false); }

void chestPlayingUIManager::ShowJiShuLab() {
  SetLabel(kQueueCount, std::to_string(duplicateResultRewardList.size()));
  SetActive(kQueueCount, true);
}

// Shows the size of the list at the moment of the call. ShowUnlockPage calls it before anything is
// revealed, so three waiting unlocks read " x 3".
void chestPlayingUIManager::ShowUnlockJiShuLab() {
  SetLabel(kUnlockCount, " x " + std::to_string(UnlockRewardlist.size()));
  SetActive(kUnlockCount, true);
}

// ---- the unlock presentation ----

void chestPlayingUIManager::ShowUnlockPage(std::function<void()> callback) {
  // Both the page UI and a queued chest are needed to put the unlocks off; ids left in the save
  // store while the page is idle do not hold them back. One callback is kept for the wait, so a
  // second call before the unlocks are shown replaces the first one's callback.
  if (pageUI_ && (!finalTrophyTreasureChestList.empty() || !RevealQueues::ReadChestList().empty())) {
    // Chests are queued: the unlocks wait for them, so no chest id is taken for an unlock.
    unlockWaiting_ = true;
    unlockWaitingCallback_ = std::move(callback);
    return;
  }
  Post(this, ZorVNotificationConstant::HIDE_UIROOT_1);
  // DelayShowUnlockReward ends by hiding the chest holder. Left running from an earlier unlock, it
  // could hide the lock that is about to be shown.
  StopRoutine(kUnlockReward);
  CloseChestPlayingUICallBack = std::move(callback);
  Init();
  pageUI_->SetActive(true);
  if (UnlockRewardlist.size() > 1) {
    NeedShowUnlockJiShuLab = true;
    ShowUnlockJiShuLab();
  }
  SetActive(kBlocker, true);
  SetActive(kChestHolder, false);
  SetActive(kChestInfo, false);
  SetActive(kOpenButton, false);
  if (engine::GameObject* button = widget(kOpenButton)) {
    // The open button serves chests and unlocks alike, and its click name decides which of the two
    // a tap starts. ShowRemainingTreasureChest sets the chest name again for the next chest.
    if (auto* relay = button->GetComponent<MyButton>()) relay->onClickName = std::string(kOpenUnlockClick);
  }
  SetLabel(kOpenLabel, SequenceText("UNLOCK"));
  SetActive(kOpenButton, true);
  // Clears what an earlier reveal may have left on this page UI, so the lock stands alone until it
  // is opened.
  for (std::string_view part : {kHolder, kResultInfo, kOpenEffect, kChangeEffect}) SetActive(part, false);
  IsNewAnimationHide();
  SetUnlockMODE();
}

void chestPlayingUIManager::SetUnlockMODE() {
  SetActive(kBlocker, false);
  SetActive(kChestInfo, false);
  ReturnChestModel();
  engine::GameObject* holder = widget(kChestHolder);
  engine::GameObject* lock = nullptr;
  // The lock is instantiated from its template and not taken from the pool, so ReturnChestModel
  // has to tell it apart by name and destroy it.
  if (auto found = engine::Resources::LoadTemplate(kLock)) lock = found->Instantiate(holder != nullptr ? holder->transform() : nullptr);
  if (lock == nullptr) {
    engine::Log::Warning("chestPlayingUIManager: no lock model " + std::string(kLock) + "; a placeholder shows");
    lock = engine::GameObject::Create(std::string(kPlaceholder));
    if (holder != nullptr) lock->transform()->SetParent(holder->transform(), false);
  }
  lock->transform()->SetLocalScale({17.0f, 17.0f, 17.0f});
  lock->transform()->SetLocalEulerAngles({-9.6f, 156.7f, 6.4f});
  lock->transform()->SetLocalPosition({0.0f, 36.0f, 0.0f});
  SetLayerRecursively(holder, engine::WidgetRoot::uiLayer());
  // The lock takes the place of the chest in `chest`, so OpenUnlock animates it and
  // ReturnChestModel disposes of it through the same member.
  chest = lock;
  SetIsUnlockBGColor();
  SetActive(kChestHolder, true);
}

void chestPlayingUIManager::OpenUnlock() {
  if (!pageUI_) return;
  MyButton::SetIsFreeze(true);
  if (engine::GameObject* button = widget(kOpenButton)) {
    // From here a tap means continue: the lock is opening and must not be opened a second time.
    if (auto* relay = button->GetComponent<MyButton>()) relay->onClickName = std::string(ZorVNotificationConstant::CONTINUE_OPEN_TREASURE_CHEST);
  }
  Audio()->StopAudio("SFX_BoxOpen");
  Play("SFX_BoxOpen");
  DuckMusic();
  SetActive(kOpenButton, false);
  // The lock may already have been put away by ShowResultInfo. It is built again so that there is
  // something to animate.
  if (!chest) SetUnlockMODE();
  PlayState(chest.Get(), "jiesuo");
  StartRoutine(kUnlockReward, DelayShowUnlockReward());
}

// Counted from the tap, the reward comes at 0.9 seconds, its texts at about 1.9 by way of
// DelaytweenColorReward, and the holder is hidden for good at 0.9 + 0.9 + 2.0 = 3.8.
engine::Routine chestPlayingUIManager::DelayShowUnlockReward() {
  co_await engine::WaitForSeconds(DelayShowUnlockRewardTime);
  // Set before the reveal starts, since DelaytweenColorReward reads it to choose the longer wait
  // for the first unlock.
  IsNeedPlayUnlock = true;
  ShowZorvUnlockRewardContinue();
  co_await engine::WaitForSeconds(0.9f + 2.0f);
  SetActive(kChestHolder, false);
}

// Reveals the front unlock, takes it off the list and marks an equipment part as owned. With an
// empty list it only ends the counting of unlocks.
void chestPlayingUIManager::ShowZorvUnlockRewardContinue() {
  if (UnlockRewardlist.empty()) {
    NeedShowUnlockJiShuLab = false;
    return;
  }
  // A copy, because its entry is erased below while the code is still needed after that.
  const ZorvReward reward = UnlockRewardlist.front();
  Play("SFX_F_GetChest");
  Init();
  ShowUnlockResultRewardPage(reward);
  // The list is tested again because the reveal ran in between, and erasing from an empty vector
  // is undefined.
  if (!UnlockRewardlist.empty()) UnlockRewardlist.erase(UnlockRewardlist.begin());
  const std::string& code = reward.rewardType;
  const bool equipment = !code.empty() && (code[0] == 'e' || code[0] == 'E');
  const bool trial = code.size() > 1 && (code[1] == 't' || code[1] == 'T');
  // The first letter is written in lower case whatever the reward carried: "E012" is owned as
  // "e012". A code such as "et05" counts as a trial by its second letter and is not made owned
  // here.
  if (equipment && !trial) Factory()->GetEquipmentService()->SetEquipmentPartToOwn("e" + code.substr(1), 0);
}

void chestPlayingUIManager::ShowUnlockResultRewardPage(const ZorvReward& reward) {
  // ShowUnlockReason changes nothing for a reward without a reason, so the reason of the unlock
  // before would stay on screen if it were not hidden here.
  SetActive(kReason, false);
  // An empty reward is skipped, so neither the count nor the timed texts may start for it.
  if (!fixShowResultRewardPage(reward, true, true, "-1")) return;
  if (NeedShowUnlockJiShuLab) ShowUnlockJiShuLab();
  StopRoutine(kUnlockInfo);
  StartRoutine(kUnlockInfo, DelaytweenColorReward());
}

// Waits 1.0 second for the unlock that follows the lock's opening and 0.2 for later ones, since
// the flag is cleared here. Then the texts and the badge appear and the freeze set by OpenUnlock
// ends.
engine::Routine chestPlayingUIManager::DelaytweenColorReward() {
  co_await engine::WaitForSeconds(IsNeedPlayUnlock ? 1.0f : ShowUnlockRewardTime);
  ShowResultInfo();
  IsNewAnimationShow();
  IsNeedPlayUnlock = false;
  MyButton::SetIsFreeze(false);
}

void chestPlayingUIManager::ShowUnlockReason(const ZorvReward& reward) {
  const std::optional<UnlockReason> reason = RewardPresentation::UnlockReasonOf(reward);
  if (!reason) return;
  engine::GameObject* icon = widget(kReasonIcon);
  if (auto* sprite = icon != nullptr ? icon->GetComponent<engine::AtlasSprite>() : nullptr) sprite->SetSpriteName(reason->icon);
  SetLabel(kReasonValue, reason->value);
  SetLabel(kReasonText, reason->text);
  SetActive(kReason, true);
}

// ---- the reward's display object and texts ----

engine::GameObject* chestPlayingUIManager::BuildDisplayObject(const std::string& name, bool withSprites) {
  // Flat icons share one pooled "UserIcon" object and differ by sprite; other rewards have a
  // pooled model under their own name. Without `withSprites` the name is looked up as a model in
  // any case.
  const RewardSpriteAtlas atlas = withSprites ? RewardPresentation::SpriteAtlasOf(name) : RewardSpriteAtlas::None;
  if (atlas == RewardSpriteAtlas::None) return ObjectPool::DefaultObjectPool()->GetObjectFromPool(name);
  engine::GameObject* icon = ObjectPool::DefaultObjectPool()->GetObjectFromPool("UserIcon");
  if (icon == nullptr) return nullptr;
  // Indexed by the value of RewardSpriteAtlas, so the order here must follow that enum. The empty
  // first entry stands for None, which has already returned above.
  static constexpr std::string_view kAtlases[] = {"", kHeadIconAtlas, kShopAtlas, kGoodsAtlas, kCharacterIconAtlas};
  const std::string atlasName(kAtlases[static_cast<int>(atlas)]);
  if (auto* sprite = icon->GetComponentInChildren<engine::AtlasSprite>(true)) {
    if (UiPages::EnsureAtlas(atlasName)) {
      sprite->SetAtlasAndSprite(atlasName, name);
    } else {
      // When the atlas cannot be made ready, the icon keeps the atlas it has and only the sprite
      // name is set.
      sprite->SetSpriteName(name);
    }
  }
  return icon;
}

ZorvReward chestPlayingUIManager::settRewardModel(const ZorvReward& reward, bool fromChest, const std::string& chestId) {
  engine::GameObject* holder = widget(kHolder);
  auto* spin = holder != nullptr ? holder->GetComponent<ChestModelRotationController>() : nullptr;
  const RewardModelChoice choice = RewardPresentation::GetModelNameByReward(reward);
  // Every presentation starts turning at its model's speed, the icon flag off.
  if (spin != nullptr) {
    spin->speed = choice.spin;
    spin->isIcon = false;
  }
  ZorvReward shown = reward;
  engine::GameObject* model = BuildDisplayObject(choice.name, true);
  // The failed name is recorded and a substitute is chosen: by chest id for a chest's reward,
  // otherwise through the reward service. Only the display changes here; returnReward is not
  // touched.
  if (model == nullptr) {
    Rewards()->RecordErrorModelName(choice.name, chestId);
    shown = fromChest ? ChestDrawRules::ChangeRewardInError(chestId) : Rewards()->GetRealReward(reward, true, false);
    model = BuildDisplayObject(RewardPresentation::GetModelNameByReward(shown).name, false);
  }
  if (model == nullptr) {
    engine::Log::Warning("chestPlayingUIManager: neither " + choice.name + " nor its substitute can be shown; a placeholder stands in");
    model = engine::GameObject::Create(std::string(kPlaceholder));
  }
  // Set before the two calls below, which work on this member. Layers come after the placing, when
  // the model is already under its holder.
  ObjrewardModel = model;
  SetRewardModelPOS(shown);
  SetGameobjectLayer(shown);
  return shown;
}

void chestPlayingUIManager::SetRewardModelPOS(const ZorvReward& reward) {
  engine::GameObject* model = ObjrewardModel.Get();
  if (model == nullptr) return;
  engine::GameObject* holder = widget(kHolder);
  engine::Transform* at = model->transform();
  // Parenting comes first because the scale, angles and position that follow are local to the
  // holder.
  at->SetParent(holder != nullptr ? holder->transform() : nullptr, false);
  const RewardPlacement placement = RewardPresentation::PlacementOf(reward);
  at->SetLocalScale(placement.scale);
  at->SetLocalEulerAngles(placement.angles);
  at->SetLocalPosition(placement.position);
  if (placement.battlePassSounds) {
    Play("SFX_ElectircSword_Attack");
    Play("SFX_BATTLE");
  }
  if (placement.countLabels) {
    for (auto* label : model->GetComponentsInChildren<engine::Label>(true)) label->SetText(std::to_string(reward.rewardCount));
  }
}

void chestPlayingUIManager::SetGameobjectLayer(const ZorvReward& reward) {
  // A pooled weapon model may come back darkened by the weapon page (a weapon not owned there);
  // a reward shows it in its own colours.
  SetLayerRecursively(ObjrewardModel.Get(), engine::WidgetRoot::uiLayer());
  if (!reward.rewardType.empty() && (reward.rewardType[0] == 'w' || reward.rewardType[0] == 'W')) {
    model_view::ColourActive(ObjrewardModel.Get(), true);
  }
}

// Fills in the texts and switches the parts to suit the reward, but leaves the inner part hidden
// until ShowResultInfo. The caller can thus prepare the texts while the model is still moving.
void chestPlayingUIManager::ShowInfo(const ZorvReward& reward) {
  const RewardInfo info = RewardPresentation::InfoOf(reward);
  engine::GameObject* amount = widget(kAmount);
  if (auto* label = amount != nullptr ? amount->GetComponent<engine::Label>() : nullptr) {
    label->SetColor({1.0f, 253.0f / 255.0f, 174.0f / 255.0f, 1.0f});
  }
  SetActive(kCollectible, info.collectible);
  SetActive(kWeaponPart, info.weaponPart);
  // For a collectible exactly one of the two parts shows: the weapon part when weaponPart is set,
  // this one otherwise. A plain reward uses kPlain instead.
  SetActive(kSecondPart, !info.weaponPart && info.collectible);
  SetActive(kPlain, !info.collectible);
  SetActive(kTrialNote, info.trialNote);
  SetActive(kAmount, !info.trialNote);
  SetLabel(kAmount, info.amount);
  if (info.weaponPart) {
    SetLabel(kScore, info.score);
    SetLabel(kLevel, info.level);
    engine::GameObject* quality = widget(kQuality);
    if (auto* sprite = quality != nullptr ? quality->GetComponent<engine::AtlasSprite>() : nullptr) sprite->SetSpriteName(info.quality);
  }
  // There are three cases: the description is hidden, shown with the text it already has
  // (keepDescription), or shown with a new text.
  if (info.hideDescription) {
    SetActive(kDescription, false);
  } else {
    SetActive(kDescription, true);
    if (!info.keepDescription) SetLabel(kDescription, info.description);
  }
  SetLabel(kGoodsName, info.name);
  SetActive(kInner, false);
  SetActive(kResultInfo, true);
}

// Clears the member before disposing of the model, so a second call finds nothing to do. A
// placeholder was created by the page and is destroyed; other models go back to the pool.
void chestPlayingUIManager::ReturnRewardModel() {
  engine::GameObject* model = ObjrewardModel.Get();
  ObjrewardModel = nullptr;
  if (model == nullptr) return;
  if (model->name() == kPlaceholder) {
    engine::Object::Destroy(model);
  } else {
    ObjectPool::DefaultObjectPool()->returnObjectToPool(model);
  }
}

void chestPlayingUIManager::ReturnChestModel() {
  engine::GameObject* model = chest.Get();
  chest = nullptr;
  if (model == nullptr) return;
  // Placeholders and locks did not come from the pool and are destroyed. The lock is matched by
  // the start of its name, so a suffix added to an instance's name does not matter.
  if (model->name() == kPlaceholder || model->name().starts_with("ingame_suo")) {
    engine::Object::Destroy(model);
  } else {
    ObjectPool::DefaultObjectPool()->returnObjectToPool(model);
  }
}
