/*
 * Drives a monster's floating blood bar from a pooled widget tree whose parts are found by child
 * index. Reset must run first: it caches the widgets, finds the owning monster and hides both
 * forms, after which InitMonsterBlood sets the numbers and SubtractLifeBar lowers them.
 * AfterUpdate runs each frame through Update; it advances the pulse, decides whether to show a
 * form and places the container. Two pieces of state link these steps: isShowing, which stops the
 * reach test once a form has been shown, and pulseElapsed_, which is negative while no pulse runs.
 */
#include "monsters/MonsterLifeBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/Message.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "monsters/Monster.h"
#include "player/Player.h"
#include "ui/helpers/ViewHelpers.h"

namespace {

// Calls SetActive just on a real change, because AfterUpdate may ask for the same state frame
// after frame.
void Show(engine::GameObject* obj, bool on) {
  if (obj != nullptr && obj->activeSelf() != on) obj->SetActive(on);
}

// Negative blood reads "0" and fractions are cut, not rounded: 2.7 gives "2", and 0.5 gives "0"
// although some blood is left.
std::string BloodText(float blood) { return std::to_string(static_cast<int>(std::max(0.0f, blood))); }

}  // namespace

// Walks down from the container one child index at a time, so {0, 0, 1} is the frame inside the
// bar form's holder. The first missing step ends the walk with null, which lets callers check once
// for the whole path.
engine::Transform* MonsterLifeBar::Part(std::initializer_list<int> path) const {
  engine::Transform* at = lifeBarContainer != nullptr ? lifeBarContainer->transform() : nullptr;
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at;
}

// Can run again for a new life. A container that is already set is switched back on instead of
// being taken from the pool, and the widget references are looked up afresh.
void MonsterLifeBar::Reset() {
  if (lifeBarContainer == nullptr) {
    lifeBarContainer = ObjectPool::DefaultObjectPool()->GetObjectFromPool(kPoolName, nullptr, nullptr);
    if (lifeBarContainer != nullptr) {
      lifeBarContainer->transform()->SetLocalScale(engine::Vector3::one());
      lifeBarContainer->transform()->SetLocalPosition(engine::Vector3::zero());
    }
  } else {
    lifeBarContainer->SetActive(true);
  }
  if (panel == nullptr) {
    if (QuickGet3DUiRoot* root = QuickGet3DUiRoot::sharedRoot()) panel = root->gameObject();
  }
  if (mainCamera == nullptr) {
    if (engine::Camera* camera = engine::Camera::main()) mainCamera = camera->gameObject();
  }
  lifePoint = gameObject();
  if (engine::Transform* disc = Part({1})) {
    yuanpan = disc->gameObject();
    if (engine::Transform* label = Part({1, 0})) lifeCount1 = label->gameObject()->GetComponent<engine::Label>();
  }
  if (engine::Transform* bar = Part({0})) {
    lifeBar = bar->gameObject();
    slider = lifeBar->GetComponent<engine::Slider>();
    // Zero means full blood here, since the slider measures what has been lost.
    if (slider != nullptr) slider->SetValue(0.0f);
    if (engine::Transform* fill = Part({0, 1})) lifeSprite = fill->gameObject()->GetComponent<engine::AtlasSprite>();
    if (engine::Transform* label = Part({0, 0, 0})) lifeCount = label->gameObject()->GetComponent<engine::Label>();
  }
  SetFill("xueliang_lv");
  // Clearing this lets AfterUpdate show the bar again in the new life.
  isShowing = false;
  HideAllBlood();
  const engine::Transform* t = transform();
  // The life point lies three levels below the monster's root, hence three steps up. With a
  // shorter chain monster stays null and AfterUpdate does nothing.
  for (int up = 0; up < 3 && t != nullptr; ++up) t = t->parent();
  monster = t != nullptr ? t->gameObject() : nullptr;
  monsterScript = monster != nullptr ? monster->GetComponent<Monster>() : nullptr;
  playerScript = Player::sharedPlayer();
  if (lifeBarContainer != nullptr && panel != nullptr && panel->transform()->childCount() > 0) {
    lifeBarContainer->transform()->SetParent(panel->transform()->GetChild(0), false);
  }
  // Ends a pulse left over from the previous life and restores the plain frame and scale.
  ChangeToNormalBar();
  // Has to stay last: the overrides recolour the fill, and the green set above would otherwise
  // replace their colour.
  AfterReset();
}

// Touches neither slider nor fill colour; it relies on Reset having set both to their full-blood
// look.
void MonsterLifeBar::InitMonsterBlood(float blood) {
  monsterBlood = blood;
  monsterMaxBlood = blood;
  if (lifeCount != nullptr) lifeCount->SetText(BloodText(blood));
  if (lifeCount1 != nullptr) lifeCount1->SetText(BloodText(blood));
}

// Only the bar form's number is rewritten, so the disc keeps the starting value. With a maximum of
// 3, losing 1 leaves 2 and puts the slider at 1 - 2/3 = 1/3. A zero maximum skips the slider,
// which avoids dividing by zero.
void MonsterLifeBar::SubtractLifeBar(float blood) {
  monsterBlood -= blood;
  RefreshColour();
  if (lifeCount != nullptr) lifeCount->SetText(BloodText(monsterBlood));
  if (slider != nullptr && monsterMaxBlood != 0.0f) slider->SetValue(1.0f - monsterBlood / monsterMaxBlood);
}

void MonsterLifeBar::RefreshColour() {
  // Equality is tested first so that a monster whose full blood is 1 starts green, not red. The
  // exact float comparison holds because InitMonsterBlood copies one value into both fields.
  if (monsterBlood == monsterMaxBlood) {
    SetFill("xueliang_lv");
  } else {
    SetFill(monsterBlood > 1.0f ? "xueliang_cheng" : "xueliang_hong");
  }
}

void MonsterLifeBar::SetFill(std::string_view sprite) {
  if (lifeSprite != nullptr && lifeSprite->spriteName() != sprite) lifeSprite->SetSpriteName(std::string(sprite));
}

std::string_view MonsterLifeBar::FillSprite() const { return lifeSprite != nullptr ? std::string_view(lifeSprite->spriteName()) : std::string_view(); }

void MonsterLifeBar::SetGreenLifeBar() { SetFill("xueliang_lv"); }

void MonsterLifeBar::ShowLifeBar() {
  Show(lifeBar.Get(), true);
  isShowing = true;
}

void MonsterLifeBar::ShowYuanPan() {
  Show(yuanpan.Get(), true);
  isShowing = true;
}

// Hiding leaves isShowing as it is, so a form that was shown and then hidden stays hidden until
// Reset or an explicit show call.
void MonsterLifeBar::HideLifeBar() { Show(lifeBar.Get(), false); }
void MonsterLifeBar::HideYuanpan() { Show(yuanpan.Get(), false); }

void MonsterLifeBar::HideAllBlood() {
  HideLifeBar();
  HideYuanpan();
}

// Switches the container off but keeps the reference, so the next Reset reuses the same object.
void MonsterLifeBar::ReturnLifeBar() {
  if (lifeBarContainer != nullptr) lifeBarContainer->SetActive(false);
}

// True selects the bar form and false the disc. This base version records the weapon level, then
// chooses the bar whatever the level is; an override can decide otherwise.
bool MonsterLifeBar::WhichBarShow() {
  const Player* heroine = Player::sharedPlayer();
  weapenLevel = heroine != nullptr ? heroine->GetCurrentWeaponLevel() : 0;
  return true;
}

void MonsterLifeBar::AfterUpdate() {
  const Player* heroine = Player::sharedPlayer();
  // A monster scaled to zero is skipped entirely, so its pulse stands still as well.
  if (monster == nullptr || heroine == nullptr || monster->transform()->localScale() == engine::Vector3::zero()) return;
  StepPulse(Player::dt);
  const engine::Transform* root = monster->transform();
  const engine::Transform* body = root->childCount() > 0 ? root->GetChild(0) : root;
  const float reach = monsterScript != nullptr ? monsterScript->showLifeBarDistance : 45.0f;
  const engine::Vector3 her = heroine->transform()->position();
  // Distance is taken along z in both directions, so a monster behind her counts too. The limit is
  // inclusive: at a reach of 45, a gap of 45 shows the bar and 46 does not.
  if (!isShowing && std::abs(root->position().z - her.z) <= reach) {
    // Height is compared at the body, the root's first child, and not at the root. Names starting
    // with "E_F_F" skip the height limit.
    if (std::abs(body->position().y - her.y) <= 6.0f || monster->name().starts_with("E_F_F")) {
      if (heroine->CreateRoadFever) {
        // isShowing stays false here, so the test repeats next frame and the bar can still appear
        // once the flag clears.
        HideAllBlood();
      } else {
        if (WhichBarShow()) {
          ShowLifeBar();
        } else {
          ShowYuanPan();
        }
        // Runs after the show call on purpose: isShowing is now true, so this kind's forms stay
        // hidden and the test is not repeated.
        if (monsterScript != nullptr && monsterScript->MonsterTypeName() == "SpecialMonster") HideAllBlood();
      }
    }
  }
  // Only a bar that shows is placed: a hidden one is not seen.
  if (lifeBarContainer != nullptr && isShowing && lifeBarContainer->activeSelf()) {
    engine::Transform* container = lifeBarContainer->transform();
    if (mainCamera != nullptr) {
      const engine::Vector3 look = body->position() - mainCamera->transform()->position();
      // A zero vector has no direction to turn to, so the container keeps its former rotation in
      // that case.
      if (look != engine::Vector3::zero()) container->SetRotation(engine::Quaternion::LookRotation(look));
    }
    container->SetPosition(transform()->position());
  }
}

// Changes the frames of both forms, so the two match whichever one is visible.
void MonsterLifeBar::SetFrames(std::string_view sprite) {
  for (engine::Transform* frame : {Part({0, 0, 1}), Part({1, 1})}) {
    auto* art = frame != nullptr ? frame->gameObject()->GetComponent<engine::AtlasSprite>() : nullptr;
    if (art != nullptr && art->spriteName() != sprite) art->SetSpriteName(std::string(sprite));
  }
}

// Scales the holder of the bar's number and frame, and the whole disc. The bar's coloured fill
// lies outside that holder and keeps its size.
void MonsterLifeBar::SetPulseScale(float scale) {
  const engine::Vector3 s{scale, scale, scale};
  if (engine::Transform* frame = Part({0, 0})) frame->SetLocalScale(s);
  if (yuanpan != nullptr) yuanpan->transform()->SetLocalScale(s);
}

// Growing from 1 to 1.5 in 0.04, an elapsed 0.01 gives ratio 0.25 and scale 1.125. A step past the
// end lands exactly on the target, and a total of zero finishes at once without a division.
void MonsterLifeBar::StepPulse(float dt) {
  if (pulseElapsed_ < 0.0f) return;
  pulseElapsed_ += dt;
  const float ratio = pulseTotal_ > 0.0f ? pulseElapsed_ / pulseTotal_ : 1.0f;
  SetPulseScale(ratio >= 1.0f ? pulseTo_ : pulseFrom_ + (pulseTo_ - pulseFrom_) * ratio);
  if (ratio < 1.0f) return;
  // Must come before ChangeToPerfectBar, which sets the elapsed time to 0 to start the shrink;
  // stopping afterwards would cancel it.
  pulseElapsed_ = -1.0f;
  if (pulseThenPerfect_) ChangeToPerfectBar();
}

// Starts from the present scale, so a call in the middle of a pulse goes on without a jump. The
// flag makes StepPulse move on to the shrink when the growth ends.
void MonsterLifeBar::PreChangeToPerfectBar() {
  const engine::Transform* frame = Part({0, 0});
  pulseFrom_ = frame != nullptr ? frame->localScale().x : 1.0f;
  pulseTo_ = enlargeScale;
  pulseTotal_ = enlargeTime;
  pulseElapsed_ = 0.0f;
  pulseThenPerfect_ = true;
}

// The shrink starts at enlargeScale whatever the present scale is. The perfect frame stays after
// it ends, until ChangeToNormalBar.
void MonsterLifeBar::ChangeToPerfectBar() {
  SetFrames("yuanpan_perfect");
  pulseFrom_ = enlargeScale;
  pulseTo_ = shrinkScale;
  pulseTotal_ = shrinkTime;
  pulseElapsed_ = 0.0f;
  pulseThenPerfect_ = false;
}

void MonsterLifeBar::ChangeToNormalBar() {
  // Without this stop, the next StepPulse would overwrite the scale set below.
  pulseElapsed_ = -1.0f;
  SetFrames("yuanpan");
  SetPulseScale(1.0f);
}

void MonsterLifeBar::DescribeFields(engine::Fields<MonsterLifeBar>& fields) {
  fields.Add("enlargeTime", &MonsterLifeBar::enlargeTime)
      .Add("enlargeScale", &MonsterLifeBar::enlargeScale)
      .Add("shrinkTime", &MonsterLifeBar::shrinkTime)
      .Add("shrinkScale", &MonsterLifeBar::shrinkScale);
}

// ---- the kinds -----------------------------------------------------------------------------

void FlyMonsterLifeBar::InitMonsterBlood(float blood) {
  // Leaves monsterBlood and monsterMaxBlood alone, unlike the base version.
  if (lifeCount != nullptr) lifeCount->SetText(BloodText(blood));
  if (lifeCount1 != nullptr) lifeCount1->SetText(BloodText(blood));
}

// Called at the end of Reset, so blue replaces the green. The first SubtractLifeBar recolours the
// fill by the common rule again.
void ShieldMonsterLifeBar::AfterReset() {
  if (lifeSprite != nullptr) lifeSprite->SetSpriteName("xueliang_lan");
}

void MagicLifeBar::AfterReset() {
  if (lifeSprite != nullptr) lifeSprite->SetSpriteName("xueliang_lan");
}

void ZorvLifeBarUIController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvLifeBarUIController, ZorvLifeBarUIShow));
  table.Add(ZORV_MESSAGE(ZorvLifeBarUIController, ZorvLifeBarUIHide));
}

void ZorvLifeBarUIController::Awake() {
  // Without a child, root stays null and both handlers do nothing.
  if (transform()->childCount() > 0) root = transform()->GetChild(0)->gameObject();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_LIFE_BAR_UI_SHOW);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_LIFE_BAR_UI_HIDE);
}

void ZorvLifeBarUIController::ZorvLifeBarUIShow() { Show(root.Get(), true); }
void ZorvLifeBarUIController::ZorvLifeBarUIHide() { Show(root.Get(), false); }
