/*
 * Collects setup functions and runs them by ascending order.
 */
#include "engine/core/Registrations.h"

#include <algorithm>

namespace engine {

static std::vector<std::pair<int, Registrations::Fn>>& list() {
    // Function-local, so it exists even when another file's static initialiser calls add first.
    static std::vector<std::pair<int, Registrations::Fn>> l;
    return l;
}

bool Registrations::add(Fn fn, int order) {
    list().emplace_back(order, fn);
    return true;
}

void Registrations::runAll(Runtime& runtime) {
    auto copy = list();
    // Stable: equal orders keep their registration sequence.
    std::stable_sort(copy.begin(), copy.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, fn] : copy) fn(runtime);
}

}  // namespace engine
