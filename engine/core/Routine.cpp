/*
 * Runs coroutines for host components and frees their frames once they end. start runs a routine
 * to its first wait and leaves an entry; step and stepEndOfFrame go over the entries, and advance
 * resumes those whose wait is over. Stopping, finishing or losing the host marks an entry dead,
 * and sweep later destroys the frame and settles the counters. depth_ is above zero while a
 * routine is being resumed, which holds sweep back.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// Rethrows the exception in flight to tell its type. It ends here, so the coroutine goes on to its
// final suspend: a failed routine counts as finished, and one awaiting it carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::error("Routine failed with an unknown exception");
    }
}

RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineHandle RoutineScheduler::start(Component* host, Routine routine) {
    if (!routine) return {};
    if (!host || !host->alive() || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
        Log::warning("Routine not started: its host is inactive or destroyed");
        return {};
    }
    // The entry owns the frame from here; without the release, both the Routine's destructor and
    // sweep would destroy it.
    Routine::Handle h = routine.release();
    uint64_t id = nextId_++;
    entries_.push_back(Entry{id, h, host, Ref<Component>(host), Time::frameCount()});
    host->routineCount_++;
    ++pending_;
    ++depth_;
    h.resume();
    --depth_;
    // Look the entry up again: the routine may have started others and moved the vector.
    for (auto& e : entries_)
        if (e.id == id) {
            if (h.done()) e.dead = true;
            break;
        }
    return RoutineHandle{id};
}

void RoutineScheduler::stop(RoutineHandle h) {
    for (auto& e : entries_)
        if (e.id == h.id) e.dead = true;
}

void RoutineScheduler::stopAll(Component* host) {
    if (!host || host->routineCount_ == 0) return;
    for (auto& e : entries_)
        if (e.host == host) e.dead = true;
}

bool RoutineScheduler::isRunning(RoutineHandle h) const {
    for (auto& e : entries_)
        if (e.id == h.id) return !e.dead;
    return false;
}

// Moves the entry in or out of pending_ only when the flag really changes, so repeated calls can't
// count it twice.
void RoutineScheduler::setAmbient(RoutineHandle h, bool ambient) {
    for (auto& e : entries_)
        if (e.id == h.id && e.ambient != ambient) {
            e.ambient = ambient;
            pending_ += ambient ? -1 : 1;
        }
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (!e.dead) ++n;
    return n;
}

void RoutineScheduler::advance(Entry& entry, bool endOfFrame) {
    Component* host = entry.hostRef.get();
    if (!host || !host->gameObject()->activeInHierarchy()) {
        entry.dead = true;
        return;
    }
    // Only the innermost awaited routine holds a wait to test; its callers are all at Child. When
    // it finishes, its final suspend resumes the caller directly.
    Routine::Handle h = entry.top;
    while (h.promise().wait == WaitKind::Child && h.promise().child) h = h.promise().child;
    auto& p = h.promise();
    bool ready = false;
    if (endOfFrame) {
        ready = p.wait == WaitKind::EndOfFrame;
    } else {
        switch (p.wait) {
            case WaitKind::None:
                ready = true;
                break;
            case WaitKind::Frames:
                // WaitFrames(3) counts 2, 1, 0 and resumes on the third step; 0 or less resumes on
                // the first.
                ready = --p.frames <= 0;
                break;
            case WaitKind::Seconds:
                p.seconds -= Time::deltaTime();
                // The tolerance keeps rounding left by repeated subtraction from costing an extra
                // frame.
                ready = p.seconds <= 1e-6;
                break;
            case WaitKind::RealSeconds:
                p.seconds -= Time::unscaledDeltaTime();
                ready = p.seconds <= 1e-6;
                break;
            case WaitKind::Until:
                ready = !p.predicate || p.predicate();
                break;
            case WaitKind::While:
                ready = !p.predicate || !p.predicate();
                break;
            case WaitKind::EndOfFrame:
            case WaitKind::Child:
                ready = false;
                break;
        }
    }
    if (!ready) return;
    p.wait = WaitKind::None;
    if (p.predicate) p.predicate = nullptr;
    // Copied before resuming: the routine may start others, which can reallocate entries_ and
    // leave entry dangling.
    uint64_t id = entry.id;
    Routine::Handle top = entry.top;
    ++depth_;
    h.resume();
    --depth_;
    if (top.done())
        for (auto& e : entries_)
            if (e.id == id) e.dead = true;
}

void RoutineScheduler::step() {
    sweep();
    int64_t frame = Time::frameCount();
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Routines started during this loop are reached too, since size() is read again, but the
        // frame check holds them until the next step.
        if (entries_[i].dead || entries_[i].startFrame == frame) continue;
        advance(entries_[i], false);
    }
    sweep();
}

void RoutineScheduler::stepEndOfFrame() {
    // Routines started during this pass wait for the next frame's end: a routine that restarts
    // itself at the end of the frame must not run again in the same pass.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        advance(entries_[i], true);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (depth_ > 0) return;
    size_t w = 0;
    for (size_t r = 0; r < entries_.size(); ++r) {
        if (entries_[r].dead) {
            // A destroyed host reads as null here and has no count left to settle.
            if (Component* c = entries_[r].hostRef.get()) c->routineCount_--;
            if (!entries_[r].ambient) --pending_;
            entries_[r].top.destroy();
        } else {
            if (w != r) entries_[w] = std::move(entries_[r]);
            ++w;
        }
    }
    entries_.resize(w);
}

void RoutineScheduler::clear() {
    for (auto& e : entries_) e.dead = true;
    depth_ = 0;
    sweep();
}

}  // namespace engine
