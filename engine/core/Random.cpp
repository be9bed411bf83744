/*
 * Draws every number from one shared generator, created on first use, so seeding it affects all
 * later draws.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::generator() {
    static std::mt19937_64 g{std::random_device{}()};
    return g;
}

void Random::seed(uint64_t s) { generator().seed(s); }

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence hi - 1: range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(generator());
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Draw on a closed grid so both ends can come up.
    constexpr uint64_t steps = (1ull << 24);
    std::uniform_int_distribution<uint64_t> d(0, steps);
    return lo + (hi - lo) * float(double(d(generator())) / double(steps));
}

float Random::value() { return range(0.0f, 1.0f); }

}  // namespace engine
