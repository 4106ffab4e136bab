/*
 * Drives the moving parts of the home scene: a role model turned by dragging, a monster with a
 * random skin, thunder sounds, and a child object switched with the ranking. PlayRoation and
 * PropertyControler register with the notification center in Start, and the methods in their
 * message tables then do the work. The monster and the thunder both draw from the
 * RandomStreams::kHome stream, so an extra draw in one shifts the results of the other. Otherwise
 * the components hold no references to each other.
 */
#include "home/widgets/HomeSceneProps.h"

#include <string>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"

using Names = ZorVNotificationConstant;

// ---- PlayRoation ----

void PlayRoation::DescribeFields(engine::Fields<PlayRoation>& fields) {
  // target: a drag surface with no model of its own (the home page's, over the stage's heroine)
  // names the model it turns; a stage holding its model turns its first child.
  fields.Add("target", &PlayRoation::target).Add("speed", &PlayRoation::speed).Add("rotate_Lerp", &PlayRoation::rotate_Lerp);
}

// The three handlers here go with the three names observed in Start; a new one needs an entry in
// both places.
void PlayRoation::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(PlayRoation, RoleModelShow));
  table.Add(ZORV_MESSAGE(PlayRoation, RoleModelHide));
  table.Add(ZORV_MESSAGE(PlayRoation, RestRoleUiModelRoationZero));
}

// A first child replaces any target set through the fields. Without children the set target stays
// and no animator is looked up here, so Drag has no idle check to make unless anim was set
// elsewhere.
void PlayRoation::Start() {
  Rotation_ObjectDisplay::Start();
  if (transform()->childCount() > 0) {
    engine::Transform* model = transform()->GetChild(0);
    target = engine::Ref<engine::Transform>(model);
    if (auto* animator = model->gameObject()->GetComponentInChildren<engine::Animator>(true)) anim = engine::Ref<engine::Animator>(animator);
  }
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_ROLE_PAGE_MODEL_SHOW, Names::ZORV_ROLE_PAGE_MODEL_HIDE,
                                Names::ZORV_ROLE_PAGE_MODEL_REST_ROTATION}) {
    center->AddObserver(this, name);
  }
}

void PlayRoation::Drag(engine::GameObject* object, engine::Vector2 delta) {
  // Only an idling model turns; a drag during another state does not restart the wait either.
  if (anim && !anim->GetCurrentAnimatorStateInfo(0).IsName("idle")) {
    // The finger still counts as moving, though the base Drag that would turn the model is
    // skipped.
    SetCurrent_FingerType(FingerStyle::Moving);
    return;
  }
  Rotation_ObjectDisplay::Drag(object, delta);
}

// Switches the model's object and not this one, so hiding the model leaves this component able to
// receive the next show. Without a target nothing happens.
void PlayRoation::RoleModelShow() {
  if (target) target->gameObject()->SetActive(true);
}
void PlayRoation::RoleModelHide() {
  if (target) target->gameObject()->SetActive(false);
}
// Resets the local rotation, so the model faces the way its parent does.
void PlayRoation::RestRoleUiModelRoationZero() {
  if (target) target->SetLocalRotation(engine::Quaternion::identity());
}

// ---- ZorvHomeJokerController ----

const std::array<engine::Color32, 12> ZorvHomeJokerController::MonsterRimColors{{
    {255, 144, 103, 255}, {255, 171, 0, 255}, {146, 255, 215, 255}, {255, 144, 238, 255},
    {255, 186, 133, 255}, {255, 202, 122, 255}, {214, 120, 255, 255}, {255, 176, 135, 255},
    {133, 245, 255, 255}, {227, 227, 227, 255}, {131, 189, 255, 255}, {255, 0, 0, 255},
}};

void ZorvHomeJokerController::DescribeFields(engine::Fields<ZorvHomeJokerController>& fields) {
  fields.Add("m_render", &ZorvHomeJokerController::m_render);
}

void ZorvHomeJokerController::Start() {
  if (m_render) m_mat = m_render->material();
}

// Picks a new look at each enable. One index serves both skin and rim colour, so MonsterTXNames
// and MonsterRimColors must keep the same order and length: index 11 takes the last name and {255,
// 0, 0, 255}.
void ZorvHomeJokerController::OnEnable() {
  // Fetched here as well, so that the skin does not depend on Start having run.
  if (m_render) m_mat = m_render->material();
  const int i = engine::Random::Range(RandomStreams::kHome, 0, static_cast<int>(MonsterRimColors.size()));
  lastIndex = i;
  std::string path(fmtTexture_monsterm12);
  // The 3 is the length of "{0}". The path format must contain that mark, as replace throws when
  // find returns npos.
  path.replace(path.find("{0}"), 3, MonsterTXNames[static_cast<std::size_t>(i)]);
  auto texture = engine::Texture2D::Load(path);
  if (!texture) engine::Log::Warning("home: no monster skin " + path + "; the monster keeps its own", this);
  if (m_mat != nullptr && texture && m_mat->HasProperty("_MainTex")) m_mat->SetTexture("_MainTex", texture.shared());
  // Independent of the texture: if the skin failed to load, the monster keeps its own but still
  // gets the drawn rim colour.
  if (m_mat != nullptr && m_mat->HasProperty("_RimColor")) {
    m_mat->SetColor("_RimColor", engine::Color::FromColor32(MonsterRimColors[static_cast<std::size_t>(i)]));
  }
}

// ---- FlashTVRI ----

void FlashTVRI::DescribeFields(engine::Fields<FlashTVRI>& /*fields*/) {}

// Without a UiPlayer the routine never starts. HomeUIManager is looked up only once, so if it is
// not found now the routine runs but stays silent.
void FlashTVRI::Start() {
  if (UiPlayer::sharedPlayer() == nullptr) return;
  if (engine::GameObject* found = engine::GameObject::Find("HomeUIManager")) home = engine::Ref<engine::GameObject>(found);
  StartRoutine("Thunder", Thunder());
}

// Waits first, so the first thunder comes after five seconds at the earliest. The conditions are
// read anew on each round: the run has not started and the home's first child is active. The child
// count is tested before GetChild(0) is reached.
engine::Routine FlashTVRI::Thunder() {
  for (;;) {
    co_await engine::WaitForSeconds(5.0f);
    Player* heroine = Player::sharedPlayer();
    if (heroine != nullptr && home && home->transform()->childCount() > 0 && !heroine->isStarted &&
        home->transform()->GetChild(0)->gameObject()->activeSelf()) {
      // The range gives 0 or 1, an even chance for either sound, and a number is drawn only in
      // rounds that do thunder.
      const bool first = engine::Random::Range(RandomStreams::kHome, 0, 2) == 0;
      if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) {
        audio->PlaytAudio(first ? "SFX_Thunder_1" : "SFX_Thunder_2", 1.0f);
      }
      // Counts the round even when there is no audio service to play the sound.
      ++thunders;
    }
  }
}

// ---- PropertyControler ----

void PropertyControler::DescribeFields(engine::Fields<PropertyControler>& /*fields*/) {}

void PropertyControler::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(PropertyControler, RankShow));
  table.Add(ZORV_MESSAGE(PropertyControler, RankHide));
}

void PropertyControler::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::UI_RANK_SHOW);
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::UI_RANK_HIDE);
}

// Index 3 is the fourth child, so the count must be at least 4; with fewer children the message is
// ignored.
void PropertyControler::RankShow() {
  if (transform()->childCount() > 3) transform()->GetChild(3)->gameObject()->SetActive(true);
}
void PropertyControler::RankHide() {
  if (transform()->childCount() > 3) transform()->GetChild(3)->gameObject()->SetActive(false);
}
