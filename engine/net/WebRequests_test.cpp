/*
 * Runs the request object against small HTTP and HTTPS servers inside the test process and checks
 * both ends: what the caller gets back and what the server actually received. A test scripts a
 * reply for a path, sends a request, then pumps until it is delivered, since outcomes and
 * callbacks appear only through pumping, an abort or a shutdown. Server-side records are read
 * after delivery, so a missing entry proves that nothing was sent. Most tests own their request
 * object; the last fixture uses the shared one, driven by the engine's loop and cut off by a world
 * reset.
 */
#include "engine/net/WebRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "testing/EngineTest.h"
#include "testing/LoopbackHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

// GoogleTest builds this fixture anew for each test, so connection counts, trusted authorities and
// per-server headers start from nothing every time.
class WebRequestsTest : public ::testing::Test {
 protected:
  // PumpUntilDone: the main loop's part, a frame every few milliseconds until the request is
  // delivered; a generous bound so a hang fails instead of blocking the suite.
  void PumpUntilDone(const WebRequest& request) {
    // 2000 frames of 5 ms give at least 10 s before giving up. A request that is already delivered
    // leaves at once without a pump, so waiting on several requests in turn works in whatever
    // order they finish.
    for (int frame = 0; frame < 2000 && !request.IsDone(); ++frame) {
      requests_.Pump();
      std::this_thread::sleep_for(5ms);
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the caller's own
    // checks still run afterwards, on an undelivered request.
    ASSERT_TRUE(request.IsDone()) << request.url();
  }

  LoopbackHttpServer server_;  // declared first: outlives the requests aimed at it
  WebRequests requests_;
};

// https goes through the same requests, checked: a server whose certificate chains to a trusted
// authority and names the host is sent the form; one the system's authorities do not know, or
// whose certificate names another host, is never sent it.
TEST_F(WebRequestsTest, HttpsIsSentOnlyToAServerWhoseCertificateChecksOut) {
  LoopbackHttpServer tls(LoopbackHttpServer::Tls{});
  LoopbackHttpServer otherName(LoopbackHttpServer::Tls{"games.example"});
  tls.Script("/Zorv/gateSv", Reply::Text("sealed"));
  otherName.Script("/Zorv/gateSv", Reply::Text("sealed"));
  WebForm form;
  form.AddField("cmd", "1");
  ASSERT_TRUE(tls.Url("/").starts_with("https://127.0.0.1:"));

  // No authority has been set yet, so the system's decide. Status 0 below means that no HTTP reply
  // was ever read.
  auto untrusted = requests_.Post(tls.Url("/Zorv/gateSv"), form);
  PumpUntilDone(*untrusted);
  EXPECT_TRUE(untrusted->failed());
  EXPECT_EQ(untrusted->status(), 0);
  EXPECT_TRUE(tls.Requests().empty()) << "an unknown authority's server got the form";

  requests_.SetTrustedCertificates(tls.AuthorityFile());
  auto trusted = requests_.Post(tls.Url("/Zorv/gateSv"), form);
  PumpUntilDone(*trusted);
  EXPECT_FALSE(trusted->failed()) << trusted->error();
  EXPECT_EQ(trusted->text(), "sealed");
  // Exactly one entry: the trusted post. The refused attempt before it left no trace.
  ASSERT_EQ(tls.Requests().size(), 1u);
  EXPECT_EQ(tls.Requests()[0].form, (std::vector<std::pair<std::string, std::string>>{{"cmd", "1"}}));

  // Trusting this server's own authority removes the chain as a cause of failure; the name
  // mismatch alone must stop the request.
  requests_.SetTrustedCertificates(otherName.AuthorityFile());
  auto wrongHost = requests_.Post(otherName.Url("/Zorv/gateSv"), form);
  PumpUntilDone(*wrongHost);
  EXPECT_TRUE(wrongHost->failed()) << "a certificate for games.example does not serve 127.0.0.1";
  EXPECT_TRUE(otherName.Requests().empty());

  // Plain http to the https port is no way round it.
  std::string plain = tls.Url("/Zorv/gateSv");
  // Replaces the five characters of "https" with "http" and keeps host and port, so plain text is
  // sent to the TLS port.
  plain.replace(0, 5, "http");
  auto downgraded = requests_.Post(plain, form);
  PumpUntilDone(*downgraded);
  // Either outcome will do: the transfer breaks, or the server answers with an error status. What
  // counts is that the scripted reply is not served and that no second form is recorded.
  EXPECT_TRUE(downgraded->failed() || downgraded->status() >= 400);
  EXPECT_EQ(tls.Requests().size(), 1u);
}

TEST_F(WebRequestsTest, FormArrivesInOrderAndTheReplyComesBackThroughPump) {
  // The length is given because the text holds a zero byte: 5 for "pong ", 2 for the accented
  // letter, then 0 and 1 make 9. Without it the string would end after 7.
  server_.Script("/Zorv/servlet/Gate", Reply::Text(std::string("pong \xC3\xA9\0\x01", 9)));
  WebForm form;
  form.AddField("uid", "10023");
  // Space, &, =, + and ? all mean something in a form or a URL; an encoder that missed one would
  // split or change this field.
  form.AddField("name", "Zo\xC3\xAB & co=1+2 /?");
  form.AddField("empty", "");
  // A repeated name is a second field, not a replacement; both must arrive, each in its own place.
  form.AddField("uid", "again");
  form.AddField("time_ms", 1700000000123LL);
  int calls = 0;
  auto request = requests_.Post(server_.Url("/Zorv/servlet/Gate"), form, [&calls](WebRequest& r) {
    ++calls;
    EXPECT_TRUE(r.IsDone()) << "the outcome is in place before the callback";
  });
  // This holds even if the worker already has the reply: the outcome is filled in by Pump, so
  // there is no race here. The in-flight count likewise drops on delivery, not on arrival.
  EXPECT_FALSE(request->IsDone()) << "nothing is delivered outside Pump";
  EXPECT_EQ(requests_.inFlight(), 1u);
  PumpUntilDone(*request);

  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(request->failed()) << request->error();
  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->text(), std::string("pong \xC3\xA9\0\x01", 9));
  ASSERT_EQ(request->bytes().size(), 9u);
  // Index 8 lies beyond the zero byte, so this shows the body was not cut there.
  EXPECT_EQ(request->bytes()[8], 1);
  EXPECT_EQ(requests_.inFlight(), 0u);

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  // libcurl can add "Expect: 100-continue" to a POST and hold the body back until the server
  // responds.
  EXPECT_FALSE(received[0].HasHeader("Expect"));
  const std::vector<std::pair<std::string, std::string>> expected{
      {"uid", "10023"}, {"name", "Zo\xC3\xAB & co=1+2 /?"}, {"empty", ""}, {"uid", "again"}, {"time_ms", "1700000000123"}};
  EXPECT_EQ(received[0].form, expected);
}

TEST_F(WebRequestsTest, TheReplysHeadersArriveWithItAndAreFoundWithoutCase) {
  Reply reply = Reply::Text("1");
  // Padding around a value and a repeated name are the two edge cases: the lookups below expect
  // the value trimmed and the first of the repeats.
  reply.headers = {{"X-Zorv-Account-Secret", "  s3cr3t "}, {"X-Twice", "first"}, {"X-Twice", "second"}};
  server_.Script("/bind", reply);
  server_.Script("/missing", Reply::Text("no", 404));
  auto request = requests_.Get(server_.Url("/bind"));
  auto missing = requests_.Get(server_.Url("/missing"));
  PumpUntilDone(*request);
  PumpUntilDone(*missing);
  EXPECT_EQ(request->header("x-zorv-account-secret"), "s3cr3t");
  EXPECT_EQ(request->header("X-Twice"), "first");
  // An absent header reads as empty text, so this lookup alone cannot tell it from a header sent
  // with no value.
  EXPECT_EQ(request->header("X-Absent"), "");
  EXPECT_FALSE(request->headers().empty());
  EXPECT_FALSE(missing->header("Content-Type").empty()) << "a failed reply keeps its headers";
}

TEST_F(WebRequestsTest, FormEncodingFollowsTheHtmlFormRules) {
  WebForm form;
  form.AddField("a b", "x*-._~!'()+&=%\xC3\xA9");
  // Letters, digits and * - . _ stay, a space becomes +, and every other byte becomes % with two
  // upper-case hex digits: ~ gives %7E, and the two-byte letter gives %C3%A9.
  EXPECT_EQ(form.Encode(), "a+b=x*-._%7E%21%27%28%29%2B%26%3D%25%C3%A9");
  // Longer than the new encoding on purpose, so a leftover tail would show.
  std::string kept = "a longer body held before, with=fields&and=more than this form";
  form.EncodeInto(kept);
  EXPECT_EQ(kept, form.Encode()) << "a kept body holds the new form alone";
}

// Requests made one after another reuse the worker's transfer slots: nothing of a slot's last
// transfer (its form, its header lines, its error) reaches the next.
TEST_F(WebRequestsTest, ARequestSentInAReusedSlotCarriesNothingOfTheLastOne) {
  server_.Script("/missing", Reply::Text("no", 404));
  server_.Script("/ok", Reply::Text("ok"));
  WebForm longForm;
  longForm.AddField("save", std::string(300, 'z'));
  longForm.AddHeader("Authorization", "Bearer 00ff");
  WebForm shortForm;
  shortForm.AddField("x", "1");
  const std::string dead = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::DeadPort()) + "/x";
  struct Step {
    std::string url;
    const WebForm* form;
    std::string error;  // empty: succeeds
  };
  // The order matters. A long failed POST with a header comes first, so a GET and then a
  // three-byte form would expose its leftovers; a refused connection then comes just before a
  // success that must report no error.
  const Step steps[] = {
      {server_.Url("/missing"), &longForm, "404 Not Found"},
      {server_.Url("/ok"), nullptr, ""},
      {server_.Url("/ok"), &shortForm, ""},
      {dead, nullptr, "Couldn't connect to server"},
      {server_.Url("/ok"), nullptr, ""},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.url);
    const auto request = step.form ? requests_.Post(step.url, *step.form) : requests_.Get(step.url);
    PumpUntilDone(*request);
    EXPECT_EQ(request->failed(), !step.error.empty());
    // An empty fragment is found in any text, so for the successful steps this line proves
    // nothing; the exact comparison below does.
    EXPECT_NE(request->error().find(step.error), std::string::npos) << request->error();
    if (step.error.empty()) {
      EXPECT_EQ(request->error(), "");
    }
  }
  const auto received = server_.Requests();
  // Five steps but four arrivals: nothing listens on the dead port, so the last entry here is the
  // fifth step.
  ASSERT_EQ(received.size(), 4u);
  EXPECT_TRUE(received[0].HasHeader("Authorization"));
  EXPECT_EQ(received[1].method, "GET");
  EXPECT_FALSE(received[1].HasHeader("Authorization"));
  EXPECT_EQ(received[2].form, (std::vector<std::pair<std::string, std::string>>{{"x", "1"}}));
  EXPECT_FALSE(received[2].HasHeader("Authorization"));
  EXPECT_EQ(received[3].method, "GET");
}

TEST_F(WebRequestsTest, FormsDecodeBackAndCarryHeadersWithoutLineBreaks) {
  WebForm form;
  form.AddField("a b", "x+y%=&\xC3\xA9");
  form.AddField("bare", "");
  // Adds two malformed tails to a correct encoding: a name without = decodes to an empty value,
  // and the broken escapes %G1 and %4 stay as literal text.
  const std::vector<std::pair<std::string, std::string>> back = WebForm::Decode(form.Encode() + "&novalue&bad=%G1%4");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"a b", "x+y%=&\xC3\xA9"}, {"bare", ""}, {"novalue", ""}, {"bad", "%G1%4"}};
  EXPECT_EQ(back, expected);

  server_.Script("/h", Reply::Text("ok"));
  form.AddHeader("Authorization", "Bearer 00ff");
  // A line break inside a value would end the header and begin another one. The whole field is
  // expected to be dropped, not shortened, so neither name may arrive.
  form.AddHeader("X-Injected", "a\r\nX-Other: b");
  const auto request = requests_.Post(server_.Url("/h"), form);
  PumpUntilDone(*request);
  const LoopbackHttpServer::Received received = server_.Requests().at(0);
  EXPECT_TRUE(received.HasHeader("Authorization"));
  EXPECT_FALSE(received.HasHeader("X-Injected"));
  EXPECT_FALSE(received.HasHeader("X-Other"));

  // A kept form names its next post alone.
  form.SetHeaderAlone("X-Zorv-Request-Id", "next-post-000001");
  EXPECT_EQ(form.headers(), (WebRequest::Headers{{"X-Zorv-Request-Id", "next-post-000001"}}));
  form.SetHeaderAlone("X-Zorv-Request-Id", "a\r\nX-Other: b");
  // A refused value still removes the header held before; the form ends up with none rather than
  // with the old id.
  EXPECT_TRUE(form.headers().empty());
}

TEST_F(WebRequestsTest, EveryKindOfFailureIsReportedWithAnErrorText) {
  server_.Script("/missing", Reply::Text("no such page", 404));
  server_.Script("/broken", Reply::Text("", 500));
  // 1500 ms lies well past the 200 ms limit of one case, while the case without a limit waits it
  // out and succeeds.
  server_.Script("/slow", Reply::Text("late").After(1500ms));
  server_.Script("/hangup", Reply::Hangup());
  struct Case {
    std::string url;
    WebRequests::Timeout timeout;
    bool failed;
    long status;
    std::string error;  // a fragment
    std::string body;
  };
  const std::string dead = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::DeadPort()) + "/x";
  // A reply with an error status counts as failed yet keeps its status and body; a transfer that
  // got no reply has status 0 and no body.
  const std::vector<Case> cases{
      {server_.Url("/missing"), WebRequests::kDefaultTimeout, true, 404, "404 Not Found", "no such page"},
      {server_.Url("/broken"), WebRequests::kDefaultTimeout, true, 500, "500 Internal Server Error", ""},
      {server_.Url("/slow"), 200ms, true, 0, "timed out", ""},
      {server_.Url("/slow"), std::nullopt, false, 200, "", "late"},
      {dead, WebRequests::kDefaultTimeout, true, 0, "Couldn't connect to server", ""},
      {server_.Url("/hangup"), WebRequests::kDefaultTimeout, true, 0, "Empty reply from server", ""},
      {"file:///etc/passwd", WebRequests::kDefaultTimeout, true, 0, "file", ""},
  };
  std::vector<std::shared_ptr<WebRequest>> sent;
  // Everything is sent before anything is waited for, so the cases are in flight together and may
  // finish in any order.
  for (const Case& c : cases) sent.push_back(requests_.Get(c.url, {}, c.timeout));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    PumpUntilDone(*sent[i]);
    EXPECT_EQ(sent[i]->failed(), cases[i].failed);
    EXPECT_EQ(sent[i]->status(), cases[i].status);
    EXPECT_NE(sent[i]->error().find(cases[i].error), std::string::npos) << sent[i]->error();
    EXPECT_EQ(sent[i]->text(), cases[i].body);
  }
  // One attempt each, but for libcurl's own: a request that meets a kept connection closed
  // without a reply is sent once more on a fresh one, so "/hangup" is seen once or twice. The
  // 200 ms request may time out before the busy server has even accepted it, so "/slow" is seen
  // once or twice; every other path exactly once.
  std::map<std::string, int> seen;
  for (const auto& request : server_.Requests()) ++seen[request.path];
  EXPECT_EQ(seen["/missing"], 1);
  EXPECT_EQ(seen["/broken"], 1);
  EXPECT_GE(seen["/hangup"], 1);
  EXPECT_LE(seen["/hangup"], 2);
  EXPECT_GE(seen["/slow"], 1);
  EXPECT_LE(seen["/slow"], 2);
  // Looking up a path that never arrived would insert it with 0, but the lookups above name just
  // these four, so a size of 4 rules out a fifth path.
  EXPECT_EQ(seen.size(), 4u) << "nothing else reached the server";
}

// RequestIdOf: the request id a received request carried, empty for none.
std::string RequestIdOf(const LoopbackHttpServer::Received& received) {
  for (const auto& [name, value] : received.headers) {
    // Compares the name with case, so the header has to arrive spelled exactly as the constant.
    if (name == WebRequests::kRequestIdHeader) return value;
  }
  return {};
}

TEST_F(WebRequestsTest, APostSentAgainOnAFreshConnectionCarriesTheSameRequestId) {
  // After a reply on a kept-alive connection, a POST that meets a dropped connection may be
  // resent on a new one behind the caller's back: every copy names the one logical request, so a
  // server that remembers ids acts on it once.
  server_.Script("/first", Reply::Text("ok"));
  server_.Script("/pay", Reply::Hangup());
  WebForm form;
  form.AddField("order", "1");
  auto first = requests_.Post(server_.Url("/first"), form);
  // The first post must be complete before the second starts; only then is there a kept connection
  // for the second to meet.
  PumpUntilDone(*first);
  auto pay = requests_.Post(server_.Url("/pay"), form);
  PumpUntilDone(*pay);
  EXPECT_TRUE(pay->failed());
  const auto received = server_.Requests();
  ASSERT_GE(received.size(), 2u);
  const std::string firstId = RequestIdOf(received[0]);
  // 128 bits at 4 bits per hex digit make 32 digits.
  EXPECT_EQ(firstId.size(), 32u);
  EXPECT_TRUE(std::all_of(firstId.begin(), firstId.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
  const std::string payId = RequestIdOf(received[1]);
  EXPECT_NE(payId, firstId) << "each Post is a request of its own";
  // Every entry after the first is a copy of the one "/pay" post, whether one or two arrived.
  for (std::size_t i = 1; i < received.size(); ++i) EXPECT_EQ(RequestIdOf(received[i]), payId) << "copy " << i;

  // A caller retrying one logical request brings its id; the request keeps it.
  WebForm retry = form;
  // Set on the form before posting, so Post must leave it alone instead of generating its own id.
  retry.AddHeader(std::string(WebRequests::kRequestIdHeader), "kept-by-the-caller-0001");
  server_.Script("/retry", Reply::Text("ok"));
  auto again = requests_.Post(server_.Url("/retry"), retry);
  PumpUntilDone(*again);
  EXPECT_EQ(RequestIdOf(server_.Requests().back()), "kept-by-the-caller-0001");
  auto get = requests_.Get(server_.Url("/retry"));
  PumpUntilDone(*get);
  EXPECT_EQ(RequestIdOf(server_.Requests().back()), "") << "a GET changes nothing";
}

TEST_F(WebRequestsTest, RequestsOneAfterAnotherShareKeptConnections) {
  server_.Script("/ok", Reply::Text("ok"));
  WebForm form;
  form.AddField("n", "1");
  constexpr int kRequests = 20;
  for (int i = 0; i < kRequests; ++i) {
    auto request = i % 2 == 0 ? requests_.Post(server_.Url("/ok"), form) : requests_.Get(server_.Url("/ok"));
    PumpUntilDone(*request);
    ASSERT_FALSE(request->failed()) << request->error();
  }
  // The test server closes a connection after five requests on it.
  EXPECT_LE(requests_.connectionsMade(), 5u) << "of " << kRequests << " requests";
  EXPECT_GE(requests_.connectionsMade(), 1u);
}

TEST_F(WebRequestsTest, AServersOwnHeadersAreShownToThatServerAlone) {
  LoopbackHttpServer other;
  server_.Script("/k", Reply::Text("ok"));
  other.Script("/k", Reply::Text("ok"));
  const std::string origin = "http://127.0.0.1:" + std::to_string(server_.Port());
  requests_.SetServerHeaders(origin, {{"X-Key", "mine"}});
  // An entry for a host that is never contacted; its value must not turn up in any request.
  requests_.SetServerHeaders("http://LOCALHOST.invalid", {{"X-Key", "nobody's"}});
  WebForm form;
  form.AddField("a", "1");
  const auto keyOf = [](const LoopbackHttpServer::Received& received) {
    for (const auto& [name, value] : received.headers) {
      if (name == "X-Key") return value;
    }
    return std::string("(none)");
  };
  auto post = requests_.Post(server_.Url("/k"), form);
  PumpUntilDone(*post);
  auto get = requests_.Get(server_.Url("/k"));
  PumpUntilDone(*get);
  // Nothing was set for this second server's origin, so it must see no key although the same
  // request object talks to both.
  auto toOther = requests_.Post(other.Url("/k"), form);
  PumpUntilDone(*toOther);
  ASSERT_EQ(server_.Requests().size(), 2u);
  EXPECT_EQ(keyOf(server_.Requests()[0]), "mine");
  EXPECT_EQ(keyOf(server_.Requests()[1]), "mine") << "a GET too";
  EXPECT_EQ(keyOf(other.Requests().at(0)), "(none)");

  // The path after the origin is ignored, so this hits the entry set earlier and replaces its
  // fields rather than adding a second X-Key.
  requests_.SetServerHeaders(origin + "/any/path", {{"X-Key", "replaced"}});
  auto replaced = requests_.Post(server_.Url("/k"), form);
  PumpUntilDone(*replaced);
  EXPECT_EQ(keyOf(server_.Requests().back()), "replaced");
  requests_.SetServerHeaders(origin, {});
  auto forgotten = requests_.Post(server_.Url("/k"), form);
  PumpUntilDone(*forgotten);
  EXPECT_EQ(keyOf(server_.Requests().back()), "(none)");
}

TEST_F(WebRequestsTest, AbortedRequestsNeverCallBack) {
  server_.Script("/slow", Reply::Text("late").After(300ms));
  int calls = 0;
  auto request = requests_.Get(server_.Url("/slow"), [&calls](WebRequest&) { ++calls; });
  request->Abort();
  // Abort completes the request on the spot, with no Pump in between.
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->error(), "Request aborted");
  // Sent after the aborted request and delayed just as long, so its delivery shows that enough
  // time has passed for a stray callback to appear.
  auto witness = requests_.Get(server_.Url("/slow"));
  PumpUntilDone(*witness);  // by now the aborted one would have had its reply too
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestsTest, ShutdownAbortsTransfersInFlightAndRefusesNewOnes) {
  server_.Script("/slow", Reply::Text("late").After(10s));
  int calls = 0;
  // With no time-out and a 10 s reply, only Shutdown can end this transfer during the test. The
  // wait below makes sure the server has it, so a running transfer is aborted rather than a queued
  // one.
  auto inFlight = requests_.Get(server_.Url("/slow"), [&calls](WebRequest&) { ++calls; }, std::nullopt);
  while (server_.Requests().empty()) std::this_thread::sleep_for(1ms);
  requests_.Shutdown();  // returns without waiting for the slow reply
  EXPECT_TRUE(inFlight->IsDone());
  EXPECT_EQ(inFlight->error(), "Request aborted");

  auto late = requests_.Get(server_.Url("/slow"), [&calls](WebRequest&) { ++calls; });
  // Even a refusal is delivered by Pump, so a callback never runs inside the call that sent the
  // request.
  EXPECT_FALSE(late->IsDone());
  PumpUntilDone(*late);
  EXPECT_EQ(late->error(), "Web requests are shut down");
  // Both callbacks raise the same counter; a value of 1 therefore means the aborted one stayed
  // silent.
  EXPECT_EQ(calls, 1) << "only the refused request calls back";
}

TEST_F(WebRequestsTest, ReachabilityFollowsThePlatform) {
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(WebRequests::IsReachable());
  // A mobile data connection counts as reachable too, not just a local network.
  Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(WebRequests::IsReachable());
  Application::Reset();
}

// Drives the shared object through the engine's own steps; no test here calls Pump itself, so a
// loop that stopped pumping would fail them.
class SharedWebRequestsTest : public EngineTest {
 protected:
  LoopbackHttpServer server_;
};

TEST_F(SharedWebRequestsTest, RepliesArriveThroughTheMainLoopAndAResetDropsPendingOnes) {
  server_.Script("/time", Reply::Text("1700000000123"));
  server_.Script("/slow", Reply::Text("late").After(200ms));
  std::string reply;
  bool late = false;
  auto request = WebRequests::Shared().Get(server_.Url("/time"), [&reply](WebRequest& r) { reply = r.text(); });
  // At least 4 s of frames before giving up.
  for (int frame = 0; frame < 2000 && !request->IsDone(); ++frame) {
    Step();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_EQ(reply, "1700000000123");

  auto pending = WebRequests::Shared().Get(server_.Url("/slow"), [&late](WebRequest&) { late = true; });
  // The callback above holds a reference to a local variable, as game callbacks hold objects of
  // the world; the reset has to abort the request so it cannot run later. The error is readable at
  // once, before any further step.
  World::Reset();
  EXPECT_EQ(pending->error(), "Request aborted");
  // Reset aborts requests but does not shut the shared object down, so a new one must still go
  // through. It takes as long as the dropped one, giving that reply time to show up if it were
  // still alive.
  auto witness = WebRequests::Shared().Get(server_.Url("/slow"));
  for (int frame = 0; frame < 2000 && !witness->IsDone(); ++frame) {
    Step();
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_TRUE(witness->IsDone()) << "still pumped after the reset";
  EXPECT_FALSE(late);
}

}  // namespace
}  // namespace engine
