// EquipmentPageReport: the outfit page's stage of the main job, on a save of its own at a fixed
// server moment: the page opened on "ShowEquipmentManager", its layouts switched open and back,
// the tried part of the coin-priced set worn, its trial run out, the part bought back from the
// buy panel (completing the set) and the multiplier popup confirmed. It prints the parts worn,
// the coins before and after, the complete sets and the multiplier label before and after the
// count-up; the player's own save is set aside meanwhile and put back as it was.
//
// Example:
//   ran = ReportEquipmentPage() && ran;
#pragma once

// ReportEquipmentPage: false when the stage's save could not be set aside or put back, or the
// page could not be built.
bool ReportEquipmentPage();
