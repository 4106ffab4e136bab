/*
 * Drives a two-part loading cover whose halves slide together to hide a scene switch and apart to
 * reveal the new scene. Find resolves the parts by child position, and the show and hide handlers
 * call it first, so they also work before Start has run. Both show handlers go through Close,
 * which differs only in whether the progress parts are visible, and both directions of movement
 * share Slide. SetLoadingValue feeds the bars and the percentage, and on completion moves the
 * stored tip number that ChangeTips reads.
 */
#include "services/scenes/SwitchSceneLoadingCover.h"

#include <cmath>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace {

// Returns null for a null parent or an index past the last child, so lookups can be chained: if
// the panel is missing, its halves and their parts all come out null instead of crashing. Negative
// indices are not checked.
engine::GameObject* Child(engine::GameObject* parent, int index) {
  if (parent == nullptr || index >= parent->transform()->childCount()) return nullptr;
  engine::Transform* child = parent->transform()->GetChild(index);
  return child != nullptr ? child->gameObject() : nullptr;
}

template <class T>
T* ComponentOfChild(engine::GameObject* parent, int index) {
  engine::GameObject* child = Child(parent, index);
  return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void Activate(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// Takes widgets such as labels and bars and switches the object that carries them; a plain
// GameObject pointer picks the overload above.
template <class W>
void Activate(W* widget, bool active) {
  if (widget != nullptr) widget->gameObject()->SetActive(active);
}

// Start and OnDestroy both walk this one list, so every name registered is also removed.
constexpr std::string_view kNotifications[] = {ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_SHOW,
                                          ZorVNotificationConstant::ZORV_AR_COVER_SHOW,
                                          ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE};

}  // namespace

// These handlers are reached by name through the message table, so a renamed method must be
// renamed here too.
void SwitchSceneLoadingCover::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SwitchSceneLoadingCover, ZorvSwicthSceneLoadingCoverShow));
  table.Add(ZORV_MESSAGE(SwitchSceneLoadingCover, ZorvARLoadingCoverShow));
  table.Add(ZORV_MESSAGE(SwitchSceneLoadingCover, ZorvSwicthSceneLoadingCoverHide));
  table.Add(ZORV_MESSAGE(SwitchSceneLoadingCover, ClickChangeTips));
}

int SwitchSceneLoadingCover::GetLoadingTipsNumber() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetLoadingTipsNumber();
}
void SwitchSceneLoadingCover::SaveLoadingTipsNumber(int number) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SaveLoadingTipsNumber(number);
}

// Truncates instead of rounding, so 0.567 gives "56%" and "100%" does not appear before the value
// reaches 1. The value is not clamped.
std::string SwitchSceneLoadingCover::PercentText(float value) {
  return std::to_string(static_cast<int>(std::trunc(value * 100.0f))) + "%";
}

void SwitchSceneLoadingCover::Find() {
  if (found_) return;
  // Set before the lookups, so a hierarchy that is incomplete on the first call is not searched
  // again.
  found_ = true;
  switchScenePanel = Child(gameObject(), 0);
  downSideGameobj = Child(switchScenePanel, 0);
  upSideGameobj = Child(switchScenePanel, 1);
  downUiSlider = ComponentOfChild<engine::ProgressBar>(downSideGameobj, 0);
  upUiSlider = ComponentOfChild<engine::ProgressBar>(upSideGameobj, 0);
  sliderValue = ComponentOfChild<engine::Label>(downSideGameobj, 1);
  loadingText = ComponentOfChild<engine::Label>(upSideGameobj, 1);
  TipsGameobj = Child(downSideGameobj, 2);
  // Only the panel and its halves are reported. A missing bar, label or tips object stays null
  // without a log entry, and the code using it checks for that.
  if (switchScenePanel == nullptr || downSideGameobj == nullptr || upSideGameobj == nullptr) {
    engine::Log::Error("loading cover: the panel or its halves are missing", this);
  }
}

void SwitchSceneLoadingCover::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : kNotifications) center->AddObserver(this, name);
  // Must come before the OnEnable call below, which returns at once while found_ is false.
  Find();
  switchSceneLoadingCover = engine::Ref<SwitchSceneLoadingCover>(this);
  if (sliderValue != nullptr) sliderValue->SetText("0%");
  SetBars(0.0f);
  Activate(switchScenePanel, true);
  if (downSideGameobj != nullptr) downSideGameobj->transform()->SetLocalPosition(kClosed);
  if (upSideGameobj != nullptr) upSideGameobj->transform()->SetLocalPosition(kClosed);
  OnEnable();
}

void SwitchSceneLoadingCover::OnEnable() {
  if (!found_) return;  // Start shows it the first time
  if (GobjRealTips != nullptr && GobjRealTips->transform()->childCount() > 0) ChangeTips();
  ShowTotals();
}

void SwitchSceneLoadingCover::OnDestroy() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : kNotifications) center->RemoveObserver(this, name);
  // The slides move the halves' transforms, so they are stopped along with the cover.
  downTween_.Kill();
  upTween_.Kill();
}

void SwitchSceneLoadingCover::ShowTotals() {
  if (TongJi == nullptr) return;
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // While function "s001" is not open the totals stay hidden and the weapon count is not asked
  // for.
  if (!factory->GetFunctionOpenService()->GetFunctionIsOpen("s001")) return TongJi->SetActive(false);
  int owned = 0;
  int total = 0;
  factory->GetWeaponService()->getWeaponCount(owned, total);
  if (weaponTongJi != nullptr) weaponTongJi->SetText(std::to_string(owned) + "/" + std::to_string(total));
  TongJi->SetActive(true);
}

void SwitchSceneLoadingCover::SetBars(float value) {
  if (downUiSlider != nullptr) downUiSlider->SetValue(value);
  if (upUiSlider != nullptr) upUiSlider->SetValue(value);
}

void SwitchSceneLoadingCover::SetLoadingValue(float value) {
  SetBars(value);
  // Only an exact 1.0 advances the tip, and each such call advances it again. With 5 tips, a
  // stored 3 becomes 4, and a stored 4 would become 5 and wraps to 0. Without tips, 0 is saved.
  if (value == 1.0f) {
    const int tips = GobjRealTips != nullptr ? GobjRealTips->transform()->childCount() : 0;
    const int next = GetLoadingTipsNumber() + 1;
    SaveLoadingTipsNumber(next < tips ? next : 0);
  }
  if (sliderValue != nullptr) sliderValue->SetText(PercentText(value));
}

void SwitchSceneLoadingCover::ChangeTips() {
  if (GobjRealTips == nullptr) return;
  const int count = GobjRealTips->transform()->childCount();
  if (count == 0) return;
  for (int i = 0; i < count; ++i) Child(GobjRealTips, i)->SetActive(false);
  const int number = GetLoadingTipsNumber();
  // The stored number may not fit the current tip list, so it is clamped: with 5 tips, 7 shows the
  // last one (index 4) and -1 shows the first.
  Activate(Child(GobjRealTips, number > count - 1 ? count - 1 : (number < 0 ? 0 : number)), true);
}

// Has no exit of its own; it runs until the routine is stopped by name.
engine::Routine SwitchSceneLoadingCover::ShowTipsCircle() {
  for (;;) {
    ChangeTips();
    co_await engine::WaitForSeconds(kTipSeconds);
  }
}

void SwitchSceneLoadingCover::ClickChangeTips() {
  // Stopping the old loop first keeps a single one running and starts the kTipSeconds wait afresh.
  StopRoutine("ShowTipsCircle");
  StartRoutine("ShowTipsCircle", ShowTipsCircle());
}

// Earlier slides are killed first, so a hide that interrupts a show does not leave two tweens
// pulling the same half. Both halves take the same time, and `done` hangs on the upper one alone
// so that it runs once. If a half is missing, `done` is not called.
void SwitchSceneLoadingCover::Slide(engine::Vector3 down, engine::Vector3 up, float seconds, std::function<void()> done) {
  if (downSideGameobj == nullptr || upSideGameobj == nullptr) return;
  downTween_.Kill();
  upTween_.Kill();
  downTween_ = engine::TransformTweens::LocalMove(downSideGameobj->transform(), down, seconds);
  upTween_ = engine::TransformTweens::LocalMove(upSideGameobj->transform(), up, seconds).OnComplete(std::move(done));
}

void SwitchSceneLoadingCover::Close(bool withProgress) {
  Find();
  // Reset before the parts are made visible, so the previous load's final percentage does not
  // flash up.
  if (withProgress) {
    if (sliderValue != nullptr) sliderValue->SetText("0%");
    SetBars(0.0f);
  }
  Activate(loadingText, withProgress);
  Activate(sliderValue, withProgress);
  Activate(downUiSlider, withProgress);
  Activate(upUiSlider, withProgress);
  Activate(TipsGameobj, withProgress);
  Activate(switchScenePanel, true);
  if (downSideGameobj == nullptr || upSideGameobj == nullptr) return;
  // The halves start from the open positions wherever the last slide left them, so the closing
  // movement is always the full one.
  downSideGameobj->transform()->SetLocalPosition(kDownOpen);
  upSideGameobj->transform()->SetLocalPosition(kUpOpen);
  // Stopped before it is played, so a quick second show restarts the sound.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()->StopAudio("SFX_Checkbox_Open");
  ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()->PlaytAudio("SFX_Checkbox_Open", 1.0f);
  // The slide can finish after the cover is gone, so the callback holds a Ref and tests it instead
  // of capturing `this`.
  engine::Ref<SwitchSceneLoadingCover> self(this);
  Slide(kClosed, kClosed, showPanelTime, [self] {
    if (self) Activate(Child(self->switchScenePanel, 3), true);
  });
}

void SwitchSceneLoadingCover::ZorvSwicthSceneLoadingCoverShow() { Close(true); }
void SwitchSceneLoadingCover::ZorvARLoadingCoverShow() { Close(false); }

void SwitchSceneLoadingCover::ZorvSwicthSceneLoadingCoverHide() {
  Find();
  if (downSideGameobj == nullptr || upSideGameobj == nullptr) return;
  downSideGameobj->transform()->SetLocalPosition(kClosed);
  upSideGameobj->transform()->SetLocalPosition(kClosed);
  engine::Ref<SwitchSceneLoadingCover> self(this);
  Slide(kDownOpen, kUpOpen, hidePanelTime, [self] {
    // The panel is switched off only when the slide ends; doing it earlier would hide the opening
    // movement.
    if (self) Activate(self->switchScenePanel, false);
  });
}

void SwitchSceneLoadingCover::SetGobjRealTips(engine::Ref<engine::GameObject> tips) { GobjRealTips = tips.Get(); }
void SwitchSceneLoadingCover::SetTongJi(engine::Ref<engine::GameObject> totals) { TongJi = totals.Get(); }
void SwitchSceneLoadingCover::SetWeaponTongJi(engine::Ref<engine::Label> label) { weaponTongJi = label.Get(); }
void SwitchSceneLoadingCover::SetSuitsTongJi(engine::Ref<engine::Label> label) { suitsTongJi = label.Get(); }
void SwitchSceneLoadingCover::SetGirlTongJi(engine::Ref<engine::Label> label) { girlTongJi = label.Get(); }

// The strings are the keys under which values are bound to the cover. Object references go through
// the setters, which unwrap the Ref, while the two slide times are written straight to their
// members.
void SwitchSceneLoadingCover::DescribeFields(engine::Fields<SwitchSceneLoadingCover>& fields) {
  fields.Add("GobjRealTips", &SwitchSceneLoadingCover::SetGobjRealTips)
      .Add("TongJi", &SwitchSceneLoadingCover::SetTongJi)
      .Add("weaponTongJi", &SwitchSceneLoadingCover::SetWeaponTongJi)
      .Add("suitsTongJi", &SwitchSceneLoadingCover::SetSuitsTongJi)
      .Add("girlTongJi", &SwitchSceneLoadingCover::SetGirlTongJi)
      .Add("showPanelTime", &SwitchSceneLoadingCover::showPanelTime)
      .Add("hidePanelTime", &SwitchSceneLoadingCover::hidePanelTime);
}
