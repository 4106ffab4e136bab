// What the player reads when a purchase ends unpaid: the channel's lines come from the language
// table in her language, and a cancelled sheet says it was cancelled, not that a payment failed.
#include "services/payment/SDKxiaomiPay.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/widgets/Label.h"
#include "services/store/ZorvBillingService.h"
#include "testing/PopupHubTest.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using SDKPurchase::SDKxiaomiPay;

class PayFailureLinesTest : public PopupHubTest {
 protected:
  // Toast: what the toast reads after the billing service heard of an unpaid end.
  std::string Toast(const std::string& message, const char* key) {
    ZorvBillingService::SharedZorvBillingService().OnPayFailed("IP01", message, SDKxiaomiPay::Text(key));
    const engine::Label* label = hub->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
    return label != nullptr ? label->text() : std::string();
  }
};

TEST_F(PayFailureLinesTest, TheLinesReadInThePlayersLanguageAndACancelIsNoFailure) {
  ASSERT_NE(hub, nullptr);
  const std::regex cjk("[\\xE3-\\xE9][\\x80-\\xBF][\\x80-\\xBF]");
  const std::string cancelled = Toast(SDKxiaomiPay::kCancelled, SDKxiaomiPay::kCancelledKey);
  EXPECT_EQ(cancelled, "Payment cancelled: nothing was charged.");
  const std::string failed = Toast("", SDKxiaomiPay::kWrongPayKey);
  EXPECT_TRUE(failed.starts_with("Payment failed: 1. Link a sign-in account")) << failed;
  const std::string unanswered = Toast("-999", SDKxiaomiPay::kWrongCheckKey);
  EXPECT_TRUE(unanswered.starts_with("Payment failed: The network")) << unanswered;
  for (const std::string& line : {cancelled, failed, unanswered}) EXPECT_FALSE(std::regex_search(line, cjk)) << line;

  // The Chinese lines are the channel's own words, joined as the pay-failed toast joins them.
  ZorvGameDataService* texts = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  EXPECT_EQ(texts->GetLanguage("ZorvCommonPopup_SimplePopup_PayFailed", "Chinese") +
                texts->GetLanguage("ZorvCommonPopup_SimplePopup_PayFailed_Reason", "Chinese") +
                texts->GetLanguage(SDKxiaomiPay::kWrongPayKey, "Chinese"),
            "支付失败,原因：1.请先在设置界面绑定第三方登录\n,2.并在设置界面重新使用第三方登录");
  EXPECT_EQ(texts->GetLanguage(SDKxiaomiPay::kWrongCheckKey, "Chinese"), "网络有问题哦\n,请联系客服");
}

}  // namespace
