/*
 * Reads the clock afresh on each request and overwrites the stored copy, so ServerNowTime stays as
 * old as the last call.
 */
#include "server/ZorvServerTimeServiceImpl.h"

#include "core/SharedObject.h"
#include "engine/scene/Ref.h"

ZorvServerTimeServiceImpl* ZorvServerTimeServiceImpl::SharedZorvServerTimeService() {
  static engine::Ref<ZorvServerTimeServiceImpl> instance;
  return SharedObject(instance, "Default ZorvServerTimeService");
}

engine::DateTime ZorvServerTimeServiceImpl::GetCurSvDateTime() {
  ServerNowTime = engine::DateTime::now();
  return ServerNowTime;
}
