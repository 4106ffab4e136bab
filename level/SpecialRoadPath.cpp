#include "level/SpecialRoadPath.h"

#include "engine/scene/GameObject.h"

void SpecialRoadPath::Start() { gameObject()->SetLayer(kLayer); }

float SpecialRoadPath::GetYHeigthOffset(RoadFollower* /*follower*/, float /*hitPostion*/) { return 0.0f; }
