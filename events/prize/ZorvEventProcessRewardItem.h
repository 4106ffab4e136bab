// ZorvEventProcessRewardItem: one step of the event detail page's milestone strip
// ("UI/Event/EventProcessReward"): the step's target (or "COMPLETE" with the reached mark), its
// number on a background lit for the current step, its reward as an icon or a pooled model with
// "x" + count, and the cell's background coloured by reached and by ended event.
//
// The strip calls, per step: SetTagetCount, SetProcessIndexText, SetProcessSprRewardICON,
// SetLabRewardCountText, SetRewardIndexBG, SetRewardItemBg, then shows the cell. A code the cell
// the game's tables do not know leaves the icon empty; the count still reads.
//
// Example:
//   cell->SetTagetCount(300, progress >= 300, ended);
//   cell->SetProcessSprRewardICON("q000", "HeadIcons", "Goods");
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "ui/controls/ItemBar.h"

namespace engine {
class GameObject;
}

class ZorvEventProcessRewardItem : public engine::ComponentOf<ZorvEventProcessRewardItem, ItemBar> {
 public:
  ZORV_COMPONENT(ZorvEventProcessRewardItem);
  static void DescribeFields(engine::Fields<ZorvEventProcessRewardItem>& fields);

  // The colours of the target, the number background and the cell background.
  static engine::Color TargetColour(bool isComplete, bool IsYestoday);
  static engine::Color IndexColour(bool isCurrent);
  static engine::Color ItemBgColour(bool isComplete, bool IsYestoday);

  void SetTagetCount(int value, bool isComplete, bool IsYestoday);
  void SetProcessIndexText(int value);
  void SetLabRewardCountText(int count);
  void SetFront(engine::Label* label);
  void SetRewardIndexBG(bool isCurrent);
  void SetRewardItemBg(bool isComplete, bool IsYestoday);
  void SetProcessSprRewardICON(const std::string& code, std::string_view headAtlas, std::string_view goodsAtlas);
  // CleanObj: the model the icon holds goes back to the pool, on the UI layer again (ReturnLayer).
  void CleanObj();
  // ReturnLayer: a weapon ("W..."), character ("I...") or chest ("b...") model and its children
  // back on the UI layer; any other object, or none, is left as it is.
  static void ReturnLayer(engine::GameObject* object);
  // GetAddItemName: the key a reward code's item goes by ("W", "e" or "h" and the rest).
  static std::string GetAddItemName(std::string_view code);

  engine::Ref<engine::AtlasSprite> SprRewardICON, SprProcessGotit, SprIndexBG;
  engine::Ref<engine::Label> LabProcessIndex, LabRewardCount;
  std::string AtlHairICON = "Outfits";
};
