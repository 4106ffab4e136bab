/*
 * Checks the memory of request ids twice: directly, with a clock moved by hand, and through a
 * running game server over HTTP. In the direct tests Serve plays the server's part, taking a
 * claim, acting if there is no answer and keeping the reply, while a counter shows how often it
 * really acted. Some tests call Take themselves to hold a claim open or drop it without a reply.
 * The server test instead counts the rows in the store and compares whole replies.
 */
#include "app/zorv-server/RequestIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/zorv-server/LocalGameServer.h"
#include "app/zorv-server/SqliteServerStore.h"
#include "engine/net/WebRequests.h"
#include "testing/RawHttp.h"

namespace {

using zorv_server::RequestIds;
using zorv_server::ServerReply;

class RequestIdsTest : public ::testing::Test {
 protected:
  // Time stands still unless a test moves it, and `ids` reads this member at each call.
  RequestIds::Clock::time_point now{std::chrono::hours(1)};
  RequestIds ids{[this] { return now; }};

  // Serve: the request acted on (counted) unless its id answers for it.
  ServerReply Serve(const std::string& id, const std::string& body, const ServerReply& reply) {
    // Method, path and authorization are fixed here, so the body alone decides whether two calls
    // are the same request.
    RequestIds::Claim claim = ids.Take(id, RequestIds::Fingerprint("POST", "/statistics", "", body));
    if (claim.answer) return *claim.answer;
    ++acted;
    claim.Keep(reply);
    return reply;
  }
  // Id(1) is "request-id-100001", 17 characters, just over the shortest length allowed.
  static std::string Id(int n) { return "request-id-" + std::to_string(100000 + n); }
  int acted = 0;
};

TEST_F(RequestIdsTest, ARepeatIsAnsweredAsTheFirstTimeWithoutActing) {
  ServerReply first = ServerReply::Text("1");
  first.headers.emplace_back("X-Zorv-Account-Secret", "s");
  EXPECT_EQ(Serve(Id(1), "a", first).body, "1");
  const ServerReply again = Serve(Id(1), "a", ServerReply::Text("acted twice"));
  EXPECT_EQ(again.body, "1");
  // The headers must come back too: a repeat needs the account secret as much as the first reply
  // did.
  EXPECT_EQ(again.headers, first.headers);
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(Serve("", "a", first).status, 200);
  EXPECT_EQ(Serve("", "a", first).status, 200);
  EXPECT_EQ(acted, 3) << "a request without an id is acted on each time";
}

TEST_F(RequestIdsTest, AnIdIsBoundToItsRequestAndRefusedWhenMalformed) {
  struct Case {
    std::string id;
    std::string body;
    int status;
    const char* why;
  };
  (void)Serve(Id(2), "a", ServerReply::Text("1"));
  // The last two ids have 22 and 20 characters, so their length is fine and only the characters
  // refuse them.
  const Case cases[] = {
      {Id(2), "b", 409, "another body under a taken id"},
      {"short", "a", 400, "too short"},
      {std::string(65, 'a'), "a", 400, "too long"},
      {"request id with spaces", "a", 400, "a space"},
      {"request-id-\r\nX-Other", "a", 400, "a line break"},
  };
  for (const Case& c : cases) EXPECT_EQ(Serve(c.id, c.body, ServerReply::Text("1")).status, c.status) << c.why;
  // Only the first call acted; the conflict and the malformed ids were turned away before it.
  EXPECT_EQ(acted, 1);
  // Another caller showing another secret is another request, too.
  RequestIds::Claim other = ids.Take(Id(2), RequestIds::Fingerprint("POST", "/statistics", "Bearer x", "a"));
  ASSERT_TRUE(other.answer);
  EXPECT_EQ(other.answer->status, 409);
}

TEST_F(RequestIdsTest, AnIdBeingAnsweredIsToldToComeBackAndAFailedAnswerIsNotKept) {
  {
    RequestIds::Claim first = ids.Take(Id(3), "fp");
    ASSERT_FALSE(first.answer);
    RequestIds::Claim meanwhile = ids.Take(Id(3), "fp");
    ASSERT_TRUE(meanwhile.answer);
    EXPECT_EQ(meanwhile.answer->status, 503);
  }  // the first ended without a reply (the connection hung up): its id is let go
  // This claim is a temporary without a reply, so the id is free again when the statement ends.
  EXPECT_FALSE(ids.Take(Id(3), "fp").answer);
  for (const int status : {500, 503, 429}) {
    SCOPED_TRACE(status);
    (void)Serve(Id(status), "a", ServerReply::Text("later", status));
    EXPECT_EQ(Serve(Id(status), "a", ServerReply::Text("1")).body, "1") << "the retry acts";
  }
  // Three statuses, each acted on twice; the claims taken directly are not counted.
  EXPECT_EQ(acted, 6);
  (void)Serve(Id(4), "a", ServerReply::Text(std::string(RequestIds::kMostReplyBytes + 1, 'r')));
  EXPECT_EQ(Serve(Id(4), "a", ServerReply::Text("1")).status, 409) << "answered once; its reply was too large to keep";
  EXPECT_EQ(acted, 7);
}

TEST_F(RequestIdsTest, IdsAreKeptForTheirWindowWithinTheirBounds) {
  (void)Serve(Id(5), "a", ServerReply::Text("1"));
  // One second short of ten minutes the id still answers; the next second reaches kWindow exactly,
  // and that already counts as expired.
  now += RequestIds::kWindow - std::chrono::seconds(1);
  (void)Serve(Id(5), "a", ServerReply::Text("1"));
  EXPECT_EQ(acted, 1);
  now += std::chrono::seconds(1);
  (void)Serve(Id(5), "a", ServerReply::Text("1"));
  EXPECT_EQ(acted, 2) << "past its window the id is forgotten";

  // A flood of ids, and of the largest replies kept: the bounds hold, the newest are kept.
  const int many = static_cast<int>(RequestIds::kMostEntries) + 500;
  for (int i = 0; i < many; ++i) (void)Serve(Id(1000 + i), "a", ServerReply::Text("1"));
  EXPECT_LE(ids.size(), RequestIds::kMostEntries);
  // The 1024 bytes leave room for the content type, so each reply stays under the limit for being
  // kept.
  const std::string big(RequestIds::kMostReplyBytes - 1024, 'r');
  // 16777216 / 64512 gives 260, and 50 more make 310 replies, past what the byte bound holds once
  // each entry's own 256 bytes are added.
  const int large = static_cast<int>(RequestIds::kMostBytes / big.size()) + 50;
  for (int i = 0; i < large; ++i) (void)Serve(Id(20000 + i), "a", ServerReply::Text(big));
  EXPECT_LE(ids.bytes(), RequestIds::kMostBytes);
  EXPECT_LE(ids.size(), RequestIds::kMostEntries);
  const int before = acted;
  EXPECT_TRUE(Serve(Id(20000 + large - 1), "a", ServerReply::Text("again")).body == big) << "the newest is kept";
  (void)Serve(Id(20000), "a", ServerReply::Text("again"));
  EXPECT_EQ(acted, before + 1) << "the oldest made room";
}

// The game server answers a POST sent again under its id as it did the first time: one
// statistics row, one account.
TEST(RequestIdsServerTest, TheServerActsOnceOnARequestSentTwice) {
  zorv_server::LocalGameServer::Options options;
  options.store = zorv_server::SqliteServerStore::Open(":memory:");
  options.sntpPort = -1;
  options.passwordIterations = 1000;
  zorv_server::LocalGameServer server(std::move(options));
  std::string error;
  ASSERT_TRUE(server.Start(&error)) << error;
  const int port = server.Ports().http;
  // Returns the raw response, from which the checks below pick the status or the body.
  const auto post = [port](const std::string& path, const std::string& form, const std::string& id) {
    return engine::testing::PostForm(port, path, form,
                                     std::string(engine::WebRequests::kRequestIdHeader) + ": " + id + "\r\n");
  };
  const std::string logged = post("/statistics", "cmd=log&name=n&val=1", "statistic-0000000001");
  EXPECT_EQ(engine::testing::BodyOf(logged), "1");
  EXPECT_EQ(engine::testing::BodyOf(post("/statistics", "cmd=log&name=n&val=1", "statistic-0000000001")), "1");
  EXPECT_EQ(engine::testing::StatusOf(post("/statistics", "cmd=log&name=n&val=2", "statistic-0000000001")), 409);
  // The same form under a new id is a new request and acts.
  EXPECT_EQ(engine::testing::BodyOf(post("/statistics", "cmd=log&name=n&val=1", "statistic-0000000002")), "1");
  int rows = 0;
  server.WithStore([&rows](zorv_server::ServerStore& store) { rows = store.StatisticCount("log"); });
  // One row for each id: neither the repeat nor the refused val=2 added one.
  EXPECT_EQ(rows, 2);

  const std::string signUp = engine::testing::BodyOf(post("/Zorv/gateSv", "cmd=2&user_id=-1&uuid=d1", "sign-up-0000000001"));
  EXPECT_NE(signUp.find("secret"), std::string::npos) << signUp;
  // The whole body is compared, secret included, so the client can go on with the account it was
  // first given.
  EXPECT_EQ(engine::testing::BodyOf(post("/Zorv/gateSv", "cmd=2&user_id=-1&uuid=d1", "sign-up-0000000001")), signUp)
      << "the same account, not a second one";
}

}  // namespace
