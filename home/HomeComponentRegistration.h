// RegisterHomeComponents: registers every component class of home/ that templates and scene files
// may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of home/ joins the list in home/HomeComponentRegistration.cpp.
#pragma once

void RegisterHomeComponents();
