#include "testing/EngineTest.h"

#include "engine/EngineComponentRegistration.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"

namespace engine {

EngineTest::EngineTest() {
  RegisterEngineComponents();
  World::Reset();
  Application::SetPersistentDataPath(dataFolder_.Path().string());
}

EngineTest::~EngineTest() { World::Reset(); }

void EngineTest::Step(int frames, float frameSeconds) { Loop::Run(frames, frameSeconds); }

}  // namespace engine
