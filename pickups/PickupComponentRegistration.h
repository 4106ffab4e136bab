// RegisterPickupComponents: registers every component class of pickups/ that templates and scene
// files may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of pickups/ joins the list in pickups/PickupComponentRegistration.cpp.
#pragma once

void RegisterPickupComponents();
