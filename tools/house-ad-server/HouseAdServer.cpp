/*
 * Serves adverts from a catalogue file over HTTP, counts the commands it answers, and can be
 * switched to answer wrongly. start() loads the catalogue and the earlier counts, registers the
 * handlers, binds the port, and only then starts two threads: one listens, the other writes the
 * counts. Handlers change the counts under countsMutex, mark them dirty and wake the flusher,
 * which copies them under the lock and writes the file outside it. The catalogue does not change
 * once the threads run, so handlers read it without a lock. stop() joins both threads and writes
 * what is left.
 */
#include "tools/house-ad-server/HouseAdServer.h"

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <list>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

namespace house_ads {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Indexed by the value of Misbehaviour, so the order must match the enum: "stall" is entry 4 and
// Misbehaviour::Stall is 4. A new mode needs its entry at the same place in both.
const char* kModes[] = {"none",      "http500",  "code404",       "notjson", "stall",       "cutoff",
                        "oversized", "redirect", "redirectfiles", "trickle", "tricklefiles"};

// Leaves `out` untouched when the file cannot be opened. An empty file counts as read, with `out`
// empty.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// Temporary file beside the target, fsync, rename: a crash leaves the old file or the new one.
bool writeFileAtomic(const std::string& path, const std::string& bytes) {
    fs::path p(path);
    std::error_code ec;
    // An error here is not checked at once: without the folder, the open below fails and reports
    // it.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    // The same folder keeps the rename within one filesystem, and the process id keeps two servers
    // from sharing a temporary file.
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    // write() may take fewer bytes than asked, so the loop goes on from where the last call ended.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += size_t(n);
    }
    // The bytes must reach the disk before the rename does; otherwise a crash could leave the new
    // name on an incomplete file.
    bool ok = ::fsync(fd) == 0;
    // close() stands first in the expression so that the descriptor is closed even when fsync
    // failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// Compares without an early exit, so the time taken does not tell how much of a key was right.
bool sameKey(const std::string& given, const std::string& key) {
    // With no key set nothing matches, not even an empty `given`.
    if (key.empty()) return false;
    // Starting from the length difference refuses a longer string that begins with the key: for
    // key "abc", "abcd" matches in all three compared places, but diff is already 1. A shorter
    // string is compared as if filled up with zero bytes.
    unsigned diff = given.size() != key.size();
    for (size_t i = 0; i < key.size(); ++i) diff |= uint8_t(key[i]) ^ uint8_t(i < given.size() ? given[i] : 0);
    return diff == 0;
}

// Accepts 1 to 128 letters, digits, '_', '-' and '.', with no dot in front. That refuses "..",
// hidden files and anything holding a path separator, since the name is joined to filesDir.
bool safeFileName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    // The cast matters: std::isalnum is undefined for negative values, which a plain char can hold
    // for bytes above 127.
    for (char c : name)
        if (!(std::isalnum(uint8_t(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

// Suffixes are compared with case, so "a.PNG" is sent as application/octet-stream.
std::string contentType(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".mp4")) return "video/mp4";
    if (name.ends_with(".json")) return "application/json";
    return "application/octet-stream";
}

// The counts as this server writes them; false when any member is of another kind, so a file
// such as {"token":"abc"} is set aside instead of read half.
bool readCounts(const json& c, Counts& k, std::string& why) {
    // Text that does not parse also ends here, because a discarded JSON value is not an object.
    if (!c.is_object()) {
        why = "not a JSON object";
        return false;
    }
    // Pairs each member's name in the file with its field. flush() writes the same names, so a new
    // count has to be added in both places.
    const std::pair<const char*, int64_t*> numbers[] = {{"token", &k.token},
                                                        {"ad-get", &k.adGet},
                                                        {"ad-impression", &k.impression},
                                                        {"ad-count", &k.count},
                                                        {"ad-click", &k.click}};
    for (auto [key, out] : numbers) {
        auto it = c.find(key);
        // A missing member keeps the value `k` came with. On a false return `k` may be partly
        // filled, so the caller must drop it.
        if (it == c.end()) continue;
        if (!it->is_number_integer()) {
            why = std::string("\"") + key + "\" is not a whole number";
            return false;
        }
        *out = it->get<int64_t>();
    }
    if (auto it = c.find("devices"); it != c.end()) {
        if (!it->is_object()) {
            why = "\"devices\" is not an object";
            return false;
        }
        for (auto& [id, tok] : it->items()) {
            if (!tok.is_string()) {
                why = "a device's token is not a string";
                return false;
            }
            k.devices[id] = tok.get<std::string>();
        }
    }
    return true;
}

// Longest device id and push token kept; longer ones are counted but not remembered.
constexpr size_t kMaxDeviceIdBytes = 128, kMaxTokenBytes = 1024;

}  // namespace

// Leaves `out` alone when the name is unknown. The position in kModes is the enum value:
// "redirect" is found at 7, which is Misbehaviour::Redirect.
bool parseMisbehaviour(const std::string& name, Misbehaviour& out) {
    for (int i = 0; i < int(std::size(kModes)); ++i)
        if (name == kModes[i]) {
            out = Misbehaviour(i);
            return true;
        }
    return false;
}

const char* toString(Misbehaviour m) { return kModes[int(m)]; }

// Holds the HTTP server, the threads and the state they share, which keeps httplib and the JSON
// library out of the header.
struct HouseAdServer::Impl {
    httplib::Server http;
    std::thread thread, flusher;
    json catalogue;
    mutable std::mutex countsMutex;  // counts, order, dirty
    std::condition_variable wake;
    Counts counts;
    // Devices from the least to the most recently registered, for dropping the oldest.
    std::list<std::string> order;
    // Finds a device's place in `order` without a search. List iterators stay valid while other
    // elements come and go, so they can be stored here.
    std::unordered_map<std::string, std::list<std::string>::iterator> orderOf;
    // writeFailed is touched only in flush(), which runs on the flusher thread and, after that
    // thread is joined, in stop().
    bool dirty = false, writeFailed = false;
    std::atomic<int64_t> writes{0};
    // Set once by stop() and not reset. Stalled and trickling replies poll it so that they end
    // early.
    std::atomic<bool> stopping{false};

    // Keeps `order`, `orderOf` and counts.devices in step, so devices should be added only through
    // here. The caller holds countsMutex, except in start(), where no other thread runs yet.
    void remember(const std::string& id, const std::string& token, size_t most) {
        if (id.size() > kMaxDeviceIdBytes || token.size() > kMaxTokenBytes) return;
        // A device seen before leaves its old place and goes to the back, so it counts as the most
        // recent and is listed once.
        if (auto it = orderOf.find(id); it != orderOf.end()) order.erase(it->second);
        order.push_back(id);
        orderOf[id] = std::prev(order.end());
        counts.devices[id] = token;
        // With most = 2, registering A, B, A, C leaves the order B, A before C arrives; B is then
        // dropped and A and C stay.
        while (counts.devices.size() > most && !order.empty()) {
            counts.devices.erase(order.front());
            orderOf.erase(order.front());
            // The pop comes last because both erases above take their key from the front element.
            order.pop_front();
        }
    }
    // Writes the counts when they changed; the file is replaced whole, outside the lock.
    void flush(const std::string& path) {
        json saved;
        {
            std::lock_guard lk(countsMutex);
            if (!dirty) return;
            // Cleared before the copy is written, so a change that arrives during the write sets
            // it again and is saved by the next flush.
            dirty = false;
            const Counts& k = counts;
            saved = {{"token", k.token},    {"ad-get", k.adGet},   {"ad-impression", k.impression},
                     {"ad-count", k.count}, {"ad-click", k.click}, {"devices", k.devices}};
        }
        bool ok = writeFileAtomic(path, saved.dump(2) + "\n");
        ++writes;
        // Only the first failure in a row is reported; a write that succeeds arms the message
        // again.
        if (!ok && !writeFailed) std::cerr << "house-ad-server: cannot write " << path << std::endl;
        writeFailed = !ok;
    }
};

HouseAdServer::HouseAdServer(ServerOptions options) : impl_(std::make_unique<Impl>()), options_(std::move(options)) {
    // For "dir/catalogue.json" the default is "dir/files".
    if (options_.filesDir.empty()) options_.filesDir = (fs::path(options_.catalogue).parent_path() / "files").string();
}

// Needed even after a failed test: destroying a std::thread that is still joinable ends the
// program.
HouseAdServer::~HouseAdServer() { stop(); }

// Holds the real port only after start() has succeeded, since port 0 is resolved there.
std::string HouseAdServer::baseUrl() const {
    return "http://" + options_.host + ":" + std::to_string(port_) + "/api/v1";
}

// Returns a copy made under the lock, so the caller sees counts that belong together while
// requests go on.
Counts HouseAdServer::counts() const {
    std::lock_guard lk(impl_->countsMutex);
    return impl_->counts;
}

int64_t HouseAdServer::countsWrites() const { return impl_->writes; }

// Each failure returns before a thread is started, so stop() then has nothing to join. Handlers
// and settings must be in place before the listening thread runs.
bool HouseAdServer::start(std::string& error) {
    std::string text;
    if (!readFile(options_.catalogue, text)) {
        error = "cannot read the catalogue " + options_.catalogue;
        return false;
    }
    // Parsing without exceptions gives a discarded value for bad JSON, which the is_object() test
    // below catches.
    impl_->catalogue = json::parse(text, nullptr, false);
    if (!impl_->catalogue.is_object() || !impl_->catalogue.contains("ads") || !impl_->catalogue["ads"].is_array()) {
        error = "the catalogue " + options_.catalogue + " is not an object with an \"ads\" list";
        return false;
    }
    // sameKey() refuses everything when the key is empty, so such a server could not answer a
    // single command.
    if (options_.apiKey.empty()) {
        error = "no access key set";
        return false;
    }
    // Counts of an earlier run; a damaged file is kept aside and counting starts again.
    if (readFile(options_.countsFile, text)) {
        Counts loaded;
        std::string why;
        if (readCounts(json::parse(text, nullptr, false), loaded, why)) {
            // Going through remember() applies the size limits and builds the order list. The file
            // holds no order of registration, so after a restart the devices start out sorted by
            // id.
            for (auto& [id, tok] : loaded.devices) impl_->remember(id, tok, options_.maxDevices);
            // Takes back the bounded set before the move below; otherwise the full list from the
            // file would replace it and no longer agree with `order`.
            loaded.devices = impl_->counts.devices;
            impl_->counts = std::move(loaded);
        } else {
            // The error code overload keeps a failed rename from throwing, so the server still
            // starts.
            std::error_code ec;
            fs::rename(options_.countsFile, options_.countsFile + ".damaged", ec);
            std::cerr << "house-ad-server: the counts file " << options_.countsFile << " is damaged (" << why
                      << "); moved aside to " << options_.countsFile << ".damaged, counting starts again" << std::endl;
        }
    }

    auto& http = impl_->http;
    // One request per connection, so a client that keeps its connection open does not hold a
    // worker between requests.
    http.set_keep_alive_max_count(1);
    http.set_payload_max_length(64 * 1024);
    // A client that sends or reads nothing for this long is dropped, and enough workers stand by
    // that a crowd of slow ones cannot hold every one of them.
    auto micros = [](double s) { return std::chrono::microseconds(int64_t(std::max(0.001, s) * 1e6)); };
    http.set_read_timeout(micros(options_.readTimeoutSeconds));
    http.set_write_timeout(micros(options_.writeTimeoutSeconds));
    int workers = std::max(1, options_.workers);
    http.new_task_queue = [workers] { return new httplib::ThreadPool(size_t(workers)); };
    auto log = [this](const std::string& line) {
        if (!options_.quiet) std::cout << "house-ad-server: " << line << std::endl;
    };
    // Sleeps in 10 ms steps and looks at `stopping` each time. One long sleep would hold up
    // stop(), which waits for the workers to finish.
    auto stall = [this] {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.stallSeconds);
        while (!impl_->stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };

    // The web build's page is another origin on this machine and reaches the server with fetch:
    // every reply allows it, and a preflight before a JSON POST is answered.
    http.set_default_headers({{"Access-Control-Allow-Origin", "*"},
                              {"Access-Control-Allow-Methods", "GET, POST"},
                              {"Access-Control-Allow-Headers", "Content-Type"}});
    http.Options(R"(.*)", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });

    // Misbehaviours shared by commands and downloads.
    auto redirect = [this](const httplib::Request& req, httplib::Response& res) {
        std::string to =
            options_.redirectTo.empty() ? "http://127.0.0.2:" + std::to_string(port_) : options_.redirectTo;
        while (!to.empty() && to.back() == '/') to.pop_back();
        // 307 tells the client to repeat the same method and body, so a POST stays a POST.
        res.status = 307;
        res.set_header("Location", to + req.target);
        res.set_content(R"({"code":307,"message":"moved"})", "application/json");
    };
    // Announces 1 MiB but sends one byte per pause. With a 5 s pause and stallSeconds at 120,
    // about 23 bytes go out before the connection is dropped.
    auto trickle = [this](httplib::Response& res) {
        auto started = std::chrono::steady_clock::now();
        // The provider runs after this function has returned, so `started` is captured by value.
        res.set_content_provider(
            size_t(1) << 20, "application/octet-stream", [this, started](size_t, size_t, httplib::DataSink& sink) {
                auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.trickleSeconds);
                while (!impl_->stopping && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                // Returning false makes httplib give up the reply and close the connection.
                if (impl_->stopping || spent > options_.stallSeconds) return false;
                return sink.write("{", 1);
            });
    };

    // Neither counted in requests_ nor touched by a misbehaviour, so it can be polled without
    // disturbing a test.
    http.Get("/health", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"server":"zubby-house-ad-server"})", "application/json");
    });
    // Counted as a request, but answered the same in every misbehaviour mode.
    http.Get("/ip", [this](const httplib::Request&, httplib::Response& res) {
        ++requests_;
        json ip = {{"status", "success"},
                   {"country", "Devland"},
                   {"countryCode", "ZZ"},
                   {"region", "DV"},
                   {"regionName", "Dev Region"},
                   {"city", "Loopback"},
                   {"zip", "00000"},
                   {"lat", 0.0},
                   {"lon", 0.0},
                   {"timezone", "UTC"},
                   {"isp", "local"},
                   {"org", "local"},
                   {"as", "AS0 local"},
                   {"query", "127.0.0.1"}};
        res.set_content(ip.dump(), "application/json");
    });
    http.Get(R"(/files/([^/]+))", [this, stall, log, redirect, trickle](const httplib::Request& req,
                                                                        httplib::Response& res) {
        ++requests_;
        std::string name = req.matches[1];
        // Read once, so a switch made during the request cannot mix two modes in one reply.
        Misbehaviour m = misbehaviour_;
        log("GET /files/" + name + (m != Misbehaviour::None ? std::string(" (") + toString(m) + ")" : ""));
        if (m == Misbehaviour::Stall) {
            stall();
            res.status = 503;
            return;
        }
        if (m == Misbehaviour::RedirectFiles) return redirect(req, res);
        if (m == Misbehaviour::TrickleFiles) return trickle(res);
        // Answered before the name is checked, as are the modes above, so the file need not exist.
        if (m == Misbehaviour::Oversized) {
            constexpr size_t kBig = size_t(64) << 20;
            res.set_content_provider(kBig, contentType(name),
                                     [](size_t offset, size_t length, httplib::DataSink& sink) {
                                         static const std::vector<char> zeros(64 * 1024, 0);
                                         (void)offset;
                                         // httplib calls the provider again until the announced 64
                                         // MiB are sent: 1024 pieces of 64 KiB, without holding
                                         // the whole body in memory.
                                         return sink.write(zeros.data(), std::min(length, zeros.size()));
                                     });
            return;
        }
        std::string bytes;
        if (!safeFileName(name) || !readFile((fs::path(options_.filesDir) / name).string(), bytes)) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        if (m == Misbehaviour::Cutoff) {
            // Shared ownership keeps the bytes alive for the provider, which outlives this
            // handler.
            auto body = std::make_shared<std::string>(std::move(bytes));
            res.set_content_provider(body->size(), contentType(name),
                                     [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // A 1000-byte file is announced with its full length; 500
                                         // bytes are sent, and the call at offset 500 returns
                                         // false.
                                         size_t half = body->size() / 2;
                                         if (offset >= half) return false;  // drop the connection halfway
                                         return sink.write(body->data() + offset, std::min(length, half - offset));
                                     });
            return;
        }
        res.set_content(bytes, contentType(name));
    });
    http.Post(R"(/api/v1/([a-z-]+)/?)", [this, stall, log, redirect, trickle](const httplib::Request& req,
                                                                              httplib::Response& res) {
        ++requests_;
        std::string cmd = req.matches[1];
        Misbehaviour m = misbehaviour_;
        log("POST /api/v1/" + cmd + (m != Misbehaviour::None ? std::string(" (") + toString(m) + ")" : ""));
        // The key comes first, so a wrong one gets 401 even for an unknown command or while a
        // misbehaviour is on.
        if (!sameKey(req.get_param_value("access_token"), options_.apiKey)) {
            res.status = 401;
            res.set_content(R"({"code":401,"message":"wrong access key"})", "application/json");
            return;
        }
        static const std::vector<std::string> known = {"token", "ad-get", "ad-impression", "ad-click", "ad-count"};
        if (std::find(known.begin(), known.end(), cmd) == known.end()) {
            res.status = 404;
            res.set_content(R"({"code":404,"message":"unknown command"})", "application/json");
            return;
        }
        // These replies leave before the body is parsed, so such commands are not counted. Modes
        // that concern only downloads fall to `default` and the command is answered normally.
        switch (m) {
            case Misbehaviour::Http500:
                res.status = 500;
                res.set_content(R"({"code":500,"message":"internal error"})", "application/json");
                return;
            // The HTTP status stays 200; only the code in the body says 404.
            case Misbehaviour::Code404:
                res.set_content(R"({"code":404,"message":"not found"})", "application/json");
                return;
            case Misbehaviour::NotJson:
                res.set_content("<html><body>Gateway says hello</body></html>", "text/html");
                return;
            case Misbehaviour::Stall:
                stall();
                res.status = 503;
                return;
            case Misbehaviour::Redirect:
                return redirect(req, res);
            case Misbehaviour::Trickle:
                return trickle(res);
            default:
                break;
        }
        json device = json::parse(req.body, nullptr, false);
        if (!device.is_object()) {
            res.status = 400;
            res.set_content(R"({"code":400,"message":"the body is not a JSON object"})", "application/json");
            return;
        }
        json reply = {{"code", 200}, {"message", "ok"}};
        {
            // Held only while the counts change; the reply is built after it is released.
            std::lock_guard lk(impl_->countsMutex);
            Counts& k = impl_->counts;
            if (cmd == "token") {
                ++k.token;
                // A record without a string device_id still raises the token count but is not
                // remembered.
                if (device.contains("device_id") && device["device_id"].is_string())
                    impl_->remember(device["device_id"].get<std::string>(),
                                    device.contains("fb_token") && device["fb_token"].is_string()
                                        ? device["fb_token"].get<std::string>()
                                        : "",
                                    options_.maxDevices);
            } else if (cmd == "ad-get") {
                ++k.adGet;
            } else if (cmd == "ad-impression") {
                ++k.impression;
            } else if (cmd == "ad-count") {
                ++k.count;
            } else if (cmd == "ad-click") {
                ++k.click;
            }
            impl_->dirty = true;
        }
        impl_->wake.notify_one();
        if (cmd == "ad-get") {
            // File names in the catalogue become addresses on this server; full addresses stay.
            std::string files = "http://" + options_.host + ":" + std::to_string(port_) + "/files/";
            // A bare name such as "icon.png" gets the /files/ prefix, a value containing "://"
            // passes unchanged, and a missing one stays empty.
            auto address = [&](const json& ad, const char* key) {
                std::string v = ad.value(key, "");
                return v.find("://") == std::string::npos && !v.empty() ? files + v : v;
            };
            json data = json::array();
            for (const json& ad : impl_->catalogue["ads"]) {
                // Builds the protocol's member names from the catalogue's, which differ in one
                // place: "video" becomes "video_url".
                data.push_back({{"id", ad.value("id", 0)},
                                {"ad_game_store_id", ad.value("ad_game_store_id", 0)},
                                {"icon", address(ad, "icon")},
                                {"title", ad.value("title", "")},
                                {"short", ad.value("short", "")},
                                {"video_url", address(ad, "video")},
                                {"website", ad.value("website", "")},
                                {"banner", address(ad, "banner")},
                                {"install_url", ad.value("install_url", "")}});
            }
            // The catalogue may state its own ad_count, which then need not equal the length of
            // "data"; otherwise the length is used.
            reply["ad_count"] = impl_->catalogue.value("ad_count", int(data.size()));
            reply["data"] = data;
        }
        res.set_content(reply.dump(), "application/json");
    });

    // bind_to_port only says whether it worked, while bind_to_any_port returns the port or a
    // negative value; both are brought to one form. port_ is set before the listening thread
    // starts, as handlers build addresses from it.
    port_ = options_.port > 0 ? (http.bind_to_port(options_.host, options_.port) ? options_.port : -1)
                              : http.bind_to_any_port(options_.host);
    if (port_ <= 0) {
        error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
        return false;
    }
    impl_->thread = std::thread([this] { impl_->http.listen_after_bind(); });
    // Changes are written together, at most once per flushSeconds, instead of once per request.
    impl_->flusher = std::thread([this] {
        auto pause = std::chrono::duration<double>(std::max(0.01, options_.flushSeconds));
        while (!impl_->stopping) {
            {
                std::unique_lock lk(impl_->countsMutex);
                // Sleeps until there is something to write. The block ends before flush(), which
                // takes the same mutex and would deadlock otherwise.
                impl_->wake.wait(lk, [this] { return impl_->dirty || impl_->stopping; });
            }
            impl_->flush(options_.countsFile);
            std::unique_lock lk(impl_->countsMutex);
            // Waits for `stopping` alone, so new requests do not cut the pause short. With a 1 s
            // pause, the first of 100 quick requests may be written at once and the rest together
            // a second later.
            impl_->wake.wait_for(lk, pause, [this] { return impl_->stopping.load(); });
        }
    });
    while (!impl_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Reached once the server reports that it runs; otherwise wait() could see is_running() false
    // and return at once.
    return true;
}

// May be called again, as the destructor does: the threads are then no longer joinable and flush()
// finds nothing dirty.
void HouseAdServer::stop() {
    {
        std::lock_guard lk(impl_->countsMutex);  // so the flusher cannot miss the wake-up
        impl_->stopping = true;
    }
    impl_->http.stop();
    // Joined before the last flush, so no handler can still change the counts after it.
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->wake.notify_all();
    if (impl_->flusher.joinable()) impl_->flusher.join();
    // Saves changes made while the flusher was pausing or leaving its loop.
    impl_->flush(options_.countsFile);
}

// Polls every 50 ms because a signal handler can set a flag but must not notify a condition
// variable. It does not stop the server; the caller does that next.
void HouseAdServer::wait(const std::atomic<bool>& stopFlag) {
    while (!stopFlag && impl_->http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace house_ads
