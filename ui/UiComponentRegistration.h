// RegisterUiComponents: registers every component class of ui/ that templates and scene files
// may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of ui/ joins the list in ui/UiComponentRegistration.cpp.
#pragma once

void RegisterUiComponents();
