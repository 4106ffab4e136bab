// RegisterPlayerComponents: registers every component class of player/ that templates and scene
// files may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of player/ joins the list in player/PlayerComponentRegistration.cpp.
#pragma once

void RegisterPlayerComponents();
