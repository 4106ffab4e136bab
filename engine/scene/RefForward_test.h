// A holder of Refs to a type that is only declared here, as a game header holds its neighbours:
// RefForward_test.cpp uses it without the full type, Ref_test.cpp with it.
#pragma once

#include "engine/scene/Ref.h"

namespace engine::reftest {

class Road;

struct Junction {
  Ref<Road> road;
  Ref<Road> next;
};

// Reversed: the same junction walked the other way (copies the handles only).
Junction Reversed(const Junction& junction);
// Forget: drops both roads.
void Forget(Junction& junction);

}  // namespace engine::reftest
