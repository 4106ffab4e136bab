// RegisterRunComponents: registers every component class of run/ that templates and scene files may
// name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of run/ joins the list in run/RunComponentRegistration.cpp.
#pragma once

void RegisterRunComponents();
