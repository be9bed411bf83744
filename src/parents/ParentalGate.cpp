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

ParentalGate* ParentalGate::Current() {
    ParentalGate* g = g_current.get();
    return g && g->open_ ? g : nullptr;
}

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
    RunIfAdult([url] { Application::openURL(url); }, std::move(onCancelled));
}

void ParentalGate::onCreate() {
    if (Button* b = _btnClose.get()) b->onClick.addListener(this, [this] { Close(); });
}

void ParentalGate::begin(std::function<void()> onPassed, std::function<void()> onCancelled) {
    onPassed_ = std::move(onPassed);
    onCancelled_ = std::move(onCancelled);
    savedMultiTouch_ = Input::multiTouchEnabled();
    if (!open_) Time::freeze();
    Input::setMultiTouchEnabled(true);
    open_ = true;
    g_current = this;
    round_ = 0;
    wrong_ = 0;
    // Fingers already down (the long press that opened the gate) must be lifted first.
    waitRelease_ = true;
    Log::info("Parental gate: open");
    newRound();
}

void ParentalGate::newRound() {
    const int tiles = int(_tiles.size());
    const int pictures = int(std::min(_pictureNames.size(), _pictureArt.size()));
    held_ = 0;
    idle_ = 0;
    seqStep_ = 0;
    seqHeld_ = seqGap_ = 0;
    if (tiles < kFingers || pictures < tiles) {
        Log::error("Parental gate: needs at least as many pictures as tiles");
        return;
    }
    std::vector<int> order(static_cast<size_t>(pictures));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), Random::generator());
    shown_.assign(order.begin(), order.begin() + tiles);
    for (int i = 0; i < tiles; ++i)
        if (Image* img = _tiles[size_t(i)].get()) img->setSprite(Sprite::load(_pictureArt[size_t(shown_[size_t(i)])]));
    targets_[0] = Random::range(0, tiles);
    do targets_[1] = Random::range(0, tiles);
    while (targets_[1] == targets_[0]);
    if (Text* t = _prompt.get()) {
        auto upper = [](std::string s) {
            for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        t->setText("Hold the <color=#E0572A>" + upper(TargetName(0)) + "</color>, then the <color=#E0572A>" +
                   upper(TargetName(1)) + "</color>, 2 seconds each\n(or both together)");
    }
    if (Text* t = _roundText.get())
        t->setText("For grown-ups: round " + std::to_string(round_ + 1) + " of " + std::to_string(kRounds));
    auto tileName = [this](int k) {
        GameObject* g = TargetTile(k);
        return (g ? g->name() : std::string("?")) + " (" + TargetName(k) + ")";
    };
    Log::info("Parental gate: round " + std::to_string(round_ + 1) + " of " + std::to_string(kRounds) + ", hold " +
              tileName(0) + " then " + tileName(1));
    showHold();
}

GameObject* ParentalGate::TargetTile(int k) const {
    if (k < 0 || k >= kFingers || targets_[size_t(k)] < 0) return nullptr;
    Image* img = _tiles[size_t(targets_[size_t(k)])].get();
    return img ? img->gameObject() : nullptr;
}

const std::string& ParentalGate::TargetName(int k) const {
    if (k < 0 || k >= kFingers || targets_[size_t(k)] < 0 || size_t(targets_[size_t(k)]) >= shown_.size()) return kNone;
    return _pictureNames[size_t(shown_[size_t(targets_[size_t(k)])])];
}

int ParentalGate::tileAt(Vec2 screen) const {
    RaycastResult hit = EventSystem::current().raycastScreen(screen);
    for (GameObject* g = hit.gameObject.get(); g; g = g->parent()) {
        for (size_t i = 0; i < _tiles.size(); ++i) {
            Image* img = _tiles[i].get();
            if (img && img->gameObject() == g) return int(i);
        }
    }
    return -1;
}

void ParentalGate::onUpdate() {
    if (!open_) return;
    const float dt = Time::unscaledDeltaTime();
    idle_ += dt;
    if (idle_ >= kTimeoutSeconds) {
        finish(Outcome::TimedOut);
        return;
    }

    const auto& pointers = Runtime::current().inputState().pointers;
    int down = 0;
    for (const auto& p : pointers)
        if (p.id >= 0 && p.down) ++down;

    if (palmLock_ || waitRelease_) {
        held_ = 0;
        if (down == 0) palmLock_ = waitRelease_ = false;
        showHold();
        return;
    }
    if (down > kFingers) {
        palmLock_ = true;
        held_ = 0;
        showHold();
        return;
    }

    // A finger landing on a picture that was not asked for is a wrong answer.
    for (const auto& p : pointers) {
        if (p.id < 0 || !p.pressedThisFrame) continue;
        const int tile = tileAt(p.pressPosition);
        if (tile >= 0 && tile != targets_[0] && tile != targets_[1]) {
            ++wrong_;
            Log::info("Parental gate: wrong picture (" + std::to_string(wrong_) + " of " + std::to_string(kMaxWrong) +
                      ")");
            if (wrong_ >= kMaxWrong) {
                finish(Outcome::Failed);
                return;
            }
            waitRelease_ = true;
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
        if (down == kFingers)
            for (int k = 0; k < kFingers; ++k)
                if (tile == targets_[size_t(k)]) on[k] = true;
    }
    if (on[0] && on[1]) {
        held_ += dt;
    } else {
        held_ = 0;
    }
    advanceOnePointer(down, down == 1 ? pointerTile : -1, dt);
    showHold();
    if (held_ >= kHoldSeconds || (seqStep_ > 0 && seqHeld_ >= kHoldSeconds)) {
        if (++round_ >= kRounds) {
            finish(Outcome::Passed);
            return;
        }
        waitRelease_ = true;
        newRound();
    }
}

// The first picture, then the second, each held unbroken by a single pointer.
void ParentalGate::advanceOnePointer(int down, int tile, float dt) {
    if (down > 1) {
        // Two fingers are the other way through; they void a one-pointer hold.
        seqStep_ = 0;
        seqHeld_ = seqGap_ = 0;
        return;
    }
    if (seqStep_ == 0) {
        seqHeld_ = tile == targets_[0] ? seqHeld_ + dt : 0;
        if (seqHeld_ >= kHoldSeconds) {
            seqStep_ = 1;
            seqHeld_ = seqGap_ = 0;
        }
        return;
    }
    if (tile == targets_[1]) {
        seqHeld_ += dt;
        seqGap_ = 0;
    } else if (seqHeld_ > 0) {
        // The second hold was broken: start over from the first picture.
        seqStep_ = 0;
        seqHeld_ = 0;
    } else if (tile == targets_[0]) {
        seqGap_ = 0;  // still on the first picture
    } else {
        seqGap_ += dt;
        if (seqGap_ > kSwitchSeconds) seqStep_ = 0;
    }
}

void ParentalGate::showHold() {
    // The one-pointer way fills the first half with the first picture and the rest with the second.
    const float onePointer = (float(seqStep_) * kHoldSeconds + seqHeld_) / (2 * kHoldSeconds);
    if (Image* f = _holdFill.get()) f->setFillAmount(std::max(held_ / kHoldSeconds, onePointer));
}

void ParentalGate::restore() {
    if (!open_) return;
    open_ = false;
    Time::unfreeze();
    Input::setMultiTouchEnabled(savedMultiTouch_);
    if (g_current.get() == this) g_current.reset();
}

void ParentalGate::finish(Outcome outcome) {
    if (!open_) return;
    restore();
    Log::info(std::string("Parental gate: ") + ToString(outcome));
    auto passed = std::move(onPassed_);
    auto cancelled = std::move(onCancelled_);
    onPassed_ = {};
    onCancelled_ = {};
    GameObject::destroy(gameObject());
    if (outcome == Outcome::Passed) {
        if (passed) passed();
    } else if (cancelled) {
        cancelled();
    }
}

void ParentalGate::onDestroy() { restore(); }

}  // namespace Game::Scripts::Parents
