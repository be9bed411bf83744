/*
 * Plays tweens and sequences. TweenEngine::update steps each top-level tween: advance waits out
 * the delay, begin reads the start values once, and moveTo sets the new position. A plain tween is
 * then drawn by render, while a sequence walks its timeline in passTimeline, which moves its
 * children through the same begin and moveTo. Callbacks may kill or complete tweens in mid-step,
 * so gone() is asked again after them, and a tween that ends is only marked dead_ until the engine
 * sweeps.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"

namespace engine::tween {

namespace {

// Frame deltas are floats summed in doubles; a step "reaches" a time within this much of it, so
// a callback at 2 s fires in frame 120 at 60 fps whatever the rounding.
constexpr double kEps = 1e-5;
// The span of an endless tween: clamping a position to it sets no upper limit.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One shared tween that operator-> hands out for an empty ref, so a chain of option calls on a
// dead tween always has an object to land on.
Tween& inertTween() {
    static Tween inert;
    return inert;
}

}  // namespace

// ---- TweenRef ----

Tween* TweenRef::get() const {
    // The engine is checked before tween_ is touched, since the tween may have gone with it. The
    // serial must match too, so a ref kept from an earlier use does not reach a tween now serving
    // another.
    if (!tween_ || !TweenEngine::isLive(engine_)) return nullptr;
    if (tween_->serial_ != serial_ || !tween_->usable()) return nullptr;
    return tween_;
}

Tween* TweenRef::operator->() const {
    Tween* t = get();
    if (t) return t;
    Tween& inert = inertTween();
    inert.inert_ = true;
    return &inert;
}

// ---- options ----

TweenRef Tween::ref() { return usable() ? TweenRef(this, serial_, engine_) : TweenRef(); }

TweenRef Tween::setEase(Ease ease) {
    if (!usable()) return {};
    // Custom without a curve falls back to Linear, because curve_ may still hold the keys of an
    // earlier use: reset does not clear it.
    ease_ = ease == Ease::Custom ? Ease::Linear : ease;
    easeSet_ = true;
    return ref();
}

TweenRef Tween::setEase(const Curve& curve) {
    if (!usable()) return {};
    curve_ = curve;
    ease_ = Ease::Custom;
    easeSet_ = true;
    return ref();
}

TweenRef Tween::setDelay(float seconds) {
    if (!usable()) return {};
    // Can still be changed while the delay is running, as started_ is set only once the wait is
    // over.
    if (!started_) delay_ = std::max(0.0f, seconds);
    return ref();
}

TweenRef Tween::setLoops(int loops, LoopType type) {
    if (!usable()) return {};
    if (loops < 0 && parent_) {
        Log::warning("Tween: a tween inside a sequence cannot loop endlessly; it plays once");
        loops = 1;
    }
    // Any negative count means endless and 0 means once: -5 is stored as -1, 0 as 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    if (TweenEngine* e = TweenEngine::byUid(engine_)) e->recount(this);
    return ref();
}

TweenRef Tween::setUpdate(bool unscaled) {
    if (!usable()) return {};
    unscaled_ = unscaled;
    return ref();
}

TweenRef Tween::setTarget(Object* target) {
    if (!usable()) return {};
    target_ = target;
    targetLife_ = target ? target->lifeToken() : nullptr;
    // Set even for a null target, which keeps addItem from giving the sequence a child's target.
    targetExplicit_ = true;
    if (TweenEngine* e = TweenEngine::byUid(engine_)) e->index(this);
    return ref();
}

TweenRef Tween::setOwner(Object* owner) {
    if (!usable()) return {};
    ownerLife_ = owner ? owner->lifeToken() : nullptr;
    hasOwner_ = ownerLife_ != nullptr;
    // The short path in update skips advance, where a destroyed owner is noticed, so an owned
    // tween must leave it.
    valueFast_ = valueFast_ && !hasOwner_;
    return ref();
}

TweenRef Tween::setRelative(bool relative) {
    if (!usable()) return {};
    // begin adds the start value to the end value once, so a later change would have no effect.
    if (!started_) relative_ = relative;
    return ref();
}

TweenRef Tween::setSnapping(bool snapping) {
    if (!usable()) return {};
    snapping_ = snapping;
    return ref();
}

TweenRef Tween::onStart(Callback fn) {
    if (!usable()) return {};
    onStart_ = std::move(fn);
    return ref();
}

TweenRef Tween::onUpdate(Callback fn) {
    if (!usable()) return {};
    onUpdate_ = std::move(fn);
    hasUpdateFn_ = bool(onUpdate_);
    // The short path writes the value without calling onUpdate_, so a tween with a handler must
    // leave it.
    valueFast_ = valueFast_ && !hasUpdateFn_;
    return ref();
}

TweenRef Tween::onComplete(Callback fn) {
    if (!usable()) return {};
    onComplete_ = std::move(fn);
    return ref();
}

// ---- sequence building ----

bool Tween::canBuild(const char* what) const {
    if (!usable()) return false;
    if (!isSequence_) {
        Log::warning(std::string("Tween: ") + what + " needs a sequence");
        return false;
    }
    if (started_) {
        Log::warning(std::string("Tween: ") + what + " on a sequence that already started is ignored");
        return false;
    }
    return true;
}

TweenRef Tween::addItem(double at, TweenRef child, const char* what) {
    if (!canBuild(what)) return ref();
    Tween* c = child.get();
    // Putting a sequence inside itself or its own descendant would make the walk through the
    // children endless.
    bool ancestor = false;
    for (Tween* p = this; p; p = p->parent_) ancestor |= (p == c);
    if (!c || ancestor || c->parent_ || c->started_) {
        Log::warning(std::string("Tween: ") + what +
                     " needs a fresh tween (not empty, not started, not already in a sequence)");
        return ref();
    }
    if (c->loops_ < 0) {
        Log::warning("Tween: a tween inside a sequence cannot loop endlessly; it plays once");
        c->loops_ = 1;
    }
    // From here the parent drives the child: update passes over tweens with a parent, and
    // passTimeline does not look at paused_.
    c->parent_ = this;
    c->paused_ = false;
    if (TweenEngine* e = TweenEngine::byUid(engine_)) e->recount(c);
    Item item;
    item.at = std::max(0.0, at);
    item.tween = c;
    // upper_bound places the item after those already at the same time, so equal times keep the
    // order in which they were added.
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), item.at, [](double v, const Item& i) { return v < i.at; });
    items_.insert(pos, std::move(item));
    // The child's delay and loops count. Appending a 1 s tween with a 0.5 s delay and 2 loops to a
    // 1 s sequence gives 1 + 0.5 + 2 = 3.5 s, and lastInsert_ becomes 1, where a following join
    // starts.
    duration_ = std::max(duration_, std::max(0.0, at) + c->delay_ + c->span());
    lastInsert_ = std::max(0.0, at);
    if (!targetExplicit_ && !target_ && c->target_) {
        target_ = c->target_;
        targetLife_ = c->targetLife_;
        if (TweenEngine* e = TweenEngine::byUid(engine_)) e->index(this);
    }
    return ref();
}

// Leaves lastInsert_ alone, so a join after a callback still lines up with the last tween added. A
// callback past the end lengthens the sequence: one at 3 s makes a 2 s sequence last 3 s.
void Tween::addCallbackItem(double at, Callback fn) {
    Item item;
    item.at = std::max(0.0, at);
    item.callback = std::move(fn);
    duration_ = std::max(duration_, item.at);
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), item.at, [](double v, const Item& i) { return v < i.at; });
    items_.insert(pos, std::move(item));
}

TweenRef Tween::append(TweenRef t) { return addItem(duration_, t, "append"); }
TweenRef Tween::join(TweenRef t) { return addItem(lastInsert_, t, "join"); }
TweenRef Tween::insert(float at, TweenRef t) { return addItem(at, t, "insert"); }

TweenRef Tween::appendInterval(float seconds) {
    if (!canBuild("appendInterval")) return ref();
    // Only the length grows: after a 1 s tween and a 0.5 s interval, append starts at 1.5 s but
    // join still starts at 0.
    duration_ += std::max(0.0f, seconds);
    return ref();
}

TweenRef Tween::appendCallback(Callback fn) {
    if (!canBuild("appendCallback")) return ref();
    addCallbackItem(duration_, std::move(fn));
    return ref();
}

TweenRef Tween::insertCallback(float at, Callback fn) {
    if (!canBuild("insertCallback")) return ref();
    addCallbackItem(at, std::move(fn));
    return ref();
}

// ---- control ----

void Tween::pause() {
    if (usable()) paused_ = true;
}

void Tween::play() {
    if (usable()) paused_ = false;
}

void Tween::complete() {
    if (!usable()) return;
    if (parent_) {
        Log::warning("Tween: complete a tween's sequence, not the tween inside it");
        return;
    }
    if (loops_ < 0) return;  // endless loops never complete
    requestFinish();
}

void Tween::kill(bool complete) {
    if (!usable()) return;
    if (parent_) {
        Log::warning("Tween: kill a tween's sequence, not the tween inside it");
        return;
    }
    // Without `complete`, or for an endless tween, the values stay where they are and onComplete_
    // is not run.
    if (complete && loops_ >= 0)
        requestFinish();
    else
        dead_ = true;
}

void Tween::requestFinish() {
    // From inside its own step (one of its callbacks) the finish waits for the step to return,
    // so the timeline is not walked twice and an update callback cannot recurse.
    if (busy_)
        finishRequested_ = true;
    else
        finishNow();
}

// Looks up through the parents, so a callback inside a child that kills the whole sequence also
// stops the child's step.
bool Tween::gone() const {
    // An owner destroyed by a callback stops the rest of the step at once, not a frame later.
    for (const Tween* p = this; p; p = p->parent_)
        if (p->dead_ || (p->hasOwner_ && !p->ownerLife_->alive)) return true;
    return false;
}

// Skips what is left of the delay, and still begins a tween that never started, so its start
// values are read and onStart_ runs before the jump to the end. The span must be finite, which is
// why complete and kill keep endless tweens away.
void Tween::finishNow() {
    busy_ = true;
    delayDone_ = true;
    if (!started_) begin(false);
    if (!dead_) moveTo(span(), false);
    busy_ = false;
    dead_ = true;
}

float Tween::duration(bool includeLoops) const {
    if (!includeLoops) return float(duration_);
    // The delay is not included; -1 stands for endless.
    return loops_ < 0 ? -1.0f : float(duration_ * loops_);
}

double Tween::span() const { return loops_ < 0 ? kInf : duration_ * loops_; }

// A sequence keeps position_ within the current loop, a plain tween over all loops. In loop_ 2 of
// a 3 s timeline, 1 s in, a sequence holds 1 and a plain tween holds 7; both report 7.
double Tween::position() const { return isSequence_ ? double(loop_) * duration_ + position_ : position_; }

double Tween::elapsed() const { return started_ ? position() : 0.0; }

Object* Tween::target() const { return usable() && targetAlive() ? target_ : nullptr; }

// ---- playing ----

// Inlined into the engine's frame loop: the one caller, run for every tween every frame.
[[gnu::always_inline]] inline void Tween::advance(double dt) {
    if (lost()) {
        dead_ = true;
        if (settings().verbose) Log::info("Tween dropped: its target or owner was destroyed");
        return;
    }
    // Time beyond the delay is passed on: with a 0.5 s delay, 0.49 s waited and a 0.02 s step, the
    // tween starts 0.01 s in. A tween without delay begins here even when dt is 0.
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kEps < delay_) return;
        dt = std::max(0.0, delayElapsed_ - delay_);
        delayDone_ = true;
    } else if (started_ && dt <= 0) {
        return;  // frozen time: nothing moves, nothing to report
    }
    busy_ = true;
    if (!started_) begin(false);
    // Tested again because onStart_ may have killed the tween.
    if (!dead_) moveTo(position() + dt, false);
    busy_ = false;
    if (finishRequested_ && !dead_) finishNow();
}

// The engine's frame loop lives beside the step it makes for every tween, so the two inline.
void TweenEngine::update(float scaledDelta, float unscaledDelta) {
    // Tweens made during this loop (by callbacks) first advance next frame.
    const size_t n = active_.size();
    bool sweepNeeded = false;
    // Dead tweens are only noted here and swept after the loop, so the indexes hold while
    // callbacks run.
    for (size_t i = 0; i < n; ++i) {
        Tween* t = active_[i];
        if (t->dead_ || t->parent_) {
            sweepNeeded = true;
            continue;
        }
        if (t->paused_) continue;
        const double d = t->unscaled_ ? unscaledDelta : scaledDelta;
        // valueFast_ is raised only in begin, so the delay is already over. The step that finishes
        // goes through advance instead, which sees to the exact end value, onComplete_ and dead_.
        if (t->valueFast_ && d > 0) {
            // A running free float that does not finish in this step: only its value moves.
            double pos = t->position_ + d;
            if (t->loops_ < 0 || pos < t->duration_ * t->loops_ - kEps) {
                t->position_ = pos;
                // With a 0.5 s duration, pos 1.25 gives 2.5 loops: loop 2, half way through.
                double loops = pos * t->invDuration_;
                int64_t loop = int64_t(loops);
                float f, e, k;
                t->shape(loop, std::min(1.0, loops - double(loop)), f, e, k);
                t->writeValue(e, k);
                continue;
            }
        }
        t->advance(d);
        sweepNeeded |= t->dead_;
    }
    // A tween that died after its turn in this loop is noticed in the next one.
    if (sweepNeeded) sweep();
}

void Tween::begin(bool silent) {
    started_ = true;
    position_ = 0;
    loop_ = 0;
    atEnd_ = false;
    invDuration_ = duration_ > 0 ? 1.0 / duration_ : 0.0;
    if (isSequence_) {
        // Children may have been given more loops or delay after they were added, so the length is
        // taken again. A 1 s child at 1 s that later got 3 loops stretches the sequence from 2 s
        // to 4 s.
        for (const Item& i : items_)
            if (i.tween) duration_ = std::max(duration_, i.at + i.tween->delay_ + i.tween->span());
        firstPass_ = true;
    } else if (ops_ && targetAlive()) {
        // The start value is read now, not when the tween was made, so it follows whatever the
        // target did during the delay. A relative end is an offset: start 5 and end 2 give 7.
        if (ops_->read) ops_->read(*this, a_);
        if (relative_)
            for (int i = 0; i < ops_->dims; ++i) b_[i] += a_[i];
        if (ops_->prepare) ops_->prepare(*this);
    }
    // The short path checks no owner, calls no handler and divides by the duration, so each of
    // these must be ruled out first.
    valueFast_ = value_ && !isSequence_ && !parent_ && !hasUpdateFn_ && !hasOwner_ && duration_ > 0;
    if (!silent && onStart_) onStart_();
}

void Tween::moveTo(double pos, bool silent) {
    // onComplete_ runs only on the step that arrives at the end. Rewinding or moving back clears
    // atEnd_, so a child in a looping sequence completes again in each loop.
    bool wasAtEnd = atEnd_;
    if (isSequence_)
        moveSequence(pos, silent);
    else
        render(pos);
    if (gone()) return;
    if (!silent && hasUpdateFn_) {
        onUpdate_();
        if (gone()) return;
    }
    if (atEnd_ && !wasAtEnd) {
        // A child stays alive, because its sequence may loop or run backward over it again.
        if (!parent_) dead_ = true;  // a finished top-level tween is done
        if (!silent && onComplete_) onComplete_();
    }
}

inline void Tween::shape(int64_t loop, double frac, float& t, float& e, float& k) const {
    t = float(frac);
    // Odd yoyo loops are mirrored before easing: loop 1 at a quarter gives t = 0.75, which OutQuad
    // turns into 0.9375.
    if (loopType_ == LoopType::Yoyo && (loop & 1)) t = 1 - t;
    // The default ease inline (the same formula as evaluate), the rest through the table.
    e = ease_ == Ease::OutQuad  ? (t <= 0   ? 0.0f
                                   : t >= 1 ? 1.0f
                                            : t * (2 - t))
        : ease_ == Ease::Custom ? curve_.evaluate(t)
                                : evaluate(ease_, t);
    k = loopType_ == LoopType::Incremental ? float(loop) : 0.0f;
}

inline void Tween::writeValue(float e, float k) {
    // Incremental loops add the whole distance once per finished loop: from 10 to 20 in loop 2 at
    // e = 0.5 gives 15 + 2 * 10 = 35.
    float v = a_[0] * (1 - e) + b_[0] * e + k * (b_[0] - a_[0]);
    *value_ = snapping_ ? std::round(v) : v;
}

void Tween::render(double pos) {
    double total = span();
    pos = std::clamp(pos, 0.0, total);
    position_ = pos;
    int64_t loop;
    double frac;
    if (duration_ <= 0) {
        // Without length there is no progress to divide, so the end value is written at once; an
        // endless tween stays in loop 0 and never reports an end.
        loop = loops_ < 0 ? 0 : loops_ - 1;
        frac = 1;
        atEnd_ = loops_ >= 0;
    } else if (loops_ >= 0 && pos >= total - kEps) {
        // The end belongs to the last loop, not to the start of one more: 3 loops of 1 s at 3 s
        // give loop 2 at fraction 1. With 2 yoyo loops that is loop 1 mirrored, so the value
        // finishes at its start.
        loop = loops_ - 1;
        frac = 1;
        atEnd_ = true;
    } else {
        double loops = pos * invDuration_;
        loop = int64_t(loops);  // loops >= 0: truncation is floor, without a libm call
        frac = std::min(1.0, loops - double(loop));
        atEnd_ = false;
    }
    // Position and atEnd_ are already set, so a child whose target is gone still keeps its place
    // in the sequence and completes.
    if (!ops_ || !targetAlive()) return;
    float t, e, k;
    shape(loop, frac, t, e, k);
    if (value_) {  // a free float: written here, without a call through the kind
        writeValue(e, k);
        return;
    }
    // A kind with its own apply gets the eased e as well as the plain t, and does the blending and
    // writing itself.
    if (ops_->apply) {
        ops_->apply(*this, e, t, k);
        return;
    }
    // ops_->dims must not exceed 4, the size of this buffer.
    float v[4];
    for (int i = 0; i < ops_->dims; ++i) {
        // Exact at both ends: e = 1 gives b exactly, e = 0 gives a.
        v[i] = a_[i] * (1 - e) + b_[i] * e + k * (b_[i] - a_[i]);
        if (snapping_) v[i] = std::round(v[i]);
    }
    if (ops_->write) ops_->write(*this, v);
}

// ---- sequences ----

void Tween::moveSequence(double pos, bool silent) {
    double D = duration_;
    if (D <= kEps) {
        // A timeline without length: one pass per move, so an endless one cannot spin in a frame.
        int passes = loops_ < 0 ? 1 : std::max<int64_t>(1, loops_ - loop_);
        for (int p = 0; p < passes; ++p) {
            passTimeline(0, 0, true, silent);
            if (gone()) return;
        }
        if (loops_ >= 0) {
            loop_ = loops_ - 1;
            position_ = D;
            atEnd_ = true;
        }
        firstPass_ = false;
        return;
    }
    // Measured over all loops. On a first pass even a zero step goes forward, so items at time 0
    // happen.
    double delta = pos - position();
    if (delta > 0 || firstPass_)
        sequenceForward(std::max(0.0, delta), silent);
    else if (delta < 0)
        sequenceBackward(-delta, silent);
}

void Tween::sequenceForward(double amount, bool silent) {
    const double D = duration_;
    bool includeFrom = firstPass_;
    firstPass_ = false;
    for (;;) {
        double room = D - position_;
        // Snaps to exactly D when within kEps of it, which the test against D below relies on. In
        // a looping 2 s sequence at 1.5 s, a 1 s step walks 1.5 to 2, then 0 to 0.5 of the next
        // loop.
        double next = amount >= room - kEps ? D : position_ + amount;
        amount = std::max(0.0, amount - (next - position_));
        passTimeline(position_, next, includeFrom, silent);
        position_ = next;
        includeFrom = false;
        if (gone()) return;
        if (position_ < D) return;
        if (loops_ >= 0 && loop_ + 1 >= loops_) {
            atEnd_ = true;
            return;
        }
        // Into the next loop at once, so what lies at its start happens in this frame.
        ++loop_;
        position_ = 0;
        // A yoyo loop walks back from where the children stand, so they are not rewound, and
        // includeFrom stays false so a callback at the turning point does not fire twice.
        if (loopType_ != LoopType::Yoyo) {
            rewindChildren();
            includeFrom = true;
        }
    }
}

void Tween::sequenceBackward(double amount, bool silent) {
    const double D = duration_;
    atEnd_ = false;
    for (;;) {
        double next = amount >= position_ - kEps ? 0 : position_ - amount;
        amount = std::max(0.0, amount - (position_ - next));
        passTimeline(position_, next, false, silent);
        position_ = next;
        if (gone()) return;
        // Going back, the walk stops on a loop's start unless time is left over; only then does it
        // enter the loop before.
        if (position_ > 0 || loop_ == 0 || amount <= kEps) return;
        --loop_;
        position_ = D;
        // The children stand at the start of a loop here. This silent pass takes them to its end
        // without callbacks, so the next backward pass has a finished loop to undo.
        if (loopType_ != LoopType::Yoyo) passTimeline(0, D, false, true);  // the loop before ended complete
    }
}

// Turns time within the loop into time on the item list, mirrored first and then eased. In an odd
// yoyo loop of 4 s, local 1 becomes 3, and InQuad makes that 0.5625 * 4 = 2.25.
double Tween::timelineAt(double local) const {
    const double D = duration_;
    double x = (loopType_ == LoopType::Yoyo && (loop_ & 1)) ? D - local : local;
    // easeSet_ is needed because reset leaves ease_ at OutQuad, which would otherwise bend the
    // time of a sequence that was given no ease.
    if (easeSet_ && ease_ != Ease::Linear && D > 0) {
        float t = float(x / D);
        float e = ease_ == Ease::Custom ? curve_.evaluate(t) : evaluate(ease_, t);
        // Back and Elastic overshoot, so the result is kept within the timeline.
        x = std::clamp(double(e) * D, 0.0, D);
    }
    return x;
}

void Tween::passTimeline(double fromLocal, double toLocal, bool includeFrom, bool silent) {
    const double tf = timelineAt(fromLocal), tt = timelineAt(toLocal);
    // The direction comes from the mapped times, so a mirrored loop visits the items last to first
    // although its local time grows.
    const bool forward = tt >= tf;
    const int n = int(items_.size());
    for (int k = 0; k < n; ++k) {
        Item& it = items_[forward ? k : n - 1 - k];
        if (!it.tween) {
            if (silent || !it.callback) continue;
            // The far end counts and the near end does not, so a callback on the border of two
            // steps fires once. For one at 2 s, a step ending at 1.999995 fires it, and the next,
            // starting there, finds it within kEps of its start and leaves it.
            bool hit = forward ? ((it.at > tf + kEps || (includeFrom && it.at >= tf - kEps)) && it.at <= tt + kEps)
                               : ((it.at < tf - kEps || (includeFrom && it.at <= tf + kEps)) && it.at >= tt - kEps);
            if (hit) {
                it.callback();
                if (gone()) return;
            }
            continue;
        }
        Tween* c = it.tween;
        // A child never goes through advance, so its delay is applied here as a later start.
        double start = it.at + c->delay_;
        if (!c->started_) {
            if (!forward || tt + kEps < start) continue;
            c->begin(silent);
            if (gone()) return;
            // A step that jumps over the whole child still begins and finishes it: a 1 s child
            // starting at 2 s, seen from 5 s, is clamped to 1 s.
            c->moveTo(std::clamp(tt - start, 0.0, c->span()), silent);
        } else {
            double local = std::clamp(tt - start, 0.0, c->span());
            // A rewound child sequence moves even on the spot, so what lies at its start fires.
            if (local != c->position() || c->firstPass_) c->moveTo(local, silent);
        }
        if (gone()) return;
    }
}

void Tween::rewindChildren() {
    // Last to first, so that where several children move the same value the earliest start is
    // written last. After 0 to 1 and then 1 to 2, the value goes back to 0, not 1.
    for (int k = int(items_.size()) - 1; k >= 0; --k)
        if (Tween* c = items_[k].tween; c && c->started_) c->rewind();
}

// started_ stays set, so the next loop plays from the start values first read and does not call
// onStart_ again.
void Tween::rewind() {
    if (isSequence_) {
        rewindChildren();
        loop_ = 0;
        position_ = 0;
        firstPass_ = true;
    } else {
        render(0);
    }
    // Cleared after render, which sets it for a child without length.
    atEnd_ = false;
}

void Tween::reset() {
    // Keeps the capacity of strings and vectors so a reused tween allocates nothing.
    ops_ = nullptr;
    target_ = nullptr;
    for (int i = 0; i < 4; ++i) a_[i] = b_[i] = c_[i] = 0;
    axis_ = 0;
    floatFn_ = nullptr;
    value_ = nullptr;
    getFn_ = nullptr;
    setFn_ = nullptr;
    points_.clear();
    text_.clear();
    parent_ = nullptr;
    // dead_ stays up on a reset tween, so update would pass over it.
    dead_ = free_ = true;
    paused_ = started_ = delayDone_ = atEnd_ = firstPass_ = busy_ = finishRequested_ = false;
    unscaled_ = isSequence_ = relative_ = snapping_ = easeSet_ = targetExplicit_ = false;
    ease_ = Ease::OutQuad;
    loopType_ = LoopType::Restart;
    loops_ = 1;
    loop_ = 0;
    delay_ = 0;
    delayElapsed_ = 0;
    duration_ = invDuration_ = position_ = lastInsert_ = 0;
    targetLife_.reset();
    ownerLife_.reset();
    hasOwner_ = hasUpdateFn_ = valueFast_ = false;
    // Emptying the callbacks also lets go of whatever they captured, instead of holding it until
    // the tween is used again.
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    items_.clear();
}

}  // namespace engine::tween
