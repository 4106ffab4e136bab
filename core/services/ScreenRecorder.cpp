/*
 * Keeps one process-wide flag, false until a caller writes through the returned reference.
 */
#include "core/services/ScreenRecorder.h"

bool& ScreenRecorder::InstagramInstalled() {
  static bool installed = false;
  return installed;
}
