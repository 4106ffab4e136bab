/*
 * Drives the detail page's guide bubble and the notice of a lent item. One step number selects
 * both the bubble's text and its ring, while the icon and the button's action are set by separate
 * calls, so a caller sets up a step in full before the player can press.
 */
#include "events/detail/ZorvEventGuideWindows.h"

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/pages/EventPageKit.h"

using namespace eventpages;

void ZorvEventGuideWindows::DescribeFields(engine::Fields<ZorvEventGuideWindows>& fields) {
  using C = ZorvEventGuideWindows;
  fields.Inherit<WindowBase>()
      .Add("RankGuide", &C::RankGuide)
      .Add("addItemsGuide", &C::addItemsGuide)
      .Add("ProcessGuide", &C::ProcessGuide);
}

void ZorvEventGuideWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvEventGuideWindows, ClickButton));
}

std::string_view ZorvEventGuideWindows::GuideIntroKey(int step) {
  switch (step) {
    case 10: return "Guide_Game_Event_Rank";
    case 11: return "Guide_Game_Event_AdditionItems";
    case 12: return "Guide_Game_Event_PrecessReward";
    default: return {};
  }
}

// Shows at most one ring: step 11 lights addItemsGuide and hides the other two, and a step outside
// 10 to 12 hides all three.
void ZorvEventGuideWindows::SetGuangquanShow(int step) {
  Show(RankGuide.Get(), step == 10);
  Show(addItemsGuide.Get(), step == 11);
  Show(ProcessGuide.Get(), step == 12);
}

void ZorvEventGuideWindows::SetGuideInfoText(int step) {
  const std::string_view key = GuideIntroKey(step);
  // A step without a key blanks the label and skips the Text lookup, so an earlier step's words
  // don't stay.
  if (LabInfo) LabInfo->SetText(key.empty() ? std::string() : Text(key));
}

void ZorvEventGuideWindows::SetGuideInfoIcon(const std::string& sprite) {
  if (SprInfo) SprInfo->SetSpriteName(sprite);
}

void ZorvEventGuideWindows::SetGuideButtonFunc(int value, std::function<void(int)> action) {
  GuideIndex = value;
  callfun = std::move(action);
}

void ZorvEventGuideWindows::ClickButton() {
  // GuideIndex and callfun are read after the base action, so a callFunc that calls
  // SetGuideButtonFunc changes what this same press runs next.
  if (callFunc) callFunc();
  if (callfun) callfun(GuideIndex);
}

void EventTryClothes::DescribeFields(engine::Fields<EventTryClothes>& fields) {
  fields.Add("gobjWin", &EventTryClothes::gobjWin).Add("gobjButton", &EventTryClothes::gobjButton).Add("labTime", &EventTryClothes::labTime);
}

void EventTryClothes::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(EventTryClothes, CONFIRM)); }

void EventTryClothes::ShowEventTryWindow() {
  // Off and on again, so what the notice plays when shown starts over even while it shows.
  Show(gobjWin.Get(), false);
  Show(gobjWin.Get(), true);
}

void EventTryClothes::CONFIRM() { Show(gobjWin.Get(), false); }
