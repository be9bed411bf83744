/*
 * Turns draws from the engine's generator into yes/no results, weighted indices and integers with
 * exclusions. The weighted pick keeps the draw apart from the lookup, so WeightedIndex gives the
 * same answer for the same x. Failure shows in the return value: the list size when no weight is
 * hit, start when the whole range is excluded.
 */
#include "src/toolkit/RandomMaster.h"

#include <algorithm>
#include <string>

namespace JRB::Common {

bool RandomMaster::RandomRate(float rate) { return engine::Random::range(0.0f, 100.0f) < rate; }

int RandomMaster::WeightedIndex(std::span<const float> listRate, float x) {
    float sum = 0;
    for (size_t i = 0; i < listRate.size(); ++i) {
        float next = sum + listRate[i];
        // Slices are half-open: weights {20, 30} give index 0 for x = 10, 1 for x = 20 and 2, the
        // size, for x = 70.
        if (x >= sum && x < next) return int(i);
        sum = next;
    }
    return int(listRate.size());
}

int RandomMaster::RandomRate(std::span<const float> listRate) {
    return WeightedIndex(listRate, engine::Random::range(0.0f, 100.0f));
}

int RandomMaster::RandomRangeExcept(int start, int end, const std::vector<int>& excepts) {
    auto excluded = [&](int v) { return std::find(excepts.begin(), excepts.end(), v) != excepts.end(); };
    long long span = (long long)end - start;
    // Repeated exclusions are counted each time, so {2, 2, 2} over [1, 4) skips the redrawing and
    // picks from 1 and 3 below.
    if (span > 0 && span > (long long)excepts.size()) {
        // More values than exclusions: some value is allowed, so drawing again terminates.
        for (;;) {
            int v = engine::Random::range(start, end);
            if (!excluded(v)) return v;
        }
    }
    // Small range: pick among the allowed values directly (same distribution as redrawing).
    std::vector<int> allowed;
    for (long long v = start; v < end; ++v)
        if (!excluded(int(v))) allowed.push_back(int(v));
    if (allowed.empty()) {
        engine::Log::error("RandomMaster.RandomRangeExcept: every value of [" + std::to_string(start) + ", " +
                           std::to_string(end) + ") is excluded");
        return start;
    }
    return allowed[size_t(engine::Random::range(0, int(allowed.size())))];
}

}  // namespace JRB::Common
