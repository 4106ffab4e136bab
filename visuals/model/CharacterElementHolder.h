// CharacterElementHolder: a stored list of a character's elements and the asset bundles that
// hold them; nothing in the program reads it. AnimationClipTool: kept as the empty class it is,
// for assets that name it.
//
// Example:
//   CharacterElementHolder holder{{{"e21_0", "equip_e21"}}};
#pragma once

#include <string>
#include <vector>

struct CharacterElement {
  std::string name;
  std::string bundleName;
};

struct CharacterElementHolder {
  std::vector<CharacterElement> content;
};

class AnimationClipTool {};
