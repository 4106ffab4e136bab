// The result page's video-share window as its template lays it out, on this platform where
// nothing records and Douyin cannot be shared to.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "photo/IOSHelper.h"
#include "photo/PhotoReports.h"
#include "results/result/ResultReplayKitContral.h"
#include "testing/PopupHubTest.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

class ReplayKitTest : public PopupHubTest {
 protected:
  // The preview is activated and stepped before its component is fetched. The pending share,
  // toasts and clicks live outside the fixture, so they are cleared last and a test counts only
  // what its own presses cause.
  ReplayKitTest() {
    page = UiPages::Load("UI/ResultPagePrefab", root->transform());
    EXPECT_NE(page, nullptr);
    Step();
    engine::GameObject* preview = page->transform()->Find("12")->gameObject();
    preview->SetActive(true);
    Step();
    kit = preview->GetComponent<ResultReplayKitContral>();
    IOSHelper::shareInstance()->ForgetPending();
    photo::toastsShown.clear();
    photo::clicksSent.clear();
  }
  // Press: the window's button `name` sends its click, as a finished touch on it would.
  void Press(const std::string& name) {
    MyButton* button = kit->transform()->Find(name)->gameObject()->GetComponent<MyButton>();
    ASSERT_NE(button, nullptr) << name;
    button->SendMessage();
  }
  engine::GameObject* page = nullptr;
  ResultReplayKitContral* kit = nullptr;
};

TEST_F(ReplayKitTest, SavingConfirmsWithoutAFileAndSharingAsksForDouyin) {
  ASSERT_NE(kit, nullptr) << "the result page's preview carries no video-share window";
  engine::GameObject* window = kit->GobjvideoShareWindows.Get();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->activeSelf()) << "hidden when the page initialises";
  Press("Preview");
  EXPECT_FALSE(window->activeSelf()) << "nothing shows it on this platform";

  // Shown by hand, because the Preview press above leaves the window hidden; the last check needs
  // it open for Close to have something to hide.
  window->SetActive(true);
  struct Row {
    const char* button;
    std::vector<std::string> toasts, clicks;
  };
  for (const Row& row : {Row{"Windows/Save", {"AR_SuccessSave_Tips"}, {"Save_Video"}},
                         Row{"Windows/Share", {"AR_DownloadDouyin_Tips"}, {}},
                         Row{"Windows/ShareAuto", {"AR_DownloadDouyin_Tips"}, {}}}) {
    // Both lists are emptied for each row because the expectations compare them whole. Without
    // this the Share row would still hold the toast and the click of Save.
    photo::toastsShown.clear();
    photo::clicksSent.clear();
    Press(row.button);
    EXPECT_EQ(photo::toastsShown, row.toasts) << row.button;
    EXPECT_EQ(photo::clicksSent, row.clicks) << row.button;
  }
  // Checked after all three buttons, so neither the save nor the two share presses may leave a
  // share marked or pending.
  EXPECT_FALSE(kit->isShare);
  EXPECT_FALSE(IOSHelper::shareInstance()->HasPending()) << "no share was handed over";
  Press("Windows/Close");
  EXPECT_FALSE(window->activeSelf());
}

}  // namespace
