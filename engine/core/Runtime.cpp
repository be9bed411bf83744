/*
 * Drives the engine frame by frame and settles what objects ask for along the way. step advances
 * clock and input, runs starts, updates, routines and hooks in a fixed order, and ends with
 * destroys and any pending scene load. Starts and destroys are queued as weak references and
 * handled at set points, so game code can ask for them while the trees are being walked. What
 * processDestroys removes stays in memory until the step ends. Construction makes a runtime
 * current and destruction restores the one before, so nested runtimes must end in reverse order.
 */
#include "engine/core/Runtime.h"

#include <cassert>
#include <cstdlib>
#include <filesystem>

#include "engine/core/AsyncWork.h"
#include "engine/core/Camera.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      scenes_(std::make_unique<SceneManager>()),
      templates_(std::make_unique<Templates>()) {
    previous_ = g_current;
    g_current = this;
    previousMainThread_ = threads::setMainThread(std::this_thread::get_id());
    startQueue_.reserve(256);
    startWork_.reserve(256);
}

Runtime::~Runtime() {
    // Workers first: their jobs may use services, and nothing drains their answers from here on.
    workers_.reset();
    mainQueue_->clear();
    // Routine frames go while scene objects still exist, since their locals may refer to them; the
    // second clear further down takes whatever was started during the unload.
    routines_.clear();
    scenes_->unloadAll();
    templates_.reset();
    graveyard_.clear();
    graveComponents_.clear();
    routines_.clear();
    while (!services_.empty()) services_.pop_back();
    // Restored only now, so that services destroyed above still find this runtime through
    // current().
    g_current = previous_;
    threads::setMainThread(previousMainThread_);
}

Runtime& Runtime::current() {
    assert(g_current && "no engine runtime");
    return *g_current;
}

bool Runtime::exists() { return g_current != nullptr; }

const std::string& Runtime::persistentDataPath() {
    // Resolved and created once per runtime: callers ask for it on every file they touch, so a
    // folder that cannot be made is reported here once rather than by every failing write.
    if (!dataPath_.empty()) return dataPath_;
    dataPath_ = options_.dataDir;
    // With the folder name demo and only HOME=/home/u set, this gives /home/u/.local/share/demo.
    // An empty variable counts as unset, and with neither the path is demo-data under the working
    // directory.
    if (dataPath_.empty()) {
        const std::string& folder = options_.app.dataFolderName;
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            dataPath_ = std::string(xdg) + "/" + folder;
        else if (const char* home = std::getenv("HOME"); home && *home)
            dataPath_ = std::string(home) + "/.local/share/" + folder;
        else
            dataPath_ = folder + "-data";
    }
    std::error_code ec;
    std::filesystem::create_directories(dataPath_, ec);
    if (ec || !std::filesystem::is_directory(dataPath_, ec))
        Log::error("Data folder " + dataPath_ + " cannot be created: " +
                   (ec ? ec.message() : std::string("a file of that name is in the way")) + "; nothing will be saved");
    else if (int n = Files::removeLeftoverTemporaries(dataPath_); n > 0)
        Log::warning("Data folder: removed " + std::to_string(n) + " temporary file" + (n == 1 ? "" : "s") +
                     " of an interrupted write");
    return dataPath_;
}

int Runtime::addHook(FramePhase phase, std::function<void()> fn) {
    int id = nextHook_++;
    hooks_.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(fn)}));
    return id;
}

// Only marks while hooks run: erasing would destroy a function that may be executing and shift the
// indices of the loop in runHooks.
void Runtime::removeHook(int id) {
    for (auto& h : hooks_)
        if (h->id == id) h->removed = true;
    if (hooksRunning_ == 0) std::erase_if(hooks_, [](const auto& h) { return h->removed; });
}

void Runtime::runHooks(FramePhase phase) {
    ++hooksRunning_;
    // A hook added during the pass for the same phase still runs in it, as the size is read each
    // time. Nested passes leave the erasing to the outermost.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        Hook* h = hooks_[i].get();
        if (h->phase == phase && !h->removed) h->fn();
    }
    if (--hooksRunning_ == 0) std::erase_if(hooks_, [](const auto& h) { return h->removed; });
}

void Runtime::runStarts() {
    // Components enabled by a start hook start in the same step.
    while (!startQueue_.empty()) {
        // The swap empties the queue for hooks to refill while this batch runs; the outer loop
        // takes the newcomers next.
        startWork_.swap(startQueue_);
        for (size_t i = 0; i < startWork_.size(); ++i) {
            Component* c = startWork_[i].get();
            if (!c) continue;
            // Cleared before the checks, so a component skipped below is not left marked as
            // queued.
            c->startQueued_ = false;
            if (c->started_ || c->destroyRequested_ || !c->enableCalled_) continue;
            c->started_ = true;
            c->onStart();
        }
        startWork_.clear();
    }
}

void Runtime::runUpdates(GameObject* g, bool late) {
    if (!g->activeInHierarchy_ || g->destroyRequested_) return;
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (!c->started_ || !c->enableCalled_ || c->destroyRequested_) continue;
        if (late)
            c->onLateUpdate();
        else
            c->onUpdate();
        // An update may have deactivated the object; its remaining components and its children are
        // then skipped.
        if (!g->activeInHierarchy_) return;
    }
    for (size_t i = 0; i < g->children_.size(); ++i) runUpdates(g->children_[i].get(), late);
}

// onDisable runs only if the component still counts as enabled, and onDestroy only if it was
// created. Marking it dead makes a second queue entry for it read as null, so it isn't torn down
// twice. The indexed loops also take entries that hooks add to the queue being processed.
void Runtime::processDestroys() {
    for (size_t i = 0; i < destroyComponents_.size(); ++i) {
        Component* c = destroyComponents_[i].get();
        if (!c) continue;
        GameObject* owner = c->owner_;
        routines_.stopAll(c);
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            c->onDisable();
        }
        if (c->created_) c->onDestroy();
        c->markDead();
        auto& v = owner->components_;
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == c) {
                bury(std::move(*it));
                v.erase(it);
                break;
            }
    }
    destroyComponents_.clear();
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        GameObject* g = destroyQueue_[i].get();
        if (!g) continue;
        g->teardown();
        auto owned = g->detach();
        if (owned) bury(std::move(owned));
    }
    destroyQueue_.clear();
}

void Runtime::step(double realDelta) {
    // On the manual clock, answers that worker threads owe land before the next frame, whatever
    // the machine's speed, so a headless run (and every test) repeats exactly.
    if (options_.headless && asyncCounter_->open() > 0 && !AsyncWork::waitIdle(std::chrono::seconds(10)))
        Log::warning("Headless: a worker answer took over 10 s; going on without it");
    time_.advance(realDelta);
    input_.beginFrame();
    threads::expectMainThread("draining the main queue");
    mainQueue_->drain();
    runHooks(FramePhase::Input);
    if (inputThisFrame()) calm_.wake(time_.unscaledTime);  // a tap on a resting screen draws this frame
    runStarts();
    scenes_->forEachRoot([this](GameObject* g) { runUpdates(g, false); });
    routines_.step();
    runHooks(FramePhase::Tweens);
    scenes_->forEachRoot([this](GameObject* g) { runUpdates(g, true); });
    if (!calm_.resting()) runHooks(FramePhase::Draw);  // a rest draws and presents nothing
    routines_.stepEndOfFrame();
    runHooks(FramePhase::EndOfFrame);
    processDestroys();
    if (scenes_->loadPending()) {
        scenes_->processPendingLoad();
        processDestroys();
    }
    graveyard_.clear();
    graveComponents_.clear();
    const bool loaded = scenes_->loadCount() != calmLoads_;
    calmLoads_ = scenes_->loadCount();
    calm_.endStep(time_.unscaledTime, inputThisFrame(), loaded, routines_.pendingCount());
}

// A held pointer or key counts in every frame, not only on the frame of its event.
bool Runtime::inputThisFrame() const {
    bool input = !input_.frameEvents.empty();
    for (const Input::Pointer& p : input_.pointers) input |= p.down;
    return input || !input_.keysHeld.empty();
}

WorkerPool& Runtime::workers() {
    if (!workers_) workers_ = std::make_unique<WorkerPool>();
    return *workers_;
}

void Runtime::advance(double seconds, double dt) {
    // Rounds to the nearest count: 0.045 s at 1/60 is 2.7 frames and gives 3. Plain truncation
    // could also lose a frame when the division lands just below a whole number.
    int frames = int(seconds / dt + 0.5);
    advanceFrames(frames, dt);
}

void Runtime::advanceFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) step(dt);
}

// Unlike runUpdates, this asks neither for active objects nor for enabled components, so disabled
// ones are called too, parents before children.
void Runtime::broadcast(GameObject* g, const std::function<void(Component*)>& fn) {
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->created_ && !c->destroyRequested_) fn(c);
    }
    for (size_t i = 0; i < g->children_.size(); ++i) broadcast(g->children_[i].get(), fn);
}

void Runtime::raiseApplicationPause(bool paused) {
    scenes_->forEachRoot(
        [&](GameObject* g) { broadcast(g, [paused](Component* c) { c->onApplicationPause(paused); }); });
}

void Runtime::raiseApplicationQuit() {
    scenes_->forEachRoot([&](GameObject* g) { broadcast(g, [](Component* c) { c->onApplicationQuit(); }); });
}

}  // namespace engine
