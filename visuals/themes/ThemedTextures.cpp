/*
 * Keeps scene objects in step with the current theme by two paths. On enable, the textured
 * components pull the texture already stored in the existing theme manager; afterwards a
 * notification pushes the new one to them, and both paths end in ApplyMainTexture. Start registers
 * the observer, Messages names the method that takes the notification, and that method writes to
 * the renderer or material found earlier. The particle colour and the light use the notification
 * path alone and read no stored theme.
 */
#include "visuals/themes/ThemedTextures.h"

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"

namespace {

// One constant serves both the property test and the write in ApplyMainTexture, so the two cannot
// drift apart.
constexpr std::string_view kThemedTexturesMainTex = "_MainTex";

using TexturePtr = std::shared_ptr<engine::Texture2D>;

// Answers null both for a missing notification and for one without the key, so callers test a
// single pointer. The shared_ptr it points at may itself be null; ApplyMainTexture catches that
// second case.
const TexturePtr* TextureIn(const Notification* notification, std::string_view key) {
  return notification != nullptr ? notification->Find<TexturePtr>(key) : nullptr;
}

void Observe(engine::Component* observer, std::string_view name) {
  NotificationCenter::DefaultCenter()->AddObserver(observer, name);
}

}  // namespace

engine::Renderer* FindThemedRenderer(engine::Component& owner, engine::Renderer* set) {
  // Components pass their own stored field back in, so once a renderer has been found later calls
  // return here without searching again.
  if (set != nullptr) return set;
  if (auto* own = owner.GetComponent<engine::Renderer>()) return own;
  return owner.GetComponentInChildren<engine::Renderer>(true);
}

void ApplyMainTexture(const std::shared_ptr<engine::Material>& material, const TexturePtr& texture) {
  // The null tests must come before HasProperty, which is called through the material pointer.
  if (material == nullptr || texture == nullptr || !material->HasProperty(kThemedTexturesMainTex)) return;
  material->SetTexture(kThemedTexturesMainTex, texture);
}

// ---- RoadMainTexture -------------------------------------------------------------------------

void RoadMainTexture::DescribeFields(engine::Fields<RoadMainTexture>& fields) {
  fields.Add("m_meshRender", &RoadMainTexture::m_meshRender);
}

void RoadMainTexture::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(RoadMainTexture, NotifyChangeRoadTexture));
}

// A second call on the same object finds the component that the first one added, so repeated calls
// do not pile up duplicates.
RoadMainTexture* RoadMainTexture::Get(engine::GameObject* obj) {
  if (obj == nullptr) return nullptr;
  if (auto* found = obj->GetComponent<RoadMainTexture>()) return found;
  return obj->AddComponent<RoadMainTexture>();
}

// Called from both Start and OnEnable; a repeated call changes nothing once both fields are set.
// The material is taken only while m_mat is null, so pointing m_meshRender at another renderer
// later does not change which material receives the textures.
void RoadMainTexture::FindMaterial() {
  engine::Renderer* renderer = FindThemedRenderer(*this, m_meshRender.Get());
  m_meshRender = renderer;
  if (renderer != nullptr && m_mat == nullptr) m_mat = renderer->sharedMaterial();
}

void RoadMainTexture::Start() {
  FindMaterial();
  Observe(this, ZorVNotificationConstant::Notify_Change_RoadTexture);
}

void RoadMainTexture::OnEnable() {
  // The material has to be looked up first: with m_mat still null, ApplyMainTexture would return
  // without setting the stored texture.
  FindMaterial();
  // Only a theme that was sent has textures; the manager is not made for a piece that never saw one.
  if (MgrSceneColor* themes = MgrSceneColor::existing(); themes != nullptr) ApplyMainTexture(m_mat, themes->roadTexture());
}

void RoadMainTexture::NotifyChangeRoadTexture(Notification* notification) {
  if (const TexturePtr* road = TextureIn(notification, MgrSceneColor::kRoad)) ApplyMainTexture(m_mat, *road);
}

// ---- zhangaimainTexture ----------------------------------------------------------------------

void zhangaimainTexture::DescribeFields(engine::Fields<zhangaimainTexture>& fields) {
  fields.Add("m_render", &zhangaimainTexture::m_render);
}

void zhangaimainTexture::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(zhangaimainTexture, NotifyChangeZhangaiTexture));
}

void zhangaimainTexture::Start() {
  // Only the renderer is kept here, not a material as in RoadMainTexture; material() is asked for
  // again at each texture change.
  m_render = FindThemedRenderer(*this, m_render.Get());
  Observe(this, ZorVNotificationConstant::Notify_Change_ZhangaiTexture);
}

void zhangaimainTexture::OnEnable() {
  // Before Start only a renderer the asset set is known; reuse from the pool always has one.
  if (!m_render) return;
  if (MgrSceneColor* themes = MgrSceneColor::existing()) ApplyMainTexture(m_render->material(), themes->zhangaiTexture());
}

void zhangaimainTexture::NotifyChangeZhangaiTexture(Notification* notification) {
  const TexturePtr* texture = TextureIn(notification, MgrSceneColor::kTexture);
  // The renderer is tested before material() is called on it, because FindThemedRenderer may have
  // found none.
  if (texture != nullptr && m_render) ApplyMainTexture(m_render->material(), *texture);
}

// ---- MonsterMainTexture ----------------------------------------------------------------------

void MonsterMainTexture::DescribeFields(engine::Fields<MonsterMainTexture>& fields) {
  // The table pairs the MonsterTextureType names with their values, so m_emType is described by
  // name. A new type needs an entry here and a case in the switch in OnEnable.
  fields.Add("m_render", &MonsterMainTexture::m_render)
      .Add("m_emType", &MonsterMainTexture::m_emType,
           {{"M14_armor_t", MonsterTextureType::M14_armor_t}, {"M14_t", MonsterTextureType::M14_t}, {"M_t", MonsterTextureType::M_t}});
}

void MonsterMainTexture::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(MonsterMainTexture, NotifyChangeMonsterTexture));
}

// Start only registers; the renderer and material come from OnEnable. While m_mat is null, a
// notification changes nothing.
void MonsterMainTexture::Start() { Observe(this, ZorVNotificationConstant::Notify_Change_MonsterTexture); }

void MonsterMainTexture::OnEnable() {
  engine::Renderer* renderer = FindThemedRenderer(*this, m_render.Get());
  m_render = renderer;
  if (renderer != nullptr && m_mat == nullptr) m_mat = renderer->sharedMaterial();
  MgrSceneColor* themes = MgrSceneColor::existing();
  if (themes == nullptr) return;
  // The type picks which stored texture this monster pulls, so one theme can dress three kinds
  // differently. For example, M_t reads monsterm12Texture and neither of the two m14 textures.
  switch (m_emType) {
    case MonsterTextureType::M14_t: ApplyMainTexture(m_mat, themes->monsterm14Texture()); break;
    case MonsterTextureType::M14_armor_t: ApplyMainTexture(m_mat, themes->monsterm14armorTexture()); break;
    case MonsterTextureType::M_t: ApplyMainTexture(m_mat, themes->monsterm12Texture()); break;
  }
}

void MonsterMainTexture::NotifyChangeMonsterTexture(Notification* notification) {
  // One notification name serves all monster types, so the type carried inside it is the filter. A
  // monster set to M14_t ignores a message for M_t, and a message without a type is ignored by
  // every monster.
  const auto* type = notification != nullptr ? notification->Find<MonsterTextureType>(MgrSceneColor::kType) : nullptr;
  if (type == nullptr || *type != m_emType) return;
  if (const TexturePtr* texture = TextureIn(notification, MgrSceneColor::kTexture)) ApplyMainTexture(m_mat, *texture);
}

// OnEnable fills m_mat with the renderer's shared material, so the tint then reaches every
// renderer that uses that material.
void MonsterMainTexture::ChangeMonsterColor(engine::Color color) { SetTextureColor(m_mat, color); }

void MonsterMainTexture::SetTextureColor(const std::shared_ptr<engine::Material>& material, engine::Color color) {
  if (material != nullptr && material->HasProperty("_Color")) material->SetColor("_Color", color);
}

void MonsterMainTexture::SetMaterialRimColor(const std::shared_ptr<engine::Material>& material, engine::Color color) {
  if (material != nullptr && material->HasProperty("_RimColor")) material->SetColor("_RimColor", color);
}

// ---- ChangeParticleColor, TVRILightController ------------------------------------------------

void ChangeParticleColor::DescribeFields(engine::Fields<ChangeParticleColor>& fields) {
  fields.Add("m_particleSystem", &ChangeParticleColor::m_particleSystem);
}

void ChangeParticleColor::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ChangeParticleColor, NotifyChangeParticleColor));
}

void ChangeParticleColor::Start() {
  // A system set in the asset is kept; otherwise only this object is searched, not its children.
  if (!m_particleSystem) m_particleSystem = GetComponent<engine::ParticleSystem>();
  Observe(this, ZorVNotificationConstant::Notify_Change_ParticleColor);
}

void ChangeParticleColor::NotifyChangeParticleColor(Notification* notification) {
  const auto* color = notification != nullptr ? notification->Find<engine::Color>(MgrSceneColor::kColor) : nullptr;
  // A notification without a colour leaves the previous start colour in place.
  if (color != nullptr && m_particleSystem) m_particleSystem->main.startColor = *color;
}

void TVRILightController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(TVRILightController, ZorvPlayTVRILight));
}

void TVRILightController::Start() { Observe(this, ZorVNotificationConstant::ZORV_PLAY_TVRI_LIGHT); }

// Takes no notification because the message itself is the whole signal. The animator is looked up
// at each call, and an object without one is passed over.
void TVRILightController::ZorvPlayTVRILight() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
}
