// The settings store's save against a failing disk and a crash at every step of its write.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"
#include "testing/TempFolder.h"
#include "testing/WriteSteps.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, Prefs::Value, std::less<>>;

const Values kOld = {{"K_P_YY", std::string("English")}, {"GAME_MODE_KEY", 1}};
// Long enough that its file takes several writes, with every value changed or added.
const Values kNew = {{"K_P_YY", std::string(90, 'x')}, {"GAME_MODE_KEY", 2}, {"K_GC_VA", 0.5f}};

void SaveValues(const fs::path& file, const Values& values) {
  Prefs prefs(file);
  prefs.DeleteAll();
  for (const auto& [key, value] : values) {
    std::visit([&prefs, &key](const auto& v) {
      using T = std::decay_t<decltype(v)>;
      if constexpr (std::is_same_v<T, int>) prefs.SetInt(key, v);
      else if constexpr (std::is_same_v<T, float>) prefs.SetFloat(key, v);
      else prefs.SetString(key, v);
    }, value);
  }
  (void)prefs.Save();
}

bool AnyDamagedCopy(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
  }
  return false;
}

TEST(PrefsCrashTest, AFailureOrACrashAtEveryStepOfASaveLeavesTheOldStoreOrTheNewWhole) {
  testing::TempFolder folder;
  const fs::path file = folder.Path() / std::string(Prefs::kFileName);
  SaveValues(file, kOld);
  const std::vector<Files::WriteStep> steps = testing::WriteSteps([&] { SaveValues(file, kNew); });
  ASSERT_GE(steps.size(), 7u) << "open, several writes, sync, rename, directory sync";
  LogCapture quiet(true);  // every failed save says so

  for (bool crash : {false, true}) {
    for (int n = 0; n < static_cast<int>(steps.size()); ++n) {
      SCOPED_TRACE(::testing::Message() << (crash ? "killed" : "failed") << " at step " << n << " of " << steps.size());
      SaveValues(file, kOld);
      if (crash) {
        ASSERT_TRUE(testing::KillAtWriteStep(n, [&] { SaveValues(file, kNew); }));
      } else {
        testing::FailWriteStep(n, [&] { SaveValues(file, kNew); });
      }
      const Prefs restarted(file);
      // Once the temporary file is renamed over the store, the new one is what a start finds.
      EXPECT_EQ(restarted.values(), n > testing::LastRename(steps) ? kNew : kOld);
      EXPECT_FALSE(AnyDamagedCopy(folder.Path()));
    }
  }
}

TEST(PrefsCrashTest, AHalfWrittenStoreIsSetAsideAndItsWholeLinesKept) {
  testing::TempFolder folder;
  const fs::path file = folder.Path() / std::string(Prefs::kFileName);
  SaveValues(file, kNew);
  const std::string whole = *Files::ReadAllText(file);
  ASSERT_TRUE(Files::WriteAllText(file, whole.substr(0, whole.size() - 20)));  // the long text is cut

  LogCapture log(true);
  const Prefs restarted(file);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
  EXPECT_TRUE(AnyDamagedCopy(folder.Path()));
  EXPECT_EQ(restarted.GetInt("GAME_MODE_KEY"), 2);
  EXPECT_FALSE(restarted.HasKey("K_P_YY"));
}

}  // namespace
}  // namespace engine
