#include "testing/EngineTest.h"

#include <utility>

#include "engine/EngineComponentRegistration.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "testing/EndOfTestHook.h"

namespace engine {
namespace {

std::function<void()>& EndOfTestHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

void testing::SetEndOfTestHook(std::function<void()> hook) { EndOfTestHook() = std::move(hook); }

EngineTest::EngineTest() {
  RegisterEngineComponents();
  World::Reset();
  // The random streams outlive the world: every test starts them where a fresh program does, so
  // what a test draws (a run's levels, say) never depends on the tests run before it.
  Random::InitState(Random::kDefaultSeed);
  // The application's, device's and screen's states are process-wide too: a test that took the
  // network away or turned the screen leaves the next test on a device it never asked for.
  Application::Reset();
  Device::Reset();
  Screen::Reset();
  Application::SetPersistentDataPath(dataFolder_.Path().string());
  CredentialStore::SetKeyDirectory(dataFolder_.Path() / "keys");
}

EngineTest::~EngineTest() {
  if (EndOfTestHook()) EndOfTestHook()();
  World::Reset();
}

void EngineTest::Step(int frames, float frameSeconds) { Loop::Run(frames, frameSeconds); }

}  // namespace engine
