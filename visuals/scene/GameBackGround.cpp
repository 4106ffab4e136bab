/*
 * Applies colours, textures and visibility to the scenery around the road, mostly in answer to
 * notifications. GameBackGround copies its mesh references into two lists in Start, and its
 * backdrop switches then work by showing a subset of the full list, so they have no effect before
 * Start. A theme change passes through ChangeGameBackgroud, which stores the colour and hands it
 * to the sky camera and the fog. SkyboxController and GamePlaneColor act on their own children in
 * the same notified way. ShadowController finds its shadow in Awake and its mover in Start, then
 * places the shadow every frame in Update.
 */
#include "visuals/scene/GameBackGround.h"

#include <algorithm>

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "visuals/post/PostEffectFever.h"
#include "visuals/themes/MgrRenderSettings.h"
#include "visuals/themes/MgrSceneColor.h"

namespace {

using GameBackGroundNames = ZorVNotificationConstant;
using Base = NotificationConstant;

// Channels are expected in 0 to 255; the cast keeps the low eight bits, so 256 would become 0.
engine::Color Bytes(int r, int g, int b, int a) {
  return engine::Color::FromColor32({static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                     static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)});
}

// Accepts null, so a mesh that is not set in the scene is skipped and callers need no check of
// their own.
void SetObjectActive(engine::Component* component, bool active) {
  if (component != nullptr) component->gameObject()->SetActive(active);
}

}  // namespace

// ---- GameBackGround -----------------------------------------------------------------------------

void GameBackGround::DescribeFields(engine::Fields<GameBackGround>& fields) {
  fields.Add("cameraFarClip", &GameBackGround::cameraFarClip)
      .Add("fogColor", &GameBackGround::fogColor)
      .Add("fogStart", &GameBackGround::fogStart)
      .Add("fogEnd", &GameBackGround::fogEnd)
      .Add("m_renderNomalHalfSphere", &GameBackGround::m_renderNomalHalfSphere)
      .Add("m_renderNomalWall1", &GameBackGround::m_renderNomalWall1)
      .Add("m_renderNomalWall2", &GameBackGround::m_renderNomalWall2)
      .Add("m_renderMoon", &GameBackGround::m_renderMoon)
      .Add("m_renderFeversStart", &GameBackGround::m_renderFeversStart)
      .Add("m_renderFeversIn", &GameBackGround::m_renderFeversIn)
      .Add("m_renderFeversEnd", &GameBackGround::m_renderFeversEnd);
}

void GameBackGround::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(GameBackGround, NotifyChangeBgColorTexture));
  table.Add(ZORV_MESSAGE(GameBackGround, NotifyChangeBgOnlyColor));
}

// The lists are a copy of the references as they stand now. A mesh field assigned later is not
// seen until Start runs again, and an unset field leaves a null entry, which is why the loops over
// these lists test each pointer.
void GameBackGround::BuildLists() {
  m_renderNomals = {m_renderNomalHalfSphere.Get(), m_renderNomalWall1.Get(), m_renderNomalWall2.Get()};
  m_renderAllls = {m_renderNomalHalfSphere.Get(), m_renderNomalWall1.Get(), m_renderNomalWall2.Get(), m_renderMoon.Get(),
                   m_renderFeversStart.Get(),    m_renderFeversIn.Get(),    m_renderFeversEnd.Get()};
}

void GameBackGround::Start() {
  current_ = this;
  BuildLists();
  // A repeated Start refreshes the current background and the lists but must not add the observers
  // twice, or each theme change would be handled twice.
  if (registered_) return;
  registered_ = true;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, GameBackGroundNames::Notify_Change_BgColorTexture);
  centre->AddObserver(this, GameBackGroundNames::Notify_Change_BgOnlyColor);
}

void GameBackGround::OnDestroy() {
  // Another background may have started in the meantime and become current; clearing the reference
  // then would lose the live one.
  if (current_.Get() == this) current_ = nullptr;
}

engine::Camera* GameBackGround::m_skyboxCamera() {
  if (_m_skyboxCamera) return _m_skyboxCamera.Get();
  engine::Camera* main = engine::Camera::main();
  // The early return stores nothing, so a call made before the main camera has its second child
  // simply fails and the next call looks again.
  if (main == nullptr || main->transform()->childCount() < 2) return nullptr;
  _m_skyboxCamera = main->transform()->GetChild(1)->gameObject()->GetComponent<engine::Camera>();
  return _m_skyboxCamera.Get();
}

// Applies the stored clip distance, colour and fog together. With the default values the linear
// fog is complete at 130, inside the far clip at 140, so distant geometry has faded fully into the
// fog colour before it is cut off.
void GameBackGround::AdjustCamera() {
  ReMainCameraFarClipPlane();
  MgrRenderSettings::instance().SetFogLinear(fogColor, fogStart, fogEnd);
}

void GameBackGround::ReMainCameraFarClipPlane() {
  if (engine::Camera* main = engine::Camera::main()) main->SetFarClipPlane(cameraFarClip);
  if (engine::Camera* sky = m_skyboxCamera()) sky->SetBackgroundColor(fogColor);
}

// Recolours the camera without touching fogColor, which therefore still holds the theme's colour
// for SetBaclGroundColorToGround to put back.
void GameBackGround::SetBackGroundColorToFever() {
  if (engine::Camera* sky = m_skyboxCamera()) sky->SetBackgroundColor(PostEffectFever::FeverBgFogColor);
}

void GameBackGround::SetBaclGroundColorToGround() {
  if (engine::Camera* sky = m_skyboxCamera()) sky->SetBackgroundColor(fogColor);
}

void GameBackGround::ChangeBigSkyRenderActive(bool isShowNomal) {
  if (isShowNomal) {
    HideAllShowSome(m_renderNomals);
    // The moon is in the full list but not among the normal meshes, so the call above has just
    // hidden it. It has to be switched on afterwards; in the other order it would stay dark.
    ChangeMoonActive(true);
    return;
  }
  engine::MeshRenderer* feverIn[] = {m_renderFeversIn.Get()};
  HideAllShowSome(feverIn);
}

void GameBackGround::ShowFerverStart() {
  engine::MeshRenderer* only[] = {m_renderFeversStart.Get()};
  HideAllShowSome(only);
}

void GameBackGround::ShowFerverEnd() {
  engine::MeshRenderer* only[] = {m_renderFeversEnd.Get()};
  HideAllShowSome(only);
}

void GameBackGround::HideWall1() { SetObjectActive(m_renderNomalWall1.Get(), false); }
void GameBackGround::ChangeMoonActive(bool isAcitve) { SetObjectActive(m_renderMoon.Get(), isAcitve); }
void GameBackGround::ChangeFeverStartActive(bool isAcitve) { SetObjectActive(m_renderFeversStart.Get(), isAcitve); }

// Visits each known mesh once and sets it either way, so the result does not depend on what was
// showing before. With all seven meshes set, ShowFerverStart leaves one active and six inactive.
// An empty list, or one holding just a null, hides them all.
void GameBackGround::HideAllShowSome(std::span<engine::MeshRenderer* const> excepts) {
  for (engine::MeshRenderer* renderer : m_renderAllls) {
    if (renderer != nullptr) renderer->gameObject()->SetActive(IsIn(excepts, renderer));
  }
}

bool GameBackGround::IsIn(std::span<engine::MeshRenderer* const> orgs, const engine::MeshRenderer* cur) {
  // A null mesh counts as not listed, even if the list itself holds a null from an unset field.
  if (orgs.empty() || cur == nullptr) return false;
  return std::find(orgs.begin(), orgs.end(), cur) != orgs.end();
}

void GameBackGround::SetTexture(const std::shared_ptr<engine::Material>& mat, const std::shared_ptr<engine::Texture2D>& texture) {
  // Materials without a _MainTex property are left as they are.
  if (mat != nullptr && mat->HasProperty("_MainTex")) mat->SetTexture("_MainTex", texture);
}

// A null texture means "keep the present one", which lets the colour-only notification share this
// path. The colour, by contrast, is always applied.
void GameBackGround::ChangeGameBackgroud(engine::Color col, const std::shared_ptr<engine::Texture2D>& moon,
                                         const std::shared_ptr<engine::Texture2D>& skybox) {
  // Stored first because SetBaclGroundColorToGround and AdjustCamera read it later; without this
  // they would bring back the previous theme's colour.
  fogColor = col;
  if (engine::Camera* sky = m_skyboxCamera()) sky->SetBackgroundColor(col);
  // The Color overload changes the fog's colour alone; its mode, distances and on/off switch stay
  // as they were.
  MgrRenderSettings::instance().SetFog(col);
  if (m_renderMoon && moon != nullptr) SetTexture(m_renderMoon->material(), moon);
  if (!m_renderNomals.empty() && skybox != nullptr) {
    for (engine::MeshRenderer* renderer : m_renderNomals) {
      if (renderer != nullptr) SetTexture(renderer->material(), skybox);
    }
  }
}

void GameBackGround::NotifyChangeBgColorTexture(Notification* notification) {
  if (notification == nullptr) return;
  const auto* color = notification->Find<engine::Color>(MgrSceneColor::kColor);
  // The colour is required and the textures are optional: without a colour nothing changes, even
  // if textures were sent. An absent texture and one sent as null both arrive as null below, so a
  // theme whose file failed to load keeps the old picture.
  if (color == nullptr) return;
  const auto* moon = notification->Find<std::shared_ptr<engine::Texture2D>>(MgrSceneColor::kMoon);
  const auto* skybox = notification->Find<std::shared_ptr<engine::Texture2D>>(MgrSceneColor::kSkybox);
  ChangeGameBackgroud(*color, moon != nullptr ? *moon : nullptr, skybox != nullptr ? *skybox : nullptr);
}

void GameBackGround::NotifyChangeBgOnlyColor(Notification* notification) {
  const auto* color = notification != nullptr ? notification->Find<engine::Color>(MgrSceneColor::kColor) : nullptr;
  if (color != nullptr) ChangeGameBackgroud(*color, nullptr, nullptr);
}

// ---- SkyboxController ---------------------------------------------------------------------------

void SkyboxController::DescribeFields(engine::Fields<SkyboxController>& fields) {
  fields.Add("isAboveSea", &SkyboxController::isAboveSea);
}

void SkyboxController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SkyboxController, EnterSea));
  table.Add(ZORV_MESSAGE(SkyboxController, ExitSea));
}

void SkyboxController::Start() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, Base::INGAME_ENTER_SEA);
  centre->AddObserver(this, Base::INGAME_EXIT_SEA);
}

void SkyboxController::ShowFirstChild(bool shown) {
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(shown);
}

// The flag swaps the two events. With isAboveSea false the child shows on entering the sea and
// hides on leaving it; with true it hides on entering and shows on leaving.
void SkyboxController::EnterSea() { ShowFirstChild(!isAboveSea); }
void SkyboxController::ExitSea() { ShowFirstChild(isAboveSea); }

// ---- GamePlaneColor -----------------------------------------------------------------------------

void GamePlaneColor::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(GamePlaneColor, NotifyChangePlaneColorTexture));
  table.Add(ZORV_MESSAGE(GamePlaneColor, ShowThePlaneColor));
}

void GamePlaneColor::Start() {
  // Tints the plane before any theme is announced, so it has a defined colour from the start.
  changePlaneColor(PlaneColor);
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, GameBackGroundNames::Notify_Change_PlaneColorTexture);
  centre->AddObserver(this, GameBackGroundNames::Notify_Show_PlaneColorTexture);
}

std::shared_ptr<engine::Material> GamePlaneColor::GetMaterial(const engine::Renderer& renderer) {
  // Takes the shared material, where ShadowController works on the renderer's own copies, so the
  // tint reaches whatever else uses the same material.
  return renderer.sharedMaterial();
}

void GamePlaneColor::SetTextureColor(const std::shared_ptr<engine::Material>& mat, engine::Color color) {
  if (mat != nullptr && mat->HasProperty("_TintColor")) mat->SetColor("_TintColor", color);
}

void GamePlaneColor::changePlaneColor(engine::Color color) {
  for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) {
    SetTextureColor(GetMaterial(*renderer), color);
  }
}

void GamePlaneColor::NotifyChangePlaneColorTexture(Notification* notification) {
  const auto* color = notification != nullptr ? notification->Find<engine::Color>("Planecolor") : nullptr;
  // The new tint goes to the materials only. PlaneColor keeps its starting value and does not tell
  // the present colour.
  if (color != nullptr) changePlaneColor(*color);
}

void GamePlaneColor::ShowThePlaneColor(Notification* notification) {
  // Find gives a pointer so that a missing entry can be told from a sent false: the first leaves
  // the meshes alone, the second hides them.
  const auto* show = notification != nullptr ? notification->Find<bool>("ShowPlane") : nullptr;
  if (show == nullptr) return;
  for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->SetEnabled(*show);
}

// ---- ShadowController ---------------------------------------------------------------------------

void ShadowController::DescribeFields(engine::Fields<ShadowController>& fields) {
  fields.Add("CanChangeShadow", &ShadowController::CanChangeShadow);
}

void ShadowController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ShadowController, PlayerShadowController));
  table.Add(ZORV_MESSAGE(ShadowController, ChangeToRun));
  table.Add(ZORV_MESSAGE(ShadowController, ChangeToIdle));
  table.Add(ZORV_MESSAGE(ShadowController, ChangetoTVRI));
  table.Add(ZORV_MESSAGE(ShadowController, GoOutTVRI));
}

void ShadowController::Awake() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Base::UI_SHADOW_CONTROLLER, Base::UI_SHADOW_CONVERT_RUN, Base::UI_SHADOW_CONVERT_Idle,
                                Base::UI_SHADOW_ChangetoTVRI, Base::UI_SHADOW_GoOutTVRI}) {
    centre->AddObserver(this, name);
  }
  // Without a child there is no shadow; the references stay empty and Update, ScaleRunShadow and
  // the toggle return early on them.
  if (transform()->childCount() == 0) return;
  engine::Transform* first = transform()->GetChild(0);
  shadow = first->gameObject();
  // The run shadow sits two levels below the shadow, first child of first child. Each level is
  // checked before GetChild, and with CanChangeShadow off it is not looked up, so the pose scaling
  // does nothing.
  if (CanChangeShadow && first->childCount() > 0 && first->GetChild(0)->childCount() > 0) {
    runShadow = first->GetChild(0)->GetChild(0)->gameObject();
  }
  // Emptied first so that a second Awake does not list a renderer twice.
  meshRenderers.clear();
  for (engine::MeshRenderer* renderer : first->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
    meshRenderers.emplace_back(renderer);
  }
}

void ShadowController::Start() {
  engine::Transform* top = transform();
  while (top->parent() != nullptr) top = top->parent();
  rootMonster = top->gameObject();
  // The mover may sit on another branch of the hierarchy, so the search starts from the topmost
  // ancestor instead of this object.
  basimovement = top->gameObject()->GetComponentInChildren<BasicMovement>(true);
  // Remembers the height at which the shadow's parent was placed; Update adds it back each frame
  // when it moves that parent for a monster.
  if (shadow && shadow->transform()->parent() != nullptr) bornYlength = shadow->transform()->parent()->localPosition().y;
}

void ShadowController::Update() {
  if (Player::sharedPlayer() == nullptr || !shadow || !basimovement) return;
  BasicMovement* mover = basimovement.Get();
  engine::Transform* shade = shadow->transform();
  const float g = mover->GetCurrentGroundLevel();
  const float y = mover->transform()->localPosition().y;
  // The object's name chooses the branch: a heroine object not called "Player" would be placed by
  // the monster rules.
  const bool heroine = mover->gameObject()->name() == "Player";
  if (!heroine) {
    // The parent rises with the monster and the shadow's own offset below cancels that rise. With
    // bornYlength 0, ground 1 and y 3, the parent goes to 2.2 and the shadow to -2, giving 0.2
    // where the scale is 1; at y 1 the sum is 0.2 as well.
    if (engine::Transform* parent = shade->parent()) parent->SetLocalPosition({0.0f, bornYlength + y - 1.0f + 0.2f, 0.0f});
  }
  if (heroine) {
    // Divided by her model's scale, so the shadow stays on the ground while she jumps.
    const engine::Transform* root = mover->transform();
    const engine::Transform* model = root->childCount() > 3 ? root->GetChild(3) : nullptr;
    const float s = model != nullptr && model->childCount() > 0 ? model->GetChild(0)->localScale().x : 1.0f;
    const engine::Vector3 at = shade->localPosition();
    // The local offset is multiplied by the model's scale when drawn. With y 3, ground 1 and scale
    // 2 it is -1 locally, which comes to 2 units down. A zero scale gives offset 0 and avoids the
    // division.
    shade->SetLocalPosition({at.x, s != 0.0f ? -(y - g) / s : 0.0f, at.z});
  } else {
    shade->SetLocalPosition({0.0f, -(y - g), 0.0f});
    const engine::Transform* moverParent = mover->transform()->parent();
    const engine::Transform* third = moverParent != nullptr && moverParent->childCount() > 2 ? moverParent->GetChild(2) : nullptr;
    const float z = third != nullptr ? third->position().z : shade->position().z;
    // World x follows the mover, and z follows the third child of the mover's parent if there is
    // one. The y read here is the height set just above, so this step must come after the local
    // placement.
    shade->SetPosition({mover->transform()->position().x, shade->position().y, z});
  }
  // Below a local height of 0.7 the shadow is shrunk to nothing. The scale is rewritten every
  // frame, so a pose scale put on this object would be lost; ScaleRunShadow uses the nested run
  // shadow for that reason.
  shade->SetLocalScale(y < 0.7f ? engine::Vector3::zero() : engine::Vector3::one());
}

void ShadowController::PlayerShadowController() {
  // The notification carries no wanted state, so each one flips the shadow and two in a row cancel
  // out.
  if (shadow) shadow->SetActive(!shadow->activeSelf());
}

void ShadowController::ScaleRunShadow(float scale) {
  // A pose change that arrives while the shadow is hidden is dropped, not kept for when it shows
  // again.
  if (!shadow || !shadow->activeInHierarchy() || !CanChangeShadow || !runShadow) return;
  runShadow->transform()->SetLocalScale({scale, scale, scale});
}

void ShadowController::GoOutTVRI() {
  // Black at alpha 100 of 255, about 39 percent.
  const engine::Color tint = Bytes(0, 0, 0, 100);
  for (const engine::Ref<engine::Renderer>& renderer : meshRenderers) {
    // Renderers that no longer exist are passed over here, so they do not reach the error log in
    // SetShadowColor.
    if (renderer) SetShadowColor(renderer.Get(), "_TintColor", tint);
  }
}

void ShadowController::SetShadowColor(engine::Renderer* renderer, std::string_view property, engine::Color color) {
  if (renderer == nullptr) {
    engine::Log::Error("ShadowController: no renderer to colour");
    return;
  }
  for (const std::shared_ptr<engine::Material>& material : renderer->materials()) {
    if (material != nullptr) material->SetColor(property, color);
  }
}
