/*
 * Registers component types passed as template arguments, so each needs its header here.
 */
#include "core/CoreComponentRegistration.h"

#include "core/ui/ArabicInputFix.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/templates/Fields.h"

void RegisterCoreComponents() {
  engine::ComponentRegistry::RegisterAll<
    ArabicInputFix,
    ZorvLocalizationUIShow>();
}
