// chestPlayingUIManager: the one reward-reveal page of a scene. Every reward of the meta game
// reaches the player here: single rewards, reward lists, chests to open one by one or all at
// once, and outfit parts unlocked by play. Callers hand rewards or chest ids over and never grant
// them; the page grants each reward as it reveals it (an owned item as the currency it turns
// into) and keeps what is not yet revealed in the save store, chest ids under "K_C_OL" and
// drawn rewards under "K_G_RL", so that a killed game resumes without losing or doubling one.
//
// Life: the page object lives in its scene (`Shared()` makes one on first use) and publishes
// itself as `chestPlayingUIManagerInstance()`. Its page UI is built from "UI/ChestPlayingController"
// at an entry and destroyed when the last reward has been continued past; then the callbacks
// run, `rewardPopCallBack` before `CloseChestPlayingUICallBack`. States: idle (no UI) -> chest
// shown -> opening -> revealing (buttons frozen) -> reward shown (waiting for Continue) -> next
// reward, next chest, or finished. A reward is granted at the start of its reveal: its queue
// entry leaves the save store in memory, the grant follows, and one flush writes both.
//
// Example:
//   chestPlayingUIManager* page = chestPlayingUIManager::Shared();
//   page->SetZorvduplicateRewardlist(&mailRewards);
//   page->SetCloseChestPlayingUICallBack([this] { RefreshMail(); });
//   page->ShowRewardPage(nullptr, GetRewardWay::Normal);     // one reward per Continue
//   page->NEWZorvUITreasureChestPageShow({"b001", "b001"}, nullptr, true);  // a closed chest to tap
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "rewards/reveal/ChestDrawRules.h"
#include "core/services/GetRewardWay.h"

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine
class MyButton;
class ChestModelRotationController;

using RewardPopDelegate = std::function<void()>;

class chestPlayingUIManager : public engine::ComponentOf<chestPlayingUIManager> {
 public:
  ZORV_COMPONENT(chestPlayingUIManager);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/ChestPlayingController";
  static constexpr std::string_view kObjectName = "chestPlayingUIManager";
  static constexpr std::string_view kBadge = "PrimitiveObjects/particles/8_IsNewAnimation";
  static constexpr std::string_view kLock = "PrimitiveObjects/ingame_suo";
  static constexpr std::string_view kPlaceholder = "RewardPlaceholder";
  static constexpr std::string_view kRunMusic = "BGM_Zorv";
  static constexpr std::string_view kMenuMusic = "BGM_UIZorv(BPM120)";

  // chestPlayingUIManagerInstance: the page of the current scene, or null.
  static chestPlayingUIManager* chestPlayingUIManagerInstance();
  // Shared: the instance, made on an object of its own in the current scene when there is none.
  static chestPlayingUIManager* Shared();

  // ---- entries ----
  void ChestRwdShowNEW(const ZorvReward& resultReward, std::function<void()> callback, GetRewardWay way);
  void SetZorvduplicateRewardlist(const std::vector<ZorvReward>* list);
  // ShowRewardPage: the list joins the rewards waiting in "K_G_RL", then is shown.
  void ShowRewardPage(std::function<void()> callback, GetRewardWay way);
  // ShowQueuedRewardPage: shows a list already waiting in "K_G_RL" (written by the caller in the
  // flush that paid for it, or left by an earlier stop), without queueing it again.
  void ShowQueuedRewardPage(std::function<void()> callback, GetRewardWay way);
  void NEWZorvUITreasureChestPageShow(const std::vector<std::string>& ids, std::function<void()> callback, bool needPopAllReward);
  // OpenRewardPageChest: opens the chests `ids`, then reveals `rewards`; they join "K_G_RL" first
  // unless `queued` says their seller kept them there already.
  void OpenRewardPageChest(const std::vector<std::string>& ids, const std::vector<ZorvReward>* rewards, RewardPopDelegate delegate,
                           bool queued = false);
  void OpenChestLists();
  void SetUnlockRewardlistlist(const std::vector<ZorvReward>* list);
  void ShowUnlockPage(std::function<void()> callback);
  void SetCloseChestPlayingUICallBack(std::function<void()> callback) { CloseChestPlayingUICallBack = std::move(callback); }
  void SetrewardPopCallBack(RewardPopDelegate callback) { rewardPopCallBack = std::move(callback); }
  // ZorvInGameTreasureChestPageShow: the settlement's hand-off at a run's end: the trophy chests
  // the run won are opened one after the other, then the result page goes on. A run's chests are
  // taken once, however often the hand-off comes.
  void ZorvInGameTreasureChestPageShow();

  // ---- the page's buttons ----
  void OpenTreasureChest();
  void OpenUnlock();
  void ContinueOpenTreasureChest();

  // ---- the sequence ----
  void ShowRemainingTreasureChest(const std::string& id);
  void ShowRemainingTreasureChesContinue();
  void SetChestAnimation(std::string_view id, bool open);
  void SetChestBGColorFromGetWay();
  void ShowResultInfo();
  void IsNewAnimationShow();
  void IsNewAnimationHide();
  void DelayHideOpenChestParticle();
  void StopAllPageRoutines();
  void ShowUnlockReason(const ZorvReward& reward);

  // ---- state ----
  std::vector<ZorvReward> duplicateResultRewardList;
  std::vector<std::string> finalTrophyTreasureChestList;
  std::vector<std::string> m_ChestList;
  std::vector<ZorvReward> UnlockRewardlist;
  std::string chestName;
  ZorvReward returnReward;
  GetRewardWay RewardFromWay = GetRewardWay::Normal;
  RewardPopDelegate rewardPopCallBack;
  std::function<void()> CloseChestPlayingUICallBack;
  std::function<void()> CloseRewardCallBack;
  bool NeedPopAllReward = false;
  bool NeedShowJiShuLab = false;
  bool NeedShowChestCountLab = false;
  bool NeedShowUnlockJiShuLab = false;
  bool IsNeedPlayUnlock = false;
  bool TempNew = false;
  ChestDrawRules drawRules;
  // lastRevealed, lastGranted: the reward of the latest reveal and what its grant gave.
  ZorvReward lastRevealed;
  ZorvReward lastGranted;
  engine::Ref<engine::GameObject> ObjrewardModel;
  engine::Ref<engine::GameObject> chest;

  // Timing (seconds).
  float waitBoxStartDown = 0.1f;
  float boxDown = 0.35f;
  float ShowResult0 = 0.3f;
  float ShowResult1 = 0.3f;
  float DelayShowUnlockRewardTime = 0.9f;
  float ShowUnlockRewardTime = 0.2f;
  float resultModelZ = 500.0f;
  static constexpr float kOpeningWait = 1.2f;
  static constexpr float kUnfreezeAfterNew = 0.7f;
  static constexpr float kChangeWait = 0.7f;
  static constexpr float kChangeShow = 0.4f;

  // pageUI: the built page, or null while idle.
  engine::GameObject* pageUI() const;
  // widget: a named part of the page UI ("resultInfo/resultInfoContral/goodsName"), or null.
  engine::GameObject* widget(std::string_view path) const;
  std::string LabelText(std::string_view path) const;
  bool Shown(std::string_view path) const;
  // badge: the new-item badge while it exists.
  engine::GameObject* badge() const { return badge_.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  void DestroyPageUI();
  void FinishPage();
  void PickNext();
  void DrawStep();
  void ShowResultRewardPage(const ZorvReward& reward, bool fromChest, const std::string& chestId, bool boxDrop);
  void ShowUnlockResultRewardPage(const ZorvReward& reward);
  // fixShowResultRewardPage: the reveal and its grant; false when the reward is empty and skipped.
  bool fixShowResultRewardPage(const ZorvReward& reward, bool unlock, bool fromChest, const std::string& chestId);
  void DeleteRewardList(bool fromChest, bool unlock);
  void NurseEventAddChest();
  void QueueReward(const ZorvReward& reward, bool atFront);
  void StartRevealAnimation();
  void Call4FinishEfc2ChangeReturns(bool isNew);
  void ShowZorvUnlockRewardContinue();
  void SetUnlockMODE();
  void SetIsUnlockBGColor();
  void ShowJiShuLab();
  void ShowUnlockJiShuLab();
  void DuckMusic();
  void CompleteMusicRestore();
  // settRewardModel: the reward's display object under the reward holder (a placeholder when
  // neither it nor its substitute can be made); the reward whose placement it takes.
  ZorvReward settRewardModel(const ZorvReward& reward, bool fromChest, const std::string& chestId);
  engine::GameObject* BuildDisplayObject(const std::string& modelName, bool withSprites);
  void SetRewardModelPOS(const ZorvReward& reward);
  void SetGameobjectLayer(const ZorvReward& reward);
  void ShowInfo(const ZorvReward& reward);
  void ReturnRewardModel();
  void ReturnChestModel();
  void SetActive(std::string_view path, bool active);
  void SetLabel(std::string_view path, std::string text);

  engine::Routine DelayOpenTreasureChest();
  engine::Routine DelayResetBgmVolum();
  engine::Routine ChestBoxStartDown();
  engine::Routine WithOutChestBoxStartDown();
  engine::Routine AfterIsNewAnimationUnLockButton();
  engine::Routine DelayChangeReturns();
  engine::Routine DelayShowUnlockReward();
  engine::Routine DelaytweenColorReward();

  engine::Ref<engine::GameObject> pageUI_;
  // wonChestsOf_: the run tallies whose won chests the page has taken.
  engine::Ref<engine::Component> wonChestsOf_;
  engine::Ref<engine::GameObject> badge_;
  bool chestShown_ = false;
  bool musicRestorePending_ = false;
  bool unlockWaiting_ = false;
  std::function<void()> unlockWaitingCallback_;
};
