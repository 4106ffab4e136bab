// RegisterWeaponsComponents: the weapon subsystem's components (the weapon page and its widgets),
// registered once at start-up.
#pragma once

void RegisterWeaponsComponents();
