#pragma once
// A list of callbacks that any part may add to or remove from; raising an empty list does nothing.
// Handlers added or removed while the list is being raised take effect from the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace Game {

template <class... Args>
class Multicast {
public:
    using Fn = std::function<void(Args...)>;
    int add(Fn fn) {
        int id = next_++;
        handlers_.emplace_back(id, std::move(fn));
        return id;
    }
    void remove(int id) { std::erase_if(handlers_, [id](auto& h) { return h.first == id; }); }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }
    void operator()(Args... args) const {
        if (handlers_.empty()) return;
        auto copy = handlers_;
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
    }

private:
    std::vector<std::pair<int, Fn>> handlers_;
    int next_ = 1;
};

}  // namespace Game
