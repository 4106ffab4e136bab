// RegisterCoreComponents: registers every component class of core/ that templates and scene files
// may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of core/ joins the list in core/CoreComponentRegistration.cpp.
#pragma once

void RegisterCoreComponents();
