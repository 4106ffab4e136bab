/*
 * Serves the swipe distance from the platform settings, first storing the default over an absent
 * or too long value.
 */
#include "home/GameDataLocal.h"

#include "core/GMKeys.h"
#include "engine/prefs/Prefs.h"

float GameDataLocalImpl::GetUserSlideDistance() {
  engine::Prefs& prefs = engine::Prefs::Shared();
  if (!prefs.HasKey(GMKeys::K_GC_VA) || prefs.GetFloat(GMKeys::K_GC_VA) > kLongestSlideDistance) {
    prefs.SetFloat(GMKeys::K_GC_VA, kDefaultSlideDistance);
  }
  return prefs.GetFloat(GMKeys::K_GC_VA, kDefaultSlideDistance);
}
