#pragma once
// Tweens and sequences.
//
// A tween moves one property of a target from its value when the tween starts to an end value
// fixed when the tween is made. A sequence is a flat timeline of tweens, intervals and callbacks
// (append after the last item, join with the previous one, insert at a time); sequences nest.
// Both are the same pooled object, owned by the TweenEngine of the current runtime and reached
// through TweenRef handles:
//
//   auto t = tween::moveTo(&tr, {1, 2, 0}, 0.5f)->setEase(Ease::Linear)->setDelay(0.2f)
//                ->setLoops(-1, LoopType::Yoyo)->setUpdate(/*unscaled*/ true);
//   auto seq = tween::sequence();
//   seq->append(a)->join(b)->insert(1.0f, c)->appendInterval(0.2f)->appendCallback(fn);
//
// Timing rules:
// - A tween starts by itself in the next tween step of the frame loop; tweens advance in creation
//   order. One made inside a tween callback first advances in the next frame.
// - After its delay the tween starts: it reads its start value and fires its start callback.
//   Leftover time of a step carries into the next step and the next loop, so a sequence lasts
//   exactly the sum of its steps and a callback at t fires in the frame its sequence reaches t
//   (a callback at 0 fires in the sequence's first advance, never while it is being built).
// - Zero-duration tweens finish on their first advance. Endless loops (-1) never finish; a loop
//   that would repeat without consuming time repeats once per frame.
// - A finished tween writes its exact end value. Yoyo plays the tween (or a sequence's whole
//   timeline) backwards on every second loop; restart loops of a sequence rewind its tweens.
//   A sequence callback fires each time the timeline crosses it, backwards passes included.
// - A child's delay counts inside the sequence: a child with delay d appended at t starts at t+d.
//   Set a tween's options before adding it to a sequence; a started tween cannot be added.
// - Each tween follows scaled time, or real time with setUpdate(true) (a time scale of 0 then
//   does not stop it). Tweens inside a sequence follow their sequence's clock and ease.
//
// Ownership and safety:
// - target: the object a tween changes (a Transform, an Image, a CanvasGroup...); a sequence takes
//   the target set on it, else its first tween's. kill(target) ends top-level tweens and sequences
//   aimed at it. owner (optional; Component::sequence() and Component::own() set it to the
//   component): the tween dies with it, and a callback that destroys it ends the step at once.
//   A tween whose target or owner has been destroyed is dropped without touching the target
//   (inside a sequence such a tween is skipped and the rest of the sequence plays on).
// - Killing only marks a tween dead; the engine sweeps after its update loop, so callbacks may
//   create or kill tweens, including the one running. Killing never completes unless asked;
//   complete() asked from a tween's own callback takes effect when its step returns.
// - A handle from a finished, killed or recycled tween reads as empty; calls through it do nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
    Restart,      // every loop plays from the start
    Yoyo,         // every second loop plays backwards
    Incremental,  // every loop continues from where the last one ended (tweens; sequences restart)
};

enum class RotateMode {
    Shortest,   // the fastest way: each angle turns by at most 180 degrees
    FullAngle,  // from the current angles to the given ones as written (720 turns twice)
    Add,        // turn by the given angles from the current ones
};

class Tween;
class TweenEngine;

// Weak handle to a tween or sequence.
class TweenRef {
public:
    TweenRef() = default;
    // The live tween, or nullptr once it finished, was killed or its engine is gone.
    Tween* get() const;
    // Never null: an empty handle forwards to an inert tween that ignores every call.
    Tween* operator->() const;
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const TweenRef& o) const { return tween_ == o.tween_ && serial_ == o.serial_; }
    void reset() { *this = TweenRef(); }

private:
    friend class Tween;
    TweenRef(Tween* t, uint64_t serial, uint32_t engine) : tween_(t), serial_(serial), engine_(engine) {}
    Tween* tween_ = nullptr;
    uint64_t serial_ = 0;
    uint32_t engine_ = 0;
};

// How a tween kind reads and writes its target. Values are up to four floats.
struct KindOps {
    int dims = 1;
    void (*read)(Tween&, float* out) = nullptr;  // start value (null: keep the preset start)
    void (*write)(Tween&, const float* value) = nullptr;
    void (*prepare)(Tween&) = nullptr;                                       // after the start value is read
    void (*apply)(Tween&, float eased, float linear, float loop) = nullptr;  // replaces lerp + write
};

// Aligned to a cache line, so the fields a frame's update reads span as few lines as they can.
class alignas(64) Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Options (chainable). Setting an ease on a sequence eases its whole timeline.
    TweenRef setEase(Ease ease);
    TweenRef setEase(const Curve& curve);
    TweenRef setDelay(float seconds);
    TweenRef setLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    TweenRef setUpdate(bool unscaled);
    TweenRef setTarget(Object* target);
    TweenRef setOwner(Object* owner);
    TweenRef setRelative(bool relative = true);  // end value = start value + the given end
    TweenRef setSnapping(bool snapping = true);  // written values rounded to whole numbers
    TweenRef onStart(Callback fn);
    TweenRef onUpdate(Callback fn);
    TweenRef onComplete(Callback fn);

    // Sequence building, before the sequence starts.
    TweenRef append(TweenRef t);
    TweenRef join(TweenRef t);  // starts with the previously added tween
    TweenRef insert(float at, TweenRef t);
    TweenRef appendInterval(float seconds);
    TweenRef appendCallback(Callback fn);
    TweenRef insertCallback(float at, Callback fn);

    // Control of a top-level tween (nested ones follow their sequence).
    void pause();
    void play();
    void complete();                   // jumps to the end, firing what lies on the way; not endless loops
    void kill(bool complete = false);  // without completing unless asked

    bool isActive() const { return usable(); }
    bool isPlaying() const { return usable() && !paused_; }
    bool isSequence() const { return isSequence_; }
    bool isNested() const { return parent_ != nullptr; }
    bool hasStarted() const { return started_; }
    bool isUnscaled() const { return unscaled_; }
    Ease ease() const { return ease_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    // One loop, or all loops (-1 when endless).
    float duration(bool includeLoops = true) const;
    // Time played since the start, without the delay.
    double elapsed() const;
    Object* target() const;
    TweenRef ref();

private:
    friend class TweenEngine;
    friend class TweenRef;
    struct Item {
        double at = 0;
        Tween* tween = nullptr;
        Callback callback;
    };

    bool usable() const { return !inert_ && !dead_ && !free_; }
    bool targetAlive() const { return !target_ || targetLife_->alive; }
    bool lost() const { return !targetAlive() || (hasOwner_ && !ownerLife_->alive); }
    double span() const;      // loops included, delay excluded; infinity when endless
    double position() const;  // where it stands within span()
    bool canBuild(const char* what) const;
    TweenRef addItem(double at, TweenRef t, const char* what);
    void addCallbackItem(double at, Callback fn);

    void advance(double dt);  // top level: delay, start, move
    void begin(bool silent);
    void moveTo(double pos, bool silent);
    void render(double pos);
    void shape(int64_t loop, double frac, float& t, float& e, float& k) const;
    void writeValue(float e, float k);
    void moveSequence(double pos, bool silent);
    void sequenceForward(double amount, bool silent);
    void sequenceBackward(double amount, bool silent);
    void passTimeline(double fromLocal, double toLocal, bool includeFrom, bool silent);
    double timelineAt(double local) const;
    void rewind();
    void rewindChildren();
    void finishNow();
    void requestFinish();
    bool gone() const;  // killed or its owner died, or inside such a sequence
    void reset();

    // Fields in the order a frame's update reads them, so one tween spans few cache lines.
    bool dead_ = true, free_ = true, inert_ = false, paused_ = false;
    bool started_ = false, delayDone_ = false, atEnd_ = false, firstPass_ = false;
    bool unscaled_ = false, isSequence_ = false, relative_ = false, snapping_ = false;
    bool easeSet_ = false, targetExplicit_ = false, busy_ = false, finishRequested_ = false;
    bool hasOwner_ = false, hasUpdateFn_ = false;  // so a plain tween never reads ownerLife_ or onUpdate_
    bool valueFast_ = false;                       // a started free float without callbacks: the engine's short step
    bool calmHeld_ = false;                        // a top-level tween with an end: holds the runtime's calm
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    Tween* parent_ = nullptr;
    double duration_ = 0;     // one loop
    double position_ = 0;     // tweens: within span(); sequences: within the current loop
    double invDuration_ = 0;  // 1 / duration_, set when it starts

public:
    // ---- for tween kinds (engine/tween): hot first ----
    const KindOps* ops_ = nullptr;
    Object* target_ = nullptr;
    float a_[4]{}, b_[4]{};   // start, end
    float* value_ = nullptr;  // a free value written directly

private:
    std::shared_ptr<LifeToken> targetLife_, ownerLife_;
    Callback onUpdate_, onComplete_;
    float delay_ = 0;
    double delayElapsed_ = 0;

public:
    std::function<void(float)> floatFn_;
    float c_[4]{};  // kind data
    int axis_ = 0;
    std::function<void(float*)> getFn_;
    std::function<void(const float*)> setFn_;
    std::vector<Vec3> points_;
    std::string text_;

private:
    // The engine's target index: the list of tweens filed under indexed_.
    const Object* indexed_ = nullptr;
    Tween *indexPrev_ = nullptr, *indexNext_ = nullptr;
    int64_t loop_ = 0;  // sequences: current loop
    double lastInsert_ = 0;
    uint64_t serial_ = 0;
    uint32_t engine_ = 0;
    Curve curve_;
    Callback onStart_;
    std::vector<Item> items_;
};

}  // namespace engine::tween
