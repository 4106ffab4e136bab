/*
 * Runs the loader against table files written for each test and against texts put into the shared
 * download pool. The cases follow the loader's order of sources: pool, downloaded bundle, packaged
 * table, and then the deciphering with its key. The pool, the data path and the key setting
 * outlive a single test, so the tests that change them put them back at the end.
 */
#include "core/tables/DownLoadServer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "core/ZorvServiceFactory.h"
#include "core/tables/AssetBundelPool.h"
#include "core/tables/LoadResource.h"
#include "engine/platform/Application.h"
#include "engine/resources/AssetBundle.h"
#include "testing/TempFolder.h"
#include "core/tables/TableKey.h"
#include "testing/EngineTest.h"
#include "testing/TableFolder.h"

namespace {

// Members are built in the order they are declared, so the table folder is in place before the
// loader is fetched. The reference is good only while the loader's object exists.
class DownLoadServerTest : public engine::EngineTest {
 protected:
  engine::testing::TableFolder tables;
  DownLoadServer& loader = *DownLoadServer::GetInstance();
};

// The path starts at the folder named by the environment variable, or at the working folder when
// it is not set. Binary mode keeps the bytes as they are, and a file that cannot be opened gives
// an empty string instead of an error.
std::string SourceFile(const std::string& relative) {
  const char* root = std::getenv("ZORV_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(root != nullptr ? root : ".") / relative, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(DownLoadServerTest, DecodesATableEncipheredByAStandardTool) {
  // Made once with OpenSSL from the key derivation (AES-256-CBC, key SHA-256 and IV MD5 of the
  // key text), independently of our cipher code:
  //   K=$(printf %s kestrowl_pavu | openssl dgst -sha256 -hex | sed 's/.*= //')
  //   IV=$(printf %s kestrowl_pavu | openssl dgst -md5 -hex | sed 's/.*= //')
  //   printf 'Stage\tSpeed\n1\t22.5\n2  24\t速度\n' |
  //     openssl enc -aes-256-cbc -K $K -iv $IV -base64 -A > OpensslLevelSpeed.txt
  const std::string fixture = SourceFile("core/tables/testdata/OpensslLevelSpeed.txt");
  // Stops the test here when the file was not found, since the comparisons below would then say
  // nothing about deciphering.
  ASSERT_FALSE(fixture.empty());
  // The fixture is enciphered already, so it is written as it is; Write would encipher it a second
  // time.
  tables.WriteRaw("OpensslLevelSpeed", fixture);
  EXPECT_EQ(loader.Load("OpensslLevelSpeed", true), "Stage\tSpeed\n1\t22.5\n2  24\t速度\n");
  EXPECT_EQ(loader.Load("OpensslLevelSpeed", false), fixture);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(DownLoadServerTest, ADownloadedTextReplacesThePackagedOneUnlessItIsEmpty) {
  tables.Write("DownloadedSpeed", "packaged");
  AssetBundelPool& pool = AssetBundelPool::Instance();
  pool.AddTxtFileWithName("DownloadedSpeed", "");
  EXPECT_EQ(loader.Load("DownloadedSpeed", true), "packaged");
  // The pool's text goes through the same deciphering as a packaged one, so it has to be
  // enciphered with the table key to come back as "downloaded".
  const std::string downloaded = Core::Kernel::StreamHelper::Encrypt("downloaded", TableKey::Text()).text.value();
  pool.AddTxtFileWithName("DownloadedSpeed", downloaded);
  EXPECT_EQ(loader.Load("DownloadedSpeed", true), "downloaded");
  // Empties the entry again so that the shared pool does not carry this text into other tests.
  pool.AddTxtFileWithName("DownloadedSpeed", "");
}

// A bundle that the downloaded map names replaces the packaged table; a map entry whose bundle
// is missing is an error the loader logs, and the table then reads as empty.
TEST_F(DownLoadServerTest, ATableInADownloadedBundleNamedByTheMapReplacesThePackagedOne) {
  engine::testing::TempFolder data;
  // The path is a setting of the whole process, so the old value is kept for the end of the test.
  const std::string before = engine::Application::persistentDataPath();
  engine::Application::SetPersistentDataPath(data.Path().string());
  ZorvServiceFactory::DestoryServiceFactory();
  tables.Write("BundledSpeed", "packaged");
  tables.Write("LostSpeed", "packaged too");
  // Opening a file for writing does not create its folders, and Cdn() is asked only after the data
  // path has been changed.
  std::filesystem::create_directories(LoadResource::Resources::Cdn());
  const std::vector<std::uint8_t> packed = engine::AssetBundle::Pack("speed", {}, {{"BundledSpeed.txt", "from the bundle"}});
  // The stream is a temporary that closes at the end of this statement, so the bundle is complete
  // on disk before the first load.
  std::ofstream(LoadResource::Resources::Cdn() + "speed.bundle", std::ios::binary)
      .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
  AssetBundelPool& pool = AssetBundelPool::Instance();
  // The map names two bundles but only speed.bundle was written, which makes LostSpeed the case of
  // a missing bundle.
  pool.AddTxtFileWithName("dynamicUpdataData", "Name\tBundle\nBundledSpeed\tspeed.bundle\nLostSpeed\tlost.bundle\n");

  EXPECT_EQ(loader.Load("BundledSpeed", false), "from the bundle");
  // The packaged "packaged too" is not used as a substitute once the map names a bundle for the
  // table.
  EXPECT_EQ(loader.Load("LostSpeed", false), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Load txtName = LostSpeed"));

  pool.AddTxtFileWithName("dynamicUpdataData", "");
  ZorvServiceFactory::DestoryServiceFactory();
  engine::Application::SetPersistentDataPath(before);
}

TEST_F(DownLoadServerTest, FailuresAreLoggedAndGiveWhatWasHeld) {
  EXPECT_EQ(loader.Load("NoSuchTable", true), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Load txtName = NoSuchTable,erro = "));

  tables.Write("OtherKey", "secret rows", "another key text");
  // Reads the enciphered text first, to have something to compare the failed deciphering with.
  const std::string sealed = loader.Load("OtherKey", false);
  EXPECT_EQ(loader.Load("OtherKey", true), sealed);  // wrong key: the text comes back undeciphered
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Load txtName = OtherKey,erro = "));

  // A null pointer converts directly to the asset pointer, so this call picks the overload that
  // takes an asset, not the one that takes a name.
  EXPECT_EQ(loader.Load(nullptr, true), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_textAsset为空"));
  const engine::TextAsset asset{"Asset", Core::Kernel::StreamHelper::Encrypt("rows", TableKey::Text()).text.value()};
  EXPECT_EQ(loader.Load(&asset, true), "rows");
}

TEST_F(DownLoadServerTest, TheKeySettingReplacesTheDefaultKey) {
  tables.Write("Rekeyed", "rows", "another key text");
  ::setenv(std::string(TableKey::kSetting).c_str(), "another key text", 1);
  // The setting is made after the loader exists and still takes effect, so the key must not be
  // fixed when the loader is made.
  EXPECT_EQ(loader.Load("Rekeyed", true), "rows");
  ::unsetenv(std::string(TableKey::kSetting).c_str());
  // With the setting removed, the same file is tried with the default key and comes back
  // undeciphered.
  EXPECT_NE(loader.Load("Rekeyed", true), "rows");
}

TEST_F(DownLoadServerTest, TheLoaderIsMadeAgainAfterItsObjectIsGone) {
  DownLoadServer* first = DownLoadServer::GetInstance();
  EXPECT_EQ(first, &loader);
  EXPECT_EQ(first->gameObject()->name(), "downLoad");
  // The object goes at once, so `loader` and `first` must not be used after this line.
  engine::Object::DestroyImmediate(first->gameObject());
  DownLoadServer* second = DownLoadServer::GetInstance();
  // The two pointers are not compared, which would prove nothing: a new component may be given the
  // memory of the old one.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject()->name(), "downLoad");
}

}  // namespace
