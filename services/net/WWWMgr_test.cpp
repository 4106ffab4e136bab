/*
 * Tests the request runner, the one-shot poster built for servlets, the text encoding of form
 * fields and the rule for which addresses may be sent to. The network tests script replies on the
 * fixture's local server, start a request, then step frames until a callback has counted itself.
 * Many step a few frames more before checking, so that a second callback would be seen. The reply
 * rule, the encoding and the address rule are plain functions and are tested without a server.
 */
#include "services/net/WWWMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "core/SecretKeyFactory.h"
#include "services/net/ZorvHttpPost.h"
#include "testing/ServerClientFixture.h"

namespace {

using Core::Kernel::WWWMgr;
using Fields = std::vector<std::pair<std::string, std::string>>;

class WWWMgrTest : public ServerClientFixture {
 protected:
  // Counts, not flags, so that a callback run twice is told apart from one run once.
  struct Outcome {
    int successes = 0;
    int failures = 0;
    std::string body;
    std::string error;
  };

  // The callbacks keep a reference to `outcome`, so it must outlive the request; the tests wait
  // for an answer before it goes out of scope.
  void Post(const std::string& url, const engine::WebForm& form, Outcome& outcome) {
    WWWMgr::instance()->StartUWRPost(
        url, form,
        [&outcome](engine::WebRequest& r, const std::any&) {
          ++outcome.successes;
          outcome.body = r.text();
        },
        [&outcome](engine::WebRequest& r, const std::any&) {
          ++outcome.failures;
          outcome.error = r.error();
        });
  }
};

TEST_F(WWWMgrTest, FormFieldsArriveInTheOrderTheyWereAdded) {
  server.Script("/Zorv/gateSv", Reply::Text("{\"ok\":1}"));
  engine::WebForm form;
  form.AddField("cmd", "2");
  form.AddField("uinfo", SecretKeyFactory::DESEnCode("{\"nickName\":\"Zoé\"}"));
  form.AddField("country", "other");
  // "cmd" is added a second time on purpose: the form must keep both fields in their places, where
  // a map would merge or reorder them.
  form.AddField("cmd", "again");
  Outcome outcome;
  Post(server.Url("/Zorv/gateSv"), form, outcome);
  ASSERT_TRUE(StepUntil([&] { return outcome.successes + outcome.failures > 0; }));
  EXPECT_EQ(outcome.successes, 1);
  EXPECT_EQ(outcome.body, "{\"ok\":1}");
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].form, (Fields{{"cmd", "2"},
                                              {"uinfo", SecretKeyFactory::DESEnCode("{\"nickName\":\"Zoé\"}")},
                                              {"country", "other"},
                                              {"cmd", "again"}}));
  // With an Expect header a client may hold back the body until the server gives a go-ahead, which
  // costs time on each post.
  EXPECT_FALSE(server.Requests()[0].HasHeader("Expect"));
}

// Covers three kinds of failure: a complete reply with status 404, a connection closed without a
// reply, and a reply that comes after the time-out.
TEST_F(WWWMgrTest, NotFoundHangUpAndTimeOutEachReachTheFailureCallbackOnce) {
  server.Script("/missing", Reply::Text("no such servlet", 404));
  server.Script("/hangup", Reply::Hangup());
  server.Script("/slow", Reply::Text("late").After(std::chrono::milliseconds(1500)));
  for (const char* path : {"/missing", "/hangup", "/slow"}) {
    SCOPED_TRACE(path);
    Outcome outcome;
    Post(server.Url(path), engine::WebForm{}, outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.successes + outcome.failures > 0; }));
    // Ten more frames give a late second callback the chance to run before the counts are checked.
    Step(10);
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.successes, 0);
    // The 404 did bring a body, yet it too must come with an error text, because callers log it.
    EXPECT_FALSE(outcome.error.empty());
  }
}

// The request routine itself (not the transfer's callback): the reply it reads after its wait is
// the one that arrived, request after request.
TEST_F(WWWMgrTest, ThePostRoutineReadsEachReplyWhole) {
  WWWMgr* manager = WWWMgr::instance();
  // The three replies differ, so text left over from an earlier round would fail the comparison.
  for (const std::string name : {"first", "second", "third"}) {
    server.Script("/" + name, Reply::Text("reply of the " + name + " request"));
    Outcome outcome;
    // The routine is started on the manager directly, the way a caller would that wants to wait
    // for it.
    manager->StartRoutine(manager->PostForm(
        server.Url("/" + name), engine::WebForm{},
        [&outcome](engine::WebRequest& r, const std::any&) {
          ++outcome.successes;
          outcome.body = r.text();
        },
        [&outcome](engine::WebRequest&, const std::any&) { ++outcome.failures; }, {}));
    ASSERT_TRUE(StepUntil([&] { return outcome.successes + outcome.failures > 0; })) << name;
    Step(3);
    EXPECT_EQ(outcome.successes, 1) << name;
    EXPECT_EQ(outcome.body, "reply of the " + name + " request");
  }
}

TEST_F(WWWMgrTest, AnEmptyUrlSendsNothingAndCallsNeither) {
  Outcome outcome;
  Post("", engine::WebForm{}, outcome);
  // There is no callback to wait for, so the test lets a fixed number of frames pass and then
  // checks that nothing happened.
  Step(5);
  EXPECT_EQ(outcome.successes + outcome.failures, 0);
  EXPECT_TRUE(server.Requests().empty());
}

// The one-shot poster's reply rule.
TEST(ZorvHttpPostReply, ReducesEachReplyToATextAndAFlag) {
  // `result` and `status` are what the poster's caller receives; `sync` tells whether the reply
  // asks for the user data to be sent again.
  struct Case {
    const char* name;
    bool transportFailed;
    std::string body;
    std::string result;
    bool status;
    bool sync;
  };
  // The word "code" stands inside a text value here, not as a member name. A plain search of the
  // body would take this mail for a failure; it must pass unchanged.
  const std::string mail = R"({"mails":[{"text":"your gift code is ABC"}]})";
  // The rows fix which check wins: a transport failure beats any body, "fails" and "sync_uinfo"
  // are failures though the transfer worked, and other codes pass with the whole body. Text that
  // is not JSON fails if it contains "code", as "error code 7" does, and passes if not, as a bare
  // time does.
  const Case cases[] = {
      {"empty", false, "", "", true, false},
      {"transport failure", true, "whatever", "-1", false, false},
      {"fails", false, R"({"code":"fails"})", "-1", false, false},
      {"sync_uinfo", false, R"({"code":"sync_uinfo"})", "-1", false, true},
      {"another code", false, R"({"code":"ok","now":"1"})", R"({"code":"ok","now":"1"})", true, false},
      {"a numeric code", false, R"({"code":0})", R"({"code":0})", true, false},
      {"non-JSON with code", false, "error code 7", "-1", false, false},
      {"JSON without a code member", false, mail, mail, true, false},
      {"plain text", false, "1709294400000", "1709294400000", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ZorvHttpPost::Outcome outcome = ZorvHttpPost::ReadReply(c.transportFailed, c.body);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.syncAsked, c.sync);
  }
}

class ZorvHttpPostTest : public ServerClientFixture {
 protected:
  // The hooks are shared by all posters and the tests' hooks refer to local variables, so they are
  // taken out before another test can call them.
  ~ZorvHttpPostTest() override { ZorvHttpPost::SetGatewayHooks({}); }

  void Start(std::string suffix, engine::WebForm form) {
    // A new holder for each start, so a second post in one test does not meet the first one's
    // component. The callback refers to the fixture, so the request should end within the test.
    holder = engine::GameObject::Create("holder");
    holder->AddComponent<ZorvHttpPost>()->StartPostData(std::move(suffix), std::move(form),
                                                         [this](const std::string& r, bool ok) {
                                                           ++calls;
                                                           result = r;
                                                           status = ok;
                                                         });
  }

  engine::GameObject* holder = nullptr;
  int calls = 0;
  std::string result;
  bool status = false;
};

TEST_F(ZorvHttpPostTest, AppendsTheServerTimeLastCallsBackOnceAndRemovesItself) {
  // Makes the game server's address known, so the post goes out without asking for the server
  // information first.
  PointGameServerAtLoopback();
  server.Script("/Zorv/servlet/GetAllMsgInfoServlet", Reply::Text(R"({"code":"ok","msgs":[]})"));
  engine::WebForm form;
  form.AddField("uid", "10023");
  Start("/Zorv/servlet/GetAllMsgInfoServlet", form);
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  // Two more frames let the poster leave its holder and would show a second callback.
  Step(2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(status);
  EXPECT_EQ(result, R"({"code":"ok","msgs":[]})");
  EXPECT_EQ(holder->GetComponent<ZorvHttpPost>(), nullptr);
  const Fields sent = server.Requests().at(0).form;
  // Exactly two fields: the caller's own and, after it, the time. The time must equal the
  // fixture's `now` to the millisecond.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (std::pair<std::string, std::string>{"uid", "10023"}));
  EXPECT_EQ(sent[1].first, "time_ms");
  EXPECT_EQ(sent[1].second, std::to_string(now.ToUnixTimeMilliseconds()));
}

TEST_F(ZorvHttpPostTest, AskForTheServerInformationFirstAndFailWhenThatFails) {
  server.Script("/Zorv/servlet/X", Reply::Text("fine"));
  int asked = 0;
  bool known = false;
  // The first hook supplies the server information. When it succeeds it sets the address before it
  // calls `done`, because the post needs that address as soon as `done` returns control to it.
  ZorvHttpPost::SetGatewayHooks({[&](std::function<void(bool)> done) {
                                   ++asked;
                                   if (known) PointGameServerAtLoopback();
                                   done(known);
                                 },
                                 {}});
  Start("/Zorv/servlet/X", {});
  // Nothing goes over the network in this round, since the hook answers false at once; two frames
  // are enough.
  Step(2);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(status);
  EXPECT_EQ(result, "-1");
  // The call failed before anything was sent, so the scripted reply was never used.
  EXPECT_TRUE(server.Requests().empty());

  known = true;
  calls = 0;
  Start("/Zorv/servlet/X", {});
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  // Asked again for the second post: the earlier failure is not remembered.
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(status);
  EXPECT_EQ(result, "fine");
}

TEST_F(ZorvHttpPostTest, AResyncReplyFailsTheCallAndStartsTheResyncOnce) {
  PointGameServerAtLoopback();
  server.Script("/Zorv/servlet/X", Reply::Text(R"({"code":"sync_uinfo"})"));
  int resyncs = 0;
  // The first hook stays empty because the server is already known; the second one stands for the
  // resync.
  ZorvHttpPost::SetGatewayHooks({{}, [&](std::function<void()> onFail) {
                                   ++resyncs;
                                   EXPECT_TRUE(onFail != nullptr);
                                 }});
  Start("/Zorv/servlet/X", {});
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  Step(3);
  // One reply starts one resync, while the caller still gets the ordinary failure pair and needs
  // no case of its own.
  EXPECT_EQ(resyncs, 1);
  EXPECT_EQ(result, "-1");
  EXPECT_FALSE(status);
}

TEST_F(ZorvHttpPostTest, TimesOutWithTheRunnersTimeOut) {
  PointGameServerAtLoopback();
  server.Script("/Zorv/servlet/Slow", Reply::Text("late").After(std::chrono::milliseconds(1500)));
  Start("/Zorv/servlet/Slow", {});
  // The wait ends at 1200 ms and the reply comes after 1500 ms, so a callback within the wait can
  // come from the time-out alone.
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }, std::chrono::milliseconds(1200)));
  EXPECT_EQ(result, "-1");
  EXPECT_FALSE(status);
}

TEST(SecretKeyFactory, CarriesTextAsBase64AndGivesBackWhatIsNotItsForm) {
  const std::string text = "Zoé 的昵称 🏃";
  const std::string wire = SecretKeyFactory::DESEnCode(text);
  // Compares with the exact wire text, since a round trip alone would still pass if encoding and
  // decoding changed together.
  EXPECT_EQ(wire, "Wm/DqSDnmoTmmLXnp7Ag8J+Pgw==");
  EXPECT_EQ(SecretKeyFactory::DESDeCode(wire), text);
  for (const char* unchanged : {"{\"uid\":\"1\"}", "0", "////", "gA=="}) {  // JSON, short, bad UTF-8 bytes
    // Input that is not in the encoded form comes back as it is, so a reader can pass plain and
    // encoded values through the same call.
    EXPECT_EQ(SecretKeyFactory::DESDeCode(unchanged), unchanged) << unchanged;
  }
  EXPECT_EQ(SecretKeyFactory::DESEnCode(""), "");
  EXPECT_EQ(SecretKeyFactory::DESDeCode(""), "");
}

}  // namespace

// IsSendable is static and works on the text alone, so neither a manager nor a server is needed.
TEST(WWWMgrAddressTest, PlainHttpIsSentOnlyToLoopback) {
  // Passing cases include mixed case in scheme and host, a bracketed host with a port, and a query
  // that follows the host with no slash between.
  for (const char* url : {"http://127.0.0.1:8080/Zorv/gateSv", "http://localhost/x", "http://[::1]:80/x",
                          "https://gate.example.org/Zorv/gateSv", "HTTP://LocalHost:80/x", "http://127.0.0.1?x=1"}) {
    EXPECT_TRUE(WWWMgr::IsSendable(url)) << url;
  }
  // The host is what the URL's authority names: not a user name before "@", not text after a
  // backslash, and no scheme but http and https is sent.
  for (const char* url : {"http://gate.example.org/Zorv/gateSv", "http://10.0.0.2:8080/x", "http://127.example.org/x",
                          "http://localhost.example.org/x", "http://127.0.0.1:1@other-host/",
                          "http://127.0.0.1@other-host:80/x", "http://localhost:80@10.0.0.2/", "http://[::1]@other/",
                          "http://[::1].other/", "http://127.0.0.1:80x/", "ftp://127.0.0.1/x", "127.0.0.1/x",
                          "HTTP://gate.example.org/x", "http:///x"}) {
    // The refused ones look like loopback in part: a name that starts with "127.", localhost as
    // the front of a longer name, a loopback address used as user name before "@". Others have a
    // broken port, another scheme, no scheme or no host.
    EXPECT_FALSE(WWWMgr::IsSendable(url)) << url;
  }
}
