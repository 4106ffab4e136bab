// RegisterHudComponents: registers every component class of hud/ that templates and scene files
// may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of hud/ joins the list in hud/HudComponentRegistration.cpp.
#pragma once

void RegisterHudComponents();
