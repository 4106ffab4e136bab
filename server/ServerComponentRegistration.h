// RegisterServerComponents: registers every component class of server/ that templates and scene
// files may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of server/ joins the list in server/ServerComponentRegistration.cpp.
#pragma once

void RegisterServerComponents();
