/*
 * Writes one milestone cell's texts, colours and reward picture from the values its caller passes
 * in, and keeps no progress of its own. The static colour functions choose from the reached, ended
 * and current flags, and the setters pass the result to the label, sprite and background helpers.
 * The reward picture is left to event_reward_art, which also owns the pool handling behind
 * CleanObj and ReturnLayer.
 */
#include "events/prize/ZorvEventProcessRewardItem.h"

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/pages/EventPageRules.h"
#include "events/prize/EventRewardArt.h"

namespace {

// Turns channels of 0 to 255 into the 0 to 1 range the engine colour takes: an alpha of 152
// becomes about 0.6.
engine::Color Rgba(int r, int g, int b, int a) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

ZorvGameDataService* EventProcessRewardItemData() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }

}  // namespace

void ZorvEventProcessRewardItem::DescribeFields(engine::Fields<ZorvEventProcessRewardItem>& fields) {
  using C = ZorvEventProcessRewardItem;
  fields.Inherit<ItemBar>()
      .Add("SprRewardICON", &C::SprRewardICON)
      .Add("SprProcessGotit", &C::SprProcessGotit)
      .Add("SprIndexBG", &C::SprIndexBG)
      .Add("LabProcessIndex", &C::LabProcessIndex)
      .Add("LabRewardCount", &C::LabRewardCount)
      .Add("AtlHairICON", &C::AtlHairICON);
}

// Reached wins over ended: a completed step has the same yellow whether the event is over or not.
engine::Color ZorvEventProcessRewardItem::TargetColour(bool isComplete, bool IsYestoday) {
  if (isComplete) return Rgba(255, 227, 0, 255);
  return IsYestoday ? Rgba(255, 157, 166, 255) : Rgba(157, 234, 233, 255);
}

engine::Color ZorvEventProcessRewardItem::IndexColour(bool isCurrent) {
  return isCurrent ? engine::Color(1.0f, 0.49803922f, 0.0f, 1.0f) : engine::Color(0.06666667f, 0.05882353f, 0.09411765f, 0.39215687f);
}

// The two flags work apart: IsYestoday swaps the blue tone for a red one, and isComplete doubles
// the alpha from 76 to 152.
engine::Color ZorvEventProcessRewardItem::ItemBgColour(bool isComplete, bool IsYestoday) {
  if (isComplete) return IsYestoday ? Rgba(255, 0, 32, 152) : Rgba(23, 21, 83, 152);
  return IsYestoday ? Rgba(234, 110, 125, 76) : Rgba(110, 157, 234, 76);
}

// When the step is complete, value is not shown at all and the localized word takes its place;
// only that word goes through SetFront. The reached mark is set both ways, so a cell reused for an
// open step loses the mark of its former one.
void ZorvEventProcessRewardItem::SetTagetCount(int value, bool isComplete, bool IsYestoday) {
  const std::string text = isComplete ? EventProcessRewardItemData()->GetLanguage("COMPLETE") : std::to_string(value);
  SetMainIntro(text, TargetColour(isComplete, IsYestoday));
  if (isComplete) SetFront(LabMainIntro.Get());
  if (SprProcessGotit) SprProcessGotit->gameObject()->SetActive(isComplete);
}

void ZorvEventProcessRewardItem::SetProcessIndexText(int value) { SetUILabelText(LabProcessIndex.Get(), std::to_string(value)); }

void ZorvEventProcessRewardItem::SetLabRewardCountText(int count) { SetUILabelText(LabRewardCount.Get(), "x" + std::to_string(count)); }

void ZorvEventProcessRewardItem::SetFront(engine::Label* label) {
  if (label != nullptr) ZorvLocalizationUIShow::SetFrontName(label);
}

void ZorvEventProcessRewardItem::SetRewardIndexBG(bool isCurrent) { SetSpriteColor(SprIndexBG.Get(), IndexColour(isCurrent)); }

void ZorvEventProcessRewardItem::SetRewardItemBg(bool isComplete, bool IsYestoday) {
  SetItemBg("Player_white_point", ItemBgColour(isComplete, IsYestoday));
}

void ZorvEventProcessRewardItem::SetProcessSprRewardICON(const std::string& code, std::string_view headAtlas,
                                                        std::string_view goodsAtlas) {
  // Fields not set here keep the Look defaults: sizes of 0, so the sprite keeps its dimensions,
  // and chests drawn as models at scale 11. The atlas names are views into the arguments and into
  // AtlHairICON, which is enough because the Look does not outlive this call.
  event_reward_art::Look look;
  look.goodsAtlas = goodsAtlas;
  look.headAtlas = headAtlas;
  look.hairAtlas = AtlHairICON;
  (void)event_reward_art::Draw(SprRewardICON.Get(), code, look);
}

// Not needed before a new picture, since Draw clears the icon itself; it is for a cell that gives
// up its model without getting another.
void ZorvEventProcessRewardItem::CleanObj() { event_reward_art::Clear(SprRewardICON.Get()); }

void ZorvEventProcessRewardItem::ReturnLayer(engine::GameObject* object) { event_reward_art::ReturnLayer(object); }

std::string ZorvEventProcessRewardItem::GetAddItemName(std::string_view code) { return eventpages::AddItemKey(code); }
