// ReportRolePage: the role page stage of the main job, on the home scene as it stands: the page
// opened by "ZorvRoleUIShow" (characters owned and the current one), c001 bought for diamonds
// (the price given first to the fresh player; c001 stays not current), a level hair worn when one
// is owned, the love chest window opened once, and the way home.
// Each step prints one line.
//
// Example:
//   if (home) ReportRolePage();
#pragma once

// ReportRolePage: false when the home scene has no role page controller.
bool ReportRolePage();
