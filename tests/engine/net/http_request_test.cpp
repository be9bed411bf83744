/*
 * Sends real requests to a local HTTP server and checks the result, body, headers, progress and
 * errors they report. The fixture registers its routes and then starts the server, which answers
 * on its own thread. The test thread runs runtime frames until the request reports that it is
 * done, so a request moves on only while frames are being run. Tests that need a stuck request use
 * a route that blocks until the server is released at teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/TestHttpServer.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::runUntil;

namespace {

class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Thing", "42");
            res.set_content("hello world", "text/plain");
        });
        // Joins what arrived with bars, so one string comparison checks method, content type,
        // custom header and body. A header that was not sent leaves its field empty.
        server.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" +
                                req.get_header_value("X-Key") + "|" + req.body,
                            "text/plain");
        });
        server.server.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + "|" + req.body, "text/plain");
        });
        server.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        // Blocks the server's handler, not the test thread. The hang gives up after 10 s even if
        // nobody releases it.
        server.server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            server.hang();
            res.set_content("late", "text/plain");
        });
        server.server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes but delivers 500. The second call comes with offset 500 and
            // returns false, which drops the connection with the reply incomplete.
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;  // drop the connection half-way
                                         std::string half(500, 'x');
                                         sink.write(half.data(), half.size());
                                         return true;
                                     });
        });
        server.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Ten chunks of 1000 bytes at 15 ms each spread the reply over about 150 ms, long
            // enough for several frames to see it part-way.
            res.set_content_provider(10 * 1000, "application/octet-stream",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         std::this_thread::sleep_for(std::chrono::milliseconds(15));
                                         std::string chunk(1000, 'y');
                                         sink.write(chunk.data(), chunk.size());
                                         return true;
                                     });
        });
        server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'z'), "application/octet-stream");
        });
        server.start();
    }

    std::shared_ptr<HttpRequest> run(std::shared_ptr<HttpRequest> r) {
        r->send();
        // An EXPECT because the ASSERT macros cannot be used in a function that returns a value.
        // After a time-out the unfinished request is still returned, and the caller's own checks
        // run on it.
        EXPECT_TRUE(runUntil(t, [&] { return r->isDone(); })) << r->url();
        return r;
    }

    testing_support::TestRuntime t{"http"};
    // Declared after the runtime, so it is destroyed first: blocked handlers are released and the
    // server thread joined while the runtime still exists.
    testing_support::TestHttpServer server;
};

TEST_F(HttpRequestTest, GetReturnsBodyStatusAndHeaders) {
    auto r = run(HttpRequest::get(server.url("/hello")));
    EXPECT_EQ(r->result(), HttpResult::Success);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), "hello world");
    // The server sent "X-Thing", so finding it in lower case shows that the lookup ignores case.
    EXPECT_EQ(r->responseHeader("x-thing"), "42");
    EXPECT_TRUE(r->error().empty());
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
    // A finished request must no longer be counted by the service.
    EXPECT_EQ(t.runtime.service<HttpService>().activeCount(), 0u);
}

TEST_F(HttpRequestTest, PostSendsRawBodyAndHeadersAndMethodGoesByName) {
    auto post = HttpRequest::post(server.url("/echo"), "{\"name\":\"Zübby\"}");
    post->setHeader("X-Key", "abc");
    run(post);
    EXPECT_EQ(post->result(), HttpResult::Success);
    // The test never sets a content type, so application/json is what post() supplies by itself.
    EXPECT_EQ(post->text(), "POST|application/json|abc|{\"name\":\"Zübby\"}");

    // The lower-case name still has to reach the PUT route, which echoes the method in capitals.
    auto put = HttpRequest::create("put", server.url("/echo"));
    put->setBody("data");
    run(put);
    EXPECT_EQ(put->text(), "PUT|data");
}

TEST_F(HttpRequestTest, HeaderWithLineBreakIsRefused) {
    LogCapture log;
    auto r = HttpRequest::post(server.url("/echo"), "x");
    // The line break would end this header and begin another. The whole header is dropped, which
    // leaves the third echoed field empty, but the request itself still goes out.
    r->setHeader("X-Key", "a\r\nX-Evil: 1");
    run(r);
    EXPECT_EQ(r->text(), "POST|application/json||x");
    EXPECT_TRUE(log.contains(LogLevel::Error, "refused a header"));
}

TEST_F(HttpRequestTest, FailureKinds) {
    // Set before the requests are made, so the stalled case ends after about 0.3 s instead of
    // waiting for the handler's 10 s limit.
    t.runtime.service<HttpService>().defaultTimeouts.stallSeconds = 0.3;
    struct Case {
        const char* what;
        std::string url;
        size_t maxBytes;
        HttpResult result;
        // Fragments rather than whole messages, so the rest of the wording may vary; "onnect"
        // matches with either case of the first letter.
        std::string errorFragment;
    };
    const std::vector<Case> cases = {
        {"HTTP error status", server.url("/missing"), 1 << 20, HttpResult::ProtocolError, "404 Not Found"},
        {"connection refused", "http://127.0.0.1:" + std::to_string(testing_support::closedPort()) + "/x", 1 << 20,
         HttpResult::ConnectionError, "onnect"},
        {"stalled server", server.url("/stall"), 1 << 20, HttpResult::ConnectionError, "timed out"},
        {"body cut off", server.url("/cut"), 1 << 20, HttpResult::ConnectionError, ""},
        {"reply too large", server.url("/big"), 1000, HttpResult::DataProcessingError, "larger than"},
        {"not http", "file:///etc/passwd", 1 << 20, HttpResult::ConnectionError, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = HttpRequest::get(c.url);
        // Only the "/big" case has a limit below its reply, 1000 bytes against 4096. The others
        // get 1 MiB, so size cannot be what fails them.
        r->setMaxReplyBytes(c.maxBytes);
        run(r);
        // Comparing names makes a failure readable, and the std::string on one side makes it
        // compare the text and not two pointers.
        EXPECT_EQ(toString(r->result()), std::string(toString(c.result)));
        EXPECT_FALSE(r->error().empty());
        EXPECT_NE(r->error().find(c.errorFragment), std::string::npos) << r->error();
    }
    EXPECT_EQ(t.runtime.service<HttpService>().activeCount(), 0u);
}

TEST_F(HttpRequestTest, ConnectTimeOutEndsAConnectionThatIsNeverAccepted) {
    // A listener whose accept queue is full drops further handshakes, so connecting hangs.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so connect() returns at once and the loop is not held up by the very queue
        // it is filling.
        int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(c);
    }
    // Gives the filler connections time to take their places in the queue before the request tries
    // to connect.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto r = HttpRequest::get("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/");
    r->setTimeouts({0.3, 30});
    auto start = std::chrono::steady_clock::now();
    run(r);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r->result(), HttpResult::ConnectionError);
    // Well above the 0.3 s limit to allow for a slow machine, but far below the 30 s one, so
    // passing shows that the short limit ended the request.
    EXPECT_LT(took, 5.0);
    EXPECT_NE(r->error().find("imeout"), std::string::npos) << r->error();
    for (int c : fillers) ::close(c);
    ::close(listener);
}

TEST_F(HttpRequestTest, ErrorStatusKeepsTheReplyBody) {
    auto r = run(HttpRequest::get(server.url("/missing")));
    EXPECT_EQ(r->responseCode(), 404);
    EXPECT_EQ(r->text(), "no such thing");
}

TEST_F(HttpRequestTest, ProgressRisesFromZeroToOne) {
    auto r = HttpRequest::get(server.url("/slow"));
    r->send();
    std::vector<float> seen;
    ASSERT_TRUE(runUntil(t, [&] {
        // The condition doubles as a sampler: it runs before each frame and once more when the
        // request is done, so the final value is recorded too.
        seen.push_back(r->downloadProgress());
        return r->isDone();
    }));
    EXPECT_EQ(r->result(), HttpResult::Success);
    EXPECT_EQ(r->data().size(), 10000u);
    bool between = false;
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], 0.0f);
        EXPECT_LE(seen[i], 1.0f);
        if (i > 0) {
            EXPECT_GE(seen[i], seen[i - 1]);
        }
        // A request that jumped from 0 to 1 would pass the range and order checks, so at least one
        // value in between is required.
        if (seen[i] > 0.0f && seen[i] < 1.0f) between = true;
    }
    EXPECT_TRUE(between) << "no partial progress was ever reported";
}

TEST_F(HttpRequestTest, AbortEndsAtOnce) {
    auto r = HttpRequest::get(server.url("/stall"));
    r->send();
    t.frames(2);
    r->abort();
    // Checked with no frame after abort(), so the request has to be finished by the time that call
    // returns.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), HttpResult::DataProcessingError);
    EXPECT_EQ(t.runtime.service<HttpService>().activeCount(), 0u);
}

TEST_F(HttpRequestTest, RequestStillRunningWhenTheRuntimeEndsIsClosedCleanly) {
    // Held outside the inner scope so the request outlives the runtime it was sent in. No frame
    // runs after that runtime is destroyed, so its shutdown alone has to finish the request and
    // set the result.
    std::shared_ptr<HttpRequest> r;
    {
        testing_support::TestRuntime other{"http-other"};
        r = HttpRequest::get(server.url("/stall"));
        r->send();
        other.frames(2);
    }
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->result(), HttpResult::ConnectionError);
}

}  // namespace
