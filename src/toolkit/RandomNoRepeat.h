#pragma once
// Draws without repetition: every value of the source comes out once per cycle (a value present
// twice comes out twice), and a new cycle starts when the current one is used up.
#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace JRB::Common {

template <class T>
class RandomNoRepeat {
public:
    template <class Sequence>
    explicit RandomNoRepeat(const Sequence& source) : listRandom(std::begin(source), std::end(source)) {}
    RandomNoRepeat(std::initializer_list<T> source) : listRandom(source) {}

    // An empty source has nothing to draw: logged, and T's zero value is returned.
    T Random() {
        if (ListTemp_.empty()) ListTemp_ = listRandom;
        if (ListTemp_.empty()) {
            engine::Log::error("RandomNoRepeat: nothing to draw from an empty source");
            return T{};
        }
        size_t i = size_t(engine::Random::range(0, int(ListTemp_.size())));
        T value = ListTemp_[i];
        ListTemp_.erase(std::find(ListTemp_.begin(), ListTemp_.end(), value));  // first occurrence
        return value;
    }

    const std::vector<T>& ListTemp() const { return ListTemp_; }
    void ListTemp(std::vector<T> values) { ListTemp_ = std::move(values); }

    std::vector<T> listRandom;  // the source, fixed after construction

private:
    std::vector<T> ListTemp_;
};

}  // namespace JRB::Common
