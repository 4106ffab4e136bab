// The home scene's small set pieces (the model's holder UiPlayer is the model builders', in
// visuals/model/UiPlayer.h):
// - PlayRoation: the model stage turned by horizontal drags (0.5 degree per unit) while the model
//   idles, coasting at 80 % a frame after release and turning back the shorter way to the nearest
//   whole turn 2 s after the last drag (the drag-to-turn of Rotation_ObjectDisplay, plus the idle
//   check and the role-page model notifications).
// - ZorvHomeJokerController: the decorated monster, in one of 12 skins and rim colours at each
//   enable.
// - FlashTVRI: a thunder voice every 5 s while the home page is up and no run has started.
// - PropertyControler: child 3 shown and hidden by "RankShow" and "RankHide".
//
// Example:
//   if (UiPlayer* holder = UiPlayer::sharedPlayer()) model->SetParent(holder->transform());
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ModelViewWidgets.h"
#include "visuals/model/UiPlayer.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class MessageTable;
class Renderer;
}  // namespace engine

class PlayRoation : public engine::ComponentOf<PlayRoation, Rotation_ObjectDisplay> {
 public:
  ZORV_COMPONENT(PlayRoation);
  static void DescribeFields(engine::Fields<PlayRoation>& fields);
  static void Messages(engine::MessageTable& table);

  using FingerStyle = Rotation_ObjectDisplay::FingerType;
  FingerStyle current_FingerStyle() const { return current_FingerType(); }
  engine::Ref<engine::Animator> anim;

  PlayRoation() { rotate_Lerp = 0.2f; }
  void Start() override;
  void Drag(engine::GameObject* object, engine::Vector2 delta) override;
  void RoleModelShow();
  void RoleModelHide();
  void RestRoleUiModelRoationZero();
};

class ZorvHomeJokerController : public engine::ComponentOf<ZorvHomeJokerController> {
 public:
  ZORV_COMPONENT(ZorvHomeJokerController);
  static void DescribeFields(engine::Fields<ZorvHomeJokerController>& fields);

  static constexpr std::string_view fmtTexture_monsterm12 = "SceneBg/monster/M_t_{0}";
  static constexpr std::array<std::string_view, 12> MonsterTXNames{"hong",    "senlin", "lv",    "weilai",
                                                                   "fugu",    "lv",     "weilai", "yongchi",
                                                                   "chuyin",  "bai",    "dianyin", "last"};
  static const std::array<engine::Color32, 12> MonsterRimColors;

  engine::Ref<engine::Renderer> m_render;
  std::shared_ptr<engine::Material> m_mat;
  // lastIndex: the skin drawn at the last enable (-1 before any).
  int lastIndex = -1;

  void Start() override;
  void OnEnable() override;
};

class FlashTVRI : public engine::ComponentOf<FlashTVRI> {
 public:
  ZORV_COMPONENT(FlashTVRI);
  static void DescribeFields(engine::Fields<FlashTVRI>& fields);

  engine::Ref<engine::GameObject> home;
  // thunders: how many thunders played (the main job and tests read it).
  int thunders = 0;

  void Start() override;

 private:
  engine::Routine Thunder();
};

class PropertyControler : public engine::ComponentOf<PropertyControler> {
 public:
  ZORV_COMPONENT(PropertyControler);
  static void DescribeFields(engine::Fields<PropertyControler>& fields);
  static void Messages(engine::MessageTable& table);
  void Start() override;
  void RankShow();
  void RankHide();
};
