#pragma once
// Random picks on the engine's shared generator: list picks, percentages, weighted choice and
// ranges with exclusions.
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace JRB::Common {

class RandomMaster {
public:
    // Uniform pick; T's zero value when the list is empty.
    template <class T>
    static T RandomInList(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[size_t(engine::Random::range(0, int(list.size())))];
    }
    // Uniform pick from an authored array, which must not be empty (an empty one is logged and
    // answered with T's zero value).
    template <class T>
    static T RandomInList(std::span<const T> array) {
        if (array.empty()) {
            engine::Log::error("RandomMaster.RandomInList: empty array");
            return T{};
        }
        return array[size_t(engine::Random::range(0, int(array.size())))];
    }

    // True with probability rate percent (a draw in [0, 100] below rate).
    static bool RandomRate(float rate);
    // Index of a weighted pick over weights in percent; weights.size() when the draw lies past
    // their sum.
    static int RandomRate(std::span<const float> listRate);
    static int RandomRate(const std::vector<float>& listRate) { return RandomRate(std::span<const float>(listRate)); }
    // The weighted pick for a given draw x in [0, 100].
    static int WeightedIndex(std::span<const float> listRate, float x);

    // An integer in [start, end) not in excepts. When every value is excluded the draw cannot
    // succeed: that is logged and start is returned instead of looping for ever.
    static int RandomRangeExcept(int start, int end, const std::vector<int>& excepts);
};

}  // namespace JRB::Common
