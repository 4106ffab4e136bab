/*
 * Runs the popup's close action, then hides and destroys the popup.
 */
#include "home/widgets/GoogleHaoPingWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"

void GoogleHaoPingWindow::DescribeFields(engine::Fields<GoogleHaoPingWindow>& /*fields*/) {}

void GoogleHaoPingWindow::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(GoogleHaoPingWindow, JumpToPingJia));
  table.Add(ZORV_MESSAGE(GoogleHaoPingWindow, CloseWindow));
}

void GoogleHaoPingWindow::CloseWindow() {
  // The action is taken out before it runs, so an action that closes the window again does not run
  // twice.
  std::function<void()> action = std::move(BackBtnCallBack);
  BackBtnCallBack = nullptr;
  if (action) action();
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}
