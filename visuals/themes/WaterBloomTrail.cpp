/*
 * Drives three visual effects that share no state with one another. WaterSim recomputes its shader
 * values from absolute time on each update, so no phase is stored between frames. Bloom2 hands
 * temporary render textures from pass to pass and releases them before it returns. tuowei turns
 * the equipped weapon into a child index, used both to choose the visible trail and to find the
 * particle systems that its two notifications pause and resume.
 */
#include "visuals/themes/WaterBloomTrail.h"

#include <algorithm>
#include <cmath>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"

// ---- WaterSim --------------------------------------------------------------------------------

void WaterSim::Update() {
  auto* renderer = GetComponent<engine::Renderer>();
  // The values go into the shared material, so every renderer that uses it shows the same wave
  // phase.
  const std::shared_ptr<engine::Material> material = renderer != nullptr ? renderer->sharedMaterial() : nullptr;
  if (material == nullptr) return;
  const engine::Vector4 speed = material->GetVector("WaveSpeed");
  const float scale = material->GetFloat("_WaveScale");
  // One unit of t is 20 seconds: a speed × scale of 1 runs through one whole wrap in 20 s, a
  // product of 2 in 10 s.
  const float t = engine::Time::time() / 20.0f;
  // Using floor instead of truncation also brings negative speeds into the 0 to 1 range: -0.12
  // becomes 0.88, where truncation would leave -0.12.
  auto wrap = [](float v) { return v - std::floor(v); };
  const engine::Vector4 offset{wrap(speed.x * scale * t), wrap(speed.y * scale * t), wrap(speed.z * scale * t),
                               wrap(speed.w * scale * t)};
  material->SetVector("_WaveOffset", offset);
  // A scale of 0.1 gives 10. Zero falls back to 1, so the matrices never get an infinite scale
  // from the division.
  const float inverse = scale != 0.0f ? 1.0f / scale : 1.0f;
  material->SetMatrix("_WaveMatrix", engine::Matrix4x4::TRS({offset.x, offset.y, 0.0f}, engine::Quaternion::identity(),
                                                            {inverse, inverse, 1.0f}));
  // The second matrix takes z and w of the offset, so it moves independently of the first, at 0.45
  // of its scale: an inverse of 10 gives 4.5 here.
  material->SetMatrix("_WaveMatrix2", engine::Matrix4x4::TRS({offset.z, offset.w, 0.0f}, engine::Quaternion::identity(),
                                                             engine::Vector3{inverse, inverse, 1.0f} * 0.45f));
}

// ---- Bloom2 ----------------------------------------------------------------------------------

void Bloom2::DescribeFields(engine::Fields<Bloom2>& fields) {
  fields.Add("iterations", &Bloom2::iterations)
      .Add("blurSpread", &Bloom2::blurSpread)
      .Add("downSample", &Bloom2::downSample)
      .Add("luminanceThresholdMin", &Bloom2::luminanceThresholdMin)
      .Add("luminanceThresholdMax", &Bloom2::luminanceThresholdMax)
      .Add("luminanceFactor", &Bloom2::luminanceFactor);
}

void Bloom2::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
  if (material == nullptr) return;
  material->SetFloat("_LuminanceThresholdMin", luminanceThresholdMin);
  material->SetFloat("_LuminanceThresholdMax", luminanceThresholdMax);
  material->SetFloat("_LuminanceFactor", luminanceFactor);
  // A downSample of 0 or less counts as 1, which avoids dividing by zero. The clamps below keep
  // each side at one pixel or more: a width of 3 divided by 8 gives 0 and is raised to 1.
  const int divisor = std::max(downSample, 1);
  const int w = std::max(source.width() / divisor, 1);
  const int h = std::max(source.height() / divisor, 1);
  auto glow = engine::RenderTexture::GetTemporary(w, h);
  glow->SetFilterMode(engine::FilterMode::Bilinear);
  engine::Graphics::Blit(&source, glow.get(), material.get(), 0);
  // Each round blurs with a larger size: a blurSpread of 2 gives 3, then 5. With no iterations the
  // unblurred glow goes straight to pass 3.
  for (int i = 1; i <= iterations; ++i) {
    material->SetFloat("_BlurSize", blurSpread * static_cast<float>(i) + 1.0f);
    auto half = engine::RenderTexture::GetTemporary(w, h);
    engine::Graphics::Blit(glow.get(), half.get(), material.get(), 1);
    // The old glow can go back only after pass 1 has read it, and half only after pass 2. At the
    // end of the round glow again names the newest result, ready for the next round or the final
    // pass.
    engine::RenderTexture::ReleaseTemporary(glow);
    glow = engine::RenderTexture::GetTemporary(w, h);
    engine::Graphics::Blit(half.get(), glow.get(), material.get(), 2);
    engine::RenderTexture::ReleaseTemporary(half);
  }
  material->SetTexture("_Bloom", glow);
  engine::Graphics::Blit(&source, destination, material.get(), 3);
  // Released last, because pass 3 reads this texture through "_Bloom".
  engine::RenderTexture::ReleaseTemporary(glow);
}

// ---- tuowei ----------------------------------------------------------------------------------

void tuowei::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(tuowei, StopTuoWeiPartical));
  table.Add(ZORV_MESSAGE(tuowei, RestartTuoWeiPartical));
}

tuowei::EquippedWeapon tuowei::FromWeaponService() {
  const Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetDefaultWeapon();
  return weapon != nullptr ? EquippedWeapon{weapon->quality, weapon->Daoguang} : EquippedWeapon{};
}

std::function<tuowei::EquippedWeapon()>& tuowei::equippedWeapon() {
  // Created at the first call and returned by reference, so assigning to the result replaces the
  // source for every trail until it is set back.
  static std::function<EquippedWeapon()> source = &tuowei::FromWeaponService;
  return source;
}

int tuowei::quality() {
  // An empty function counts as no weapon and gives quality 0; calling it would throw.
  const EquippedWeapon weapon = equippedWeapon() ? equippedWeapon()() : EquippedWeapon{};
  return weapon.Daoguang == "YR" ? 5 : weapon.quality;
}

void tuowei::Awake() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_TUOWEI_STOP_TUOWEIPARTICAL);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_TUOWEI_RESTART_TUOWEIPARTICAL);
}

// Choosing on every enable picks up a weapon that was changed while the object was inactive.
void tuowei::OnEnable() { ChooseTuoWei(quality()); }

void tuowei::ChooseTuoWei(int chosen) {
  // Trails are matched by position, so the children must stand in quality order. An index out of
  // range, such as -1, hides all of them; children after the sixth are left as they are.
  const int count = std::min(transform()->childCount(), kTrailCount);
  for (int i = 0; i < count; ++i) transform()->GetChild(i)->gameObject()->SetActive(i == chosen);
}

void tuowei::PlayTrail(bool play) {
  // The index is read afresh from the equipped weapon. It must be checked before GetChild: with
  // four children, a quality of 5 returns here.
  const int chosen = quality();
  if (chosen < 0 || chosen >= std::min(transform()->childCount(), kTrailCount)) return;
  engine::Transform* trail = transform()->GetChild(chosen);
  if (trail->childCount() == 0) return;
  // Only the trail's first child is searched, so the particle systems must sit on or below it.
  for (auto* system : trail->GetChild(0)->GetComponentsInChildren<engine::ParticleSystem>(true)) {
    if (play) {
      system->Play(false);
    } else {
      system->Pause(false);
    }
  }
}
