/*
 * Asks the player to hold two named pictures before letting a guarded action run. RunIfAdult()
 * creates the gate from a template and hands it both callbacks; begin() freezes time, and
 * newRound() deals the pictures and picks the two targets. From then on onUpdate() reads the
 * pointers each frame and feeds two independent routes, both targets held together or one after
 * the other, until a round is won, a wrong picture is pressed or time runs out. Endings go through
 * finish(), which undoes the global time and input changes before it runs a callback.
 */
#include "src/parents/ParentalGate.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"

namespace Game::Scripts::Parents {

using namespace engine;

namespace {
Ref<ParentalGate> g_current;
// TargetName() returns a reference, so its fallback must outlive the call; a temporary there would
// dangle.
const std::string kNone;
}  // namespace

const char* ToString(ParentalGate::Outcome o) {
    switch (o) {
        case ParentalGate::Outcome::Passed:
            return "passed";
        case ParentalGate::Outcome::Closed:
            return "closed";
        case ParentalGate::Outcome::TimedOut:
            return "timed out";
        case ParentalGate::Outcome::Failed:
            return "failed";
    }
    return "?";
}

// Null once the gate has closed, even if its object has not been destroyed yet, because _open is
// checked as well as the reference.
ParentalGate* ParentalGate::Current() {
    ParentalGate* g = g_current.get();
    return g && g->_open ? g : nullptr;
}

// Exactly one gate at a time. A refused request gets onCancelled straight away, before this
// returns; otherwise the callbacks wait in the gate until finish().
void ParentalGate::RunIfAdult(std::function<void()> onPassed, std::function<void()> onCancelled) {
    if (IsOpen()) {
        Log::warning("Parental gate: already open, the new request is cancelled");
        if (onCancelled) onCancelled();
        return;
    }
    GameObject* g = Runtime::current().templates().instantiate(kTemplateName);
    ParentalGate* gate = g ? g->getComponent<ParentalGate>() : nullptr;
    if (!gate) {
        // Without a gate the action must not run: a missing template is a cancel, not a pass.
        Log::error("Parental gate: template missing, the request is cancelled");
        if (g) GameObject::destroy(g);
        if (onCancelled) onCancelled();
        return;
    }
    gate->begin(std::move(onPassed), std::move(onCancelled));
}

void ParentalGate::OpenURLIfAdult(const std::string& url, std::function<void()> onCancelled) {
    // The url is captured by value because the gate is answered long after the caller's string may
    // be gone.
    RunIfAdult([url] { Application::openURL(url); }, std::move(onCancelled));
}

void ParentalGate::onCreate() {
    if (Button* b = _btnClose.get()) b->onClick.addListener(this, [this] { Close(); });
}

void ParentalGate::begin(std::function<void()> onPassed, std::function<void()> onCancelled) {
    _onPassed = std::move(onPassed);
    _onCancelled = std::move(onCancelled);
    // Must be read before multi-touch is switched on below, or restore() would put back the gate's
    // own setting.
    _savedMultiTouch = Input::multiTouchEnabled();
    // Pairs with the single unfreeze in restore(); freezing again while already open would leave
    // one freeze unmatched.
    if (!_open) Time::freeze();
    Input::setMultiTouchEnabled(true);
    _open = true;
    g_current = this;
    _round = 0;
    _wrong = 0;
    // Fingers already down (the long press that opened the gate) must be lifted first.
    _waitRelease = true;
    Log::info("Parental gate: open");
    newRound();
}

// Also used after a wrong picture, so it clears every hold and the idle timer but leaves _round
// and _wrong alone: mistakes add up over the whole gate.
void ParentalGate::newRound() {
    const int tiles = int(_tiles.size());
    // The shorter list sets the limit, so a picture index is valid for both names and art.
    const int pictures = int(std::min(_pictureNames.size(), _pictureArt.size()));
    _held = 0;
    _idle = 0;
    _seqStep = 0;
    _seqHeld = _seqGap = 0;
    if (tiles < kFingers || pictures < tiles) {
        Log::error("Parental gate: needs at least as many pictures as tiles");
        return;
    }
    std::vector<int> order(static_cast<size_t>(pictures));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), Random::generator());
    // _shown maps tile to picture. With 6 pictures shuffled to 5,2,0,3,1,4 and 4 tiles it holds
    // 5,2,0,3, so a target on tile 1 is named by _pictureNames[2]. No picture appears twice, which
    // keeps the prompt unambiguous.
    _shown.assign(order.begin(), order.begin() + tiles);
    for (int i = 0; i < tiles; ++i)
        if (Image* img = _tiles[size_t(i)].get()) img->setSprite(Sprite::load(_pictureArt[size_t(_shown[size_t(i)])]));
    _targets[0] = Random::range(0, tiles);
    // Redraws until the targets differ; this ends because at least kFingers tiles were required
    // above.
    do _targets[1] = Random::range(0, tiles);
    while (_targets[1] == _targets[0]);
    if (Text* t = _prompt.get()) {
        auto upper = [](std::string s) {
            // toupper is undefined for negative values, hence the cast through unsigned char.
            for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        t->setText("Hold the <color=#E0572A>" + upper(TargetName(0)) + "</color>, then the <color=#E0572A>" +
                   upper(TargetName(1)) + "</color>, 2 seconds each\n(or both together)");
    }
    if (Text* t = _roundText.get())
        t->setText("For grown-ups: round " + std::to_string(_round + 1) + " of " + std::to_string(kRounds));
    auto tileName = [this](int k) {
        GameObject* g = TargetTile(k);
        return (g ? g->name() : std::string("?")) + " (" + TargetName(k) + ")";
    };
    Log::info("Parental gate: round " + std::to_string(_round + 1) + " of " + std::to_string(kRounds) + ", hold " +
              tileName(0) + " then " + tileName(1));
    showHold();
}

GameObject* ParentalGate::TargetTile(int k) const {
    if (k < 0 || k >= kFingers || _targets[size_t(k)] < 0) return nullptr;
    Image* img = _tiles[size_t(_targets[size_t(k)])].get();
    return img ? img->gameObject() : nullptr;
}

const std::string& ParentalGate::TargetName(int k) const {
    if (k < 0 || k >= kFingers || _targets[size_t(k)] < 0 || size_t(_targets[size_t(k)]) >= _shown.size()) return kNone;
    return _pictureNames[size_t(_shown[size_t(_targets[size_t(k)])])];
}

int ParentalGate::tileAt(Vec2 screen) const {
    RaycastResult hit = EventSystem::current().raycastScreen(screen);
    // The ray may hit a child of a tile, so the parents are climbed until a tile's own object is
    // found; -1 means none.
    for (GameObject* g = hit.gameObject.get(); g; g = g->parent()) {
        for (size_t i = 0; i < _tiles.size(); ++i) {
            Image* img = _tiles[i].get();
            if (img && img->gameObject() == g) return int(i);
        }
    }
    return -1;
}

void ParentalGate::onUpdate() {
    if (!_open) return;
    // Unscaled, because begin() froze game time and the holds and timeout must still run.
    const float dt = Time::unscaledDeltaTime();
    // Counts from the start of the round, not from the last touch; holding a picture does not
    // postpone the timeout.
    _idle += dt;
    if (_idle >= kTimeoutSeconds) {
        finish(Outcome::TimedOut);
        return;
    }

    const auto& pointers = Runtime::current().inputState().pointers;
    int down = 0;
    for (const auto& p : pointers)
        if (p.id >= 0 && p.down) ++down;

    if (_palmLock || _waitRelease) {
        _held = 0;
        // Both locks lift only when no pointer is down, so lifting one finger of three is not
        // enough.
        if (down == 0) _palmLock = _waitRelease = false;
        showHold();
        return;
    }
    if (down > kFingers) {
        _palmLock = true;
        _held = 0;
        showHold();
        return;
    }

    // A finger landing on a picture that was not asked for is a wrong answer.
    for (const auto& p : pointers) {
        if (p.id < 0 || !p.pressedThisFrame) continue;
        const int tile = tileAt(p.pressPosition);
        if (tile >= 0 && tile != _targets[0] && tile != _targets[1]) {
            ++_wrong;
            Log::info("Parental gate: wrong picture (" + std::to_string(_wrong) + " of " + std::to_string(kMaxWrong) +
                      ")");
            if (_wrong >= kMaxWrong) {
                finish(Outcome::Failed);
                return;
            }
            // The targets are about to change, so the finger still down must not count towards the
            // new ones. Returning at once also keeps this frame's other presses from being judged
            // against them.
            _waitRelease = true;
            newRound();
            return;
        }
    }

    // Both pictures covered, one finger each, and nothing else down.
    bool on[kFingers] = {false, false};
    int pointerTile = -1;
    for (const auto& p : pointers) {
        if (p.id < 0 || !p.down) continue;
        const int tile = tileAt(p.position);
        pointerTile = tile;
        // One pointer covers one tile and the targets differ, so both flags can only be set by two
        // separate pointers.
        if (down == kFingers)
            for (int k = 0; k < kFingers; ++k)
                if (tile == _targets[size_t(k)]) on[k] = true;
    }
    if (on[0] && on[1]) {
        _held += dt;
    } else {
        _held = 0;
    }
    advanceOnePointer(down, down == 1 ? pointerTile : -1, dt);
    showHold();
    // _seqHeld is zeroed when the first picture is completed, so with _seqStep at 1 it measures
    // the second hold alone.
    if (_held >= kHoldSeconds || (_seqStep > 0 && _seqHeld >= kHoldSeconds)) {
        if (++_round >= kRounds) {
            finish(Outcome::Passed);
            return;
        }
        _waitRelease = true;
        newRound();
    }
}

// The first picture, then the second, each held unbroken by a single pointer.
void ParentalGate::advanceOnePointer(int down, int tile, float dt) {
    if (down > 1) {
        // Two fingers are the other way through; they void a one-pointer hold.
        _seqStep = 0;
        _seqHeld = _seqGap = 0;
        return;
    }
    if (_seqStep == 0) {
        // A slip off the first picture restarts its hold from 0; time is not banked.
        _seqHeld = tile == _targets[0] ? _seqHeld + dt : 0;
        if (_seqHeld >= kHoldSeconds) {
            _seqStep = 1;
            _seqHeld = _seqGap = 0;
        }
        return;
    }
    if (tile == _targets[1]) {
        _seqHeld += dt;
        _seqGap = 0;
    } else if (_seqHeld > 0) {
        // The second hold was broken: start over from the first picture.
        _seqStep = 0;
        _seqHeld = 0;
    } else if (tile == _targets[0]) {
        _seqGap = 0;  // still on the first picture
    } else {
        // Lifted or between pictures: the finished first hold survives for up to kSwitchSeconds,
        // then is lost.
        _seqGap += dt;
        if (_seqGap > kSwitchSeconds) _seqStep = 0;
    }
}

void ParentalGate::showHold() {
    // The one-pointer way fills the first half with the first picture and the rest with the second.
    const float onePointer = (float(_seqStep) * kHoldSeconds + _seqHeld) / (2 * kHoldSeconds);
    if (Image* f = _holdFill.get()) f->setFillAmount(std::max(_held / kHoldSeconds, onePointer));
}

void ParentalGate::restore() {
    // Makes a second call harmless: finish() restores first, and onDestroy() then finds nothing
    // left to undo.
    if (!_open) return;
    _open = false;
    Time::unfreeze();
    Input::setMultiTouchEnabled(_savedMultiTouch);
    if (g_current.get() == this) g_current.reset();
}

void ParentalGate::finish(Outcome outcome) {
    if (!_open) return;
    restore();
    Log::info(std::string("Parental gate: ") + ToString(outcome));
    // Moved to locals so the callbacks no longer depend on the gate, whose object is destroyed
    // before they run. Current() is already null by then.
    auto passed = std::move(_onPassed);
    auto cancelled = std::move(_onCancelled);
    _onPassed = {};
    _onCancelled = {};
    GameObject::destroy(gameObject());
    if (outcome == Outcome::Passed) {
        if (passed) passed();
    } else if (cancelled) {
        cancelled();
    }
}

// Covers an object destroyed without finish(), so time does not stay frozen; neither callback runs
// on this path.
void ParentalGate::onDestroy() { restore(); }

}  // namespace Game::Scripts::Parents
