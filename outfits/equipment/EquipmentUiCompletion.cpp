// The outfit page's multiplier display: the label and the collection count, the entry greeting,
// the new-set sequence with its row pulse, the multiplier effect and the count-up.
#include <cmath>

#include "core/ZorvAudioService.h"
#include "core/NotificationCenter.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "ui/helpers/EffectAnimation.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// Follows child indices down from `at`: {4, 2, 1, 1} means child 4, then its child 2, and so on. A
// null start or an index past the last child gives null, so callers can probe cells of differing
// layout; an empty path returns `at`.
engine::Transform* Path(engine::Transform* at, std::initializer_list<int> path) {
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at;
}

}  // namespace

// Shows the settled total plus the running step: a total of 120 with a step of 15 reads +135.
void EquipmentUiController::SetTotalMultiple() {
  if (totalMultipleLabel) totalMultipleLabel->SetText("+" + std::to_string(totalMultiple + nStepAddtion));
}

// The step tween in counttoAnim changes only the number, so this is what draws it each frame. Once
// the step is back at 0, the total's own tween writes the label.
void EquipmentUiController::Update() {
  if (nStepAddtion > 0 && totalMultipleLabel) SetTotalMultiple();
}

void EquipmentUiController::RefreshEquipmentCollectStatus() {
  if (!collectLabel || !equipmentService) return;
  int owned = 0;
  int total = 0;
  equipmentService->getequipCount(owned, total);
  collectLabel->SetText(std::to_string(owned) + "[FFFFFF96] / " + std::to_string(total));
}

void EquipmentUiController::ShowMutipletipsCollectEquip() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowMutipleTipsCollcetEquip();
}

void EquipmentUiController::ShowTotalMutiPleDetailPage() {
  // The action may run after the page is gone, so it holds a Ref that it tests rather than a bare
  // `this`; the other delayed actions here do the same.
  engine::Ref<EquipmentUiController> self = this;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kMultiplierDetail, {[self] {
      if (self) self->SetShowMutiPleDetailPageClickBackBthCallBack();
    }});
  }
}

// ---- the entry greeting ----

void EquipmentUiController::StartEntryGreeting() {
  GameStatisticsService* stats = equipment_kit::Stats();
  const int gain = equipment_kit::Percent(stats->GetEquipmentBasicScoreMultiplier() - stats->GetLastEntryEquipmentMultiplier());
  // A newly completed set is greeted with the popup even when the whole-number gain is 0; only
  // when neither holds does the short welcome play.
  if (gain != 0 || equipmentService->GetHaveNewCompleteEquipment()) {
    StartDelayReTipSmUp();
  } else {
    StopRoutine("ShowEquipmentManagerANIMATION");
    StartRoutine("ShowEquipmentManagerANIMATION", ShowEquipmentManagerANIMATION());
  }
}

void EquipmentUiController::StartDelayReTipSmUp() {
  StopRoutine("DelayReTipSmUp");
  StartRoutine("DelayReTipSmUp", DelayReTipSmUp());
}

engine::Routine EquipmentUiController::DelayReTipSmUp() {
  // The freeze outlasts this routine: in the normal course countToComplete lifts it at the end of
  // the count-up.
  Freeze();
  co_await engine::WaitForSeconds(0.5);
  equipmentService->SetHaveNewCompleteEquipment(false);
  GameStatisticsService* stats = equipment_kit::Stats();
  // The old value has to be read before SaveLastEntryEquipmentMultiplier overwrites it, or the
  // popup would report a gain of 0. Saving and clearing the flag before the popup opens means the
  // same gain is not greeted again on the next entry, even if nobody confirms.
  const float last = stats->GetLastEntryEquipmentMultiplier();
  const float now = stats->GetEquipmentBasicScoreMultiplier();
  stats->SaveLastEntryEquipmentMultiplier(now);
  engine::Ref<EquipmentUiController> self = this;
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) {
    // Without the hub nobody can confirm: the count runs at once.
    EquipmentNowScoreMultiplier();
    co_return;
  }
  hub->Open(pages::kScoreMultiplier, {now - last, [self] {
    if (self) self->EquipmentNowScoreMultiplier();
  }, 2});
}

engine::Routine EquipmentUiController::ShowEquipmentManagerANIMATION() {
  co_await engine::WaitForSeconds(0.2);
  NotificationCenter::Post(this, ZorVNotificationConstant::PLAY_PART4_ANIMATION);
  if (ZorvAudioService* audio = equipment_kit::Audio()) {
    audio->PlaytAudio("c000_VO_SuitSave" + std::to_string(engine::Random::Range(RandomStreams::kOutfitPage, 1, 6)), 1.0f);
  }
}

// ---- the new-set sequence ----

engine::Routine EquipmentUiController::ShowNewCollectEquipmentEffect(std::deque<NewCompleteEquipmentInfo> queue) {
  // Plays one set after another, then hands over to the multiplier popup. The queue is taken by
  // value, so the routine owns it across its waits. Each set takes 1.5 seconds, 0.5 before and 1.0
  // after, so three sets take about 4.5 before the closing branch runs.
  while (true) {
    if (queue.empty()) {
      co_await engine::NextFrame{};
      temp_newCompleteEquipmentList.clear();
      PermitDrag();
      if (completeEquipmentAdd != 0.0f) {
        engine::Ref<EquipmentUiController> self = this;
        if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
          hub->Open(pages::kScoreMultiplier, {completeEquipmentAdd, [self] {
            if (self) self->EquipmentNowScoreMultiplier();
          }, 2});
        } else {
          EquipmentNowScoreMultiplier();
        }
      } else {
        // With no multiplier gained no count-up follows, so the freeze has to be lifted here.
        Unfreeze();
      }
      co_return;
    }
    const NewCompleteEquipmentInfo entry = queue.front();
    queue.pop_front();
    co_await engine::WaitForSeconds(0.5);
    // A set no closed cell shows (the open layout, say) gets no bar or pulse.
    engine::Transform* grid = closedGrid ? closedGrid->transform() : nullptr;
    const std::string name = std::to_string(entry.equipmentId);
    for (int k = 0; grid != nullptr && k < grid->childCount(); ++k) {
      engine::Transform* cell = grid->GetChild(k);
      // Cells are found by object name, which must be the set's id in digits.
      if (cell->gameObject()->name() != name) continue;
      if (auto* bar = Path(cell, {4, 2, 1, 1}) != nullptr ? Path(cell, {4, 2, 1, 1})->gameObject()->GetComponent<engine::ProgressBar>()
                                                         : nullptr) {
        // The tween outlives this step of the loop, so it keeps a Ref to the bar and is linked to
        // the bar's object; a bar that is gone reads as 1, already full.
        engine::Ref<engine::ProgressBar> kept = bar;
        engine::Ref<EquipmentUiController> self = this;
        engine::Tween::To<float>([kept] { return kept ? kept->value() : 1.0f; },
                                 [kept](float v) {
                                   if (kept) kept->SetValue(v);
                                 },
                                 1.0f, 0.2f)
            .SetEase(engine::Ease::Linear)
            .SetLink(bar->gameObject())
            .OnComplete([self, k] {
              if (self) self->RemindEquipmentInfo(k);
            });
      } else {
        RemindEquipmentInfo(k);
      }
      break;
    }
    // One second leaves room for the 0.2 second bar fill and the 0.2 second pulse before the next
    // set starts.
    co_await engine::WaitForSeconds(1.0);
  }
}

void EquipmentUiController::RemindEquipmentInfo(int k) {
  engine::Transform* grid = closedGrid ? closedGrid->transform() : nullptr;
  // The index may have been taken 0.2 seconds earlier, when the bar began to fill, so the grid and
  // the range are checked again.
  if (grid == nullptr || k < 0 || k >= grid->childCount()) return;
  engine::Transform* cell = grid->GetChild(k);
  engine::Ref<engine::Transform> keptCell = cell;
  engine::Ref<EquipmentUiController> self = this;
  for (int child = 0; child < 2; ++child) {
    engine::Transform* pulsed = Path(cell, {4, child});
    if (pulsed == nullptr) continue;
    engine::Sequence sequence = engine::Sequence::Create()
                                    .Append(engine::TransformTweens::Scale(pulsed, 1.2f, 0.1f).SetEase(engine::Ease::Linear))
                                    .Append(engine::TransformTweens::Scale(pulsed, 1.0f, 0.1f).SetEase(engine::Ease::Linear));
    // The effect hangs on the first child's pulse alone, so it appears once for the cell and after
    // the pulse has returned to full size.
    if (child == 0) {
      sequence.AppendCallback([self, keptCell] {
        if (self && keptCell) self->ShowEquipmentStreamer(keptCell.Get());
      });
    }
  }
  if (engine::Transform* label = Path(cell, {4, 0})) {
    if (auto* text = label->gameObject()->GetComponent<engine::Label>()) text->SetColor(engine::Color::white());
  }
}

void EquipmentUiController::ShowEquipmentStreamer(engine::Transform* cell) { EquipmentPageNeighbours::Shared().CreateCompleteEquipmentPart(cell); }

// ---- the count-up ----

engine::Vector3 EquipmentUiController::EffectPosition(ResolutionType type) {
  switch (type) {
    case ResolutionType::iPad:
    case ResolutionType::iPadPro: return {-106.0f, 0.0f, -1400.0f};
    case ResolutionType::iPX:
    case ResolutionType::Samsun: return {0.0f, 80.0f, -1500.0f};
    case ResolutionType::Gpad: return {-36.0f, 0.0f, -1400.0f};
    case ResolutionType::Other1: return {-22.0f, 0.0f, -1400.0f};
    case ResolutionType::Other2: return {-18.0f, 0.0f, -1400.0f};
    case ResolutionType::SonyXperia1: return {0.0f, 180.0f, -1500.0f};
    case ResolutionType::HuaWei: return {0.0f, 71.0f, -1500.0f};
    case ResolutionType::SBSamsun: return {0.0f, 170.0f, -1500.0f};
    default: return {0.0f, 0.0f, -1400.0f};
  }
}

// Effect first, count second. completeEquipmentAdd is read when the effect reports back, not when
// it is launched, so it must still hold the gain by then.
void EquipmentUiController::EquipmentNowScoreMultiplier() {
  engine::Ref<EquipmentUiController> self = this;
  launchSmileAnim([self] {
    if (self) self->counttoAnim(self.Get(), equipment_kit::Percent(self->completeEquipmentAdd));
  });
}

void EquipmentUiController::launchSmileAnim(CompleteAnimCB CB) {
  engine::Transform* parent = transform()->parent() != nullptr ? transform()->parent() : transform();
  const EffectAnimation::Launched smile = EffectAnimation::Launch(kMultiplierEffect, parent, "outfit page", CB, this);
  if (!smile) return;
  engine::GameObject* effect = smile.effect;
  engine::Animator* animator = smile.animator;
  effect->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  effect->transform()->SetLocalPosition(EffectPosition(Factory()->GetGateway()->GetResolutionType()));
  // Freezing only after a successful launch means a failed one adds no freeze here.
  Freeze();
  StartRoutine("WaitForAnimation", WaitForAnimation(animator, std::move(CB)));
}

engine::Routine EquipmentUiController::WaitForAnimation(engine::Animator* animator, CompleteAnimCB CB) {
  return EffectAnimation::WaitForAnimation(animator, nullptr, std::move(CB));
}

void EquipmentUiController::counttoAnim(engine::Object* owner, int gain) {
  // A count already under way, or a hidden page, starts nothing; a freeze marked by frozenByPage_
  // is lifted on this path because this call will not lead to countToComplete.
  if (engine::Tweens::IsTweening(owner) || !gameObject()->activeInHierarchy()) {
    if (frozenByPage_) Unfreeze();
    return;
  }
  nStepAddtion = 0;
  Freeze();
  engine::Ref<EquipmentUiController> self = this;
  engine::Transform* label = totalMultipleLabel ? totalMultipleLabel->transform() : nullptr;
  engine::Sequence sequence = engine::Sequence::Create();
  sequence.Append(engine::Tween::To<int>([self] { return self ? self->nStepAddtion : 0; },
                                         [self](int v) {
                                           if (self) self->nStepAddtion = v;
                                         },
                                         gain, 0.2f));
  // With a label the sequence lasts 0.63 seconds: 0.2 of counting, then 0.2, 0.03 and 0.2 of
  // scaling. Without one it goes from counting straight to the callback.
  if (label != nullptr) {
    sequence.Append(engine::TransformTweens::Scale(label, 1.0f, 0.2f).SetEase(engine::Ease::InBounce))
        .Append(engine::TransformTweens::Scale(label, 2.0f, 0.03f).SetEase(engine::Ease::InBounce))
        .Append(engine::TransformTweens::Scale(label, 1.0f, 0.2f).SetEase(engine::Ease::InBounce));
  }
  sequence.AppendCallback([self] {
    if (self) self->countToComplete();
  });
  // Setting the owner as target is what lets IsTweening(owner) above recognise a running count.
  countSequence_ = static_cast<engine::Tween>(sequence.SetTarget(owner));
}

void EquipmentUiController::countToComplete() {
  // Cleared before the total moves, since SetTotalMultiple adds the two and would count the gain
  // twice.
  nStepAddtion = 0;
  // The final figure comes from the statistics rather than from total plus gain, so the label ends
  // on their value whatever the step showed.
  const int end = equipment_kit::Percent(equipment_kit::Stats()->GetScoreMultiplierWithGameStart());
  engine::Ref<EquipmentUiController> self = this;
  totalTween_ = engine::Tween::To<int>([self] { return self ? self->totalMultiple : 0; },
                                       [self](int v) {
                                         if (!self) return;
                                         self->totalMultiple = v;
                                         self->SetTotalMultiple();
                                       },
                                       end, 0.8f)
                    .SetLink(this);
  // The freeze is lifted as the tween starts, not when its 0.8 seconds are over.
  Unfreeze();
}
