// RegisterLevelComponents: registers every component class of level/ that templates and scene files
// may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of level/ joins the list in level/LevelComponentRegistration.cpp.
#pragma once

void RegisterLevelComponents();
