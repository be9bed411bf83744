/*
 * Pools tween objects, keeps those in use in creation order and finds them by target. Acquiring
 * takes an object from free_, stamps it with a new serial and adds it to active_; make() then
 * files it under its target in an open-addressing hash table whose slots head linked lists. Each
 * frame the hook passes both deltas to update(); the sweep later drops dead tweens from active_
 * and releases them to the pool with their children. ending_ mirrors the holds this engine has on
 * the runtime's calm, so it must change together with them.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween {

namespace {

constexpr int kChunk = 64;
// Shared by all engines, so two tweens never carry the same serial. The first one given out is 1,
// which leaves 0 to empty handles.
uint64_t g_serial = 0;
// Starts at 1, so the engine_ 0 of an empty handle names no engine.
uint32_t g_nextUid = 1;
// Engines alive now (normally one); handles check theirs is among them before looking inside.
std::vector<std::pair<uint32_t, TweenEngine*>>& liveEngines() {
    static std::vector<std::pair<uint32_t, TweenEngine*>> v;
    return v;
}

// Marks a removed slot. It differs from nullptr so that a probe goes on past it to keys that were
// placed further along.
const Object* const kTombstone = reinterpret_cast<const Object*>(uintptr_t(1));

// Drops the low four address bits, which alignment leaves mostly the same, before the
// multiplication spreads the rest.
size_t hashOf(const Object* p) { return size_t((uintptr_t(p) >> 4) * 0x9E3779B97F4A7C15ull); }

}  // namespace

Settings& settings() {
    static Settings s;
    return s;
}

void setCapacity(int tweens, int sequences) {
    settings().tweenCapacity = std::max(0, tweens);
    settings().sequenceCapacity = std::max(0, sequences);
    // Without an engine nothing is made here: the constructor reads the settings when one is.
    if (Runtime::exists())
        if (auto* e = Runtime::current().findService<TweenEngine>()) e->reserve(tweens + sequences);
}

TweenEngine::TweenEngine() : runtime_(&Runtime::current()), uid_(g_nextUid++) {
    liveEngines().emplace_back(uid_, this);
    reserve(settings().tweenCapacity + settings().sequenceCapacity);
    hook_ = runtime_->addHook(FramePhase::Tweens, [this] {
        if (runtime_->calm().resting()) return;  // only endless loops are left: they stand still
        const Time::State& ts = runtime_->timeState();
        update(ts.delta, ts.unscaledDelta);
    });
}

TweenEngine::~TweenEngine() {
    runtime_->removeHook(hook_);
    // Gives back every hold still counted, since the tweens go away without passing through
    // release().
    runtime_->calm().hold(CalmSource::Tweens, -ending_);
    auto& live = liveEngines();
    std::erase_if(live, [this](const auto& e) { return e.second == this; });
}

TweenEngine& TweenEngine::current() { return Runtime::current().service<TweenEngine>(); }

bool TweenEngine::isLive(uint32_t uid) {
    for (const auto& e : liveEngines())
        if (e.first == uid) return true;
    return false;
}

TweenEngine* TweenEngine::byUid(uint32_t uid) {
    for (const auto& e : liveEngines())
        if (e.first == uid) return e.second;
    return nullptr;
}

// ---- target index ----

TweenEngine::Slot* TweenEngine::findSlot(const Object* key) {
    // No table exists until the first target is filed.
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    // Linear probing with wrap-around; the mask needs a power-of-two size. The loop ends because
    // insertSlot() keeps at least half of the slots empty.
    for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.key == key) return &s;
        if (!s.key) return nullptr;
    }
}

void TweenEngine::rehash(size_t capacity) {
    // The old table goes to the scratch vector and back, so a rehash at the same size allocates
    // nothing.
    slotScratch_.swap(slots_);
    slots_.assign(capacity, Slot{});
    slotsUsed_ = slotsDead_ = 0;
    // The new capacity always has room for the old keys, so insertSlot() does not rehash again
    // while this loop reads slotScratch_.
    for (const Slot& s : slotScratch_)
        if (s.key && s.key != kTombstone) insertSlot(s.key, s.head);
    slotScratch_.clear();
}

// The key must not be in the table yet, as the first free or removed slot is taken without looking
// further. Removed slots count towards the half-full limit, but only live keys make the table
// grow: with 64 slots, 10 live and 22 removed, 33 * 2 > 64 asks for a rehash, and 11 * 4 <= 64
// keeps the size and just clears the removed ones. With 32 live it doubles to 128.
void TweenEngine::insertSlot(const Object* key, Tween* head) {
    if (slots_.empty() || (slotsUsed_ + slotsDead_ + 1) * 2 > slots_.size())
        rehash(std::max<size_t>(64, (slotsUsed_ + 1) * 4 > slots_.size() ? slots_.size() * 2 : slots_.size()));
    const size_t mask = slots_.size() - 1;
    for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (!s.key || s.key == kTombstone) {
            if (s.key == kTombstone) --slotsDead_;
            s.key = key;
            s.head = head;
            ++slotsUsed_;
            return;
        }
    }
}

void TweenEngine::index(Tween* t) {
    if (t->indexed_ == t->target_) return;
    unindex(t);
    if (!t->target_) return;
    t->indexed_ = t->target_;
    if (Slot* s = findSlot(t->target_)) {
        // New tweens go to the front, so a target's list runs from newest to oldest. A filed slot
        // always has a head, because unindex() removes the slot with its last tween.
        t->indexNext_ = s->head;
        s->head->indexPrev_ = t;
        s->head = t;
    } else {
        insertSlot(t->target_, t);
    }
}

// Works from indexed_, not target_, which may already point elsewhere. The key is only compared,
// so the object behind it may be gone.
void TweenEngine::unindex(Tween* t) {
    if (!t->indexed_) return;
    if (t->indexNext_) t->indexNext_->indexPrev_ = t->indexPrev_;
    if (t->indexPrev_) {
        t->indexPrev_->indexNext_ = t->indexNext_;
    } else if (Slot* s = findSlot(t->indexed_)) {
        s->head = t->indexNext_;
        if (!s->head) {
            s->key = kTombstone;
            --slotsUsed_;
            ++slotsDead_;
        }
    }
    t->indexed_ = nullptr;
    t->indexPrev_ = t->indexNext_ = nullptr;
}

template <class F>
void TweenEngine::forTarget(const Object* target, F&& f) const {
    // The callback must leave the list alone, since the next link is read after it returns.
    auto* self = const_cast<TweenEngine*>(this);
    if (Slot* s = self->findSlot(target))
        for (Tween* t = s->head; t; t = t->indexNext_) f(t);
}

// Counts tweens in use as well as free ones, and rounds up to whole chunks: 250 makes four chunks,
// 256 tweens. Chunks are separate allocations, so growing the pool leaves existing Tween pointers
// valid.
void TweenEngine::reserve(int count) {
    int have = int(chunks_.size()) * kChunk;
    while (have < count) {
        chunks_.push_back(std::make_unique<Tween[]>(kChunk));
        Tween* block = chunks_.back().get();
        // Pushed backwards, so that taking from the back hands out a chunk from its first tween
        // on.
        for (int i = kChunk - 1; i >= 0; --i) free_.push_back(&block[i]);
        have += kChunk;
    }
    if (active_.capacity() < size_t(count)) active_.reserve(count);
}

Tween* TweenEngine::acquire() {
    if (free_.empty()) reserve(int(chunks_.size() + 1) * kChunk);
    Tween* t = free_.back();
    free_.pop_back();
    t->serial_ = ++g_serial;
    t->engine_ = uid_;
    t->free_ = false;
    t->dead_ = false;
    t->ease_ = settings().defaultEase;
    active_.push_back(t);
    recount(t);
    return t;
}

// Compares with the hold already taken, so repeated calls are harmless. When loops_ goes from 1 to
// -1, hold turns false and one hold is given back.
void TweenEngine::recount(Tween* t) {
    const bool hold = !t->free_ && !t->parent_ && t->loops_ >= 0;
    if (hold == t->calmHeld_) return;
    t->calmHeld_ = hold;
    const int d = hold ? 1 : -1;
    ending_ += d;
    runtime_->calm().hold(CalmSource::Tweens, d);
}

void TweenEngine::release(Tween* t) {
    if (t->free_) return;
    unindex(t);
    // A sequence owns its children, so they return to the pool with it, nested sequences included.
    for (auto& item : t->items_)
        if (item.tween) release(item.tween);
    t->free_ = true;
    // Must follow free_ = true, which is what makes recount() give the hold back.
    recount(t);
    t->reset();
    free_.push_back(t);
}

Tween* TweenEngine::make(const KindOps* ops, Object* target, float duration) {
    Tween* t = acquire();
    t->ops_ = ops;
    t->target_ = target;
    if (target) t->targetLife_ = target->lifeToken();
    // A negative duration counts as zero.
    t->duration_ = std::max(0.0f, duration);
    index(t);
    return t;
}

Tween* TweenEngine::makeSequence() {
    Tween* t = acquire();
    t->isSequence_ = true;
    t->ease_ = Ease::Linear;  // a sequence's own time is linear unless an ease is set on it
    return t;
}

// update() is in Tween.cpp, beside the step it calls for every tween, so the two inline.

void TweenEngine::sweep() {
    size_t w = 0;
    for (size_t r = 0; r < active_.size(); ++r) {
        Tween* t = active_[r];
        // Nested tweens leave the list here and are reached through their sequence from then on.
        if (t->free_ || t->parent_) continue;  // recycled with its sequence, or owned by one
        if (t->dead_) {
            release(t);
            continue;
        }
        active_[w++] = t;
    }
    active_.resize(w);
}

int TweenEngine::kill(const Object* target, bool complete) {
    if (!target) return 0;
    const LifeToken* token = target->lifeToken().get();
    // Only the tweens there now, in creation order: completing may run callbacks that make new
    // ones on the target. Handles, since such a callback may also recycle one of the others.
    killScratch_.clear();
    forTarget(target, [&](Tween* t) {
        // The life token tells the target from an earlier object at the same address, whose tweens
        // may still be filed under it.
        if (t->usable() && !t->parent_ && t->target_ == target && t->targetLife_.get() == token)
            killScratch_.push_back(t);
    });
    if (killScratch_.empty()) return 0;
    std::sort(killScratch_.begin(), killScratch_.end(), [](Tween* a, Tween* b) { return a->serial_ < b->serial_; });
    int count = 0;
    if (!complete) {
        for (Tween* t : killScratch_) t->kill(false);
        return int(killScratch_.size());
    }
    // A local list, because a callback may call kill() again and overwrite killScratch_.
    std::vector<TweenRef> refs;
    refs.reserve(killScratch_.size());
    for (Tween* t : killScratch_) refs.push_back(t->ref());
    for (const TweenRef& r : refs)
        if (Tween* t = r.get()) {
            t->kill(true);
            ++count;
        }
    return count;
}

int TweenEngine::killAll(bool complete) {
    int count = 0;
    // Fixed before the loop, so tweens made by completion callbacks survive. Indexing rather than
    // iterators allows active_ to grow meanwhile.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = active_[i];
        if (!t->usable() || t->parent_) continue;
        t->kill(complete);
        ++count;
    }
    return count;
}

bool TweenEngine::isTweening(const Object* target) const {
    if (!target) return false;
    bool found = false;
    const LifeToken* token = target->lifeToken().get();
    forTarget(target, [&](const Tween* t) {
        found |= t->usable() && !t->parent_ && t->target_ == target && t->targetLife_.get() == token;
    });
    return found;
}

// Has to filter, as dead and newly nested tweens stay in active_ until the next sweep.
int TweenEngine::activeCount() const {
    int count = 0;
    for (const Tween* t : active_)
        if (t->usable() && !t->parent_) ++count;
    return count;
}

}  // namespace engine::tween
