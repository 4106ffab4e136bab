// The share road on the game as composed: the panel's screenshot and gallery copy, its buttons,
// the command to the simulated device and the device's result, with the share reward.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/json/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "services/payment/EU_Bridge.h"
#include "photo/IOSHelper.h"
#include "services/net/GameGate.h"
#include "photo/PhotoFiles.h"
#include "photo/PhotoReports.h"
#include "photo/ZorvSavePhotoShare.h"
#include "photo/ZorvShareContral.h"
#include "testing/ChannelDeviceFixture.h"
#include "testing/ServerClientFixture.h"
#include "testing/TempFolder.h"

namespace {

// The toast and click records, the share counter and the IOSHelper instance are shared beyond one
// test, so the constructor resets them; leftovers would upset the next test's exact comparisons.
// The gallery member is already built when the constructor's body runs, so its path can be used
// there.
class ShareTest : public ServerClientFixture {
 protected:
  ShareTest() {
    engine::Application::SetGalleryPath(gallery.Path().string());
    EU_Bridge::Init(nullptr);
    photo::toastsShown.clear();
    photo::clicksSent.clear();
    photo::sharesCounted = 0;
    helper = IOSHelper::shareInstance();
    helper->ForgetPending();
  }
  ~ShareTest() override { engine::Application::SetGalleryPath(""); }

  int Tickets() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetEventGoldTicksCount(); }

  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }

  // MakePanel: a panel with its entry, detail page, QR code and reward hint.
  ZorvShareContral* MakePanel(int where) {
    engine::GameObject* root = engine::GameObject::Create("Share");
    auto* panel = root->AddComponent<ZorvShareContral>();
    panel->Obj_Share = Child(root, "Entry");
    panel->Obj_ShareDetailPage = Child(root, "Detail");
    panel->QR_CODE = Child(root, "QR");
    // Icon and count sit under one parent because Hint() reads that parent's active state through
    // the icon.
    engine::GameObject* hint = Child(root, "Hint");
    panel->sprShareAddTypeICON = Child(hint, "Icon")->AddComponent<engine::AtlasSprite>();
    panel->LabShareAddCount = Child(hint, "Count")->AddComponent<engine::Label>();
    panel->WhereShare = where;
    Step();
    panel->ShowShare(true);
    return panel;
  }
  bool Hint(ZorvShareContral* panel) { return panel->sprShareAddTypeICON->transform()->parent()->gameObject()->activeSelf(); }

  // Shoot: the share button, then frames until the panel leaves its capturing state.
  void Shoot(ZorvShareContral* panel, int frames = 3) {
    // The two checks below run before any frame passes: the QR code must be in view and the entry
    // hidden by the time the picture is taken. Three frames are enough when the file can be
    // written; the time limit test passes 60 to stay inside the wait.
    panel->ShowShareDetail();
    EXPECT_TRUE(panel->QR_CODE->activeSelf());
    EXPECT_FALSE(panel->Obj_Share->activeSelf());
    Step(frames);
  }

  ChannelDevice channel;
  engine::testing::TempFolder gallery;
  IOSHelper* helper = nullptr;
};

// The comparison is on text, so it holds the key order as well as the escaping: a quote in the
// path gains a backslash, and a backslash is doubled.
TEST_F(ShareTest, TheCommandIsTheJsonWritersForEveryPath) {
  struct Case {
    std::string path, command;
  };
  const std::vector<Case> cases{
      {"/data/zorv/screenshot1.png", R"({"cmd":"shareImg","nType":"instagram","filepath":"/data/zorv/screenshot1.png"})"},
      {R"(/d/a"b.png)", R"({"cmd":"shareImg","nType":"instagram","filepath":"/d/a\"b.png"})"},
      {R"(/d/a\b.png)", R"({"cmd":"shareImg","nType":"instagram","filepath":"/d/a\\b.png"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZorvSavePhotoShare::ShareCommand("instagram", c.path), c.command) << c.path;
}

// For a data path inside a storage's Android folder the gallery path set by the fixture is not
// used. The doubled slash is part of the expected text; a POSIX file system reads it as one.
TEST_F(ShareTest, TheCopyGoesToTheGalleryOrUnderAnAndroidStoragesCameraFolder) {
  EXPECT_EQ(photo::GalleryTarget("/home/p/.local/share/zorv", "screenshot5.png"),
            gallery.Path().string() + "/screenshot5.png");
  EXPECT_EQ(photo::GalleryTarget("/storage/emulated/0/Android/data/zorv/files", "screenshot5.png"),
            "/storage/emulated/0//DCIM/Camera/screenshot5.png");
}

TEST_F(ShareTest, AShareOpensTheDetailPageAndOnlyASaveOrShareCopiesThePictureToTheGallery) {
  ZorvShareContral* panel = MakePanel(3);
  EXPECT_TRUE(Hint(panel)) << "no reward earned yet";
  EXPECT_EQ(panel->LabShareAddCount->text(), "+1");
  Shoot(panel);
  ASSERT_TRUE(panel->Obj_ShareDetailPage->activeSelf());
  EXPECT_FALSE(panel->QR_CODE->activeSelf());
  EXPECT_TRUE(panel->path.empty());
  EXPECT_TRUE(std::filesystem::is_empty(gallery.Path())) << "opening the panel keeps no picture";
  EXPECT_FALSE(engine::Files::Exists(engine::Application::persistentDataPath() + "/" + panel->picName));
  const std::string copy = gallery.Path().string() + "/" + panel->picName;

  // One button press and what it must leave behind. The member pointer lets all the buttons share
  // one loop; sends tells whether a command reaches the device, and toasts leaves out the reward's
  // own toast.
  struct Row {
    void (ZorvShareContral::*press)();
    bool sends;
    std::vector<std::string> toasts;
    std::vector<std::string> clicks;
    int counted;
  };
  // The rows run in order on one panel: ClickSave makes the copy and the later rows must find the
  // same path. Only Douyin and Twitter hand a command over, which gives the two answers counted at
  // the end; WeChat and Instagram stop at a download tip, and Facebook counts without sending.
  const std::vector<Row> rows{
      {&ZorvShareContral::ClickSave, false, {"AR_SuccessSave_Tips"}, {"Save_Photo"}, 1},
      {&ZorvShareContral::ShareCurrenScreenShotWechat, false, {"AR_DownloadWechat_Tips"}, {"Share_WeChat", "Share_From_GAMERESULT"}, 0},
      {&ZorvShareContral::ShareCurrenScreenShotDouyin, true, {"ShareSuccess_Tips"}, {"Share_DouYin", "Share_From_GAMERESULT"}, 1},
      {&ZorvShareContral::ShareCurrenScreenShotINS, false, {"AR_DownloadINS_Tips"}, {"Share_Ins", "Share_From_GAMERESULT"}, 0},
      {&ZorvShareContral::ShareCurrenScreenShotFB, false, {}, {"Share_FaceBook", "Share_From_GAMERESULT"}, 1},
      {&ZorvShareContral::ShareCurrenScreenShotTwitter, true, {}, {}, 0},
  };
  // Both sending rows are compared with this one command, so Douyin and Twitter are expected to
  // carry the nType instagram too.
  const std::string command = ZorvSavePhotoShare::ShareCommand("instagram", copy);
  for (const Row& row : rows) {
    photo::toastsShown.clear();
    photo::clicksSent.clear();
    photo::sharesCounted = 0;
    const std::size_t sent = channel->shareDevice.commands.size();
    (panel->*row.press)();
    EXPECT_EQ(panel->path, copy) << "the first save or share copies the picture, once";
    EXPECT_FALSE(photo::ReadPng(copy).empty());
    Step(2);
    // This is an ASSERT because back() below is undefined on an empty list; a missing command has
    // to end the test here.
    ASSERT_EQ(channel->shareDevice.commands.size(), sent + (row.sends ? 1 : 0)) << row.clicks.size();
    if (row.sends) { EXPECT_EQ(channel->shareDevice.commands.back(), command); }
    // The first handed-over share earns the ticket a frame later; its toast and event follow the button's.
    std::vector<std::string> toasts = photo::toastsShown, clicks = photo::clicksSent;
    // Erasing does nothing where the text is absent, so the one row that earns the ticket can be
    // compared like the others.
    std::erase(toasts, "SHARE_GET_TITCKS");
    std::erase(clicks, "Share_Get_GoldTicks");
    EXPECT_EQ(clicks, row.clicks);
    EXPECT_EQ(photo::sharesCounted, row.counted);
    EXPECT_EQ(toasts, row.toasts);
    EXPECT_TRUE(panel->Obj_ShareDetailPage->activeSelf()) << "a button leaves the detail page open";
  }
  EXPECT_EQ(Tickets(), 1) << "one ticket a day, however many shares";
  EXPECT_EQ(channel->shareDevice.answered, 2);

  panel->CloseShareDetail();
  EXPECT_TRUE(panel->Obj_Share->activeSelf());
  EXPECT_FALSE(Hint(panel)) << "today's reward is earned";
}

TEST_F(ShareTest, WithoutAScreenshotWithinTwoGameSecondsNothingIsCopiedAndAStillGameWaitsForTheFile) {
  // The same blocked picture is tried with game time stopped and running, which shows that the
  // limit counts game time and not frames.
  for (float scale : {0.0f, 1.0f}) {
    ZorvShareContral* panel = MakePanel(1);
    // A folder where the screenshot would land: the engine cannot write it there.
    const std::string picName = photo::TickFileName();
    const std::string blocked = engine::Application::temporaryCachePath() + "/" + picName;
    std::filesystem::remove(blocked);  // an earlier panel's picture of the same tick
    ASSERT_TRUE(engine::Files::CreateDirectory(blocked));
    photo::toastsShown.clear();
    engine::Time::SetTimeScale(scale);
    Shoot(panel, 60);
    EXPECT_TRUE(panel->QR_CODE->activeSelf()) << "still waiting after one second, scale " << scale;
    // At 60 frames a second, 60 + 62 = 122 frames are about 2.03 s, just past the limit. At scale
    // 0 they add no game time, so the wait lasts until the scale is 1 and another 122 frames have
    // run.
    Step(62);
    if (scale == 0.0f) {
      EXPECT_TRUE(panel->QR_CODE->activeSelf()) << "a game standing still does not run the limit out";
      engine::Time::SetTimeScale(1.0f);
      Step(122);
    }
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(panel->Obj_Share->activeSelf()) << scale;
    EXPECT_FALSE(panel->Obj_ShareDetailPage->activeSelf());
    EXPECT_EQ(photo::toastsShown, std::vector<std::string>{"Sharefail_Tips"});
    EXPECT_TRUE(panel->path.empty());
    EXPECT_TRUE(std::filesystem::is_empty(gallery.Path())) << "never an empty copy";
    std::filesystem::remove_all(blocked);
    Advance(1);
  }
}

TEST_F(ShareTest, AnUnwritableGalleryFailsTheSaveAndSendsNothing) {
  // A plain file stands where a parent folder is needed, so file/zorv cannot be created, whatever
  // rights the user running the test has.
  ASSERT_TRUE(engine::Files::WriteAllText(gallery.Path() / "file", "x"));
  engine::Application::SetGalleryPath((gallery.Path() / "file" / "zorv").string());
  ZorvShareContral* panel = MakePanel(2);
  Shoot(panel);
  ASSERT_TRUE(panel->Obj_ShareDetailPage->activeSelf());
  photo::toastsShown.clear();
  const std::size_t sent = channel->shareDevice.commands.size();
  panel->ShareCurrenScreenShotDouyin();
  Step(2);
  EXPECT_EQ(photo::toastsShown, std::vector<std::string>{"Sharefail_Tips"});
  EXPECT_TRUE(panel->path.empty());
  EXPECT_EQ(channel->shareDevice.commands.size(), sent) << "no share of a picture that is not there";
}

TEST_F(ShareTest, TheHooksRunOnceAndClosingAlwaysRestoresTheRankingsReturnButton) {
  ZorvShareContral* panel = MakePanel(4);
  int shown = 0, closed = 0;
  // The hooks are set once while the page opens and closes twice, so a count of 1 shows that each
  // is used up by its first call.
  panel->SetShareShowDetailFunc([&] { ++shown; }, [&] { ++closed; });
  Shoot(panel);
  panel->CloseShareDetail();
  Shoot(panel);
  panel->CloseShareDetail();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
  panel->ShareCurrenScreenShotDouyin();
  // Looking at the last event is enough: a where value such as 3 would have put
  // Share_From_GAMERESULT after the button's own event.
  EXPECT_EQ(photo::clicksSent.back(), "Share_DouYin") << "the weapon intro sends no where event";
}

TEST_F(ShareTest, OnlyAReportedSuccessOfAPendingShareEarnsTheTicketOncePerServerDay) {
  std::vector<bool> results;
  auto pend = [&] { helper->SavePhoto4Share("/x.png", 2, [&](bool done) { results.push_back(done); }); };
  // Inside this test the name Step means this row type and hides the fixture's frame method, so
  // time moves by Advance alone. The advance is in seconds and comes before the reply; tickets is
  // the running balance, while results covers one row.
  struct Step {
    const char* what;
    bool pending;
    const char* reply;
    double advance;
    int tickets;
    std::vector<bool> results;
  };
  // The rows depend on their order, with a balance of 0, 0, 1, 1, 1, 1, 2. The third row takes the
  // day's reward, so the fourth still reports true to its callback but adds nothing, until 24 *
  // 3600 = 86400 s bring the next day.
  const std::vector<Step> steps{
      {"a failure earns nothing", true, R"({"code":"fail"})", 0, 0, {false}},
      {"nothing pending changes nothing", false, R"({"code":"success"})", 0, 0, {}},
      {"a success earns the ticket", true, R"({"code":"success"})", 0, 1, {true}},
      {"the same day earns nothing more", true, R"({"code":"success"})", 0, 1, {true}},
      {"no code is a failure", true, R"({"msg":"x"})", 0, 1, {false}},
      {"no JSON is a failure", true, "not json", 0, 1, {false}},
      {"the next day earns again", true, R"({"code":"success"})", 24 * 3600, 2, {true}},
  };
  for (const Step& step : steps) {
    results.clear();
    Advance(step.advance);
    if (step.pending) pend();
    helper->OnCBSavePhotoState(step.reply);
    helper->OnCBSavePhotoState(step.reply);  // a second report finds nothing pending
    EXPECT_EQ(Tickets(), step.tickets) << step.what;
    EXPECT_EQ(results, step.results) << step.what;
  }
  EXPECT_EQ(std::count(photo::clicksSent.begin(), photo::clicksSent.end(), "Share_Get_GoldTicks"), 2);
  // The device's Douyin results follow the same rule; a save result earns nothing.
  Advance(24 * 3600);
  // A new day has begun, so a third ticket could be earned. SaveImgSuccess uses up the pending
  // share without paying, and the Douyin success after it finds nothing left to pay for.
  pend();
  helper->SaveImgSuccess();
  EXPECT_EQ(Tickets(), 2);
  helper->ShareDouyinSuccessCallBack();
  EXPECT_EQ(Tickets(), 2) << "nothing pending";
}

TEST_F(ShareTest, AnUninitialisedBridgeOrNoPluginIsAFailureAndCountsNothing) {
  // The two passes have separate causes: with true there is a plugin but the bridge has been reset
  // and not initialised, with false the bridge is initialised but has no plugin.
  for (bool plugin : {true, false}) {
    engine::Object::DestroyImmediate(engine::GameObject::Find(EUP_JavaBridge::NM_Gobj));
    EUP_JavaBridge::ResetForTesting();
    if (plugin) {
      engine::PluginBridge::Use(channel.device);
    } else {
      EU_Bridge::Init(nullptr);
      engine::PluginBridge::Use(nullptr);
    }
    engine::GameObject* object = engine::GameObject::Create("Command");
    auto* command = object->AddComponent<ZorvSavePhotoShare>();
    int failed = 0;
    command->ShareDouyin("/x.png", nullptr, [] { photo::Toast("ShareSuccess_Tips"); }, [&] { ++failed; });
    EXPECT_EQ(failed, 1) << plugin;
    EXPECT_EQ(photo::sharesCounted, 0);
    // A share that never reached the device must not stay pending, or a later report would be
    // taken as its result.
    EXPECT_FALSE(helper->HasPending());
  }
  EXPECT_TRUE(channel->shareDevice.commands.empty());
}

TEST_F(ShareTest, TheSimulatedDeviceReportsAFrameLaterFailsAMissingFileAndObeysItsSwitches) {
  engine::GameObject* object = engine::GameObject::Create("Command");
  auto* command = object->AddComponent<ZorvSavePhotoShare>();
  const std::string file = (gallery.Path() / "p.png").string();
  ASSERT_TRUE(engine::Files::WriteAllText(file, "png"));
  struct Case {
    const char* what;
    std::string path;
    bool fail, silent, twice;
    int tickets, answered;
  };
  // The balance carries over, so the one paying row stands last and the others can expect 0. A
  // missing file and the fail switch still give one answer. The last row is answered twice but
  // pays once, because the first answer uses up the pending share.
  const std::vector<Case> cases{
      {"missing file", "/nowhere.png", false, false, false, 0, 1},
      {"fail switch", file, true, false, false, 0, 1},
      {"silent", file, false, true, false, 0, 0},
      {"twice", file, false, false, true, 1, 2},
  };
  for (const Case& c : cases) {
    channel->shareDevice = SimulatedShareDevice{};
    channel->shareDevice.fail = c.fail;
    channel->shareDevice.silent = c.silent;
    channel->shareDevice.twice = c.twice;
    command->ShareTwitter(c.path, nullptr, nullptr, nullptr);
    EXPECT_EQ(channel->shareDevice.answered, 0) << c.what << ": not in the frame of the hand-over";
    Step(2);
    EXPECT_EQ(channel->shareDevice.answered, c.answered) << c.what;
    EXPECT_EQ(Tickets(), c.tickets) << c.what;
    // The silent row leaves its share pending; dropping it keeps it out of the next row.
    helper->ForgetPending();
  }
}

TEST_F(ShareTest, OnlyTheInstalledPackageReplyMakesInstagramSharesReachTheDevice) {
  engine::GameObject* object = engine::GameObject::Create("Command");
  auto* command = object->AddComponent<ZorvSavePhotoShare>();
  int notInstalled = 0;
  auto share = [&] { command->ShareINS("/x.png", [&] { ++notInstalled; }, nullptr, nullptr); };
  share();
  EXPECT_EQ(notInstalled, 1) << "no probe was answered";
  GameGate::_CallJson("not json");
  GameGate::_CallJson(BridgeReply::Make(true, {{"cmd", "isInApk"}, {"isInApk", "TRUE"}, {"pkgName", "com.facebook.katana"}}));
  share();
  EXPECT_EQ(notInstalled, 2) << "the Facebook reply sets only Facebook's flag";
  GameGate::_CallJson(BridgeReply::Make(true, {{"cmd", "isInApk"}, {"isInApk", "True"}, {"pkgName", "com.instagram.android"}}));
  share();
  EXPECT_EQ(notInstalled, 2);
  EXPECT_EQ(channel->shareDevice.commands.size(), 1u);
  // The flag belongs to ScreenRecorder and not to the fixture, so it is put back by hand; the
  // button test expects Instagram to be missing.
  ScreenRecorder::InstagramInstalled() = false;
}

TEST_F(ShareTest, TheRecorderIsInertButForItsFlagsAndInitRunsOncePerProcess) {
  helper->Init();
  helper->RecStart();
  EXPECT_TRUE(helper->isRecing);
  helper->RecStop();
  EXPECT_TRUE(helper->isRecing) << "no device recorder ever ran";
  EXPECT_FALSE(helper->isCanPreview);
  // Init may have run earlier in the process, and then the first call above did nothing. The check
  // holds either way, because RecStart set the flag after that call and only this one has to leave
  // it alone.
  helper->Init();
  EXPECT_TRUE(helper->isRecing) << "Init clears the flags only the first time";
  helper->RecDiscard();
  EXPECT_FALSE(helper->isRecing);
  EXPECT_FALSE(helper->SupportREC());
  EXPECT_FALSE(helper->isCanStart());
}

}  // namespace
