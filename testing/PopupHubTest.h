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
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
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

  // RawKeys: the language keys of the shown labels under `page` that still read as the key itself,
  // or as nothing, where the player's language should be (a hidden label takes its text once shown).
  static std::vector<std::string> RawKeys(const engine::GameObject* page) {
    std::vector<std::string> raw;
    for (const ZorvLocalizationUIShow* shown : page->GetComponentsInChildren<ZorvLocalizationUIShow>()) {
      const engine::Label* label = shown->GetComponent<engine::Label>();
      if (label == nullptr || label->text().empty() || label->text() == shown->KEY) raw.push_back(shown->KEY);
    }
    return raw;
  }

  ZorvCommonPopup* hub = nullptr;
};
