#include "server/account/SignUpAndLogInWindowControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "services/account/ChannelBridge.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/ZorvHttpClien.h"
#include "services/account/ByteSDKManager.h"
#include "services/account/ZorvThirdAccounts.h"
#include "server/account/ZorvGuideChangeName.h"
#include "core/SecretKeyFactory.h"
#include "home/settings/SettingUIManager.h"
#include "home/settings/SettingUiController.h"
#include "services/account/ZorvUser.h"
#include "services/net/GameGate.h"
#include "testing/AccountServerFixture.h"
#include "ui/UiPages.h"

namespace {

ZorvUserInfoService* Wallet() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

class SignUpWindowTest : public AccountServerFixture {
 protected:
  // Window: the sign-up window of a settings page template, without the rest of the page.
  SignUpAndLogInWindowControl* Window() {
    engine::GameObject* page = UiPages::Load("UI/SettingContainer_new", nullptr);
    engine::GameObject* signUp = page->transform()->Find("Container/WindowParent/SignUpAndLogInPage")->gameObject();
    signUp->SetActive(true);
    return signUp->GetComponent<SignUpAndLogInWindowControl>();
  }
  void Type(SignUpAndLogInWindowControl* window, const std::string& name, const std::string& password) {
    window->usernameLabel->SetValue(name);
    window->passwordLabel->SetValue(password);
  }
  SignUpAndLogInWindowControl::ShowWarning Recorder() {
    return [this](const std::string& title, const std::string& text, std::function<void()> action, const std::string&) {
      warnings.push_back(title + "|" + text);
      pending = std::move(action);
    };
  }
  void SignIn() {
    GameGate::sharedInstance()->StartRequ();
    ASSERT_TRUE(StepUntil([] { return GameGate::sharedInstance()->isgettime; }));
    Step(70);
    ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, nullptr), nullptr);
    Step();
  }

  std::vector<std::string> warnings;
  std::function<void()> pending;
};

TEST_F(SignUpWindowTest, TheInputChecksRunInOrderAndTheFirstFailureIsShown) {
  struct Case {
    const char* name;
    const char* password;
    const char* key;
  };
  for (const Case& c : {Case{"", "secret1", "Setting_PasswordEmpty_Tips"}, Case{"abcde", "secret1", "Signup_Characters_Title"},
                        Case{"abc_def", "secret1", "Signup_username_HavaSpecialWord"},
                        Case{"      ", "secret1", "Signup_username_HavaSpecialWord"},
                        Case{"player1", "pass word", "Signup_password_HavaSpecialWord"}, Case{"player1", "secret1", ""}}) {
    EXPECT_EQ(SignUpAndLogInWindowControl::CheckInputs(c.name, c.password), c.key) << "'" << c.name << "' '" << c.password << "'";
  }
  EXPECT_EQ(SignUpAndLogInWindowControl::MaskPassword("pässwd"), "******");
}

TEST_F(SignUpWindowTest, ThePasswordStartsMaskedAndTheOpeningModeDecidesTheConfirmation) {
  SignUpAndLogInWindowControl* window = Window();
  for (UserChooseAccountType mode : {UserChooseAccountType::SignIn, UserChooseAccountType::LogIn, UserChooseAccountType::ResetAccount,
                                     UserChooseAccountType::ChangeAccount}) {
    window->IniteWindow(mode, Recorder());
    EXPECT_TRUE(window->passwordLabel->masked()) << static_cast<int>(mode);
    EXPECT_TRUE(window->ViewPasswardBtn->activeSelf());
  }
  window->ViewPassward();
  EXPECT_FALSE(window->passwordLabel->masked());

  window->IniteWindow(UserChooseAccountType::LogIn, Recorder());
  EXPECT_TRUE(window->SignUpBtnInLogInPage->activeSelf());
  window->TurnToSignUp();
  EXPECT_TRUE(window->GobjSignUp->activeSelf());
  Type(window, "player01", "Secret99pw");
  window->SignUp();
  ASSERT_EQ(warnings.size(), 1u) << "opened for a log-in, the window still asks first";
  EXPECT_NE(warnings[0].find("**********"), std::string::npos);
  EXPECT_EQ(warnings[0].find("Secret99pw"), std::string::npos);
  EXPECT_EQ(CountRequests("/Zorv/servlet/CheckUserServlet"), 0);
}

TEST_F(SignUpWindowTest, ASignUpPaysOnceAndALogInClosedUnconfirmedDropsThePendingAccount) {
  SignIn();
  const int gems = Wallet()->GetDiamondCount();
  SignUpAndLogInWindowControl* window = Window();
  window->IniteWindow(UserChooseAccountType::SignIn, Recorder());
  Type(window, "player01", "Secret99pw");
  window->SignUp();
  ASSERT_TRUE(StepUntil([gems] { return Wallet()->GetDiamondCount() >= gems + 200; }));
  Step(60);
  EXPECT_EQ(Wallet()->GetDiamondCount(), gems + 200);
  EXPECT_EQ(CountRequests("/Zorv/servlet/InsertUserDataServlet"), 1);

  std::function<void()> cancel;
  window->IniteWindow(UserChooseAccountType::ChangeAccount, Recorder(), [&cancel](std::function<void()> c) { cancel = std::move(c); });
  Type(window, " player01 ", "Secret99pw");
  window->ClickLogIn();
  ASSERT_TRUE(StepUntil([this] { return !warnings.empty(); }));
  ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
  EXPECT_EQ(client->Pass_Word, "Secret99pw");
  ASSERT_TRUE(cancel);
  cancel();
  EXPECT_FALSE(client->Pass_Word.has_value());
  EXPECT_FALSE(client->User_Name.has_value());
  EXPECT_EQ(Wallet()->GetDiamondCount(), gems + 200);
}

TEST_F(SignUpWindowTest, AGuestsFirstBindingPaysTheSignUpRewardOnceWhateverTheButtonIsPressed) {
  SignIn();
  SimulatedChannelDevice::InstallUnlessPresent();
  ByteSDKAccountManager::ResetForTesting();
  const int gems = Wallet()->GetDiamondCount();
  auto* binder = engine::GameObject::Create("Bind")->AddComponent<ZorvBindThirdController>();
  int pageCalls = 0;
  ZorvBindThirdController::SetBindThirdSuceesFun([&pageCalls] { ++pageCalls; });
  binder->IniteAccountBind_BYTEDANCE();
  ASSERT_TRUE(StepUntil([&pageCalls] { return pageCalls == 1; }));
  ASSERT_TRUE(StepUntil([gems] { return Wallet()->GetDiamondCount() >= gems + 200; }));
  Step(60);
  EXPECT_EQ(Wallet()->GetDiamondCount(), gems + 200);
  EXPECT_TRUE(ZorvUser::GetZorvUserByJson(true)->IsBindThirdIdBy("engine_editor"));

  binder->IniteAccountBind_BYTEDANCE();
  ASSERT_TRUE(StepUntil([this] { return CountRequests("/Zorv/gateSv", "9") == 2; }));
  Step(60);
  EXPECT_EQ(Wallet()->GetDiamondCount(), gems + 200) << "the account is signed up now";
  EXPECT_EQ(pageCalls, 1) << "the page callback runs once";
}

TEST_F(SignUpWindowTest, ASwitchOfTheExternalAccountLogsInWithItAndKeepsItsIdOutOfTheLog) {
  SignIn();
  SimulatedChannelDevice::InstallUnlessPresent();
  ByteSDKAccountManager::ResetForTesting();
  auto* switcher = engine::GameObject::Create("Switch")->AddComponent<ZorvSwichThirdAccount>();
  engine::LogCapture log(true);
  switcher->CheckLogIn();
  ASSERT_TRUE(StepUntil([this] { return CountRequests("/Zorv/servlet/SelectUserIdServlet") == 1; }));
  Step(10);
  const std::string id = ByteSDKAccountManager::userOpenID;
  ASSERT_FALSE(id.empty());
  for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
}

TEST_F(SignUpWindowTest, ANicknameGoesWithoutLineFeedsAndTheSettingsPageRenamesOnce) {
  EXPECT_EQ(ZorvGuideChangeName::EncodeNickName("Ze\nd"), SecretKeyFactory::DESEnCode("Zed"));
  SignIn();
  engine::GameObject::Create("SettingUIManager")->AddComponent<SettingUIManager>();
  Step();
  SettingUiController* page = SettingUIManager::Find()->GetSettingUiController();
  page->ZorvSettingUIShow();
  page->ChangeNickName();
  EXPECT_TRUE(page->ChangeNickNameWindow->activeSelf());
  page->newUsernameLabel->SetValue("Run!ner");
  page->ConfirmNewNickName();
  EXPECT_EQ(CountRequests("/Zorv/servlet/UpdateUserPicServlet"), 0) << "a name the check warns about is not sent";
  page->newUsernameLabel->SetValue("  Runner  ");
  page->ConfirmNewNickName();
  ASSERT_TRUE(StepUntil([] { return Wallet()->GetNickNameIsChange(); }));
  EXPECT_EQ(page->LabUserNickName->text(), "Runner");
  EXPECT_FALSE(page->ChangeNickNameIcon->activeSelf());
  EXPECT_EQ(ZorvUser::GetZorvUserByJson(false)->nickName, SecretKeyFactory::DESEnCode("Runner"));
  page->ChangeNickName();
  EXPECT_FALSE(page->ChangeNickNameWindow->activeSelf()) << "the one free rename is used";
  EXPECT_EQ(CountRequests("/Zorv/servlet/UpdateUserPicServlet"), 1);
}

}  // namespace
