/*
 * Turns game notifications into enabled flags and parameters on the image effects that share
 * PostEffectNormal's object. Call4Init looks the effects up and registers the handlers; from then
 * on a theme change stores its index and reapplies hue focus, grayscale and the loop overlay,
 * while a hit or a death starts a timed routine that switches one effect on and off again. The
 * theme index and the loop count are the state these steps share. The remaining classes work on
 * their own: one applies the filter switch at start-up, one manages a material and one passes a
 * matrix to a shader.
 */
#include "visuals/post/PostEffectNormal.h"

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GateConfiguration.h"

namespace {

using PostEffectNormalNames = ZorVNotificationConstant;

// FilterTo: an effect that is there and on takes the filter switch.
template <class T>
engine::Ref<T> TakeAndSwitch(engine::GameObject* object) {
  // An effect that is disabled beforehand stays disabled, because only enabled ones are given the
  // switch. The reference is returned either way and is empty when the object lacks the effect, so
  // users test it first.
  T* effect = object->GetComponent<T>();
  if (effect != nullptr && effect->enabled()) effect->SetEnabled(PostEffectNormal::NeedShowLvJING());
  return engine::Ref<T>(effect);
}

// Any link from the heroine to the tallies may be absent. The result is then -1, which can't match
// the 12 that SetLoopCamEffect asks for.
int DifficultLevel() {
  const Player* heroine = Player::sharedPlayer();
  const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  const TemporarySavePointDataManager* tallies = run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
  return tallies != nullptr ? tallies->GetDifficultLevel() : -1;
}

}  // namespace

bool PostEffectNormal::NeedShowLvJING() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGateConfiguration()->_OpenLvjing(); }

void PostEffectNormal::DescribeFields(engine::Fields<PostEffectNormal>& fields) {
  fields.Add("m_timeDuaKillMon", &PostEffectNormal::m_timeDuaKillMon).Add("m_timePlayerDie", &PostEffectNormal::m_timePlayerDie);
}

void PostEffectNormal::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(PostEffectNormal, NotifyChangePostEffectNomal));
  table.Add(ZORV_MESSAGE(PostEffectNormal, ZorvCameraHide));
  table.Add(ZORV_MESSAGE(PostEffectNormal, ZorvCameraShow));
  table.Add(ZORV_MESSAGE(PostEffectNormal, NotifyHitMonster));
  table.Add(ZORV_MESSAGE(PostEffectNormal, Notify_PlayerDieEffect));
  table.Add(ZORV_MESSAGE(PostEffectNormal, EnableCAberHIDE));
  table.Add(ZORV_MESSAGE(PostEffectNormal, NotifyEndSettlementEffect));
  table.Add(ZORV_MESSAGE(PostEffectNormal, CloseLoopCamEffect));
}

void PostEffectNormal::Call4Init() {
  ViewBase::Call4Init();
  engine::GameObject* self = gameObject();
  m_peHueFocus = TakeAndSwitch<HueFocusEffect>(self);
  m_peCon3 = TakeAndSwitch<Convolution3x3Effect>(self);
  Grayscale = TakeAndSwitch<GrayscaleEffect>(self);
  m_VinFast = TakeAndSwitch<VintageFastEffect>(self);
  m_BleBypss = TakeAndSwitch<BleachBypassEffect>(self);
  m_HueSatur = TakeAndSwitch<HueSaturationValueEffect>(self);
  // The colour fringe is looked up without the filter switch and starts off, since a hit turns it
  // on later. EnableCAber ignores the switch as well, so hits flash even with the filters off.
  m_peCAber = self->GetComponent<ChromaticAberrationEffect>();
  if (m_peCAber && m_peCAber->enabled()) m_peCAber->SetEnabled(false);
  // The overlay is the second child. The count check keeps GetChild in range; with fewer children
  // the reference stays empty and the overlay steps do nothing.
  if (transform()->childCount() > 1) m_gobjLoopCam = transform()->GetChild(1)->gameObject();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  // Each name here has its handler in Messages; a new notification needs an entry in both places.
  for (std::string_view name : {PostEffectNormalNames::Notify_Change_PostEffectNomal, PostEffectNormalNames::ZORV_CAMERA_HIDE, PostEffectNormalNames::ZORV_CAMERA_SHOW,
                                PostEffectNormalNames::Notify_Hit_Monster, PostEffectNormalNames::Notify_PlayerDieEffect, PostEffectNormalNames::Enable_CAber_HIDE,
                                PostEffectNormalNames::Notify_EndSettlementEffect, PostEffectNormalNames::Notify_CloseLoopCamEffect}) {
    centre->AddObserver(this, name);
  }
}

void PostEffectNormal::NotifyChangePostEffectNomal(Notification* notification) {
  const int* index = notification != nullptr ? notification->Find<int>("index") : nullptr;
  if (index == nullptr) return;
  // A cycle counts when theme 11 is followed by theme 0, so this test must come before m_curIndex
  // is overwritten. The sequence 9, 10, 11, 0 adds one; going from 11 to 9 adds none.
  if (*index == 0 && m_curIndex == 11) ++cur_loop_time;
  m_curIndex = *index;
  ExcuteCurrPostEffect();
}

void PostEffectNormal::ExcuteCurrPostEffect() {
  SetLoopCamEffect(cur_loop_time > 0);
  EnableHueFoucs(true);
  EnableGrayscales(true);
}

void PostEffectNormal::ZorvCameraShow() {
  EnableHueFoucs(true);
  EnableGrayscales(true);
  SetLoopCamEffect(cur_loop_time > 0);
}

void PostEffectNormal::ZorvCameraHide() {
  // Outside themes 9 to 11 neither filter is on, so there is nothing to hide. m_curIndex is left
  // as it is, which lets ZorvCameraShow restore the look: in theme 10 the hue focus goes off here
  // and comes back with hue 200.
  if (m_curIndex < 9 || m_curIndex > 11) return;
  EnableHueFoucs(false);
  EnableGrayscales(false);
}

void PostEffectNormal::EnableHueFoucs(bool isEnable) {
  HueFocusEffect* focus = m_peHueFocus.Get();
  if (focus == nullptr) return;
  // Callers pass true on every theme change and rely on the theme test to switch the effect off:
  // moving from 10 to 0 lands in the else branch.
  if (isEnable && (m_curIndex == 10 || m_curIndex == 11)) {
    focus->SetEnabled(NeedShowLvJING());
    const bool ten = m_curIndex == 10;
    focus->hue = ten ? 200.0f : 0.0f;
    focus->range = ten ? 48.0f : 10.0f;
    focus->boost = ten ? 0.7f : 1.0f;
    focus->amount = 1.0f;
  } else {
    focus->SetEnabled(false);
  }
}

void PostEffectNormal::EnableGrayscales(bool isEnable) {
  // Moving from theme 9 to 10 also arrives with isEnable true, and the theme test makes the result
  // false.
  if (Grayscale) Grayscale->SetEnabled(isEnable && m_curIndex == 9 && NeedShowLvJING());
}

void PostEffectNormal::SetLoopCamEffect(bool isActive) {
  engine::GameObject* overlay = m_gobjLoopCam.Get();
  // An overlay already in the requested state ends the call, so repeated theme changes neither
  // toggle it again nor restart the voice line.
  if (overlay == nullptr || Player::sharedPlayer() == nullptr || DifficultLevel() != 12 ||
      overlay->activeInHierarchy() == isActive) {
    return;
  }
  overlay->SetActive(isActive);
  // Stopping the pending routine first leaves one voice line when the overlay changes twice within
  // the two-second delay.
  StopRoutine("delayVoTime");
  StartRoutine("delayVoTime", delayVoTime());
}

engine::Routine PostEffectNormal::delayVoTime() {
  co_await engine::WaitForSeconds(2.0f);
  ZorvAudioService::getAudioService()->PlaytAudio("c000_VO_hualao", 1.0f);
}

void PostEffectNormal::CloseLoopCamEffect() {
  // Hides the overlay directly, without the difficulty test or the voice line of SetLoopCamEffect.
  if (m_gobjLoopCam) m_gobjLoopCam->SetActive(false);
}

void PostEffectNormal::NotifyEndSettlementEffect() {
  // Both values are cleared before ExcuteCurrPostEffect because it reads them: count 0 requests
  // the overlay hidden, and theme 0 turns both filters off.
  cur_loop_time = 0;
  m_curIndex = 0;
  ExcuteCurrPostEffect();
}

void PostEffectNormal::NotifyHitMonster() {
  // A second hit restarts the timer. With hits at 0 and 0.1 s and a duration of 0.2 s, the fringe
  // ends at 0.3 s; without the stop, the first routine would end it at 0.2 s.
  StopRoutine("CorouEftKillMonster");
  StartRoutine("CorouEftKillMonster", CorouEftKillMonster());
}

engine::Routine PostEffectNormal::CorouEftKillMonster() {
  EnableCAber(true);
  co_await engine::WaitForSeconds(m_timeDuaKillMon);
  EnableCAber(false);
}

void PostEffectNormal::Notify_PlayerDieEffect() {
  // The routine has its own name, so a hit and a death do not cancel each other.
  StopRoutine("CorouEftPlayerDie");
  StartRoutine("CorouEftPlayerDie", CorouEftPlayerDie());
}

engine::Routine PostEffectNormal::CorouEftPlayerDie() {
  EnableCon3(true);
  co_await engine::WaitForSeconds(m_timePlayerDie);
  EnableCon3(false);
}

void PostEffectNormal::EnableCAber(bool isEnable) {
  if (m_peCAber) m_peCAber->SetEnabled(isEnable);
}

void PostEffectNormal::EnableCon3(bool isEnable) {
  // The switch is read at each call, so with the filters off a death leaves the picture
  // unsharpened.
  if (m_peCon3) m_peCon3->SetEnabled(isEnable && NeedShowLvJING());
}

// ---- ContralPostEffect ----------------------------------------------------------------------------

void ContralPostEffect::Call4Init() {
  ViewBase::Call4Init();
  engine::GameObject* self = gameObject();
  m_pePhotoFilter = TakeAndSwitch<PhotoFilterEffect>(self);
  m_HueSatur = TakeAndSwitch<HueSaturationValueEffect>(self);
  m_VinFast = TakeAndSwitch<VintageFastEffect>(self);
  m_BleBypss = TakeAndSwitch<BleachBypassEffect>(self);
  m_peHueFocus = TakeAndSwitch<HueFocusEffect>(self);
  m_peCon3 = TakeAndSwitch<Convolution3x3Effect>(self);
  Grayscale = TakeAndSwitch<GrayscaleEffect>(self);
  // The fringe effect is only looked up here; its enabled state stays as it was.
  m_peCAber = self->GetComponent<ChromaticAberrationEffect>();
}

// ---- ScreenPostEffectBase -------------------------------------------------------------------------

std::shared_ptr<engine::Material> ScreenPostEffectBase::GenerateMaterial(const std::shared_ptr<const engine::Shader>& shader,
                                                                         const std::shared_ptr<engine::Material>& material) {
  // The null test has to come before isSupported. m_isNewMat is set only when a material is
  // created below, not when the given one is reused.
  if (shader == nullptr || !shader->isSupported()) return nullptr;
  if (material != nullptr && material->shader() == shader) return material;
  m_isNewMat = true;
  return std::make_shared<engine::Material>(shader);
}

std::shared_ptr<engine::Material> ScreenPostEffectBase::m_material() {
  // A failed generation stores null, so the next call tries again, for example once m_shader has
  // been set.
  if (material_ == nullptr) material_ = GenerateMaterial(m_shader, material_);
  return material_;
}

void ScreenPostEffectBase::ReGenerateMaterial(const std::shared_ptr<const engine::Shader>& shader,
                                              const std::shared_ptr<engine::Material>& material) {
  // A null `material` means the stored one is the candidate for reuse. A null or unsupported
  // shader leaves no material stored.
  material_ = GenerateMaterial(shader, material != nullptr ? material : material_);
}

void ScreenPostEffectBase::CheckSupported() {
  // Every drawing backend here runs the screen effects; a device without them would say so here.
  supported_ = true;
  SetEnabled(supported_);
}

void ScreenPostEffectBase::Reset() {
  // The shader is cleared too; otherwise the next m_material call would generate a material from
  // the old one.
  m_shader = nullptr;
  material_ = nullptr;
}

void ScreenPostEffectBase::OnDisable() {
  // Without a material created here, the stored one survives disabling. A created one is released
  // and the flag cleared, and the next m_material call generates another from m_shader.
  if (!m_isNewMat) return;
  material_ = nullptr;
  m_isNewMat = false;
}

// ---- InverseMVP -----------------------------------------------------------------------------------

void InverseMVP::Awake() { render = GetComponent<engine::Renderer>(); }

void InverseMVP::Start() {
  // The projection is read once and reused by LateUpdate, which refreshes only the view and object
  // matrices.
  if (engine::Camera* camera = engine::Camera::main()) P = camera->projectionMatrix();
}

void InverseMVP::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  engine::Renderer* renderer = render.Get();
  if (camera == nullptr || renderer == nullptr) return;
  V = camera->worldToCameraMatrix();
  M = renderer->transform()->localToWorldMatrix();
  // The order matters: M takes object space to world, V world to camera and P camera to clip
  // space, so the inverse leads from clip space back to the object. MVP is static and holds the
  // result of the instance that updated last.
  MVP = P * V * M;
  if (std::shared_ptr<engine::Material> shared = renderer->sharedMaterial()) shared->SetMatrix("_InverseMVP", MVP.inverse());
}
