/*
 * Settles a finished fever on the screen and in the run. Showing the dialog moves the fever's
 * coins to the tallies and reads its score; the start notification then flies the score away, and
 * the end of the fly adds it to the run and hides the dialog. Hiding adds the score itself if the
 * fly did not get that far, then resets everything for the next showing. Both paths share
 * isCompleteScore, which keeps one showing from adding the score twice.
 */
#include "pickups/fever/VwDialogs4FeverSettleMent.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Label.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

using Names = ZorVNotificationConstant;

InGameDataManager* FeverSettleMentRunState() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

}  // namespace

void VwDialogs4FeverSettleMent::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(VwDialogs4FeverSettleMent, StartFeverSettleMent));
  table.Add(ZORV_MESSAGE(VwDialogs4FeverSettleMent, CloseFeverSettleMentUI));
}

void VwDialogs4FeverSettleMent::Call4Init() {
  ViewBase::Call4Init();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, Names::ZORV_START_FEVER_SETTLE_MENT);
  centre->AddObserver(this, Names::ZORV_FEVER_SETTLE_MENT_CLOSE);
  trsfWrapScore = Find("Fenshu");
  labScore = FindComponent<engine::Label>(FindGobj("Fenshu/Lable"), false);
}

void VwDialogs4FeverSettleMent::Call4Show() {
  ViewBase::Call4Show();
  // Clicks stay frozen for the whole showing; the last line of Call4Hide releases them.
  SetIsFreeze4Click(true);
  InGameDataManager* run = FeverSettleMentRunState();
  TemporarySavePointDataManager* tallies = run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
  // The coins are handed over before the score is looked at, so a fever with 3 coins and a score
  // of 0 still pays its coins and then hides at once.
  if (tallies != nullptr) {
    currentFeverTrophyData = tallies->GetCurrentFeverTrophyData();
    // Both kinds of the fever's coins reach the tallies: a fever may pick up coins and event coins.
    if (currentFeverTrophyData.coinCount >= 1) tallies->GainCoin(currentFeverTrophyData.coinCount);
    if (currentFeverTrophyData.YuRenCount >= 1) tallies->GainYuRenbi(currentFeverTrophyData.YuRenCount);
  }
  currentFeverSocre = run != nullptr ? run->GetCurrentFeverScore() : 0;
  if (currentFeverSocre < 1) {
    DoHide();
    return;
  }
  if (labScore) labScore->SetText(std::to_string(currentFeverSocre));
  // A hidden UI only keeps the score out of sight; its value remains to be settled.
  if (trsfWrapScore) trsfWrapScore->gameObject()->SetActive(run == nullptr || !run->IsUIHide);
  transform()->SetLocalScale(engine::Vector3::one());
}

void VwDialogs4FeverSettleMent::StartFeverSettleMent() {
  // Call4Hide sets the score to 0, so a notification arriving after a hide ends here.
  if (currentFeverSocre < 1) {
    DoHide();
    return;
  }
  // A repeated notification does not restart a running fly. Without the score's transform there is
  // nothing to fly, and the score is added when the dialog hides.
  if (hotSeqScore.IsActive() || !trsfWrapScore) return;
  // The callback can outlive the dialog, so it holds a Ref and tests it before use.
  engine::Ref<VwDialogs4FeverSettleMent> self(this);
  hotSeqScore = engine::Sequence::Create();
  hotSeqScore.Append(engine::TransformTweens::Scale(trsfWrapScore.Get(), scoreFlyEndScale, scoreFlyTime))
      .Append(engine::TransformTweens::LocalMove(trsfWrapScore.Get(), scoreToPos, scoreFlyTime))
      .AppendCallback([self] {
        if (self) self->CallCompleteScore();
      });
}

void VwDialogs4FeverSettleMent::CallCompleteScore() {
  GainFeverScoreImmediate();
  DoHide();
}

void VwDialogs4FeverSettleMent::GainFeverScoreImmediate() {
  if (isCompleteScore) return;
  isCompleteScore = true;
  if (InGameDataManager* run = FeverSettleMentRunState()) run->RefreshScoreAfterFever();
}

void VwDialogs4FeverSettleMent::Call4Hide() {
  ViewBase::Call4Hide();
  // Stopped first, so the fly's callback cannot arrive after the reset below. If this hide comes
  // from that callback, isCompleteScore is already set and nothing is added again.
  hotSeqScore.Kill();
  // Hidden before the score has flown in (the run going to its result page): it is added now.
  if (currentFeverSocre >= 1) GainFeverScoreImmediate();
  if (trsfWrapScore) {
    // The fly leaves the score at scale 0.6 and y 532; the next showing has to start from full
    // size and y 450.
    trsfWrapScore->SetLocalScale(engine::Vector3::one());
    trsfWrapScore->SetLocalPosition(kScoreRestPos);
    trsfWrapScore->gameObject()->SetActive(false);
  }
  transform()->SetLocalScale(engine::Vector3::one());
  // These two are cleared only after the score has been added: an earlier score reset would lose
  // it, and an earlier flag reset would add it twice.
  isCompleteScore = false;
  currentFeverSocre = 0;
  InGameDataManager* run = FeverSettleMentRunState();
  const TemporarySavePointDataManager* tallies = run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
  // The task page is called back only when the run goes on, not when it is on its way to the
  // result page.
  if ((tallies == nullptr || !tallies->isGoToResultPage) && Player::sharedPlayer() != nullptr) {
    NotificationCenter::Post(this, Names::ZORV_INGAME_TASK_PAGE_SHOW);
    NotificationCenter::Post(this, Names::ZORV_INGAME_LEVEL_TASK_REFRESH);
  }
  SetIsFreeze4Click(false);
}
