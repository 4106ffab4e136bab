/*
 * Keeps the heroine's hearts, shield bar, last-blood warning and attack display in step with the
 * run. Both components find their widgets, then observe named notifications; these carry no
 * values, so each handler reads the current ones itself. Hearts and shield share one slider
 * animation. Showing and hiding the warning work as a pair through the remembered music volume. A
 * missing run state or widget makes a handler skip that part.
 */
#include "hud/parts/ZorVBloodController.h"

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "hud/HudNeighbours.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "ui/controls/WidgetSetters.h"

using Names = ZorVNotificationConstant;

namespace {
// Local z for both parts during a guide. The Rest methods set z to 0 rather than to an earlier
// value, so 0 must be the normal depth.
constexpr float kInFrontOfTheGuide = -2200.0f;

InGameDataManager* Run() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

// Gives null for a null parent or an index past the last child, so Bind can chain lookups: without
// trsfRoot, three and four become null too.
engine::Transform* Child(engine::Transform* at, int index) {
  return at != nullptr && index < at->childCount() ? at->GetChild(index) : nullptr;
}

template <class T>
T* On(engine::Transform* at) {
  return at != nullptr ? at->gameObject()->GetComponent<T>() : nullptr;
}

void SetLocalZ(engine::Transform* at, float z) {
  const engine::Vector3 p = at->localPosition();
  at->SetLocalPosition({p.x, p.y, z});
}

AudioService* BloodControllerAudio() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService(); }
}  // namespace

// ---- blood and shield ------------------------------------------------------------------------

void ZorVBloodController::Messages(engine::MessageTable& table) {
  // Each entry pairs with a name observed in Start; a new handler needs both to be reached by a
  // notification.
  table.Add(ZORV_MESSAGE(ZorVBloodController, ShowBlood));
  table.Add(ZORV_MESSAGE(ZorVBloodController, HideBlood));
  table.Add(ZORV_MESSAGE(ZorVBloodController, RefreshBlood));
  table.Add(ZORV_MESSAGE(ZorVBloodController, RefreshNewSheild));
  table.Add(ZORV_MESSAGE(ZorVBloodController, showlastblood_PT));
  table.Add(ZORV_MESSAGE(ZorVBloodController, hidelastblood_PT));
  table.Add(ZORV_MESSAGE(ZorVBloodController, hidelastbloodfever_PT));
  table.Add(ZORV_MESSAGE(ZorVBloodController, SetGuideBloodPos));
  table.Add(ZORV_MESSAGE(ZorVBloodController, RestBloodPos));
  table.Add(ZORV_MESSAGE(ZorVBloodController, ShowHudun));
  table.Add(ZORV_MESSAGE(ZorVBloodController, HideHudun));
}

// The indexes fix the scene layout: child 0 holds the three-heart bar and then the four-heart bar,
// child 1 is the warning and child 2 the shield. Reordering them raises no error, since a slider
// that is not found is only null.
void ZorVBloodController::Bind() {
  engine::Transform* self = transform();
  trsfRoot = Child(self, 0);
  three = On<engine::Slider>(Child(trsfRoot.Get(), 0));
  four = On<engine::Slider>(Child(trsfRoot.Get(), 1));
  engine::Transform* shield = Child(self, 2);
  SliSheild = On<engine::Slider>(shield);
  GobjHudun = shield != nullptr ? shield->gameObject() : nullptr;
}

void ZorVBloodController::Start() {
  Bind();
  if (GobjHudun) GobjHudun->SetActive(false);
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {Names::ZORV_BLOOD_SHOW, Names::ZORV_BLOOD_HIDE, Names::ZORV_BLOOD_Refresh, Names::ZORV_SHIELD_Refresh,
        Names::ZORV_BLOOD_showlastblood_PT, Names::ZORV_BLOOD_hidelastblood_PT, Names::ZORV_BLOOD_hidelastbloodfever_PT,
        Names::ZORV_BLOOD_SET_GUIDE_BlOOD_POS, Names::ZORV_BLOOD_REST_BlOOD_POS, Names::ZORV_BLOOD_SHOWHUDUN_UI,
        Names::ZORV_BLOOD_HIDEHUDUN_UI}) {
    centre->AddObserver(this, name);
  }
}

engine::GameObject* ZorVBloodController::Warning() const {
  engine::Transform* warning = Child(transform(), 1);
  return warning != nullptr ? warning->gameObject() : nullptr;
}

void ZorVBloodController::ShowBlood() {
  if (trsfRoot) trsfRoot->gameObject()->SetActive(true);
}

void ZorVBloodController::HideBlood() {
  if (trsfRoot) trsfRoot->gameObject()->SetActive(false);
}

// The maximum picks the bar: 3 shows three, 4 shows four, and any other value hides both. With 2
// of 3 hearts left, the three-heart bar fills to about 0.67.
void ZorVBloodController::RefreshBlood() {
  const InGameDataManager* run = Run();
  if (run == nullptr) return;
  const int max = run->GetMaxBlood();
  if (three) three->gameObject()->SetActive(max == 3);
  if (four) four->gameObject()->SetActive(max == 4);
  ShowCurSlideAnimation(max == 3 ? three.Get() : four.Get(), static_cast<float>(max), static_cast<float>(run->getBlood()));
}

// Animates like the hearts but leaves visibility to ShowHudun and HideHudun. A maximum shield of 0
// gives an empty bar instead of a division by zero.
void ZorVBloodController::RefreshNewSheild() {
  const InGameDataManager* run = Run();
  if (run == nullptr) return;
  ShowCurSlideAnimation(SliSheild.Get(), static_cast<float>(run->GetMaxShield()), static_cast<float>(run->GetShield()));
}

void ZorVBloodController::ShowCurSlideAnimation(engine::Slider* slider, float max, float cur) {
  if (slider == nullptr) return;
  // Each change runs its own blink and fill; a later change's fill ends last and wins.
  const float target = max != 0.0f ? cur / max : 0.0f;
  // The blink uses a Widget on the slider's own object, or else the foreground; with neither, the
  // sequence holds only the fill.
  engine::Widget* look = slider->gameObject()->GetComponent<engine::Widget>();
  if (look == nullptr) look = slider->foreground();
  engine::Sequence blink = engine::Sequence::Create();
  if (look != nullptr) {
    // The steps follow one another: 0.2 s down to alpha 0.2, 0.15 s up to 1, then 0.3 s of
    // filling, 0.65 s in all. The lambdas hold raw pointers, so SetLink ties each tween to the
    // widget it changes.
    blink.Append(engine::Tween::To<float>([look] { return look->alpha(); }, [look](float a) { look->SetAlpha(a); }, 0.2f, 0.2f)
                     .SetLink(look))
        .Append(engine::Tween::To<float>([look] { return look->alpha(); }, [look](float a) { look->SetAlpha(a); }, 1.0f, 0.15f)
                    .SetLink(look));
  }
  blink.Append(engine::Tween::To<float>([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
                                        target, 0.3f)
                   .SetLink(slider));
}

void ZorVBloodController::showlastblood_PT() {
  // The warning picture does not depend on sound. The cast below gives null for a missing or
  // different audio service, and then only the picture changes.
  if (engine::GameObject* warning = Warning()) warning->SetActive(true);
  AudioService* audio = BloodControllerAudio();
  auto* zorvAudio = dynamic_cast<ZorvAudioService*>(audio);
  if (zorvAudio == nullptr) return;
  zorvAudio->PlayLoopAudio(kHeartbeat, 0.3f);
  // Only the first show stores the volume. With music at 0.6, a second show before the hide would
  // otherwise read the lowered 0.1, and hidelastblood_PT would bring back 0.1.
  if (!musicBefore_) {
    engine::AudioSource* music = zorvAudio->getAudioSourceFromName(kRunMusic);
    if (music != nullptr) musicBefore_ = music->volume();
  }
  zorvAudio->SetVolumeByName(kRunMusic, 0.1f);
}

// Also serves hidelastbloodfever_PT. Without an earlier show it still stops the heartbeat but
// leaves the music alone, because musicBefore_ is empty.
void ZorVBloodController::hidelastblood_PT() {
  if (engine::GameObject* warning = Warning()) warning->SetActive(false);
  auto* zorvAudio = dynamic_cast<ZorvAudioService*>(BloodControllerAudio());
  if (zorvAudio == nullptr) return;
  zorvAudio->StopLoopAudio(kHeartbeat);
  // The heartbeat lowered the music; it gets back what it had, or the run stays quiet for good.
  if (musicBefore_) {
    zorvAudio->SetVolumeByName(kRunMusic, *musicBefore_);
    musicBefore_.reset();
  }
}

void ZorVBloodController::SetGuideBloodPos() { SetLocalZ(transform(), kInFrontOfTheGuide); }
void ZorVBloodController::RestBloodPos() { SetLocalZ(transform(), 0.0f); }

void ZorVBloodController::ShowHudun() {
  if (GobjHudun) GobjHudun->SetActive(true);
}

void ZorVBloodController::HideHudun() {
  if (GobjHudun) GobjHudun->SetActive(false);
}

// ---- attack ----------------------------------------------------------------------------------

void VwParts4WeaponAttack::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4WeaponAttack, SetGuideATKPos));
  table.Add(ZORV_MESSAGE(VwParts4WeaponAttack, RestATKPos));
  table.Add(ZORV_MESSAGE(VwParts4WeaponAttack, showView));
}

void VwParts4WeaponAttack::Call4Init() {
  ViewBase::Call4Init();
  labAttack = FindComponent<engine::Label>(Find("Label"), false);
  sprIcon = FindComponent<engine::AtlasSprite>(Find("Icon"), false);
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_ATK_SET_GUIDE_ATK_POS, Names::ZORV_ATK_REST_ATK_POS, Names::ZORV_REFRESH_ATK_SHOW}) {
    centre->AddObserver(this, name);
  }
}

void VwParts4WeaponAttack::Call4Show() {
  ViewBase::Call4Show();
  showView();
}

void VwParts4WeaponAttack::SetGuideATKPos() { SetLocalZ(transform(), kInFrontOfTheGuide); }
void VwParts4WeaponAttack::RestATKPos() { SetLocalZ(transform(), 0.0f); }

// The attack value is written in any case; without a weapon service or a default weapon the icon
// keeps the sprite it had.
void VwParts4WeaponAttack::showView() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  WidgetSetters::LabelText(labAttack.Get(), std::to_string(neighbours.AttackValue()));
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  if (const Weapon* equipped = weapons != nullptr ? weapons->GetDefaultWeapon() : nullptr) {
    WidgetSetters::SpriteName(sprIcon.Get(), weapons->GetWeaponQualitySpringName(*equipped));
  }
}
