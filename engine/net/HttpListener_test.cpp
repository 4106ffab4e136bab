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

// Bodies being read at once share one budget: a body beyond what is left is refused before any
// of it is read, and the share comes back when the request holding it is done.
TEST(HttpListenerTest, BodiesReadAtOnceStayWithinTheirBudget) {
  engine::HttpLimits limits = Echo::SmallLimits();
  limits.maxBodyBytes = 1000;
  limits.maxBodyBytesInFlight = 1500;
  limits.bodyTimeout = 10s;
  Echo echo(limits);
  const std::string head = "POST /x HTTP/1.1\r\nContent-Length: 1000\r\n\r\n";
  const std::string whole = head + std::string(1000, 'b');
  int answered = 0;  // whole requests answered: each is one more handled
  // A probe read before the first body's head takes the share first and the first is refused;
  // on a busy machine that can happen, so the scene starts over with a new first body.
  bool firstHeld = false;
  for (int round = 0; round < 5 && !firstHeld; ++round) {
    RawConnection first(echo.Port());
    ASSERT_TRUE(first.Send(head + std::string(500, 'a')));
    int status = 0;
    for (int attempt = 0; attempt < 50 && status != 503; ++attempt) {
      status = StatusOf(Exchange(echo.Port(), whole, 5s));
      if (status == 200) ++answered;
      if (status != 503) std::this_thread::sleep_for(20ms);
    }
    if (status != 503) continue;
    EXPECT_EQ(StatusOf(Exchange(echo.Port(), "POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n258\r\n", 5s)), 503)
        << "a chunk is counted too";
    ASSERT_TRUE(first.Send(std::string(500, 'a')));
    firstHeld = StatusOf(first.Reply(5s)) == 200;
  }
  ASSERT_TRUE(firstHeld) << "the first body kept its share while the others were refused";
  // The share comes back just after the reply is written.
  int status = 0;
  for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
    status = StatusOf(Exchange(echo.Port(), whole, 5s));
    if (status != 200) std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(status, 200) << "the share came back";
  EXPECT_EQ(echo.handled, answered + 2);
}

TEST(HttpListenerTest, LimitsTheConnectionsOfOneAddress) {
  engine::HttpLimits limits = Echo::SmallLimits();
  limits.maxConnectionsPerAddress = 4;
  Echo echo(limits);
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 4; ++i) {
    held.push_back(std::make_unique<RawConnection>(echo.Port()));
    ASSERT_TRUE(held.back()->Send("GET /x HTTP/1.1\r\n\r\n"));
    ASSERT_EQ(StatusOf(held.back()->Reply(5s)), 200);
  }
  EXPECT_EQ(StatusOf(Exchange(echo.Port(), Head() + "\r\n", 5s)), 503);
  held.pop_back();
  // The freed place is taken again (once the server has seen the close).
  int status = 0;
  for (int attempt = 0; attempt < 50 && status != 200; ++attempt) {
    status = StatusOf(Exchange(echo.Port(), Head() + "\r\n", 5s));
    if (status != 200) std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(status, 200);
}

}  // namespace
