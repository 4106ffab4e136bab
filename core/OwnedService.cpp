/*
 * Logs which locator was asked for what, then aborts, which runs no destructors and no atexit
 * handlers.
 */
#include "core/OwnedService.h"

#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

void StopUncomposed(std::string_view locator, std::string_view asked) {
  engine::Log::Error(std::string(locator) + ": " + std::string(asked) +
                     " was asked before ComposeGameServices() installed the game's services; stopping");
  std::abort();
}
