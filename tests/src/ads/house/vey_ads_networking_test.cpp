/*
 * Runs the ad client's networking against a local development server and checks both ends: what
 * the callback receives and what the server counted. A networking test hands a host component to
 * VeyAdsNetworking, sends through Init, PostData or RequestServer, then pumps frames with runUntil
 * until the callback has been recorded. Where log lines matter, the capture is opened before the
 * send being checked. The address and AdGetData tables near the end call their functions directly,
 * with no server or runtime.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/TestHttpServer.h"
#include "src/ads/ConstValue.h"
#include "src/ads/house/AdGetData.h"
#include "src/ads/house/VeyAdsNetworking.h"
#include "src/toolkit/FileLib.h"
#include "tests/src/ads/house/HouseAdTestSupport.h"

using namespace JRB::Ads;
using namespace testing_support;
using house_ads::Misbehaviour;

namespace {

// Empty on purpose: tests need only a component to pass to SetHost and to start routines on.
struct Host : engine::Component {};

// A file that can't be opened reads as an empty string, so the caller's search fails instead of
// throwing.
std::string readFileForTest(const std::string& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Collects the outcome of one send. The callback from done() holds a pointer to this object, so a
// Reply must stay in place until its request has finished. Calls are counted, not flagged, so a
// second callback for the same send shows up.
struct Reply {
    int calls = 0;
    bool ok = false;
    std::string body;
    VeyAdsNetworking::Done done() {
        return [this](bool s, const std::string& b) {
            ++calls;
            ok = s;
            body = b;
        };
    }
};

// Members are built in the order written: server, runtime, then the host object. They go in
// reverse, so the server is still there while the runtime shuts down.
struct NetworkingFixture : ::testing::Test {
    DevServer dev;
    TestRuntime t{"veyads-net"};
    Host* host = engine::GameObject::create("AdsManager")->addComponent<Host>();

    void SetUp() override { VeyAdsNetworking::SetHost(host); }
    // Uses "at least" so that an extra callback ends the wait instead of hanging it; tests that
    // care about the exact number check calls afterwards.
    bool wait(const Reply& r, int calls = 1) {
        return runUntil(t.runtime, [&] { return r.calls >= calls; });
    }
};

TEST_F(NetworkingFixture, TokenThenAdGetReachTheServerWithTheDeviceRecordInOrder) {
    Reply token, get;
    VeyAdsNetworking::Init(host, true, token.done());
    ASSERT_TRUE(wait(token));
    EXPECT_TRUE(token.ok) << token.body;
    EXPECT_EQ(VeyAdsNetworking::IpLookupsStarted(), 1);

    const DataPost* record = VeyAdsNetworking::CurrentDataPost();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Country_code(), "ZZ");  // from the server's IP lookup
    EXPECT_EQ(record->Region_code(), "DV");
    // The ordered form keeps the keys as they stand in the text. Plain nlohmann::json would sort
    // them by name and the order check below would mean nothing.
    auto j = nlohmann::ordered_json::parse(record->ToJson());
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) {
        keys.push_back(k);
        EXPECT_TRUE(v.is_string()) << k;
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"device_id", "email", "country_code", "region_code", "year_of_birth", "gender",
                                        "device_type", "brand", "manufacturer", "os_system", "os_version",
                                        "screen_resolution", "game_store_id", "fb_token", "fb_topic"}));
    EXPECT_EQ(j["screen_resolution"], "1920x1080");
    EXPECT_EQ(j["brand"], "Unknow");
    EXPECT_EQ(j["device_id"].get<std::string>().size(), 32u);  // the install's random id

    // With the record in place a send starts in the same frame, without another lookup.
    size_t before = t.runtime.service<engine::HttpService>().activeCount();
    VeyAdsNetworking::PostData(ConstValue::AdGet, get.done());
    EXPECT_EQ(t.runtime.service<engine::HttpService>().activeCount(), before + 1);
    ASSERT_TRUE(wait(get));
    EXPECT_TRUE(get.ok);
    EXPECT_EQ(VeyAdsNetworking::IpLookupsStarted(), 1);
    AdGetData data;
    std::string error;
    ASSERT_TRUE(AdGetData::FromJson(get.body, data, error)) << error;
    EXPECT_EQ(data.Code(), "200");  // an integer code read into the declared text
    EXPECT_EQ(data.Ad_count(), 3);
    ASSERT_EQ(data.Data().size(), 3u);
    EXPECT_EQ(data.Data()[0].Title(), "Zubby Paints");
    // The server's port is known only at run time, so the expected address is put together here.
    EXPECT_EQ(data.Data()[1].Video_url(),
              "http://127.0.0.1:" + std::to_string(dev.server.port()) + "/files/video_music.mp4");
    EXPECT_EQ(dev.server.counts().token, 1);
    EXPECT_EQ(dev.server.counts().adGet, 1);
}

// Sends made while the IP lookup is still out each go out once; the lookup is shared.
TEST_F(NetworkingFixture, SendsWaitingForTheLookupAreAllSentNoneDropped) {
    Reply token, impression, count;
    // No frame is run between these three sends, so the second and third are made while the first
    // one's lookup is still unanswered.
    VeyAdsNetworking::Init(host, false, token.done());
    VeyAdsNetworking::PostData(ConstValue::AdImpression, impression.done());
    VeyAdsNetworking::PostData(ConstValue::AdCount, count.done());
    // Confirms that the record is not there yet; otherwise the test could pass without anything
    // having waited.
    EXPECT_FALSE(VeyAdsNetworking::IsDataPostable());
    ASSERT_TRUE(runUntil(t.runtime, [&] { return token.calls && impression.calls && count.calls; }));
    EXPECT_TRUE(token.ok && impression.ok && count.ok);
    // Each reply has at least one call by now, so a sum of 3 means exactly one each; a repeated
    // callback would make it 4.
    EXPECT_EQ(token.calls + impression.calls + count.calls, 3);
    EXPECT_EQ(VeyAdsNetworking::IpLookupsStarted(), 1);
    house_ads::Counts c = dev.server.counts();
    EXPECT_EQ(c.token, 1);
    EXPECT_EQ(c.impression, 1);
    EXPECT_EQ(c.count, 1);
}

// Each misbehaviour ends in the failure callback; only transport and reply-form faults are errors.
TEST_F(NetworkingFixture, MisbehavingServerEndsInFailureAndTheNextSuccessStillWorks) {
    // Keeps the Stall case from holding up the run.
    shortTimeouts(t.runtime);
    // One row per server fault: the exact number of error lines it may log, and text that the
    // callback's body must contain.
    struct Case {
        Misbehaviour mode;
        int errorLines;
        const char* bodyHas;
    };
    const Case cases[] = {
        {Misbehaviour::Http500, 1, "internal error"},
        {Misbehaviour::Code404, 0, "\"code\":404"},  // a served failure: logged as information only
        {Misbehaviour::NotJson, 1, "Gateway"},
        {Misbehaviour::Stall, 1, ""},
    };
    Reply warm;
    VeyAdsNetworking::PostData(ConstValue::Token, warm.done());  // the record, before any misbehaviour
    ASSERT_TRUE(wait(warm));
    for (const Case& c : cases) {
        SCOPED_TRACE(house_ads::toString(c.mode));
        dev.server.setMisbehaviour(c.mode);
        // A new capture for each row, so that errors from earlier rows are not counted again.
        engine::LogCapture log;
        Reply r;
        VeyAdsNetworking::PostData(ConstValue::AdGet, r.done());
        ASSERT_TRUE(wait(r));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.body.find(c.bodyHas), std::string::npos) << r.body;
        int errors = 0;
        for (const auto& l : log.lines()) errors += l.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, c.errorLines);
        // Two more frames give a late second callback the chance to arrive before the count is
        // checked.
        t.frames(2);
        EXPECT_EQ(r.calls, 1);

        // Back to normal within the same runtime: a failure must leave nothing behind that blocks
        // the next send.
        dev.server.setMisbehaviour(Misbehaviour::None);
        Reply again;
        VeyAdsNetworking::PostData(ConstValue::AdGet, again.done());
        ASSERT_TRUE(wait(again));
        EXPECT_TRUE(again.ok);
    }
}

TEST_F(NetworkingFixture, TheAccessKeyIsCheckedAndNeverLogged) {
    engine::LogCapture log;
    Reply good;
    VeyAdsNetworking::PostData(ConstValue::AdClick, good.done());
    ASSERT_TRUE(wait(good));
    EXPECT_TRUE(good.ok);
    EXPECT_TRUE(log.contains("Ads log [URL]:</color> http://127.0.0.1:" + std::to_string(dev.server.port()) +
                             "/api/v1/ad-click/"));
    Reply bad;
    // RequestServer takes the key as an argument, which lets the test send a wrong one; PostData
    // has no such parameter. It returns a routine, so it must be started on the host.
    host->startRoutine(
        VeyAdsNetworking::RequestServer(ConstValue::AdClick, RequestMethob::POST, "{}", "not-the-key", bad.done()));
    ASSERT_TRUE(wait(bad));
    EXPECT_FALSE(bad.ok);
    // Still 1, from the good click: the request with the wrong key was not counted.
    EXPECT_EQ(dev.server.counts().click, 1);
    for (const auto& l : log.lines()) EXPECT_EQ(l.text.find(kShippedKey), std::string::npos) << l.text;
}

// The request body is logged, but not the push token in it: the server still gets the token.
TEST_F(NetworkingFixture, TheLoggedRequestBodyHidesThePushTokenAndTheDeviceId) {
    engine::LogCapture log;
    Reply sent;
    const std::string body = R"({"device_id":"abc","fb_token":"secret-push-token","fb_topic":"Game"})";
    host->startRoutine(
        VeyAdsNetworking::RequestServer(ConstValue::AdClick, RequestMethob::POST, body, kShippedKey, sent.done()));
    ASSERT_TRUE(wait(sent));
    // The x delimiter is needed because the text contains a bracket followed by a quote, which
    // would end an ordinary raw string early.
    EXPECT_TRUE(log.contains(R"x("fb_token":"(hidden)")x"));
    EXPECT_TRUE(log.contains(R"x("device_id":"(hidden)")x"));
    // Finding the mask is not enough, since the token could still appear on another line, so all
    // captured lines are searched.
    for (const auto& l : log.lines()) EXPECT_EQ(l.text.find("secret-push-token"), std::string::npos) << l.text;
}

// A server that redirects: the device record and the key go to no second address, and the
// second address's {"code":200} is never taken for the server's.
TEST(VeyAdsNetworkingRedirectTest, ARedirectHandsNothingOnAndFailsWithOneLine) {
    TestHttpServer catcher;
    // Atomic because the handler runs on the catcher's server thread while the test reads it here.
    std::atomic<int> caught{0};
    // Answers like a successful server, so a client that followed the redirect would report
    // success as well as raise the count.
    auto count = [&](const httplib::Request&, httplib::Response& res) {
        ++caught;
        res.set_content(R"({"code":200})", "application/json");
    };
    // Both methods are caught, since an HTTP client may turn a redirected POST into a GET.
    catcher.server.Post(R"(/.*)", count);
    catcher.server.Get(R"(/.*)", count);
    // A different loopback address from the development server's, so the redirect leads to another
    // host without leaving the machine.
    catcher.start("127.0.0.2");
    DevServer dev({}, [&](house_ads::ServerOptions& o) { o.redirectTo = catcher.url(""); });
    TestRuntime t{"veyads-redirect"};
    Host* host = engine::GameObject::create("AdsManager")->addComponent<Host>();
    VeyAdsNetworking::SetHost(host);
    {
        // The IP lookup is made before the server misbehaves, so the record exists.
        Reply first;
        VeyAdsNetworking::PostData(ConstValue::AdCount, first.done());
        ASSERT_TRUE(runUntil(t.runtime, [&] { return first.calls > 0; }));
    }
    for (Misbehaviour m : {Misbehaviour::Redirect, Misbehaviour::RedirectFiles}) {
        SCOPED_TRACE(house_ads::toString(m));
        dev.server.setMisbehaviour(m);
        engine::LogCapture log;
        // ok starts as true, so the check for failure below passes only if a result was really
        // stored.
        bool done = false, ok = true;
        // The two modes cover separate paths: an API post through Init, and a plain file download
        // through FileLib.
        if (m == Misbehaviour::Redirect) {
            Reply r;
            VeyAdsNetworking::Init(host, true, r.done());
            ASSERT_TRUE(runUntil(t.runtime, [&] { return r.calls > 0; }));
            ok = r.ok;
            EXPECT_NE(r.body.find("refused"), std::string::npos) << r.body;
        } else {
            std::string files = dev.server.baseUrl();
            files = files.substr(0, files.rfind("/api/v1")) + "/files/icon_paint.png";
            JRB::Common::FileLib::DownloadText(host, files, [&](bool s, const std::string&) {
                done = true;
                ok = s;
            });
            ASSERT_TRUE(runUntil(t.runtime, [&] { return done; }));
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(caught, 0);
        int errors = 0;
        for (const auto& l : log.lines()) errors += l.level == engine::LogLevel::Error;
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(log.contains("to http://127.0.0.2:" + std::to_string(catcher.port())));
    }
}

TEST(VeyAdsNetworkingDeadlineTest, ATricklingServerEndsAtTheDeadlineWithOneLine) {
    DevServer dev({}, [](house_ads::ServerOptions& o) { o.trickleSeconds = 0.1; });
    TestRuntime t{"veyads-trickle"};
    shortTimeouts(t.runtime);  // a stall of 0.5 s: the trickle never stalls that long
    // Data keeps arriving within the stall limit, so only this limit on the whole request can end
    // it.
    editConfig([](VeyAdsConfig& c) { c.requestDeadlineSeconds = 1; });
    Host* host = engine::GameObject::create("AdsManager")->addComponent<Host>();
    VeyAdsNetworking::SetHost(host);
    dev.server.setMisbehaviour(Misbehaviour::Trickle);
    engine::LogCapture log;
    Reply r;
    auto start = std::chrono::steady_clock::now();
    VeyAdsNetworking::Init(host, true, r.done());
    ASSERT_TRUE(runUntil(t.runtime, [&] { return r.calls > 0; }));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(r.ok);
    // The lower bound shows that the 0.5 s stall limit did not end the request; the upper one
    // leaves room for a slow machine.
    EXPECT_GE(took, 1.0);
    EXPECT_LT(took, 3.0);
    EXPECT_EQ(log.count("Request ended at its deadline: not complete after 1 s"), 1);
    int errors = 0;
    for (const auto& l : log.lines()) errors += l.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
}

// Each pass builds a new server on the same counts file. Pass 1 starts at 0 and ends at 1; pass 2
// must start at 1, read back from the file, and ends at 2.
TEST(HouseAdServerTest, CountsSurviveARestart) {
    std::string counts = makeTempDir("house-counts") + "/counts.json";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        DevServer dev(counts);
        EXPECT_EQ(dev.server.counts().impression, run - 1);
        TestRuntime t{"veyads-counts"};
        Host* host = engine::GameObject::create("AdsManager")->addComponent<Host>();
        VeyAdsNetworking::SetHost(host);
        Reply r;
        VeyAdsNetworking::PostData(ConstValue::AdImpression, r.done());
        ASSERT_TRUE(runUntil(t.runtime, [&] { return r.calls > 0; }));
        EXPECT_EQ(dev.server.counts().impression, run);
        EXPECT_EQ(dev.server.counts().devices.size(), 0u);  // only "token" registers a device
    }
    // Read after the last server is gone. The match includes the space after the colon, so it
    // depends on how the file is formatted.
    EXPECT_NE(readFileForTest(counts).find("\"ad-impression\": 2"), std::string::npos);
}

TEST(VeyAdsNetworkingAddressTest, PlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The host must match as a whole: 127.0.0.1.evil.example only begins like the loopback
    // address. A user part is refused even when the host after it is this machine.
    const Case cases[] = {
        {"https://ads.pebbleton.example/api/v1", true},
        {"http://127.0.0.1:8765/api/v1", true},
        {"http://localhost:9/x", true},
        {"http://[::1]:8/x", true},
        {"http://ads.pebbleton.example/api/v1", false},
        {"http://127.0.0.1.evil.example/x", false},
        {"http://user@127.0.0.1/x", false},
        {"ftp://127.0.0.1/x", false},
        {"", false},
        {"file:///etc/passwd", false},
    };
    for (const Case& c : cases) EXPECT_EQ(VeyAdsConfig::IsAllowedAddress(c.url), c.allowed) << c.url;
}

// The override names a plain http address on another host. Both the lookup and the post are
// refused, yet the callback must still come, reporting failure.
TEST(VeyAdsNetworkingRefusalTest, AServerAddressThatIsNotHttpsIsRefusedWithoutARequest) {
    ::setenv(VeyAdsConfig::UrlOverrideEnv, "http://ads.pebbleton.example/api/v1", 1);
    TestRuntime t{"veyads-refuse"};
    Host* host = engine::GameObject::create("AdsManager")->addComponent<Host>();
    VeyAdsNetworking::SetHost(host);
    engine::LogCapture log;
    Reply r;
    VeyAdsNetworking::PostData(ConstValue::Token, r.done());
    ASSERT_TRUE(runUntil(t.runtime, [&] { return r.calls > 0; }));
    ::unsetenv(VeyAdsConfig::UrlOverrideEnv);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(log.contains("IP lookup refused"));
    EXPECT_TRUE(log.contains("Server address refused (not https): http://ads.pebbleton.example/api/v1"));
    // A refused lookup still leaves a record, with the country at its placeholder.
    EXPECT_EQ(VeyAdsNetworking::CurrentDataPost()->Country_code(), "Unknow");
}

TEST(AdGetDataTest, ReadsToleratesKindMismatchesAndRefusesMalformedBodies) {
    struct Case {
        const char* body;
        bool ok;
        const char* code;
        int adCount;
        size_t ads;
    };
    // Scalars convert both ways: code 200 becomes "200" and ad_count "3" becomes 3. A missing or
    // null data gives an empty list, while data of the wrong shape, or entries that are not
    // objects, fail the whole body.
    const Case cases[] = {
        {R"({"code":200,"ad_count":2,"data":[{"id":"7","title":"A"},{"id":8}]})", true, "200", 2, 2},
        {R"({"code":"200","ad_count":"3","data":[]})", true, "200", 3, 0},
        {R"({"code":200})", true, "200", 0, 0},
        {R"({"code":200,"data":null})", true, "200", 0, 0},
        {R"({"code":200,"data":{"id":1}})", false, "", 0, 0},
        {R"({"code":200,"data":[1,2]})", false, "", 0, 0},
        {R"([1,2,3])", false, "", 0, 0},
        {R"(<html>)", false, "", 0, 0},
        {R"({"code":200,"ad_count":1e99,"data":[{"title":5,"icon":true}]})", true, "200", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        AdGetData d;
        std::string error;
        EXPECT_EQ(AdGetData::FromJson(c.body, d, error), c.ok);
        // For a refused body only the error text is checked; the row's other columns are not used.
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(d.Code(), c.code);
        // An adCount of 0 means "not checked". The 1e99 row needs this: the number does not fit an
        // int, and the test only asks that parsing goes on.
        if (c.adCount) {
            EXPECT_EQ(d.Ad_count(), c.adCount);
        }
        EXPECT_EQ(d.Data().size(), c.ads);
    }
}

}  // namespace
