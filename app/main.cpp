// zubby: command line, backend choice, frame loop.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/AppDescription.h"
#include "app/GameState.h"
#include "app/InputScriptPlayer.h"
#include "app/InstallLayout.h"
#include "app/Options.h"
#include "app/UiDump.h"
#include "app/autoplay/Autoplay.h"
#include "engine/backend/Backend.h"
#include "engine/core/Files.h"
#include "engine/core/HeapPolicy.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderStats.h"
#include "engine/services/ads/AdNetwork.h"
#include "src/ads/AdsAdmob.h"
#include "src/frame/flow/GameManager.h"
#include "src/games/game10_first/Game10Arrangement.h"

#ifdef __EMSCRIPTEN__
// The page's tests find objects on screen as --dump-ui-at prints them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zubby_dump_ui() {
    // Static so that the returned pointer outlives the call; the next call overwrites the text.
    static std::string text;
    text = zubby::dumpUi(zubby::levelKeyForDump());
    return text.c_str();
}
#endif

// Options are parsed first, then the runtime, the backend, the scenes and the optional script, bot
// and statistics are set up in that order, since each leans on the ones before. The frame loop is
// split into step, which runs one frame and says whether to go on, and finish, which runs once
// after the last. Bad options or input give exit code 2, a backend that can't start or a failed
// run gives 1.
int main(int argc, char** argv) {
    engine::HeapPolicy::apply();
    std::vector<std::string> args(argv + 1, argv + argc);
    zubby::Options opt;
    if (auto err = zubby::parseOptions(args, opt)) {
        std::fprintf(stderr, "zubby: %s\n%s", err->c_str(), zubby::usageText());
        return 2;
    }
    if (opt.help) {
        std::fputs(zubby::usageText(), stdout);
        return 0;
    }

    engine::Log::setVerbose(opt.verbose);
    std::optional<zubby::InstallLayout> layout = zubby::findInstallLayout(zubby::executablePath());
    engine::RuntimeOptions ro = zubby::runtimeOptions(layout ? &*layout : nullptr);
    ro.dataDir = opt.dataDir;
    ro.resourcesDir = opt.resourcesDir;  // --resources: the only resource root
    ro.headless = opt.headless;
    engine::Runtime runtime(ro);
    engine::Log::info(layout ? "Resources: " + layout->root + (layout->installed ? " (installed)" : " (build tree)")
                             : std::string("Resources: the source tree (no share/zubby beside the executable)"));
    // Seeded before any scene loads, so random draws made while loading follow the given seed as
    // well.
    if (opt.seed) engine::Random::seed(*opt.seed);
    JRB::Ads::AdsAdmob::UseIosConfig = opt.iosAdConfig;
    if (!opt.adNetwork.empty()) engine::ads::AdNetwork::get().applyMode(opt.adNetwork);

    engine::BackendOptions bo;
    bo.headless = opt.headless;
    bo.screenshotDir = opt.screenshotDir;
    bo.screenshotEvery = opt.screenshotEvery;
    bo.draw = opt.draw && opt.headless;
    bo.drawWhole = opt.drawWhole && opt.headless;
    // Megabytes to bytes: 64 becomes 67,108,864.
    bo.textureBudget = size_t(opt.textureBudgetMb * 1024 * 1024);
    bo.ambientFps = opt.ambientFps.value_or(opt.headless ? 0 : 30);
    // An explicit choice wins; otherwise only an installed copy starts full screen, not one run
    // from the build tree.
    bo.fullscreen = opt.fullscreen.value_or(layout && layout->installed);
    runtime.setFullScreen(bo.fullscreen);
    runtime.setFullScreenFixed(opt.fullscreen.has_value());
    if (layout) bo.windowIcon = layout->icon();
    std::unique_ptr<engine::Backend> backend;
    // Headless runs still need SDL when they draw or take screenshots; a plain headless run skips
    // it and gets the headless backend below.
    if (!opt.headless || !opt.screenshotDir.empty() || bo.draw) backend = engine::createSdlBackend(bo);
    if (!backend) {
        if (!opt.headless) {
            std::fprintf(stderr, "zubby: this build has no window backend; use --headless\n");
            return 1;
        }
        backend = engine::createHeadlessBackend(bo);
    }
    if (!backend->init(runtime)) {
        std::fprintf(stderr, "zubby: the backend could not start\n");
        return 1;
    }

    // Must precede the scene lookups below, which test what has been registered. The empty Startup
    // scene is added only if none exists, so the default load has a target.
    engine::Registrations::runAll(runtime);
    auto& scenes = runtime.scenes();
    if (!scenes.hasScene("Startup")) scenes.registerScene("Startup", [](engine::Scene&) {});
    if (!opt.scene.empty() && !scenes.hasScene(opt.scene)) {
        std::fprintf(stderr, "zubby: no scene named %s\n", opt.scene.c_str());
        return 2;
    }
    if (!opt.level.empty()) {
        // The menu sets the chain's first game when it opens; the first menu of the run takes ours.
        auto listener = std::make_shared<int>(0);
        *listener = scenes.subscribeSceneLoaded([&scenes, listener, level = opt.level](const std::string& name) {
            if (name != Game::Scripts::Manager::All::GameManager::MenuScene) return;
            Game::Scripts::Manager::All::GameManager::SetNextGame(Game::Scripts::Manager::All::LevelKey(level));
            scenes.unsubscribeSceneLoaded(*listener);
        });
    }
    scenes.loadSceneNow(opt.scene.empty() ? "Startup" : opt.scene);

    std::unique_ptr<zubby::InputScriptPlayer> script;
    if (!opt.inputScript.empty()) {
        std::string error;
        auto text = engine::Files::readText(opt.inputScript, &error);
        zubby::InputScript parsed;
        if (!text) {
            std::fprintf(stderr, "zubby: input script: %s\n", error.c_str());
            return 2;
        }
        if (auto err = zubby::InputScript::parse(*text, parsed)) {
            std::fprintf(stderr, "zubby: %s\n", err->c_str());
            return 2;
        }
        script = std::make_unique<zubby::InputScriptPlayer>(std::move(parsed));
    }
    if (!opt.game10.empty())
        Game::Scripts::Gameplay::Game10::OverrideArrangement(
            Game::Scripts::Gameplay::Game10::ParseArrangement(opt.game10));
    bool dumped = false;
    std::unique_ptr<zubby::autoplay::Autoplay> bot;
    if (opt.autoplay) {
        zubby::autoplay::Settings settings;
        settings.gamesLimit = opt.autoplayGames;
        settings.replay = opt.autoplayReplay;
        // Without a seed option the bot still gets a fixed seed, from 1: 2654435762. Seed 2 wraps
        // in 32 bits to 1013904227.
        settings.seed = unsigned(opt.seed.value_or(1) * 2654435761u + 1);
        bot = std::make_unique<zubby::autoplay::Autoplay>(settings);
    }
    int exitCode = 0;

    std::unique_ptr<engine::FrameStatsLog> frameStats;
    bool sceneLoaded = true;  // the first scene was loaded before the first frame
    if (!opt.frameStats.empty()) {
        frameStats = engine::FrameStatsLog::open(opt.frameStats);
        if (!frameStats) return 2;
    }
    // Holds a reference to a local of main, so finish has to unsubscribe it.
    int loadListener = scenes.subscribeSceneLoaded([&](const std::string&) { sceneLoaded = true; });
    int64_t texturesBefore = 0;

    long long frame = 0;
    // One frame; false once the run ends.
    auto step = [&]() -> bool {
        // A negative limit means no limit. With 3, frames 0, 1 and 2 run and the fourth call
        // stops; with 0 no frame runs.
        if (opt.frames >= 0 && frame >= opt.frames) return false;
        if (script) script->tick();
        if (bot) {
            bot->tick();
            if (bot->finished()) {
                exitCode = bot->exitCode();
                return false;
            }
        }
        // The tiny slack lets a clock summed from frame steps count as having reached the time
        // when rounding leaves it just short.
        if (opt.dumpUiAt && !dumped && engine::Time::unscaledTime() + 1e-9 >= *opt.dumpUiAt) {
            dumped = true;
            std::fputs(zubby::dumpUi(zubby::levelKeyForDump()).c_str(), stdout);
            std::fflush(stdout);
        }
        if (!backend->pumpEvents(runtime)) return false;
        // Take the flag, then clear it before the step, so that a load during the step sets it
        // anew. A scene loaded in frame 5 marks row 5 as sceneLoad and row 6 as firstFrame.
        const bool firstFrame = sceneLoaded;
        sceneLoaded = false;
        const double cpuStart = frameStats ? engine::threadCpuSeconds() : 0;
        runtime.step(backend->frameDelta());
        if (frameStats) {
            engine::FrameStatsRow row;
            const double spent = engine::threadCpuSeconds() - cpuStart;
            double mainDrawMs = 0;
            row.frame = frame;
            if (const engine::RenderStats* rs = backend->renderStats()) {
                mainDrawMs = rs->drawSeconds * 1000;
                // A shared frame's drawing ends when the longer share does.
                row.drawMs = mainDrawMs + rs->drawWaitSeconds * 1000;
                row.helperMs = rs->drawHelperSeconds * 1000;
                row.textureBytes = rs->textureBytes;
                // The backend's count is a running total, so the row gets the difference: 12 then
                // 15 gives 3.
                row.texturesCreated = rs->texturesCreated - texturesBefore;
                texturesBefore = rs->texturesCreated;
            }
            // Drawing on this thread is part of the measured CPU time and is taken out: 9 ms spent
            // with 6 ms drawing leaves 3. The floor at 0 covers clocks that disagree slightly.
            row.logicMs = std::max(0.0, spent * 1000 - mainDrawMs);
            row.sceneLoad = sceneLoaded;
            row.firstFrame = firstFrame;
            frameStats->add(row);
        }
        backend->endFrame(runtime);
        ++frame;
        // Quit is checked last, so the frame that asks for it is still finished and counted.
        return !runtime.quitRequested();
    };
    auto finish = [&] {
        // Reached when the frame limit, a closed window or a quit ends the run before the bot is
        // done.
        if (bot && opt.autoplayGames > 0 && !bot->finished()) {
            std::printf("autoplay: FAILED: stopped before %d games were finished\n", opt.autoplayGames);
            exitCode = 1;
        }
        scenes.unsubscribeSceneLoaded(loadListener);
        // A failed close turns success into 1 but never replaces an earlier failure code.
        if (frameStats && !frameStats->close()) exitCode = exitCode ? exitCode : 1;
        runtime.raiseApplicationQuit();
        engine::Log::info("zubby: stopped after " + std::to_string(frame) + " frames");
    };
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one frame per animation frame, and main never returns.
    static std::function<void()> webFrame;
    // Static because the main loop takes a plain function pointer, which can't carry captures.
    webFrame = [&] {
        if (step()) return;
        finish();
        std::printf("zubby: exit code %d\n", exitCode);
        // Without this the browser would call step again after finish.
        emscripten_cancel_main_loop();
    };
    // A rate of 0 follows the browser's animation frames. The final true keeps control from going
    // on to the loop below, so main's locals, which webFrame refers to, remain in use.
    emscripten_set_main_loop([] { webFrame(); }, 0, true);
#endif
    while (step()) {
    }
    finish();
    return exitCode;
}
