// The component types that the run scene ("SC_Game") and the heroine's template name. A program
// that loads the run scene includes this header, so that each type is registered before the
// scene file is checked (each registers itself wherever its header is included).
//
// Example:
//   #include "run/RunSceneComponents.h"                 // in the .cpp that loads the run scene
//   engine::SceneFiles::Use();
//   engine::SceneManager::LoadScene("SC_Game");
#pragma once

#include "level/LevelComponents.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InitGameData.h"
#include "run/StandInRunner.h"
#include "server/ObjectPreloader.h"
#include "visuals/CameraManager.h"
