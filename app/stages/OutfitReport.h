// OutfitReport: the outfit state in one line, as the main job prints it: the current character's
// level and experience, complete sets and owned parts of character 0, owned hairs and skins, and
// the outfit part of the run's score multiplier.
//
// Example:
//   std::printf("zorv: %s\n", DescribeOutfits().c_str());
//   // outfits: c000 level 3 exp 100, sets 2 of 10, parts 9 of 40, ...
#pragma once

#include <string>

std::string DescribeOutfits();
