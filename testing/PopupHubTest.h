// PopupHubTest: WidgetTest with the popup hub built from its template "UI/ZorvCommonPopup" under
// the interface root, as every scene builds it, so the openers the folders registered open their
// pages under it.
//
// Example:
//   class ShopPagesTest : public PopupHubTest {};
//   TEST_F(ShopPagesTest, Opens) {
//     ASSERT_NE(hub, nullptr);
//     hub->Open(pages::kQuenbyMarket, {nullptr, nullptr});
//   }
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "testing/WidgetTest.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

class PopupHubTest : public engine::WidgetTest {
 protected:
  PopupHubTest() {
    EXPECT_NE(UiPages::Load(UiPages::kCommonPopup, root->transform()), nullptr);
    Step();
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }

  // Lines: the log lines of `level` that contain `fragment`.
  int Lines(engine::LogLevel level, std::string_view fragment) const {
    int found = 0;
    for (const engine::LogLine& line : log.lines()) {
      found += line.level == level && line.text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return found;
  }

  ZorvCommonPopup* hub = nullptr;
};
