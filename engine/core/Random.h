#pragma once
// The engine's shared random generator, seedable (--seed) so runs can be repeated.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(uint64_t s);
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Float in [min, max], both ends included.
    static float range(float minInclusive, float maxInclusive);
    // Float in [0, 1], both ends included.
    static float value();
    static std::mt19937_64& generator();
};

}  // namespace engine
