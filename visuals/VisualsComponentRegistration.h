// RegisterVisualsComponents: registers every component class of visuals/ that templates and scene
// files may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of visuals/ joins the list in visuals/VisualsComponentRegistration.cpp.
#pragma once

void RegisterVisualsComponents();
