/*
 * Writes the texts, icon and percent sign of a warning popup and answers its confirm button. The
 * opener fills the widgets and stores a number with an action; a confirm click hands that number
 * to the action and then hides the window. The stored pair outlives the click, so showing the
 * window again without a new SetClickButtonFun repeats the last action.
 */
#include "ui/popups/ZorvEventLimitTipsWindow.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"

void ZorvEventLimitTipsWindow::DescribeFields(engine::Fields<ZorvEventLimitTipsWindow>& fields) {
  // LabInfo and SprInfo are inherited members, bound here beside the class's own.
  fields.Add("LabInfo", &ZorvEventLimitTipsWindow::LabInfo)
      .Add("SprInfo", &ZorvEventLimitTipsWindow::SprInfo)
      .Add("LabInfo2", &ZorvEventLimitTipsWindow::LabInfo2)
      .Add("LabTotalTips", &ZorvEventLimitTipsWindow::LabTotalTips)
      .Add("SprInfo2Icon", &ZorvEventLimitTipsWindow::SprInfo2Icon)
      .Add("SprBaifenHao", &ZorvEventLimitTipsWindow::SprBaifenHao)
      .Add("CancelButton", &ZorvEventLimitTipsWindow::CancelButton);
}

void ZorvEventLimitTipsWindow::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvEventLimitTipsWindow, ClickButton));
  table.Add(ZORV_MESSAGE(ZorvEventLimitTipsWindow, ClickClose));
}

void ZorvEventLimitTipsWindow::SetInfo2Icon(std::string sprite) { SetUISprName(SprInfo2Icon.Get(), std::move(sprite)); }
void ZorvEventLimitTipsWindow::SetLabTotalTips(std::string text) { SetUILabText(LabTotalTips.Get(), std::move(text)); }
void ZorvEventLimitTipsWindow::SetLabInfo2(std::string text) { SetUILabText(LabInfo2.Get(), std::move(text)); }

void ZorvEventLimitTipsWindow::SetBaifenHaoShow(bool shown) {
  if (SprBaifenHao) SprBaifenHao->gameObject()->SetActive(shown);
}

void ZorvEventLimitTipsWindow::SetClickButtonFun(int value, std::function<void(int)> action) {
  _intClickButtonFun = value;
  ClickButtonFun = std::move(action);
}

void ZorvEventLimitTipsWindow::ClickButton() {
  // With 7 stored, the action receives 7; an empty action is skipped and the click only hides.
  // Hiding comes last, so the window ends inactive even if the action activates it.
  if (ClickButtonFun) ClickButtonFun(_intClickButtonFun);
  gameObject()->SetActive(false);
}
