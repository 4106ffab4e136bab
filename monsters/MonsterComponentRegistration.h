// RegisterMonsterComponents: registers every component class of monsters/ that templates and scene
// files may name (ComponentRegistry.h); calling it again is harmless. RegisterAllComponents()
// (startup/ComponentRegistration.h) calls it.
//
// A new component class of monsters/ joins the list in monsters/MonsterComponentRegistration.cpp.
#pragma once

void RegisterMonsterComponents();
