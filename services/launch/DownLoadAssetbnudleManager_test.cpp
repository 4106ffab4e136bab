/*
 * Checks the loader against real bundle files: each test packs small bundles into a temporary data
 * folder, starts the loader and steps a few frames. The outcome is read from the loader's own
 * list, from the process-wide AssetBundelPool and from a counter that the completion callback
 * raises.
 */
#include "services/launch/DownLoadAssetbnudleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/tables/AssetBundelPool.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace {

class PackagedBundlesTest : public engine::EngineTest {
 protected:
  // The data path is set first because StreamingAssets() lies under it. The folder must then be
  // made, since std::ofstream creates no directories.
  void SetUp() override {
    before = engine::Application::dataPath();
    engine::Application::SetDataPath(folder.Path().string());
    std::filesystem::create_directories(DownLoadAssetbnudleManager::StreamingAssets());
  }
  void TearDown() override { engine::Application::SetDataPath(before); }
  // The one asset carries the bundle's name, as the loader looks it up by that: "home_props_a"
  // holds "home_props_a.txt".
  void Write(const std::string& name, const std::string& data) {
    const std::vector<std::uint8_t> packed = engine::AssetBundle::Pack(name, {}, {{name + ".txt", data}});
    std::ofstream(DownLoadAssetbnudleManager::StreamingAssets() + name + ".assetbundle", std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
  }
  engine::testing::TempFolder folder;
  std::string before;
};

TEST_F(PackagedBundlesTest, EveryListedBundleReachesTheCacheAndTheCompletionRunsOnceWhenTheLastIsIn) {
  Write("ShaderDepend", "shaders");
  Write("home_props_a", "a");
  Write("home_props_b", "b");
  auto* loader = engine::GameObject::Create("loader")->AddComponent<DownLoadAssetbnudleManager>();
  loader->downPathListInfo = {{"home_props_a", 1}, {"home_props_b", 1}};
  int done = 0;
  loader->downloadCompelete = [&done] { ++done; };
  loader->StartDown();
  EXPECT_EQ(done, 0);
  // The frames cover the shader bundle, the frame after it and the side-by-side loads.
  Step(4);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(loader->downedPathListInfo, (std::vector<std::string>{"home_props_a", "home_props_b"}));
  const auto kept = std::static_pointer_cast<const engine::TextAsset>(AssetBundelPool::Instance().GetAssetBundle("home_props_b"));
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->text(), "b");
  EXPECT_NE(AssetBundelPool::Instance().GetAssetBundle("ShaderDepend"), nullptr);
}

TEST_F(PackagedBundlesTest, AMissingBundleIsLoggedAndTheListNeverCompletes) {
  Write("home_props_c", "c");
  auto* loader = engine::GameObject::Create("loader")->AddComponent<DownLoadAssetbnudleManager>();
  // "ShaderDepend" is not written in this test either, so "home_props_c" arriving also shows that
  // the list goes on without the shader bundle.
  loader->downPathListInfo = {{"home_props_c", 1}, {"not_packaged", 1}};
  int done = 0;
  loader->downloadCompelete = [&done] { ++done; };
  engine::LogCapture log(true);
  loader->StartDown();
  Step(4);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(loader->downedPathListInfo, std::vector<std::string>{"home_props_c"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not_packaged"));
}

}  // namespace
