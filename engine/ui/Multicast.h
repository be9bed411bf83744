#pragma once
// A list of callbacks invoked in the order they were added. Listeners may add or remove listeners
// (themselves included) while being invoked: removals take effect at once, additions next time.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Multicast {
public:
    using Fn = std::function<void(Args...)>;

    int addListener(Fn fn) {
        int id = nextId_++;
        listeners_.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }
    void removeListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.id = 0;
        if (depth_ == 0) compact();
    }
    void removeAllListeners() {
        for (auto& l : listeners_) l.id = 0;
        if (depth_ == 0) compact();
    }
    int listenerCount() const {
        int n = 0;
        for (auto& l : listeners_)
            if (l.id) ++n;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

    void invoke(Args... args) {
        size_t n = listeners_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
            if (!listeners_[i].id) continue;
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
    };
    void compact() {
        std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
