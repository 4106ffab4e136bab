/*
 * Runs the reward page from its entries to its finish. Three lists drive it: queued rewards, won
 * chests and unlock rewards. Rewards and chests are taken from the back and mirrored in the saved
 * queues of RevealQueues. An entry fills the lists and builds the UI. fixShowResultRewardPage then
 * shows one reward, takes it off its list, grants it and flushes the save. Continue clears the
 * widgets and picks what comes next, and when nothing is left FinishPage removes the UI and runs
 * the callbacks. The component itself outlives its UI, so its flags have to be reset between
 * openings.
 */
#include "rewards/reveal/chestPlayingUIManager.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvRewardService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "player/Player.h"
#include "run/TemporarySavePointDataManager.h"
#include "rewards/reveal/OpenChestPool.h"
#include "rewards/reveal/RevealPagePaths.h"
#include "core/services/RevealQueues.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;
using namespace RevealPagePaths;

namespace {

// Set in Awake and cleared in OnDestroy; Shared creates a page only while this is empty.
engine::Ref<chestPlayingUIManager> sharedPage;

// Normalised: the code as the grant takes it: the first letter lower-case, either "w" kept.
// A marked variant keeps its marker, which the grant ignores.
std::string Normalised(const std::string& code) {
  std::string normal = code;
  if (!normal.empty()) {
    const char c = normal.front();
    // "Q001" becomes "q001", while "W016", "MonthCard" and "GameCoin" pass through unchanged, as
    // their first letters are not in the list.
    if (c == 'Q' || c == 'T' || c == 'E' || c == 'H' || c == 'A' || c == 'K') normal.front() = static_cast<char>(c - 'A' + 'a');
  }
  return normal;
}

bool IsCollectible(std::string_view code) {
  if (code.empty()) return false;
  const char c = code.front();
  return c == 'w' || c == 'W' || c == 'e' || c == 'E' || c == 'h' || c == 'H' || c == 'a' || c == 'A';
}

// The field is emptied before the call, so a callback that opens the page again can store a new
// callback there without losing it, and a nested call cannot run the old one twice.
void RunOnce(std::function<void()>& callback) {
  std::function<void()> once = std::move(callback);
  callback = nullptr;
  if (once) once();
}

}  // namespace

// ---- helpers shared with the sequence ----

ZorvRewardService* RevealPagePaths::Rewards() { return Factory()->GetZorvRewardService(); }
ZorvAudioService* RevealPagePaths::Audio() { return ZorvAudioService::getAudioService(); }
bool RevealPagePaths::RunInProgress() { return Player::sharedPlayer() != nullptr; }
bool RevealPagePaths::InRunScene() { return engine::SceneManager::GetActiveScene().name() == "SC_Game"; }
void RevealPagePaths::Post(engine::Component* sender, std::string_view name) { NotificationCenter::Post(sender, name); }
void RevealPagePaths::Play(std::string_view sound) { Audio()->PlaytAudio(sound, 1.0f); }
void RevealPagePaths::Restart(std::string_view sound) { Audio()->PlaytAudioInterrupted(sound, 1.0f); }

void RevealPagePaths::SetLayerRecursively(engine::GameObject* object, int layer) {
  if (object == nullptr) return;
  object->SetLayer(layer);
  engine::Transform* at = object->transform();
  for (int i = 0; i < at->childCount(); ++i) SetLayerRecursively(at->GetChild(i)->gameObject(), layer);
}

void chestPlayingUIManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(chestPlayingUIManager, OpenChestLists));
  table.Add(ZORV_MESSAGE(chestPlayingUIManager, OpenTreasureChest));
  table.Add(ZORV_MESSAGE(chestPlayingUIManager, ContinueOpenTreasureChest));
  table.Add(ZORV_MESSAGE(chestPlayingUIManager, ZorvInGameTreasureChestPageShow));
}

// A lookup only: null while there is no page, where Shared would create one.
chestPlayingUIManager* chestPlayingUIManager::chestPlayingUIManagerInstance() { return sharedPage.Get(); }

chestPlayingUIManager* chestPlayingUIManager::Shared() {
  if (chestPlayingUIManager* page = sharedPage.Get()) return page;
  engine::GameObject* object = engine::GameObject::Create(std::string(kObjectName));
  // The page lives under the scene's interface root, which scales it to the screen and lets its
  // buttons take presses; at the top of the scene it would cover everything unscaled and answer
  // nothing, and a run's settlement would hand its chests over to a black screen. In a run it
  // also stands in front of the run (Init's depth).
  if (engine::Transform* root = UiPages::ActiveSceneRoot()) object->transform()->SetParent(root, false);
  return object->AddComponent<chestPlayingUIManager>();
}

void chestPlayingUIManager::Awake() {
  // Published and listening at once, so that an entry or a notification in the frame the page
  // is made finds it.
  sharedPage = this;
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_UI_OPEN_CHESTS);
  center->AddObserver(this, ZorVNotificationConstant::OPEN_TREASURE_CHEST);
  center->AddObserver(this, ZorVNotificationConstant::CONTINUE_OPEN_TREASURE_CHEST);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_IN_GAME_TREASURE_CHEST_PAGE_SHOW);
}

void chestPlayingUIManager::Start() { (void)Factory()->GetZorvGameDataService()->GetWeaponLocate(); }

void chestPlayingUIManager::OnDestroy() {
  // Awake overwrites the shared reference without asking, so an older page that is destroyed later
  // must not clear the reference to its successor.
  if (sharedPage.Get() == this) sharedPage = nullptr;
}

// ---- widgets ----

engine::GameObject* chestPlayingUIManager::pageUI() const { return pageUI_.Get(); }

// Null both before the UI is built and when the path is not found. The helpers below rely on this:
// they do nothing, or answer empty or false, so a template without some part does not stop a
// reveal.
engine::GameObject* chestPlayingUIManager::widget(std::string_view path) const {
  engine::GameObject* ui = pageUI_.Get();
  if (ui == nullptr) return nullptr;
  engine::Transform* found = ui->transform()->Find(path);
  return found != nullptr ? found->gameObject() : nullptr;
}

std::string chestPlayingUIManager::LabelText(std::string_view path) const {
  engine::GameObject* object = widget(path);
  engine::Label* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

bool chestPlayingUIManager::Shown(std::string_view path) const {
  engine::GameObject* object = widget(path);
  return object != nullptr && object->activeSelf();
}

void chestPlayingUIManager::SetActive(std::string_view path, bool active) {
  if (engine::GameObject* object = widget(path)) object->SetActive(active);
}

void chestPlayingUIManager::SetLabel(std::string_view path, std::string text) {
  engine::GameObject* object = widget(path);
  if (engine::Label* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr) label->SetText(std::move(text));
}

// ---- A: the page UI ----

void chestPlayingUIManager::Init() {
  // Entries and reveals alike call Init, so it must be harmless to repeat; a UI that is already up
  // keeps its state.
  if (pageUI_) return;
  engine::GameObject* ui = UiPages::Load(kTemplate, transform(), {0.0f, 0.0f, InRunScene() ? -3900.0f : 0.0f});
  if (ui == nullptr) {
    // Without its template the page still grants and queues; it only shows nothing.
    engine::Log::Error("chestPlayingUIManager: the page template " + std::string(kTemplate) + " did not load");
    // An empty object stands in for the template, so `pageUI_` is set after every Init. Callers
    // depend on that when they use `pageUI_->SetActive` without a check.
    ui = engine::GameObject::Create(std::string(kTemplate));
    ui->transform()->SetParent(transform(), false);
  }
  pageUI_ = ui;
  SetActive(kInner, false);
  SetActive(kReason, false);
  SetActive(kQueueCount, false);
  SetActive(kUnlockCount, false);
  SetActive(kChestCount, false);
}

void chestPlayingUIManager::DestroyPageUI() {
  // Routines stop first, so that none of them touches the widgets while they are taken down. The
  // models are handed back while the UI still exists, because destroying it would take along
  // whatever still hangs beneath it.
  StopAllPageRoutines();
  ReturnRewardModel();
  ReturnChestModel();
  if (engine::GameObject* ui = pageUI_.Get()) {
    engine::Tweens::Kill(ui->transform());
    // The holders are looked up through `pageUI_`, so their tweens have to be killed before that
    // reference is cleared; a tween left running would go on driving a destroyed transform.
    if (engine::GameObject* holder = widget(kHolder)) engine::Tweens::Kill(holder->transform());
    if (engine::GameObject* chestHolder = widget(kChestHolder)) engine::Tweens::Kill(chestHolder->transform());
    engine::Object::Destroy(ui);
  }
  pageUI_ = nullptr;
  badge_ = nullptr;
  // The counterpart of HIDE_UIROOT_1, which the entries post. An entry that hides the interface
  // has to end here sooner or later, or the interface stays hidden.
  Post(this, ZorVNotificationConstant::SHOW_UIROOT_1);
  Post(this, ZorVNotificationConstant::SHOW_WEAPON_PARTICLE);
}

void chestPlayingUIManager::StopAllPageRoutines() {
  // The music restore is the one wait that outlives a Continue: it is completed instead.
  StopAllRoutines();
}

// ---- B: entries ----

void chestPlayingUIManager::ChestRwdShowNEW(const ZorvReward& resultReward, std::function<void()> callback, GetRewardWay way) {
  Post(this, ZorVNotificationConstant::HIDE_UIROOT_1);
  // Set before the reveal, which reads it twice: for the background colour and, when it is
  // SuperBox, for the conversion of the reward. The callback is replaced even by an empty one,
  // unlike in NEWZorvUITreasureChestPageShow.
  RewardFromWay = way;
  CloseRewardCallBack = std::move(callback);
  Play("SFX_F_GetChest");
  Init();
  SetChestBGColorFromGetWay();
  ShowResultRewardPage(resultReward, false, "-1", false);
}

void chestPlayingUIManager::SetZorvduplicateRewardlist(const std::vector<ZorvReward>* list) {
  // Null leaves the queue alone, whereas an empty list clears it. Only memory changes here;
  // ShowRewardPage does the saving.
  if (list != nullptr) duplicateResultRewardList = *list;
}

void chestPlayingUIManager::ShowRewardPage(std::function<void()> callback, GetRewardWay way) {
  if (duplicateResultRewardList.empty()) {
    engine::Log::Error("chestPlayingUIManager.ShowRewardPage: the reward queue is empty; nothing to show");
    return;
  }
  // Adds the whole list to the saved queue. Rewards that are already saved must go through
  // ShowQueuedRewardPage instead, or they would be stored, and later granted, twice.
  RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(duplicateResultRewardList));
  ShowQueuedRewardPage(std::move(callback), way);
}

void chestPlayingUIManager::ShowQueuedRewardPage(std::function<void()> callback, GetRewardWay way) {
  if (duplicateResultRewardList.empty()) {
    engine::Log::Error("chestPlayingUIManager.ShowQueuedRewardPage: the reward queue is empty; nothing to show");
    return;
  }
  // What cannot be read can never be granted; it leaves with the first reveal's write.
  RevealQueues::DropUnreadableRewards(false);
  // A copy, not a reference: the reveal pops this very element off the list and goes on using the
  // reward afterwards.
  const ZorvReward last = duplicateResultRewardList.back();
  ChestRwdShowNEW(last, std::move(callback), way);
}

void chestPlayingUIManager::NEWZorvUITreasureChestPageShow(const std::vector<std::string>& ids, std::function<void()> callback,
                                                           bool needPopAllReward) {
  if (ids.empty()) {
    engine::Log::Error("chestPlayingUIManager.NEWZorvUITreasureChestPageShow: no chest ids; nothing to show");
    return;
  }
  Post(this, ZorVNotificationConstant::HIDE_UIROOT_1);
  Init();
  if (callback) CloseRewardCallBack = std::move(callback);
  NeedShowJiShuLab = false;
  NeedPopAllReward = needPopAllReward;
  RevealQueues::InitChestListData(ids);
  Post(this, ZorVNotificationConstant::CLOSE_WEAPON_PARTICLE);
  pageUI_->SetActive(true);
  m_ChestList = ids;
  // Three themed chests without `needPopAllReward` switch on both flags and show "x 3"; with it,
  // only the chest count appears. A single chest turns on neither. The count flag is not lowered
  // here but in FinishPage.
  if (ChestDrawRules::IsThemedFamily(ids.front()) && ids.size() > 1) {
    if (!NeedPopAllReward) NeedShowJiShuLab = true;
    NeedShowChestCountLab = true;
  }
  if (NeedShowChestCountLab) {
    SetLabel(kChestCount, "x " + std::to_string(ids.size()));
    SetActive(kChestCount, true);
  }
  ShowRemainingTreasureChest(ids.front());
}

void chestPlayingUIManager::OpenRewardPageChest(const std::vector<std::string>& ids, const std::vector<ZorvReward>* rewards,
                                                RewardPopDelegate delegate, bool queued) {
  Post(this, ZorVNotificationConstant::HIDE_UIROOT_1);
  OpenChestPool::sharedOpenChest()->SetNeedOpenChestList(ids);
  rewardPopCallBack = std::move(delegate);
  // With `queued` the rewards are taken to be in the save already and are only copied into memory.
  // Otherwise QueueReward puts each into memory and into the saved queue, and one flush after the
  // loop writes them together.
  duplicateResultRewardList.clear();
  if (rewards != nullptr && queued) duplicateResultRewardList = *rewards;
  // Saved as they are queued (beside whatever else waits there), so that a kill before they are
  // revealed loses none of them.
  if (rewards != nullptr && !queued) {
    for (const ZorvReward& reward : *rewards) QueueReward(reward, false);
    if (!PlayerPrefs::Flush()) engine::Log::Error("chestPlayingUIManager: the save store could not be written");
  }
  OpenChestLists();
}

void chestPlayingUIManager::OpenChestLists() {
  Init();
  const std::vector<std::string>* pool = OpenChestPool::sharedOpenChest()->GetChestList();
  // A missing pool counts as no chests; if no reward is queued either, the call below goes
  // straight to FinishPage, which still runs the callbacks.
  finalTrophyTreasureChestList = pool != nullptr ? *pool : std::vector<std::string>{};
  RevealQueues::InitChestListData(finalTrophyTreasureChestList);
  for (std::string_view part : {kChestHolder, kChestInfo, kOpenButton, kHolder, kResultInfo, kOpenEffect, kChangeEffect, kBlocker}) {
    SetActive(part, false);
  }
  Post(this, ZorVNotificationConstant::CLOSE_WEAPON_PARTICLE);
  pageUI_->SetActive(true);
  ShowRemainingTreasureChesContinue();
}

void chestPlayingUIManager::ZorvInGameTreasureChestPageShow() {
  Player* heroine = Player::sharedPlayer();
  TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  if (heroine != nullptr) heroine->isInResult = true;
  if (engine::AudioSource* music = Audio()->getAudioSourceFromName(kRunMusic)) music->SetVolume(0.4f);
  Post(this, ZorVNotificationConstant::ZORV_SAVE_POINT_PLAYING_UI_CONTROLLER_HIDE);
  std::vector<std::string> won;
  // Remembers whose chests were already handed over. A second notification for the same tallies
  // finds `won` empty and returns to the result, so the chests of a run are not opened twice.
  if (tallies != nullptr && wonChestsOf_.Get() != tallies) {
    wonChestsOf_ = tallies;
    won = tallies->GetFinalTrophyData().trophyTreasureChest;
  }
  const auto backToResult = [this] { Post(this, ZorVNotificationConstant::ZORV_RESULT_PAGE_SHOW); };
  if (won.empty()) {
    // Nothing (or nothing more) to open: the result must not wait on a page that never shows.
    backToResult();
    return;
  }
  // The last chest of the list opens first; reversed, they open in the order they were won.
  std::reverse(won.begin(), won.end());
  OpenRewardPageChest(won, nullptr, backToResult);
}

void chestPlayingUIManager::SetUnlockRewardlistlist(const std::vector<ZorvReward>* list) {
  if (list != nullptr) UnlockRewardlist = *list;
}

// ---- C: revealing one reward ----

void chestPlayingUIManager::ShowResultRewardPage(const ZorvReward& reward, bool fromChest, const std::string& chestId, bool boxDrop) {
  // False means the entry was skipped and PickNext has already moved on, so starting a drop
  // routine here would disturb whatever is on show now.
  if (!fixShowResultRewardPage(reward, false, fromChest, chestId)) return;
  if (boxDrop) {
    StartRoutine(kBoxDown, ChestBoxStartDown());
  } else {
    StartRoutine(kNoBoxDown, WithOutChestBoxStartDown());
  }
}

bool chestPlayingUIManager::fixShowResultRewardPage(const ZorvReward& reward, bool unlock, bool fromChest, const std::string& chestId) {
  Init();
  if (reward.rewardType.empty()) {
    engine::Log::Warning("chestPlayingUIManager: an empty reward was handed over; skipped");
    // Even an empty entry has to leave its list, or PickNext would meet it again without end. The
    // buttons are released as well, since no reveal follows from this entry to do it.
    DeleteRewardList(fromChest, unlock);
    if (!unlock) RevealQueues::RemoveRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(reward));
    MyButton::SetIsFreeze(false);
    PickNext();
    return false;
  }
  if (NeedShowJiShuLab) ShowJiShuLab();
  const std::string chestKey = m_ChestList.empty() ? std::string() : m_ChestList.front();
  MyButton::SetIsFreeze(true);
  engine::GameObject* holder = widget(kHolder);
  if (holder != nullptr) {
    // A tween left from the previous reveal would overwrite the starting scale set on the next
    // line.
    engine::Tweens::Kill(holder->transform());
    holder->transform()->SetLocalScale({2.5f, 2.5f, 2.5f});
  }
  const ZorvReward shown = settRewardModel(reward, fromChest, chestId);
  ShowInfo(reward);
  if (holder != nullptr) holder->transform()->SetLocalPosition({0.0f, 150.0f, resultModelZ});
  SetActive(kHolder, true);
  // Colours reach only what is shown: again now that the holder is up.
  SetGameobjectLayer(shown);
  SetActive(kOpenEffect, true);
  SetActive(kChangeEffect, false);
  DeleteRewardList(fromChest, unlock);
  lastRevealed = reward;
  const bool fromBlindBox = RewardFromWay == GetRewardWay::SuperBox;
  returnReward = Rewards()->GetRealReward(reward, true, fromBlindBox);
  // Ownership has to be read before the grant: afterwards the item counts as owned, and nothing
  // would ever be new.
  const bool isNew = !Factory()->GetGameStatisticsService()->GetRewardIsOwn(reward.rewardType);
  // The reward leaves its queue in memory first; the grant follows and one flush writes both.
  if (!unlock) RevealQueues::RemoveRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(reward), false);
  if (fromChest) RevealQueues::RemoveOpenedChest(chestKey, false);
  if (isNew) {
    ZorvReward extra;
    // A new "W016" with count 3 first saves "W016" with count 2. After the grant that entry is
    // swapped for what GetRealReward makes of it now that the weapon is owned. The converted
    // reward goes to the front, so it is revealed after the rewards already waiting.
    const bool extras = IsCollectible(reward.rewardType) && reward.rewardCount > 1;
    if (extras) {
      // Queued before the grant as drawn, so that a flush inside the grant already holds them;
      // once the item is owned they are queued again in their converted form.
      extra = ZorvReward{reward.rewardType, reward.rewardCount - 1};
      RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(extra), true, false);
    }
    lastGranted = ZorvReward{Normalised(reward.rewardType), reward.rewardCount};
    Rewards()->CollectRewardPure(lastGranted.rewardType, lastGranted.rewardCount);
    if (fromChest) ChestDrawRules::SaveChestForFlurry(chestKey, reward);
    if (!unlock) StartRoutine(kUnlockButtons, AfterIsNewAnimationUnLockButton());
    if (extras) {
      RevealQueues::RemoveRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(extra), false);
      const ZorvReward converted = Rewards()->GetRealReward(extra, true, fromBlindBox);
      duplicateResultRewardList.insert(duplicateResultRewardList.begin(), converted);
      RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(converted), true, false);
    }
  } else {
    // An owned item is granted in the converted form worked out above, not as it was drawn.
    lastGranted = returnReward;
    Rewards()->CollectRewardPure(returnReward.rewardType, returnReward.rewardCount);
    // Releases the freeze set at the start of the reveal. For a new item this method leaves it on.
    MyButton::SetIsFreeze(false);
  }
  // This one write covers the removal from the queue, the opened chest, the grant and the
  // converted extras. Flushing earlier could save a removal without its grant, and a kill at that
  // moment would lose the reward. A failed write is only logged; the reveal goes on.
  if (!PlayerPrefs::Flush()) engine::Log::Error("chestPlayingUIManager: the save store could not be written after a grant");
  Restart("SFX_Window_Inform");
  Restart("SFX_GetBag");
  TempNew = isNew;
  StartRevealAnimation();
  return true;
}

// Pops the back because that is the entry the callers have just shown; a different element at the
// back would be lost unseen. A reward from a chest uses up the chest, not a queued reward.
void chestPlayingUIManager::DeleteRewardList(bool fromChest, bool unlock) {
  if (fromChest) {
    if (!finalTrophyTreasureChestList.empty()) finalTrophyTreasureChestList.pop_back();
    if (chestShown_ && !unlock) NurseEventAddChest();
  } else if (!duplicateResultRewardList.empty()) {
    duplicateResultRewardList.pop_back();
  }
}

// Position matters: the back is revealed next, the front last. Memory and saved queue get the same
// side so their order agrees. Nothing is flushed here; that is left to the caller.
void chestPlayingUIManager::QueueReward(const ZorvReward& reward, bool atFront) {
  duplicateResultRewardList.insert(atFront ? duplicateResultRewardList.begin() : duplicateResultRewardList.end(), reward);
  RevealQueues::AddRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(reward), atFront, false);
}

void chestPlayingUIManager::NurseEventAddChest() {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  if (!stats->getISUnlockHushiEvent() || stats->getIsCompleteHuShiEvent()) return;
  // Only the draws 0 and 1 out of a thousand hit, about one chest in 500. The checks above come
  // first, so the random stream is not advanced while the event is not running. The prize goes to
  // the back and is therefore revealed before the next chest.
  if (engine::Random::Range(RandomStreams::kChests, 0, 1000) < 2) QueueReward(ZorvReward{"NC001", 1}, false);
}

// ---- D: Continue ----

void chestPlayingUIManager::ContinueOpenTreasureChest() {
  // A Continue that arrives after the page has finished is ignored.
  if (!pageUI_) return;
  StopAllPageRoutines();
  CompleteMusicRestore();
  SetActive(kBlocker, true);
  // Writes the chests still unopened back to the saved list, so that it matches memory before the
  // next one is picked.
  RevealQueues::InitChestListData(finalTrophyTreasureChestList);
  for (std::string_view part : {kChestHolder, kChestInfo, kOpenButton, kHolder, kResultInfo, kOpenEffect, kChangeEffect}) {
    SetActive(part, false);
  }
  IsNewAnimationHide();
  ReturnRewardModel();
  // Unlock rewards come first, then queued rewards, then chests. While `unlockWaiting_` is set the
  // unlocks are held back until FinishPage releases them.
  if (!UnlockRewardlist.empty() && !unlockWaiting_) {
    ShowZorvUnlockRewardContinue();
  } else if (duplicateResultRewardList.empty()) {
    ShowRemainingTreasureChesContinue();
  } else {
    const ZorvReward last = duplicateResultRewardList.back();
    ShowResultRewardPage(last, false, "-1", false);
  }
  if (!RunInProgress()) {
    Post(this, ZorVNotificationConstant::ZORV_ROLE_PAGE_MODEL_SHOW);
    Post(this, ZorVNotificationConstant::ZORV_REFRESH_SYSTEM_UNLOCK);
  }
  // Runs on the first Continue, not when the page closes, and after the next item is up or the
  // page is already gone. Later taps find it empty.
  RunOnce(CloseRewardCallBack);
}

// PickNext: after a skipped entry, whatever Continue would show next.
void chestPlayingUIManager::PickNext() {
  if (!UnlockRewardlist.empty() && !unlockWaiting_) {
    ShowZorvUnlockRewardContinue();
  } else {
    // Two branches are enough, because the method called here looks at the queued rewards itself
    // before it turns to the chests.
    ShowRemainingTreasureChesContinue();
  }
}

// ---- E: next chest or finish ----

void chestPlayingUIManager::ShowRemainingTreasureChesContinue() {
  // Queued rewards go before chests, so what one chest added is shown before the next chest
  // appears.
  if (!duplicateResultRewardList.empty()) {
    SetActive(kBlocker, false);
    SetActive(kChestInfo, false);
    SetChestBGColorFromGetWay();
    const ZorvReward last = duplicateResultRewardList.back();
    ShowResultRewardPage(last, false, "-1", false);
    return;
  }
  if (!finalTrophyTreasureChestList.empty()) {
    // The chest stays at the back of the list until its reward is revealed; `m_ChestList` holds
    // just this id, which the reveal uses as the key to remove it from the save.
    m_ChestList = {finalTrophyTreasureChestList.back()};
    ShowRemainingTreasureChest(m_ChestList.front());
    return;
  }
  FinishPage();
}

void chestPlayingUIManager::FinishPage() {
  if (unlockWaiting_) {
    // An unlock presentation asked for while chests were queued comes now, before the finish.
    unlockWaiting_ = false;
    ShowUnlockPage(std::move(unlockWaitingCallback_));
    return;
  }
  NeedShowJiShuLab = false;
  NeedShowChestCountLab = false;
  RewardFromWay = GetRewardWay::Normal;
  chestShown_ = false;
  CompleteMusicRestore();
  OpenChestPool::sharedOpenChest()->ClearChestList();
  DestroyPageUI();
  MyButton::SetIsFreeze(false);
  Factory()->GetZorvGameDataService()->RefreshAllRedPoint();
  Post(this, ZorVNotificationConstant::ZORV_CHECK_HAVE_REDPOINT);
  // Callbacks run once the UI is gone and the flags are reset, so one that opens the page again
  // starts from a fresh UI. Run any earlier, its new page would be torn down by the rest of this
  // method.
  RunOnce(rewardPopCallBack);
  RunOnce(CloseChestPlayingUICallBack);
  Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
}
