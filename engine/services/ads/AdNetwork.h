#pragma once
// A simulated mobile ad network SDK, in place of a real one on desktop and in tests. It offers what
// an ad network SDK offers by kind: initialisation (with mediation adapter states), a request
// configuration (child-directed and under-age tags, a maximum content rating), banner views and
// interstitial, rewarded and app-open adverts with their events.
//
// Threads: call it on the main thread. Like a real SDK, it calls back on its own worker thread (a
// job on the runtime's worker pool, delivering callbacks one at a time in the order they were
// raised), so callers must hand callbacks to the main thread themselves. Headless runtimes wait for
// these jobs before each frame (AsyncWork), so seeded runs repeat exactly.
//
// Timing and outcomes: a load answers after the format's latency on the real (unscaled) clock. How
// it answers is decided per format by `behaviour(format)`, read from the settings asset
// "Ad network simulation" when the service starts and set directly by tests:
//   latencySeconds  time until a load answers
//   fillRate        chance (0..1) that a load fills; otherwise it fails with "No fill."
//   failNextLoads   the next N loads fail with an error
//   emptyNextLoads  the next N loads answer with neither an advert nor an error
//   stall           loads never answer
//   failShow        a show fails to present ("failed to show" event)
// Draws for the fill rate come from the network's own generator (settings "seed"), so adverts
// never change the game's random draws.
//
// On screen: full-screen adverts are drawn by the engine on the app's advert layer (AppDescription), framed apart
// from game panels and labelled "Advertisement"; the close button appears after
// `closeDelaySeconds` of real time; a rewarded advert counts down `rewardSeconds` and grants its
// reward at the end. A banner is a labelled strip across the screen's top or bottom edge.
// A simulated advert never opens a link: a tap on its content raises the click event and logs.
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/ads/AdTypes.h"

namespace engine {
class GameObject;
}

namespace engine::ads {

struct FormatBehaviour {
    double latencySeconds = 0.5;
    double fillRate = 1.0;
    int failNextLoads = 0;
    int emptyNextLoads = 0;
    bool stall = false;
    bool failShow = false;
};

class FullScreenAd;
class BannerView;

class AdNetwork : public Service {
public:
    static constexpr const char* kSettingsName = "Ad network simulation";
    static constexpr const char* kAdapterName = "SimulatedNetworkAdapter";

    AdNetwork();
    ~AdNetwork() override;

    // The service of the current runtime.
    static AdNetwork& get();

    FormatBehaviour& behaviour(AdFormat f) { return behaviour_[int(f)]; }
    // One behaviour for every format: "fill" (always fills), "nofill" (every load fails),
    // "empty" (loads answer with neither advert nor error), "stall" (loads never answer),
    // "failshow" (loads fill, shows fail). False for another word.
    bool applyMode(const std::string& mode);
    double closeDelaySeconds = 5;
    double rewardSeconds = 10;

    // SDK operations.
    void initialize(std::function<void(const InitializationStatus&)> onComplete);
    bool initialized() const { return initialized_; }
    void setRequestConfiguration(const RequestConfiguration& c) { requestConfiguration_ = c; }
    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
    void setIOSAppPauseOnBackground(bool on) { pauseOnBackground_ = on; }
    bool iOSAppPauseOnBackground() const { return pauseOnBackground_; }

    // What is on screen (tests and the autoplay bot read these).
    GameObject* fullScreenShown() const;
    // The full-screen advert's close button once it can be pressed, else null.
    GameObject* closeButtonShown() const;
    GameObject* bannerShown() const;
    int loadsStarted(AdFormat f) const { return loadsStarted_[int(f)]; }

    // A tap on an advert's content. Anything that would leave the app goes through
    // `clickThroughGate` first (the game sets it to its parental gate: an adult confirms); without
    // one the click is only logged. A simulated advert has no link, so even after the gate nothing
    // opens.
    void openAdvertiserLink(AdFormat f, const std::string& unitId);
    std::function<void(std::function<void()> leaveTheApp)> clickThroughGate;

    // --- used by the advert classes ---
    enum class LoadOutcome { Fill, Error, Empty, Stall };
    LoadOutcome decideLoad(AdFormat f);
    // Runs `step` on the main thread once `seconds` of real time have passed (input phase).
    void after(double seconds, std::function<void()> step);
    // Calls `callback` on the network's worker thread, after every callback raised before it.
    void deliver(std::function<void()> callback);
    int nextResponseId() { return ++responses_; }
    void setFullScreen(std::shared_ptr<FullScreenAd> ad);
    void clearFullScreen(const FullScreenAd* ad);
    void setBanner(BannerView* view, GameObject* strip);
    void noteLoad(AdFormat f) { ++loadsStarted_[int(f)]; }

private:
    void loadSettings();
    void runDue();

    struct Timed {
        double due;
        long order;
        std::function<void()> step;
    };
    struct Outbox;
    FormatBehaviour behaviour_[4];
    RequestConfiguration requestConfiguration_;
    bool initialized_ = false;
    bool pauseOnBackground_ = false;
    std::mt19937 rng_{1};
    std::vector<Timed> timed_, dueNow_;
    long nextOrder_ = 0;
    int hook_ = 0;
    int responses_ = 0;
    int loadsStarted_[4] = {0, 0, 0, 0};
    std::shared_ptr<Outbox> outbox_;
    std::shared_ptr<FullScreenAd> fullScreen_;
    BannerView* banner_ = nullptr;
    Ref<GameObject> bannerStrip_;
};

}  // namespace engine::ads
