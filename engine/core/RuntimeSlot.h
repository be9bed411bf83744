#pragma once
// One value of T per runtime, made on first use and destroyed with the runtime, so every runtime
// (every test) starts afresh: the home of plain singletons such as settings assets read once.
//
//   GAManager* GAManager::Instance() { return RuntimeSlot<GAManager>::get(&InitializeFirebaseAnalytics); }
//   void GAManager::InitializeFirebaseAnalytics() { RuntimeSlot<GAManager>::set(std::make_unique<GAManager>(...)); }
#include <memory>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

template <class T>
class RuntimeSlot {
public:
    // The value; the first call in a runtime runs `fill` (which may set() a value or leave none).
    template <class Fill>
    static T* get(Fill&& fill) {
        if (!holder().filled) {
            holder().filled = true;
            fill();
        }
        return holder().value.get();
    }
    static T* peek() { return holder().value.get(); }
    static T* set(std::unique_ptr<T> value) {
        Holder& h = holder();
        h.filled = true;
        h.value = std::move(value);
        return h.value.get();
    }

private:
    struct Holder : Service {
        std::unique_ptr<T> value;
        bool filled = false;
    };
    static Holder& holder() { return Runtime::current().service<Holder>(); }
};

}  // namespace engine
