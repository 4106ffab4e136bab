// ReportWeaponPage: the weapon page stage of the main job, on the home scene as it stands: the
// page opened by "ShowWeaponManager" (the rows built, the scroll position, the shown and equipped
// weapons and the panel's visible buttons), a weapon not owned selected, its model dragged and
// turned back, and the way home with every layer and colour the page changed put back. Each step
// prints one line.
//
// Example:
//   if (home) ReportWeaponPage();
#pragma once

// ReportWeaponPage: false when the home scene has no weapon page.
bool ReportWeaponPage();
