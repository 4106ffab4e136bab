// The AR page built from its template under an interface root with the popup hub, on the
// simulated device's cameras, stepped frame by frame.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/cipher/Base64Ex.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceCameras.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/log/Log.h"
#include "photo/PhotoFiles.h"
#include "photo/PhotoReports.h"
#include "photo/ZorvARUI.h"
#include "photo/ZorvPhotoUI.h"
#include "testing/PopupHubTest.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ModelViewWidget.h"
#include "ui/controls/MyButton.h"

namespace {

// Loads the page once per test and keeps pointers to the three components the tests drive: the
// manager that opens and hides the page, the controls with the shutter, and the front camera.
class ARPageTest : public PopupHubTest {
 protected:
  ARPageTest() {
    page = UiPages::Load("UI/ARPage", root->transform());
    EXPECT_NE(page, nullptr);
    Step();
    manager = page->GetComponent<ZorvARUIManager>();
    controls = page->GetComponentInChildren<ZorvARUIFunction>(true);
    front = page->GetComponentInChildren<ZorvARFrontCamera>(true);
    // The list of toasts is shared between tests, so it starts empty here and the tests can
    // compare it whole.
    photo::toastsShown.clear();
    // Points the gallery into a temporary folder, so saved pictures stay out of any real one.
    engine::Application::SetGalleryPath((gallery.Path() / "zorv").string());
  }
  ~ARPageTest() override {
    // The button freeze is static: a test that ends during an opening would leave it on for the
    // next.
    MyButton::SetIsFreeze(false);
    engine::Application::SetGalleryPath("");
  }
  // The path is relative to the page root, as in "Front/Quad", and has to exist in the template
  // because the result is used at once.
  engine::GameObject* Part(const char* path) { return page->transform()->Find(path)->gameObject(); }
  // Frames in a simulated second; waits are written as multiples of it.
  static constexpr int kSecond = 60;

  engine::GameObject* page = nullptr;
  ZorvARUIManager* manager = nullptr;
  ZorvARUIFunction* controls = nullptr;
  ZorvARFrontCamera* front = nullptr;
  engine::testing::TempFolder gallery;
};

TEST_F(ARPageTest, TheFirstOpeningCoversFreezesAndBlocksByTheCamerasAnswer) {
  struct Case {
    const char* what;
    std::vector<engine::WebCamDevice> cameras;
    bool grant;
    int freeAfterFrames;  // when the front camera's opening ends
    bool playing;
  };
  const std::vector<Case> cases{
      {"no camera", {}, false, 0, false},
      {"granted", {{"rear", false}, {"front", true}}, true, 1 + 2 * kSecond, true},
      {"refused", {{"front", true}}, false, 1 + 2 * kSecond, false},
  };
  for (const Case& c : cases) {
    engine::DeviceCameras::Pose(c.cameras, c.grant);
    // Makes each round count as a first opening. Left true by the round before, it would send the
    // next one down the later path, which has no blocker.
    manager->creatpanlfinsh = false;
    manager->ZorvARUIShow();
    EXPECT_TRUE(Part("Blocker")->activeSelf()) << c.what;
    EXPECT_TRUE(MyButton::isFreeze()) << c.what;
    EXPECT_TRUE(ZorvARFrontCamera::isfrontcamera) << c.what << ": front mode stays live";
    // Two frames of slack past the expected end: frame 2 without a camera, frame 123 with one,
    // since 1 + 2 * 60 + 2 = 123.
    Step(c.freeAfterFrames + 2);
    EXPECT_FALSE(front->opening()) << c.what;
    EXPECT_TRUE(Part("Front/Quad")->activeSelf()) << c.what;
    // The quad is shown in all three cases, but the texture plays only where a camera exists and
    // access was granted.
    EXPECT_EQ(front->CameraTexture->isPlaying(), c.playing) << c.what;
    EXPECT_TRUE(Part("Blocker")->activeSelf()) << c.what << ": the blocker stays 5 s";
    // Another 300 frames carry every case past the blocker's five seconds.
    Step(5 * kSecond);
    EXPECT_FALSE(Part("Blocker")->activeSelf()) << c.what;
    EXPECT_FALSE(MyButton::isFreeze()) << c.what;
    EXPECT_TRUE(manager->creatpanlfinsh);
    manager->ZorvARUIHide();
  }
  // A platform without any camera says so as information; it is no fault to warn of.
  EXPECT_GE(Lines(engine::LogLevel::Info, "No PlayingCamera Found!!!"), 1);
  EXPECT_EQ(Lines(engine::LogLevel::Warning, "No PlayingCamera Found!!!"), 0);
  // A later opening shows the controls at once, without the blocker.
  manager->ZorvARUIShow();
  EXPECT_FALSE(Part("Blocker")->activeSelf());
  EXPECT_TRUE(Part("ARUI")->activeSelf());
}

TEST_F(ARPageTest, AClosedOpeningFreesEverything) {
  engine::DeviceCameras::Pose({{"front", true}}, true);
  manager->ZorvARUIShow();
  // Frame 60 falls inside the opening, which the cases above expect to take 121 frames, so the
  // page is closed while work is still pending.
  Step(kSecond);
  manager->ClickHideAR();
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_FALSE(Part("Blocker")->activeSelf());
  EXPECT_FALSE(front->opening());
  EXPECT_FALSE(ZorvARFrontCamera::isfrontcamera);
  // Six seconds outlast both the camera opening and the blocker, so a step left running would have
  // had time to freeze the buttons again.
  Step(6 * kSecond);
  EXPECT_FALSE(MyButton::isFreeze()) << "nothing of the opening runs on";
}

TEST_F(ARPageTest, TheShutterPutsTheFramedRegionOnThePhotoPageWhichSavesItOnce) {
  manager->ZorvARUIShow();
  // Gives the first opening time to finish before the shutter is pressed.
  Step(6 * kSecond);
  controls->TakePhotos();
  EXPECT_FALSE(Part("ARUI/Buttons")->activeSelf()) << "the controls leave the picture";
  // The picture is ready some frames after the press, so the test waits just over a second before
  // reading it.
  Step(kSecond + 10);
  ASSERT_NE(ZorvARUIFunction::Global_ScreenShot_Tex, nullptr);
  // The expected size is worked out from the frame quad's own scale and the screen width, so it
  // follows the template instead of a fixed number.
  const auto [w, h] = ZorvARUIFunction::CaptureSize(Part("ARUI/ScreenQuad")->transform()->localScale(), engine::Screen::width());
  EXPECT_EQ(ZorvARUIFunction::Global_ScreenShot_Tex->width(), w);
  EXPECT_EQ(ZorvARUIFunction::Global_ScreenShot_Tex->height(), h);
  ASSERT_TRUE(Part("PhotoPage/Display")->activeSelf());
  // Taking a photo keeps it in memory; the file appears with the save button.
  EXPECT_FALSE(engine::Files::Exists(controls->GetPhotoreadAddr())) << "nothing written before a press";

  auto* display = Part("PhotoPage/Display")->GetComponent<ZorvPhotoUIFunctionIOS>();
  display->ClickSave();
  EXPECT_TRUE(engine::Files::Exists(controls->GetPhotoreadAddr()));
  EXPECT_EQ(photo::toastsShown, std::vector<std::string>{"AR_SuccessSave_Tips"});
  // The gallery copy carries the same file name as the photo in the game's own folder.
  const std::string inGallery =
      engine::Application::galleryPath() + "/" + std::filesystem::path(controls->GetPhotoreadAddr()).filename().string();
  EXPECT_FALSE(photo::ReadPng(inGallery).empty()) << "\"saved\" means the gallery holds the picture";

  // A gallery that cannot be written is no "saved".
  photo::toastsShown.clear();
  // A plain file now stands where the gallery folder would be, so nothing can be written below it.
  ASSERT_TRUE(engine::Files::WriteAllText((gallery.Path() / "blocked").string(), "a file, not a folder"));
  engine::Application::SetGalleryPath((gallery.Path() / "blocked").string());
  {
    engine::LogCapture log(true);
    // The photo's own file can still be written here; the gallery copy alone fails, and that is
    // enough for the failure toast.
    display->ClickSave();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot be written"));
  }
  EXPECT_EQ(photo::toastsShown, std::vector<std::string>{"AR_FailSave_Tips"});

  // A photo path that cannot be written stops the press at the failure toast.
  photo::toastsShown.clear();
  // This time the photo's own path fails, because its parent folders do not exist. The share press
  // has to end with the failure toast as its single message.
  controls->photoname = engine::Application::persistentDataPath() + "/missing/folder/x.png";
  display->ShareCurrenScreenShotDouyin();
  EXPECT_EQ(photo::toastsShown, std::vector<std::string>{"AR_FailSave_Tips"});

  Part("PhotoPage")->GetComponent<ZorvPhotoUIManagerIOS>()->ZorvDisplayPhotoUIHide();
  EXPECT_FALSE(Part("PhotoPage/Display")->activeSelf());
  EXPECT_TRUE(Part("ARUI/Buttons")->activeSelf()) << "the controls come back";
}

TEST_F(ARPageTest, APhotoTakenAfterTheDataFolderWentAwayIsStillSaved) {
  // A data folder of its own lets the test delete it without touching the one the other tests use.
  engine::testing::TempFolder elsewhere;
  const std::string before = engine::Application::persistentDataPath();
  engine::Application::SetPersistentDataPath((elsewhere.Path() / "data").string());
  const std::string data = engine::Application::persistentDataPath();
  manager->ZorvARUIShow();
  Step(6 * kSecond);
  (void)Quillon::PlayerPrefs::WaitForPendingWrites();
  // The pending writes are waited for first, since one landing during or after the removal could
  // bring the folder back and hide what is tested.
  std::error_code gone;
  std::filesystem::remove_all(data, gone);
  ASSERT_FALSE(gone) << gone.message();
  controls->TakePhotos();
  Step();
  // Checked a frame after the press, before the picture is done, so the folder is there by the
  // time the photo is saved.
  EXPECT_TRUE(engine::Files::DirectoryExists(data)) << "made again by the shutter";
  Step(kSecond + 10);
  ASSERT_TRUE(Part("PhotoPage/Display")->activeSelf());
  Part("PhotoPage/Display")->GetComponent<ZorvPhotoUIFunctionIOS>()->ClickSave();
  EXPECT_TRUE(engine::Files::Exists(controls->GetPhotoreadAddr()));
  EXPECT_EQ(photo::toastsShown, std::vector<std::string>{"AR_SuccessSave_Tips"});
  (void)Quillon::PlayerPrefs::WaitForPendingWrites();
  // Put back after the last writes have finished and before the temporary folder goes out of
  // scope, so no write is aimed at a removed path.
  engine::Application::SetPersistentDataPath(before);
}

TEST_F(ARPageTest, CaptureAndQuadSizesFollowTheFrameAndThePicture) {
  // The width fills the screen and the height keeps the frame's proportion: 1080 * 600 / 720 =
  // 900.
  EXPECT_EQ(ZorvARUIFunction::CaptureSize({720, 600, 0}, 1080), (std::pair<int, int>{1080, 900}));
  for (bool mirrored : {false, true}) {
    engine::DeviceCameras::Pose({{"front", true}}, true, 90, mirrored);
    engine::DeviceCameras::RequestUserAuthorization();
    Step();
    front->CameraTexture = std::make_shared<engine::WebCamTexture>("front", 1280, 720, 60);
    front->CameraTexture->Play();
    front->SetwebTextureQuad();
    // The factor is the picture's width over its height, about 1.78 for 1280 by 720.
    EXPECT_NEAR(front->xishu, 1280.0f / 720.0f, 1e-5f);
    // Mirroring shows in the sign of the horizontal scale: positive for a mirrored picture, not
    // positive for a plain one.
    EXPECT_EQ(front->webTextureQuadScale.x > 0.0f, mirrored);
  }
}

TEST_F(ARPageTest, TheFrontModelStaysInItsBoxAndTheScoreReadsAsTheRanking) {
  auto* posing = page->GetComponentInChildren<ZorvARFrontTouchManager>(true);
  engine::Transform* holder = posing->Model->transform();
  // Starts 0.1 below the upper limit of 3.5, so the move that follows has to be cut short.
  holder->SetLocalPosition({0.0f, 3.4f, 0.0f});
  posing->MoveModel(100);
  EXPECT_FLOAT_EQ(holder->localPosition().y, 3.5f);
  // Far more than the box allows, so the result is the left limit itself, -0.4.
  posing->MoveModelX(-10000);
  EXPECT_FLOAT_EQ(holder->localPosition().x, -0.4f);
  engine::Label* best = Part("ARUI/DisInfo")->transform()->GetChild(1)->gameObject()->GetComponent<engine::Label>();
  // The three values cover the grouping of thousands, a real score of zero, and -1, which shows
  // the invitation to play instead of a number.
  for (auto [stored, shown] : {std::pair{1200000, "1,200,000"}, {0, "0"}, {-1, "PLAY AT LEAST ONCE TO ENTER THE LEADERBOARD"}}) {
    Quillon::PlayerPrefs::SetInt(GMKeys::K_HIS_MAX_S(), stored, true);
    controls->PlayerInfoDisplay();
    EXPECT_EQ(best->text(), shown);
  }
}

TEST_F(ARPageTest, TheNicknameLosesItsLineBreaksAndAnUnreadableRecordShowsPlayer) {
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  engine::Label* name = Part("ARUI/DisInfo/Name")->GetComponent<engine::Label>();
  // The nickname is stored as Base64 inside the JSON record, which is how a line break can get
  // into it.
  user->SetZorvUserInfo(R"({"nickName":")" + Core::Kernel::Cipher::Base64Ex::Encode("Ann\nLee") + R"("})");
  controls->PlayerInfoDisplay();
  EXPECT_EQ(name->text(), "AnnLee");
  // Text that does not parse as a record must not keep the previous name on the label: "AnnLee"
  // has to give way to "Player".
  user->SetZorvUserInfo("not a record");
  controls->PlayerInfoDisplay();
  EXPECT_EQ(name->text(), "Player");
}

TEST_F(ARPageTest, TheAlbumShowsItsEmptyStateAndLeadsBackWhereItWasOpened) {
  auto* album = Part("Album")->GetComponent<ZorvPhotoUIManager>();
  // Enters the album from the role page, so the bar offers the way back there and hides the one to
  // the AR page.
  album->ZorvRolePhotoUIShow();
  EXPECT_TRUE(Part("Album/Repo")->activeSelf());
  // With no photos, both the position and the total read zero.
  EXPECT_EQ(Part("Album/Repo/Content/Index")->GetComponent<engine::Label>()->text(), "0/0");
  EXPECT_TRUE(Part("Album/Repo/Bar/RoleReturn")->activeSelf());
  EXPECT_FALSE(Part("Album/Repo/Bar/ARReturn")->activeSelf());
  album->ZorvRolePhotoUIHide();
  EXPECT_FALSE(Part("Album/Repo")->activeSelf());
}

}  // namespace

namespace {

// The first opening of an installation marks the first-visit event's flag in the save; later
// openings find it set.
TEST_F(ARPageTest, TheFirstOpeningMarksTheFirstVisitOnceInTheSave) {
  // Removes the mark, so the next opening counts as the first of an installation whatever the save
  // held.
  Quillon::PlayerPrefs::DeleteKey("K_F_AR");
  photo::clicksSent.clear();
  engine::DeviceCameras::Pose({}, false);
  manager->ZorvARUIShow();
  EXPECT_TRUE(Quillon::PlayerPrefs::HasKey("K_F_AR")) << "the first visit was not marked";
  manager->ZorvARUIHide();
  manager->ZorvARUIShow();
  EXPECT_TRUE(Quillon::PlayerPrefs::HasKey("K_F_AR"));
  // The click is reported on each opening, two here, and does not depend on the flag.
  EXPECT_EQ(std::count(photo::clicksSent.begin(), photo::clicksSent.end(), "AR_Click_AR_Info"), 2);
}

// Front mode shows a copy of the role page's heroine in the page's frame: the page's model
// picture sees all of her, standing the height of most of the frame, and facing the player.
TEST_F(ARPageTest, FrontModeStandsTheRolePagesHeroineInTheFrame) {
  // The role page as the photo mode finds it: page, then its model container second, then her.
  engine::GameObject* role = engine::GameObject::Create("RoleUi");
  engine::GameObject* rolePage = engine::GameObject::Create("RolePageFinal");
  rolePage->transform()->SetParent(role->transform(), false);
  // Takes the first child slot, which makes the container the second child, where the photo mode
  // looks for it.
  engine::GameObject::Create("Shadow")->transform()->SetParent(rolePage->transform(), false);
  engine::GameObject* container = engine::GameObject::Create("ModelContainer");
  container->transform()->SetParent(rolePage->transform(), false);
  engine::GameObject* heroine = engine::GameObject::Create("Heroine");
  heroine->transform()->SetParent(container->transform(), false);
  auto body = std::make_shared<engine::Mesh>();
  // Three vertices are enough to give bounds 1.2 high, from y 0 to y 1.2, and a front that reaches
  // further along +z than the back does along -z.
  body->SetVertices({{-0.2f, 0.0f, -0.1f}, {0.2f, 1.2f, 0.1f}, {0.0f, 0.6f, 0.3f}});  // her nose at +z
  heroine->AddComponent<engine::MeshFilter>()->SetSharedMesh(body);
  heroine->AddComponent<engine::MeshRenderer>();
  auto* posing = page->GetComponentInChildren<ZorvARFrontTouchManager>(true);
  // The posing component finds the heroine through this transform, so it is set before the page
  // opens.
  posing->Role = role->transform();
  // No camera is posed: the heroine has to appear even without a live picture behind her.
  engine::DeviceCameras::Pose({}, false);
  manager->ZorvARUIShow();
  Step(2);
  // Exactly one child: the copy is made once and nothing else stands in the holder.
  ASSERT_EQ(posing->Model->transform()->childCount(), 1);
  engine::GameObject* copy = posing->Model->transform()->GetChild(0)->gameObject();
  auto* picture = Part("Front/Camera")->GetComponentInChildren<engine::ModelViewWidget>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->subject(), posing->Model->transform());
  const engine::Camera* camera = picture->camera();
  ASSERT_NE(camera, nullptr);
  const engine::Bounds box = copy->GetComponent<engine::MeshRenderer>()->bounds();
  // Feet and head are taken at the middle of the bounds, at their lowest and highest y, and
  // projected to viewport coordinates, where 0 to 1 spans the picture.
  const engine::Vector3 feet = camera->WorldToViewportPoint({box.center().x, box.min.y, box.center().z});
  const engine::Vector3 head = camera->WorldToViewportPoint({box.center().x, box.max.y, box.center().z});
  for (const engine::Vector3& seen : {feet, head}) {
    EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << seen.x << " " << seen.y;
    // Being inside the picture is not enough: a depth outside the clip planes would leave her
    // undrawn.
    EXPECT_TRUE(seen.z > camera->nearClipPlane() && seen.z < camera->farClipPlane()) << seen.z;
  }
  EXPECT_GT(head.y - feet.y, 0.6f) << "she fills most of the frame's height";
  // Facing the player: her front (+z) points back along the picture camera's view.
  const engine::Vector3 front = copy->transform()->TransformDirection({0.0f, 0.0f, 1.0f});
  // Both directions have unit length, so -1 would mean looking straight at the camera; below -0.5
  // keeps her within 60 degrees of that.
  EXPECT_LT(engine::Vector3::Dot(front, camera->transform()->forward()), -0.5f);
}

}  // namespace
