/*
 * Follows web requests from the call to the reply handed over in a frame, covering outcomes,
 * limits, picture decoding, order of arrival and shutdown. Real exchanges go to a local HTTP
 * server, while calls that must hang or must never be made go to a transport function put in its
 * place. The transport works away from the frame loop, and a request turns done only when a frame
 * runs, so the tests run frames to collect results. Settings are changed on the application's
 * client before the requests they should affect.
 */
#include "engine/web/web_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/objects/application.h"
#include "engine/objects/application_settings.h"
#include "engine/test_http_server.h"

namespace engine {
namespace {

using Outcome = WebResult::Outcome;
using testing::TestHttpServer;

// A PNG of 2 x 3 opaque red pixels.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00"
    "\x03\x08\x06\x00\x00\x00\xb9\xea\xde\x81\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf"
    "\xc0\xf0\x1f\x84\x19\x30\x18\x00\xa1\x79\x0b\xf5\x4d\xc4\x9a\x07\x00\x00\x00\x00\x49\x45\x4e"
    "\x44\xae\x42\x60\x82",
    74);

class WebClientTest : public ::testing::Test {
protected:
    // Every route is registered before the server starts, so no request can meet a half-built
    // table.
    void SetUp() override {
        server.server().Get("/doc.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"a\":1}", "application/json");
        });
        server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // 4096 bytes, four times the body limit of 1024 that the outcome test sets.
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        server.server().Get("/silent", [](const httplib::Request&, httplib::Response& res) {
            // Sleeps five times as long as the 0.3 s time-out of the outcome test, so a slow
            // machine does not blur the result.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            res.set_content("late", "text/plain");
        });
        server.server().Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/doc.json");
        });
        server.server().Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
            // The picture contains zero bytes, so its string is built with an explicit length of
            // 74; without it the string would end at the first zero.
            res.set_content(kPng, "image/png");
        });
        server.server().Get("/page.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><body>not a picture</body></html>", "text/html");
        });
        server.Start();
    }

    // Runs frames until the request is done; a reply must come within `frames` frames.
    WebResult Await(const WebRequestPtr& request, int frames = 3) {
        // A request that is already done costs no frame, as the condition is tested before the
        // frame runs.
        for (int i = 0; i < frames && !request->isDone(); ++i) app.RunFrame(0.02);
        // An ASSERT would not compile here, because it returns without a value from a function
        // that must return a result.
        EXPECT_TRUE(request->isDone()) << request->url();
        return request->result();
    }

    // Members are destroyed in reverse order, so the application and its web client go before the
    // server they talk to.
    TestHttpServer server;
    Application app;
};

struct StatusCase {
    const char* path;
    Outcome outcome;
    long status;
};

TEST_F(WebClientTest, EndsInSuccessHttpErrorOrConnectionError) {
    app.web().settings().timeoutSeconds = 0.3;
    app.web().settings().bodyLimit = 1024;
    const StatusCase cases[] = {
        {"/doc.json", Outcome::Success, 200},     {"/missing", Outcome::HttpError, 404},
        {"/moved", Outcome::HttpError, 302},       // redirects are not followed
        {"/silent", Outcome::ConnectionError, 0},  // time-out
        {"/big", Outcome::ConnectionError, 0},     // over the body limit
    };
    for (const StatusCase& c : cases) {
        const WebResult result = Await(app.web().Get(server.Url(c.path)));
        EXPECT_EQ(result.outcome, c.outcome) << c.path << ": " << result.error;
        // Status 0 means that no complete reply was accepted: /big answers 200, yet going over the
        // limit leaves 0.
        EXPECT_EQ(result.status, c.status) << c.path;
    }
}

TEST_F(WebClientTest, SuccessCarriesTheBody) {
    const WebResult result = Await(app.web().Get(server.Url("/doc.json")));
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.body, "{\"a\":1}");
}

TEST_F(WebClientTest, RefusedPortIsAConnectionError) {
    TestHttpServer closed;
    closed.Start();
    const std::string url = closed.Url("/doc.json");
    // Stopping a server that was just running leaves a local address where nothing listens any
    // more, so the connection is refused at once instead of timing out.
    closed.Stop();
    const WebResult result = Await(app.web().Get(url));
    EXPECT_EQ(result.outcome, Outcome::ConnectionError);
    EXPECT_FALSE(result.error.empty());
}

TEST_F(WebClientTest, PicturesDecodeAndOtherBytesAreUndecodable) {
    const WebResult png = Await(app.web().GetPicture(server.Url("/picture.png")));
    ASSERT_EQ(png.outcome, Outcome::Success) << png.error;
    ASSERT_TRUE(png.picture);
    EXPECT_EQ(png.picture->width, 2);
    EXPECT_EQ(png.picture->height, 3);
    // Four bytes for each of the 2 x 3 pixels, 24 in all; the first two bytes are the red and
    // green of the first pixel.
    ASSERT_EQ(png.picture->rgba.size(), 2u * 3u * 4u);
    EXPECT_EQ(png.picture->rgba[0], 255);
    EXPECT_EQ(png.picture->rgba[1], 0);

    const WebResult html = Await(app.web().GetPicture(server.Url("/page.html")));
    EXPECT_EQ(html.outcome, Outcome::Undecodable);
    EXPECT_FALSE(html.picture);

    const WebResult missing = Await(app.web().GetPicture(server.Url("/none.png")));
    // The HTTP status is judged before the body: a 404 is an HTTP error even where a picture was
    // asked for, not an undecodable one.
    EXPECT_EQ(missing.outcome, Outcome::HttpError);
}

TEST_F(WebClientTest, APictureReplyIsTracedWithTheBytesReceived) {
    // Both requests are under way before either is awaited, and the replies are still expected in
    // the order of the calls.
    const WebRequestPtr png = app.web().GetPicture(server.Url("/picture.png"));
    const WebRequestPtr html = app.web().GetPicture(server.Url("/page.html"));
    Await(png);
    Await(html);
    std::vector<std::string> replies;
    // Searching backwards from position 0 can match only at the start, so this keeps the lines
    // that begin with "reply" and passes over other web events.
    for (const auto& e : app.trace().EventsOfKind("web"))
        if (e.text.rfind("reply", 0) == 0) replies.push_back(e.text);
    // The count is of bytes received, 74 for the encoded PNG, not the 24 bytes of its decoded
    // pixels.
    EXPECT_EQ(replies, (std::vector<std::string>{
                           "reply " + server.Url("/picture.png") + ": 200, 74 bytes",
                           "reply " + server.Url("/page.html") +
                               ": undecodable picture of 39 bytes: not a PNG picture",
                       }));
}

// The transport holds a call to an address holding `gated` until the test lets it go, as a hung
// server or decoder would; every other call is answered at once, with its address as the body.
struct GatedTransport {
    std::string gated;
    // A shared future can be copied along with the transport, and a single set_value then frees
    // every call held on it.
    std::shared_future<void> released;
    WebResult operator()(const WebCall& call) const {
        if (call.url.find(gated) != std::string::npos) released.wait();
        WebResult result;
        result.outcome = Outcome::Success;
        result.status = 200;
        // Returning the address as the body lets a test check that each reply reached its own
        // request.
        result.body = call.url;
        return result;
    }
};

// With an application of its own, ended inside the test.
TEST_F(WebClientTest, AStuckRequestIsGivenUpAndHoldsBackNeitherTheOthersNorTheEnd) {
    // Both pacings must give up on stuck calls: frames that wait for replies, and frames that run
    // on without them.
    for (const bool simulatedClock : {true, false}) {
        SCOPED_TRACE(simulatedClock ? "simulated clock" : "wall clock");
        std::promise<void> release;
        // Held in an optional so that the test can end the application at a moment of its
        // choosing; it hides the fixture's application.
        std::optional<Application> app(std::in_place);
        app->web().SetTransport(GatedTransport{"stuck", release.get_future().share()});
        // The gated transport pays no heed to any time-out, so these requests can end only if the
        // client itself stops waiting for them.
        app->web().settings().timeoutSeconds = 0.1;
        app->web().settings().graceSeconds = 0.1;
        app->web().settings().waitForReplies = simulatedClock;
        // More stuck calls than there are worker threads, and answered ones behind them.
        std::vector<WebRequestPtr> stuck;
        std::vector<WebRequestPtr> answered;
        // Stuck and fast calls alternate, so each fast one has at least one stuck call queued
        // ahead of it.
        for (int i = 0; i < WebWorkers::kMaxThreads + 1; ++i) {
            stuck.push_back(app->web().Get("http://example.test/stuck/" + std::to_string(i)));
            answered.push_back(app->web().Get("http://example.test/fast/" + std::to_string(i)));
        }
        // Replies are handed over in request order, so once the last fast request is done the
        // earlier ones are too. The frame limit turns a hang into a failed check.
        for (int frame = 0; frame < 400 && !answered.back()->isDone(); ++frame) {
            app->RunFrame(0.02);
            // Frames that do not wait would race through the loop before the time-outs pass; 400
            // sleeps of 5 ms give them at least 2 seconds.
            if (!simulatedClock) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (const WebRequestPtr& request : stuck) {
            ASSERT_TRUE(request->isDone()) << request->url();
            EXPECT_EQ(request->result().outcome, Outcome::ConnectionError);
            EXPECT_EQ(request->result().error, "timed out");
        }
        for (const WebRequestPtr& request : answered) {
            ASSERT_TRUE(request->isDone()) << request->url();
            EXPECT_EQ(request->result().body, request->url());
        }
        // A stuck call still in flight at the end: the application ends without it.
        app->web().Get("http://example.test/stuck/last");
        std::promise<void> ended;
        std::future<void> endedSignal = ended.get_future();
        // Ending the application on a second thread lets this one measure the wait; done here, a
        // blocked end would hang the whole test.
        std::thread ender([&app, &ended] {
            app.reset();
            ended.set_value();
        });
        const bool endedAlone =
            endedSignal.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        // Must come after the wait above, or the result would prove nothing, and before the join:
        // if the end is blocked on the stuck call, this frees it and the test fails instead of
        // hanging.
        release.set_value();
        ender.join();
        EXPECT_TRUE(endedAlone) << "the end waited for a stuck call";
    }
}

TEST_F(WebClientTest, AReplyArrivesAtTheNextFrameBoundaryNeverInsideTheFrame) {
    WebRequestPtr request = app.web().Get(server.Url("/doc.json"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the worker is long done
    // The reply has had time to come in, but no frame has run to hand it over.
    EXPECT_FALSE(request->isDone());
    const auto frameBefore = app.time().frameCount;
    app.RunFrame(0.02);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(app.time().frameCount, frameBefore + 1);
}

TEST_F(WebClientTest, RepliesArriveInRequestOrder) {
    // The first call hangs until the test lets it go; the second is answered at once, and
    // still waits behind the first.
    std::promise<void> gate;
    app.web().SetTransport(GatedTransport{"slow", gate.get_future().share()});
    // With waiting on, the frame below would sit behind the gate, which this same thread opens
    // only after that frame.
    app.web().settings().waitForReplies = false;  // paced to the wall clock
    WebRequestPtr slow = app.web().Get("http://example.test/slow");
    WebRequestPtr fast = app.web().Get("http://example.test/fast");
    app.RunFrame(0.02);
    EXPECT_FALSE(slow->isDone());
    EXPECT_FALSE(fast->isDone());
    gate.set_value();
    // Waiting is turned on again so that one frame collects both replies, however the threads
    // happen to be scheduled.
    app.web().settings().waitForReplies = true;
    app.RunFrame(0.02);
    EXPECT_TRUE(slow->isDone());
    EXPECT_TRUE(fast->isDone());
    EXPECT_EQ(fast->result().body, "http://example.test/fast");
}

TEST_F(WebClientTest, OfflineAndNonWebAddressesNeverReachTheTransport) {
    // Atomic because the transport may be called from a worker thread.
    std::atomic<int> calls{0};
    app.web().SetTransport([&calls](const WebCall&) {
        ++calls;
        return WebResult{};
    });
    // The third address has an accepted scheme but contains a space; the others have a wrong
    // scheme or none.
    const std::vector<std::string> refused = {"file:///etc/passwd", "ftp://127.0.0.1/x",
                                              "http://127.0.0.1/a b", "javascript:alert(1)", ""};
    for (const std::string& url : refused)
        EXPECT_EQ(Await(app.web().Get(url)).outcome, Outcome::ConnectionError) << url;
    app.settings().SetReachable(false);
    EXPECT_EQ(Await(app.web().Get("http://127.0.0.1/doc.json")).outcome, Outcome::ConnectionError);
    // The outcomes alone would not settle it, since a call that was made and failed could end the
    // same way; the count does.
    EXPECT_EQ(calls.load(), 0);
}

TEST_F(WebClientTest, ARepliesDelayHoldsItForThatMuchSimulatedTime) {
    app.web().settings().replyDelaySeconds = 1.0;
    WebRequestPtr request = app.web().Get(server.Url("/doc.json"));
    int frames = 0;
    while (!request->isDone() && frames < 100) {
        app.RunFrame(0.25);
        ++frames;
    }
    // 1.0 / 0.25 = 4 frames, and 0.25 is exact in binary, so no rounding adds a fifth. The limit
    // of 100 only ends the loop if the reply never comes.
    EXPECT_EQ(frames, 4);
    EXPECT_TRUE(request->result().succeeded());
}

TEST_F(WebClientTest, RoutinesAwaitARequest) {
    struct Fetcher : Component {
        std::string url;
        std::string body;
        std::int64_t frame = 0;
        Routine Fetch() {
            // A local of the coroutine, so the request stays reachable while the routine is
            // suspended.
            WebRequestPtr request = App().web().Get(url);
            co_await WaitForWebRequest(request);
            body = request->result().body;
            frame = App().time().frameCount;
        }
    };
    auto& fetcher = app.CreateGameObject("fetcher").AddComponent<Fetcher>();
    fetcher.url = server.Url("/doc.json");
    app.RunFrame(0.02);
    fetcher.StartCoroutine(fetcher.Fetch());
    const auto started = app.time().frameCount;
    app.RunFrame(0.02);
    EXPECT_EQ(fetcher.body, "{\"a\":1}");
    // The routine resumes inside the very frame that delivers the reply, not one frame later.
    EXPECT_EQ(fetcher.frame, started + 1);
}

}  // namespace
}  // namespace engine
