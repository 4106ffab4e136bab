#include "server/ServerComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "server/ObjectPreloader.h"

void RegisterServerComponents() {
  engine::ComponentRegistry::RegisterAll<
    ObjectPreloader>();
}
