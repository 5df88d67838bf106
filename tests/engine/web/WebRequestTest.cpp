/*
 * Tests web requests end to end against a local HTTPS server: outcomes, size cap, certificate
 * checks, form posts, delivery and shutdown. A typical test sets up routes, builds a request,
 * sends it and pumps engine frames until the operation reports done; the transfer runs off the
 * main thread, but its result is handed over inside a frame, so the test must keep ticking. Trust
 * comes from a CA file set on the request before it is sent, or from a default held by the engine.
 * Fetch joins sending and pumping for the fixture's engine.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/Pump.h"
#include "support/TestHttpsServer.h"

using kiln::WebFailure;
using kiln::WebRequest;
using kiln::WebResult;
using testing_support::EngineTest;
using testing_support::Recorder;
using testing_support::TestHttpsServer;
using testing_support::TestRoute;

namespace {

// Runs frames until the request is done (bounded in real time: see PumpUntil).
bool PumpUntilDone(kiln::Engine& engine, const kiln::AsyncOperation& op, double kLimit = 15.0) {
  // Each tick advances the engine by 1/60 second, whatever real time it took; kLimit counts real
  // seconds, and passing it gives false.
  return testing_support::PumpUntil([&] { engine.Tick(1.0f / 60.0f); }, [&] { return op.IsDone(); }, kLimit);
}

class WebRequestTest : public testing_support::HttpsEngineTest {
 protected:
  // Sets the test server's CA file and returns the same request, so calls can nest. It has to come
  // before Send; without it the server's certificate is not accepted.
  std::shared_ptr<WebRequest> Trusted(std::shared_ptr<WebRequest> r) {
    r->SetCaFile(server->CaFile());
    return r;
  }
  std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> r) {
    r->Send();
    EXPECT_TRUE(PumpUntilDone(engine, *r)) << "request did not finish";
    return r;
  }
};

// ---- outcomes -----------------------------------------------------------------------

// Columns: what the route answers; expected result, failure, HTTP code, body.
struct OutcomeCase {
  const char* name;
  TestRoute route;
  WebResult result;
  WebFailure failure;
  long code;
  std::string body;
};

class WebOutcomeTest : public WebRequestTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WebOutcomeTest, RouteGivesExpectedOutcome) {
  const auto& c = GetParam();
  server->Route("/r", c.route);
  // Served in every case, but only the redirect case is sent there.
  server->Route("/target", TestRoute("moved here"));
  auto r = Fetch(Trusted(WebRequest::Get(server->Url("/r"))));
  EXPECT_EQ(r->Result(), c.result) << r->Error();
  EXPECT_EQ(r->Failure(), c.failure) << r->Error();
  EXPECT_EQ(r->ResponseCode(), c.code);
  EXPECT_EQ(r->Text(), c.body);
  EXPECT_EQ(r->Error().empty(), c.result == WebResult::Success);
}

// An HTTP error still hands over the server's body and code. The dropped case has code 200 with an
// empty body: the status had arrived before the connection broke, and the piece of body is held
// back. A redirect reports the final answer, not the hop.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, WebOutcomeTest,
    ::testing::Values(
        OutcomeCase{"ok", TestRoute("hello"), WebResult::Success, WebFailure::None, 200, "hello"},
        OutcomeCase{"no_content", TestRoute("", 204), WebResult::Success, WebFailure::None, 204, ""},
        OutcomeCase{"not_found", TestRoute("gone", 404), WebResult::ProtocolError, WebFailure::HttpStatus,
                    404, "gone"},
        OutcomeCase{"server_error", TestRoute("busy", 503), WebResult::ProtocolError,
                    WebFailure::HttpStatus, 503, "busy"},
        OutcomeCase{"dropped", TestRoute("partial").Drop(), WebResult::ConnectionError,
                    WebFailure::Other, 200, ""},
        OutcomeCase{"redirect", TestRoute().RedirectTo("/target"), WebResult::Success, WebFailure::None, 200, "moved here"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, UnknownPathIsAProtocolErrorWith404) {
  auto r = Fetch(Trusted(WebRequest::Get(server->Url("/nothing-here"))));
  EXPECT_EQ(r->Result(), WebResult::ProtocolError);
  EXPECT_EQ(r->ResponseCode(), 404);
  EXPECT_EQ(r->Error(), "HTTP 404");
}

TEST_F(WebRequestTest, BinaryBodyArrivesByteForByte) {
  std::string bytes;
  // All 256 byte values, with NUL as the first, so a body handled as a C string would come out
  // empty.
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  server->Route("/bin", TestRoute(bytes).ContentType("application/octet-stream"));
  auto r = Fetch(Trusted(WebRequest::Get(server->Url("/bin"))));
  ASSERT_EQ(r->Result(), WebResult::Success);
  ASSERT_EQ(r->Data().size(), 256u);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(r->Data()[i], i);
}

TEST_F(WebRequestTest, ConnectionRefusedIsAConnectionError) {
  auto r = Fetch(Trusted(WebRequest::Get(TestHttpsServer::ClosedPortUrl("/x"))));
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(r->Failure(), WebFailure::CannotConnect) << r->Error();
  // No response was received, so there is no HTTP status to report.
  EXPECT_EQ(r->ResponseCode(), 0);
  EXPECT_FALSE(r->Error().empty());
}

TEST_F(WebRequestTest, SlowServerTimesOut) {
  // The answer is held for 10 seconds, far longer than the 0.3 second limit, so the time-out has
  // to come first.
  server->Route("/slow", TestRoute("late").Delay(10));
  auto r = WebRequest::Get(server->Url("/slow"));
  // The setters chain by returning the request itself, not the shared pointer, so r is made first
  // and configured in its own statement.
  r->SetTimeout(0.3).SetCaFile(server->CaFile());
  Fetch(r);
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(r->Failure(), WebFailure::Timeout) << r->Error();
  EXPECT_NE(r->Error().find("timed out"), std::string::npos) << r->Error();
  EXPECT_TRUE(r->Text().empty());
}

TEST_F(WebRequestTest, FailureIsLoggedWithoutTheQuery) {
  auto r = Fetch(Trusted(WebRequest::Get(server->Url("/missing?token=s3cret"))));
  ASSERT_EQ(r->Result(), WebResult::ProtocolError);
  EXPECT_TRUE(log.ContainsWarning("/missing failed: HTTP 404"));
  // Each log entry is searched, not just the warning, because a query can carry a token.
  for (auto& e : log.Entries()) EXPECT_EQ(e.message.find("s3cret"), std::string::npos) << e.message;
}

// ---- size cap -------------------------------------------------------------------------

// Columns: body size, cap, whether the body is sent chunked (no length announced, so
// the cap must hold while receiving), expected result.
struct CapCase {
  const char* name;
  size_t bodySize;
  size_t cap;
  bool chunked;
  WebResult result;
};

class WebCapTest : public WebRequestTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(WebCapTest, CapIsEnforced) {
  const auto& c = GetParam();
  TestRoute route(std::string(c.bodySize, 'x'));
  if (c.chunked) route.Chunked();
  server->Route("/big", route);
  auto r = WebRequest::Get(server->Url("/big"));
  r->SetMaxResponseBytes(c.cap).SetCaFile(server->CaFile());
  Fetch(r);
  EXPECT_EQ(r->Result(), c.result) << r->Error();
  if (c.result == WebResult::Success) {
    EXPECT_EQ(r->Text().size(), c.bodySize);
  } else {
    EXPECT_EQ(r->Failure(), WebFailure::TooLarge);
    EXPECT_TRUE(r->Text().empty()) << "a partial body must not be handed over";
    EXPECT_NE(r->Error().find(std::to_string(c.cap)), std::string::npos) << r->Error();
  }
}

// The cap is inclusive: 1000 bytes pass a cap of 1000, and 1001 do not. The last case crosses it
// with no length announced, where only counting the received bytes can tell.
INSTANTIATE_TEST_SUITE_P(
    Caps, WebCapTest,
    ::testing::Values(CapCase{"exactly_at_cap", 1000, 1000, false, WebResult::Success},
                      CapCase{"one_over_cap", 1001, 1000, false, WebResult::DataProcessingError},
                      CapCase{"far_over_announced", 300000, 65536, false, WebResult::DataProcessingError},
                      CapCase{"chunked_at_cap", 70000, 70000, true, WebResult::Success},
                      CapCase{"chunked_over_cap", 300000, 65536, true, WebResult::DataProcessingError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WebRequestDefaults, DefaultsAreBounded) {
  auto r = WebRequest::Get("https://127.0.0.1/");
  EXPECT_EQ(r->Timeout(), WebRequest::kDefaultTimeoutSeconds);
  EXPECT_EQ(r->MaxResponseBytes(), WebRequest::kDefaultMaxResponseBytes);
  // A time-out of zero, negative or not a number would mean waiting forever.
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
    EXPECT_EQ(r->SetTimeout(bad).Timeout(), WebRequest::kDefaultTimeoutSeconds) << bad;
}

// ---- TLS ------------------------------------------------------------------------------

TEST_F(WebRequestTest, UntrustedCertificateFails) {
  server->Route("/r", TestRoute("secret"));
  auto r = Fetch(WebRequest::Get(server->Url("/r")));  // the system store does not know it
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(r->Failure(), WebFailure::Tls) << r->Error();
  EXPECT_TRUE(r->Text().empty());
}

TEST_F(WebRequestTest, CertificateForAnotherHostFails) {
  // A second server with its own certificate, made for a name the URL does not use. Its CA is
  // trusted below, so the host name is the one thing left to refuse.
  TestHttpsServer other(dataDir.Path() / "tls-other", TestHttpsServer::ForHosts({"other.invalid"}));
  other.Route("/r", TestRoute("secret"));
  auto r = WebRequest::Get(other.Url("/r"));
  r->SetCaFile(other.CaFile());  // trusted, but not made for 127.0.0.1
  Fetch(r);
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(r->Failure(), WebFailure::Tls) << r->Error();
}

TEST_F(WebRequestTest, MissingCaFileFailsRatherThanSkippingVerification) {
  server->Route("/r", TestRoute("secret"));
  auto r = WebRequest::Get(server->Url("/r"));
  // Nothing creates this file. A CA file that is set but cannot be read must stop the request, not
  // drop back to no checking.
  r->SetCaFile((dataDir.Path() / "no-such.pem").string());
  Fetch(r);
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(r->Failure(), WebFailure::Tls) << r->Error();
}

TEST_F(WebRequestTest, DefaultCaFileLastsAsLongAsItsEngine) {
  server->Route("/r", TestRoute("ok"));
  // The default belongs to the engine that is current at this point, so the next request is
  // accepted without a CA file of its own.
  WebRequest::SetDefaultCaFile(server->CaFile());
  auto trusted = Fetch(WebRequest::Get(server->Url("/r")));
  EXPECT_EQ(trusted->Result(), WebResult::Success) << trusted->Error();
  {
    kiln::Engine fresh;
    auto r = WebRequest::Get(server->Url("/r"));
    r->Send();
    // Pumped by hand, because Fetch ticks the fixture's engine and this request belongs to the
    // inner one.
    ASSERT_TRUE(PumpUntilDone(fresh, *r));
    EXPECT_EQ(r->Failure(), WebFailure::Tls) << "a new engine starts with the system's trust only";
  }
}

TEST_F(WebRequestTest, RedirectFromHttpsToHttpIsRefused) {
  server->Route("/r", TestRoute().RedirectTo("http://127.0.0.1:" + std::to_string(server->Port()) + "/plain"));
  auto r = Fetch(Trusted(WebRequest::Get(server->Url("/r"))));
  EXPECT_NE(r->Result(), WebResult::Success);
  EXPECT_EQ(server->RequestCount("/plain"), 0u);
}

// ---- POST -----------------------------------------------------------------------------

TEST_F(WebRequestTest, PostSendsFormFieldsInOrder) {
  server->Route("/login", TestRoute("welcome"));
  // The values hold the characters that structure a form (& = + %), a space and Cyrillic, so a
  // missed encoding would split or change a field.
  auto r = Fetch(Trusted(WebRequest::Post(server->Url("/login"), {{"user", "anna maria"},
                                                                  {"pass", "a&b=c+d%"},
                                                                  {"name", "Ёжик"}})));
  ASSERT_EQ(r->Result(), WebResult::Success) << r->Error();
  EXPECT_EQ(r->Text(), "welcome");
  auto requests = server->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
  // A space becomes %20, not a plus sign, and each UTF-8 byte is encoded by itself: the first
  // Cyrillic letter is the two bytes D0 81.
  EXPECT_EQ(requests[0].body, "user=anna%20maria&pass=a%26b%3Dc%2Bd%25&name=%D0%81%D0%B6%D0%B8%D0%BA");
  auto field = [&](const std::string& k) {
    auto it = requests[0].params.find(k);
    return it == requests[0].params.end() ? std::string("<missing>") : it->second;
  };
  EXPECT_EQ(field("user"), "anna maria");
  EXPECT_EQ(field("pass"), "a&b=c+d%");
  EXPECT_EQ(field("name"), "Ёжик");
}

// Columns: fields, encoded body.
struct FormCase {
  std::vector<kiln::FormField> fields;
  std::string encoded;
};

class FormEncodeTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormEncodeTest, EncodesEveryReservedByte) {
  EXPECT_EQ(WebRequest::FormEncode(GetParam().fields), GetParam().encoded);
}

// No fields give an empty string, and an empty value keeps its equals sign. Letters, digits and -
// . _ ~ stay as they are; the other bytes become % and two hex digits, so a line break turns into
// %0D%0A.
INSTANTIATE_TEST_SUITE_P(Forms, FormEncodeTest,
                         ::testing::Values(FormCase{{}, ""}, FormCase{{{"a", ""}}, "a="},
                                           FormCase{{{"a", "1"}, {"b", "2"}}, "a=1&b=2"},
                                           FormCase{{{"k-._~", "AZaz09"}}, "k-._~=AZaz09"},
                                           FormCase{{{"sp ace", "+/?#"}}, "sp%20ace=%2B%2F%3F%23"},
                                           FormCase{{{"nl", "a\r\nb"}}, "nl=a%0D%0Ab"},
                                           FormCase{{{"u", "\xC3\xA9"}}, "u=%C3%A9"}));

TEST(WebRequestHeaders, HeaderInjectionIsRefused) {
  auto r = WebRequest::Get("https://127.0.0.1/");
  // A CR or LF would end the header line and start another, and a colon inside a name would move
  // the split between name and value. The NUL case gives its length, 3, because the literal alone
  // would stop at the NUL and become a valid value.
  for (auto [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"X-Ok", "a\r\nX-Evil: 1"}, {"X-Ok", "a\nb"}, {"Bad\r\nName", "v"}, {"", "v"}, {"A:B", "v"},
           {"X-Nul", std::string("a\0b", 3)}})
    EXPECT_THROW(r->SetHeader(name, value), std::invalid_argument) << name;
  EXPECT_NO_THROW(r->SetHeader("X-Fine", "value with spaces"));
}

// ---- delivery -------------------------------------------------------------------------

TEST_F(WebRequestTest, ResultArrivesAfterTheDispatcherAndBeforeRender) {
  server->Route("/r", TestRoute("ok"));
  Recorder rec;
  auto tweens = engine.AddPhaseHook(kiln::FramePhase::Tweens, [&] {
    rec("tweens");
    engine.MainThread().Enqueue([&] { rec("dispatcher"); });
  });
  auto render = engine.AddPhaseHook(kiln::FramePhase::Render, [&] { rec("render"); });
  auto r = Trusted(WebRequest::Get(server->Url("/r")));
  auto done = r->OnCompleted.Add([&](kiln::AsyncOperation&) { rec("completed"); });
  Fetch(r);
  ASSERT_TRUE(r->IsDone());
  ASSERT_GE(rec.calls.size(), 4u);
  // Earlier frames record entries as well. Pumping stops with the frame that completed the
  // request, so the last four entries are that frame's.
  std::vector<std::string> tail(rec.calls.end() - 4, rec.calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"tweens", "dispatcher", "completed", "render"}));
}

TEST_F(WebRequestTest, NeverDeliveredInTheFrameThatSentIt) {
  // The dispatcher job holds the frame until the worker has finished the refused
  // connection, so only the frame rule keeps its outcome out of this frame.
  std::shared_ptr<WebRequest> r;
  long long sentIn = -1, doneIn = -1;
  bool finishedInFrame = false;
  auto hook = engine.AddPhaseHook(kiln::FramePhase::Tweens, [&] {
    if (r) return;
    r = WebRequest::Get(TestHttpsServer::ClosedPortUrl());
    sentIn = engine.frameCount;
    r->Send();
    engine.MainThread().Enqueue([&] { finishedInFrame = testing_support::WaitUntil([&] { return r->TransferFinished(); }); });
  });
  Tick(1.0f / 60.0f);
  ASSERT_TRUE(r);
  // Without this the next check could pass just because the transfer was still running.
  ASSERT_TRUE(finishedInFrame);
  EXPECT_FALSE(r->IsDone());
  auto sub = r->OnCompleted.Add([&](kiln::AsyncOperation&) { doneIn = engine.frameCount; });
  ASSERT_TRUE(PumpUntilDone(engine, *r));
  EXPECT_GT(doneIn, sentIn);
  EXPECT_EQ(r->Failure(), WebFailure::CannotConnect);
}

TEST_F(WebRequestTest, DroppedHandleStillCompletes) {
  server->Route("/r", TestRoute("ok"));
  std::string seen;
  kiln::Subscription sub;
  {
    auto r = Trusted(WebRequest::Get(server->Url("/r")));
    // The request is reached through the callback's argument. Capturing a copy of r would keep the
    // handle alive and defeat the test.
    sub = r->OnCompleted.Add([&](kiln::AsyncOperation& op) { seen = static_cast<WebRequest&>(op).Text(); });
    r->Send();
  }
  // The test's own handle is gone here, so the request has to be kept alive elsewhere until its
  // result is delivered.
  testing_support::PumpUntil([&] { Tick(1.0f / 60.0f); }, [&] { return !seen.empty(); });
  EXPECT_EQ(seen, "ok");
}

TEST_F(WebRequestTest, ListenerMaySendTheNextRequest) {
  server->Route("/a", TestRoute("first"));
  server->Route("/b", TestRoute("second"));
  std::shared_ptr<WebRequest> second;
  auto first = Trusted(WebRequest::Get(server->Url("/a")));
  auto sub = first->OnCompleted.Add([&](kiln::AsyncOperation&) {
    // Sends from inside the delivery of the first result. The handle is kept outside the listener
    // so the test can wait for it.
    second = Trusted(WebRequest::Get(server->Url("/b")));
    second->Send();
  });
  Fetch(first);
  ASSERT_TRUE(second);
  ASSERT_TRUE(PumpUntilDone(engine, *second));
  EXPECT_EQ(second->Text(), "second");
}

TEST_F(WebRequestTest, SecondSendDoesNothing) {
  server->Route("/r", TestRoute("ok"));
  auto r = Trusted(WebRequest::Get(server->Url("/r")));
  r->Send();
  r->Send();
  // Fetch sends again, so this is the third call; the server must still see one request.
  Fetch(r);
  EXPECT_EQ(server->RequestCount("/r"), 1u);
}

TEST_F(WebRequestTest, AbortDeliversAnAbortedResult) {
  // The delay of 30 seconds is longer than the 15 second pump limit, so finishing in time shows
  // that the abort did not wait for the server.
  server->Route("/slow", TestRoute("late").Delay(30));
  int completions = 0;
  auto r = Trusted(WebRequest::Get(server->Url("/slow")));
  auto sub = r->OnCompleted.Add([&](kiln::AsyncOperation&) { ++completions; });
  r->Send();
  Frames(2);
  r->Abort();
  ASSERT_TRUE(PumpUntilDone(engine, *r));
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(r->Failure(), WebFailure::Aborted);
  EXPECT_EQ(completions, 1);
}

// ---- shutdown -------------------------------------------------------------------------

TEST_F(WebRequestTest, EngineShutdownAbortsRunningRequestsWithoutCallbacks) {
  server->Route("/slow", TestRoute("late").Delay(30));
  int completions = 0;
  std::shared_ptr<WebRequest> r;
  kiln::Subscription sub;
  {
    // The request is sent while this engine is current, and the end of the block shuts the engine
    // down with the transfer still waiting on the server.
    kiln::Engine inner;
    r = Trusted(WebRequest::Get(server->Url("/slow")));
    sub = r->OnCompleted.Add([&](kiln::AsyncOperation&) { ++completions; });
    r->Send();
    inner.RunFrames(3);
    EXPECT_FALSE(r->IsDone());
  }
  // Shutdown marks the request as done and aborted without calling the listener, which is still
  // subscribed.
  EXPECT_TRUE(r->IsDone());
  EXPECT_EQ(r->Failure(), WebFailure::Aborted);
  EXPECT_EQ(r->Result(), WebResult::ConnectionError);
  EXPECT_EQ(completions, 0);
  r->Abort();  // harmless once the engine is gone
}

// ---- routines -------------------------------------------------------------------------

class Downloader : public kiln::Component {
 public:
  std::string text;
  long long resumedIn = -1;
  // The strings are taken by value because the routine outlives the call: references to the
  // caller's temporaries would dangle once it has been suspended.
  kiln::Routine Download(std::string url, std::string caFile) {
    auto request = WebRequest::Get(std::move(url));
    request->SetCaFile(std::move(caFile));
    co_await kiln::WaitAsync(request->Send());
    // A failure also fills the text, so the waiting test ends at once and shows the reason instead
    // of running into its limit.
    text = request->Result() == WebResult::Success ? request->Text() : "error: " + request->Error();
    resumedIn = kiln::Engine::Current().frameCount;
  }
};

TEST_F(WebRequestTest, RoutineAwaitsTheRequest) {
  server->Route("/r", TestRoute("from the routine"));
  auto* d = kiln::GameObject::Create("downloader")->AddComponent<Downloader>();
  d->StartRoutine(d->Download(server->Url("/r"), server->CaFile()));
  testing_support::PumpUntil([&] { Tick(1.0f / 60.0f); }, [&] { return !d->text.empty(); });
  EXPECT_EQ(d->text, "from the routine");
}

}  // namespace
