// ReportWeaponActions: the weapon page's actions as a stage of the main job, on a fresh save of
// its own at a fixed moment: coins, gems, transformation cards and a level-7 weapon come through
// the grant; the page then equips that weapon, enhances it, gets a coin weapon by its get-way
// row and transforms it. Each step prints one line with the levels, balances, the equipped
// weapon and the total multiplier as the page shows it; every step must end with the buttons free.
//
// Example:
//   ran = ReportWeaponActions() && ran;
#pragma once

// ReportWeaponActions: false when the page could not be built, a step left the buttons frozen
// or the stage's save could not be put back.
bool ReportWeaponActions();
