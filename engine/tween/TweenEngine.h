#pragma once
// The tween engine of a runtime: a service made on first use that owns every tween, advances them
// in the frame's Tweens phase (creation order; scaled or unscaled delta per tween) and sweeps dead
// ones after its loop. Tween objects are pooled: steady state allocates nothing.
//
// Settings are process-wide (like the library's global options): the default ease, logging and
// the capacity reserved for new engines.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

struct Settings {
    Ease defaultEase = Ease::OutQuad;  // ease of every tween that is not given one
    // A lost target is never touched whatever this says; kept so the settings asset can state it.
    bool safeMode = true;
    // Tween objects are always pooled; handles carry a serial, so a stale one never reaches a
    // reused tween. Kept so the settings asset can state it.
    bool recycle = false;
    bool verbose = false;  // also log tweens dropped because their target was destroyed
    int tweenCapacity = 200;
    int sequenceCapacity = 50;
};

Settings& settings();
// Reserves room for this many tweens and sequences in the current engine and in later ones.
void setCapacity(int tweens, int sequences);

class TweenEngine : public Service {
public:
    TweenEngine();
    ~TweenEngine() override;

    // The current runtime's engine (made on first use).
    static TweenEngine& current();
    static bool isLive(uint32_t uid);

    // Advances every top-level tween once; the runtime calls this in FramePhase::Tweens.
    void update(float scaledDelta, float unscaledDelta);

    // A fresh tween of this kind (ops null: a sequence or a plain timer), added to the active list.
    Tween* make(const KindOps* ops, Object* target, float duration);
    Tween* makeSequence();

    // Finds the target's tweens through an index (a hash table of targets, each heading a list
    // threaded through its tweens), so the cost does not grow with the number of other tweens.
    // Matches top-level tweens and sequences by target identity; completes them in creation order.
    int kill(const Object* target, bool complete = false);
    int killAll(bool complete = false);
    bool isTweening(const Object* target) const;
    // Top-level tweens and sequences alive (not killed, not finished).
    int activeCount() const;
    uint32_t uid() const { return uid_; }
    void reserve(int count);
    // The engine with this uid, if it is alive.
    static TweenEngine* byUid(uint32_t uid);
    // Files the tween under its current target_ (or under none); called when the target changes.
    void index(Tween* t);
    // Top-level tweens and sequences that will end (not endless loops), killed ones until swept;
    // they hold the runtime's calm.
    int endingCount() const { return ending_; }
    // Whether the tween holds the calm, after a change of its loops or its nesting.
    void recount(Tween* t);

private:
    Tween* acquire();
    void release(Tween* t);
    void sweep();
    void unindex(Tween* t);
    struct Slot {
        const Object* key = nullptr;  // nullptr: empty; kTombstone: removed
        Tween* head = nullptr;
    };
    Slot* findSlot(const Object* key);
    void insertSlot(const Object* key, Tween* head);
    void rehash(size_t capacity);
    template <class F>
    void forTarget(const Object* target, F&& f) const;

    Runtime* runtime_;
    int hook_ = 0;
    uint32_t uid_;
    std::vector<Tween*> active_;
    std::vector<Tween*> free_;
    std::vector<std::unique_ptr<Tween[]>> chunks_;
    std::vector<Slot> slots_, slotScratch_;  // open addressing; capacity a power of two
    size_t slotsUsed_ = 0, slotsDead_ = 0;
    std::vector<Tween*> killScratch_;
    int ending_ = 0;
};

}  // namespace engine::tween
