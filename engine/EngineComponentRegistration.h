// RegisterEngineComponents: registers every component class of engine/ that templates and scene
// files may name (ComponentRegistry.h); calling it again is harmless. The game calls it through its
// own registration of every folder; the engine's test programs call it (EngineTest does) before
// they load a template.
//
// A new component class of engine/ joins the list in engine/EngineComponentRegistration.cpp.
#pragma once

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
