/*
 * Keeps one process-wide sources object behind a function-local static, which starts as the least
 * answers and is never left null, so Current can dereference it unchecked.
 */
#include "core/services/RedPointSources.h"

#include <utility>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"

namespace {

std::unique_ptr<IRedPointSources>& RedPointSourcesSlot() {
  static std::unique_ptr<IRedPointSources> sources = std::make_unique<NoRedPointSources>();
  return sources;
}

}  // namespace

void NoRedPointSources::CheckRedPoint() {
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::ZORV_CHECK_HAVE_REDPOINT);
}

IRedPointSources& IRedPointSources::Current() { return *RedPointSourcesSlot(); }

std::unique_ptr<IRedPointSources> IRedPointSources::Install(std::unique_ptr<IRedPointSources> sources) {
  // The old object passes to the caller; references from Current die with it.
  return std::exchange(RedPointSourcesSlot(), sources ? std::move(sources) : std::make_unique<NoRedPointSources>());
}
