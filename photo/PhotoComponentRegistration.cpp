#include "photo/PhotoComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "photo/ZorvShareContral.h"

void RegisterPhotoComponents() { engine::ComponentRegistry::RegisterAll<ZorvShareContral>(); }
