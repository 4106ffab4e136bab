#include "photo/PhotoComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "photo/IOSHelper.h"
#include "photo/ZorvPhotoUITouchManager.h"
#include "photo/ZorvSavePhotoShare.h"
#include "photo/ZorvShareContral.h"

void RegisterPhotoComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvShareContral, ZorvSavePhotoShare, IOSHelper, ZorvPhotoUITouchManager>();
}
