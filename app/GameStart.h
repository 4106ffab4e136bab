// GameStart: the steps a start of the game takes before its first scene and after its last frame,
// shared by the game program and the scripted player (app/ScriptedPlayer.h), so that a scripted
// start is the player's start.
//
// Example:
//   GameStart::StartUpAsTheLaunchDoes();                 // frame rate, screen, the save read
//   const zorv_server::GameServerChoice server = GameStart::StartGameServer();
//   ... play ...
//   bool kept = GameStart::KeepWhatChanged();           // server stopped, save and settings written
#pragma once

#include "app/zorv-server/GameServerChoice.h"

namespace GameStart {

// StartUpAsTheLaunchDoes: the first steps of the launch sequence's initialisation, in its order:
// 60 frames a second, a screen that never sleeps, then the save store's start-up read, once and
// before any service reads a value, so this run starts from what the last one kept. An unreadable
// save is set aside (logged) and the run starts from an empty one.
void StartUpAsTheLaunchDoes();

// StartGameServer: the game server the setting ZORV_SERVER names (the embedded one by default, its
// store in the data directory), started before the launch; the client's host and port settings
// then name it (offline leaves them as they are).
zorv_server::GameServerChoice StartGameServer();

// KeepWhatChanged: the end of a start: the game server stopped, the save flushed and on disk, the
// settings written; false (logged) when the save or the settings could not be written.
[[nodiscard]] bool KeepWhatChanged();

}  // namespace GameStart
