#pragma once
// A list of callbacks invoked in the order they were added. Listeners may add or remove listeners
// (themselves included) while being invoked: removals take effect at once, additions next time.
//
// A listener that reaches into an object is added with that object as its owner
// (addListener(this, fn)): once the owner is destroyed the listener is skipped and dropped, so a
// callback never runs on freed memory. The ownerless form is for callbacks that capture no object
// (or only Refs, which they check).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Multicast {
public:
    using Fn = std::function<void(Args...)>;

    int addListener(const Object* owner, Fn fn) {
        int id = nextId_++;
        listeners_.push_back({id, std::make_shared<Fn>(std::move(fn)), owner ? owner->lifeToken() : nullptr});
        return id;
    }
    int addListener(Fn fn) { return addListener(nullptr, std::move(fn)); }
    void removeListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.id = 0;
        if (depth_ == 0) compact();
    }
    void removeAllListeners() {
        for (auto& l : listeners_) l.id = 0;
        if (depth_ == 0) compact();
    }
    // Listeners that would run (an owner gone counts as removed).
    int listenerCount() const {
        int n = 0;
        for (auto& l : listeners_)
            if (l.live()) ++n;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

    void invoke(Args... args) {
        size_t n = listeners_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
            if (!listeners_[i].live()) {
                listeners_[i].id = 0;
                continue;
            }
            // Hold the callable: the listener may remove itself, and the vector may grow while it
            // runs. Copying the shared pointer does not allocate, so invoking stays allocation-free.
            std::shared_ptr<Fn> fn = listeners_[i].fn;
            if (fn && *fn) (*fn)(args...);
        }
        if (--depth_ == 0) compact();
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Fn> fn;
        std::shared_ptr<LifeToken> owner;  // null: no owner
        bool live() const { return id && (!owner || owner->alive); }
    };
    void compact() {
        std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
