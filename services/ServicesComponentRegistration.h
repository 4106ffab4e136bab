// RegisterServicesComponents: registers every component class of services/ that templates and
// scene files may name (ComponentRegistry.h), and the opener of the subscription page, the one
// page services/ holds; calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of services/ joins the list in services/ServicesComponentRegistration.cpp.
#pragma once

void RegisterServicesComponents();
