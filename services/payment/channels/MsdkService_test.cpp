#include "services/payment/channels/MsdkService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "services/payment/channels/DeviceInfo.h"
#include "services/payment/device/SimulatedChannelSdks.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"

namespace msdk_test {

// PayNotices: the pay and spinner notifications, by name, in order.
class PayNotices : public engine::ComponentOf<PayNotices> {
 public:
  static void Messages(engine::MessageTable& table) {
    table.Add(ZORV_MESSAGE(PayNotices, SDKPaySuccess));
    table.Add(ZORV_MESSAGE(PayNotices, SDKPayFail));
    table.Add(ZORV_MESSAGE(PayNotices, SDKPayCancel));
    table.Add(ZORV_MESSAGE(PayNotices, LoadingPnaelHide));
  }
  void SDKPaySuccess() { seen.emplace_back("success"); }
  void SDKPayFail() { seen.emplace_back("fail"); }
  void SDKPayCancel() { seen.emplace_back("cancel"); }
  void LoadingPnaelHide() { seen.emplace_back("hide"); }
  std::vector<std::string> seen;
};

class MsdkTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    SimulatedCarrierPay::ResetForTesting();
    notices = engine::GameObject::Create("Notices")->AddComponent<PayNotices>();
    for (std::string_view name : {NotificationConstant::UI_SDK_PAY_SUCCESS, NotificationConstant::UI_SDK_PAY_FAIL,
                                  NotificationConstant::UI_SDK_PAY_CANCLE, NotificationConstant::UI_LOADING_JUHUA_PANEL_HIDE}) {
      NotificationCenter::DefaultCenter()->AddObserver(notices, name);
    }
  }
  void TearDown() override {
    SimulatedCarrierPay::ResetForTesting();
    MyButton::SetIsFreeze(false);
  }
  PayNotices* notices = nullptr;
};

TEST_F(MsdkTest, APayResultPostsSuccessCancelOrFailure) {
  const struct {
    const char* index;
    const char* posted;
  } rows[] = {{"0", "success"}, {"1", "cancel"}, {"-1", "cancel"}, {"2", "fail"}, {"", "fail"}};
  MsdkService* msdk = MsdkService::SharedMsdkService();
  for (const auto& row : rows) {
    notices->seen.clear();
    msdk->UnipayCallBack(row.index);
    EXPECT_EQ(notices->seen, std::vector<std::string>{row.posted}) << row.index;
  }
  // The carrier's receiver: three words post, any other logs "defult".
  UnicomPaySdk* carrier = UnicomPaySdk::SharedCMCCSDK();
  notices->seen.clear();
  engine::LogCapture log(true);
  for (const char* status : {"success", "fail", "cancel", "Success"}) carrier->CallBackMessgae(status);
  EXPECT_EQ(notices->seen, (std::vector<std::string>{"success", "fail", "cancel"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "defult"));

  // The revive page's pay goes to the activity, whose plug-ins answer both receivers by name.
  notices->seen.clear();
  SimulatedCarrierPay::unipayIndex = "-1";
  MsdkService::SharedMsdkService()->LaunchPay(60);
  EXPECT_EQ(SimulatedCarrierPay::launched, std::vector<std::string>{"60"});
  EXPECT_EQ(notices->seen, (std::vector<std::string>{"cancel", "success"}));
}

TEST_F(MsdkTest, TheFeedbackKeepsFlagAndDescriptionAndAFreshImageIndexReadsZero) {
  MsdkService* msdk = MsdkService::SharedMsdkService();
  msdk->OnFeedbackNotify("3|ok|dropped");
  EXPECT_EQ(MsdkService::GetMessage(), "flag=3 desc=ok");
  msdk->OnFeedbackNotify("no bar");
  msdk->OnFeedbackNotify("x|bad");
  EXPECT_EQ(MsdkService::GetMessage(), "flag=3 desc=ok");

  Quillon::PlayerPrefs::DeleteKey(std::string(MsdkService::kImageIndex));
  EXPECT_EQ(MsdkService::GetImageIndex(), 0);
  EXPECT_TRUE(Quillon::PlayerPrefs::HasKey(MsdkService::kImageIndex));
}

TEST_F(MsdkTest, AShareDeletesTheLastShotsCapturesTheNextAndEndsAtItsTimeLimit) {
  const std::filesystem::path data = engine::Application::persistentDataPath();
  MsdkService::SetImageIndex(0);
  for (const char* old : {"Screenshot0.png", "Screenshot-1.png", "Screenshot-2.png", "Screenshot-3.png"}) {
    std::ofstream(data / old) << "old";
  }
  MsdkService* msdk = MsdkService::SharedMsdkService();
  msdk->Share();
  EXPECT_TRUE(MyButton::isFreeze());
  EXPECT_FALSE(std::filesystem::exists(data / "Screenshot0.png"));
  EXPECT_FALSE(std::filesystem::exists(data / "Screenshot-2.png"));
  EXPECT_TRUE(std::filesystem::exists(data / "Screenshot-3.png")) << "only the last three";
  Step(90);
  EXPECT_TRUE(std::filesystem::exists(data / "Screenshot1.png"));
  EXPECT_EQ(MsdkService::GetImageIndex(), 1);
  EXPECT_FALSE(MyButton::isFreeze());

  // A picture that never lands: the freeze lifts at the limit, the index stays.
  MsdkService::shareLimitSeconds = 3.0f;
  engine::LogCapture log(true);
  msdk->Share();
  Step(1);
  std::filesystem::remove(data / "Screenshot2.png");
  notices->seen.clear();
  Step(60 * 2);
  EXPECT_TRUE(MyButton::isFreeze()) << "still waiting";
  Step(60 * 2);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(notices->seen, std::vector<std::string>{"hide"});
  EXPECT_EQ(MsdkService::GetImageIndex(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "did not appear"));
  MsdkService::shareLimitSeconds = 10.0f;
}

TEST_F(MsdkTest, LoadFileReadsOnlyAPlainNameAndTheLoadSceneNeedsItsScene) {
  engine::LogCapture log(true);
  for (const char* refused : {"../secret.txt", "a/b.txt", "..", ""}) EXPECT_EQ(MsdkService::LoadFile(refused), "") << refused;
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "plain file name"));
  MsdkService* msdk = MsdkService::SharedMsdkService();
  msdk->StartRoutine(msdk->GotoLoadScene());
  Step(60 * 3 + 5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no scene UI_0320_Final"));
}

TEST(DeviceInfoTest, TheClassIsTheProductOfTheThreeGrades) {
  const engine::DeviceFacts kept = engine::Device::facts();
  const struct {
    int mhz, api, mb;
    Tavori::DeviceInfo::HardwareLevel level;
  } rows[] = {
      {2400, 26, 4096, Tavori::DeviceInfo::HardwareLevel::Medium},
      {2800, 29, 8192, Tavori::DeviceInfo::HardwareLevel::High},
      {2800, 23, 8192, Tavori::DeviceInfo::HardwareLevel::Low},
      {2000, 29, 8192, Tavori::DeviceInfo::HardwareLevel::Low},
      {2001, 28, 6001, Tavori::DeviceInfo::HardwareLevel::High},
      {2800, 29, 3000, Tavori::DeviceInfo::HardwareLevel::Low},
      {2800, 29, 6000, Tavori::DeviceInfo::HardwareLevel::High},
      {2700, 27, 6000, Tavori::DeviceInfo::HardwareLevel::Medium},
  };
  for (const auto& row : rows) {
    engine::DeviceFacts phone = kept;
    phone.processorFrequency = row.mhz;
    phone.apiLevel = row.api;
    phone.systemMemorySize = row.mb;
    engine::Device::SetFacts(phone);
    Tavori::DeviceInfo::Init();
    EXPECT_EQ(Tavori::DeviceInfo::current_TotalLevel(), row.level) << row.mhz << "/" << row.api << "/" << row.mb;
    EXPECT_EQ(Tavori::DeviceInfo::androidSDK_Level(), row.api);
  }
  engine::DeviceFacts exact = kept;
  exact.processorFrequency = 2000;
  exact.systemMemorySize = 6000;
  exact.apiLevel = 28;
  engine::Device::SetFacts(exact);
  Tavori::DeviceInfo::Init();
  EXPECT_EQ(Tavori::DeviceInfo::cpu_Level(), Tavori::DeviceInfo::HardwareLevel::Low);
  EXPECT_EQ(Tavori::DeviceInfo::sysMemory_Level(), Tavori::DeviceInfo::HardwareLevel::Medium);
  exact.systemMemorySize = 3000;
  engine::Device::SetFacts(exact);
  Tavori::DeviceInfo::Init();
  EXPECT_EQ(Tavori::DeviceInfo::sysMemory_Level(), Tavori::DeviceInfo::HardwareLevel::Low);
  engine::Device::SetFacts(kept);
}

}  // namespace msdk_test
