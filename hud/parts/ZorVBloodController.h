// ZorVBloodController: the heroine's hearts (a three- or four-heart bar), her shield bar and the
// last-blood warning, driven by the run state's notifications; VwParts4WeaponAttack: the run's
// attack value with the equipped weapon's quality icon.
//
// The warning's heartbeat lowers the run music to 0.1; turning the warning off gives the music
// back the volume it had before.
//
// Example:
//   run->subBlood(true, -1);   // RefreshBlood: the bar animates to blood / max
#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
class Slider;
class Transform;
}  // namespace engine

class ZorVBloodController : public engine::ComponentOf<ZorVBloodController> {
 public:
  ZORV_COMPONENT(ZorVBloodController);
  static void Messages(engine::MessageTable& table);

  static constexpr const char* kHeartbeat = "SFX_Heartbeat";
  static constexpr const char* kRunMusic = "BGM_Zorv";

  void ShowBlood();
  void HideBlood();
  void RefreshBlood();
  void RefreshNewSheild();
  void showlastblood_PT();
  void hidelastblood_PT();
  void hidelastbloodfever_PT() { hidelastblood_PT(); }
  void SetGuideBloodPos();
  void RestBloodPos();
  void ShowHudun();
  void HideHudun();
  // ShowCurSlideAnimation: the bar blinks (alpha 0.2, back to 1) and then fills to cur / max.
  void ShowCurSlideAnimation(engine::Slider* slider, float max, float cur);

  engine::Ref<engine::Transform> trsfRoot;
  engine::Ref<engine::Slider> three;
  engine::Ref<engine::Slider> four;
  engine::Ref<engine::Slider> SliSheild;
  engine::Ref<engine::GameObject> GobjHudun;

 protected:
  void Start() override;

 private:
  void Bind();
  engine::GameObject* Warning() const;
  // musicBefore_: the run music's volume when the warning lowered it.
  std::optional<float> musicBefore_;
};

class VwParts4WeaponAttack : public engine::ComponentOf<VwParts4WeaponAttack, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4WeaponAttack);
  static void Messages(engine::MessageTable& table);

  void SetGuideATKPos();
  void RestATKPos();
  void showView();

  engine::Ref<engine::Label> labAttack;
  engine::Ref<engine::AtlasSprite> sprIcon;

  void Call4Init() override;
  void Call4Show() override;
};
