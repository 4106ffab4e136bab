// The component types that road, pattern-object and level-block templates name. Templates are
// checked against the registered types when they load, so code that instantiates level templates
// includes this header: each type registers itself wherever its header is included.
//
// Example:
//   #include "level/LevelComponents.h"                    // in the .cpp that instantiates
//   auto road = engine::Resources::LoadTemplate("PrimitiveObjects/road-vvv");
#pragma once

#include "engine/physics/BoxCollider.h"
#include "level/pattern/ObstacleManager.h"
#include "level/pattern/ObstacleManagerResumer.h"
#include "level/pattern/PatternManager.h"
#include "level/pattern/PatternSelector.h"
#include "level/road/FirstRoadBootstrap.h"
#include "level/road/Path.h"
#include "level/road/PathAwareObject.h"
#include "level/road/ReachFirstRoadTrigger.h"
#include "level/road/RoadAutoReturn.h"
#include "level/road/RoadCreateManager.h"
#include "level/road/RoadFollowerCreateRoadTrigger.h"
#include "level/road/RoadManager.h"
#include "level/road/RoadSelector.h"
#include "level/road/RoadStart.h"
#include "level/road/RoadStripMesh.h"
#include "level/slope/LocalYRecorder.h"
#include "level/slope/SideWallRoadIndex.h"
#include "level/slope/Slope.h"
#include "monsters/FlyMonster.h"
#include "monsters/ThiefMonster.h"
#include "player/RoadFollower.h"
#include "visuals/RoadMainTexture.h"
