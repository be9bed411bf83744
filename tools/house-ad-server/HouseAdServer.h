#pragma once
// The development house-ad server: speaks the game's house-ad protocol on 127.0.0.1 so the whole
// advert path runs on one machine. Used by the `house-ad-server` program and, in process, by the
// integration tests.
//
//   POST /api/v1/<command>/?access_token=KEY   body: the device record (JSON object)
//        token | ad-get | ad-impression | ad-click | ad-count
//        -> {"code":200,...}; ad-get adds "ad_count" and "data" (the adverts of the catalogue)
//        a wrong or missing key -> HTTP 401 {"code":401}; a body that is not a JSON object -> 400
//   GET  /ip                 the IP lookup: {"status":"success","countryCode":...,"region":...}
//   GET  /files/<name>       the catalogue's icons, banners and videos
//   GET  /health             {"server":"zubby-house-ad-server"}
//
// Counts of tokens, impressions, counts and clicks are kept in a small JSON file, replaced
// atomically (temporary file, fsync, rename) at most once per `flushSeconds` while they change and
// once more at stop(), so they survive a restart without an fsync per request. A counts file that
// is not what this server writes is moved aside ("<file>.damaged") with one line, and counting
// starts again. The devices kept are bounded (`maxDevices`, the least recently registered go).
//
// Slow clients: every connection has read and write time-outs, and there are enough workers that a
// few dozen idle or trickling connections leave /health and the commands answered.
//
// Misbehaviours, for tests and demos (one at a time, switchable while running):
//   http500    every command answers HTTP 500
//   code404    every command answers HTTP 200 with {"code":404}
//   notjson    every command answers HTTP 200 with a body that is not JSON
//   stall      commands and downloads hang until the server stops (or `stallSeconds`)
//   cutoff     downloads announce their full length and stop halfway
//   oversized  downloads send far more than any advert file (64 MB)
//   redirect       every command answers 307 to `redirectTo` (the same path there)
//   redirectfiles  every download answers 307 to `redirectTo`
//   trickle        every command's reply trickles, one byte every `trickleSeconds`
//   tricklefiles   every download trickles the same way
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace house_ads {

enum class Misbehaviour {
    None,
    Http500,
    Code404,
    NotJson,
    Stall,
    Cutoff,
    Oversized,
    Redirect,
    RedirectFiles,
    Trickle,
    TrickleFiles
};

// "none", "http500", ...; false for an unknown name.
bool parseMisbehaviour(const std::string& name, Misbehaviour& out);
const char* toString(Misbehaviour m);

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;               // 0: any free port
    std::string catalogue;      // catalogue JSON file
    std::string filesDir;       // folder of the files it names (default: the catalogue's folder + "/files")
    std::string countsFile;     // where the counts are kept
    std::string apiKey;         // the access key every command must carry
    double stallSeconds = 120;  // longest a stalled reply hangs
    bool quiet = false;         // no request log on stdout
    size_t maxDevices = 10000;
    double flushSeconds = 1;
    double readTimeoutSeconds = 2, writeTimeoutSeconds = 5;
    int workers = 64;
    std::string redirectTo;  // base address the redirect modes send to (default http://127.0.0.2:<port>)
    double trickleSeconds = 5;
};

struct Counts {
    int64_t token = 0, adGet = 0, impression = 0, count = 0, click = 0;
    std::map<std::string, std::string> devices;  // device_id -> last push token
};

class HouseAdServer {
public:
    explicit HouseAdServer(ServerOptions options);
    ~HouseAdServer();
    HouseAdServer(const HouseAdServer&) = delete;
    HouseAdServer& operator=(const HouseAdServer&) = delete;

    // Loads the catalogue and counts and starts listening on a thread; false (with `error`) when
    // the catalogue is unreadable or the port cannot be bound.
    bool start(std::string& error);
    void stop();
    int port() const { return port_; }
    std::string baseUrl() const;  // http://host:port/api/v1

    void setMisbehaviour(Misbehaviour m) { misbehaviour_ = m; }
    Misbehaviour misbehaviour() const { return misbehaviour_; }
    Counts counts() const;
    int64_t requests() const { return requests_; }
    int64_t countsWrites() const;  // times the counts file was replaced

    // Blocks until stop() is called from another thread or a signal handler's flag is set.
    void wait(const std::atomic<bool>& stopFlag);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    ServerOptions options_;
    int port_ = 0;
    std::atomic<Misbehaviour> misbehaviour_{Misbehaviour::None};
    std::atomic<int64_t> requests_{0};
};

}  // namespace house_ads
