#include "engine/net/HttpListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "testing/RawHttp.h"

namespace {

using engine::testing::BodyOf;
using engine::testing::Exchange;
using engine::testing::RawConnection;
using engine::testing::StatusOf;
using namespace std::chrono_literals;

// Echo: a listener that answers each request with its method, path and body, and counts the
// requests it was handed.
struct Echo {
  explicit Echo(engine::HttpLimits limits = SmallLimits()) {
    listener = std::make_unique<engine::HttpListener>(limits, [this](const engine::HttpServerRequest& request) {
      ++handled;
      return engine::HttpServerReply::Text(200, request.method + " " + request.path + " " + request.body);
    });
    std::string error;
    EXPECT_TRUE(listener->Bind("127.0.0.1", 0, &error)) << error;
    listener->Start();
  }
  static engine::HttpLimits SmallLimits() {
    engine::HttpLimits limits;
    limits.maxLineBytes = 1024;
    limits.maxHeaderCount = 16;
    limits.maxHeadBytes = 4096;
    limits.maxBodyBytes = 64 * 1024;
    limits.lineTimeout = 400ms;
    limits.headTimeout = 1500ms;
    limits.bodyTimeout = 1500ms;
    return limits;
  }
  int Port() const { return listener->Port(); }

  std::atomic<int> handled = 0;
  std::unique_ptr<engine::HttpListener> listener;
};

std::string Head(const std::string& extra = {}) { return "GET /x HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra; }

TEST(HttpListenerTest, AnswersBothBodyFormsAndKeepsTheConnection) {
  Echo echo;
  RawConnection raw(echo.Port());
  ASSERT_TRUE(raw.Send("POST /a%2Fb?q=1 HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello"));
  const std::string first = raw.Reply(5s);
  EXPECT_EQ(StatusOf(first), 200) << first;
  EXPECT_EQ(BodyOf(first), "POST /a/b hello");
  ASSERT_TRUE(raw.Send("POST /c HTTP/1.1\r\nTransfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n"));
  EXPECT_EQ(StatusOf(raw.Reply(5s)), 100);
  ASSERT_TRUE(raw.Send("3\r\nabc\r\n2;x=y\r\nde\r\n0\r\nTrailer: t\r\n\r\n"));
  EXPECT_EQ(BodyOf(raw.Reply(5s)), "POST /c abcde");
  EXPECT_EQ(echo.handled, 2);
}

// Each head that breaks a limit is refused with its status and never reaches the handler.
TEST(HttpListenerTest, RefusesHeadsBeyondTheirLimits) {
  Echo echo;
  std::string manyLines;
  for (int i = 0; i < 40; ++i) manyLines += "X-Line-" + std::to_string(i) + ": 1\r\n";
  std::string bigHead;
  for (int i = 0; i < 10; ++i) bigHead += "X-Big-" + std::to_string(i) + ": " + std::string(900, 'b') + "\r\n";
  const struct {
    std::string request;
    int status;
  } cases[] = {
      {Head(manyLines) + "\r\n", 431},
      {Head("X-Long: " + std::string(2000, 'a') + "\r\n") + "\r\n", 431},
      {Head(bigHead) + "\r\n", 431},
      {"GET /" + std::string(2000, 'p') + " HTTP/1.1\r\n\r\n", 414},
      {"GET x HTTP/1.1\r\n\r\n", 400},
      {"GET /x HTTP/2.0\r\n\r\n", 505},
      {Head(" folded: line\r\n") + "\r\n", 400},
      {"POST /x HTTP/1.1\r\nContent-Length: 70000\r\n\r\n", 413},
      {"POST /x HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 400},
      {"POST /x HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd", 400},
      {"POST /x HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
      {"POST /x HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 501},
      {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcX\r\n", 400},
  };
  for (const auto& [request, status] : cases) {
    const std::string reply = Exchange(echo.Port(), request, 5s);
    EXPECT_EQ(StatusOf(reply), status) << request.substr(0, 80) << "\n" << reply;
  }
  EXPECT_EQ(echo.handled, 0);
}

// A chunked body is counted while it arrives: the refusal comes long before 200 MB were sent.
TEST(HttpListenerTest, RefusesAnEndlessChunkedBodyWhileReadingIt) {
  Echo echo;
  RawConnection raw(echo.Port());
  ASSERT_TRUE(raw.Send("POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"));
  const std::string chunk = "10000\r\n" + std::string(0x10000, 'c') + "\r\n";
  std::size_t sent = 0;
  while (sent < 200u * 1024 * 1024 && raw.Send(chunk)) sent += chunk.size();
  EXPECT_LT(sent, 200u * 1024 * 1024) << "the server kept reading";
  EXPECT_EQ(StatusOf(raw.Reply(5s)), 413);
  EXPECT_EQ(echo.handled, 0);
}

TEST(HttpListenerTest, ABodyThatEndsEarlyIsNeverHandedOn) {
  Echo echo;
  for (const char* request : {"POST /x HTTP/1.1\r\nContent-Length: 100\r\n\r\nonly part of it",
                              "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab"}) {
    RawConnection raw(echo.Port());
    ASSERT_TRUE(raw.Send(request));
    raw.CloseWrite();
    EXPECT_EQ(raw.Reply(5s), "") << request;
  }
  // A body that stops arriving but stays open runs out of time.
  RawConnection stalled(echo.Port());
  ASSERT_TRUE(stalled.Send("POST /x HTTP/1.1\r\nContent-Length: 100\r\n\r\npart"));
  EXPECT_EQ(StatusOf(stalled.Reply(5s)), 408);
  EXPECT_EQ(echo.handled, 0);
}

// Sixteen clients that send a header line now and then hold up nobody else, and each is cut off
// when its head has taken too long.
TEST(HttpListenerTest, SlowSendersNeitherStarveOthersNorStayForever) {
  Echo echo;
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 16; ++i) {
    slow.push_back(std::make_unique<RawConnection>(echo.Port()));
    ASSERT_TRUE(slow.back()->Send(Head()));
  }
  std::atomic<bool> trickling = true;
  std::thread trickle([&] {
    for (int round = 0; trickling && round < 40; ++round) {
      for (auto& connection : slow) connection->Send("X-Slow: 1\r\n");
      std::this_thread::sleep_for(150ms);
    }
  });
  // While all sixteen trickle, others are answered.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(StatusOf(Exchange(echo.Port(), Head("Connection: close\r\n") + "\r\n", 2s)), 200);
  int timedOut = 0;
  for (auto& connection : slow) timedOut += StatusOf(connection->Reply(5s)) == 408 ? 1 : 0;
  trickling = false;
  trickle.join();
  EXPECT_EQ(timedOut, 16) << "each slow head ends at its time limit";
  // One line that never ends runs out of its own, shorter, time.
  RawConnection silent(echo.Port());
  ASSERT_TRUE(silent.Send("GET /x HTTP/1.1\r\nX-Never-Ends: "));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(StatusOf(silent.Reply(5s)), 408);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1400ms) << "the line's limit, not the head's";
}

// SlowSenders: `count` clients on 127.0.0.1 that each trickle a request head (or, with a body,
// announce `bodyBytes` and send `sentBytes` of it) and start again whenever they are let go, as an
// attacker would.
class SlowSenders {
 public:
  SlowSenders(int port, int count, std::size_t bodyBytes = 0, std::size_t sentBytes = 0) {
    for (int i = 0; i < count; ++i) {
      threads_.emplace_back([this, port, bodyBytes, sentBytes] {
        while (running_) {
          RawConnection raw(port);
          const bool sent = bodyBytes == 0
                                ? raw.Send("GET /x HTTP/1.1\r\n")
                                : raw.Send("POST /x HTTP/1.1\r\nContent-Length: " + std::to_string(bodyBytes) + "\r\n\r\n" +
                                           std::string(sentBytes, 's'));
          if (sent) ++connected_;
          while (running_ && sent && !raw.PeerClosed() && (bodyBytes != 0 || raw.Send("X-Slow: 1\r\n"))) {
            std::this_thread::sleep_for(50ms);
          }
          std::this_thread::sleep_for(10ms);
        }
      });
    }
  }
  ~SlowSenders() {
    running_ = false;
    for (std::thread& thread : threads_) thread.join();
  }
  int Connected() const { return connected_; }

 private:
  std::atomic<bool> running_ = true;
  std::atomic<int> connected_ = 0;
  std::vector<std::thread> threads_;
};

// AnsweredOf: how many of `count` requests, each on a fresh connection, got a 200.
int AnsweredOf(int port, const std::string& request, int count) {
  int answered = 0;
  for (int i = 0; i < count; ++i) {
    answered += StatusOf(Exchange(port, request, 3s)) == 200 ? 1 : 0;
    std::this_thread::sleep_for(10ms);
  }
  return answered;
}

std::string SmallPost(const std::string& extra = {}) {
  return "POST /x HTTP/1.1\r\nConnection: close\r\n" + extra + "Content-Length: 1000\r\n\r\n" + std::string(1000, 'g');
}

// The largest bodies announced and never sent cost nothing; sent and stalled, their senders are
// let go before a client whose body comes at once. Either way a good client from the same address
// is answered.
TEST(HttpListenerTest, BodiesAreChargedAsTheyArriveAndStalledOnesGoFirst) {
  engine::HttpLimits limits = Echo::SmallLimits();
  limits.bodyTimeout = 20s;
  limits.readTimeout = 20s;
  limits.maxBodyBytesInFlight = 4 * limits.maxBodyBytes;
  limits.maxBodyBytesInFlightPerAddress = 2 * limits.maxBodyBytes;
  const struct {
    const char* what;
    std::size_t sent;
  } cases[] = {{"announced, nothing sent", 0}, {"sent all but one byte", 64 * 1024 - 1}};
  for (const auto& each : cases) {
    Echo echo(limits);
    SlowSenders attackers(echo.Port(), 4, limits.maxBodyBytes, each.sent);
    while (attackers.Connected() < 4) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(200ms);
    EXPECT_GE(AnsweredOf(echo.Port(), SmallPost(), 40), 36) << each.what;
  }
}

// 64 slow senders on the good client's own address hold every place it has; each newcomer takes
// the place of the one that has waited longest, so the good client is answered; one showing the
// priority header keeps its place whatever comes.
TEST(HttpListenerTest, SlowSendersOfOneAddressGiveWayToAGoodClient) {
  engine::HttpLimits limits = Echo::SmallLimits();
  limits.headTimeout = 20s;
  limits.lineTimeout = 20s;
  limits.priorityHeader = "X-Priority";
  limits.priorityValue = "open sesame";
  Echo echo(limits);
  RawConnection trusted(echo.Port());
  ASSERT_TRUE(trusted.Send(Head("X-Priority: open sesame\r\n") + "\r\n"));
  ASSERT_EQ(StatusOf(trusted.Reply(5s)), 200);
  {
    SlowSenders attackers(echo.Port(), 64);
    while (attackers.Connected() < 64) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(300ms);
    EXPECT_GE(AnsweredOf(echo.Port(), Head("Connection: close\r\n") + "\r\n", 40), 36);
    EXPECT_GE(AnsweredOf(echo.Port(), SmallPost(), 20), 18);
    ASSERT_TRUE(trusted.Send(Head() + "\r\n"));
    EXPECT_EQ(StatusOf(trusted.Reply(5s)), 200) << "the trusted connection kept its place";
  }
  // A wrong value is no priority: such a connection is let go like any other.
  RawConnection pretender(echo.Port());
  ASSERT_TRUE(pretender.Send(Head("X-Priority: open sesamf\r\n") + "\r\n"));
  ASSERT_EQ(StatusOf(pretender.Reply(5s)), 200);
  {
    SlowSenders attackers(echo.Port(), 70);
    while (attackers.Connected() < 140) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(pretender.Send(Head() + "\r\n") && StatusOf(pretender.Reply(2s)) == 200) << "it was let go";
  }
}

// Connections being answered are never let go: a newcomer beyond the cap is refused while they
// are, and takes an idle one's place once they are idle.
TEST(HttpListenerTest, LimitsTheConnectionsOfOneAddress) {
  engine::HttpLimits limits = Echo::SmallLimits();
  limits.maxConnectionsPerAddress = 4;
  std::atomic<bool> hold = true;
  engine::HttpListener listener(limits, [&](const engine::HttpServerRequest& request) {
    while (hold && request.path == "/hold") std::this_thread::sleep_for(5ms);
    return engine::HttpServerReply::Text(200, "ok");
  });
  ASSERT_TRUE(listener.Bind("127.0.0.1", 0));
  listener.Start();
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(std::make_unique<RawConnection>(listener.Port()));
    ASSERT_TRUE(held.back()->Send("GET /hold HTTP/1.1\r\n\r\n"));
  }
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(StatusOf(Exchange(listener.Port(), Head() + "\r\n", 5s)), 503);
  hold = false;
  for (auto& connection : held) ASSERT_EQ(StatusOf(connection->Reply(5s)), 200);
  EXPECT_EQ(StatusOf(Exchange(listener.Port(), Head("Connection: close\r\n") + "\r\n", 5s)), 200)
      << "an idle kept-alive connection made room";
}

}  // namespace
