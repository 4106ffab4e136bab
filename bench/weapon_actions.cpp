// The weapon page's actions over 200 weapons: one enhance with the button panel and the visible
// cells refreshed (target under 1 ms), a get-it click that grants (charge, ownership, catch
// effect, closing refresh) and one that walks the whole way table to its last row, and the
// frames of the multiplier count-up that ends every gain and the frames of a held press on the
// model of the expanded list, with their heap allocations counted ("allocs/frame" should read 0;
// the frame that ends a count-up is booked apart as "allocs/ending").
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/WeaponPageWorld.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/widgets/TouchRouter.h"
#include "outfits/equipment/threeDtouch.h"
#include "ui/controls/MyButton.h"
#include "weapons/page/WeaponPageKit.h"

namespace {

// kShown: a weapon of quality 2 and start level 8, well above weapon 0.
constexpr int kShown = 7;

// Settle: the gain sequence and any catch or equip step stopped, the buttons free, one frame run.
void Settle(WeaponUiController* page) {
  for (const char* routine : {"AfterEnhanceMax", "WaitForAnimation", "DelayCatchWeapon"}) page->StopRoutine(routine);
  MyButton::SetIsFreeze(false);
  engine::Loop::Step(kPageFrame);
}

// OpenOn: the page open (its opening gain played out) on `weaponId`, with coins and gems to spare.
void OpenOn(WeaponUiController* page, int weaponId) {
  page->ShowWeaponManager();
  engine::Loop::Run(60 * 5, kPageFrame);
  page->ClickWeaponCallBack(weaponId, false);
  engine::Loop::Run(2, kPageFrame);
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  user->AddCoinCount(1 << 28);
  user->AddDiamondCount(1 << 28, false);
}

void BM_EnhanceWithPanel200(benchmark::State& state) {
  PageOver200Weapons world(state);
  if (world.page == nullptr) return;
  WeaponService* weapons = weapon_page::Weapons();
  weapons->SetWeaponToOwn(kShown);
  weapons->SetWeaponLevel(kShown, 8);
  OpenOn(world.page, kShown);
  for (auto _ : state) {
    world.page->ClickEnhanceButton();
    state.PauseTiming();
    weapons->SetWeaponLevel(kShown, 8);
    Settle(world.page);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EnhanceWithPanel200)->Unit(benchmark::kMicrosecond);

// GetItOn: get-it clicks on a weapon of `way`; between clicks (untimed) the weapon is given back
// and weapon 0 equipped again.
void GetItOn(benchmark::State& state, WeaponGetWay way, bool grants) {
  BenchPageWeapons::ways["w" + weapon_page::ThreeDigits(kShown)] = std::move(way);
  PageOver200Weapons world(state);
  if (world.page == nullptr) return;
  WeaponService* weapons = weapon_page::Weapons();
  OpenOn(world.page, kShown);
  for (auto _ : state) {
    world.page->ClickGetItButton();
    state.PauseTiming();
    if (grants && !weapons->GetWeaponByWeaponId(kShown)->isOwned) state.SkipWithError("the click granted nothing");
    weapons->SetWeaponNotToOwn(kShown);
    weapons->SetDefaultWeaponAndIsNotNew(0);
    Settle(world.page);
    state.ResumeTiming();
  }
}

WeaponGetWay Way(std::string way, std::string costtype, int price) {
  WeaponGetWay row;
  row.way = std::move(way);
  row.getway = "buy";
  row.costtype = std::move(costtype);
  row.price = price;
  return row;
}

void BM_GetItGrantWithGems200(benchmark::State& state) { GetItOn(state, Way("Shop", RewardCode::DIAMONDS, 1), true); }
BENCHMARK(BM_GetItGrantWithGems200)->Unit(benchmark::kMicrosecond);

void BM_GetItDispatchToTheLastRow200(benchmark::State& state) { GetItOn(state, Way("nowhere", "nothing", 0), false); }
BENCHMARK(BM_GetItDispatchToTheLastRow200)->Unit(benchmark::kMicrosecond);

// The count-up: an enhance is made and its pause and smile effect let pass untimed; each
// iteration is then one frame of the count-up, and a new enhance starts when the count ends.
void BM_CountUpFrame200(benchmark::State& state) {
  PageOver200Weapons world(state);
  if (world.page == nullptr) return;
  WeaponService* weapons = weapon_page::Weapons();
  weapons->SetWeaponToOwn(kShown);
  OpenOn(world.page, kShown);
  auto startCountUp = [&] {
    weapons->SetWeaponLevel(kShown, 8);
    world.page->ClickEnhanceButton();
    // The pause (1 s) and the smile effect (about 1 s).
    engine::Loop::Run(60 * 2 + 10, kPageFrame);
  };
  startCountUp();
  // One count-up played through first, so that what it keeps has grown.
  for (int frame = 0; frame < 600 && MyButton::isFreeze(); ++frame) engine::Loop::Step(kPageFrame);
  startCountUp();
  long long allocations = 0, endings = 0;
  int frames = 0, counts = 0;
  for (auto _ : state) {
    if (!MyButton::isFreeze()) {
      state.PauseTiming();
      startCountUp();
      state.ResumeTiming();
    }
    const long long before = bench::Allocations();
    engine::Loop::Step(kPageFrame);
    // The frame the count ends in also runs the guide check, which stores this visit's
    // multiplier: it is booked apart.
    if (MyButton::isFreeze()) {
      allocations += bench::Allocations() - before;
      ++frames;
    } else {
      endings += bench::Allocations() - before;
      ++counts;
    }
  }
  state.counters["allocs/frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0.0;
  state.counters["allocs/ending"] = counts > 0 ? static_cast<double>(endings) / counts : 0.0;
}
BENCHMARK(BM_CountUpFrame200)->Unit(benchmark::kMicrosecond);

// The pressure preview: the expanded list open on a screen that senses pressure, and a press on
// the model held while its pressure changes every frame, never reaching the full pressure. Each
// iteration is one frame; every frame the pressure component is enabled in starts a preview step
// (its routine and three tweens), the others run the step begun.
void BM_PressurePreviewFrame(benchmark::State& state) {
  PageOver200Weapons world(state);
  if (world.page == nullptr) return;
  engine::Input::SetTouchPressureSupported(true);
  engine::Input::SetMaximumPossiblePressure(1.0f);
  OpenOn(world.page, kShown);
  world.page->OpenIntegrityPage();
  engine::Loop::Run(20, kPageFrame);
  engine::GameObject* model = world.page->weaponModelPoint.Get();
  const threeDtouch* detector = world.page->weapon3dtouch.Get();
  if (model == nullptr || detector == nullptr) {
    state.SkipWithError("the page has no model point or pressure component");
    return;
  }
  constexpr engine::Vector2 kOnModel{320.0f, 568.0f};
  // The press begins; without a camera it hits nothing, so the model is selected by hand.
  engine::Input::Inject(engine::InputEvent::TouchDown(0, kOnModel, 0.5f));
  engine::Loop::Step(kPageFrame);
  engine::TouchRouter::SetSelectedObject(model);
  int frame = 0;
  auto pressed = [&frame] {
    // Between the light-tap threshold (0.18) and just short of the full pressure.
    engine::Input::Inject(engine::InputEvent::TouchMove(0, kOnModel, 0.3f + 0.6f * static_cast<float>(frame % 17) / 16.0f));
    ++frame;
  };
  // A few steps played first, so that what they keep has grown.
  for (int i = 0; i < 60; ++i) {
    pressed();
    engine::Loop::Step(kPageFrame);
  }
  long long allocations = 0;
  int steps = 0;
  for (auto _ : state) {
    pressed();
    const bool armed = detector->enabled();
    const long long before = bench::Allocations();
    engine::Loop::Step(kPageFrame);
    allocations += bench::Allocations() - before;
    if (armed && !detector->enabled()) ++steps;
  }
  if (steps == 0) state.SkipWithError("the press started no preview step");
  state.counters["allocs/frame"] = bench::PerIterationOf(allocations, state);
  state.counters["steps/frame"] = bench::PerIterationOf(steps, state);
  engine::Input::SetTouchPressureSupported(false);
  engine::TouchRouter::SetSelectedObject(nullptr);
}
BENCHMARK(BM_PressurePreviewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
