/*
 * Holds the one installed Java side in a function-local static, which Use swaps and TheSide turns
 * into a reference or a JavaException.
 */
#include "engine/platform/JavaBridge.h"

namespace engine {

namespace {

std::shared_ptr<JavaBridge::Side>& JavaBridgeInstalled() {
  static std::shared_ptr<JavaBridge::Side> side;
  return side;
}

}  // namespace

std::shared_ptr<JavaBridge::Side> JavaBridge::Use(std::shared_ptr<Side> side) {
  // Ownership passes to the caller; a raw pointer from side() keeps nothing alive.
  std::shared_ptr<Side> previous = std::move(JavaBridgeInstalled());
  JavaBridgeInstalled() = std::move(side);
  return previous;
}

JavaBridge::Side* JavaBridge::side() { return JavaBridgeInstalled().get(); }

JavaBridge::Side& JavaBridge::TheSide() {
  if (Side* installed = side()) return *installed;
  throw JavaException("java.lang.NoClassDefFoundError: the device has no Java side");
}

}  // namespace engine
