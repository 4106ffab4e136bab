/*
 * Hands the photo and sharing component types to the engine's component registry in a single call.
 */
#include "photo/PhotoComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "photo/IOSHelper.h"
#include "photo/PausePictureShot.h"
#include "photo/ZorvARRear.h"
#include "photo/ZorvARUI.h"
#include "photo/ZorvPhotoUI.h"
#include "photo/ZorvPhotoUITouchManager.h"
#include "photo/ZorvSavePhotoShare.h"
#include "photo/ZorvShareContral.h"

void RegisterPhotoComponents() {
  // Templates name a component by its type, as in {"type": "PausePictureShot"}, so a new photo
  // component that a template uses has to be added to this list and its header to the includes.
  engine::ComponentRegistry::RegisterAll<ZorvShareContral, ZorvSavePhotoShare, IOSHelper, ZorvPhotoUITouchManager, ZorvARFrontCamera,
                                        ZorvARFrontTouchManager, ZorvARUIManager, ZorvARUIFunction, ZorvPhotoUIManagerIOS,
                                        ZorvPhotoUIFunctionIOS, ZorvPhotoUIManager, ZorvPhotoUIFunction, zorvARmanger,
                                        ZorvARTouchController, ZorvARCameraController, ZorvARModelCameraController,
                                        PausePictureShot>();
}
