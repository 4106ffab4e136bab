/*
 * Turns the heroine's contact with hint volumes into notifications, a shrinking aim mark and, for
 * a tip, a slower world. A tip's entry sets the shared tip state and posts the arrow through
 * ShowArrow; its exit and CloseTips both end in EndTip, which undoes that state. The slow-down
 * value lives in InputManager and the step count in TemporarySavePointDataManager, so tips affect
 * one another through both.
 */
#include "guide/triggers/GuideTipsTriggers.h"

#include <cstdio>
#include <string>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "guide/triggers/VwFabs4TriggerGuide.h"
#include "player/BasicMovement.h"
#include "player/InputManager.h"
#include "player/RayCastManager.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

bool IsHeroineBody(const engine::Collider* other) {
  return other != nullptr && other->gameObject()->name() == VwFabs4TriggerGuide::kHeroineBody;
}

std::string_view DirectionName(GuideContralTips tip) {
  switch (tip) {
    case GuideContralTips::Left: return "Left";
    case GuideContralTips::Right: return "Right";
    case GuideContralTips::Up: return "Up";
    case GuideContralTips::Down: return "Down";
  }
  // A value outside the four cases still gives a direction, so the notification is never sent
  // without one.
  return "Left";
}

// InvariantText: a decimal in the form the overlay reads back (a point, never a comma).
std::string InvariantText(float value) {
  char text[32];
  // Six significant digits hide the float's rounding: 0.3f widens to about 0.300000012 and prints
  // as "0.3", while 1.0f prints as "1".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

float& VwFabs4TriggerGuidTips::TimeScale() { return InputManager::contralTipsTimeScale; }

void VwFabs4TriggerGuidTips::DescribeFields(engine::Fields<VwFabs4TriggerGuidTips>& fields) {
  fields.Add("ContralTips", &VwFabs4TriggerGuidTips::ContralTips)
      .Add("isUseMianBanContralTips", &VwFabs4TriggerGuidTips::isUseMianBanContralTips);
}

void VwFabs4TriggerGuidTips::OnTriggerEnter(engine::Collider* other) {
  // isComing is not cleared on exit, so walking out and in again shows nothing until RearmMark. It
  // is set before the jump check below, so a tip met in mid-jump is used up too.
  if (isComing || !IsHeroineBody(other)) return;
  isComing = true;
  Player* heroine = playerScript();
  if (isUseMianBanContralTips && ContralTips == GuideContralTips::Up && heroine != nullptr &&
      heroine->basicMovement != nullptr && heroine->basicMovement->isJumping) {
    UpdataForFlurry("Up");
    return;
  }
  // A target already found keeps the world at its speed, though the arrow still shows. With no
  // heroine or no ray cast manager there is no target, so model 2 slows the world.
  const bool hasTarget = heroine != nullptr && heroine->rayCastManager != nullptr && heroine->rayCastManager->CheckHasTarget();
  if (!hasTarget && ZorvServiceFactory::SharedZorvServiceFactory()->GuideModel == 2) engine::Time::SetTimeScale(TimeScale());
  InputManager::isInContralTips = true;
  ShowArrow();
}

void VwFabs4TriggerGuidTips::ShowArrow() {
  GuideContralTips direction = ContralTips;
  if (!isUseMianBanContralTips) {
    if (Player* heroine = playerScript()) direction = heroine->GetRealContralTips();
  }
  // This must come before the post, which sends the shared scale and not the world's own: under
  // model 1 the overlay gets "1", under model 2 with a scale of 0.3 it gets "0.3".
  if (ZorvServiceFactory::SharedZorvServiceFactory()->GuideModel != 2) TimeScale() = 1.0f;
  NotificationCenter::DefaultCenter()->PostNotification(
      this, ZorVNotificationConstant::SHOW_ARROW_FOR_GUIDETIPS,
      NotificationData{{"direction", std::string(DirectionName(direction))}, {"timescale", InvariantText(TimeScale())}});
  UpdataForFlurry(DirectionName(direction));
}

void VwFabs4TriggerGuidTips::UpdataForFlurry(std::string_view Contral) {
  if (isAddFeverYinDaoBuShu) return;
  // The number is sent before it is raised, so the first tip reports step 0 and the next tip step
  // 1.
  FlurryStatisticsGame::Guide_FeverLevel_Step(TemporarySavePointDataManager::FeverYinDaoBuShu, Contral);
  ++TemporarySavePointDataManager::FeverYinDaoBuShu;
  isAddFeverYinDaoBuShu = true;
}

void VwFabs4TriggerGuidTips::EndTip() {
  // The exact float comparison works because entry passes this same stored value to SetTimeScale;
  // a world running at another scale is left as it is.
  if (engine::Time::timeScale() == TimeScale()) engine::Time::SetTimeScale(1.0f);
  InputManager::isInContralTips = false;
  NotificationCenter::Post(this, ZorVNotificationConstant::CLOSE_ALLHINT_ARROW);
}

void VwFabs4TriggerGuidTips::OnTriggerExit(engine::Collider* other) {
  if (!IsHeroineBody(other)) return;
  // Unlike CloseTips, leaving the volume also asks for the pause button.
  EndTip();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_SHOW);
}

void VwFabs4TriggerGuidTips::CloseTips() { EndTip(); }

// ---- the aim mark ----------------------------------------------------------------------------

void VwFabs4TriggerMonsterZhunxin::DescribeFields(engine::Fields<VwFabs4TriggerMonsterZhunxin>& fields) {
  fields.Add("Zhunxin", &VwFabs4TriggerMonsterZhunxin::Zhunxin);
}

void VwFabs4TriggerMonsterZhunxin::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* mark = Zhunxin.Get();
  if (!IsHeroineBody(other) || mark == nullptr) return;
  // Without this reset a second entry would start at the 1.7 left by the last one, and nothing
  // would be seen to shrink.
  mark->transform()->SetLocalScale({4.0f, 4.0f, 4.0f});
  mark->SetActive(true);
  engine::TransformTweens::Scale(mark->transform(), 1.7f, 0.1f).SetEase(engine::Ease::Linear);
}

void VwFabs4TriggerMonsterZhunxin::OnTriggerExit(engine::Collider* other) {
  if (IsHeroineBody(other)) CloseZhunXin();
}

void VwFabs4TriggerMonsterZhunxin::CloseZhunXin() {
  if (engine::GameObject* mark = Zhunxin.Get()) mark->SetActive(false);
}

// ---- the intro volumes -----------------------------------------------------------------------

void IntroTriggerGuide::Call4Show() {
  ViewBase::Call4Show();
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}

void IntroTriggerGuide::Call4TriggerEnter(engine::GameObject* gobjCollider) {
  // The base gets every contact, before the body filter below.
  ViewBase::Call4TriggerEnter(gobjCollider);
  if (gobjCollider == nullptr || gobjCollider->name() != VwFabs4TriggerGuide::kHeroineBody) return;
  const std::string text = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(languageKey());
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::SHOW_INTRO_AND_GUANG,
                                                        NotificationData{{"intro", text}});
}
