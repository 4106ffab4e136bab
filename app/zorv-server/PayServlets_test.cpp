/*
 * Drives the payment servlets of a local server over HTTP and follows orders from open to paid to
 * delivered, or from open to closed. The fixture's helpers each post one request and boil the
 * reply down to a short string, so a test reads as steps taken on one order id. The sequence of
 * those steps matters, since an accepted notice, a delivery or a cancel changes what the next call
 * may do. The last test needs no server and feeds the fee table's parser directly.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/ServerState.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "testing/LocalServerFixture.h"

namespace {

class PayServletTest : public LocalServerFixture {
 protected:
  // Order: a new order of `item` for the guest; its id, empty when refused. Without a `session`
  // a fresh one the channel signed for `third`.
  std::string Order(const Guest& guest, const std::string& item = "IP01", const std::string& third = "xm1",
                    const std::optional<std::string>& session = std::nullopt) {
    // An empty `session` is sent as it stands; only a missing one is replaced by a proof for
    // `third`.
    const Reply reply = Post("/Zorv/servlet/XiaomiPay",
                             {{"user_id", guest.id}, {"third_id", third}, {"session", session.value_or(SessionProof(third))},
                              {"item_id", item}},
                             guest.secret);
    const engine::JsonParseResult json = engine::ParseJsonObject(reply.body);
    // A refusal such as {"code":"fails"} carries no cpOrderId, which is how it becomes the empty
    // id.
    if (!json || !engine::JsonMember(json.value, "cpOrderId")) return {};
    // The 600 is the price of IP01, so an accepted order of an item priced otherwise would fail
    // here.
    EXPECT_EQ(engine::JsonInt64(json.value, "amount"), 600) << "priced from the fee table";
    return std::to_string(engine::JsonInt64(json.value, "cpOrderId").value_or(-1));
  }
  std::string Notice(const std::string& order, const std::string& amount, const std::string& account, bool signedRight = true) {
    // The proof covers all three fields, as in "7|600|xm1". A notice with another amount or
    // account is therefore still rightly signed, and its refusal comes from comparing it with the
    // order.
    const std::string proof =
        zorv_server::ChannelProof(signedRight ? kChannelKey : "another-key", order + "|" + amount + "|" + account);
    return Post("/Zorv/servlet/XiaomiPayNotify", {{"order_no", order}, {"amount", amount}, {"account", account}}, {}, proof)
        .body;
  }
  std::string Check(const Guest& guest, const std::string& order) {
    const engine::JsonParseResult json = engine::ParseJsonObject(
        Post("/Zorv/servlet/XiaomiPayCheck", {{"user_id", guest.id}, {"third_id", "xm1"}, {"order_no", order}}, guest.secret)
            .body);
    // A member missing from the reply reads as "?", so it cannot pass for a state.
    return engine::JsonString(json.value, "status").value_or("?") + "/" + engine::JsonString(json.value, "state").value_or("?");
  }
  std::string Record(const Guest& guest, const std::string& order) {
    // UserId, ItemId and TransId travel in Base64, while order_no goes as plain text.
    return Post("/Zorv/servlet/SaveUserPayInfoServlet",
                {{"UserId", engine::Base64::Encode(guest.id)}, {"ItemId", engine::Base64::Encode(std::string("IP01"))},
                 {"TransId", engine::Base64::Encode(std::string("SUCCESS"))}, {"Time", ""}, {"order_no", order}},
                guest.secret)
        .body;
  }
};

TEST_F(PayServletTest, AnOrderIsPaidOnlyByItsOwnSignedNoticeAndDeliveredOnce) {
  const Guest guest = NewGuest();
  const Guest other = NewGuest("device-2");
  const std::string order = Order(guest);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(Check(guest, order), "0/open");

  EXPECT_EQ(Notice(order, "600", "xm1", false), "0") << "a notice the provider did not sign";
  EXPECT_EQ(Notice(order, "100", "xm1"), "0") << "another amount";
  EXPECT_EQ(Notice(order, "600", "xm2"), "0") << "another account";
  // Still open: the three refused notices left no mark, so the next one can pay it.
  EXPECT_EQ(Check(guest, order), "0/open");
  EXPECT_EQ(Notice(order, "600", "xm1"), "1");
  EXPECT_EQ(Notice(order, "600", "xm1"), "0") << "paid once";

  EXPECT_EQ(Check(other, order), "0/none") << "another account's order reads as none";
  EXPECT_EQ(Check(guest, order), "1/paid");
  // Tried while the order is paid and undelivered, so the refusal can only come from whose order
  // it is.
  EXPECT_EQ(Record(other, order), "0");
  EXPECT_EQ(Record(guest, order), "1");
  // The status is 1 only between payment and delivery; open, delivered and unknown orders all read
  // 0.
  EXPECT_EQ(Check(guest, order), "0/delivered");
  EXPECT_EQ(Record(guest, order), "0");
}

TEST_F(PayServletTest, OrdersNeedTheAccountsSecretAndATablePriceAndTheirIdsAreUsedOnce) {
  const Guest guest = NewGuest();
  EXPECT_EQ(Post("/Zorv/servlet/XiaomiPay", {{"user_id", guest.id}, {"third_id", "xm1"}, {"item_id", "IP01"}}).body,
            R"({"code":"fails"})");
  EXPECT_EQ(Order(guest, "NOPE"), "");
  // The channel account is taken only on a session the channel signed for it.
  const std::string signed_ = SessionProof("xm1");
  // In turn: no session, no dot, a wrong signature, a proof for another account, a proof cut off
  // before its first dot, and a proof made for signing in.
  for (const std::string& session : {std::string(), std::string("n1"), std::string("n1.00"), SessionProof("xm2"),
                                     signed_.substr(signed_.find('.')), SignInProof("xm1")}) {
    EXPECT_EQ(Order(guest, "IP01", "xm1", session), "") << session;
  }
  EXPECT_NE(Order(guest, "IP01", "xm1", signed_), "");
  EXPECT_EQ(Order(guest, "IP01", "xm1", signed_), "") << "a session is taken once";
  std::set<std::string> ids;
  for (int i = 0; i < 5; ++i) ids.insert(Order(guest));
  EXPECT_EQ(ids.size(), 5u);
  for (const std::string& id : ids) EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);

  // An open order closes on a cancel and no notice pays it then.
  const std::string order = *ids.begin();
  const Reply closed = Post("/Zorv/servlet/PayOrder", {{"cmd", "2"}, {"user_id", guest.id}, {"order_no", order}}, guest.secret);
  EXPECT_NE(closed.body.find(R"("state":"closed")"), std::string::npos) << closed.body;
  // Amount, account and signature all fit, so only the closed state refuses it.
  EXPECT_EQ(Notice(order, "600", "xm1"), "0");
  // The order servlet of the fee table takes only the table's price.
  EXPECT_EQ(Post("/Zorv/servlet/PayOrder", {{"cmd", "1"}, {"user_id", guest.id}, {"fee_id", "IP01"}, {"price", "100"}},
                 guest.secret)
                .body,
            R"({"code":"fails"})");
  EXPECT_NE(Post("/Zorv/servlet/PayOrder", {{"cmd", "1"}, {"user_id", guest.id}, {"fee_id", "IP01"}, {"price", "600"}},
                 guest.secret)
                .body.find("cpOrderId"),
            std::string::npos);
}

TEST(FeePrices, TakeWholeYuanRowsOnly) {
  // Row 1 gives IP01 at 600. Row 2 is dropped because 650 is no multiple of 100, and row 3 ends
  // before its id and price.
  const auto prices = zorv_server::FeePrices("1 xiaomi engine_iap Infinite_Power IP01 600 Power\n2 a b c FN01 650\n3 a b c\n");
  EXPECT_EQ(prices.size(), 1u);
  EXPECT_EQ(prices.at("IP01"), 600);
}

}  // namespace
