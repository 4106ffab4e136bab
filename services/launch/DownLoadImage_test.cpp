/*
 * Runs the picture downloader against the local test server and checks what it reports, saves and
 * caches, then checks the content cache by itself. Fetch drives one download from start to end and
 * returns the reported outcomes, while the server's journal shows whether a request was made. The
 * picture folder is emptied around each test, but the cache is process-wide and keeps its
 * pictures.
 */
#include "services/launch/DownLoadImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/tables/AssetBundelPool.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "testing/AccountServerFixture.h"

namespace {

namespace fs = std::filesystem;

class DownLoadImageTest : public AccountServerFixture {
 protected:
  void SetUp() override {
    // A picture left in the folder would be taken from there, and the test would see no fetch.
    fs::remove_all(DownLoadImage::ImageFolder());
    // A 2 by 1 picture; the seeded ones are the server's 8 by 8 placeholders.
    const std::optional<engine::Bytes> png = engine::Base64::Decode(
        "iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR4nGP4z8DwH4QBEfcD/ePF9e8AAAAASUVORK5CYII=");
    ASSERT_TRUE(png);
    local->WithStore([&](zorv_server::ServerStore& store) { store.PutFile("image", "event_board.png", engine::ToText(*png)); });
  }
  void TearDown() override { fs::remove_all(DownLoadImage::ImageFolder()); }

  // Fetch: the outcomes the callback reported, after the last picture.
  std::vector<bool> Fetch(std::vector<std::string> urls) {
    // A new component for each run, so hasDownLoad starts empty and its size can be compared with
    // the list.
    auto* images = engine::GameObject::Create("Images")->AddComponent<DownLoadImage>();
    images->imagesDownLists = std::move(urls);
    std::vector<bool> outcomes;
    images->downLoadAllAsseteCompeleteEvent = [&](bool ok) { outcomes.push_back(ok); };
    local->ClearJournal();
    images->SartDownImages();
    // A false does not end the wait, because later pictures may still be on their way; a run that
    // never reports true uses up the whole 800 ms.
    StepUntil([&] { return !outcomes.empty() && outcomes.back(); }, std::chrono::milliseconds(800));
    // Further frames give a surplus report the time to show up in the outcomes.
    Step(5);
    // The stored callback refers to the local `outcomes`, so the component must be gone before
    // this function returns.
    engine::Object::DestroyImmediate(images->gameObject());
    return outcomes;
  }
};

TEST_F(DownLoadImageTest, APictureIsFetchedOncePerDeviceAndThePlaceholderIsNeitherSavedNorCached) {
  const std::string board = local->BaseUrl() + "/image/event_board.png";
  const std::string placeholder = local->BaseUrl() + "/image/w101.png";  // 8 by 8
  EXPECT_EQ(Fetch({board, placeholder}), std::vector<bool>{true});
  EXPECT_TRUE(fs::exists(DownLoadImage::ImageFolder() + "event_board.png"));
  EXPECT_FALSE(fs::exists(DownLoadImage::ImageFolder() + "w101.png"));
  ASSERT_TRUE(AssetBundelPool::Instance().GetImageWithName("event_board"));
  EXPECT_EQ(AssetBundelPool::Instance().GetImageWithName("event_board")->width, 2);
  EXPECT_FALSE(AssetBundelPool::Instance().GetImageWithName("w101"));

  // The file saved by the first run is found before a request is made, and the URL still counts as
  // done.
  EXPECT_EQ(Fetch({board}), std::vector<bool>{true});
  EXPECT_EQ(local->Journal().size(), 0u) << "the device's copy serves";
}

TEST_F(DownLoadImageTest, AFailedPictureCallsBackFalseAndTheRestStillArrive) {
  engine::LogCapture log(true);
  EXPECT_EQ(Fetch({}), std::vector<bool>{false});
  // The first URL reports false and the second is fetched after it; 1 finished of 2 gives no
  // closing true. The picture may already be in the cache, but the missing file alone is enough to
  // cause a fetch.
  EXPECT_EQ(Fetch({local->BaseUrl() + "/image/missing.png", local->BaseUrl() + "/image/event_board.png"}),
            std::vector<bool>{false});
  EXPECT_TRUE(fs::exists(DownLoadImage::ImageFolder() + "event_board.png"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "download url =["));
}

TEST(AssetBundelPoolTest, TheFirstBundleObjectUnderANameStaysAndBytesAreReplaced) {
  AssetBundelPool& pool = AssetBundelPool::Instance();
  const auto first = std::make_shared<int>(1);
  pool.AddAssetBundle("pool-test", first);
  pool.AddAssetBundle("pool-test", std::make_shared<int>(2));
  EXPECT_EQ(pool.GetAssetBundle("pool-test"), first);
  // A bundle object does not count as data under the same name; the bytes are added below.
  EXPECT_FALSE(pool.GetIsContianData("pool-test"));
  pool.AddBytesWithName("pool-test", {1, 2});
  pool.AddBytesWithName("pool-test", {3});
  EXPECT_EQ(pool.GetBytesWithName("pool-test"), std::vector<std::uint8_t>{3});
  EXPECT_TRUE(pool.GetBytesWithName("pool-test-missing").empty());
}

}  // namespace
