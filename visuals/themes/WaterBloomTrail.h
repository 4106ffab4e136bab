// Three self-contained looks. WaterSim scrolls the waves of its renderer's water material from
// the game time. Bloom2 is a camera image effect that adds a glow around the bright parts: the
// bright parts go into a smaller texture (pass 0), are blurred round by round (passes 1 and 2)
// and are laid over the image (pass 3). tuowei shows the weapon trail of the equipped weapon's
// quality (white, green, blue, purple, gold, or "YR") and pauses it while a photo is taken.
//
// Example:
//   sea->AddComponent<WaterSim>();                    // its material has WaveSpeed and _WaveScale
//   camera->AddComponent<Bloom2>()->material = bloomMaterial;
//   weapon->AddComponent<tuowei>()->ChooseTuoWei(3);  // the purple trail only
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/ImageEffect.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Material;
class MessageTable;
}  // namespace engine

class WaterSim : public engine::ComponentOf<WaterSim> {
 public:
  ZORV_COMPONENT(WaterSim);
  void Update() override;
};

class Bloom2 : public engine::ComponentOf<Bloom2, engine::ImageEffect> {
 public:
  ZORV_COMPONENT(Bloom2);
  static void DescribeFields(engine::Fields<Bloom2>& fields);

  int iterations = 2;
  float blurSpread = 2.0f;
  int downSample = 2;
  float luminanceThresholdMin = 0.1f;
  float luminanceThresholdMax = 0.6f;
  float luminanceFactor = 1.0f;
  // material: the effect's material with its four passes; without one the effect draws nothing.
  std::shared_ptr<engine::Material> material;

  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
};

class tuowei : public engine::ComponentOf<tuowei> {
 public:
  ZORV_COMPONENT(tuowei);
  static void Messages(engine::MessageTable& table);
  static constexpr int kTrailCount = 6;  // white, green, blue, purple, gold, YR

  // EquippedWeapon: what the trail needs of the equipped weapon; none equipped gives quality 0.
  struct EquippedWeapon {
    int quality = 0;
    std::string Daoguang;
  };
  // equippedWeapon: where the trail reads the equipped weapon, the weapon service's equipped one
  // (`FromWeaponService`) unless a test puts another source in.
  static std::function<EquippedWeapon()>& equippedWeapon();
  static EquippedWeapon FromWeaponService();

  // quality: 5 for a "YR" blade flash, else the weapon's quality.
  static int quality();
  void Awake() override;
  void OnEnable() override;
  void ChooseTuoWei(int quality);
  void StopTuoWeiPartical() { PlayTrail(false); }
  void RestartTuoWeiPartical() { PlayTrail(true); }

 private:
  void PlayTrail(bool play);
};
